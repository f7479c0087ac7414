#include "core/simulator/onlinelink.h"

#include "core/settings/settingsrules.h"
#include "core/simulator/linkerror.h"

#include <cerrno>
#include <chrono>
#include <modbus/modbus.h>
#include <sys/select.h>
#include <unistd.h>

namespace brevix::sim {

namespace {

// The controller answered with an exception: it heard the request and refused it.
bool isException(int error)
{
    return error >= EMBXILFUN && error <= EMBXGTAR;
}

} // namespace

bool supportsOnlineSimulation(const DownloadImage &image)
{
    return image.byteAt(20) == kModbusMasterFamily;
}

OnlineLinkSettings onlineLinkSettings(const DownloadImage &image, const QString &port)
{
    OnlineLinkSettings s;
    s.port = port;
    s.station = image.byteAt(8);
    // The baud index of the working parameters' list; an unknown index is the panel's 9600.
    s.baud = baudRateNames().value(image.byteAt(10), QStringLiteral("9600")).toInt();
    s.timeoutMs = std::max(1, int(image.byteAt(12)));
    const int parity = image.byteAt(14);
    s.parity = parity == 1 ? 'O' : parity == 2 ? 'E' : 'N';
    const int dataBits = image.byteAt(16);
    s.dataBits = dataBits >= 5 && dataBits <= 8 ? dataBits : 8;
    s.stopBits = image.byteAt(18) == 2 ? 2 : 1;
    return s;
}

Message onlineNeedsModbusMessage()
{
    return {QStringLiteral(
                "在线模拟需要 Modbus RTU Master 或 Modbus RTU Slave 通讯 (Link 1) ！\r本工程 "
                "Link 1 的控制器种类不是 Modbus RTU，模拟器以离线方式运行。"),
            QStringLiteral("Online simulation needs a Modbus RTU Master or Modbus RTU Slave link "
                           "(Link 1)!\rThis project's Link 1 controller family is another one; the "
                           "simulator runs offline.")};
}

Message onlineNoPortMessage()
{
    return {QStringLiteral("在线模拟: 没有设定串口 ！模拟器以离线方式运行。"),
            QStringLiteral("Online simulation: no serial port is set! The simulator runs "
                           "offline.")};
}

// The libmodbus context, opened on first use and again after the port failed.
struct OnlineLink::Line
{
    explicit Line(const OnlineLinkSettings &s) : settings(s) {}
    ~Line() { close(); }

    void close()
    {
        if (ctx) {
            modbus_close(ctx);
            modbus_free(ctx);
            ctx = nullptr;
        }
    }

    Message open()
    {
        if (ctx)
            return {};
        if (settings.station < 1 || settings.station > 247)
            return {QStringLiteral("控制器ID %1 不能在线读取 (需要 1~247)").arg(settings.station),
                    QStringLiteral("Controller ID %1 cannot be polled (1~247 needed)")
                        .arg(settings.station)};
        const QByteArray device = settings.port.toLocal8Bit();
        ctx = modbus_new_rtu(device.constData(), settings.baud, settings.parity, settings.dataBits,
                             settings.stopBits);
        if (!ctx)
            return modbusLinkError(settings.port, LinkStep::Open);
        modbus_set_slave(ctx, settings.station);
        const int ms = settings.timeoutMs;
        modbus_set_response_timeout(ctx, ms / 1000, (ms % 1000) * 1000);
        if (modbus_connect(ctx) != 0) {
            const Message error = modbusLinkError(settings.port, LinkStep::Open);
            modbus_free(ctx);
            ctx = nullptr;
            return error;
        }
        return {};
    }

    // A failed exchange leaves the line in an unknown state: drop what is on it.
    Message failed(LinkStep step)
    {
        lastError = errno;
        const Message error = modbusLinkError(settings.port, step);
        if (!isException(lastError))
            recovering = true;
        if (errno == EBADF || errno == EIO || errno == ENXIO)
            close(); // the port went away: open it again next time
        else
            modbus_flush(ctx);
        return error;
    }

    // The first answer after a failure. A controller that was not reading may still answer
    // the requests it heard late (a pseudo-terminal keeps them); those answers would be taken
    // for the answers to the next requests. Wait until the line has been quiet for one
    // time-out and drop what came.
    void answered()
    {
        if (!recovering)
            return;
        recovering = false;
        const int fd = modbus_get_socket(ctx);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (fd >= 0 && std::chrono::steady_clock::now() < giveUp) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            timeval quiet{settings.timeoutMs / 1000, (settings.timeoutMs % 1000) * 1000};
            if (select(fd + 1, &set, nullptr, nullptr, &quiet) <= 0)
                break;
            char late[256];
            if (::read(fd, late, sizeof late) <= 0)
                break;
        }
    }

