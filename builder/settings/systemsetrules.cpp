// The working-parameter dialog's live rules: which fields are enabled, the captions and hints
// that name link 1's first word device, and the register bounds that follow it.
#include "builder/settings/systemsetdialog.h"

#include "builder/settings/settingswidgets.h"
#include "core/text/interfacelanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace brevix {

void SystemSetDialog::showFamilyDevices(int family)
{
    DeviceDatabase database(m_databasePath);
    m_link1Devices = (family >= 0 && database.open()) ? database.devicesOf(family) : DeviceList{};
    const int kept = m_fastReadDevice->currentIndex();
    {
        const QSignalBlocker blocker(m_fastReadDevice);
        m_fastReadDevice->clear();
        for (const DeviceEntry &device : m_link1Devices.words)
            m_fastReadDevice->addItem(device.name);
        m_fastReadDevice->setCurrentIndex(std::min(kept, m_fastReadDevice->count() - 1));
    }
    refreshBounds();
    refreshCaptions();
    refreshAnalogueHints();
}

void SystemSetDialog::refreshBounds()
{
    const int max = m_link1Devices.wordMax(0);
    // The analogue registers and the fast write start are kept in 16-bit cells.
    const int max16 = std::min(max, 65535);
    setRegisterBound(m_pageSwitchRegister, max);
    setRegisterBound(m_pageReportRegister, max);
    setRegisterBound(m_adRegister, max16);
    setRegisterBound(m_daRegister, max16);
    setRegisterBound(m_fastWriteStart, max16 - m_fastWriteLength->value());
    setRegisterBound(m_fastReadStart, max - m_fastReadLength->value());
}

void SystemSetDialog::refreshCaptions()
{
    const RegisterCaptions c = registerCaptions(
        m_language.current(), m_fastReadDevice->currentText(), m_link1Devices.firstWordName());
    m_fastReadLabel->setText(c.fastRead);
    m_pageSwitchLabel->setText(c.pageRegister);
    m_pageReportLabel->setText(c.pageRegister);
    m_fastWriteLabel->setText(c.fastWriteStart);
    m_adLabel->setText(c.analogue);
    m_daLabel->setText(c.analogue);
}

void SystemSetDialog::refreshAnalogueHints()
{
    const QString caption = m_link1Devices.firstWordName() + QStringLiteral(":");
    const QString ad = adRegisterHint(m_adType->currentIndex(), m_adRegister->value(), caption)
                           .join(QLatin1Char('\n'));
    m_adType->setToolTip(ad);
    m_adCaption->setToolTip(ad);
    const QString da = daRegisterHint(m_daRegister->value(), caption).join(QLatin1Char('\n'));
    m_daType->setToolTip(da);
    m_daCaption->setToolTip(da);
}

void SystemSetDialog::applyEnablingRules()
{
    // One controller on an RS232 line: the ID mode is "单台" and has no register count.
    const bool rs232 = m_port[0]->currentIndex() == 0;
    if (rs232)
        m_rs485Mode->setCurrentIndex(0);
    m_rs485Mode->setEnabled(!rs232);
    m_registersPerId->setEnabled(!rs232 && m_rs485Mode->currentIndex() == 1);

    m_pageSwitchRegister->setEnabled(m_autoPageSwitch->isChecked());
    m_pageReportRegister->setEnabled(m_reportPage->isChecked());
    m_fastWriteStart->setEnabled(m_fastWrite->isChecked());
    m_fastWriteLength->setEnabled(m_fastWrite->isChecked());

    const bool canOpen = m_canFunction->currentIndex() == 2;
    for (QWidget *w : std::initializer_list<QWidget *>{m_canNodeId, m_canNodeStart, m_tpdoInhibit})
        w->setEnabled(canOpen);
    for (QWidget *w :
         {m_canShareId, m_canAccept3, m_canAccept4, m_canAccept5, m_canRtuId, m_canRtuAccept})
        w->setEnabled(!canOpen);

    for (QWidget *w : {m_recipeAddress, m_recipeLength, m_recipeCount})
        w->setEnabled(m_recipeEnable->isChecked());
    m_adRegister->setEnabled(m_adType->currentIndex() > 0);
    m_daRegister->setEnabled(m_daType->currentIndex() > 0);
    refreshAnalogueHints();
}

} // namespace brevix
