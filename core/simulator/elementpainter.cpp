#include "core/simulator/elementpainter.h"

#include "core/model/elementkind.h"
#include "core/render/barpattern.h"
#include "core/render/framedtext.h"
#include "core/render/lamplook.h"
#include "core/render/panelcolors.h"
#include "core/render/panelfont.h"
#include "core/render/pixelcanvas.h"
#include "core/render/trendlabel.h"
#include "core/simulator/elementvalues.h"
#include "core/simulator/panelpictures.h"
#include "core/text/gbk.h"

#include <QPainter>

namespace brevix::sim {

namespace {

int alignmentOf(std::uint16_t style)
{
    return (style >> 4) & 0x0F;
}
int fontOf(std::uint16_t style)
{
    return (style >> 8) & 0x0F;
}
int frameOf(std::uint16_t style)
{
    return (style >> 12) & 0x0F;
}

int colourOf(std::uint32_t windowsColour)
{
    return static_cast<int>(windowsColour & 0xFFFFFF);
}

// Fill, text, outline and rim of the text-like elements, the text placed by the alignment rule
// (raise lifts it, as dynamic texts are drawn).
void drawFramedText(QImage &image, const QByteArray &gbk, std::uint16_t style, int backColour,
                    int foreColour, int defaultX, int raise, Bevel rim)
{
    FramedText t;
    t.text = gbk;
    t.size = fontOf(style);
    t.x = alignedTextLeft(alignmentOf(style), image.width(), panelTextWidth(gbk, t.size), defaultX);
    t.y = (image.height() - panelTextSize(t.size).cellHeight) / 2 - raise;
    t.backColour = backColour;
    t.foreColour = foreColour;
    t.blackOutline = frameOf(style) == 1;
    if (frameOf(style) == 2)
        t.rim = rim;
    paintFramedText(image, t);
}

void drawLamp(QImage &image, const SlotTables &t, int s, const ControlLook &look)
{
    LampLook lamp;
    lamp.shape = t.ByteE[s];
    lamp.on = (look.shownValue != 0) != (t.ByteC[s] != 0);
    lamp.foreColour = colourOf(t.ForeColor[s]);
    lamp.backColour = colourOf(t.BackColor[s]);
    lamp.text = lamp.on ? t.TextB[s] : t.TextA[s];
    paintLampLook(image, lamp);
}

void drawTrend(QImage &image, const SlotTables &t, int s, const TrendHistory *trend)
{
    const int w = image.width(), h = image.height();
    const QRgb fore = panelRgb(colourOf(t.ForeColor[s]));
    PixelCanvas canvas(image);
    canvas.fill(panelRgb(colourOf(t.BackColor[s])));
    const int columns = t.WordB[s] & 0xFF;
    const int rows = t.WordB[s] >> 8;
    int plotHeight = h;
    if (t.ByteB[s]) {
        const int size = t.WordE[s] & 15;
        plotHeight = h - (panelTextSize(size).cellHeight + 2);
        const QByteArray label = trendTimeLabel(t.ByteE[s]);
        const int labelWidth = panelTextWidth(label, size);
        // One label cannot be spread: the panel draws none then.
        if (columns > 1) {
            QPainter p(&image);
            for (int i = 0; i < columns; ++i) {
                const int x = i * (w - 1 - labelWidth) / (columns - 1);
                drawPanelText(p, x, plotHeight + 1, label, size, QColor::fromRgb(fore), size > 1);
            }
        }
    }
    canvas.outline(0, 0, w, plotHeight, fore);
    if (t.ByteD[s]) {
        for (int i = 0; columns > 0 && i < columns; ++i) {
            const int x = i * (w - 1) / columns;
            canvas.line(x, 0, x, plotHeight, fore);
        }
        for (int i = 0; rows > 0 && i < rows; ++i) {
            const int y = i * plotHeight / rows;
            canvas.line(0, y, w, y, fore);
        }
    }
    if (!trend)
        return;
    const std::vector<QPoint> points = trendPoints(trend->samples(), trend->capacity(), t.LongB[s],
                                                   t.LongA[s], TrendFrame{w, plotHeight});
    for (size_t i = 1; i < points.size(); ++i)
        canvas.line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), fore);
    if (!points.empty())
        canvas.setPixel(points.back().x(), points.back().y(), fore);
}

