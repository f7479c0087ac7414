#include "core/settings/devicehelp.h"

namespace brevix {

namespace {

// octalFrom: the family index when the list is a bit list (octal devices are bit devices), else -1.
QString deviceRows(const std::vector<DeviceEntry> &devices, int octalFrom, Language language)
{
    const bool zh = language == Language::Chinese;
    QString rows;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const DeviceEntry &d = devices[i];
        QString addressing;
        if (octalFrom >= 0 && isOctalBitDevice(octalFrom, d.name))
            addressing = zh ? QStringLiteral("八进制编号") : QStringLiteral("octal numbers");
        else if (d.dataBit > 0)
            addressing = zh ? QStringLiteral("字.位 (位 0~%1)").arg(d.dataBit)
                            : QStringLiteral("word.bit (bits 0~%1)").arg(d.dataBit);
        else if (d.dataBit < 0)
            addressing =
                zh ? QStringLiteral("十六进制编号") : QStringLiteral("hexadecimal numbers");
        else
            addressing = zh ? QStringLiteral("十进制编号") : QStringLiteral("decimal numbers");
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                    .arg(d.name.toHtmlEscaped(), deviceRangeText(d).toHtmlEscaped(), addressing);
    }
    return rows;
}

QString deviceTable(const QString &title, const std::vector<DeviceEntry> &devices, int octalFrom,
                    Language language)
{
    const bool zh = language == Language::Chinese;
    QString html = QStringLiteral("<h2>%1</h2>\n").arg(title);
    if (devices.empty())
        return html + (zh ? QStringLiteral("<p>无</p>\n") : QStringLiteral("<p>None</p>\n"));
    html += zh ? QStringLiteral("<table><tr><th>设备</th><th>地址范围</th><th>编号</th></tr>\n")
               : QStringLiteral(
                     "<table><tr><th>Device</th><th>Address range</th><th>Numbering</th></tr>\n");
    return html + deviceRows(devices, octalFrom, language) + QStringLiteral("</table>\n");
}

} // namespace

QString deviceRangeText(const DeviceEntry &device)
{
    if (device.dataBit > 0)
        return QStringLiteral("0.0 ~ %1.%2").arg(device.maxText).arg(device.dataBit);
    if (device.dataBit < 0)
        return QStringLiteral("0 ~ ") + QString::number(device.maxNumber, 16).toUpper();
    return QStringLiteral("0 ~ ") + device.maxText;
}

QString deviceHelpFileName(int familyIndex)
{
    return QStringLiteral("Device%1.htm").arg(familyIndex);
}

QString deviceHelpPage(int familyIndex, const QString &familyName, const DeviceList &devices,
                       Language language)
{
    const bool zh = language == Language::Chinese;
    const QString name = familyName.toHtmlEscaped();
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
                       "<title>%2</title>\n<style>body{font-family:sans-serif;margin:2em}"
                       "table{border-collapse:collapse}td,th{border:1px solid #999;"
                       "padding:4px 12px;text-align:left}</style></head><body>\n"
                       "<h1>%2</h1>\n")
            .arg(zh ? QStringLiteral("zh") : QStringLiteral("en"), name);
    html += deviceTable(zh ? QStringLiteral("字设备 (寄存器)")
                           : QStringLiteral("Word devices (registers)"),
                        devices.words, -1, language);
    html += deviceTable(zh ? QStringLiteral("位设备") : QStringLiteral("Bit devices"), devices.bits,
                        familyIndex, language);
    return html + QStringLiteral("</body></html>\n");
}

} // namespace brevix
