#pragma once

#include "core/settings/projectinitialize.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace brevix {

class ColorSwatch;
class DeviceDatabase;
class InterfaceLanguage;
class Project;

// "设定VZ工作参数": the panel model, both controller links, page exchange registers, fast areas,
// analogue block, CAN, recipes and the editor defaults, with the device database of link 1's
// controller family. OK and Apply store the controls and run the working-parameter rules.
class SystemSetDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SystemSetDialog(InterfaceLanguage &language, QWidget *parent = nullptr);
    ~SystemSetDialog() override;

    // The device database read (the shipped one unless set, e.g. by tests).
    void setDatabasePath(const QString &path) { m_databasePath = path; }
    QString databasePath() const { return m_databasePath; }

    // Shows the dialog modally on the project's settings; true when OK stored them.
    bool edit(Project &project);
    // Fills every control from the project; a failure names the unreadable database (the
    // controls then show the stored values without device names).
    Result load(Project &project);
    // OK and Apply: refused (nothing stored) when both links share a port or the database
    // cannot be read; the refusal's message is handed back.
    Result store();

    // Controls the tests drive.
    QTabWidget *tabs() const { return m_tabs; }
    QComboBox *modelBox() const { return m_model; }
    QComboBox *familyBox() const { return m_family; }
    QComboBox *portBox(int link) const { return m_port[link]; }
    QLineEdit *stationEdit(int link) const { return m_station[link]; }
    QLineEdit *timeoutEdit(int link) const { return m_timeout[link]; }
    QComboBox *rs485ModeBox() const { return m_rs485Mode; }
    QComboBox *registersPerIdBox() const { return m_registersPerId; }
    QComboBox *fastReadDeviceBox() const { return m_fastReadDevice; }
    QSpinBox *fastReadStartBox() const { return m_fastReadStart; }
    QSpinBox *fastReadLengthBox() const { return m_fastReadLength; }
    QCheckBox *fastWriteCheck() const { return m_fastWrite; }
    QSpinBox *fastWriteStartBox() const { return m_fastWriteStart; }
    QSpinBox *fastWriteLengthBox() const { return m_fastWriteLength; }
    QSpinBox *pageSwitchRegisterBox() const { return m_pageSwitchRegister; }
    QComboBox *canFunctionBox() const { return m_canFunction; }
    QSpinBox *canShareIdBox() const { return m_canShareId; }
    QSpinBox *canNodeIdBox() const { return m_canNodeId; }
    QComboBox *adTypeBox() const { return m_adType; }
    QLabel *pageSwitchRegisterLabel() const { return m_pageSwitchLabel; }
    QPushButton *applyButton() const { return m_apply; }

    // Station number and time-out fields as typed: corrected in place, with the range message.
    void checkStation(int link);
    void checkTimeout(int link);

signals:
    // The settings were stored (OK or Apply): the rules' outcome for the status bar and lists.
    void settingsStored(const InitializedSettings &lists);

private:
    QWidget *buildLinksPage();
    QWidget *buildSystemPage();
    QWidget *buildExchangePage();
    QWidget *buildCanRecipePage();
    QWidget *buildDefaultsPage();
    QGroupBox *buildLinkGroup(int link, QWidget *parent);

    // Link 1's devices of the chosen family: fast-read list, captions and register bounds.
    void showFamilyDevices(int family);
    void refreshCaptions();
    void refreshBounds();
    void refreshAnalogueHints();
    void applyEnablingRules();
    void showRangeMessage(const Message &message);
    void storeControls(ProjectRecord &record) const;

    InterfaceLanguage &m_language;
    QString m_databasePath;
    Project *m_project = nullptr;
    DeviceList m_link1Devices;
    bool m_checking = false;

    QTabWidget *m_tabs = nullptr;
    QComboBox *m_model = nullptr;
    QComboBox *m_family = nullptr;
    QComboBox *m_link2Protocol = nullptr;
    QComboBox *m_port[2] = {};
    QLineEdit *m_station[2] = {};
    QComboBox *m_baud[2] = {};
    QLineEdit *m_timeout[2] = {};
    QComboBox *m_parity[2] = {};
    QComboBox *m_dataBits[2] = {};
    QComboBox *m_stopBits[2] = {};
    QComboBox *m_rs485Mode = nullptr;
    QComboBox *m_registersPerId = nullptr;
    QCheckBox *m_link1FailAlarm = nullptr;

    QComboBox *m_startLanguage = nullptr;
    QSpinBox *m_initialPage = nullptr;
    QSpinBox *m_screenSaver = nullptr;
    QLineEdit *m_password = nullptr;
    QComboBox *m_homeKey = nullptr;
    ColorSwatch *m_focusColor = nullptr;
    QCheckBox *m_boldFocus = nullptr;
    QCheckBox *m_extendedLeds = nullptr;
    QCheckBox *m_extendedKeys = nullptr;
    QCheckBox *m_noDigitKeys = nullptr;
    QCheckBox *m_clockMacro = nullptr;

    QCheckBox *m_autoPageSwitch = nullptr;
    QLabel *m_pageSwitchLabel = nullptr;
    QSpinBox *m_pageSwitchRegister = nullptr;
    QCheckBox *m_reportPage = nullptr;
    QLabel *m_pageReportLabel = nullptr;
    QSpinBox *m_pageReportRegister = nullptr;
    QLabel *m_fastReadLabel = nullptr;
    QComboBox *m_fastReadDevice = nullptr;
    QSpinBox *m_fastReadStart = nullptr;
    QSpinBox *m_fastReadLength = nullptr;
    QCheckBox *m_fastWrite = nullptr;
    QLabel *m_fastWriteLabel = nullptr;
    QSpinBox *m_fastWriteStart = nullptr;
    QSpinBox *m_fastWriteLength = nullptr;
    QLabel *m_adCaption = nullptr;
    QComboBox *m_adType = nullptr;
    QLabel *m_adLabel = nullptr;
    QSpinBox *m_adRegister = nullptr;
    QLabel *m_daCaption = nullptr;
    QComboBox *m_daType = nullptr;
    QLabel *m_daLabel = nullptr;
    QSpinBox *m_daRegister = nullptr;

    QComboBox *m_canFunction = nullptr;
    QComboBox *m_canBaud = nullptr;
    QComboBox *m_canFormat = nullptr;
    QComboBox *m_canType = nullptr;
    QSpinBox *m_canNodeId = nullptr;
    QComboBox *m_canNodeStart = nullptr;
    QSpinBox *m_tpdoInhibit = nullptr;
    QSpinBox *m_canShareId = nullptr;
    QSpinBox *m_canAccept3 = nullptr;
    QSpinBox *m_canAccept4 = nullptr;
    QSpinBox *m_canAccept5 = nullptr;
    QSpinBox *m_canRtuId = nullptr;
    QSpinBox *m_canRtuAccept = nullptr;
    QCheckBox *m_recipeEnable = nullptr;
    QSpinBox *m_recipeAddress = nullptr;
    QSpinBox *m_recipeLength = nullptr;
    QSpinBox *m_recipeCount = nullptr;

    ColorSwatch *m_pageBackColor = nullptr;
    QComboBox *m_defaultFont = nullptr;
    ColorSwatch *m_textBackColor = nullptr;
    ColorSwatch *m_textForeColor = nullptr;

    QPushButton *m_ok = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace brevix
