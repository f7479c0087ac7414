#pragma once

// A Modbus RTU controller for tests: libmodbus as the server on the master side of a
// pseudo-terminal pair; the simulator opens the terminal's path as its serial port.

#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <modbus/modbus.h>
#include <mutex>
#include <pty.h>
#include <sys/select.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace ptycontroller {

inline constexpr int kStation = 3;

// A controller: holding and input registers and coils, answering unit kStation on a pty.
class PtyController
{
public:
    PtyController()
    {
        char name[128] = {};
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
            return;
        m_path = QString::fromLocal8Bit(name);
        m_ctx = modbus_new_rtu("/dev/null", 19200, 'E', 8, 1);
        modbus_set_slave(m_ctx, kStation);
        modbus_set_socket(m_ctx, m_master);
        m_map = modbus_mapping_new(100, 0, 300, 300);
        m_thread = std::thread([this] { serve(); });
    }
    ~PtyController()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_map)
            modbus_mapping_free(m_map);
        if (m_ctx)
            modbus_free(m_ctx); // the socket is the pty master, closed below
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
    }

    const QString &path() const { return m_path; }
    // A controller that hears requests and never answers them.
    void setAnswering(bool on) { m_answering = on; }
    // A controller that does not read the line at all: what is sent piles up in the terminal
    // and is heard once it listens again.
    void setListening(bool on) { m_listening = on; }
    // Requests of a write function (5, 6, 15, 16) for one start address: heard at all, and
    // carried out.
    int writesHeard(int function, int address)
    {
        std::lock_guard lock(m_mutex);
        return m_heard[{function, address}];
    }
    int writesDone(int function, int address)
    {
        std::lock_guard lock(m_mutex);
        return m_done[{function, address}];
    }
    void setHolding(int address, std::uint16_t value)
    {
        std::lock_guard lock(m_mutex);
        m_map->tab_registers[address] = value;
    }
    std::uint16_t holding(int address)
    {
        std::lock_guard lock(m_mutex);
        return m_map->tab_registers[address];
    }
    void setInput(int address, std::uint16_t value)
    {
        std::lock_guard lock(m_mutex);
        m_map->tab_input_registers[address] = value;
    }
    void setCoil(int address, bool on)
    {
        std::lock_guard lock(m_mutex);
        m_map->tab_bits[address] = on ? 1 : 0;
    }
    bool coil(int address)
    {
        std::lock_guard lock(m_mutex);
        return m_map->tab_bits[address] != 0;
    }

private:
    void serve()
    {
        std::uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
        while (!m_stop) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(m_master, &set);
            timeval tv{0, 20000};
            if (!m_listening) {
                select(0, nullptr, nullptr, nullptr, &tv);
                continue;
            }
            if (select(m_master + 1, &set, nullptr, nullptr, &tv) <= 0)
                continue;
            const int length = modbus_receive(m_ctx, query);
            if (length <= 0) {
                modbus_flush(m_ctx);
                continue;
            }
            const bool write = query[1] == 5 || query[1] == 6 || query[1] == 15 || query[1] == 16;
            const std::pair<int, int> key{query[1], query[2] << 8 | query[3]};
            std::lock_guard lock(m_mutex);
            if (write)
                ++m_heard[key];
            if (!m_answering)
                continue; // a controller that went quiet: the request is heard, never answered
            if (write)
                ++m_done[key];
            modbus_reply(m_ctx, query, length, m_map);
        }
    }

    int m_master = -1, m_slave = -1;
    QString m_path;
    modbus_t *m_ctx = nullptr;
    modbus_mapping_t *m_map = nullptr;
    std::mutex m_mutex;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_answering{true};
    std::atomic<bool> m_listening{true};
    std::map<std::pair<int, int>, int> m_heard, m_done;
    std::thread m_thread;
};

} // namespace ptycontroller
