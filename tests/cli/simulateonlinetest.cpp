// builder-cli simulate --online: the page's values come from a libmodbus controller on a
// pseudo-terminal and presses reach it.
#include "cli/commands.h"
#include "tests/core/simulator/kxfixture.h"
#include "tests/core/simulator/ptycontroller.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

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

} // namespace
