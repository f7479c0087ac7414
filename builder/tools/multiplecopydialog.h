#pragma once

#include "core/editing/multiplecopy.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace brevix {

class InterfaceLanguage;

// Multiple copy "多重复制" (objectName "MulripleCopyFrm"): the selected element copied into a grid
// on its page, the address counting on from copy to copy when "使用" is ticked.
class MultipleCopyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MultipleCopyDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    // Places the copies for the settings; the main window supplies it for the active page.
    using Runner = std::function<MultipleCopyOutcome(const MultipleCopySettings &)>;
    void setRunner(Runner runner) { m_runner = std::move(runner); }

    MultipleCopySettings settings() const;
    // "确认(&Y)": places the copies and closes, or shows why not and stays open.
    bool confirm();

    QSpinBox *columnsBox() const { return m_columns; }
    QSpinBox *rowsBox() const { return m_rows; }
    QSpinBox *horizontalGapBox() const { return m_horizontalGap; }
    QSpinBox *verticalGapBox() const { return m_verticalGap; }
    QCheckBox *useBox() const { return m_use; }
    QRadioButton *horizontalButton() const { return m_horizontal; }
    QRadioButton *verticalButton() const { return m_vertical; }

private:
    InterfaceLanguage &m_language;
    Runner m_runner;
    QSpinBox *m_columns = nullptr;
    QSpinBox *m_rows = nullptr;
    QSpinBox *m_horizontalGap = nullptr;
    QSpinBox *m_verticalGap = nullptr;
    QCheckBox *m_use = nullptr;
    QRadioButton *m_horizontal = nullptr;
    QRadioButton *m_vertical = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace brevix
