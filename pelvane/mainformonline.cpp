#include "core/devicelink/portchoice.h"
#include "core/simulator/onlinesession.h"
#include "pelvane/mainform.h"
#include "pelvane/noticebox.h"

#include <QDir>

namespace brevix::pelvane {

void MainForm::startOnline(const sim::DownloadImage &image)
{
    if (!m_setup.online)
        return;
    if (!sim::supportsOnlineSimulation(image)) {
        showNotice(this, m_language.current(),
                   sim::Notice{sim::onlineNeedsModbusMessage(), sim::Notice::Icon::Information});
        return;
    }
    const QString port = m_setup.onlinePort.isEmpty() ? defaultDownloadPort() : m_setup.onlinePort;
    if (port.isEmpty()) {
        showNotice(this, m_language.current(), sim::Notice{sim::onlineNoPortMessage()});
        return;
    }
    m_online =
        std::make_unique<sim::OnlineSession>(m_session, sim::onlineLinkSettings(image, port));
}

QString MainForm::linkStatusText() const
{
    if (!m_online)
        return {};
    if (!m_online->linkError().isEmpty())
        return m_online->linkError().text(m_language.current());
    const sim::OnlineLinkSettings &s = m_online->settings();
    // "19200 8E1": baud, data bits, parity, stop bits, as serial settings are usually written.
    const QString line = QStringLiteral("%1 %2 %3%4%5 ID %6")
                             .arg(QDir::toNativeSeparators(s.port))
                             .arg(s.baud)
                             .arg(s.dataBits)
                             .arg(QLatin1Char(s.parity))
                             .arg(s.stopBits)
                             .arg(s.station);
    if (!m_online->answered())
        return Message{QStringLiteral("在线: 连接中 ") + line,
                       QStringLiteral("Online: connecting ") + line}
            .text(m_language.current());
    return Message{QStringLiteral("在线: ") + line, QStringLiteral("Online: ") + line}.text(
        m_language.current());
}

QRect MainForm::linkStatusRect() const
{
    // Below the display, right of the notice.
    return QRect(200, m_layout.size.height() - 40, m_layout.size.width() - 224, 18);
}

} // namespace brevix::pelvane
