#pragma once

#include "core/simulator/downloadimage.h"
#include "core/simulator/onlineplan.h"
#include "core/text/message.h"

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace brevix::sim {

// The family index of "Modbus RTU Master", where the panel polls the controller.
constexpr int kModbusMasterFamily = 4;

// Link 1 as the image carries it: station, line settings and the answer time-out.
struct OnlineLinkSettings
{
    QString port;
    int station = 1;
    int baud = 9600;
    char parity = 'N';
    int dataBits = 8;
    int stopBits = 1;
    int timeoutMs = 100;
};

// True when link 1's family lets the simulator poll the controller as the panel does (the
// slave families are told by isModbusSlaveImage).
bool supportsOnlineSimulation(const DownloadImage &image);
OnlineLinkSettings onlineLinkSettings(const DownloadImage &image, const QString &port);
// Told when the family is neither a Modbus RTU master nor slave one; the simulation then runs
// offline.
Message onlineNeedsModbusMessage();
// Told when no port is given and none is kept for the editor's downloads.
Message onlineNoPortMessage();

// One exchange with the controller: writes first (what the operator changed), then the reads.
struct OnlineWrite
{
    OnlineItem item;
    std::uint32_t value = 0;
};
struct OnlineJob
{
    std::vector<OnlineWrite> writes;
    std::vector<OnlineBlock> reads;
    std::uint64_t pageGeneration = 0; // which item list the job belongs to
};
struct OnlineResult
{
    std::uint64_t pageGeneration = 0;
    enum class Write { NotSent, Done, Refused };   // refused: the controller answered an exception
    std::vector<Write> written;                    // per write
    std::vector<std::vector<std::uint16_t>> reads; // per read block; empty when it failed
    Message error;                                 // the first failure, empty when none
    // The line failed (no answer, a garbled one, a port lost): the job stopped there, and
    // what it did not send waits until the controller answers again.
    bool lineDown = false;
    bool ok() const { return error.isEmpty(); }
};

// The Modbus RTU master on a serial port, run on its own thread so a slow or silent controller
// never holds up the display: jobs go in, results come out, neither call waits for the line.
class OnlineLink
{
public:
    explicit OnlineLink(const OnlineLinkSettings &settings);
    ~OnlineLink();
    OnlineLink(const OnlineLink &) = delete;
    OnlineLink &operator=(const OnlineLink &) = delete;

    const OnlineLinkSettings &settings() const { return m_settings; }
    // False while a job is on the line (the caller then waits for the next tick).
    bool submit(OnlineJob job);
    std::optional<OnlineResult> takeResult();
    // Called on the link's thread whenever a result is ready to take.
    void setResultNotifier(std::function<void()> notify);
    // Runs a job on the calling thread (command-line runs).
    OnlineResult runNow(const OnlineJob &job);

private:
    struct Line;
    void worker();

    OnlineLinkSettings m_settings;
    std::unique_ptr<Line> m_line;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<OnlineJob> m_job;
    std::optional<OnlineResult> m_result;
    std::function<void()> m_notify;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace brevix::sim
