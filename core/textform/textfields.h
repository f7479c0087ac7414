#pragma once

#include "core/model/project.h"
#include "core/tools/addressusage.h"

#include <QJsonValue>
#include <QString>

// The pieces the project text's writer and reader share: how values are spelled in the text.
namespace brevix::textform {

inline constexpr int kCanvasMargin = 5; // stored Left/Top are page pixels plus this margin
inline constexpr int kFirstAlarmCell = 100;
inline constexpr int kAlarmCountCell = 102;
inline constexpr int kMaxAlarms = 80;

// A colour as "#RRGGBB"; a value with a high byte (a system colour) stays a number.
QJsonValue colourValue(std::int32_t value);
// A decimal text the form can show as a number and write back unchanged.
bool isCanonicalNumber(const QString &text);
// A header entry: a number when it is one, else its text; null when empty.
QJsonValue numberText(const QString &text);
QString cellName(const char *field, int index);

// Text fields of a slot by name.
struct TextField
{
    const char *name;
    ShortString<50> SlotValues::*wide;
    ShortString<20> SlotValues::*narrow;
};
inline constexpr TextField kTextFields[] = {{"TextA", &SlotValues::TextA, nullptr},
                                            {"TextB", &SlotValues::TextB, nullptr},
                                            {"AuxTextA", nullptr, &SlotValues::AuxTextA},
                                            {"AuxTextB", nullptr, &SlotValues::AuxTextB}};

QString textOf(const SlotValues &v, const TextField &f);
void setTextOf(SlotValues &v, const TextField &f, const QString &text);

// The geometry fields every slot has, besides the kind and texts.
struct GeometryField
{
    const char *name;
    int bits; // 8 or 16
    std::uint16_t SlotValues::*word;
    std::uint8_t SlotValues::*byte;
};
inline constexpr GeometryField kSettingsGeometry[] = {
    {"Left", 16, &SlotValues::Left, nullptr},
    {"Top", 16, &SlotValues::Top, nullptr},
    {"MoveLock", 8, nullptr, &SlotValues::MoveLock},
    {"Width", 16, &SlotValues::Width, nullptr},
    {"Height", 16, &SlotValues::Height, nullptr}};

// The element's address (a text) or addresses (an array) as the user writes them; undefined for
// kinds without one.
QJsonValue addressValue(const SlotValues &v, const LinkDevices &devices);

// A settings cell ("LongA[3]") by its setting's name ("InitialPage") when it has one, and back.
QString settingKey(const QString &cell);
QString cellOfSetting(const QString &key);

// The kind's name; drawing variants that share a name carry their code ("rectangle-21"), and so
// do codes without a name ("kind-12"). kindFromText gives 0 for a text that names no kind.
QString kindText(int kind);
int kindFromText(const QString &text);

// Page header entries with a name of their own; the rest go to "strings" by number.
bool namedPageString(int k);

} // namespace brevix::textform
