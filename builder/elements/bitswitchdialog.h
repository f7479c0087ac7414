#pragma once

#include "builder/elements/elementdialog.h"
#include "core/elements/devicetable.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace brevix {

class BitAddressChooser;
class StyleCombos;

// Properties of a bit switch: the bit it changes, how (set ON, set OFF, momentary, alternate),
// the panel key that also works it, and on a second tab how it is drawn.
class BitSwitchDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit BitSwitchDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    BitAddressChooser *addressChooser() const { return m_chooser; }
    QRadioButton *functionButton(int function) const { return m_functions[function]; }
    int currentFunction() const { return m_function; }
    QComboBox *keyBox() const { return m_keys; }
    QCheckBox *invisibleBox() const { return m_invisible; }
    QCheckBox *passwordBox() const { return m_password; }
    StyleCombos *levelCombos() const { return m_level; }
    StyleCombos *styleCombos() const { return m_style; }
    QLineEdit *languageOneEdit() const { return m_one; }
    QLineEdit *languageTwoEdit() const { return m_two; }
    QTabWidget *tabs() const { return m_tabs; }

    // The key choice handler (FnKeyValChange).
    void keyChosen(int index);

protected:
    void loadFields(const Project &project, int page, int slot) override;
    bool validateFields() override;
    void storeFields(Project &project, int page, int slot) override;

private:
    QWidget *buildControlTab();
    QWidget *buildDisplayTab();
    void fill(SlotValues &v) const;

    AddressDevices m_devices;
    int m_function = 0;
    int m_loadedKey = 0;
    BitAddressChooser *m_chooser = nullptr;
    QRadioButton *m_functions[4] = {};
    QComboBox *m_keys = nullptr;
    QCheckBox *m_invisible = nullptr;
    QCheckBox *m_password = nullptr;
    StyleCombos *m_level = nullptr;
    StyleCombos *m_style = nullptr;
    QLineEdit *m_one = nullptr;
    QLineEdit *m_two = nullptr;
    QTabWidget *m_tabs = nullptr;
};

} // namespace brevix
