#include "core/editing/placement.h"

#include "core/editing/geometry.h"
#include "core/elements/datetimefields.h"
#include "core/elements/graphfields.h"
#include "core/model/elementkind.h"
#include "core/model/project.h"

#include <algorithm>

namespace brevix {

QSize placementSize(int kind, int textSize)
{
    static const QSize textSizes[] = {{52, 18},  {76, 26},  {98, 32},
                                      {148, 48}, {196, 64}, {288, 96}};
    if (isKind(kind, ElementKind::Text))
        return textSizes[std::clamp(textSize, 0, 5)];
    const KindInfo *info = kindInfo(kind);
    return info ? info->defaultSize : QSize(0, 0);
}

QByteArray registerSampleText(int digits, int decimals, bool isSigned)
{
    digits = std::clamp(digits, 1, 10);
    decimals = std::clamp(decimals, 0, digits);
    QByteArray text = QByteArray("1234567890").left(digits);
    if (decimals > 0) {
        text.insert(digits - decimals, '.');
        if (decimals == digits)
            text.prepend('0');
    }
    if (isSigned)
        text.prepend('-');
    return text;
}

namespace {

// 84 zeros, the upper range 1000 as eight hex digits, white as six, then the closing "0".
QByteArray trendGraphDefaultText()
{
    return QByteArray(84, '0') + QByteArray("000003E8") + QByteArray("FFFFFF") + QByteArray("0");
}

void writeKindDefaults(Project &project, int page, int slot, int kind)
{
    PageRecord &r = project.record(page);
    const ProjectRecord &settings = project.settings();
    switch (ElementKind(kind)) {
    case ElementKind::Text:
        r.BackColor[slot] = settings.LongA[52];
        r.ForeColor[slot] = settings.LongA[53];
        r.WordC[slot] = static_cast<std::uint16_t>(settings.LongA[51] * 256 + 0x2000);
        r.TextA[slot].setText(QStringLiteral("文字串"));
        r.TextB[slot].setText(QStringLiteral("Text"));
        r.WordB[slot] = 1;
        break;
    case ElementKind::Register:
        r.TextA[slot].setBytes(registerSampleText(4, 0, false));
        r.AuxTextA[slot].setText(QStringLiteral("修改"));
        r.AuxTextB[slot].setText(QStringLiteral("Amend"));
        r.BackColor[slot] = 0xFFFFFF;
        break;
    case ElementKind::Lamp:
        r.ByteE[slot] = 0;
        r.TextA[slot].setText(QStringLiteral("OFF"));
        r.TextB[slot].setText(QStringLiteral("ON"));
        break;
    case ElementKind::TrendGraph: {
        r.BackColor[slot] = 0;
        r.ForeColor[slot] = 0x6C6C6C;
        r.WordB[slot] = 0x0603;
        r.ByteB[slot] = r.ByteC[slot] = r.ByteD[slot] = 0;
        // The acquisition count and label format are fields of 6 and 3 bits in the compiled
        // record: a new trend graph starts with values that fit.
        r.WordC[slot] = kTrendAcquisitionMax;
        r.LongA[slot] = 1000;
        r.ByteE[slot] = 0;
        r.LongB[slot] = 0;
        r.WordD[slot] = 0x0300;
        const QByteArray text = trendGraphDefaultText();
        r.TextA[slot].setBytes(text.left(50));
        r.TextB[slot].setBytes(text.mid(50, 49));
        break;
    }
    case ElementKind::BarGraph:
        r.BackColor[slot] = 0x3A3A3A;
        r.ForeColor[slot] = 0xFF;
        r.WordC[slot] = 0;
        r.ByteB[slot] = 0;
        r.WordB[slot] = 0;
        break;
    case ElementKind::Picture:
        r.TextA[slot].clear();
        r.TextB[slot].clear();
        r.BackColor[slot] = 0xFFFFFF;
        r.WordA[slot] = 0;
        r.ByteA[slot] = 1;
        r.ByteB[slot] = r.ByteC[slot] = 0;
        r.LongA[slot] = r.LongB[slot] = 0;
        r.WordB[slot] = r.WordC[slot] = 0;
        break;
    case ElementKind::DynamicText: {
        r.WordC[slot] = 0x2100;
        r.ByteA[slot] = 1;
        r.TextA[slot].setText(QStringLiteral("动态文字串0000"));
        r.TextB[slot].setText(QStringLiteral("D.Text0000"));
        r.AuxTextA[slot].setText(QStringLiteral("修改"));
        r.AuxTextB[slot].setText(QStringLiteral("Amend"));
        r.BackColor[slot] = 0xFFFFFF;
        const int capacity = Project::listCapacity(slot);
        for (int j = 1; j <= capacity; ++j) {
            project.ListEntry(page, slot, 1, j).clear();
            project.ListEntry(page, slot, 2, j).clear();
        }
        if (capacity > 0) {
            project.ListEntry(page, slot, 1, 1).setBytes(r.TextA[slot].bytes());
            project.ListEntry(page, slot, 2, 1).setBytes(r.TextB[slot].bytes());
        }
        break;
    }
    case ElementKind::FunctionKey:
        r.TextA[slot].setText(QStringLiteral("功能键"));
        r.TextB[slot].setText(QStringLiteral("FunKey"));
        r.BackColor[slot] = 0x00FF00;
        r.WordC[slot] = 0x2100;
        r.WordD[slot] = 0x0224;
        r.LongA[slot] = r.LongB[slot] = 0;
        r.WordE[slot] = 0;
        break;
    case ElementKind::AsciiChinese:
        r.TextA[slot].setText(QStringLiteral("ASCII中文"));
        r.BackColor[slot] = 0xFFFFFF;
        r.ByteA[slot] = 10;
        break;
    case ElementKind::Date:
    case ElementKind::Time:
        // The sample the editor draws is the text of the format the element starts with
        // (ByteA 0), so the page shows what the panel will.
        r.TextA[slot].setText(dateTimeFormatText(kind, 0));
        r.ByteB[slot] = 0;
        r.WordD[slot] = 1;
        r.WordC[slot] = 0x0100;
        r.BackColor[slot] = 0xFFFFFF;
        break;
    case ElementKind::Rectangle:
    case ElementKind::Rectangle21:
    case ElementKind::Rectangle22:
        r.ByteB[slot] = 0;
        r.WordC[slot] = static_cast<std::uint16_t>(kind - kindCode(ElementKind::Rectangle));
        r.BackColor[slot] = 0xD8E9EC;
        r.ForeColor[slot] = 0xFFFFFF;
        break;
    case ElementKind::Scale:
        r.WordA[slot] = 5;
        r.ByteA[slot] = 2;
        r.WordB[slot] = 2;
        r.WordD[slot] = 1;
        break;
    case ElementKind::Ellipse:
        r.ByteB[slot] = 0;
        r.WordD[slot] = 1;
        r.BackColor[slot] = 0xFFFFFF;
        r.ForeColor[slot] = 0;
        break;
    case ElementKind::Line:
        r.WordC[slot] = 1;
        break;
    case ElementKind::BitSwitch:
        r.BackColor[slot] = 0xD8E9EC;
        r.ForeColor[slot] = 0;
        r.LongA[slot] = 0x1EFF1E;
        r.LongB[slot] = 0;
        r.TextA[slot].setText(QStringLiteral("1 键"));
        r.TextB[slot].setText(QStringLiteral("1 键"));
        r.AuxTextA[slot].setText(QStringLiteral("1 Key"));
        r.AuxTextB[slot].setText(QStringLiteral("1 Key"));
        r.ByteB[slot] = 0;
        r.WordB[slot] = 13;
        r.WordE[slot] = 0;
        break;
    default:
        break;
    }
}

} // namespace

void writePlacementDefaults(Project &project, int page, int slot, int kind, int x, int y)
{
    PageRecord &r = project.record(page);
    const QSize size = placementSize(kind, project.settings().LongA[51]);
    r.Kind[slot] = static_cast<std::uint8_t>(kind);
    r.Left[slot] = static_cast<std::uint16_t>(x);
    r.Top[slot] = static_cast<std::uint16_t>(y);
    r.MoveLock[slot] = 0;
    r.Width[slot] = static_cast<std::uint16_t>(size.width());
    r.Height[slot] = static_cast<std::uint16_t>(size.height());
    r.BackColor[slot] = project.pageBackColor(page);
    r.ForeColor[slot] = 0;
    r.WordA[slot] = 0;
    r.ByteA[slot] = r.ByteB[slot] = r.ByteC[slot] = r.ByteD[slot] = 0;
    r.LongA[slot] = 65535;
    r.LongB[slot] = 0;
    r.WordB[slot] = 1024;
    r.WordC[slot] = 0x2100;
    r.WordD[slot] = 0;
    r.WordE[slot] = 0;
    r.ByteE[slot] = 0;
    writeKindDefaults(project, page, slot, kind);
}

QPoint placementPosition(QPoint click, QSize size, QSize pageSize)
{
    // The size is bound to the page first, as the geometry repair does once the element exists.
    return clampMove(QRect(click, size.boundedTo(pageSize)), pageSize);
}

} // namespace brevix
