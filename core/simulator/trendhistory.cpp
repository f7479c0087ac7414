#include "core/simulator/trendhistory.h"

#include <algorithm>

namespace brevix::sim {

int trendPeriodTicks(int intervalSeconds)
{
    return std::max(1, intervalSeconds * 10);
}

TrendHistory::TrendHistory(int capacity, int periodTicks)
    : m_capacity(std::max(0, capacity)), m_periodTicks(std::max(1, periodTicks))
{
}

bool TrendHistory::tick(std::int64_t value)
{
    if (m_ticksToNext > 0) {
        --m_ticksToNext;
        return false;
    }
    m_ticksToNext = m_periodTicks - 1;
    if (m_capacity == 0)
        return false;
    m_samples.push_back(value);
    while (static_cast<int>(m_samples.size()) > m_capacity)
        m_samples.pop_front();
    return true;
}

int trendRow(std::int64_t value, std::int64_t zero, std::int64_t full, int plotHeight)
{
    const std::int64_t bottom = std::max(0, plotHeight - 1);
    if (full <= zero)
        full = zero + 1;
    const std::int64_t span = full - zero;
    const std::int64_t above = std::clamp(value, zero, full) - zero;
    // Rounded to the nearest row, halves upwards: (2 × above × bottom + span) / (2 × span).
    const std::int64_t rows = (2 * above * bottom + span) / (2 * span);
    return static_cast<int>(bottom - rows);
}

int trendColumn(int index, int capacity, int width)
{
    if (capacity < 2 || width < 1)
        return 0;
    return static_cast<int>(static_cast<std::int64_t>(index) * (width - 1) / (capacity - 1));
}

std::vector<QPoint> trendPoints(const std::deque<std::int64_t> &samples, int capacity,
                                std::int64_t zero, std::int64_t full, const TrendFrame &frame)
{
    // Inside the frame's outline, so the curve at zero or full scale stays visible.
    const int innerWidth = std::max(1, frame.width - 2);
    const int innerHeight = std::max(1, frame.plotHeight - 2);
    std::vector<QPoint> points;
    points.reserve(samples.size());
    int i = 0;
    for (std::int64_t value : samples)
        points.emplace_back(1 + trendColumn(i++, capacity, innerWidth),
                            1 + trendRow(value, zero, full, innerHeight));
    return points;
}

} // namespace brevix::sim
