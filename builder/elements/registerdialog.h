#pragma once

#include "builder/elements/elementdialog.h"
#include "core/elements/devicetable.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace brevix {

class StyleCombos;
class WordDeviceChooser;

// Properties of a register element: the word register shown as a number, its format, the
// entry limits when the panel may set it, protection and the key-register condition.
class RegisterDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit RegisterDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    WordDeviceChooser *deviceChooser() const { return m_chooser; }
    QComboBox *dataTypeBox() const { return m_dataType; }
    QComboBox *numberFormatBox() const { return m_format; }
    QCheckBox *inputAllowedBox() const { return m_inputAllowed; }
    QCheckBox *signedBox() const { return m_signed; }
    QRadioButton *directUpperButton() const { return m_direct; }
    QRadioButton *indirectUpperButton() const { return m_indirect; }
    QSpinBox *upperLimitBox() const { return m_upper; }
    QSpinBox *lowerLimitBox() const { return m_lower; }
    QSpinBox *digitsBox() const { return m_digits; }
    QSpinBox *decimalsBox() const { return m_decimals; }
    QCheckBox *leadingZerosBox() const { return m_leadingZeros; }
    QCheckBox *passwordBox() const { return m_password; }
    StyleCombos *styleCombos() const { return m_style; }
    QSpinBox *keyRegisterBox() const { return m_keyRegister; }
    QLabel *keyRegisterLabel() const { return m_keyLabel; }
    QComboBox *conditionBox() const { return m_condition; }
    QComboBox *actionBox() const { return m_action; }

protected:
    void loadFields(const Project &project, int page, int slot) override;
    bool validateFields() override;
    void storeFields(Project &project, int page, int slot) override;

private:
    QWidget *buildRegisterBox();
    QWidget *buildLimitsBox();
    QWidget *buildDisplayBox();
    QWidget *buildConditionBox();

    // The number format and device handler (ComboBox3Change).
    void formatOrDeviceChanged();
    void deviceApplied();
    void inputAllowedClicked();
    // Both limit ranges from data type, signedness and the upper limit's kind.
    void applyLimitRanges();
    void conditionChanged();
    void fill(SlotValues &v) const;

    AddressDevices m_devices;
    int m_loadedDataType = 0;
    int m_loadedCondition = 0;
    int m_loadedAction = 0;
    WordDeviceChooser *m_chooser = nullptr;
    QComboBox *m_dataType = nullptr;
    QComboBox *m_format = nullptr;
    QCheckBox *m_inputAllowed = nullptr;
    QCheckBox *m_signed = nullptr;
    QRadioButton *m_direct = nullptr;
    QRadioButton *m_indirect = nullptr;
    QSpinBox *m_upper = nullptr;
    QSpinBox *m_lower = nullptr;
    QLabel *m_lowerLabel = nullptr;
    QSpinBox *m_digits = nullptr;
    QSpinBox *m_decimals = nullptr;
    QCheckBox *m_leadingZeros = nullptr;
    QCheckBox *m_password = nullptr;
    StyleCombos *m_style = nullptr;
    QLabel *m_keyLabel = nullptr;
    QSpinBox *m_keyRegister = nullptr;
    QComboBox *m_condition = nullptr;
    QLabel *m_actionLabel = nullptr;
    QComboBox *m_action = nullptr;
};

} // namespace brevix
