#include "core/textform/textfields.h"

#include "core/model/elementkind.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace brevix::textform {

QJsonValue colourValue(std::int32_t value)
{
    if ((std::uint32_t(value) & 0xFF000000u) != 0)
        return value; // a system colour or a damaged value: kept as the number
    const int r = value & 0xFF, g = (value >> 8) & 0xFF, b = (value >> 16) & 0xFF;
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool isCanonicalNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && QString::number(value) == text;
}

QJsonValue numberText(const QString &text)
{
    if (text.isEmpty())
        return QJsonValue::Null;
    return isCanonicalNumber(text) ? QJsonValue(text.toInt()) : QJsonValue(text);
}

QString cellName(const char *field, int index)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(field)).arg(index);
}

QString textOf(const SlotValues &v, const TextField &f)
{
    return f.wide ? (v.*f.wide).text() : (v.*f.narrow).text();
}

void setTextOf(SlotValues &v, const TextField &f, const QString &text)
{
    if (f.wide)
        (v.*f.wide).setText(text);
    else
        (v.*f.narrow).setText(text);
}

QJsonValue addressValue(const SlotValues &v, const LinkDevices &devices)
{
    const std::vector<ElementAddress> addresses = elementAddresses(v);
    if (addresses.empty())
        return QJsonValue::Undefined;
    if (addresses.size() == 1)
        return addressText(addresses.front(), devices);
    QJsonArray all;
    for (const ElementAddress &a : addresses)
        all.append(addressText(a, devices));
    return all;
}

namespace {

// The settings cells by the names the working parameters give them (core/settings/
// projectsettings.h); a name stands for its whole cell. Cells without a name keep "Field[N]".
struct SettingName
{
    const char *name;
    const char *field;
    int index;
};
const SettingName kSettingNames[] = {
    {"PanelModel", "WordA", 0},
    {"StartLanguage", "ByteA", 0},
    {"InitialPage", "LongA", 3},
    {"ScreenSaverMinutes", "LongA", 4},
    {"FocusColor", "LongA", 6},
    {"PasswordPage", "LongA", 7},
    {"SuperPassword", "TextA", 0},
    {"AutoPageSwitch", "ByteB", 0},
    {"ReportPage", "ByteB", 1},
    {"PageSwitchRegister", "LongA", 10},
    {"PageReportRegister", "LongA", 11},
    {"Link1Parity", "Left", 0},
    {"Link2Parity", "Left", 1},
    {"Link1DataBits", "Top", 0},
    {"Link2DataBits", "Top", 1},
    {"Link1StopBits", "Width", 0},
    {"Link2StopBits", "Width", 1},
    {"Link1DeviceSort", "Height", 0},
    {"Link2DeviceSort", "Height", 1},
    {"Link1StationId", "LongA", 0},
    {"Link1Baud", "LongA", 1},
    {"Link1Timeout", "LongA", 2},
    {"Link1Port", "LongA", 30},
    {"Link1FailAlarm", "ByteB", 3},
    {"Link2StationId", "LongA", 20},
    {"Link2Baud", "LongA", 21},
    {"Link2Timeout", "LongA", 22},
    {"Link2Port", "LongA", 31},
    {"SecondLinkUsed", "ByteB", 5},
    {"Rs485IdMode", "LongA", 12},
    {"RegistersPerId", "LongA", 13},
    {"ExtendedLeds", "ByteB", 4},
    {"ClockMacro", "ByteC", 0},
    {"ExtendedKeys", "ByteC", 1},
    {"NoDigitKeys", "ByteC", 2},
    {"BoldFocusCursor", "ByteC", 5},
    {"HomeKeyAction", "LongA", 55},
    {"KeyRegister", "WordA", 10},
    {"LedRegister", "WordA", 12},
    {"AdInputType", "WordA", 18},
    {"DaOutputType", "WordA", 19},
    {"AdRegister", "WordA", 20},
    {"DaRegister", "WordA", 21},
    {"FastReadDevice", "LongA", 60},
    {"FastReadStart", "LongA", 61},
    {"FastReadLength", "LongA", 62},
    {"GlobalFastWrite", "WordA", 15},
    {"FastWriteStart", "WordA", 16},
    {"FastWriteLength", "WordA", 17},
    {"PageDefaultBackColor", "LongA", 50},
    {"DefaultFont", "LongA", 51},
    {"TextDefaultBackColor", "LongA", 52},
    {"TextDefaultForeColor", "LongA", 53},
    {"CanFunction", "LongB", 0},
    {"CanBaud", "LongB", 1},
    {"CanFrameFormat", "LongB", 2},
    {"CanFrameType", "LongB", 3},
    {"CanNodeId", "LongB", 4},
    {"CanNodeStart", "LongB", 5},
    {"TpdoInhibit", "LongB", 6},
    {"CanShareId", "LongB", 7},
    {"CanShareAccept3", "LongB", 8},
    {"CanShareAccept4", "LongB", 9},
    {"CanShareAccept5", "LongB", 10},
    {"CanRtuId", "LongB", 11},
    {"CanRtuAccept", "LongB", 12},
    {"RecipePlcAddress", "LongB", 15},
    {"RecipeLength", "LongB", 16},
    {"RecipeCount", "LongB", 17},
    {"RecipeEnable", "LongB", 18},
    {"AlarmDeviceKind", "WordA", 100},
    {"AlarmStartRegister", "WordA", 101},
    {"AlarmRecordCount", "WordA", 103},
};

} // namespace

QString settingKey(const QString &cell)
{
    for (const SettingName &s : kSettingNames)
        if (cell == cellName(s.field, s.index))
            return QLatin1String(s.name);
    return cell;
}

QString cellOfSetting(const QString &key)
{
    for (const SettingName &s : kSettingNames)
        if (key == QLatin1String(s.name))
            return cellName(s.field, s.index);
    return key;
}

QString kindText(int kind)
{
    const QString name = elementKindName(kind);
    if (kindCode(kindFromCliName(name)) == kind)
        return name;
    return name.startsWith(QLatin1String("kind-")) ? name : name + QStringLiteral("-%1").arg(kind);
}

int kindFromText(const QString &text)
{
    const int named = kindCode(kindFromCliName(text));
    if (named != 0)
        return named;
    static const QRegularExpression numbered(QStringLiteral("^(.+)-(\\d{1,3})$"));
    const QRegularExpressionMatch m = numbered.match(text);
    if (!m.hasMatch())
        return 0;
    const int code = m.captured(2).toInt();
    return code > 0 && code <= 255 && kindText(code) == text ? code : 0;
}

bool namedPageString(int k)
{
    return k == PageName || k == PageNumberText || k == InUseMark || k == BackColorText ||
           k == RegisterOffsetText ||
           (k >= KeyJumpTextFirst && k < KeyJumpTextFirst + kKeyJumpCount);
}

} // namespace brevix::textform
