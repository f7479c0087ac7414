#include "builder/elements/bitswitchdialog.h"

#include "builder/elements/addresscheck.h"
#include "builder/elements/bitaddresschooser.h"
#include "builder/elements/devicesource.h"
#include "builder/elements/gbklimit.h"
#include "builder/elements/stylecombos.h"
#include "core/elements/bitswitchkeys.h"
#include "core/elements/styleword.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brevix {

BitSwitchDialog::BitSwitchDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupBoxFunBut"), QStringLiteral("位操作按钮"),
                    parent)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->addTab(buildControlTab(), QStringLiteral("控制"));
    m_tabs->addTab(buildDisplayTab(), QStringLiteral("显示"));
    // The language files skip Qt's own internal widgets; the pages hold this dialog's texts.
    if (auto *pages = m_tabs->findChild<QStackedWidget *>())
        pages->setObjectName(QStringLiteral("TabPages"));
    body()->addWidget(m_tabs);
}

QWidget *BitSwitchDialog::buildControlTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet1"));
    auto *grid = new QGridLayout(tab);

    auto *functions = new QGroupBox(QStringLiteral("功能 "), tab);
    functions->setObjectName(QStringLiteral("GroupBox3"));
    auto *functionLayout = new QVBoxLayout(functions);
    auto *group = new QButtonGroup(functions);
    const QString names[] = {QStringLiteral("设ON"), QStringLiteral("设OFF"),
                             QStringLiteral("保持型"), QStringLiteral("交替型")};
    for (int i = 0; i < 4; ++i) {
        m_functions[i] = new QRadioButton(names[i], functions);
        m_functions[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        group->addButton(m_functions[i], i);
        functionLayout->addWidget(m_functions[i]);
    }
    m_functions[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { m_function = id; });

    auto *keys = new QGroupBox(QStringLiteral("对应面板按键"), tab);
    keys->setObjectName(QStringLiteral("GroupBox4"));
    auto *keyLayout = new QGridLayout(keys);
    auto *keyLabel = new QLabel(QStringLiteral("功能键选择:"), keys);
    keyLabel->setObjectName(QStringLiteral("Label9"));
    m_keys = new QComboBox(keys);
    m_keys->setObjectName(QStringLiteral("FnKeyVal"));
    keyLabel->setBuddy(m_keys);
    m_invisible = new QCheckBox(QStringLiteral("隐形"), keys);
    m_invisible->setObjectName(QStringLiteral("CheckBox5"));
    keyLayout->addWidget(keyLabel, 0, 0);
    keyLayout->addWidget(m_keys, 0, 1);
    keyLayout->addWidget(m_invisible, 1, 0, 1, 2);
    keyLayout->setColumnStretch(1, 1);
    connect(m_keys, &QComboBox::activated, this, &BitSwitchDialog::keyChosen);

    auto *address = new QGroupBox(QStringLiteral("寄存器"), tab);
    address->setObjectName(QStringLiteral("GroupBox5"));
    auto *addressLayout = new QVBoxLayout(address);
    m_chooser = new BitAddressChooser(language(), address);
    m_chooser->bitBox()->setObjectName(QStringLiteral("SpinEdit6"));
    connect(m_chooser, &BitAddressChooser::deviceHelpRequested, this,
            &ElementDialog::deviceHelpRequested);
    addressLayout->addWidget(m_chooser);

    auto *protection = new QGroupBox(QStringLiteral("保护"), tab);
    protection->setObjectName(QStringLiteral("GroupBox6"));
    auto *protectionLayout = new QVBoxLayout(protection);
    // The password is stored for the panel; ticking it changes nothing else in this dialog,
    // so the level stays as loaded.
    m_password = new QCheckBox(QStringLiteral("口令保护"), protection);
    m_password->setObjectName(QStringLiteral("CheckBox3"));
    m_level = new StyleCombos(StyleCombos::Level, protection);
    m_level->setObjectName(QStringLiteral("LevelBox"));
    protectionLayout->addWidget(m_password);
    protectionLayout->addWidget(m_level);

    grid->addWidget(functions, 0, 0);
    grid->addWidget(keys, 0, 1);
    grid->addWidget(address, 1, 0, 1, 2);
    grid->addWidget(protection, 2, 0, 1, 2);
    return tab;
}

