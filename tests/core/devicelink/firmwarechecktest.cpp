#include "core/devicelink/firmwarecheck.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace brevix;

namespace {

// Stack pointer, 15 vectors at one handler at 0x130, the handler's first instruction.
QByteArray image(std::uint16_t handler, int size = 1024)
{
    QByteArray bytes(size, '\x55');
    qToLittleEndian<quint32>(0x20010000, bytes.data());
    for (int v = 1; v < 16; ++v)
        qToLittleEndian<quint32>(0x08000131, bytes.data() + 4 * v);
    qToLittleEndian<quint16>(handler, bytes.data() + 0x130);
    return bytes;
}

} // namespace

TEST(FirmwareCheck, PlaceholderIsAResetHandlerThatLoopsOnItself)
{
    EXPECT_TRUE(isPlaceholderFirmware(image(0xE7FE)));
    EXPECT_FALSE(isPlaceholderFirmware(image(0x4770)));
    EXPECT_FALSE(isPlaceholderFirmware(image(0xE7FE).left(0x130))) << "handler outside the image";
    EXPECT_FALSE(isPlaceholderFirmware(QByteArray()));
}

TEST(FirmwareCheck, ZeroVectorsAreAllowedExceptReset)
{
    QByteArray bytes = image(0x4770);
    for (int v : {7, 8, 9, 10, 13})
        qToLittleEndian<quint32>(0, bytes.data() + 4 * v);
    EXPECT_FALSE(firmwareImageProblem(bytes, FirmwareVariant::Clock72M, QStringLiteral("f")));
    qToLittleEndian<quint32>(0, bytes.data() + 4);
    const auto problem =
        firmwareImageProblem(bytes, FirmwareVariant::Clock72M, QStringLiteral("f"));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->en, QStringLiteral("f is not a firmware image for the 72M panel: vector 1 "
                                          "(0x00000000) does not point at code inside the image "
                                          "at 0x08000000"));
    EXPECT_TRUE(problem->zh.startsWith(QStringLiteral("f 不是 72M 面板的固件映像")));
}

TEST(FirmwareCheck, SizeLimitsAreInclusive)
{
    EXPECT_FALSE(firmwareImageProblem(image(0x4770, int(kLargestFirmwareImage)),
                                      FirmwareVariant::Clock112M, QStringLiteral("f")));
    EXPECT_TRUE(firmwareImageProblem(image(0x4770, int(kLargestFirmwareImage) + 1),
                                     FirmwareVariant::Clock112M, QStringLiteral("f")));
}
