#include "core/simulator/onlinesession.h"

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
    m_pendingWrites.clear();
    m_blocks = onlineBlocks(m_items);
}

void OnlineSession::operatorActed()
{
    followPage();
    const RegisterMemory &memory = m_session.memory();
    for (size_t k = 0; k < m_items.size(); ++k) {
        const std::uint32_t before = m_known[k] ? *m_known[k] : m_baseline[k];
        const std::uint32_t now = mirroredValue(memory, m_items[k]);
        if (now != before)
            m_pendingWrites[static_cast<int>(k)] = now;
    }
}

OnlineJob OnlineSession::nextJob(std::vector<int> &writeItems)
{
    followPage();
    OnlineJob job;
    job.pageGeneration = static_cast<std::uint64_t>(m_generation);
    job.reads = m_blocks;
    writeItems.clear();
    for (const auto &[k, value] : m_pendingWrites) {
        // Input registers cannot be written: the next answer puts their value back.
        if (!m_items[k].writable())
            continue;
        job.writes.push_back({m_items[k], value});
        writeItems.push_back(k);
    }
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
    if (result.pageGeneration != static_cast<std::uint64_t>(m_generation))
        return; // the page changed meanwhile: its items are other ones
    for (size_t i = 0; i < m_onLineWriteItems.size() && i < result.written.size(); ++i) {
        const int k = m_onLineWriteItems[i];
        if (result.written[i] == OnlineResult::Write::NotSent)
            continue; // the line failed: written with the next exchange
        const auto pending = m_pendingWrites.find(k);
        // Done, or refused by the controller (whose value the answer then shows); an entry
        // made while the exchange ran is still to be written.
        if (pending != m_pendingWrites.end() && pending->second == m_onLine.writes[i].value)
            m_pendingWrites.erase(pending);
        if (result.written[i] == OnlineResult::Write::Done)
            m_known[k] = m_onLine.writes[i].value;
    }
    RegisterMemory &memory = m_session.memory();
    bool complete = true;
    for (size_t k = 0; k < m_items.size(); ++k) {
        const std::optional<std::uint32_t> value = readValue(m_items[k], result);
        if (!value) {
            complete = false;
            continue;
        }
        const auto pending = m_pendingWrites.find(static_cast<int>(k));
        if (pending != m_pendingWrites.end() && m_items[k].writable())
            continue; // the operator's value waits for its write
        if (pending != m_pendingWrites.end())
            m_pendingWrites.erase(pending);
        m_known[k] = *value;
        setMirroredValue(memory, m_items[k], *value);
    }
    if (complete && result.ok())
        m_answered = true;
}

void OnlineSession::tick()
{
    if (std::optional<OnlineResult> result = m_link.takeResult())
        apply(*result);
    std::vector<int> writeItems;
    OnlineJob job = nextJob(writeItems);
    OnlineJob copy = job;
    if (m_link.submit(std::move(job))) {
        m_onLine = std::move(copy);
        m_onLineWriteItems = std::move(writeItems);
    }
}

void OnlineSession::exchangeNow()
{
    m_onLine = nextJob(m_onLineWriteItems);
    apply(m_link.runNow(m_onLine));
}

} // namespace brevix::sim
