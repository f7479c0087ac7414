#include "builder/elements/trendgraphdialog.h"

#include "builder/elements/addressreach.h"
#include "builder/elements/formrows.h"
#include "builder/elements/worddevicechooser.h"
#include "core/elements/graphfields.h"
#include "core/model/elementkind.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brevix {

TrendGraphDialog::TrendGraphDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupBoxCurrent"), QStringLiteral(" 趋势图属性 "),
                    parent)
{
    // The two pages side by side: everything is in view at once, and the language files reach
    // every text.
    auto *row = new QHBoxLayout;
    row->addWidget(buildBasicTab());
    row->addWidget(buildControlTab());
    body()->addLayout(row);
}

QWidget *TrendGraphDialog::buildBasicTab()
{
    auto *tab = new QGroupBox(QStringLiteral("基本"), this);
    tab->setObjectName(QStringLiteral("TabSheet1"));
    auto *layout = new QVBoxLayout(tab);
    auto *source = new QGroupBox(QStringLiteral("数据来源"), tab);
    source->setObjectName(QStringLiteral("GroupBox2"));
    auto *sourceLayout = new QVBoxLayout(source);
    m_chooser = new WordDeviceChooser(language(), source);
    connect(m_chooser, &WordDeviceChooser::deviceHelpRequested, this,
            &ElementDialog::deviceHelpRequested);
    sourceLayout->addWidget(m_chooser);
    auto *typeRow = new QGridLayout;
    m_dataType = namedCombo(source, QStringLiteral("ComboBox1"),
                            {QStringLiteral("16 位"), QStringLiteral("32 位")});
    addLabelledRow(typeRow, 0, 0,
                   namedLabel(source, QStringLiteral("Label9"), QStringLiteral("数据类型:")),
                   m_dataType);
    typeRow->setColumnStretch(1, 1);
    sourceLayout->addLayout(typeRow);
    layout->addWidget(source);

    auto *scales = new QGroupBox(QStringLiteral("刻度"), tab);
    scales->setObjectName(QStringLiteral("GroupBox3"));
    auto *grid = new QGridLayout(scales);
    m_full = namedSpin(scales, QStringLiteral("SpinEdit5"), 0, kScaleMaximum16);
    m_zero = namedSpin(scales, QStringLiteral("SpinEdit6"), 0, kScaleMaximum16);
    m_zero->setToolTip(QStringLiteral("0 ~ %1").arg(kScaleMaximum16));
    m_horizontal = namedSpin(scales, QStringLiteral("SpinEdit7"), 0, kTrendHorizontalGridMax);
    m_vertical = namedSpin(scales, QStringLiteral("SpinEdit8"), 0, kTrendVerticalGridMax);
    addLabelledRow(grid, 0, 0,
                   namedLabel(scales, QStringLiteral("Label10"), QStringLiteral("满额度值:")),
                   m_full);
    addLabelledRow(grid, 1, 0,
                   namedLabel(scales, QStringLiteral("Label11"), QStringLiteral("零额度值:")),
                   m_zero);
    addLabelledRow(grid, 0, 2,
                   namedLabel(scales, QStringLiteral("Label12"), QStringLiteral("横向格子数:")),
                   m_horizontal);
    addLabelledRow(grid, 1, 2,
                   namedLabel(scales, QStringLiteral("Label13"), QStringLiteral("纵向格子数:")),
                   m_vertical);
    m_grid = namedCheck(scales, QStringLiteral("CheckBox1"), QStringLiteral("显示网格"));
    grid->addWidget(m_grid, 2, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(scales);

    connect(m_dataType, &QComboBox::currentIndexChanged, this, &TrendGraphDialog::dataTypeChanged);
    return tab;
}

QWidget *TrendGraphDialog::buildControlTab()
{
    auto *tab = new QGroupBox(QStringLiteral("控制"), this);
    tab->setObjectName(QStringLiteral("TabSheet2"));
    auto *grid = new QGridLayout(tab);
    m_acquisitionLabel = namedLabel(tab, QStringLiteral("Label14"), QStringLiteral("数据采集:"));
    m_acquisition = namedSpin(tab, QStringLiteral("SpinEdit10"), 0, kTrendAcquisitionMax);
    m_acquisition->setToolTip(QStringLiteral("0 ~ %1").arg(kTrendAcquisitionMax));
    addLabelledRow(grid, 0, 0, m_acquisitionLabel, m_acquisition);
    m_intervalLabel = namedLabel(tab, QStringLiteral("Label15"), QStringLiteral("采样间隔:"));
    m_interval = namedSpin(tab, QStringLiteral("SpinEdit11"), 0, kTrendIntervalMax);
    m_interval->setToolTip(QStringLiteral("0 ~ %1").arg(kTrendIntervalMax));
    addLabelledRow(grid, 1, 0, m_intervalLabel, m_interval);
    m_intervalUnit = namedLabel(tab, QStringLiteral("Label16"), QStringLiteral("秒"));
    grid->addWidget(m_intervalUnit, 1, 2);

    m_timeLabels = namedCheck(tab, QStringLiteral("CheckBox2"), QStringLiteral("显示时间标注"));
    grid->addWidget(m_timeLabels, 2, 0, 1, 3);
    m_labelFontLabel = namedLabel(tab, QStringLiteral("Label17"), QStringLiteral("标注字体:"));
    m_labelFont = namedCombo(tab, QStringLiteral("ComboBox5"),
                             {QStringLiteral("16X16"), QStringLiteral("24X24"),
                              QStringLiteral("32*32"), QStringLiteral("48*48")});
    addLabelledRow(grid, 3, 0, m_labelFontLabel, m_labelFont);
    m_labelFormatLabel = namedLabel(tab, QStringLiteral("Label18"), QStringLiteral("标注格式:"));
    m_labelFormat =
        namedCombo(tab, QStringLiteral("ComboBox6"),
                   {QStringLiteral("MM:SS"), QStringLiteral("HH:MM"), QStringLiteral("HH:MM:SS")});
    addLabelledRow(grid, 4, 0, m_labelFormatLabel, m_labelFormat);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);

    connect(m_timeLabels, &QCheckBox::toggled, this, &TrendGraphDialog::timeLabelsClicked);
    return tab;
}

