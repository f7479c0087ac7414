#include "core/model/panelkeys.h"

#include <array>

namespace brevix {

namespace {

// Keys 0..11 differ by model; 12..21 are the digits on every model.
constexpr int kNamedKeys = 12;
constexpr int kMonitorModel = 3;

// Row 0 every other model, row 1 model 3.
const std::array<std::array<QString, kNamedKeys>, 2> &namedKeys()
{
    static const std::array<std::array<QString, kNamedKeys>, 2> names{{
        {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"),
         QStringLiteral("F5"), QStringLiteral("CLR"), QStringLiteral("∧"), QStringLiteral("∨"),
         QStringLiteral("＜"), QStringLiteral("＞"), QStringLiteral("HOME"), QStringLiteral("ALM")},
        {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"),
         QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("∧"), QStringLiteral("∨"),
         QStringLiteral("＜"), QStringLiteral("＞"), QStringLiteral("监视"),
         QStringLiteral("诊断")},
    }};
    return names;
}

} // namespace

QString panelKeyName(int modelIndex, int keyIndex)
{
    if (keyIndex < 0 || keyIndex >= kPanelKeyCount)
        return {};
    if (keyIndex >= kNamedKeys)
        return QString::number(keyIndex - kNamedKeys);
    return namedKeys()[(modelIndex & 63) == kMonitorModel ? 1 : 0][size_t(keyIndex)];
}

} // namespace brevix
