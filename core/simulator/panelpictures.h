#pragma once

#include "core/simulator/downloadimage.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>
#include <vector>

namespace brevix::sim {

// The largest extended picture image the panel's serial flash takes.
constexpr qsizetype kMaxExtendedImageSize = 8390022;

// The pictures a panel holds: those of the download image's picture area and those of the
// extended image (SPI.bin) written into its serial flash. Pixels are RGB565 as the panel
// stores them, shown by widening each channel without any smoothing.
class PanelPictures
{
public:
    // Reads both areas; a damaged area yields the pictures read before the damage.
    static PanelPictures read(const DownloadImage &image, const QByteArray &extended = {});

    // Picture n as a picture element names it, null when the panel has none: numbers 0..49
    // are the download image's pictures by position (the image stores no numbers), 51..100
    // the extended image's pictures by its directory.
    QImage picture(int number) const;
    int downloadImageCount() const { return int(m_inImage.size()); }

private:
    std::vector<QImage> m_inImage;
    std::map<int, QImage> m_extended;
};

// SPI.bin beside a download image, if there is one (empty otherwise, or when it is larger than
// the panel takes).
QByteArray readExtendedPictureFile(const QString &downloadImagePath);

// One RGB565 pixel as the screen shows it.
QRgb rgbFrom565(std::uint16_t pixel);

} // namespace brevix::sim
