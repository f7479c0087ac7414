#include "cli/simulate/simulateonline.h"

namespace brevix::cli {

SimulateOnline::SimulateOnline(const QString &port, sim::SimulatorSession &session,
                               CliContext &context)
    : m_context(context)
{
    if (port.isEmpty())
        return;
    if (!sim::supportsOnlineSimulation(session.image())) {
        context.err << "builder-cli: "
                    << terminalText(sim::onlineNeedsModbusMessage(), context.language) << Qt::endl;
        return;
    }
    m_online = std::make_unique<sim::OnlineSession>(session,
                                                    sim::onlineLinkSettings(session.image(), port));
}

void SimulateOnline::exchange(bool operatorActed)
{
    if (!m_online)
        return;
    if (operatorActed)
        m_online->operatorActed();
    m_online->exchangeNow();
    if (!m_online->linkError().isEmpty()) {
        m_failed = true;
        m_context.err << "builder-cli: " << terminalText(m_online->linkError(), m_context.language)
                      << Qt::endl;
    }
}

} // namespace brevix::cli
