#include "builder/elements/bargraphdialog.h"

#include "builder/elements/addressreach.h"
#include "builder/elements/formrows.h"
#include "builder/elements/worddevicechooser.h"
#include "core/elements/graphfields.h"
#include "core/model/project.h"
#include "core/render/barpattern.h"
#include "core/text/interfacelanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brevix {

namespace {

// A 52 x 16 sample of a fill pattern: white for "clear", black for the others.
QPixmap patternSample(int pattern)
{
    QPixmap sample(52, 16);
    sample.fill(Qt::white);
    QPainter painter(&sample);
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, barFillPattern(pattern)));
    painter.drawRect(0, 0, 51, 15);
    return sample;
}

} // namespace

BarGraphDialog::BarGraphDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupBoxVirgate"), QStringLiteral(" 棒状图属性 "),
                    parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(buildAddressBox());
    row->addWidget(buildScaleBox());
    body()->addLayout(row);
}

QWidget *BarGraphDialog::buildAddressBox()
{
    auto *box = new QGroupBox(QStringLiteral("寄存器"), this);
    box->setObjectName(QStringLiteral("GroupBox2"));
    auto *layout = new QVBoxLayout(box);
    m_chooser = new WordDeviceChooser(language(), box);
    connect(m_chooser, &WordDeviceChooser::deviceHelpRequested, this,
            &ElementDialog::deviceHelpRequested);
    connect(m_chooser, &WordDeviceChooser::registerLimitChanged, this,
            &BarGraphDialog::registerLimitChanged);
    layout->addWidget(m_chooser);

    auto *grid = new QGridLayout;
    m_dataType = namedCombo(box, QStringLiteral("ComboBox1"),
                            {QStringLiteral("16 位"), QStringLiteral("32 位")});
    addLabelledRow(grid, 0, 0,
                   namedLabel(box, QStringLiteral("Label9"), QStringLiteral("数据类型:")),
                   m_dataType);
    m_direction = namedCombo(box, QStringLiteral("ComboBox2"),
                             {QStringLiteral("向上"), QStringLiteral("向下"),
                              QStringLiteral("向右"), QStringLiteral("向左")});
    addLabelledRow(grid, 1, 0,
                   namedLabel(box, QStringLiteral("Label10"), QStringLiteral("显示格式:")),
                   m_direction);
    m_pattern = namedCombo(box, QStringLiteral("ComboBox3"), {});
    m_pattern->setIconSize(QSize(52, 16));
    const QStringList names = {QStringLiteral("实心"),   QStringLiteral("透明"),
                               QStringLiteral("横线"),   QStringLiteral("竖线"),
                               QStringLiteral("右斜线"), QStringLiteral("左斜线"),
                               QStringLiteral("网格"),   QStringLiteral("斜网格")};
    for (int p = 0; p < kBarPatternCount; ++p)
        m_pattern->addItem(QIcon(patternSample(p)), names.at(p));
    addLabelledRow(grid, 2, 0,
                   namedLabel(box, QStringLiteral("Label11"), QStringLiteral("显示图案:")),
                   m_pattern);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    connect(m_dataType, &QComboBox::currentIndexChanged, this, &BarGraphDialog::dataTypeChanged);
    return box;
}

