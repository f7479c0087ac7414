// Shows the three device-link dialogs at work against emulated panels, for looking at them on
// a screen: the download runs paced at the real line rate, the firmware update starts at once.
#include "builder/devicelink/downloaddialog.h"
#include "builder/devicelink/downloadportdialog.h"
#include "builder/devicelink/firmwaredialog.h"
#include "core/text/interfacelanguage.h"
#include "tests/e2e/e2esupport.h"
#include "tests/support/tempfolder.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace brevix;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Passing --en shows the dialogs in English; any other run shows them in Chinese.
    const InterfaceLanguage language(
        app.arguments().contains(QStringLiteral("--en")) ? Language::English : Language::Chinese);
    panelemu::EmulatorConfig panelConfig;
    panelConfig.own = {57600, 8, 'E', 1};
    panelConfig.pace = true;
    panelemu::PanelEmulator panel(panelConfig);
    panelemu::EmulatorConfig bootConfig;
    bootConfig.mode = panelemu::Mode::BootLoader;
    bootConfig.own = {115200, 8, 'E', 1};
    bootConfig.pace = true;
    panelemu::PanelEmulator boot(bootConfig);
    // Exits with 2 when either emulator fails to start.
    if (!panel.start() || !boot.start())
        return 2;
    TempFolder folder;
    // 150000 bytes make 74 blocks of at most 2048 bytes, so the paced download stays on screen for
    // a while.
    writeBytes(folder.file(QStringLiteral("KX.bin")), patternBytes(150000, 1));
    writeBytes(folder.file(QStringLiteral("SPI.bin")), patternBytes(3000, 2));

    DownloadPortDialog portDialog(language);
    portDialog.setPort(hostPort(panel));
    portDialog.move(20, 20);
    portDialog.show();

    DownloadDialog download(language);
    download.setPort(hostPort(panel));
    download.setFolder(folder.path());
    download.move(20, 160);
    download.show();

    FirmwareDialog firmware(language);
    firmware.setPort(hostPort(boot));
    firmware.move(520, 20);
    firmware.show();
    // Button1 is clicked 300 ms after the event loop starts; the firmware dialog is the context
    // object, so the call is dropped if the dialog is gone.
    QTimer::singleShot(300, &firmware, [&firmware] {
        firmware.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    });
    // Runs until the application quits, which by default happens when the last window is closed.
    return app.exec();
}
