#pragma once

#include "cli/clicommand.h"
#include "core/simulator/onlinesession.h"
#include "core/simulator/onlineslave.h"

#include <memory>

namespace brevix::cli {

// "simulate --online PORT": as the controller's master, the shown page's values come from the
// controller on link 1 and the presses are written to it, one whole exchange at a time; as its
// slave (the "Modbus RTU Slave" families), the controller may read and write the panel's memory
// while the ticks run, each tick lasting its 100 ms.
class SimulateOnline
{
public:
    // Offline when port is empty; a family the simulator cannot run online is told on stderr
    // and the run goes on offline.
    SimulateOnline(const QString &port, sim::SimulatorSession &session, CliContext &context);

    enum class Moment { PageShown, OperatorActed, Tick };
    // Master: one exchange, after a press or release with the operator's changes written
    // first. Slave: the memory and what the controller wrote meet; before a tick the controller
    // is served for 100 ms first.
    void exchange(Moment moment);
    // A link error happened at some point: the output may show simulated values.
    bool failed() const { return m_failed; }

private:
    void report(const Message &error);

    CliContext &m_context;
    std::unique_ptr<sim::OnlineSession> m_online;
    std::unique_ptr<sim::OnlineSlave> m_slave;
    Message m_reported;
    bool m_failed = false;
};

} // namespace brevix::cli
