#pragma once

#include "cli/clicommand.h"
#include "core/simulator/onlinesession.h"

#include <memory>

namespace brevix::cli {

// "simulate --online PORT": the shown page's values come from the controller on link 1 and the
// presses are written to it, one whole exchange at a time.
class SimulateOnline
{
public:
    // Offline when port is empty; a family the simulator cannot poll is told on stderr and the
    // run goes on offline.
    SimulateOnline(const QString &port, sim::SimulatorSession &session, CliContext &context);

    // One exchange; after a press or release the operator's changes are written first.
    void exchange(bool operatorActed);
    // A link error happened at some point: the output may show simulated values.
    bool failed() const { return m_failed; }

private:
    CliContext &m_context;
    std::unique_ptr<sim::OnlineSession> m_online;
    bool m_failed = false;
};

} // namespace brevix::cli
