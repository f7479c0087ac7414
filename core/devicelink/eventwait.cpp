/*
 * Waits that keep the Qt event loop running, so timers, serial arrivals and stop requests are
 * handled while the caller blocks.
 */
#include "core/devicelink/eventwait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace brevix {

void waitLettingEventsRun(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Returns the cycle in which done() first held, 1 if it already held, or 0. With maxCycles 3,
// ticks one and two advance the cycle, and tick three still checks and then quits with 0.
int waitCyclesImpl(int cycleMs, int maxCycles, const std::function<bool()> &done,
                   const std::function<QMetaObject::Connection(std::function<void()>)> &hook)
{
    if (done())
        return 1;
    QEventLoop loop;
    int cycle = 1;
    int heldIn = 0;
    const auto check = [&] {
        if (heldIn == 0 && done()) {
            heldIn = cycle;
            loop.quit();
        }
    };
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        check();
        if (heldIn != 0)
            return;
        if (cycle >= maxCycles) {
            loop.quit();
            return;
        }
        ++cycle;
    });
    const QMetaObject::Connection arrival = hook(check);
    tick.start(cycleMs);
    loop.exec();
    // The hook was given a check that refers to locals, so its connection is cut before they go
    // out of scope.
    QObject::disconnect(arrival);
    return heldIn;
}

} // namespace brevix
