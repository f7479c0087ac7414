#pragma once

#include "builder/elements/elementdialog.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace brevix {

class WordDeviceChooser;

// Properties of the drawing shapes: rectangles and ellipses that move or hide under register
// control, the scale with its divisions and the line with its width.
class ShapeDialog : public ElementDialog
{
    Q_OBJECT

public:
    explicit ShapeDialog(InterfaceLanguage &language, QWidget *parent = nullptr);

    QCheckBox *fillBox() const { return m_fill; }
    WordDeviceChooser *deviceChooser() const { return m_chooser; }
    QCheckBox *horizontalMoveBox() const { return m_move[0]; }
    QCheckBox *verticalMoveBox() const { return m_move[1]; }
    QCheckBox *visibilityBox() const { return m_move[2]; }
    QSpinBox *controlRegisterBox(int index) const { return m_register[index]; }
    QComboBox *outlineBox() const { return m_outline; }
    QSpinBox *majorBox() const { return m_major; }
    QSpinBox *minorBox() const { return m_minor; }
    QComboBox *directionBox() const { return m_direction; }
    QSpinBox *widthOrKindBox() const { return m_widthOrKind; }
    QGroupBox *controlGroup() const { return m_controls; }
    QGroupBox *divisionGroup() const { return m_divisions; }

    // The three control switches (CheckBox2Click, CheckBox3Click, CheckBox5Click).
    void controlsChanged();

protected:
    void loadFields(const Project &project, int page, int slot) override;
    bool validateFields() override;
    void storeFields(Project &project, int page, int slot) override;

private:
    QGroupBox *buildControls();
    QGroupBox *buildDivisions();
    void registerLimitChanged(int maximum);
    void applyFields(SlotValues &v) const;

    QCheckBox *m_fill = nullptr;
    QGroupBox *m_controls = nullptr;
    WordDeviceChooser *m_chooser = nullptr;
    QCheckBox *m_move[3] = {};
    QSpinBox *m_register[3] = {};
    QLabel *m_outlineLabel = nullptr;
    QComboBox *m_outline = nullptr;
    QGroupBox *m_divisions = nullptr;
    QLabel *m_majorLabel = nullptr;
    QSpinBox *m_major = nullptr;
    QLabel *m_minorLabel = nullptr;
    QSpinBox *m_minor = nullptr;
    QLabel *m_directionLabel = nullptr;
    QComboBox *m_direction = nullptr;
    QLabel *m_widthOrKindLabel = nullptr;
    QSpinBox *m_widthOrKind = nullptr;
    int m_kind = 0;
    // A line is placed and sized on the page only: its geometry is written back as loaded.
    std::uint16_t m_lineGeometry[4] = {};
};

} // namespace brevix
