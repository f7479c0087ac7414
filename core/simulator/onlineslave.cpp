#include "core/simulator/onlineslave.h"

#include "core/simulator/linkerror.h"

#include <cerrno>
#include <chrono>
#include <modbus/modbus.h>
#include <sys/select.h>
#include <vector>

namespace brevix::sim {

namespace {

// A range the controller wrote, to be taken into the memory.
struct WrittenRange
{
    bool coils = false;
    int address = 0;
    int count = 0;
};

int word16(const std::uint8_t *bytes)
{
    return bytes[0] << 8 | bytes[1];
}

// The writes of one request (RTU: station, function, then the data), as far as their sizes are
// ones libmodbus carries out; a request it refuses changes nothing.
void noteWrites(const std::uint8_t *query, int length, std::vector<WrittenRange> &written)
{
    if (length < 6)
        return;
    const int function = query[1];
    const int address = word16(query + 2);
    const int count = word16(query + 4);
    switch (function) {
    case MODBUS_FC_WRITE_SINGLE_COIL:
        written.push_back({true, address, 1});
        break;
    case MODBUS_FC_WRITE_MULTIPLE_COILS:
        if (count >= 1 && count <= MODBUS_MAX_WRITE_BITS)
            written.push_back({true, address, count});
        break;
    case MODBUS_FC_WRITE_SINGLE_REGISTER:
    case MODBUS_FC_MASK_WRITE_REGISTER:
        written.push_back({false, address, 1});
        break;
    case MODBUS_FC_WRITE_MULTIPLE_REGISTERS:
        if (count >= 1 && count <= MODBUS_MAX_WRITE_REGISTERS)
            written.push_back({false, address, count});
        break;
    case MODBUS_FC_WRITE_AND_READ_REGISTERS:
        if (length >= 10 && word16(query + 8) >= 1 &&
            word16(query + 8) <= MODBUS_MAX_WR_WRITE_REGISTERS)
            written.push_back({false, word16(query + 6), word16(query + 8)});
        break;
    default:
        break;
    }
}

bool portLost(int error)
{
    return error == EBADF || error == EIO || error == ENXIO;
}

} // namespace

Message slaveStationMessage(int station)
{
    return {
        QStringLiteral("本机ID %1 不能作为 Modbus 从站应答 (需要 1~247)").arg(station),
        QStringLiteral("Station %1 cannot answer as a Modbus slave (1~247 needed)").arg(station)};
}

// The libmodbus server context and the tables it answers from. The context belongs to the
// server's thread once it runs; the tables are shared under the slave's mutex.
struct OnlineSlave::Server
{
    explicit Server(const OnlineLinkSettings &s)
        : settings(s),
          map(modbus_mapping_new(kModbusBitCount, kModbusBitCount, kWordsPerArea, kWordsPerArea))
    {
    }
    ~Server()
    {
        close();
        if (map)
            modbus_mapping_free(map);
    }

    Message open()
    {
        if (settings.station < 1 || settings.station > 247)
            return slaveStationMessage(settings.station);
        const QByteArray device = settings.port.toLocal8Bit();
        ctx = modbus_new_rtu(device.constData(), settings.baud, settings.parity, settings.dataBits,
                             settings.stopBits);
        if (!ctx)
            return modbusLinkError(settings.port, LinkStep::Open);
        modbus_set_slave(ctx, settings.station);
        if (modbus_connect(ctx) != 0) {
            const Message error = modbusLinkError(settings.port, LinkStep::Open);
            modbus_free(ctx);
            ctx = nullptr;
            return error;
        }
        // Requests sent before the port was open have long been given up by the master.
        modbus_flush(ctx);
        return {};
    }

    void close()
    {
        if (ctx) {
            modbus_close(ctx);
            modbus_free(ctx);
            ctx = nullptr;
        }
    }