QWidget *BarGraphDialog::buildScaleBox()
{
    auto *box = new QGroupBox(QStringLiteral("刻度"), this);
    box->setObjectName(QStringLiteral("GroupBox3"));
    auto *grid = new QGridLayout(box);
    m_full = namedSpin(box, QStringLiteral("SpinEdit5"), 0, kScaleMaximum16);
    m_zero = namedSpin(box, QStringLiteral("SpinEdit6"), 0, kScaleMaximum16);
    addLabelledRow(grid, 0, 0,
                   namedLabel(box, QStringLiteral("Label12"), QStringLiteral("满额度值:")), m_full);
    m_indirectFull = namedCheck(box, QStringLiteral("CheckBox14"), QStringLiteral("间接  D:"));
    m_fullRegister = namedSpin(box, QStringLiteral("SpinEdit7"), 0, 0);
    grid->addWidget(m_indirectFull, 1, 0);
    grid->addWidget(m_fullRegister, 1, 1);
    addLabelledRow(grid, 2, 0,
                   namedLabel(box, QStringLiteral("Label13"), QStringLiteral("零额度值:")), m_zero);
    m_indirectZero = namedCheck(box, QStringLiteral("CheckBox15"), QStringLiteral("间接  D:"));
    m_zeroRegister = namedSpin(box, QStringLiteral("SpinEdit8"), 0, 0);
    grid->addWidget(m_indirectZero, 3, 0);
    grid->addWidget(m_zeroRegister, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    connect(m_indirectFull, &QCheckBox::toggled, this, &BarGraphDialog::indirectChanged);
    connect(m_indirectZero, &QCheckBox::toggled, this, &BarGraphDialog::indirectChanged);
    return box;
}

void BarGraphDialog::registerLimitChanged(int maximum)
{
    // The scale registers are on the same device as the register shown.
    for (QSpinBox *edit : {m_fullRegister, m_zeroRegister}) {
        edit->setMaximum(maximum);
        edit->setToolTip(QStringLiteral("0 ~ %1").arg(maximum));
    }
}

void BarGraphDialog::dataTypeChanged()
{
    const int maximum = scaleMaximum(m_dataType->currentIndex() == 1);
    for (QSpinBox *edit : {m_full, m_zero}) {
        edit->setMaximum(maximum);
        edit->setToolTip(QStringLiteral("0 ~ %1").arg(maximum));
    }
}

void BarGraphDialog::indirectChanged()
{
    m_full->setEnabled(!m_indirectFull->isChecked());
    m_fullRegister->setEnabled(m_indirectFull->isChecked());
    m_zero->setEnabled(!m_indirectZero->isChecked());
    m_zeroRegister->setEnabled(m_indirectZero->isChecked());
}

void BarGraphDialog::loadFields(const Project &project, int page, int slot)
{
    const SlotValues v = Project::readSlot(project.record(page), slot);
    const BarFields f = barFieldsOf(v);
    // The scale registers are set before the device so that its limit clamps them too.
    m_fullRegister->setMaximum(0xFFFF);
    m_zeroRegister->setMaximum(0xFFFF);
    m_fullRegister->setValue(f.fullRegister);
    m_zeroRegister->setValue(f.zeroRegister);
    m_chooser->setDevices(reachableDevicesFor(project, v.Kind));
    m_chooser->load({f.device, reachableLink(v.Kind, f.link)}, std::uint16_t(f.registerNumber));
    m_dataType->setCurrentIndex(f.is32Bit ? 1 : 0);
    dataTypeChanged();
    m_indirectFull->setChecked(f.indirectFull);
    m_indirectZero->setChecked(f.indirectZero);
    m_direction->setCurrentIndex(std::clamp(f.direction, 0, kBarDirectionCount - 1));
    m_pattern->setCurrentIndex(std::clamp(f.pattern, 0, kBarPatternCount - 1));
    m_full->setValue(clampScale(f.fullScale, f.is32Bit));
    m_zero->setValue(clampScale(f.zeroScale, f.is32Bit));
    indirectChanged();
}

bool BarGraphDialog::validateFields()
{
    SlotValues pending = boundSlot();
    applyFields(pending);
    if (!barScalesAcceptable(barFieldsOf(pending))) {
        warn(language().text(scaleOrderMessage()));
        m_full->setFocus();
        return false;
    }
    return acceptAddress(pending);
}

void BarGraphDialog::storeFields(Project &project, int page, int slot)
{
    SlotValues v = Project::readSlot(project.record(page), slot);
    applyFields(v);
    Project::writeSlot(project.record(page), slot, v);
}

void BarGraphDialog::applyFields(SlotValues &v) const
{
    BarFields f;
    f.is32Bit = m_dataType->currentIndex() == 1;
    f.device = m_chooser->field().device;
    f.link = m_chooser->field().link;
    f.registerNumber = m_chooser->registerNumber();
    f.indirectFull = m_indirectFull->isChecked();
    f.indirectZero = m_indirectZero->isChecked();
    f.fullScale = m_full->value();
    f.zeroScale = m_zero->value();
    f.fullRegister = m_fullRegister->value();
    f.zeroRegister = m_zeroRegister->value();
    f.direction = m_direction->currentIndex();
    f.pattern = m_pattern->currentIndex();
    writeBarFields(v, f);
}

} // namespace brevix
