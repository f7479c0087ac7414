// Loading the working-parameter dialog from the project and storing it back.
#include "builder/settings/systemsetdialog.h"

#include "builder/elements/colorswatch.h"
#include "builder/settings/settingswidgets.h"
#include "core/model/project.h"
#include "core/settings/projectsettings.h"
#include "core/text/interfacelanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

namespace brevix {

namespace {

void setIndex(QComboBox *box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

} // namespace

bool SystemSetDialog::edit(Project &project)
{
    const Result loaded = load(project);
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.left(), std::max(0, frame.top() - 80));
    }
    m_tabs->setCurrentIndex(0);
    if (!loaded.ok())
        QMessageBox::warning(parentWidget(), kBuilderTitle, m_language.text(loaded.message()));
    const bool confirmed = exec() == QDialog::Accepted;
    m_project = nullptr;
    return confirmed;
}

Result SystemSetDialog::load(Project &project)
{
    m_project = &project;
    ProjectSettings s(project.settings());
    DeviceDatabase database(m_databasePath);
    const Result opened = database.open();
    {
        const QSignalBlocker blocker(m_family);
        m_family->clear();
        m_family->addItems(database.LoadDeviceSort());
        setIndex(m_family, s.LinkDeviceSort(0));
    }
    setIndex(m_fastReadDevice, s.FastReadDevice());
    showFamilyDevices(m_family->currentIndex());
    setIndex(m_fastReadDevice, s.FastReadDevice());

    setIndex(m_model, s.PanelModel());
    setIndex(m_startLanguage, s.StartLanguage());
    m_station[0]->setText(QString::number(s.Link1StationId()));
    m_station[1]->setText(QString::number(s.Link2StationId()));
    setIndex(m_baud[0], s.Link1Baud());
    setIndex(m_baud[1], s.Link2Baud());
    m_timeout[0]->setText(QString::number(s.Link1Timeout()));
    m_timeout[1]->setText(QString::number(s.Link2Timeout()));
    setIndex(m_port[0], s.Link1Port());
    setIndex(m_port[1], s.Link2Port());
    for (int link = 0; link < 2; ++link) {
        setIndex(m_parity[link], s.LinkParity(link));
        setIndex(m_dataBits[link], s.LinkDataBits(link));
        setIndex(m_stopBits[link], s.LinkStopBits(link));
    }
    setIndex(m_link2Protocol, 0);
    setIndex(m_rs485Mode, s.Rs485IdMode());
    setIndex(m_registersPerId, s.RegistersPerId());
    m_link1FailAlarm->setChecked(s.Link1FailAlarm());

    m_initialPage->setValue(s.InitialPage());
    m_screenSaver->setValue(s.ScreenSaverMinutes());
    m_password->setText(QString::fromLatin1(s.SuperPassword()));
    setIndex(m_homeKey, s.HomeKeyAction());
    m_focusColor->setColorValue(s.FocusColor());
    m_boldFocus->setChecked(s.BoldFocusCursor());
    m_extendedLeds->setChecked(s.ExtendedLeds());
    m_extendedKeys->setChecked(s.ExtendedKeys());
    m_noDigitKeys->setChecked(s.NoDigitKeys());
    m_clockMacro->setChecked(s.ClockMacro());

    m_autoPageSwitch->setChecked(s.AutoPageSwitch());
    m_reportPage->setChecked(s.ReportPage());
    m_pageSwitchRegister->setValue(s.PageSwitchRegister());
    m_pageReportRegister->setValue(s.PageReportRegister());
    {
        // The length is set before the start so the start's bound is the stored area's.
        const QSignalBlocker blocker(m_fastWrite);
        m_fastWrite->setChecked(s.GlobalFastWrite());
    }
    m_fastReadLength->setValue(s.FastReadLength());
    m_fastWriteLength->setValue(s.FastWriteLength());
    refreshBounds();
    m_fastReadStart->setValue(s.FastReadStart());
    m_fastWriteStart->setValue(s.FastWriteStart());
    setIndex(m_adType, s.AdInputType());
    setIndex(m_daType, s.DaOutputType());
    m_adRegister->setValue(s.AdRegister());
    m_daRegister->setValue(s.DaRegister());

    setIndex(m_canFunction, s.CanFunction());
    setIndex(m_canBaud, s.CanBaud());
    setIndex(m_canFormat, s.CanFrameFormat());
    setIndex(m_canType, s.CanFrameType());
    m_canNodeId->setValue(s.CanNodeId());
    setIndex(m_canNodeStart, s.CanNodeStart());
    m_tpdoInhibit->setValue(s.TpdoInhibit());
    m_canShareId->setValue(s.CanShareId());
    m_canAccept3->setValue(s.CanShareAccept3());
    m_canAccept4->setValue(s.CanShareAccept4());
    m_canAccept5->setValue(s.CanShareAccept5());
    m_canRtuId->setValue(s.CanRtuId());
    m_canRtuAccept->setValue(s.CanRtuAccept());
    m_recipeEnable->setChecked(s.RecipeEnable());
    m_recipeAddress->setValue(s.RecipePlcAddress());
    m_recipeLength->setValue(s.RecipeLength());
    m_recipeCount->setValue(s.RecipeCount());

    m_pageBackColor->setColorValue(s.PageDefaultBackColor());
    setIndex(m_defaultFont, s.DefaultFont());
    m_textBackColor->setColorValue(s.TextDefaultBackColor());
    m_textForeColor->setColorValue(s.TextDefaultForeColor());

    applyEnablingRules();
    refreshCaptions();
    return opened;
}

