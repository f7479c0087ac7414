#pragma once

#include "builder/elements/elementdialog.h"
#include "core/elements/devicetable.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace brevix {

class BitAddressChooser;

// Properties of a lamp: the bit it shows, positive or negative logic, and how it shows it (a
// circle, a square or one of two state texts) in the OFF and ON colours.
class LampDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit LampDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    BitAddressChooser *addressChooser() const { return m_chooser; }
    QComboBox *kindBox() const { return m_kind; }
    QRadioButton *positiveButton() const { return m_positive; }
    QRadioButton *negativeButton() const { return m_negative; }
    QLineEdit *stateOneEdit() const { return m_one; }
    QLineEdit *stateTwoEdit() const { return m_two; }

protected:
    void loadFields(const Project &project, int page, int slot) override;
    bool validateFields() override;
    void storeFields(Project &project, int page, int slot) override;

private:
    // Lamp kind handler (ComboBox1Change): only the dynamic character kind shows texts.
    void kindChanged();
    void fill(SlotValues &v) const;

    AddressDevices m_devices;
    int m_loadedKind = 0;
    BitAddressChooser *m_chooser = nullptr;
    QComboBox *m_kind = nullptr;
    QRadioButton *m_positive = nullptr;
    QRadioButton *m_negative = nullptr;
    QLabel *m_oneLabel = nullptr;
    QLabel *m_twoLabel = nullptr;
    QLineEdit *m_one = nullptr;
    QLineEdit *m_two = nullptr;
};

} // namespace brevix
