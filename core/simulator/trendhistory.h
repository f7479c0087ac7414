#pragma once

#include <QPoint>
#include <cstdint>
#include <deque>
#include <vector>

namespace brevix::sim {

// The 100 ms ticks of one sampling interval; an interval of 0 seconds samples every tick.
int trendPeriodTicks(int intervalSeconds);

// The samples one trend graph keeps: the first at the first tick after the page is shown, then
// one every period; once `capacity` samples are held the oldest drops out, so the curve scrolls
// to the left. A capacity of 0 keeps nothing.
class TrendHistory
{
public:
    TrendHistory(int capacity, int periodTicks);

    // One tick with the source register's current value; true when it was sampled.
    bool tick(std::int64_t value);

    const std::deque<std::int64_t> &samples() const { return m_samples; }
    int capacity() const { return m_capacity; }

private:
    int m_capacity;
    int m_periodTicks;
    int m_ticksToNext = 0;
    std::deque<std::int64_t> m_samples;
};

// Where the plot frame lies inside the control: the full width and the height above the label
// band.
struct TrendFrame
{
    int width = 0;
    int plotHeight = 0;
};

// Row of a value inside the plot frame: zero scale on the frame's bottom line, full scale on
// its top line, rounded to the nearest row; values outside the scale stay on the frame's edge.
// A full scale not above the zero scale is taken as zero + 1.
int trendRow(std::int64_t value, std::int64_t zero, std::int64_t full, int plotHeight);

// Column of sample i of a graph holding `capacity` samples: spread from the left edge
// (sample 0, the oldest) to the right edge (the last place).
int trendColumn(int index, int capacity, int width);

// The curve's points, oldest first, inside the frame's one-pixel outline: columns 1..width-2,
// rows 1..plotHeight-2.
std::vector<QPoint> trendPoints(const std::deque<std::int64_t> &samples, int capacity,
                                std::int64_t zero, std::int64_t full, const TrendFrame &frame);

} // namespace brevix::sim
