#pragma once

#include "builder/elements/elementdialog.h"

class QSpinBox;

namespace brevix {

class StyleCombos;
class WordDeviceChooser;

// Properties of an ASCII-Chinese text: the string held in consecutive controller registers from
// the first register on, its length in characters and its look.
class AsciiChineseDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit AsciiChineseDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    WordDeviceChooser *deviceChooser() const { return m_chooser; }
    QSpinBox *lengthBox() const { return m_length; }
    StyleCombos *styleCombos() const { return m_style; }

protected:
    void loadFields(const Project &project, int page, int slot) override;
    bool validateFields() override;
    void storeFields(Project &project, int page, int slot) override;

private:
    void applyFields(SlotValues &v) const;

    WordDeviceChooser *m_chooser = nullptr;
    QSpinBox *m_length = nullptr;
    StyleCombos *m_style = nullptr;
};

} // namespace brevix
