#include "builder/elements/shapedialog.h"

#include "builder/elements/addressreach.h"
#include "builder/elements/colorswatch.h"
#include "builder/elements/formrows.h"
#include "builder/elements/worddevicechooser.h"
#include "core/elements/shapefields.h"
#include "core/model/elementkind.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brevix {

ShapeDialog::ShapeDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupDrawPicture"), QStringLiteral("绘图元素属性 "),
                    parent)
{
    m_fill = namedCheck(this, QStringLiteral("CheckBox1"), QStringLiteral("填充"));
    body()->addWidget(m_fill);
    body()->addWidget(buildControls());
    body()->addWidget(buildDivisions());
    // Shapes have one colour; the page background is their second.
    backSwatch()->hide();
    if (auto *backLabel = commonBox()->findChild<QLabel *>(QStringLiteral("Label5")))
        backLabel->hide();
}

QGroupBox *ShapeDialog::buildControls()
{
    m_controls = new QGroupBox(QStringLiteral("控制"), this);
    m_controls->setObjectName(QStringLiteral("GroupBox2"));
    auto *layout = new QVBoxLayout(m_controls);
    m_chooser = new WordDeviceChooser(language(), m_controls);
    connect(m_chooser, &WordDeviceChooser::deviceHelpRequested, this,
            &ElementDialog::deviceHelpRequested);
    connect(m_chooser, &WordDeviceChooser::registerLimitChanged, this,
            &ShapeDialog::registerLimitChanged);
    // Only the device matters here: each control has its own register.
    m_chooser->registerBox()->hide();
    m_chooser->registerLabel()->hide();
    layout->addWidget(m_chooser);

    auto *grid = new QGridLayout;
    const QString names[3] = {QStringLiteral("CheckBox2"), QStringLiteral("CheckBox3"),
                              QStringLiteral("CheckBox5")};
    const QString texts[3] = {QStringLiteral("水平移动 ------>"),
                              QStringLiteral("垂直移动 ------>"),
                              QStringLiteral("可见度   ------>")};
    const QString edits[3] = {QStringLiteral("SpinEdit5"), QStringLiteral("SpinEdit6"),
                              QStringLiteral("SpinEdit7")};
    for (int i = 0; i < 3; ++i) {
        m_move[i] = namedCheck(m_controls, names[i], texts[i]);
        m_register[i] = namedSpin(m_controls, edits[i], 0, 0xFFFF);
        grid->addWidget(m_move[i], i, 0);
        grid->addWidget(m_register[i], i, 1);
        connect(m_move[i], &QCheckBox::toggled, this, &ShapeDialog::controlsChanged);
    }
    m_outlineLabel = namedLabel(m_controls, QStringLiteral("Label10"), QStringLiteral("外形:"));
    m_outline = namedCombo(
        m_controls, QStringLiteral("ComboBox5"),
        {QStringLiteral("平长方形"), QStringLiteral("凹长方形"), QStringLiteral("凸长方形")});
    addLabelledRow(grid, 3, 0, m_outlineLabel, m_outline);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    return m_controls;
}

QGroupBox *ShapeDialog::buildDivisions()
{
    m_divisions = new QGroupBox(QStringLiteral("刻度"), this);
    m_divisions->setObjectName(QStringLiteral("GroupBox3"));
    auto *grid = new QGridLayout(m_divisions);
    m_majorLabel =
        namedLabel(m_divisions, QStringLiteral("Label11"), QStringLiteral("主要刻度数目:"));
    m_major = namedSpin(m_divisions, QStringLiteral("SpinEdit8"), 0, 255);
    addLabelledRow(grid, 0, 0, m_majorLabel, m_major);
    m_minorLabel =
        namedLabel(m_divisions, QStringLiteral("Label12"), QStringLiteral("次要刻度数目:"));
    m_minor = namedSpin(m_divisions, QStringLiteral("SpinEdit10"), 0, 255);
    addLabelledRow(grid, 1, 0, m_minorLabel, m_minor);
    m_directionLabel = namedLabel(m_divisions, QStringLiteral("Label13"), QStringLiteral("方向:"));
    m_direction = namedCombo(m_divisions, QStringLiteral("ComboBox6"),
                             {QStringLiteral("向上"), QStringLiteral("向下"),
                              QStringLiteral("向左"), QStringLiteral("向右")});
    addLabelledRow(grid, 2, 0, m_directionLabel, m_direction);
    m_widthOrKindLabel =
        namedLabel(m_divisions, QStringLiteral("Label14"), QStringLiteral("种类:"));
    m_widthOrKind = namedSpin(m_divisions, QStringLiteral("SpinEdit11"), 0, 255);
    addLabelledRow(grid, 3, 0, m_widthOrKindLabel, m_widthOrKind);
    grid->setColumnStretch(1, 1);
    return m_divisions;
}