    OnlineLinkSettings settings;
    modbus_t *ctx = nullptr;
    modbus_mapping_t *map = nullptr;
    std::vector<WrittenRange> written;
    int answered = 0;
};

OnlineSlave::OnlineSlave(SimulatorSession &session, const OnlineLinkSettings &settings)
    : m_session(session), m_settings(settings), m_server(std::make_unique<Server>(settings))
{
    m_serverError = m_server->open();
    if (!m_server->map)
        m_serverError = {QStringLiteral("内存不足"), QStringLiteral("Out of memory")};
    tick();
    if (m_server->map)
        m_thread = std::thread([this] { serve(); });
}

OnlineSlave::~OnlineSlave()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void OnlineSlave::setWriteNotifier(std::function<void()> notify)
{
    std::lock_guard lock(m_mutex);
    m_notify = std::move(notify);
}

void OnlineSlave::serve()
{
    std::uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
    for (;;) {
        if (!m_server->ctx) {
            // Try the port again every second until it opens or the slave ends.
            std::unique_lock lock(m_mutex);
            if (m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stop; }))
                return;
            lock.unlock();
            const Message error = m_server->open();
            lock.lock();
            m_serverError = error;
            continue;
        }
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
        }
        // Wait for a request a tenth of a second at a time, so an ending slave is not held up.
        const int fd = modbus_get_socket(m_server->ctx);
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval wait{0, 100000};
        const int ready = select(fd + 1, &set, nullptr, nullptr, &wait);
        if (ready == 0 || (ready < 0 && errno == EINTR))
            continue;
        const int length = ready > 0 ? modbus_receive(m_server->ctx, query) : -1;
        if (length < 0 && (ready < 0 || portLost(errno))) {
            const Message error = modbusLinkError(m_settings.port, LinkStep::Read);
            m_server->close(); // the port went away: open it again
            std::lock_guard lock(m_mutex);
            m_serverError = error;
            continue;
        }
        if (length < 0) {
            modbus_flush(m_server->ctx); // noise or a broken frame: the master asks again
            continue;
        }
        if (length == 0)
            continue; // a request for another station
        std::function<void()> notify;
        {
            std::lock_guard lock(m_mutex);
            const size_t before = m_server->written.size();
            if (modbus_reply(m_server->ctx, query, length, m_server->map) < 0 && portLost(errno)) {
                m_serverError = modbusLinkError(m_settings.port, LinkStep::Answer);
                m_server->close();
                continue;
            }
            noteWrites(query, length, m_server->written);
            ++m_server->answered;
            if (m_server->written.size() > before)
                notify = m_notify;
        }
        if (notify)
            notify();
    }
}

bool OnlineSlave::tick()
{
    RegisterMemory &memory = m_session.memory();
    std::lock_guard lock(m_mutex);
    m_error = m_serverError;
    m_answeredCopy = m_server->answered;
    modbus_mapping_t *map = m_server->map;
    if (!map)
        return false;
    const bool wrote = !m_server->written.empty();
    for (const WrittenRange &r : m_server->written) {
        const int size = r.coils ? kModbusBitCount : kWordsPerArea;
        for (int a = r.address; a < r.address + r.count && a < size; ++a) {
            if (r.coils)
                memory.setCoil(a, map->tab_bits[a] != 0);
            else
                memory.setWord(0, a, map->tab_registers[a]);
        }
    }
    m_server->written.clear();
    // The memory as the page, the keypad, the clock macro and the shell left it.
    for (int a = 0; a < kWordsPerArea; ++a) {
        map->tab_registers[a] = memory.word(0, a);
        map->tab_input_registers[a] = memory.word(1, a);
    }
    for (int a = 0; a < kModbusBitCount; ++a) {
        map->tab_bits[a] = memory.coil(a) ? 1 : 0;
        map->tab_input_bits[a] = memory.discreteInput(a) ? 1 : 0;
    }
    return wrote;
}

} // namespace brevix::sim
