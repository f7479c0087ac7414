#pragma once

#include "builder/elements/elementdialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace brevix {

class WordDeviceChooser;

// Properties of a trend graph: the word register it plots, its scales, grid, sampling and the
// time labels under the plot.
class TrendGraphDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit TrendGraphDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    WordDeviceChooser *deviceChooser() const { return m_chooser; }
    QComboBox *dataTypeBox() const { return m_dataType; }
    QSpinBox *fullScaleBox() const { return m_full; }
    QSpinBox *zeroScaleBox() const { return m_zero; }
    QSpinBox *horizontalGridBox() const { return m_horizontal; }
    QSpinBox *verticalGridBox() const { return m_vertical; }
    QSpinBox *acquisitionBox() const { return m_acquisition; }
    QSpinBox *intervalBox() const { return m_interval; }
    QCheckBox *gridBox() const { return m_grid; }
    QCheckBox *timeLabelBox() const { return m_timeLabels; }
    QComboBox *labelFontBox() const { return m_labelFont; }
    QComboBox *labelFormatBox() const { return m_labelFormat; }

    // The data type handler (ComboBox1Change): the full scale's range follows it.
    void dataTypeChanged();

protected:
    void loadFields(const Project &project, int page, int slot) override;
    bool validateFields() override;
    void storeFields(Project &project, int page, int slot) override;

private:
    QWidget *buildBasicTab();
    QWidget *buildControlTab();
    void timeLabelsClicked();
    void applyFields(SlotValues &v) const;

    WordDeviceChooser *m_chooser = nullptr;
    QComboBox *m_dataType = nullptr;
    QSpinBox *m_full = nullptr;
    QSpinBox *m_zero = nullptr;
    QSpinBox *m_horizontal = nullptr;
    QSpinBox *m_vertical = nullptr;
    QCheckBox *m_grid = nullptr;
    QLabel *m_acquisitionLabel = nullptr;
    QSpinBox *m_acquisition = nullptr;
    QLabel *m_intervalLabel = nullptr;
    QSpinBox *m_interval = nullptr;
    QLabel *m_intervalUnit = nullptr;
    QCheckBox *m_timeLabels = nullptr;
    QComboBox *m_labelFont = nullptr;
    QComboBox *m_labelFormat = nullptr;
    QLabel *m_labelFontLabel = nullptr;
    QLabel *m_labelFormatLabel = nullptr;
};

} // namespace brevix