void SystemSetDialog::storeControls(ProjectRecord &record) const
{
    ProjectSettings s(record);
    // Only the model index is the dialog's; the word's upper bits are kept as they were.
    if (m_model->currentIndex() >= 0)
        record.WordA[0] = std::uint16_t((record.WordA[0] & ~0x3F) | m_model->currentIndex());
    s.setStartLanguage(indexOr(m_startLanguage, s.StartLanguage()));
    s.setLink1StationId(correctStationId(m_station[0]->text()).value);
    s.setLink2StationId(correctStationId(m_station[1]->text()).value);
    s.setLink1Baud(indexOr(m_baud[0], s.Link1Baud()));
    s.setLink2Baud(indexOr(m_baud[1], s.Link2Baud()));
    s.setLink1Timeout(correctTimeout(m_timeout[0]->text()).value);
    s.setLink2Timeout(correctTimeout(m_timeout[1]->text()).value);
    s.setLink1Port(indexOr(m_port[0], s.Link1Port()));
    s.setLink2Port(indexOr(m_port[1], s.Link2Port()));
    for (int link = 0; link < 2; ++link) {
        s.setLinkParity(link, indexOr(m_parity[link], s.LinkParity(link)));
        s.setLinkDataBits(link, indexOr(m_dataBits[link], s.LinkDataBits(link)));
        s.setLinkStopBits(link, indexOr(m_stopBits[link], s.LinkStopBits(link)));
    }
    s.setLinkDeviceSort(0, indexOr(m_family, s.LinkDeviceSort(0)));
    s.setRs485IdMode(indexOr(m_rs485Mode, s.Rs485IdMode()));
    s.setRegistersPerId(indexOr(m_registersPerId, s.RegistersPerId()));
    s.setLink1FailAlarm(m_link1FailAlarm->isChecked());

    s.setInitialPage(m_initialPage->value());
    s.setScreenSaverMinutes(m_screenSaver->value());
    s.setSuperPassword(m_password->text().toLatin1());
    s.setHomeKeyAction(indexOr(m_homeKey, s.HomeKeyAction()));
    s.setFocusColor(m_focusColor->colorValue());
    s.setBoldFocusCursor(m_boldFocus->isChecked());
    s.setExtendedLeds(m_extendedLeds->isChecked());
    s.setExtendedKeys(m_extendedKeys->isChecked());
    s.setNoDigitKeys(m_noDigitKeys->isChecked());
    s.setClockMacro(m_clockMacro->isChecked());

    s.setAutoPageSwitch(m_autoPageSwitch->isChecked());
    s.setReportPage(m_reportPage->isChecked());
    s.setPageSwitchRegister(m_pageSwitchRegister->value());
    s.setPageReportRegister(m_pageReportRegister->value());
    s.setFastReadDevice(indexOr(m_fastReadDevice, s.FastReadDevice()));
    s.setFastReadStart(m_fastReadStart->value());
    s.setFastReadLength(m_fastReadLength->value());
    s.setGlobalFastWrite(m_fastWrite->isChecked());
    s.setFastWriteStart(m_fastWriteStart->value());
    s.setFastWriteLength(m_fastWriteLength->value());
    s.setAdInputType(indexOr(m_adType, s.AdInputType()));
    s.setDaOutputType(indexOr(m_daType, s.DaOutputType()));
    s.setAdRegister(m_adRegister->value());
    s.setDaRegister(m_daRegister->value());

    s.setCanFunction(indexOr(m_canFunction, s.CanFunction()));
    s.setCanBaud(indexOr(m_canBaud, s.CanBaud()));
    s.setCanFrameFormat(indexOr(m_canFormat, s.CanFrameFormat()));
    s.setCanFrameType(indexOr(m_canType, s.CanFrameType()));
    s.setCanNodeId(m_canNodeId->value());
    s.setCanNodeStart(indexOr(m_canNodeStart, s.CanNodeStart()));
    s.setTpdoInhibit(m_tpdoInhibit->value());
    s.setCanShareId(m_canShareId->value());
    s.setCanShareAccept3(m_canAccept3->value());
    s.setCanShareAccept4(m_canAccept4->value());
    s.setCanShareAccept5(m_canAccept5->value());
    s.setCanRtuId(m_canRtuId->value());
    s.setCanRtuAccept(m_canRtuAccept->value());
    s.setRecipeEnable(m_recipeEnable->isChecked());
    s.setRecipePlcAddress(m_recipeAddress->value());
    s.setRecipeLength(m_recipeLength->value());
    s.setRecipeCount(m_recipeCount->value());

    s.setPageDefaultBackColor(m_pageBackColor->colorValue());
    s.setDefaultFont(indexOr(m_defaultFont, s.DefaultFont()));
    s.setTextDefaultBackColor(m_textBackColor->colorValue());
    s.setTextDefaultForeColor(m_textForeColor->colorValue());
}

