#include "core/simulator/linkerror.h"

#include <QDir>
#include <cerrno>
#include <modbus/modbus.h>

namespace brevix::sim {

namespace {

// The cause in Chinese for the faults a link meets; the system's wording for the rest.
QString chineseCause(int error)
{
    switch (error) {
    case ETIMEDOUT:
        return QStringLiteral("超时无应答");
    case ENOENT:
        return QStringLiteral("串口不存在");
    case EACCES:
        return QStringLiteral("没有使用串口的权限");
    case EBUSY:
        return QStringLiteral("串口已经被占用");
    case EMBBADCRC:
        return QStringLiteral("应答校验错误");
    case EMBBADDATA:
    case EMBBADEXC:
    case EMBBADSLAVE:
        return QStringLiteral("应答错误");
    case EMBXILFUN:
        return QStringLiteral("控制器不支持此功能码");
    case EMBXILADD:
        return QStringLiteral("控制器没有此地址");
    case EMBXILVAL:
        return QStringLiteral("控制器拒绝此数值");
    default:
        return QString::fromLocal8Bit(modbus_strerror(error));
    }
}

} // namespace

Message modbusLinkError(const QString &port, LinkStep step)
{
    const int error = errno;
    const QString why = QString::fromLocal8Bit(modbus_strerror(error));
    static const char *const english[] = {"open", "read", "write", "answer"};
    static const QString chinese[] = {QStringLiteral("打开"), QStringLiteral("读"),
                                      QStringLiteral("写"), QStringLiteral("应答")};
    const int i = static_cast<int>(step);
    const QString shown = QDir::toNativeSeparators(port);
    return {QStringLiteral("通讯错误 %1: %2 (%3)").arg(shown, chineseCause(error), chinese[i]),
            QStringLiteral("Link error on %1: %2 (%3)").arg(shown, why, QLatin1String(english[i]))};
}

} // namespace brevix::sim
