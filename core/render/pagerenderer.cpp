/*
 * Builds editor-style pictures of a page and its elements. validAddress guards each entry point,
 * elementGeometry gives the repaired rectangle used both to size an element image and to place it,
 * and painterFor picks the drawing function from the slot's kind. renderPage lays the background
 * and then draws slots 0 to kSlotCount-1 in order, so later slots cover earlier ones; the project
 * stays mutable because painters receive its record.
 */
#include "core/render/pagerenderer.h"

#include "core/model/elementkind.h"
#include "core/render/elementpainters.h"
#include "core/render/panelcolors.h"
#include "core/render/pixelcanvas.h"

#include <QPainter>
#include <algorithm>

namespace brevix {

namespace {

// Element Left/Top count this margin, so renderPage shifts by it: an element at Left 5 lands on
// page pixel 0.
constexpr int kCanvasMargin = 5;
constexpr int kRepairedPosition = 6;
constexpr int kSizeForZero = 16;

// The range checks short-circuit, so record(page) and Kind[slot] are only read with indices in
// range; an Empty kind counts as no element.
bool validAddress(const Project &project, int page, int slot)
{
    return page >= 0 && page < kRecordCount && slot >= 0 && slot < kSlotCount &&
           !isKind(project.record(page).Kind[slot], ElementKind::Empty);
}

using Painter = void (*)(QImage &, const ElementContext &);

// Any kind isRectangleFamily accepts is settled before the switch. A null result leaves
// renderElement's transparent image untouched.
Painter painterFor(int kind)
{
    if (isRectangleFamily(kind))
        return paintRectangleFamily;
    switch (ElementKind(kind)) {
    case ElementKind::Text:
    case ElementKind::Register:
    case ElementKind::DynamicText:
    case ElementKind::FunctionKey:
    case ElementKind::AsciiChinese:
    case ElementKind::Date:
    case ElementKind::Time:
    case ElementKind::Reserved16:
    case ElementKind::Reserved19:
    case ElementKind::Reserved33:
        return paintTextElement;
    case ElementKind::Lamp:
        return paintLamp;
    case ElementKind::TrendGraph:
    case ElementKind::Reserved29:
        return paintTrendGraph;
    case ElementKind::BarGraph:
        return paintBarGraph;
    case ElementKind::Picture:
        return paintPicture;
    case ElementKind::Scale:
        return paintScale;
    case ElementKind::Ellipse:
        return paintEllipse;
    case ElementKind::Line:
        return paintLine;
    case ElementKind::BitSwitch:
        return paintBitSwitch;
    default:
        return nullptr; // kinds without a look keep an empty picture, as in the editor
    }
}

bool secondLanguageChosen(const Project &project, const RenderOptions &options)
{
    // A negative option defers to the project's stored start language; only 1 means the second
    // language, so 0 or a damaged value such as 2 gives the first.
    const int language = options.language >= 0 ? options.language : project.settings().ByteA[0];
    return language == 1;
}

} // namespace

// Reads the record without checking page or slot; callers here validate first.
QRect elementGeometry(const Project &project, int page, int slot)
{
    const PageRecord &record = project.record(page);
    const QSize pageSize = project.pageSize(page);
    int left = record.Left[slot], top = record.Top[slot];
    int width = std::min<int>(record.Width[slot], pageSize.width());
    int height = std::min<int>(record.Height[slot], pageSize.height());
    // Only positions strictly past the page move: on a 320-wide page Left 320 stays and Left 321
    // becomes 6. Sizes are clamped before the zero test, so Width 500 gives 320 and Width 0 gives
    // 16.
    if (left > pageSize.width())
        left = kRepairedPosition;
    if (top > pageSize.height())
        top = kRepairedPosition;
    if (width == 0)
        width = kSizeForZero;
    if (height == 0)
        height = kSizeForZero;
    return QRect(left, top, width, height);
}

void repairElementGeometry(Project &project, int page, int slot)
{
    if (!validAddress(project, page, slot))
        return;
    const QRect geometry = elementGeometry(project, page, slot);
    PageRecord &record = project.record(page);
    record.Left[slot] = std::uint16_t(geometry.left());
    record.Top[slot] = std::uint16_t(geometry.top());
    record.Width[slot] = std::uint16_t(geometry.width());
    record.Height[slot] = std::uint16_t(geometry.height());
}

QImage renderElement(Project &project, int page, int slot, const RenderOptions &options)
{
    if (!validAddress(project, page, slot))
        return {};
    const QRect geometry = elementGeometry(project, page, slot);
    // Painters get this same repaired size through the context; a null image is passed on as null.
    QImage image = newElementImage(geometry.width(), geometry.height());
    if (image.isNull())
        return {};
    if (const Painter paint = painterFor(project.record(page).Kind[slot])) {
        const ElementContext element{project.record(page),
                                     slot,
                                     geometry.width(),
                                     geometry.height(),
                                     secondLanguageChosen(project, options),
                                     options};
        paint(image, element);
    }
    return image;
}

void drawElement(QPainter &painter, Project &project, int page, int slot,
                 const RenderOptions &options)
{
    const QImage image = renderElement(project, page, slot, options);
    if (image.isNull())
        return;
    // The painter's translation turns these editor coordinates into page pixels.
    const QRect geometry = elementGeometry(project, page, slot);
    painter.drawImage(geometry.topLeft(), image);
}

QImage renderPageBackground(const Project &project, int page, const RenderOptions &options)
{
    if (page < 0 || page >= kRecordCount)
        return {};
    const QSize size = project.pageSize(page);
    QImage image = newElementImage(size.width(), size.height());
    if (image.isNull())
        return {};
    PixelCanvas canvas(image);
    const QRgb gridColour = panelRgb(options.gridColour);
    canvas.fill(panelRgb(project.pageBackColor(page)));
    canvas.outline(0, 0, size.width(), size.height(), gridColour, Stroke::Dotted);
    // Both steps must be positive or the loops never advance. With gridX 32 and gridY 16, dots sit
    // at x = 16, 32, 48 … and y = 32, 64 …, never on the page edge.
    if (options.showGrid && options.gridX > 0 && options.gridY > 0) {
        for (int x = options.gridY; x < size.width(); x += options.gridY)
            for (int y = options.gridX; y < size.height(); y += options.gridX)
                canvas.setPixel(x, y, gridColour);
    }
    return image;
}

QImage renderPage(Project &project, int page, const RenderOptions &options)
{
    QImage image = renderPageBackground(project, page, options);
    if (image.isNull())
        return {};
    QPainter painter(&image);
    painter.translate(-kCanvasMargin, -kCanvasMargin);
    // Empty slots give a null image, which drawElement skips.
    for (int slot = 0; slot < kSlotCount; ++slot)
        drawElement(painter, project, page, slot, options);
    return image;
}

} // namespace brevix
