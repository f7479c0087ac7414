#include "builder/editor/actionids.h"

#include "core/model/elementkind.h"

namespace brevix::ActionId {

const char *toolFor(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Text:
        return Tool1;
    case ElementKind::Register:
        return Tool2;
    case ElementKind::Lamp:
        return Tool3;
    case ElementKind::TrendGraph:
        return Tool4;
    case ElementKind::BarGraph:
        return Tool5;
    case ElementKind::Picture:
        return Tool6;
    case ElementKind::DynamicText:
        return Tool7;
    case ElementKind::FunctionKey:
        return Tool8;
    case ElementKind::AsciiChinese:
        return Tool9;
    case ElementKind::Date:
        return Tool10;
    case ElementKind::Time:
        return Tool11;
    case ElementKind::Rectangle:
        return Tool20;
    case ElementKind::Scale:
        return Tool25;
    case ElementKind::Ellipse:
        return Tool26;
    case ElementKind::Line:
        return Tool27;
    case ElementKind::BitSwitch:
        return Tool34;
    default:
        return nullptr;
    }
}

const char *alignment(int n)
{
    static const char *const ids[] = {Align1, Align2, Align3, Align4, Align5,
                                      Align6, Align7, Align8, Align9};
    return n >= 1 && n <= 9 ? ids[n - 1] : nullptr;
}

} // namespace brevix::ActionId
