#pragma once

#include "core/simulator/onlinelink.h"
#include "core/simulator/simulatorsession.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace brevix::sim {

// The panel as the Modbus RTU slave of the families "Modbus RTU Slave": a libmodbus server on
// link 1's port, station and line settings, answering the controller from the simulated
// memory:
//   holding registers 0..65100  word area 0 (4x; 4x.bit elements show their bits)
//   input registers   0..65100  word area 1 (3x)
//   coils             0..65535  the coils (0x)
//   discrete inputs   0..65535  the discrete inputs (1x)
// Requests beyond these get the exception "illegal data address", unknown functions "illegal
// function". The server runs on its own thread and answers from a copy of those tables;
// tick() brings what the controller wrote into the memory and the memory's state into the copy,
// so neither side waits for the other.
class OnlineSlave
{
public:
    // Opens the port at once: a port that cannot be opened is a link error from the start
    // (and is tried again every second).
    OnlineSlave(SimulatorSession &session, const OnlineLinkSettings &settings);
    ~OnlineSlave();
    OnlineSlave(const OnlineSlave &) = delete;
    OnlineSlave &operator=(const OnlineSlave &) = delete;

    // Every display refresh, and after the operator changed something: what the controller
    // wrote goes into the memory, then the memory becomes what the controller reads. True
    // when the controller had written something.
    bool tick();
    // Called on the server's thread after the controller wrote, so the face can follow at once.
    void setWriteNotifier(std::function<void()> notify);

    // The port cannot be opened or was lost; empty while it is open. A controller that does
    // not ask is no error: a slave just waits.
    const Message &linkError() const { return m_error; }
    // Requests for this station answered so far.
    int requestsAnswered() const { return m_answeredCopy; }
    const OnlineLinkSettings &settings() const { return m_settings; }

private:
    struct Server;
    void serve();

    SimulatorSession &m_session;
    OnlineLinkSettings m_settings;
    std::unique_ptr<Server> m_server;
    std::mutex m_mutex; // the tables, the written ranges, the error, the notifier
    std::condition_variable m_wake;
    std::function<void()> m_notify;
    Message m_serverError;
    Message m_error;
    int m_answeredCopy = 0;
    bool m_stop = false;
    std::thread m_thread;
};

// Told when link 1's family is a Modbus RTU one but the station cannot be served.
Message slaveStationMessage(int station);

} // namespace brevix::sim