Result SystemSetDialog::store()
{
    if (!m_project)
        return Result::failure(QStringLiteral("没有工程 ！"), QStringLiteral("No project!"));
    const Result ports = checkLinkPorts(m_port[0]->currentIndex(), m_port[1]->currentIndex());
    if (!ports.ok()) {
        QMessageBox::warning(this, kBuilderTitle, m_language.text(ports.message()));
        m_tabs->setCurrentIndex(0);
        m_port[1]->setFocus();
        return ports;
    }
    // The rules run on a copy: when the device database cannot be read, nothing is stored.
    auto settings = std::make_unique<ProjectRecord>(m_project->settings());
    storeControls(*settings);
    const InitializeOutcome outcome = initializeProject(*settings, m_databasePath);
    if (!outcome.result.ok()) {
        QMessageBox::warning(this, kBuilderTitle, m_language.text(outcome.result.message()));
        return outcome.result;
    }
    Project::CopyRecord(m_project->settings(), *settings);
    load(*m_project);
    emit settingsStored(outcome.initialized);
    return Result::success();
}

void SystemSetDialog::showRangeMessage(const Message &message)
{
    QMessageBox::information(this, kBuilderTitle, m_language.text(message));
}

void SystemSetDialog::checkStation(int link)
{
    if (m_checking)
        return;
    m_checking = true;
    const CorrectedField field = correctStationId(m_station[link]->text());
    m_station[link]->setText(QString::number(field.value));
    if (!field.message.isEmpty())
        showRangeMessage(field.message);
    m_checking = false;
}

void SystemSetDialog::checkTimeout(int link)
{
    if (m_checking)
        return;
    m_checking = true;
    const CorrectedField field = correctTimeout(m_timeout[link]->text());
    m_timeout[link]->setText(QString::number(field.value));
    if (!field.message.isEmpty())
        showRangeMessage(field.message);
    m_checking = false;
}

} // namespace brevix