void drawBar(QImage &image, const SlotTables &t, int s, const ControlLook &look)
{
    const int w = image.width(), h = image.height();
    PixelCanvas(image).rectangle(0, 0, w, h, kBlack, panelRgb(colourOf(t.BackColor[s])));
    const int length = look.barLength;
    if (length <= 0)
        return;
    QRect bar;
    switch (t.WordC[s] >> 8) {
    case 0:
        bar = QRect(QPoint(1, h - length + 1), QPoint(w, h));
        break;
    case 1:
        bar = QRect(QPoint(1, 1), QPoint(w, length));
        break;
    case 2:
        bar = QRect(QPoint(1, 1), QPoint(length, h));
        break;
    case 3:
        bar = QRect(QPoint(w - length + 1, 1), QPoint(w, h));
        break;
    default:
        return;
    }
    // The bar's corner coordinates are inclusive on the panel's one-based grid.
    bar.translate(-1, -1);
    QPainter p(&image);
    p.setBrushOrigin(0, 0);
    p.fillRect(bar,
               QBrush(panelColor(colourOf(t.ForeColor[s])), barFillPattern(t.WordC[s] & 0xFF)));
}

void drawRectangle(QImage &image, const SlotTables &t, int s)
{
    const int w = image.width(), h = image.height();
    const QRgb fore = panelRgb(colourOf(t.ForeColor[s]));
    PixelCanvas canvas(image);
    if (t.WordD[s])
        canvas.rectangle(0, 0, w, h, fore, fore);
    else
        canvas.outline(0, 0, w, h, fore);
    if (t.WordE[s] == 2)
        drawBevel(canvas, w, h, Bevel::Raised);
    else if (t.WordE[s] != 0)
        drawBevel(canvas, w, h, Bevel::Sunken);
}

void drawEllipse(QImage &image, const SlotTables &t, int s)
{
    const QColor fore = panelColor(colourOf(t.ForeColor[s]));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(fore);
    p.setBrush(t.WordD[s] ? QBrush(fore) : QBrush(Qt::NoBrush));
    p.drawEllipse(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1));
}

void drawScale(QImage &image, const SlotTables &t, int s)
{
    const int w = image.width(), h = image.height();
    const int major = t.WordA[s];
    const int minor = t.ByteA[s];
    const int orientation = t.WordB[s];
    // One major tick has no spacing: the panel draws nothing.
    if (major < 2)
        return;
    QPainter p(&image);
    p.setPen(panelColor(colourOf(t.ForeColor[s])));
    const bool vertical = orientation <= 1; // ticks run vertically, spread along x
    const int extent = vertical ? w : h;
    const int depth = vertical ? h : w;
    auto tick = [&](int at, int length) {
        switch (orientation) {
        case 0:
            p.drawLine(at, 0, at, length - 1);
            break;
        case 1:
            p.drawLine(at, h - 1, at, h - length);
            break;
        case 2:
            p.drawLine(0, at, length - 1, at);
            break;
        default:
            p.drawLine(w - 1, at, w - length, at);
            break;
        }
    };
    const int minorCount = major + minor * (major - 1);
    for (int i = 0; i < minorCount && minorCount > 1; ++i)
        tick(i * (extent - 1) / (minorCount - 1), depth / 2);
    for (int i = 0; i < major; ++i)
        tick(i * (extent - 1) / (major - 1), depth);
    if (t.WordD[s]) {
        switch (orientation) {
        case 0:
            p.drawLine(0, 0, w - 1, 0);
            break;
        case 1:
            p.drawLine(0, h - 1, w - 1, h - 1);
            break;
        case 2:
            p.drawLine(0, 0, 0, h - 1);
            break;
        default:
            p.drawLine(w - 1, 0, w - 1, h - 1);
            break;
        }
    }
}

