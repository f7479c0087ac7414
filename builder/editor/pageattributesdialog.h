#pragma once

#include "core/editing/pageattributes.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace brevix {

class ColorSwatch;
class InterfaceLanguage;
class Project;

// The page attributes dialog (GroupBoxMenu, "画面属性"): number, description, background colour
// and register-address offset of a page, written on OK; and the page each panel key jumps to
// while the page is shown, written the moment a target is chosen, so Cancel keeps them.
class PageAttributesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PageAttributesDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    // Loads page, shows the dialog modally and writes the attributes on OK. True when confirmed;
    // the page may then have moved to a new number (the project's current page names it).
    bool edit(Project &project, int page);
    void load(Project &project, int page);
    // Writes the attributes into the page; false (with a warning, nothing written) when the new
    // number is refused.
    bool store();
    void accept() override;

    QLineEdit *nameEdit() const { return m_name; }
    QSpinBox *numberBox() const { return m_number; }
    ColorSwatch *colorSwatch() const { return m_color; }
    QWidget *offsetPanel() const { return m_offsetPanel; }
    QSpinBox *offsetBox() const { return m_offset; }
    QTableWidget *keyGrid() const { return m_keys; }
    QLabel *jumpLabel() const { return m_jumpLabel; }
    QComboBox *pageList() const { return m_pages; }
    QSpinBox *targetBox() const { return m_target; }
    QWidget *passwordPanel() const { return m_passwordPanel; }
    QSpinBox *passwordPageBox() const { return m_passwordPage; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    // A key target was written into the page (the project changed even if the dialog is then
    // cancelled).
    void keyTargetWritten();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildPageBox();
    QWidget *buildKeyBox();
    // StringGrid2SelectCell: the caption, the page list and the number follow the key row.
    void selectKey(int row);
    // JumpingPageChange / SpinEdit10Change: the target of the selected key, written at once.
    void targetChosen(int target);
    void showTarget(int target);
    QString targetText(int target) const;

    InterfaceLanguage &m_language;
    Project *m_project = nullptr;
    int m_page = 0;
    int m_row = 0;
    bool m_loading = false;
    PageAttributes m_loaded;

    QLineEdit *m_name = nullptr;
    QSpinBox *m_number = nullptr;
    ColorSwatch *m_color = nullptr;
    QWidget *m_offsetPanel = nullptr;
    QSpinBox *m_offset = nullptr;
    QTableWidget *m_keys = nullptr;
    QLabel *m_jumpLabel = nullptr;
    QComboBox *m_pages = nullptr;
    QSpinBox *m_target = nullptr;
    QWidget *m_passwordPanel = nullptr;
    QSpinBox *m_passwordPage = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace brevix
