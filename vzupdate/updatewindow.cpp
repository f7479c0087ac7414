/*
 * Shows a window where the customer picks a serial port and sends one fixed image file to the
 * panel. The constructor builds the widgets, fills the port list through setPort and wires the
 * Start button to start. start runs a DownloadRun to completion inside the click handler, passes
 * its status and progress signals to the label and bar, then shows the outcome. The driver and
 * register image are members, so every download from this window reuses them, and all texts follow
 * the language object the window keeps by reference.
 */
#include "vzupdate/updatewindow.h"

#include "core/text/interfacelanguage.h"

#include "core/devicelink/downloadrun.h"
#include "core/devicelink/downloadtexts.h"
#include "core/devicelink/portchoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace brevix {

namespace {

const Message kTitle{QStringLiteral("更新面板程序"), QStringLiteral("Update the panel")};
const Message kPort{QStringLiteral("下载端口:"), QStringLiteral("Download port:")};
const Message kStart{QStringLiteral("开始下载"), QStringLiteral("Start")};
const Message kDone{QStringLiteral("下载完成！"), QStringLiteral("Download complete!")};
const Message kUnconfirmed{
    QStringLiteral("下载完成，但面板未确认部分数据块，请重新下载。"),
    QStringLiteral("Sent, but the panel did not confirm every block: please download again.")};

} // namespace

UpdateWindow::UpdateWindow(const QString &imagePath, const InterfaceLanguage &language,
                           QWidget *parent)
    : QWidget(parent), m_imagePath(imagePath), m_language(language), m_ports(new QComboBox(this)),
      m_start(new QPushButton(kStart.text(language.current()), this)), m_status(new QLabel(this)),
      m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("VZUpdate"));
    setWindowTitle(kTitle.text(language.current()));
    // Editable so a port missing from the list can be typed. NoInsert keeps typed text out of the
    // item list.
    m_ports->setEditable(true);
    m_ports->setInsertPolicy(QComboBox::NoInsert);
    m_ports->setMinimumWidth(240);
    m_progress->setRange(0, 100);
    m_status->setText(downloadtext::kReady.text(language.current()));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(kPort.text(language.current()), this), 0, 0);
    layout->addWidget(m_ports, 0, 1);
    layout->addWidget(m_start, 0, 2);
    layout->addWidget(m_status, 1, 0, 1, 3);
    layout->addWidget(m_progress, 2, 0, 1, 3);
    connect(m_start, &QPushButton::clicked, this, &UpdateWindow::start);
    setPort(defaultDownloadPort());
}

void UpdateWindow::setPort(const QString &port)
{
    // Rebuilds the list on every call. A port that is not currently available is put first so it
    // can still be selected. An empty port leaves the first listed port current.
    m_ports->clear();
    m_ports->addItems(availableSerialPorts());
    if (!port.isEmpty() && m_ports->findText(port) < 0)
        m_ports->insertItem(0, port);
    if (!port.isEmpty())
        m_ports->setCurrentText(port);
}

void UpdateWindow::start()
{
    // Refuses to start a second run while one is in progress. The button is also disabled for that
    // time.
    if (m_running)
        return;
    m_running = true;
    m_start->setEnabled(false);
    // The run is local, so it and its connections end when start returns.
    DownloadRun run(m_driver, m_registers);
    run.setLanguage(m_language.current());
    run.setPort(m_ports->currentText().trimmed());
    run.setImageFile(m_imagePath);
    connect(&run, &DownloadRun::statusChanged, m_status,
            [this](const Message &m) { m_status->setText(m.text(m_language.current())); });
    connect(&run, &DownloadRun::progressChanged, m_progress, &QProgressBar::setValue);
    // Blocks until the download ends.
    const DownloadReport report = run.run();
    m_running = false;
    m_start->setEnabled(true);
    // A port failure gets a message box. Any other failure leaves the last status the run
    // reported, and a success shows either the done text or the unconfirmed text.
    if (report.outcome == DownloadOutcome::PortFailed)
        QMessageBox::information(this, downloadtext::kPortBusyTitle,
                                 downloadtext::kPortBusyBox.text(m_language.current()));
    else if (report.succeeded())
        m_status->setText(
            (report.fullyConfirmed() ? kDone : kUnconfirmed).text(m_language.current()));
}

} // namespace brevix
