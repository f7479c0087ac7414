#pragma once

#include "builder/elements/elementdialog.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace brevix {

class WordDeviceChooser;

// Properties of a bar graph: the word register it shows, the direction the bar grows, its fill
// pattern, and full and zero scale as constants or read from registers.
class BarGraphDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit BarGraphDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    WordDeviceChooser *deviceChooser() const { return m_chooser; }
    QComboBox *dataTypeBox() const { return m_dataType; }
    QComboBox *directionBox() const { return m_direction; }
    QComboBox *patternBox() const { return m_pattern; }
    QSpinBox *fullScaleBox() const { return m_full; }
    QSpinBox *zeroScaleBox() const { return m_zero; }
    QCheckBox *indirectFullBox() const { return m_indirectFull; }
    QCheckBox *indirectZeroBox() const { return m_indirectZero; }
    QSpinBox *fullRegisterBox() const { return m_fullRegister; }
    QSpinBox *zeroRegisterBox() const { return m_zeroRegister; }

    // The data type handler (ComboBox1Change): both constants' ranges follow it.
    void dataTypeChanged();
    // The indirect switches (CheckBox14Click, CheckBox15Click).
    void indirectChanged();

protected:
    void loadFields(const Project &project, int page, int slot) override;
    bool validateFields() override;
    void storeFields(Project &project, int page, int slot) override;

private:
    QWidget *buildAddressBox();
    QWidget *buildScaleBox();
    void registerLimitChanged(int maximum);
    void applyFields(SlotValues &v) const;

    WordDeviceChooser *m_chooser = nullptr;
    QComboBox *m_dataType = nullptr;
    QComboBox *m_direction = nullptr;
    QComboBox *m_pattern = nullptr;
    QSpinBox *m_full = nullptr;
    QSpinBox *m_zero = nullptr;
    QCheckBox *m_indirectFull = nullptr;
    QCheckBox *m_indirectZero = nullptr;
    QSpinBox *m_fullRegister = nullptr;
    QSpinBox *m_zeroRegister = nullptr;
};

} // namespace brevix
