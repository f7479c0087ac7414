#pragma once

#include "core/simulator/onlinelink.h"
#include "core/simulator/simulatorsession.h"

#include <functional>
#include <optional>
#include <vector>

namespace brevix::sim {

// Online simulation: the shown page's registers and bits come from the controller and what the
// operator enters or switches goes to it. The controller is the truth: every answer replaces
// the simulated values of the page's items, except those the operator changed and that are not
// yet written.
class OnlineSession
{
public:
    OnlineSession(SimulatorSession &session, const OnlineLinkSettings &settings);

    // Every display refresh: takes the last answer into the memory and, when the line is free,
    // puts the next exchange on it. Never waits for the line.
    void tick();
    // Takes an answer that has arrived into the memory; false when there was none.
    bool takeAnswer();
    // Called on the link's thread when an answer can be taken, so the face need not wait for
    // the next refresh.
    void setAnswerNotifier(std::function<void()> notify);
    // The same, with the exchange run on the calling thread (command-line runs).
    void exchangeNow();
    // After a press, a release or a keypad entry: what the operator changed on the page's items
    // is written to the controller in the next exchange.
    void operatorActed();

    // The last exchange's failure, empty while the link works.
    const Message &linkError() const { return m_error; }
    // At least one exchange has been answered completely.
    bool answered() const { return m_answered; }
    const OnlineLinkSettings &settings() const { return m_link.settings(); }
    // Writes waiting for the line: at most one per item, with the latest value.
    size_t pendingWrites() const { return m_pending.size(); }

private:
    void followPage();
    OnlineJob nextJob();
    void apply(const OnlineResult &result);
    std::optional<std::uint32_t> readValue(const OnlineItem &item,
                                           const OnlineResult &result) const;
    OnlineWrite *pendingFor(const OnlineItem &item);
    int itemIndex(const OnlineItem &item) const;

    SimulatorSession &m_session;
    OnlineLink m_link;
    int m_generation = -1;
    std::vector<OnlineItem> m_items;
    std::vector<std::optional<std::uint32_t>> m_known; // last value the controller gave
    std::vector<std::uint32_t> m_baseline;             // the value when the page was shown
    // What the operator changed and the controller has not taken yet; kept across page
    // changes, and while the line is down only the latest value of each item waits.
    std::vector<OnlineWrite> m_pending;
    std::vector<OnlineBlock> m_blocks;
    OnlineJob m_onLine; // the job whose answer is awaited
    Message m_error;
    bool m_lineDown = false;
    bool m_answered = false;
};

} // namespace brevix::sim