QWidget *BitSwitchDialog::buildDisplayTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet2"));
    auto *grid = new QGridLayout(tab);
    auto *oneLabel = new QLabel(QStringLiteral("语言一:"), tab);
    oneLabel->setObjectName(QStringLiteral("Label7"));
    m_one = new QLineEdit(tab);
    m_one->setObjectName(QStringLiteral("Edit1"));
    limitToGbkBytes(m_one, ShortString<50>::capacity);
    auto *twoLabel = new QLabel(QStringLiteral("语言二:"), tab);
    twoLabel->setObjectName(QStringLiteral("Label8"));
    m_two = new QLineEdit(tab);
    m_two->setObjectName(QStringLiteral("Edit2"));
    limitToGbkBytes(m_two, ShortString<20>::capacity);
    oneLabel->setBuddy(m_one);
    twoLabel->setBuddy(m_two);
    m_style =
        new StyleCombos(StyleCombos::Border | StyleCombos::Font | StyleCombos::Alignment, tab);
    m_style->borderBox()->setObjectName(QStringLiteral("ComboBox1"));
    grid->addWidget(oneLabel, 0, 0);
    grid->addWidget(m_one, 0, 1);
    grid->addWidget(twoLabel, 1, 0);
    grid->addWidget(m_two, 1, 1);
    grid->addWidget(m_style, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
    return tab;
}

void BitSwitchDialog::keyChosen(int index)
{
    if (index < 0)
        return;
    const KeyTexts texts = bitSwitchKeyTexts(m_keys->itemText(index), index);
    m_one->setText(texts.one);
    m_two->setText(texts.two);
}

void BitSwitchDialog::loadFields(const Project &project, int page, int slot)
{
    const PageRecord &r = project.record(page);
    m_one->setText(r.TextA[slot].text());
    m_two->setText(r.AuxTextA[slot].text());
    m_devices = addressDevicesFor(project);
    m_chooser->setDevices(m_devices);
    m_chooser->load(r.ByteA[slot], r.WordA[slot]);

    m_function = r.WordE[slot] & 0xFF;
    for (QRadioButton *b : m_functions)
        b->setAutoExclusive(false);
    for (int i = 0; i < 4; ++i)
        m_functions[i]->setChecked(i == m_function);
    for (QRadioButton *b : m_functions)
        b->setAutoExclusive(true);

    const StyleWord style = unpackStyleWord(r.WordC[slot]);
    m_style->setStyle(style);
    m_level->setStyle(style);
    m_password->setChecked(r.ByteB[slot] != 0);
    m_invisible->setChecked(r.ByteC[slot] != 0);

    m_keys->clear();
    m_keys->addItems(bitSwitchKeyList(project.panelModel(), language().current()));
    m_loadedKey = r.WordB[slot];
    m_keys->setCurrentIndex(comboIndexFor(m_loadedKey, m_keys->count()));
    m_chooser->deviceChanged();
    m_tabs->setCurrentIndex(0);
}

bool BitSwitchDialog::validateFields()
{
    // The address is on the first tab; a refusal shows it.
    m_tabs->setCurrentIndex(0);
    SlotValues v = boundSlot();
    fill(v);
    return acceptChosenDevice(v, m_chooser->deviceBox(), m_devices);
}

void BitSwitchDialog::fill(SlotValues &v) const
{
    v.TextA.setText(m_one->text());
    v.AuxTextA.setText(m_two->text());
    v.WordA = m_chooser->registerNumber();
    v.ByteA = m_chooser->addressByte();
    v.WordE = static_cast<std::uint16_t>(m_function);
    StyleWord style = m_style->style();
    style.level = m_level->style().level;
    v.WordC = packStyleWord(style);
    v.ByteB = m_password->isChecked() ? 1 : 0;
    v.ByteC = m_invisible->isChecked() ? 1 : 0;
    // A key outside the list selects nothing and is written back as it was.
    v.WordB = static_cast<std::uint16_t>(m_keys->currentIndex() < 0 ? m_loadedKey
                                                                    : m_keys->currentIndex());
}

void BitSwitchDialog::storeFields(Project &project, int page, int slot)
{
    PageRecord &r = project.record(page);
    SlotValues v = Project::readSlot(r, slot);
    fill(v);
    Project::writeSlot(r, slot, v);
}

} // namespace brevix
