#include "core/tools/batchmodify.h"

#include "core/model/elementkind.h"

namespace brevix {

namespace {

using A = BatchAttribute;

struct AttributeText
{
    const char *zh;
    const char *en;
};

// Captions of the attributes in tick-box order; the rectangles name the two colours differently.
constexpr AttributeText kCaptions[kBatchAttributeCount] = {
    {"背景:", "Back:"},   {"前景:", "Front:"},           {"宽度:", "Width:"},
    {"高度:", "Height:"}, {"边框:", "Border:"},          {"字体:", "Font:"},
    {"对齐:", "Align:"},  {"背景透明:", "Transparent:"}, {"口令保护:", "Password:"},
    {"等级:", "Level:"},
};

constexpr ValueRange kRanges[kBatchAttributeCount] = {
    {0, 0xFFFFFF}, {0, 0xFFFFFF}, {8, 320}, {8, 240}, {0, 2},
    {0, 2},        {0, 2},        {0, 1},   {0, 1},   {0, 5},
};

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Replaces the bits of mask in word by value shifted into place.
std::uint16_t withBits(std::uint16_t word, int shift, int width, int value)
{
    const int mask = ((1 << width) - 1) << shift;
    return std::uint16_t((word & ~mask) | ((value << shift) & mask));
}

void applyToElement(PageRecord &r, int k, const BatchChange &change)
{
    const BatchTarget t = change.target;
    const bool rectangle = t == BatchTarget::Rectangle;
    for (int i = 0; i < kBatchAttributeCount; ++i) {
        const A a = A(i);
        const std::optional<int> &v = change.values[std::size_t(i)];
        if (!v || !batchOffers(t, a))
            continue;
        switch (a) {
        case A::Back:
            (rectangle ? r.ForeColor[k] : r.BackColor[k]) = *v;
            break;
        case A::Front:
            (rectangle ? r.BackColor[k] : r.ForeColor[k]) = *v;
            break;
        case A::Width:
            r.Width[k] = std::uint16_t(*v);
            break;
        case A::Height:
            r.Height[k] = std::uint16_t(*v);
            break;
        case A::Border:
            r.WordC[k] = withBits(r.WordC[k], 12, 4, *v);
            break;
        case A::Font:
            r.WordC[k] = withBits(r.WordC[k], 8, 4, *v);
            break;
        case A::Alignment:
            r.WordC[k] = withBits(r.WordC[k], 4, 4, *v);
            break;
        case A::Transparent:
            // A text keeps nothing else in WordD; the dynamic text keeps its address there.
            if (t == BatchTarget::Text)
                r.WordD[k] = std::uint16_t(*v);
            else
                r.WordD[k] = withBits(r.WordD[k], 0, 1, *v);
            break;
        case A::Password:
            r.WordD[k] = withBits(r.WordD[k], 1, 1, *v);
            break;
        case A::Level:
            r.WordC[k] = withBits(r.WordC[k], 0, 4, *v);
            break;
        }
    }
}

} // namespace

int batchTargetKind(BatchTarget target)
{
    switch (target) {
    case BatchTarget::Pages:
        return 0;
    case BatchTarget::Text:
        return kindCode(ElementKind::Text);
    case BatchTarget::Register:
        return kindCode(ElementKind::Register);
    case BatchTarget::DynamicText:
        return kindCode(ElementKind::DynamicText);
    case BatchTarget::Rectangle:
        return kindCode(ElementKind::Rectangle);
    }
    return 0;
}

Message batchTargetCaption(BatchTarget target)
{
    switch (target) {
    case BatchTarget::Pages:
        return {QStringLiteral("画面"), QStringLiteral("Window")};
    case BatchTarget::Text:
        return {QStringLiteral("文本"), QStringLiteral("Text")};
    case BatchTarget::Register:
        return {QStringLiteral("寄存器"), QStringLiteral("Register")};
    case BatchTarget::DynamicText:
        return {QStringLiteral("动态文本"), QStringLiteral("Dynamic text")};
    case BatchTarget::Rectangle:
        return {QStringLiteral("长方形元素"), QStringLiteral("Rectangle")};
    }
    return {};
}

std::vector<BatchAttribute> batchAttributes(BatchTarget target)
{
    switch (target) {
    case BatchTarget::Pages:
        return {A::Back};
    case BatchTarget::Text:
        return {A::Back, A::Front, A::Width, A::Height, A::Font, A::Alignment, A::Transparent};
    case BatchTarget::Register:
        return {A::Back, A::Front,     A::Width,    A::Height, A::Border,
                A::Font, A::Alignment, A::Password, A::Level};
    case BatchTarget::DynamicText:
        return {A::Back, A::Front,     A::Width,       A::Height,   A::Border,
                A::Font, A::Alignment, A::Transparent, A::Password, A::Level};
    case BatchTarget::Rectangle:
        return {A::Back, A::Front, A::Width, A::Height};
    }
    return {};
}

bool batchOffers(BatchTarget target, BatchAttribute attribute)
{
    for (BatchAttribute a : batchAttributes(target)) {
        if (a == attribute)
            return true;
    }
    return false;
}

Message batchAttributeCaption(BatchTarget target, BatchAttribute attribute)
{
    if (target == BatchTarget::Rectangle && attribute == A::Back)
        return {QStringLiteral("边线:"), QStringLiteral("Edge:")};
    if (target == BatchTarget::Rectangle && attribute == A::Front)
        return {QStringLiteral("填充:"), QStringLiteral("Fill:")};
    const AttributeText &t = kCaptions[int(attribute)];
    return {utf8(t.zh), utf8(t.en)};
}

ValueRange batchValueRange(BatchAttribute attribute)
{
    return kRanges[int(attribute)];
}

Message noAttributeWarning()
{
    return {QStringLiteral("没有选择修改属性 ！"),
            QStringLiteral("No. Choice Modify the properties!")};
}

Message endBeforeStartWarning()
{
    return {QStringLiteral("结束画面号必须大于开始画面号 ！"),
            QStringLiteral("The end of the screen number must be greater than the start screen "
                           "number!")};
}

Result checkBatchChange(const BatchChange &change)
{
    bool ticked = false;
    for (BatchAttribute a : batchAttributes(change.target)) {
        const std::optional<int> &v = change.value(a);
        if (!v)
            continue;
        ticked = true;
        const ValueRange range = batchValueRange(a);
        if (*v < range.low || *v > range.high) {
            const Message caption = batchAttributeCaption(change.target, a);
            return Result::failure(
                caption.zh +
                    QStringLiteral(" %1 超出范围 %2..%3 ！").arg(*v).arg(range.low).arg(range.high),
                caption.en + QStringLiteral(" %1 is outside %2..%3!")
                                 .arg(*v)
                                 .arg(range.low)
                                 .arg(range.high));
        }
    }
    if (!ticked)
        return Result::failure(noAttributeWarning());
    for (int page : {change.firstPage, change.lastPage}) {
        if (page < 1 || page > kMaxPage) {
            return Result::failure(
                QStringLiteral("画面号 %1 超出范围 1..%2 ！").arg(page).arg(kMaxPage),
                QStringLiteral("Window number %1 is outside 1..%2!").arg(page).arg(kMaxPage));
        }
    }
    if (change.lastPage < change.firstPage)
        return Result::failure(endBeforeStartWarning());
    return Result::success();
}

Message batchConfirmation(const BatchChange &change)
{
    const Message target = batchTargetCaption(change.target);
    QStringList zh{QStringLiteral("您选择结果为:"), QString(),
                   QStringLiteral("修改项目 = 【") + target.zh + QStringLiteral("】"), QString()};
    QStringList en{QStringLiteral("You choose the results:"), QString(),
                   QStringLiteral("Modify project = 【") + target.en + QStringLiteral("】"),
                   QString()};
    bool first = true;
    for (BatchAttribute a : batchAttributes(change.target)) {
        if (!change.value(a))
            continue;
        const Message caption = batchAttributeCaption(change.target, a);
        if (first) {
            zh << QStringLiteral("修改属性 = 【") + caption.zh + QStringLiteral("】");
            en << QStringLiteral("Modify the properties = 【") + caption.en + QStringLiteral("】");
            first = false;
        } else {
            zh << QString() << QStringLiteral("           【") + caption.zh + QStringLiteral("】");
            en << QString() << QStringLiteral("           【") + caption.en + QStringLiteral("】");
        }
    }
    zh << QString() << QStringLiteral("批量修改后不能被恢复，是否修改 ？");
    en << QString() << QStringLiteral("Batch changes cannot be recovered, whether to modify?");
    return {zh.join(QLatin1Char('\n')), en.join(QLatin1Char('\n'))};
}

BatchOutcome applyBatchChange(Project &project, const BatchChange &change)
{
    BatchOutcome outcome;
    if (!checkBatchChange(change).ok())
        return outcome;
    const int kind = batchTargetKind(change.target);
    for (int page = change.firstPage; page <= change.lastPage; ++page) {
        if (!project.PageExists(page))
            continue;
        ++outcome.pages;
        PageRecord &r = project.record(page);
        if (change.target == BatchTarget::Pages) {
            if (const std::optional<int> &v = change.value(A::Back))
                r.PageStrings[BackColorText].setBytes(QByteArray::number(*v));
            continue;
        }
        for (int k = 0; k < kSlotCount; ++k) {
            if (r.Kind[k] != kind)
                continue;
            applyToElement(r, k, change);
            ++outcome.elements;
        }
    }
    return outcome;
}

} // namespace brevix
