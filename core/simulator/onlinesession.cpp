#include "core/simulator/onlinesession.h"

#include <algorithm>

namespace brevix::sim {

OnlineSession::OnlineSession(SimulatorSession &session, const OnlineLinkSettings &settings)
    : m_session(session), m_link(settings)
{
}

void OnlineSession::followPage()
{
    if (m_session.pageGeneration() == m_generation)
        return;
    m_generation = m_session.pageGeneration();
    m_items = m_session.page() ? onlineItems(m_session.page()->page(), m_session.image())
                               : std::vector<OnlineItem>{};
    m_known.assign(m_items.size(), std::nullopt);
    // Before the controller's first answer an entry is judged against the page's start.
    m_baseline.clear();
    for (const OnlineItem &item : m_items)
        m_baseline.push_back(mirroredValue(m_session.memory(), item));
    m_blocks = onlineBlocks(m_items);
}

OnlineWrite *OnlineSession::pendingFor(const OnlineItem &item)
{
    const auto at = std::find_if(m_pending.begin(), m_pending.end(),
                                 [&](const OnlineWrite &w) { return w.item == item; });
    return at == m_pending.end() ? nullptr : &*at;
}

int OnlineSession::itemIndex(const OnlineItem &item) const
{
    const auto at = std::find(m_items.begin(), m_items.end(), item);
    return at == m_items.end() ? -1 : static_cast<int>(at - m_items.begin());
}

void OnlineSession::operatorActed()
{
    followPage();
    const RegisterMemory &memory = m_session.memory();
    for (size_t k = 0; k < m_items.size(); ++k) {
        // Input registers cannot be written: the next answer puts their value back.
        if (!m_items[k].writable())
            continue;
        const std::uint32_t before = m_known[k] ? *m_known[k] : m_baseline[k];
        const std::uint32_t now = mirroredValue(memory, m_items[k]);
        OnlineWrite *pending = pendingFor(m_items[k]);
        if (pending)
            pending->value = now; // only the latest value goes out, also one changed back
        else if (now != before)
            m_pending.push_back({m_items[k], now});
    }
}

OnlineJob OnlineSession::nextJob()
{
    followPage();
    OnlineJob job;
    job.pageGeneration = static_cast<std::uint64_t>(m_generation);
    job.reads = m_blocks;
    if (!m_lineDown) {
        job.writes = m_pending;
    } else if (job.reads.empty() && !m_pending.empty()) {
        // Nothing to read on this page: ask for what is waiting, to learn when the line is back.
        const OnlineItem &item = m_pending.front().item;
        job.reads.push_back({item.table, item.address, item.isBit() ? 1 : item.count});
    }
    // While the line is down nothing is written: each refresh would put another copy of the
    // same write on the line, to be carried out when the controller listens again.
    return job;
}

std::optional<std::uint32_t> OnlineSession::readValue(const OnlineItem &item,
                                                      const OnlineResult &result) const
{
    const int span = item.table == ModbusTable::Coils ? 1 : item.count;
    for (size_t i = 0; i < m_onLine.reads.size() && i < result.reads.size(); ++i) {
        const OnlineBlock &b = m_onLine.reads[i];
        const std::vector<std::uint16_t> &values = result.reads[i];
        if (b.table != item.table || values.empty() || item.address < b.address ||
            item.address + span > b.address + b.count)
            continue;
        const int at = item.address - b.address;
        if (item.bit >= 0)
            return (values[at] >> item.bit) & 1;
        if (span == 2)
            return values[at] | (std::uint32_t(values[at + 1]) << 16);
        return values[at];
    }
    return std::nullopt;
}

void OnlineSession::apply(const OnlineResult &result)
{
    m_error = result.error;
    m_lineDown = result.lineDown;
    const bool samePage = result.pageGeneration == static_cast<std::uint64_t>(m_generation);
    for (size_t i = 0; i < m_onLine.writes.size() && i < result.written.size(); ++i) {
        if (result.written[i] == OnlineResult::Write::NotSent)
            continue; // the line failed: written once it answers again
        const OnlineWrite &sent = m_onLine.writes[i];
        // Done, or refused by the controller (whose value the answer then shows); an entry
        // made while the exchange ran is still to be written.
        if (OnlineWrite *pending = pendingFor(sent.item); pending && pending->value == sent.value)
            m_pending.erase(m_pending.begin() + (pending - m_pending.data()));
        const int k = samePage ? itemIndex(sent.item) : -1;
        if (k >= 0 && result.written[i] == OnlineResult::Write::Done)
            m_known[k] = sent.value;
    }
    if (!samePage)
        return; // the page changed meanwhile: its items are other ones
    RegisterMemory &memory = m_session.memory();
    bool complete = true;
    for (size_t k = 0; k < m_items.size(); ++k) {
        const std::optional<std::uint32_t> value = readValue(m_items[k], result);
        if (!value) {
            complete = false;
            continue;
        }
        if (pendingFor(m_items[k]))
            continue; // the operator's value waits for its write
        m_known[k] = *value;
        setMirroredValue(memory, m_items[k], *value);
    }
    if (complete && result.ok())
        m_answered = true;
}

bool OnlineSession::takeAnswer()
{
    std::optional<OnlineResult> result = m_link.takeResult();
    if (!result)
        return false;
    apply(*result);
    return true;
}

void OnlineSession::setAnswerNotifier(std::function<void()> notify)
{
    m_link.setResultNotifier(std::move(notify));
}

void OnlineSession::tick()
{
    takeAnswer();
    OnlineJob job = nextJob();
    OnlineJob copy = job;
    if (m_link.submit(std::move(job)))
        m_onLine = std::move(copy);
}

void OnlineSession::exchangeNow()
{
    m_onLine = nextJob();
    apply(m_link.runNow(m_onLine));
}

} // namespace brevix::sim
