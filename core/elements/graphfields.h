#pragma once

#include "core/model/project.h"
#include "core/text/message.h"

namespace brevix {

// Full and zero scale of trend and bar graphs: 16-bit values reach 65535, 32-bit ones 999999999.
constexpr int kScaleMaximum16 = 65535;
constexpr int kScaleMaximum32 = 999999999;
int scaleMaximum(bool is32Bit);
int clampScale(long long value, bool is32Bit);
// The zero scale must lie below the full scale.
bool scalesInOrder(long long zero, long long full);
Message scaleOrderMessage(); // "满额度值必须 > 零额度值 ！"

// Limits of the trend graph's packed record word: they are the widths of its bit fields.
constexpr int kTrendHorizontalGridMax = 15;
constexpr int kTrendVerticalGridMax = 31;
constexpr int kTrendAcquisitionMax = 63;
constexpr int kTrendIntervalMax = 60000;
constexpr int kTrendLabelFontMax = 3;
constexpr int kTrendLabelFormatCount = 3; // "MM:SS", "HH:MM", "HH:MM:SS"

// The trend graph's own fields (link and device are the address chooser's).
struct TrendFields
{
    bool is32Bit = false;
    int link = 0;
    int device = 0;
    int registerNumber = 0;
    int horizontalGrid = 0;
    int verticalGrid = 0;
    long long fullScale = 0;
    long long zeroScale = 0;
    int acquisition = 0;
    int interval = 0;
    bool grid = false;
    bool timeLabels = false;
    int labelFont = 0;
    int labelFormat = 0;
};

TrendFields trendFieldsOf(const SlotValues &v);
// Writes the fields, each bounded to what the compiled record can hold: counts above their
// bit width are cut to the largest that fits, an unknown label format becomes "MM:SS".
void writeTrendFields(SlotValues &v, const TrendFields &f);
// A stored label format as the dialog offers it: 0..2, anything else 0.
int trendLabelFormatIndex(int stored);

// Bar graph directions ("向上", "向下", "向右", "向左") and its eight fill patterns.
constexpr int kBarDirectionCount = 4;
constexpr int kBarPatternCount = 8;

struct BarFields
{
    bool is32Bit = false;
    int link = 0;
    int device = 0;
    int registerNumber = 0;
    bool indirectFull = false;
    bool indirectZero = false;
    long long fullScale = 0;
    long long zeroScale = 0;
    int fullRegister = 0;
    int zeroRegister = 0;
    int direction = 0;
    int pattern = 0;
};

BarFields barFieldsOf(const SlotValues &v);
void writeBarFields(SlotValues &v, const BarFields &f);
// Two constants must be in order; a scale read from a register is not known here.
bool barScalesAcceptable(const BarFields &f);

// ByteA of both graphs: data type (bit 0), device (bits 4..6), link (bit 7).
std::uint8_t graphAddressByte(bool is32Bit, int device, int link);

} // namespace brevix
