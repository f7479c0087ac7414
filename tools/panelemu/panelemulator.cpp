/*
 * Owns the pty and a worker thread that reads what the host sends and hands it to either the panel
 * side or the boot-loader side, chosen once from the mode. The result structures live here, and
 * the side writes them under m_lock, so the getters return consistent copies at any time. start
 * must open the pty before the thread runs. stop joins the thread first, then closes the pty.
 */
#include "tools/panelemu/panelemulator.h"

#include "tools/panelemu/bootside.h"
#include "tools/panelemu/panelside.h"
#include "tools/panelemu/ptyline.h"
#include "tools/panelemu/wire.h"

#include <algorithm>
#include <poll.h>
#include <unistd.h>

namespace panelemu {

PanelEmulator::PanelEmulator(EmulatorConfig config)
    : m_config(config), m_line(std::make_unique<PtyLine>())
{
}

PanelEmulator::~PanelEmulator()
{
    stop();
}

bool PanelEmulator::start(std::string *error)
{
    if (!m_line->open(error))
        return false;
    // Cleared before the thread starts, so start after stop runs the loop again.
    m_stop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void PanelEmulator::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_line->close();
}

std::string PanelEmulator::hostPath() const
{
    return m_line->hostPath();
}

PanelResults PanelEmulator::panelResults() const
{
    std::lock_guard guard(m_lock);
    return m_panel;
}

BootResults PanelEmulator::bootResults() const
{
    std::lock_guard guard(m_lock);
    return m_boot;
}

void PanelEmulator::run()
{
    Wire wire(*m_line, m_config.pace);
    std::unique_ptr<PanelSide> panel;
    std::unique_ptr<BootSide> boot;
    if (m_config.mode == Mode::Panel)
        panel = std::make_unique<PanelSide>(m_config, *m_line, wire, m_panel, m_lock);
    else
        boot = std::make_unique<BootSide>(m_config, wire, m_boot, m_lock);
    std::uint8_t buffer[4096];
    while (!m_stop) {
        // poll waits at most 5 ms so that m_stop is noticed soon. When noise is pending, the wait
        // is cut to its due time, clamped to 0..5 ms.
        int timeout = 5;
        if (panel && panel->wantsIdleCall()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                panel->idleDue() - Clock::now());
            timeout = static_cast<int>(std::clamp<long long>(left.count(), 0, 5));
        }
        pollfd p{m_line->masterFd(), POLLIN, 0};
        const int ready = ::poll(&p, 1, timeout);
        if (ready > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(m_line->masterFd(), buffer, sizeof buffer);
            if (n > 0) {
                if (panel)
                    panel->feed(buffer, static_cast<std::size_t>(n));
                else
                    boot->feed(buffer, static_cast<std::size_t>(n));
                // After a successful read the loop polls again at once; pending noise is only
                // checked on a pass that read nothing.
                continue;
            }
        }
        if (panel && panel->wantsIdleCall() && Clock::now() >= panel->idleDue())
            panel->idle();
    }
}

} // namespace panelemu
