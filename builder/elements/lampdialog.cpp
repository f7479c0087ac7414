#include "builder/elements/lampdialog.h"

#include "builder/elements/addresscheck.h"
#include "builder/elements/bitaddresschooser.h"
#include "builder/elements/devicesource.h"
#include "builder/elements/gbklimit.h"
#include "core/elements/styleword.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brevix {

namespace {

constexpr int kDynamicCharacterKind = 2;

} // namespace

LampDialog::LampDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupBoxLamp"), QStringLiteral(" 指示灯属性 "),
                    parent)
{
    auto *address = new QGroupBox(QStringLiteral("寄存器"), this);
    address->setObjectName(QStringLiteral("GroupBox3"));
    auto *addressLayout = new QVBoxLayout(address);
    m_chooser = new BitAddressChooser(ElementDialog::language(), address);
    connect(m_chooser, &BitAddressChooser::deviceHelpRequested, this,
            &ElementDialog::deviceHelpRequested);
    addressLayout->addWidget(m_chooser);

    auto *look = new QGroupBox(QStringLiteral("显示"), this);
    look->setObjectName(QStringLiteral("GroupBox4"));
    auto *grid = new QGridLayout(look);
    auto *kindLabel = new QLabel(QStringLiteral("灯种类:"), look);
    kindLabel->setObjectName(QStringLiteral("Label9"));
    m_kind = new QComboBox(look);
    m_kind->setObjectName(QStringLiteral("ComboBox1"));
    m_kind->addItems({QStringLiteral("圆形"), QStringLiteral("方形"), QStringLiteral("动态字符")});
    kindLabel->setBuddy(m_kind);
    m_positive = new QRadioButton(QStringLiteral("正逻辑"), look);
    m_positive->setObjectName(QStringLiteral("RadioButton1"));
    m_positive->setChecked(true);
    m_negative = new QRadioButton(QStringLiteral("负逻辑"), look);
    m_negative->setObjectName(QStringLiteral("RadioButton2"));
    auto *logic = new QButtonGroup(look);
    logic->addButton(m_positive);
    logic->addButton(m_negative);
    m_oneLabel = new QLabel(QStringLiteral("状态一:"), look);
    m_oneLabel->setObjectName(QStringLiteral("Label10"));
    m_one = new QLineEdit(look);
    m_one->setObjectName(QStringLiteral("Edit1"));
    limitToGbkBytes(m_one, ShortString<50>::capacity);
    m_one->setMinimumWidth(220);
    m_twoLabel = new QLabel(QStringLiteral("状态二:"), look);
    m_twoLabel->setObjectName(QStringLiteral("Label11"));
    m_two = new QLineEdit(look);
    m_two->setObjectName(QStringLiteral("Edit2"));
    limitToGbkBytes(m_two, ShortString<50>::capacity);
    m_oneLabel->setBuddy(m_one);
    m_twoLabel->setBuddy(m_two);

    grid->addWidget(kindLabel, 0, 0);
    grid->addWidget(m_kind, 0, 1);
    auto *logicRow = new QHBoxLayout;
    logicRow->addWidget(m_positive);
    logicRow->addWidget(m_negative);
    logicRow->addStretch(1);
    grid->addLayout(logicRow, 1, 0, 1, 2);
    grid->addWidget(m_oneLabel, 2, 0);
    grid->addWidget(m_one, 2, 1);
    grid->addWidget(m_twoLabel, 3, 0);
    grid->addWidget(m_two, 3, 1);
    grid->setColumnStretch(1, 1);

    auto *row = new QHBoxLayout;
    row->addWidget(address, 1);
    row->addWidget(look, 1);
    body()->addLayout(row);

    // The two colour panels are the lamp's OFF and ON colours.
    if (auto *off = commonBox()->findChild<QLabel *>(QStringLiteral("Label5")))
        off->setText(QStringLiteral("OFF:"));
    if (auto *on = commonBox()->findChild<QLabel *>(QStringLiteral("Label6")))
        on->setText(QStringLiteral("ON:"));

    connect(m_kind, &QComboBox::currentIndexChanged, this, &LampDialog::kindChanged);
    kindChanged();
}

void LampDialog::kindChanged()
{
    const bool texts = m_kind->currentIndex() == kDynamicCharacterKind;
    for (QWidget *w : {static_cast<QWidget *>(m_oneLabel), static_cast<QWidget *>(m_one),
                       static_cast<QWidget *>(m_twoLabel), static_cast<QWidget *>(m_two)})
        w->setEnabled(texts);
}

void LampDialog::loadFields(const Project &project, int page, int slot)
{
    const PageRecord &r = project.record(page);
    m_devices = addressDevicesFor(project);
    m_chooser->setDevices(m_devices);
    m_chooser->load(r.ByteA[slot], r.WordA[slot]);
    (r.ByteC[slot] != 0 ? m_negative : m_positive)->setChecked(true);
    m_loadedKind = r.ByteE[slot];
    m_kind->setCurrentIndex(comboIndexFor(m_loadedKind, m_kind->count()));
    kindChanged();
    // Once more so that the register shows in the device's radix.
    m_chooser->deviceChanged();
    m_one->setText(r.TextA[slot].text());
    m_two->setText(r.TextB[slot].text());
}

bool LampDialog::validateFields()
{
    SlotValues v = boundSlot();
    fill(v);
    return acceptChosenDevice(v, m_chooser->deviceBox(), m_devices);
}

void LampDialog::fill(SlotValues &v) const
{
    v.TextA.setText(m_one->text());
    v.TextB.setText(m_two->text());
    v.WordA = m_chooser->registerNumber();
    v.ByteA = m_chooser->addressByte();
    v.ByteC = m_negative->isChecked() ? 1 : 0;
    // A kind outside the list selects nothing and is written back as it was.
    v.ByteE = static_cast<std::uint8_t>(m_kind->currentIndex() < 0 ? m_loadedKind
                                                                   : m_kind->currentIndex());
}

void LampDialog::storeFields(Project &project, int page, int slot)
{
    PageRecord &r = project.record(page);
    SlotValues v = Project::readSlot(r, slot);
    fill(v);
    Project::writeSlot(r, slot, v);
}

} // namespace brevix
