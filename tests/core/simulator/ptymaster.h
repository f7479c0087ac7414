#pragma once

// A Modbus RTU master for tests: libmodbus as the client on the master side of a
// pseudo-terminal pair; the simulator, as the panel's slave, opens the terminal's path.

#include <QString>
#include <modbus/modbus.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace ptymaster {

class PtyMaster
{
public:
    explicit PtyMaster(int station)
    {
        char name[128] = {};
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
            return;
        m_path = QString::fromLocal8Bit(name);
        m_ctx = modbus_new_rtu("/dev/null", 19200, 'E', 8, 1);
        modbus_set_slave(m_ctx, station);
        modbus_set_socket(m_ctx, m_master);
        setTimeout(2000);
    }
    ~PtyMaster()
    {
        if (m_ctx)
            modbus_free(m_ctx); // the socket is the pty master, closed below
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
    }
    PtyMaster(const PtyMaster &) = delete;
    PtyMaster &operator=(const PtyMaster &) = delete;

    const QString &path() const { return m_path; }
    modbus_t *ctx() const { return m_ctx; }
    void setTimeout(int ms) { modbus_set_response_timeout(m_ctx, ms / 1000, (ms % 1000) * 1000); }
    void setStation(int station) { modbus_set_slave(m_ctx, station); }

private:
    int m_master = -1, m_slave = -1;
    QString m_path;
    modbus_t *m_ctx = nullptr;
};

} // namespace ptymaster
