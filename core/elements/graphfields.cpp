#include "core/elements/graphfields.h"

#include <algorithm>

namespace brevix {

int scaleMaximum(bool is32Bit)
{
    return is32Bit ? kScaleMaximum32 : kScaleMaximum16;
}

int clampScale(long long value, bool is32Bit)
{
    return int(std::clamp<long long>(value, 0, scaleMaximum(is32Bit)));
}

bool scalesInOrder(long long zero, long long full)
{
    return zero < full;
}

Message scaleOrderMessage()
{
    return {QStringLiteral("满额度值必须 > 零额度值 ！"),
            QStringLiteral("Full limit value must be > zero limit value!")};
}

std::uint8_t graphAddressByte(bool is32Bit, int device, int link)
{
    return std::uint8_t((is32Bit ? 1 : 0) + (device & 7) * 16 + (link & 1) * 128);
}

int trendLabelFormatIndex(int stored)
{
    return stored >= 0 && stored < kTrendLabelFormatCount ? stored : 0;
}

TrendFields trendFieldsOf(const SlotValues &v)
{
    TrendFields f;
    f.is32Bit = (v.ByteA & 0x0F) != 0;
    f.device = (v.ByteA >> 4) & 7;
    f.link = v.ByteA >> 7;
    f.registerNumber = v.WordA;
    f.horizontalGrid = v.WordB >> 8;
    f.verticalGrid = v.WordB & 0xFF;
    f.fullScale = std::uint32_t(v.LongA);
    f.zeroScale = std::uint32_t(v.LongB);
    f.acquisition = v.WordC;
    f.interval = v.WordD;
    f.grid = v.ByteD != 0;
    f.timeLabels = v.ByteB != 0;
    f.labelFont = v.WordE;
    f.labelFormat = v.ByteE;
    return f;
}

void writeTrendFields(SlotValues &v, const TrendFields &f)
{
    v.ByteA = graphAddressByte(f.is32Bit, f.device, f.link);
    v.WordA = std::uint16_t(std::clamp(f.registerNumber, 0, 0xFFFF));
    v.WordB = std::uint16_t(std::clamp(f.horizontalGrid, 0, kTrendHorizontalGridMax) * 256 +
                            std::clamp(f.verticalGrid, 0, kTrendVerticalGridMax));
    v.LongA = clampScale(f.fullScale, f.is32Bit);
    v.LongB = clampScale(f.zeroScale, false);
    v.WordC = std::uint16_t(std::clamp(f.acquisition, 0, kTrendAcquisitionMax));
    v.WordD = std::uint16_t(std::clamp(f.interval, 0, kTrendIntervalMax));
    v.ByteD = f.grid ? 1 : 0;
    v.ByteB = f.timeLabels ? 1 : 0;
    v.WordE = std::uint16_t(std::clamp(f.labelFont, 0, kTrendLabelFontMax));
    v.ByteE = std::uint8_t(trendLabelFormatIndex(f.labelFormat));
}

BarFields barFieldsOf(const SlotValues &v)
{
    BarFields f;
    f.is32Bit = (v.ByteA & 0x0F) != 0;
    f.device = (v.ByteA >> 4) & 7;
    f.link = v.ByteA >> 7;
    f.registerNumber = v.WordA;
    f.indirectFull = v.ByteB != 0;
    f.indirectZero = v.ByteD != 0;
    f.fullScale = std::uint32_t(v.LongA);
    f.zeroScale = std::uint32_t(v.LongB);
    f.fullRegister = v.WordB;
    f.zeroRegister = v.WordD;
    f.direction = v.WordC >> 8;
    f.pattern = v.WordC & 0xFF;
    return f;
}

void writeBarFields(SlotValues &v, const BarFields &f)
{
    v.ByteA = graphAddressByte(f.is32Bit, f.device, f.link);
    v.WordA = std::uint16_t(std::clamp(f.registerNumber, 0, 0xFFFF));
    v.ByteB = f.indirectFull ? 1 : 0;
    v.ByteD = f.indirectZero ? 1 : 0;
    v.WordC = std::uint16_t(std::clamp(f.direction, 0, kBarDirectionCount - 1) * 256 +
                            std::clamp(f.pattern, 0, kBarPatternCount - 1));
    v.LongA = clampScale(f.fullScale, f.is32Bit);
    v.LongB = clampScale(f.zeroScale, f.is32Bit);
    v.WordB = std::uint16_t(std::clamp(f.fullRegister, 0, 0xFFFF));
    v.WordD = std::uint16_t(std::clamp(f.zeroRegister, 0, 0xFFFF));
}

bool barScalesAcceptable(const BarFields &f)
{
    return f.indirectFull || f.indirectZero || scalesInOrder(f.zeroScale, f.fullScale);
}

} // namespace brevix