void TrendGraphDialog::dataTypeChanged()
{
    const int maximum = scaleMaximum(m_dataType->currentIndex() == 1);
    m_full->setMaximum(maximum);
    m_full->setToolTip(QStringLiteral("0 ~ %1").arg(maximum));
}

void TrendGraphDialog::timeLabelsClicked()
{
    const bool on = m_timeLabels->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(m_labelFont), static_cast<QWidget *>(m_labelFormat),
          static_cast<QWidget *>(m_labelFontLabel), static_cast<QWidget *>(m_labelFormatLabel)})
        w->setEnabled(on);
}

void TrendGraphDialog::loadFields(const Project &project, int page, int slot)
{
    const SlotValues v = Project::readSlot(project.record(page), slot);
    // Kind 4 keeps a history; the real-time variant shows a number of dots instead.
    const bool history = isKind(v.Kind, ElementKind::TrendGraph);
    setWindowTitle(history ? language().text(QStringLiteral("历史趋势图属性 "),
                                             QStringLiteral("Historical trend graph attribute "))
                           : language().text(QStringLiteral("实时趋势图属性 "),
                                             QStringLiteral("Real-time trend graph attribute")));
    m_acquisitionLabel->setText(
        history ? language().text(QStringLiteral("数据采集:"), QStringLiteral("DataAcq.:"))
                : language().text(QStringLiteral("显示点数:"), QStringLiteral("Display dot:")));
    m_intervalLabel->setVisible(history);
    m_interval->setVisible(history);
    m_intervalUnit->setVisible(history);

    const TrendFields f = trendFieldsOf(v);
    m_chooser->setDevices(reachableDevicesFor(project, v.Kind));
    m_chooser->load({f.device, reachableLink(v.Kind, f.link)}, std::uint16_t(f.registerNumber));
    m_dataType->setCurrentIndex(f.is32Bit ? 1 : 0);
    dataTypeChanged();
    m_horizontal->setValue(f.horizontalGrid);
    m_vertical->setValue(f.verticalGrid);
    m_full->setValue(clampScale(f.fullScale, f.is32Bit));
    m_zero->setValue(clampScale(f.zeroScale, false));
    m_acquisition->setValue(f.acquisition);
    m_interval->setValue(f.interval);
    m_grid->setChecked(f.grid);
    m_timeLabels->setChecked(f.timeLabels);
    m_labelFont->setCurrentIndex(std::clamp(f.labelFont, 0, kTrendLabelFontMax));
    m_labelFormat->setCurrentIndex(trendLabelFormatIndex(f.labelFormat));
    timeLabelsClicked();
}

bool TrendGraphDialog::validateFields()
{
    if (!scalesInOrder(m_zero->value(), m_full->value())) {
        warn(language().text(scaleOrderMessage()));
        m_full->setFocus();
        return false;
    }
    SlotValues pending = boundSlot();
    applyFields(pending);
    return acceptAddress(pending);
}

void TrendGraphDialog::storeFields(Project &project, int page, int slot)
{
    SlotValues v = Project::readSlot(project.record(page), slot);
    applyFields(v);
    Project::writeSlot(project.record(page), slot, v);
}

void TrendGraphDialog::applyFields(SlotValues &v) const
{
    TrendFields f;
    f.is32Bit = m_dataType->currentIndex() == 1;
    f.device = m_chooser->field().device;
    f.link = m_chooser->field().link;
    f.registerNumber = m_chooser->registerNumber();
    f.horizontalGrid = m_horizontal->value();
    f.verticalGrid = m_vertical->value();
    f.fullScale = m_full->value();
    f.zeroScale = m_zero->value();
    f.acquisition = m_acquisition->value();
    f.interval = m_interval->value();
    f.grid = m_grid->isChecked();
    f.timeLabels = m_timeLabels->isChecked();
    f.labelFont = m_labelFont->currentIndex();
    f.labelFormat = m_labelFormat->currentIndex();
    writeTrendFields(v, f);
}

} // namespace brevix
