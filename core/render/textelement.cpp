#include "core/model/elementkind.h"
#include "core/render/elementpainters.h"
#include "core/render/framedtext.h"
#include "core/render/panelfont.h"

namespace brevix {

namespace {

bool usesSecondLanguageText(int kind)
{
    return isKind(kind, ElementKind::Text) || isKind(kind, ElementKind::DynamicText) ||
           isKind(kind, ElementKind::FunctionKey);
}

bool hasSunkenFrame(int kind, int style)
{
    const int border = style >> 12;
    switch (ElementKind(kind)) {
    case ElementKind::Register:
    case ElementKind::DynamicText:
    case ElementKind::AsciiChinese:
        return border == 2;
    case ElementKind::Date:
    case ElementKind::Time:
        return style >= 4096;
    default:
        return false;
    }
}

} // namespace

void paintTextElement(QImage &image, const ElementContext &element)
{
    const PageRecord &record = element.record;
    const int slot = element.slot;
    const int kind = record.Kind[slot];
    const int style = record.WordC[slot];
    const int border = style >> 12;

    FramedText text;
    text.text = element.secondLanguage && usesSecondLanguageText(kind) ? record.TextB[slot].bytes()
                                                                       : record.TextA[slot].bytes();
    text.size = (style >> 8) & 0xF;
    text.x = style < 4096 ? 1 : 3;
    text.y = (element.height - panelTextSize(text.size).cellHeight) / 2;
    text.backColour = record.BackColor[slot];
    text.foreColour = record.ForeColor[slot];
    text.blackOutline = border == 1;
    if (hasSunkenFrame(kind, style))
        text.rim = Bevel::Sunken;
    else if (isKind(kind, ElementKind::FunctionKey) && border == 2)
        text.rim = Bevel::Raised;
    text.smooth = element.options.fontOptimisation;
    paintFramedText(image, text);
}

} // namespace brevix
