#pragma once

#include "core/elements/devicetable.h"
#include "core/model/project.h"

#include <QDialog>
#include <QSize>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace brevix {

class ColorSwatch;
class InterfaceLanguage;
class Project;
struct PageRecord;
struct SlotValues;

// The frame every element property dialog shares: position and size fields, move lock, the
// two colour panels and the OK/Cancel strip. The dialog edits one slot of one page: it loads the
// slot when shown and writes it back only on an OK that validates; Cancel writes nothing.
class ElementDialog : public QDialog
{
    Q_OBJECT

public:
    ElementDialog(InterfaceLanguage &language, const QString &name, const QString &caption,
                  QWidget *parent = nullptr);

    // Loads slot of page into the controls, with the position limits from the page size.
    void load(Project &project, int page, int slot);
    // Validates and, when the fields are good, writes them into the bound slot.
    bool store();
    // The whole round: load, show modally, store on OK. True when the slot was written.
    bool edit(Project &project, int page, int slot);

    void accept() override;

    QSpinBox *leftBox() const { return m_left; }
    QSpinBox *topBox() const { return m_top; }
    QSpinBox *widthBox() const { return m_width; }
    QSpinBox *heightBox() const { return m_height; }
    QCheckBox *moveLockBox() const { return m_moveLock; }
    ColorSwatch *backSwatch() const { return m_back; }
    ColorSwatch *foreSwatch() const { return m_fore; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    // A device chooser's "?" asks for the device help of link (0 or 1).
    void deviceHelpRequested(int link);

protected:
    const InterfaceLanguage &language() const { return m_language; }
    // For windows the dialog opens that take the interface language object itself.
    InterfaceLanguage &interfaceLanguage() const { return m_language; }
    // The type's own fields.
    virtual void loadFields(const Project &project, int page, int slot) = 0;
    // Checks the fields; shows its own message and returns false to keep the dialog open.
    virtual bool validateFields() { return true; }
    virtual void storeFields(Project &project, int page, int slot) = 0;

    // The slot being edited as it stands in the project (before this OK writes it).
    SlotValues boundSlot() const;

    // Where the type's controls go, above the common fields.
    QVBoxLayout *body() const { return m_body; }
    QGroupBox *commonBox() const { return m_commonBox; }
    // A warning box owned by the dialog with the editor's title.
    void warn(const QString &text);
    // The project and slot being edited (between load and the end of the dialog).
    Project *boundProject() const { return m_project; }
    // False, after a warning that names the element and device, when the address in pending
    // cannot be held by the element's compiled record.
    bool acceptAddress(const SlotValues &pending);
    // The same for dialogs with a device list of their own: refused (the reason shown, the list
    // focused) when the list is empty or the record cannot address the device chosen in it.
    bool acceptChosenDevice(const SlotValues &pending, QComboBox *deviceBox,
                            const AddressDevices &devices);

    void showEvent(QShowEvent *event) override;

private:
    QSpinBox *addSpin(QGridLayout *grid, int row, int column, const QString &name,
                      const QString &labelName, const QString &label);

    InterfaceLanguage &m_language;
    Project *m_project = nullptr;
    int m_page = 0;
    int m_slot = 0;
    QVBoxLayout *m_body = nullptr;
    QGroupBox *m_commonBox = nullptr;
    QSpinBox *m_left = nullptr;
    QSpinBox *m_top = nullptr;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    QCheckBox *m_moveLock = nullptr;
    ColorSwatch *m_back = nullptr;
    ColorSwatch *m_fore = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace brevix