    bool write(const OnlineWrite &w, Message &error)
    {
        const OnlineItem &item = w.item;
        int rc = -1;
        if (item.table == ModbusTable::Coils) {
            rc = modbus_write_bit(ctx, item.address, w.value ? 1 : 0);
        } else if (item.bit >= 0) {
            // One bit of a holding register: read, change the bit, write the register back.
            std::uint16_t word = 0;
            rc = modbus_read_registers(ctx, item.address, 1, &word);
            if (rc == 1) {
                const std::uint16_t mask = static_cast<std::uint16_t>(1u << item.bit);
                word = w.value ? (word | mask) : (word & ~mask);
                rc = modbus_write_register(ctx, item.address, word);
            }
        } else if (item.count == 2) {
            const std::uint16_t words[2] = {static_cast<std::uint16_t>(w.value & 0xFFFF),
                                            static_cast<std::uint16_t>(w.value >> 16)};
            rc = modbus_write_registers(ctx, item.address, 2, words);
        } else {
            rc = modbus_write_register(ctx, item.address, static_cast<std::uint16_t>(w.value));
        }
        if (rc < 0) {
            error = failed(LinkStep::Write);
            return false;
        }
        answered();
        return true;
    }

    std::vector<std::uint16_t> read(const OnlineBlock &b, Message &error)
    {
        std::vector<std::uint16_t> values(static_cast<size_t>(b.count));
        int rc = -1;
        if (b.table == ModbusTable::Coils) {
            std::vector<std::uint8_t> bits(static_cast<size_t>(b.count));
            rc = modbus_read_bits(ctx, b.address, b.count, bits.data());
            for (int i = 0; rc == b.count && i < b.count; ++i)
                values[i] = bits[i] ? 1 : 0;
        } else if (b.table == ModbusTable::Holding) {
            rc = modbus_read_registers(ctx, b.address, b.count, values.data());
        } else {
            rc = modbus_read_input_registers(ctx, b.address, b.count, values.data());
        }
        if (rc != b.count) {
            error = failed(LinkStep::Read);
            return {};
        }
        answered();
        return values;
    }

    OnlineLinkSettings settings;
    modbus_t *ctx = nullptr;
    int lastError = 0;       // errno of the last failed exchange
    bool recovering = false; // the line failed and has not answered since
};

OnlineLink::OnlineLink(const OnlineLinkSettings &settings)
    : m_settings(settings), m_line(std::make_unique<Line>(settings))
{
    m_thread = std::thread([this] { worker(); });
}

OnlineLink::~OnlineLink()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool OnlineLink::submit(OnlineJob job)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_busy || m_result)
            return false;
        m_job = std::move(job);
        m_busy = true;
    }
    m_wake.notify_all();
    return true;
}

void OnlineLink::setResultNotifier(std::function<void()> notify)
{
    std::lock_guard lock(m_mutex);
    m_notify = std::move(notify);
}

std::optional<OnlineResult> OnlineLink::takeResult()
{
    std::lock_guard lock(m_mutex);
    std::optional<OnlineResult> result;
    result.swap(m_result);
    return result;
}

OnlineResult OnlineLink::runNow(const OnlineJob &job)
{
    // The worker holds the line only while it has a job; command-line runs never submit one.
    OnlineResult result;
    result.pageGeneration = job.pageGeneration;
    result.written.assign(job.writes.size(), OnlineResult::Write::NotSent);
    result.reads.resize(job.reads.size());
    if (Message opened = m_line->open(); !opened.isEmpty()) {
        result.error = opened;
        result.lineDown = true;
        return result;
    }
    // A controller's exception spoils one request; a silent, garbled or lost line the rest too.
    const auto lineLost = [this] { return !m_line->ctx || !isException(m_line->lastError); };
    for (size_t i = 0; i < job.writes.size(); ++i) {
        Message error;
        if (m_line->write(job.writes[i], error)) {
            result.written[i] = OnlineResult::Write::Done;
            continue;
        }
        if (result.error.isEmpty())
            result.error = error;
        if (lineLost()) {
            result.lineDown = true;
            return result;
        }
        result.written[i] = OnlineResult::Write::Refused;
    }
    for (size_t i = 0; i < job.reads.size(); ++i) {
        Message error;
        result.reads[i] = m_line->read(job.reads[i], error);
        if (error.isEmpty())
            continue;
        if (result.error.isEmpty())
            result.error = error;
        if (lineLost()) {
            result.lineDown = true;
            return result;
        }
    }
    return result;
}

void OnlineLink::worker()
{
    for (;;) {
        OnlineJob job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_job.has_value(); });
            if (m_stop)
                return;
            job = std::move(*m_job);
            m_job.reset();
        }
        OnlineResult result = runNow(job);
        std::function<void()> notify;
        {
            std::lock_guard lock(m_mutex);
            m_result = std::move(result);
            m_busy = false;
            notify = m_notify;
        }
        if (notify)
            notify();
    }
}

} // namespace brevix::sim
