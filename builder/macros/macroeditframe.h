#pragma once

#include "core/macros/macroediting.h"
#include "core/macros/macrorow.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace brevix {

class FloatingPanel;
class InterfaceLanguage;
class Project;

// The clock macro editor: a window that stays on top, a grid of the 100 rows, floating panels to
// enter one row, a context menu with undo, clipboard, store, file and print commands.
class MacroEditFrame : public QWidget
{
    Q_OBJECT
public:
    static const QString kCaption; // "Clock 宏 (100ms)"

    explicit MacroEditFrame(InterfaceLanguage &language, QWidget *parent = nullptr);

    // Shows the macro of the project saved at projectPath: reads link 1's first word device from
    // the project's device lists, loads the store, hides the panels, clears the modified flag.
    void showFor(const Project &project, const QString &projectPath);
    // Reloads the stored rows (the build compiles the stored macro, and the editor follows it).
    Result ADOLoadFile();
    // Label checks, then the store rewritten; a box on failure.
    bool ADOSaveFile();
    const QString &projectPath() const { return m_projectPath; }

    // Row commands (as the context menu runs them).
    void selectRow(int row);
    int currentRow() const { return m_row; }
    void undo();
    void redo();
    void cutRow();
    void copyRow();
    void pasteRow();
    void deleteRow();
    void deleteAll();
    bool importFrom(const QString &path);
    bool exportTo(const QString &chosen);
    void printTo(QPrinter &printer);
    // The printed page's lines: heading, underscores, empty line, the rows' text forms.
    QStringList printLines() const;

    // Input panel commands.
    void chooseCommand(int code); // as the command panel's OK with that code checked
    // The operand panel for operand (0..2) filled and confirmed; false when refused (a box).
    bool enterOperand(int operand, bool isRegister, const QString &text);
    void enterText(const QString &text); // the comment or CHR text
    void setDoubleWord(bool on);
    void setSigned(bool on);
    bool updateRow();
    bool insertRow();
    void previousRow();
    void nextRow();

    const MacroRows &rows() const { return m_rows; }
    bool modified() const { return m_modified; }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    QTableWidget *grid() const { return m_grid; }
    QMenu *contextMenu() const { return m_menu; }
    FloatingPanel *inputPanel() const { return m_inputPanel; }
    FloatingPanel *commandPanel() const { return m_commandPanel; }
    FloatingPanel *operandPanel() const { return m_operandPanel; }
    FloatingPanel *textPanel() const { return m_textPanel; }
    QString registerCaption() const;

    // Replaceable for tests: the question boxes (true = Yes) and the file and print dialogs.
    std::function<bool(const QString &question)> ask;
    std::function<QString(bool save)> chooseFile;
    std::function<bool(QPrinter &printer)> setUpPrinter;

signals:
    void modifiedChanged(bool modified);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildGrid();
    void buildMenu();
    void buildInputPanel();
    void buildCommandPanel();
    void buildOperandPanel();
    void buildTextPanel();
    void refreshGrid();
    void refreshRow(int row);
    void changed();
    void setModified(bool modified);
    void loadPanel();
    void hideEntryPanels();
    void showPanelState();
    void enableByCode();
    void openCommandPanel();
    void openOperandPanel(int operand);
    void confirmOperandPanel();
    void confirmCommandPanel();
    void inform(const Message &message);
    void warn(const Message &message);
    void openMacroFile();
    void saveMacroFileAs();
    void print();
    void updateMenu();

    InterfaceLanguage &m_language;
    QString m_projectPath;
    QString m_registerName = QStringLiteral("D");
    int m_registerMax = 65535;

    MacroRows m_rows;
    MacroUndoHistory m_history;
    std::optional<MacroRow> m_clipboard;
    bool m_modified = false;
    int m_row = 0;
    MacroPanelState m_panel;
    int m_operandIndex = 0;

    QTableWidget *m_grid = nullptr;
    QTimer *m_rowLoad = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_save = nullptr;
    QAction *m_paste = nullptr;

    FloatingPanel *m_inputPanel = nullptr;
    QLineEdit *m_rowText = nullptr;
    QLineEdit *m_commandText = nullptr;
    QPushButton *m_operandButtons[3] = {};
    QLineEdit *m_operandTexts[3] = {};
    QCheckBox *m_doubleWord = nullptr;
    QCheckBox *m_signed = nullptr;
    QPushButton *m_insert = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_delete = nullptr;

    FloatingPanel *m_commandPanel = nullptr;
    QList<QRadioButton *> m_commandChoices;

    FloatingPanel *m_operandPanel = nullptr;
    QRadioButton *m_constantChoice = nullptr;
    QRadioButton *m_registerChoice = nullptr;
    QLineEdit *m_operandValue = nullptr;
    QLabel *m_operandHint = nullptr;

    FloatingPanel *m_textPanel = nullptr;
    QLineEdit *m_textValue = nullptr;
};

} // namespace brevix
