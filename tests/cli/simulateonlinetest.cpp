// builder-cli simulate --online: the page's values come from a libmodbus controller on a
// pseudo-terminal and presses reach it.
#include "cli/commands.h"
#include "tests/core/simulator/kxfixture.h"
#include "tests/core/simulator/ptycontroller.h"
#include "tests/core/simulator/ptymaster.h"
#include "tests/support/tempfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace kx = kxfixture;
using ptycontroller::PtyController;

namespace {

class SimulateOnlineTest : public testing::Test
{
protected:
    void writeImage(int family)
    {
        kx::RegisterFields reg;
        reg.address = 10;
        reg.digits = 5;
        kx::SwitchFields toggle;
        toggle.address = 5; // coil 5
        toggle.function = 3;
        kx::Page page(1);
        page.records = {kx::registerRecord({10, 10, 80, 20}, reg),
                        kx::bitSwitch({100, 10, 60, 24}, toggle)};
        QByteArray bytes = kx::image({}, {page});
        bytes[8] = ptycontroller::kStation;
        bytes[12] = 50; // answer time-out, ms
        bytes[20] = static_cast<char>(family);
        QFile file(folder.file(QStringLiteral("KX.bin")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    int run(QStringList arguments)
    {
        out.clear();
        err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        arguments.prepend(folder.file(QStringLiteral("KX.bin")));
        arguments.prepend(QStringLiteral("simulate"));
        return brevix::cli::runBuilderCli(arguments, outStream, errStream);
    }

    QString registerText() const
    {
        const QJsonArray elements =
            QJsonDocument::fromJson(out.toUtf8()).object()[QStringLiteral("elements")].toArray();
        return elements.isEmpty() ? QString()
                                  : elements[0].toObject()[QStringLiteral("text")].toString();
    }

    TempFolder folder;
    PtyController controller;
    QString out, err;
};

TEST_F(SimulateOnlineTest, ShowsTheControllersValues)
{
    writeImage(4);
    controller.setHolding(10, 2468);
    EXPECT_EQ(run({QStringLiteral("--online"), controller.path(), QStringLiteral("--dump")}), 0)
        << err.toStdString();
    EXPECT_EQ(registerText(), QStringLiteral("2468"));
}

TEST_F(SimulateOnlineTest, APressReachesTheController)
{
    writeImage(4);
    ASSERT_FALSE(controller.coil(5));
    EXPECT_EQ(run({QStringLiteral("--online"), controller.path(), QStringLiteral("--press"),
                   QStringLiteral("1"), QStringLiteral("--dump")}),
              0)
        << err.toStdString();
    EXPECT_TRUE(controller.coil(5));
}

TEST_F(SimulateOnlineTest, ASilentControllerFailsTheRunAndNamesThePort)
{
    writeImage(4);
    controller.setAnswering(false);
    EXPECT_EQ(run({QStringLiteral("--online"), controller.path(), QStringLiteral("--dump")}), 2);
    EXPECT_TRUE(err.contains(controller.path())) << err.toStdString();
}

TEST_F(SimulateOnlineTest, AnotherFamilyRunsOfflineAndSaysSo)
{
    writeImage(0);
    controller.setHolding(10, 2468);
    EXPECT_EQ(run({QStringLiteral("--online"), controller.path(), QStringLiteral("--dump")}), 0);
    EXPECT_TRUE(err.contains(QStringLiteral("Modbus RTU Master"))) << err.toStdString();
    EXPECT_EQ(registerText(), QStringLiteral("0"));
}

TEST_F(SimulateOnlineTest, AsTheSlaveTheMasterWritesThePageAndReadsThePresses)
{
    writeImage(9);
    ptymaster::PtyMaster master(ptycontroller::kStation);
    master.setTimeout(100);
    std::atomic<bool> wrote{false}, coilRead{false};
    // The master keeps asking until the simulator has opened the port and answers.
    std::thread controllerProgram([&] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000 && !(wrote && coilRead)) {
            if (!wrote)
                wrote = modbus_write_register(master.ctx(), 10, 2468) == 1;
            std::uint8_t coil = 0;
            if (!coilRead)
                coilRead = modbus_read_bits(master.ctx(), 5, 1, &coil) == 1 && coil == 1;
        }
    });
    const int code = run({QStringLiteral("--online"), master.path(), QStringLiteral("--press"),
                          QStringLiteral("1"), QStringLiteral("--ticks"), QStringLiteral("30"),
                          QStringLiteral("--dump")});
    controllerProgram.join();
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_TRUE(wrote);
    EXPECT_TRUE(coilRead) << "the switch pressed on coil 5 is what the master reads";
    EXPECT_EQ(registerText(), QStringLiteral("2468"));
}

TEST_F(SimulateOnlineTest, ASlavePortThatCannotBeOpenedFailsTheRunOnce)
{
    writeImage(9);
    const QString port = QStringLiteral("/nonexistent/ttyX9");
    EXPECT_EQ(run({QStringLiteral("--online"), port, QStringLiteral("--ticks"), QStringLiteral("3"),
                   QStringLiteral("--dump")}),
              2);
    EXPECT_EQ(err.count(port), 1) << err.toStdString();
}

} // namespace
