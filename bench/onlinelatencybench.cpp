// How long a value changed in the controller takes to reach the simulator's face, online as
// the Modbus RTU master: a libmodbus controller on a pseudo-terminal changes a holding register
// and notes the time; the time ends when the page view paints the new value. The changes fall
// at varying moments of the 100 ms poll, so the figures spread over one poll period.
//
// bench_onlinelatency [SAMPLES]   (default 20; prints each sample, then min, median, max)
#include "core/simulator/onlinesession.h"
#include "pelvane/mainform.h"
#include "pelvane/noticebox.h"
#include "pelvane/pageview.h"
#include "tests/core/simulator/kxfixture.h"
#include "tests/core/simulator/ptycontroller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace brevix;
namespace kx = kxfixture;

namespace {

using Clock = std::chrono::steady_clock;

// Notes the moment the page view paints while its register shows the awaited text.
class PaintWatch : public QObject
{
public:
    PaintWatch(pelvane::MainForm &form) : m_form(form) {}
    void await(const QString &text)
    {
        m_awaited = text;
        m_painted.reset();
    }
    std::optional<Clock::time_point> painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && m_form.session().page() &&
            m_form.session().page()->control(0).shownText == m_awaited)
            m_painted = Clock::now();
        return QObject::eventFilter(watched, event);
    }

private:
    pelvane::MainForm &m_form;
    QString m_awaited;
    std::optional<Clock::time_point> m_painted;
};

QByteArray latencyImage()
{
    kx::RegisterFields reg;
    reg.address = 10;
    reg.digits = 5;
    QByteArray bytes =
        kx::image({}, {kx::Page(1, 0xFFFFFF, {}, {kx::registerRecord({10, 10, 80, 24}, reg)})});
    bytes[8] = ptycontroller::kStation;
    bytes[10] = 3;   // 57600 baud
    bytes[12] = 100; // answer time-out, ms
    bytes[20] = static_cast<char>(sim::kModbusMasterFamily);
    return bytes;
}

// Runs the event loop until done() or the time is up.
template <typename Done> bool processUntil(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    pelvane::setNoticePresenter([](QWidget *, const sim::Notice &notice, const QString &) {
        std::fprintf(stderr, "notice: %s\n", qPrintable(notice.text.en));
    });

    QTemporaryDir work;
    ptycontroller::PtyController controller;
    if (!work.isValid() || controller.path().isEmpty()) {
        std::fprintf(stderr, "no work folder or no pseudo-terminal\n");
        return 1;
    }
    QFile image(work.filePath(QStringLiteral("KX.bin")));
    if (!image.open(QIODevice::WriteOnly) || image.write(latencyImage()) <= 0) {
        std::fprintf(stderr, "cannot write the image\n");
        return 1;
    }
    image.close();

    pelvane::PelvaneSetup setup;
    setup.workFolder = work.path();
    setup.online = true;
    setup.onlinePort = controller.path();
    pelvane::MainForm form(setup);
    form.show();
    if (!form.openSimulation() || !form.online() || !form.pageView()) {
        std::fprintf(stderr, "the simulation did not start online\n");
        return 1;
    }
    PaintWatch watch(form);
    form.pageView()->installEventFilter(&watch);
    if (!processUntil([&] { return form.online()->answered(); }, 5000)) {
        std::fprintf(stderr, "the controller does not answer\n");
        return 1;
    }

    std::vector<double> ms;
    for (int i = 0; i < samples; ++i) {
        // A pause of varying length, so the change falls anywhere in the poll period.
        const int pause = 150 + QRandomGenerator::global()->bounded(200);
        processUntil([] { return false; }, pause);
        const std::uint16_t value = static_cast<std::uint16_t>(1000 + i);
        watch.await(QString::number(value));
        controller.setHolding(10, value);
        const Clock::time_point changed = Clock::now();
        if (!processUntil([&] { return watch.painted().has_value(); }, 5000)) {
            std::fprintf(stderr, "sample %d: the value never reached the face\n", i + 1);
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(*watch.painted() - changed).count());
        std::printf("sample %2d: %6.1f ms\n", i + 1, ms.back());
    }
    std::sort(ms.begin(), ms.end());
    const double median =
        ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    std::printf("controller change to face, %zu samples: min %.1f ms, median %.1f ms, max %.1f "
                "ms\n",
                ms.size(), ms.front(), median, ms.back());
    pelvane::setQuestionPresenter([](QWidget *, const Message &) { return true; });
    form.close();
    return 0;
}
