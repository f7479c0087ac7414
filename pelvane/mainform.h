#pragma once

#include "core/simulator/panelface.h"
#include "core/simulator/registermemory.h"
#include "core/simulator/simulatorsession.h"
#include "core/text/interfacelanguage.h"
#include "pelvane/pageview.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

class QFrame;
class QMenu;

namespace brevix::sim {
class OnlineSession;
class OnlineSlave;
} // namespace brevix::sim

namespace brevix::pelvane {

class FaceKeyButton;
class KeySounds;
class NumericKeyFrm;

// Where a simulator instance lives: the working folder (KX.bin, Link1.Dat, Link2.Dat), its
// instance number and the folder of the key sounds.
struct PelvaneSetup
{
    QString workFolder;
    int instance = 1;
    QString soundFolder;
    Language language = Language::Chinese;
    // Online simulation: poll the controller on link 1 through this port (empty = offline).
    bool online = false;
    QString onlinePort{};
};

// The main window (TMainForm): the panel front with its keys and lamps, the display panel
// hosting the page view, the system timers, page changes, export and shut-down.
class MainForm : public QWidget
{
    Q_OBJECT
public:
    explicit MainForm(const PelvaneSetup &setup, QWidget *parent = nullptr);
    ~MainForm() override;

    // Start-up after the window is shown: run folder, register files, the image, the start
    // page. False when the program must end (no image).
    bool openSimulation();
    // A request another program sent (the window messages of the panel tool).
    void handleRequest(int message, qint64 parameter);
    // Saves the word registers and cleans the run folder (the "Yes" of the shut-down question).
    void shutDown();

    sim::SimulatorSession &session() { return m_session; }
    sim::RegisterMemory &memory() { return m_memory; }
    PageView *pageView() const { return m_pageView; }
    NumericKeyFrm *keypad() const { return m_keypad; }
    FaceKeyButton *faceKey(int buttonIndex) const { return m_keys[buttonIndex]; }
    const sim::FaceLayout &faceLayout() const { return m_layout; }
    QString runFolder() const;
    // The online link as the controller's master, or null.
    sim::OnlineSession *online() const { return m_online.get(); }
    // The online link as the controller's slave (the "Modbus RTU Slave" families), or null.
    sim::OnlineSlave *onlineSlave() const { return m_slave.get(); }
    // What the face shows about the online link (empty offline).
    QString linkStatusText() const;
    bool exportPage(const QString &path) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void applyLayout();
    void faceKeyClicked(int keyNumber);
    void rebuildPageView();
    sim::FaceState faceState() const;
    void labelKeys();
    void afterPageChange(const sim::Notice &notice);
    void tick100ms();
    void tick500ms();
    void tick1s();
    void askExport();
    void centreOnScreen();
    void startOnline(const sim::DownloadImage &image);
    void onlineTick();
    void onlineAnswered();
    void operatorActedOnline();
    void showLinkStatus();
    const Message *onlineLinkError() const;
    QRect linkStatusRect() const;

    PelvaneSetup m_setup;
    InterfaceLanguage m_language;
    sim::RegisterMemory m_memory;
    sim::SimulatorSession m_session{m_memory};
    sim::FaceLayout m_layout;
    KeySounds *m_sounds;
    NumericKeyFrm *m_keypad;
    QFrame *m_displayPanel;
    QPointer<PageView> m_pageView;
    std::array<FaceKeyButton *, sim::kFaceKeyCount> m_keys{};
    QMenu *m_menu = nullptr;
    QTimer m_timer100;
    QTimer m_timer500;
    QTimer m_timer1s;
    std::unique_ptr<sim::OnlineSession> m_online;
    std::unique_ptr<sim::OnlineSlave> m_slave;
    QString m_shownLinkStatus;
    int m_shownGeneration = -1;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_closing = false;
    bool m_shutDownDone = false;
    bool m_ended = false; // ended before the simulation ran (no image)
};

// The shut-down question.
inline const Message kQuitQuestion{QStringLiteral("是否退出程序 ？"),
                                   QStringLiteral("Exit the program?")};

} // namespace brevix::pelvane
