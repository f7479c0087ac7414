// Draws the gallery of sample pictures offered by the picture library's "add from gallery":
// buttons, lamps, arrows and machine symbols in the sizes panel pages use, as 24-bit BMP files.
// Usage: brevix_gallerygen <folder>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter &, const QRectF &)>;

// Each picture goes to a ".part" file first and is renamed only when complete.
bool writePicture(const QString &folder, const QString &name, QSize size, const QColor &background,
                  const Draw &draw)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(background);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QString path = QDir(folder).filePath(name);
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    if (!image.save(part, "BMP")) {
        std::fprintf(stderr, "gallerygen: cannot write %s\n", qPrintable(part));
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(part, path)) {
        std::fprintf(stderr, "gallerygen: cannot rename %s\n", qPrintable(part));
        return false;
    }
    return true;
}

Draw pushButton(const QColor &face, bool pressed)
{
    return [face, pressed](QPainter &p, const QRectF &r) {
        const QRectF body = r.adjusted(2, 2, -2, -2);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(face);
        p.drawRoundedRect(body, 5, 5);
        p.setPen(QPen(pressed ? face.darker(170) : face.lighter(160), 3));
        p.drawLine(body.topLeft() + QPointF(4, 3), body.topRight() + QPointF(-4, 3));
        p.setPen(QPen(pressed ? face.lighter(160) : face.darker(170), 3));
        p.drawLine(body.bottomLeft() + QPointF(4, -3), body.bottomRight() + QPointF(-4, -3));
    };
}

Draw lamp(const QColor &colour, bool on)
{
    return [colour, on](QPainter &p, const QRectF &r) {
        const QRectF ring = r.adjusted(1, 1, -1, -1);
        p.setPen(QPen(QColor(64, 64, 64), 2));
        p.setBrush(QColor(160, 160, 160));
        p.drawEllipse(ring);
        QRadialGradient glow(ring.center() - QPointF(ring.width() / 6, ring.height() / 6),
                             ring.width() / 2);
        const QColor lit = on ? colour : colour.darker(300);
        glow.setColorAt(0, on ? lit.lighter(170) : lit);
        glow.setColorAt(1, lit);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(ring.adjusted(4, 4, -4, -4));
    };
}

Draw arrow(int quarterTurns, const QColor &colour)
{
    return [quarterTurns, colour](QPainter &p, const QRectF &r) {
        p.translate(r.center());
        p.rotate(90.0 * quarterTurns);
        const double s = r.width() / 2 - 3;
        const QPolygonF shape{{-s, -s / 3}, {0, -s / 3}, {0, -s},    {s, 0},
                              {0, s},       {0, s / 3},  {-s, s / 3}};
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colour);
        p.drawPolygon(shape);
    };
}

Draw motor()
{
    return [](QPainter &p, const QRectF &r) {
        const QRectF c = r.adjusted(6, 6, -6, -6);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(QColor(200, 220, 255));
        p.drawEllipse(c);
        // The letter M as strokes, so no font is needed.
        const double l = c.left() + c.width() * 0.3, rr = c.right() - c.width() * 0.3;
        const double t = c.top() + c.height() * 0.3, b = c.bottom() - c.height() * 0.3;
        const double mid = c.center().x();
        p.drawPolyline(QPolygonF{{l, b}, {l, t}, {mid, c.center().y()}, {rr, t}, {rr, b}});
    };
}

Draw pump()
{
    return [](QPainter &p, const QRectF &r) {
        const QRectF c = r.adjusted(6, 6, -6, -6);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(QColor(220, 240, 220));
        p.drawEllipse(c);
        p.setBrush(QColor(40, 120, 40));
        p.drawPolygon(QPolygonF{{c.center().x() - c.width() / 4, c.top() + 6},
                                {c.right() - 4, c.center().y()},
                                {c.center().x() - c.width() / 4, c.bottom() - 6}});
    };
}

Draw valve(bool open)
{
    return [open](QPainter &p, const QRectF &r) {
        const QRectF c = r.adjusted(4, r.height() / 4, -4, -r.height() / 4);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(open ? QColor(0, 200, 0) : QColor(220, 0, 0));
        p.drawPolygon(QPolygonF{c.topLeft(), c.center(), c.bottomLeft()});
        p.drawPolygon(QPolygonF{c.topRight(), c.center(), c.bottomRight()});
        p.drawLine(c.center(), QPointF(c.center().x(), r.top() + 4));
        p.drawRect(QRectF(c.center().x() - 8, r.top() + 2, 16, 6));
    };
}

Draw fan()
{
    return [](QPainter &p, const QRectF &r) {
        p.translate(r.center());
        const double s = r.width() / 2 - 3;
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), s, s);
        p.setBrush(QColor(80, 140, 220));
        for (int blade = 0; blade < 3; ++blade) {
            p.drawEllipse(QRectF(-s * 0.18, -s * 0.9, s * 0.36, s * 0.8));
            p.rotate(120);
        }
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(0, 0), s * 0.12, s * 0.12);
    };
}

