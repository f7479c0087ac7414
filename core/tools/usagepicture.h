#pragma once

#include "core/render/pagerenderer.h"
#include "core/tools/addressusage.h"

#include <QColor>
#include <QImage>

namespace brevix {

// Label backgrounds of the usage preview: navy for link 1, dark green for link 2.
QColor usageLinkColour(int link);

// The page as the editor draws it with every element's address written at the element's top-left
// corner, white on its link's colour. Page size, page pixels.
QImage usagePicture(Project &project, int page, const RenderOptions &options,
                    const LinkDevices &devices);

// The picture at a zoom of 25..200 percent, one pixel larger as the preview shows it.
QImage zoomedUsagePicture(const QImage &picture, int percent);

} // namespace brevix
