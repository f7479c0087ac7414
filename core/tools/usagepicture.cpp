#include "core/tools/usagepicture.h"

#include "core/editing/geometry.h"
#include "core/tools/addresssearch.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace brevix {

QColor usageLinkColour(int link)
{
    return link == 1 ? QColor(0, 81, 0) : QColor(0, 0, 128);
}

QImage usagePicture(Project &project, int page, const RenderOptions &options,
                    const LinkDevices &devices)
{
    QImage picture = renderPage(project, page, options);
    if (picture.isNull())
        return picture;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const PageRecord &record = project.record(page);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (record.Kind[slot] == 0)
            continue;
        const SlotValues element = Project::readSlot(record, slot);
        const QString label = usageLabel(element, devices);
        if (label.isEmpty())
            continue;
        const QPoint at(element.Left - kCanvasMargin, element.Top - kCanvasMargin);
        const QRect box(at, QSize(metrics.horizontalAdvance(label), metrics.height()));
        painter.fillRect(box, usageLinkColour(usageLabelLink(element)));
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    return picture;
}

QImage zoomedUsagePicture(const QImage &picture, int percent)
{
    const int p = std::clamp(percent, 25, 200);
    if (picture.isNull())
        return picture;
    return picture.scaled(picture.width() * p / 100 + 1, picture.height() * p / 100 + 1,
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace brevix
