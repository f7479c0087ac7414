/*
 * Builds BMP files byte by byte from a BmpLayout, so tests can hand the decoder exact headers,
 * palettes, masks and pixel rows. buildBmp sizes the buffer from the headers, masks, palette and
 * padded rows, writes the little-endian file and info headers, then the palette and last the
 * pixels, which the layout lists top row first.
 */
#include "tests/picora/bmpbuilder.h"

#include <cstdlib>

std::vector<std::uint8_t> buildBmp(const BmpLayout &layout)
{
    // An info size of 12 selects the core header: 2-byte width and height, 3-byte palette entries
    // and no compression field.
    const bool core = layout.infoSize == 12;
    const std::size_t entrySize = core ? 3 : 4;
    // Only a 40-byte header has its masks after it; larger headers hold them inside, at the same
    // offset 54.
    const bool masksAfterInfo = layout.infoSize == 40 && !layout.masks.empty();
    const std::size_t pixelOffset = 14 + layout.infoSize +
                                    (masksAfterInfo ? layout.masks.size() * 4 : 0) +
                                    layout.palette.size() * entrySize;
    const std::uint32_t width = std::uint32_t(std::abs(layout.width));
    const std::uint32_t rows = std::uint32_t(std::abs(layout.height));
    // Rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12.
    const std::size_t stride = ((std::size_t(width) * layout.bitsPerPixel + 31) / 32) * 4;
    std::vector<std::uint8_t> bytes(pixelOffset + stride * rows, 0);

    bytes[0] = 'B';
    bytes[1] = 'M';
    putLe(bytes, 2, std::uint32_t(bytes.size()), 4);
    putLe(bytes, 10, std::uint32_t(pixelOffset), 4);
    putLe(bytes, 14, layout.infoSize, 4);
    if (core) {
        putLe(bytes, 18, std::uint32_t(layout.width), 2);
        putLe(bytes, 20, std::uint32_t(layout.height), 2);
        putLe(bytes, 22, layout.planes, 2);
        putLe(bytes, 24, layout.bitsPerPixel, 2);
    } else {
        putLe(bytes, 18, std::uint32_t(layout.width), 4);
        putLe(bytes, 22, std::uint32_t(layout.height), 4);
        putLe(bytes, 26, layout.planes, 2);
        putLe(bytes, 28, layout.bitsPerPixel, 2);
        putLe(bytes, 30, layout.compression, 4);
        putLe(bytes, 46, layout.colorsUsed, 4);
        for (std::size_t i = 0; i < layout.masks.size(); ++i)
            putLe(bytes, 54 + i * 4, layout.masks[i], 4);
    }
    std::size_t at = 14 + layout.infoSize + (masksAfterInfo ? layout.masks.size() * 4 : 0);
    for (const std::uint32_t color : layout.palette) {
        putLe(bytes, at, color, 3); // blue, green, red
        at += entrySize;
    }
    // An empty values list leaves every pixel byte zero.
    for (std::uint32_t y = 0; y < rows && !layout.values.empty(); ++y) {
        // A positive height stores rows bottom-up, so the top row y = 0 is written last.
        const std::uint32_t fileRow = layout.height < 0 ? y : rows - 1 - y;
        const std::size_t rowStart = pixelOffset + fileRow * stride;
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t value = layout.values[std::size_t(y) * width + x];
            const std::size_t bit = std::size_t(x) * layout.bitsPerPixel;
            // Below 8 bits the first pixel takes the high bits: at 4 bits, x = 1 starts at bit 4
            // and shifts by 8 - 4 - 4 = 0.
            if (layout.bitsPerPixel < 8)
                bytes[rowStart + bit / 8] |=
                    std::uint8_t(value << (8 - layout.bitsPerPixel - bit % 8));
            else
                putLe(bytes, rowStart + bit / 8, value, layout.bitsPerPixel / 8);
        }
    }
    return bytes;
}
