#pragma once

#include "builder/elements/elementdialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;

namespace brevix {

// Properties of a date or time display: its format (whose text is also the sample the editor
// draws), whether the operator may set the clock, border and font.
class DateTimeDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit DateTimeDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    QRadioButton *formatButton(int index) const { return m_formats[index]; }
    int currentFormat() const;
    QCheckBox *inputAllowedBox() const { return m_inputAllowed; }
    QComboBox *borderBox() const { return m_border; }
    QComboBox *fontBox() const { return m_font; }

protected:
    void loadFields(const Project &project, int page, int slot) override;
    void storeFields(Project &project, int page, int slot) override;

private:
    QRadioButton *m_formats[3] = {};
    QButtonGroup *m_formatGroup = nullptr;
    QCheckBox *m_inputAllowed = nullptr;
    QComboBox *m_border = nullptr;
    QComboBox *m_font = nullptr;
    QComboBox *m_alignment = nullptr;
    int m_loadedFont = 0;
};

} // namespace brevix
