#include "cli/simulate/simulateonline.h"

#include "core/simulator/slavebitlayout.h"

#include <chrono>
#include <thread>

namespace brevix::cli {

SimulateOnline::SimulateOnline(const QString &port, sim::SimulatorSession &session,
                               CliContext &context)
    : m_context(context)
{
    if (port.isEmpty())
        return;
    const sim::OnlineLinkSettings settings = sim::onlineLinkSettings(session.image(), port);
    if (sim::supportsOnlineSimulation(session.image()))
        m_online = std::make_unique<sim::OnlineSession>(session, settings);
    else if (sim::isModbusSlaveImage(session.image()))
        m_slave = std::make_unique<sim::OnlineSlave>(session, settings);
    else
        context.err << "builder-cli: "
                    << terminalText(sim::onlineNeedsModbusMessage(), context.language) << Qt::endl;
}

void SimulateOnline::report(const Message &error)
{
    if (error.isEmpty())
        return;
    m_failed = true;
    m_context.err << "builder-cli: " << terminalText(error, m_context.language) << Qt::endl;
}

void SimulateOnline::exchange(Moment moment)
{
    if (m_online) {
        if (moment == Moment::OperatorActed)
            m_online->operatorActed();
        m_online->exchangeNow();
        report(m_online->linkError());
    }
    if (m_slave) {
        // The controller asks when it will; a tick gives it the tick's time.
        if (moment == Moment::Tick)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        m_slave->tick();
        // A port that stays unusable is told once, not on every tick.
        const Message &error = m_slave->linkError();
        if (error.zh != m_reported.zh || error.en != m_reported.en) {
            m_reported = error;
            report(m_reported);
        }
    }
}

} // namespace brevix::cli