void ShapeDialog::registerLimitChanged(int maximum)
{
    for (QSpinBox *edit : m_register) {
        edit->setMaximum(maximum);
        edit->setToolTip(QStringLiteral("0 ~ %1").arg(maximum));
    }
}

void ShapeDialog::controlsChanged()
{
    for (int i = 0; i < 3; ++i)
        m_register[i]->setEnabled(m_move[i]->isChecked());
}

void ShapeDialog::loadFields(const Project &project, int page, int slot)
{
    const SlotValues v = Project::readSlot(project.record(page), slot);
    m_kind = v.Kind;
    const bool line = isKind(m_kind, ElementKind::Line);
    const bool scale = isKind(m_kind, ElementKind::Scale);
    setWindowTitle(language().text(shapeCaption(m_kind)));
    m_fill->setText(language().text(shapeFillCaption(m_kind)));
    m_fill->setVisible(!line);

    const ShapeLabels labels = shapeLabels(m_kind);
    const QString labelNames[4] = {QStringLiteral("Label1"), QStringLiteral("Label2"),
                                   QStringLiteral("Label3"), QStringLiteral("Label4")};
    const Message *texts[4] = {&labels.left, &labels.top, &labels.width, &labels.height};
    for (int i = 0; i < 4; ++i)
        if (auto *label = commonBox()->findChild<QLabel *>(labelNames[i]))
            label->setText(language().text(*texts[i]));
    for (QSpinBox *edit : {leftBox(), topBox(), widthBox(), heightBox()})
        edit->setEnabled(!line);
    m_lineGeometry[0] = v.Left;
    m_lineGeometry[1] = v.Top;
    m_lineGeometry[2] = v.Width;
    m_lineGeometry[3] = v.Height;
    if (auto *colourLabel = commonBox()->findChild<QLabel *>(QStringLiteral("Label6")))
        colourLabel->setText(language().text(QStringLiteral("颜色:"), QStringLiteral("Color:")));

    const ShapeFields f = shapeFieldsOf(v);
    m_fill->setChecked(f.fill);
    m_controls->setVisible(shapeHasControls(m_kind));
    m_divisions->setVisible(isScaleOrLine(m_kind));
    m_divisions->setTitle(line ? language().text(QStringLiteral("线"), QStringLiteral("Line"))
                               : language().text(QStringLiteral("刻度"), QStringLiteral("Scale")));
    for (QWidget *w : std::initializer_list<QWidget *>{m_majorLabel, m_major, m_minorLabel, m_minor,
                                                       m_directionLabel, m_direction})
        w->setVisible(scale);
    m_widthOrKindLabel->setText(language().text(labels.widthOrKind));

    if (shapeHasControls(m_kind)) {
        m_chooser->setDevices(reachableDevicesFor(project, m_kind));
        m_chooser->load({f.address.device, reachableLink(m_kind, f.address.link)}, 0);
        const bool on[3] = {f.horizontalMove, f.verticalMove, f.visibility};
        const int registers[3] = {f.horizontalRegister, f.verticalRegister, f.visibilityRegister};
        for (int i = 0; i < 3; ++i) {
            m_move[i]->setChecked(on[i]);
            m_register[i]->setValue(registers[i]);
        }
        m_outline->setCurrentIndex(std::clamp(f.outline, 0, kShapeOutlineCount - 1));
        controlsChanged();
    }
    m_major->setValue(f.major);
    m_minor->setValue(f.minor);
    m_direction->setCurrentIndex(std::clamp(f.direction, 0, kScaleDirectionCount - 1));
    m_widthOrKind->setValue(f.widthOrKind);
}

bool ShapeDialog::validateFields()
{
    SlotValues pending = boundSlot();
    applyFields(pending);
    return acceptAddress(pending);
}

void ShapeDialog::storeFields(Project &project, int page, int slot)
{
    SlotValues v = Project::readSlot(project.record(page), slot);
    applyFields(v);
    Project::writeSlot(project.record(page), slot, v);
}

void ShapeDialog::applyFields(SlotValues &v) const
{
    if (isKind(v.Kind, ElementKind::Line)) {
        v.Left = m_lineGeometry[0];
        v.Top = m_lineGeometry[1];
        v.Width = m_lineGeometry[2];
        v.Height = m_lineGeometry[3];
    }
    ShapeFields f;
    f.fill = m_fill->isChecked();
    f.address = m_chooser->field();
    f.horizontalMove = m_move[0]->isChecked();
    f.verticalMove = m_move[1]->isChecked();
    f.visibility = m_move[2]->isChecked();
    f.horizontalRegister = m_register[0]->value();
    f.verticalRegister = m_register[1]->value();
    f.visibilityRegister = m_register[2]->value();
    f.outline = m_outline->currentIndex();
    f.major = m_major->value();
    f.minor = m_minor->value();
    f.direction = m_direction->currentIndex();
    f.widthOrKind = m_widthOrKind->value();
    writeShapeFields(v, f);
}

} // namespace brevix