// The picture the element names, at its native size from the element's corner, cut to the
// element; a picture the panel does not hold leaves the element empty, as on the panel.
void drawPicture(QImage &image, const DecodedPage &page, int s)
{
    if (!page.pictures)
        return;
    const QImage picture = page.pictures->picture(page.tables.WordE[s] & 0xFF);
    if (picture.isNull())
        return;
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
}

} // namespace

QImage drawControl(const DecodedPage &page, int s, const ControlLook &look)
{
    QImage picture;
    drawControl(page, s, look, picture);
    return picture;
}

void drawControl(const DecodedPage &page, int s, const ControlLook &look, QImage &image)
{
    const SlotTables &t = page.tables;
    const int kind = t.Kind[s];
    // No display is larger than 480 pixels: a bigger control shows no more, so its picture is
    // bounded (an image claiming 65,535 × 65,535 would otherwise ask for 16 GB).
    const int w = std::min<int>(t.Width[s], kMaxControlSide);
    const int h = std::min<int>(t.Height[s], kMaxControlSide);
    if (isKind(kind, ElementKind::Line) || w <= 0 || h <= 0) {
        image = QImage();
        return;
    }
    if (image.size() != QSize(w, h) || image.format() != QImage::Format_ARGB32)
        image = QImage(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int back = colourOf(look.focused ? kFocusColor : t.BackColor[s]);
    const int plainBack = colourOf(t.BackColor[s]);
    const int fore = colourOf(t.ForeColor[s]);
    const QByteArray &text = look.languageSelect == 1 ? t.TextB[s] : t.TextA[s];
    const std::uint16_t style = t.WordC[s];
    switch (ElementKind(kind)) {
    case ElementKind::Text:
        // Plain texts have no frame styles: fill and outline in the background colour.
        drawFramedText(image, text, style & 0x0FFF, plainBack, fore, 1, 0, Bevel::Sunken);
        break;
    case ElementKind::Register:
        drawFramedText(image, toGbk(look.text), style, back, fore, frameOf(style) == 2 ? 3 : 1, 0,
                       Bevel::Sunken);
        break;
    case ElementKind::Lamp:
        drawLamp(image, t, s, look);
        break;
    case ElementKind::TrendGraph:
        drawTrend(image, t, s, look.trend);
        break;
    case ElementKind::BarGraph:
        drawBar(image, t, s, look);
        break;
    case ElementKind::DynamicText:
        if (t.ByteA[s] == 0) {
            PixelCanvas(image).fill(panelRgb(back));
            break;
        }
        drawFramedText(image, toGbk(look.text), style, back, fore, 3, 2, Bevel::Sunken);
        break;
    case ElementKind::FunctionKey:
    case ElementKind::BitSwitch:
        drawFramedText(image, text, style, back, fore, 3, 0, Bevel::Raised);
        break;
    case ElementKind::AsciiChinese:
        drawFramedText(image, toGbk(QStringLiteral("ASCII中文")), style, plainBack, fore, 3, 0,
                       Bevel::Sunken);
        break;
    case ElementKind::Rectangle:
        drawRectangle(image, t, s);
        break;
    case ElementKind::Ellipse:
        drawEllipse(image, t, s);
        break;
    case ElementKind::Scale:
        drawScale(image, t, s);
        break;
    case ElementKind::Picture:
        drawPicture(image, page, s);
        break;
    default: // other kinds have no look
        break;
    }
}

void drawLine(QPainter &painter, const SlotTables &t, int s)
{
    QPen pen(panelColor(colourOf(t.ForeColor[s])));
    pen.setWidth(std::max<int>(1, t.WordC[s]));
    painter.setPen(pen);
    painter.drawLine(t.Left[s], t.Top[s], t.Width[s], t.Height[s]);
}

} // namespace brevix::sim
