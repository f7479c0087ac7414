/*
 * Checks bytes as a firmware image by reading its vector table as little-endian 32-bit words. The
 * size must lie within the header's limits, and word 0 (the initial stack pointer) must be a
 * word-aligned address inside the RAM window. Every other nonzero vector, and the reset vector
 * always, must be an odd Thumb address landing in the image past the vector table. The placeholder
 * test follows the reset vector and compares the first halfword there with a branch to itself.
 */
#include "core/devicelink/firmwarecheck.h"

#include "core/devicelink/bootloaderrules.h"

namespace brevix {

namespace {

constexpr std::uint32_t kRamBase = 0x20000000;
constexpr std::uint32_t kRamLimit = 0x20100000; // 1 MB of SRAM is more than any variant has
constexpr int kCoreVectors = 16;
constexpr std::uint16_t kBranchToSelf = 0xE7FE; // "b ."

// Reads the bytes at at..at+3 unchecked. Both callers first require the 64-byte minimum and read
// no further than offset 60.
std::uint32_t word(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const std::uint8_t *>(bytes.constData()) + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// The image offset a vector points at, when it is Thumb code inside the image.
std::optional<qint64> codeOffset(std::uint32_t vector, qint64 size)
{
    // Bit 0 set marks Thumb code and is cleared before the flash base is subtracted, so kFlashBase
    // + 0x101 gives offset 0x100. The offset must clear the 64-byte table and leave two bytes for
    // a halfword read.
    if ((vector & 1) == 0 || vector < kFlashBase)
        return std::nullopt;
    const qint64 offset = qint64(vector & ~1u) - kFlashBase;
    if (offset < kCoreVectors * 4 || offset + 2 > size)
        return std::nullopt;
    return offset;
}

QString hex(std::uint32_t value)
{
    // Pads to eight lowercase digits, so 255 prints as 0x000000ff.
    return QStringLiteral("0x") + QString::number(value, 16).rightJustified(8, QLatin1Char('0'));
}

Message problem(const QString &name, FirmwareVariant variant, const QString &zh, const QString &en)
{
    const QString v = firmwareVariantName(variant);
    return {QStringLiteral("%1 不是 %2 面板的固件映像：%3").arg(name, v, zh),
            QStringLiteral("%1 is not a firmware image for the %2 panel: %3").arg(name, v, en)};
}

} // namespace

std::optional<Message> firmwareImageProblem(const QByteArray &bytes, FirmwareVariant variant,
                                            const QString &name)
{
    const qint64 size = bytes.size();
    if (size < kSmallestFirmwareImage)
        return problem(name, variant,
                       QStringLiteral("只有 %1 字节，放不下向量表（至少 %2 字节）")
                           .arg(size)
                           .arg(kSmallestFirmwareImage),
                       QStringLiteral("it has %1 bytes, too few for a vector table (at least %2)")
                           .arg(size)
                           .arg(kSmallestFirmwareImage));
    if (size > kLargestFirmwareImage)
        return problem(
            name, variant,
            QStringLiteral("有 %1 字节，超过升级擦除的 127 页（%2 字节）")
                .arg(size)
                .arg(kLargestFirmwareImage),
            QStringLiteral("it has %1 bytes, more than the 127 erased pages hold (%2 bytes)")
                .arg(size)
                .arg(kLargestFirmwareImage));
    const std::uint32_t stack = word(bytes, 0);
    // A pointer equal to kRamBase is rejected, while one equal to kRamLimit is accepted.
    if (stack <= kRamBase || stack > kRamLimit || stack % 4 != 0)
        return problem(
            name, variant, QStringLiteral("初始堆栈指针 %1 不在 RAM 内").arg(hex(stack)),
            QStringLiteral("the initial stack pointer %1 is not in RAM").arg(hex(stack)));
    for (int v = 1; v < kCoreVectors; ++v) {
        const std::uint32_t vector = word(bytes, qint64(v) * 4);
        // Reserved and unused vectors may be zero; the reset vector never is.
        if (vector == 0 && v != 1)
            continue;
        if (!codeOffset(vector, size))
            return problem(
                name, variant,
                QStringLiteral("向量 %1 (%2) 没有指向映像内 0x08000000 起的代码")
                    .arg(v)
                    .arg(hex(vector)),
                QStringLiteral("vector %1 (%2) does not point at code inside the image at "
                               "0x08000000")
                    .arg(v)
                    .arg(hex(vector)));
    }
    return std::nullopt;
}

bool isPlaceholderFirmware(const QByteArray &bytes)
{
    if (bytes.size() < kSmallestFirmwareImage)
        return false;
    const auto reset = codeOffset(word(bytes, 4), bytes.size());
    if (!reset)
        return false;
    const auto *p = reinterpret_cast<const std::uint8_t *>(bytes.constData()) + *reset;
    // Assembles the halfword little-endian before the comparison.
    return std::uint16_t(p[0] | p[1] << 8) == kBranchToSelf;
}

} // namespace brevix