Draw tank(double level)
{
    return [level](QPainter &p, const QRectF &r) {
        const QRectF body = r.adjusted(8, 4, -8, -4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 140, 230));
        const double h = body.height() * level;
        p.drawRect(QRectF(body.left(), body.bottom() - h, body.width(), h));
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body, 8, 8);
    };
}

Draw conveyor()
{
    return [](QPainter &p, const QRectF &r) {
        const double y = r.center().y(), rad = r.height() / 4;
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(180, 180, 180));
        p.drawEllipse(QPointF(r.left() + rad + 3, y), rad, rad);
        p.drawEllipse(QPointF(r.right() - rad - 3, y), rad, rad);
        p.drawLine(QPointF(r.left() + rad + 3, y - rad), QPointF(r.right() - rad - 3, y - rad));
        p.drawLine(QPointF(r.left() + rad + 3, y + rad), QPointF(r.right() - rad - 3, y + rad));
        p.setBrush(QColor(200, 120, 40));
        p.drawRect(QRectF(r.center().x() - rad, y - 3 * rad, 2 * rad, 2 * rad));
    };
}

Draw bicycle()
{
    return [](QPainter &p, const QRectF &r) {
        const double rad = r.height() * 0.28;
        const QPointF back(r.left() + rad + 6, r.bottom() - rad - 6);
        const QPointF front(r.right() - rad - 6, r.bottom() - rad - 6);
        const QPointF pedal(r.center().x() - rad * 0.2, back.y());
        const QPointF seat(r.center().x() - rad * 0.6, r.top() + rad * 0.9);
        const QPointF head(front.x() - rad * 0.5, r.top() + rad * 0.8);
        p.setPen(QPen(QColor(30, 30, 30), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(back, rad, rad);
        p.drawEllipse(front, rad, rad);
        p.setPen(QPen(QColor(200, 30, 30), 4));
        p.drawPolyline(QPolygonF{back, pedal, head, front});
        p.drawPolyline(QPolygonF{back, seat, pedal});
        p.drawLine(seat, head);
        p.setPen(QPen(QColor(30, 30, 30), 5));
        p.drawLine(seat + QPointF(-8, -4), seat + QPointF(8, -4));
        p.drawLine(head, head + QPointF(6, -8));
    };
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: brevix_gallerygen <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "gallerygen: cannot create %s\n", argv[1]);
        return 1;
    }
    const QColor panel(192, 192, 192);
    struct Picture
    {
        const char *name;
        QSize size;
        QColor background;
        Draw draw;
    } pictures[] = {
        {"Bicycle.bmp", {160, 100}, Qt::white, bicycle()},
        {"ButtonGreen.bmp", {80, 40}, panel, pushButton(QColor(0, 170, 0), false)},
        {"ButtonGreenPressed.bmp", {80, 40}, panel, pushButton(QColor(0, 170, 0), true)},
        {"ButtonRed.bmp", {80, 40}, panel, pushButton(QColor(200, 0, 0), false)},
        {"ButtonRedPressed.bmp", {80, 40}, panel, pushButton(QColor(200, 0, 0), true)},
        {"ButtonGrey.bmp", {64, 32}, panel, pushButton(QColor(150, 150, 150), false)},
        {"LampRedOn.bmp", {32, 32}, panel, lamp(QColor(255, 0, 0), true)},
        {"LampRedOff.bmp", {32, 32}, panel, lamp(QColor(255, 0, 0), false)},
        {"LampGreenOn.bmp", {32, 32}, panel, lamp(QColor(0, 230, 0), true)},
        {"LampGreenOff.bmp", {32, 32}, panel, lamp(QColor(0, 230, 0), false)},
        {"LampYellowOn.bmp", {48, 48}, panel, lamp(QColor(255, 220, 0), true)},
        {"LampYellowOff.bmp", {48, 48}, panel, lamp(QColor(255, 220, 0), false)},
        {"ArrowRight.bmp", {48, 48}, panel, arrow(0, QColor(0, 90, 200))},
        {"ArrowDown.bmp", {48, 48}, panel, arrow(1, QColor(0, 90, 200))},
        {"ArrowLeft.bmp", {48, 48}, panel, arrow(2, QColor(0, 90, 200))},
        {"ArrowUp.bmp", {48, 48}, panel, arrow(3, QColor(0, 90, 200))},
        {"Motor.bmp", {64, 64}, Qt::white, motor()},
        {"Pump.bmp", {64, 64}, Qt::white, pump()},
        {"ValveOpen.bmp", {64, 48}, Qt::white, valve(true)},
        {"ValveClosed.bmp", {64, 48}, Qt::white, valve(false)},
        {"Fan.bmp", {64, 64}, Qt::white, fan()},
        {"TankFull.bmp", {48, 80}, Qt::white, tank(0.85)},
        {"TankEmpty.bmp", {48, 80}, Qt::white, tank(0.1)},
        {"Conveyor.bmp", {120, 60}, Qt::white, conveyor()},
    };
    for (const Picture &picture : pictures) {
        if (!writePicture(folder, QString::fromLatin1(picture.name), picture.size,
                          picture.background, picture.draw))
            return 1;
    }
    return 0;
}
