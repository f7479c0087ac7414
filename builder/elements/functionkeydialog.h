#pragma once

#include "builder/elements/elementdialog.h"
#include "core/elements/functionkeyrules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace brevix {

class StyleCombos;

// Properties of a function key: its caption in both display languages, and either the page it
// jumps to or the built-in panel function it runs.
class FunctionKeyDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit FunctionKeyDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    QLineEdit *languageOneEdit() const { return m_one; }
    QLineEdit *languageTwoEdit() const { return m_two; }
    StyleCombos *styleCombos() const { return m_style; }
    QCheckBox *transparentBox() const { return m_transparent; }
    QCheckBox *passwordBox() const { return m_password; }
    QRadioButton *pageJumpButton() const { return m_pageJump; }
    QRadioButton *builtInButton() const { return m_builtIn; }
    QComboBox *targetList() const { return m_targets; }
    QComboBox *functionList() const { return m_functions; }

protected:
    void loadFields(const Project &project, int page, int slot) override;
    void storeFields(Project &project, int page, int slot) override;

private:
    QWidget *buildTextBox();
    QWidget *buildActionBox();
    FunctionKeyMode mode() const;
    void setMode(FunctionKeyMode mode);
    // RadioButton1Click: the page list for a jump, the function list for a built-in function.
    void modeChanged();
    // ComboBox1Change: entries from 15 on bring their own captions.
    void functionChanged(int function);

    QLineEdit *m_one = nullptr;
    QLineEdit *m_two = nullptr;
    StyleCombos *m_style = nullptr;
    QCheckBox *m_transparent = nullptr;
    QCheckBox *m_password = nullptr;
    QRadioButton *m_pageJump = nullptr;
    QRadioButton *m_builtIn = nullptr;
    QLabel *m_targetLabel = nullptr;
    QComboBox *m_targets = nullptr;
    QLabel *m_functionLabel = nullptr;
    QComboBox *m_functions = nullptr;
    // Stored values that no list entry shows are written back as they were.
    int m_loadedTarget = 0;
    int m_loadedFunction = 0;
};

} // namespace brevix
