#pragma once

#include "core/tools/batchmodify.h"

#include <QDialog>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace brevix {

class ColorSwatch;
class InterfaceLanguage;

// Batch modification "批量修改" (objectName "BatchPerfectFrm"): one or more attributes of the
// pages, or of every element of one kind, over a range of pages, after a question. It cannot be
// undone; the page editors are closed first so none shows a stale page.
class BatchModifyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BatchModifyDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    // What the dialog works on and the main window's operations around the change.
    struct Hooks
    {
        Project *project = nullptr;
        int currentPage = 0;
        std::function<void()> closeEditors;
        std::function<void()> changed; // page list, modified flag, undo history
    };
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    void selectTarget(BatchTarget target);
    BatchTarget target() const { return m_target; }
    // The change the controls describe now.
    BatchChange change() const;
    // "执行": checks, asks, writes. Returns true when the pages were changed.
    bool execute();

    QRadioButton *targetButton(BatchTarget t) const { return m_targets[std::size_t(t)]; }
    QCheckBox *useBox(BatchAttribute a) const { return m_use[std::size_t(a)]; }
    QLabel *captionLabel(BatchAttribute a) const { return m_captions[std::size_t(a)]; }
    QWidget *attributeRow(BatchAttribute a) const { return m_rows[std::size_t(a)]; }
    ColorSwatch *colourSwatch(BatchAttribute a) const;
    QSpinBox *sizeBox(BatchAttribute a) const;
    QComboBox *choiceBox(BatchAttribute a) const;
    QSpinBox *firstPageBox() const { return m_first; }
    QSpinBox *lastPageBox() const { return m_last; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildAttribute(BatchAttribute a, QWidget *value);
    void refreshTarget();
    int attributeValue(BatchAttribute a) const;

    InterfaceLanguage &m_language;
    Hooks m_hooks;
    BatchTarget m_target = BatchTarget::Pages;
    std::array<QRadioButton *, kBatchTargetCount> m_targets{};
    std::array<QCheckBox *, kBatchAttributeCount> m_use{};
    std::array<QLabel *, kBatchAttributeCount> m_captions{};
    std::array<QWidget *, kBatchAttributeCount> m_rows{};
    std::array<QWidget *, kBatchAttributeCount> m_values{};
    QWidget *m_attributePanel = nullptr;
    QSpinBox *m_first = nullptr;
    QSpinBox *m_last = nullptr;
    QPushButton *m_current = nullptr;
    QPushButton *m_execute = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace brevix
