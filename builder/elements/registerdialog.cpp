#include "builder/elements/registerdialog.h"

#include "builder/elements/addresscheck.h"
#include "builder/elements/devicesource.h"
#include "builder/elements/formrows.h"
#include "builder/elements/stylecombos.h"
#include "builder/elements/worddevicechooser.h"
#include "core/editing/placement.h"
#include "core/elements/registerrules.h"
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
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brevix {

RegisterDialog::RegisterDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupBoxRegister"), QStringLiteral(" 寄存器属性"),
                    parent)
{
    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(buildRegisterBox());
    left->addWidget(buildLimitsBox());
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(buildDisplayBox());
    right->addWidget(buildConditionBox());
    right->addStretch(1);
    row->addLayout(left);
    row->addLayout(right);
    body()->addLayout(row);
}

QWidget *RegisterDialog::buildRegisterBox()
{
    auto *box = new QGroupBox(QStringLiteral("寄存器"), this);
    box->setObjectName(QStringLiteral("GroupBox3"));
    auto *grid = new QGridLayout(box);
    m_chooser = new WordDeviceChooser(language(), box);
    m_chooser->setEnglishRegisterPrefix(QStringLiteral("Register "));
    // The register element has no link; its number format takes the link chooser's name.
    m_chooser->linkBox()->setObjectName(QStringLiteral("LinkChooser"));
    connect(m_chooser, &WordDeviceChooser::deviceHelpRequested, this,
            &ElementDialog::deviceHelpRequested);
    grid->addWidget(m_chooser, 0, 0, 1, 2);

    m_dataType = namedCombo(box, QStringLiteral("ComboBox1"),
                            {QStringLiteral("16 位"), QStringLiteral("32 位")});
    m_format = namedCombo(box, QStringLiteral("ComboBox9"),
                          {QStringLiteral("Decimal"), QStringLiteral("Float")});
    grid->addWidget(namedLabel(box, QStringLiteral("Label9"), QStringLiteral("数据类型:")), 1, 0);
    grid->addWidget(m_dataType, 1, 1);
    grid->addWidget(namedLabel(box, QStringLiteral("Label19"), QStringLiteral("数据格式:")), 2, 0);
    grid->addWidget(m_format, 2, 1);
    m_inputAllowed = namedCheck(box, QStringLiteral("CheckBox3"), QStringLiteral("设定许可"));
    m_signed = namedCheck(box, QStringLiteral("CheckBox5"), QStringLiteral("有符号数"));
    grid->addWidget(m_inputAllowed, 3, 0);
    grid->addWidget(m_signed, 3, 1);
    grid->setColumnStretch(1, 1);
    m_chooser->setInputAllowedBox(m_inputAllowed);

    connect(m_chooser, &WordDeviceChooser::deviceApplied, this, &RegisterDialog::deviceApplied);
    connect(m_format, &QComboBox::activated, this, &RegisterDialog::formatOrDeviceChanged);
    connect(m_inputAllowed, &QCheckBox::clicked, this, &RegisterDialog::inputAllowedClicked);
    connect(m_dataType, &QComboBox::activated, this, &RegisterDialog::applyLimitRanges);
    connect(m_signed, &QCheckBox::clicked, this, &RegisterDialog::applyLimitRanges);
    return box;
}

QWidget *RegisterDialog::buildLimitsBox()
{
    auto *box = new QGroupBox(QStringLiteral("上下限"), this);
    box->setObjectName(QStringLiteral("GroupBox4"));
    auto *grid = new QGridLayout(box);
    m_direct = new QRadioButton(QStringLiteral("直接上限K"), box);
    m_direct->setObjectName(QStringLiteral("RadioButton1"));
    m_direct->setChecked(true);
    m_indirect = new QRadioButton(QStringLiteral("间接上限 D"), box);
    m_indirect->setObjectName(QStringLiteral("RadioButton2"));
    auto *kind = new QButtonGroup(box);
    kind->addButton(m_direct);
    kind->addButton(m_indirect);
    m_upper = namedSpin(box, QStringLiteral("SpinEdit7"), 0, 65535);
    m_upper->setValue(65535);
    m_lowerLabel = namedLabel(box, QStringLiteral("Label12"), QStringLiteral("直接下限 K:"));
    m_lower = namedSpin(box, QStringLiteral("SpinEdit8"), 0, 65535);
    grid->addWidget(m_direct, 0, 0);
    grid->addWidget(m_indirect, 1, 0);
    grid->addWidget(m_upper, 0, 1, 2, 1);
    grid->addWidget(m_lowerLabel, 2, 0);
    grid->addWidget(m_lower, 2, 1);
    grid->setColumnStretch(1, 1);
    connect(m_direct, &QRadioButton::clicked, this, &RegisterDialog::applyLimitRanges);
    connect(m_indirect, &QRadioButton::clicked, this, &RegisterDialog::applyLimitRanges);
    return box;
}

QWidget *RegisterDialog::buildDisplayBox()
{
    auto *box = new QGroupBox(QStringLiteral("显示"), this);
    box->setObjectName(QStringLiteral("GroupBox5"));
    auto *grid = new QGridLayout(box);
    m_digits = namedSpin(box, QStringLiteral("SpinEdit5"), 1, kMaxRegisterDigits);
    m_decimals = namedSpin(box, QStringLiteral("SpinEdit6"), 0, kMaxRegisterDecimals);
    grid->addWidget(namedLabel(box, QStringLiteral("Label13"), QStringLiteral("位数:")), 0, 0);
    grid->addWidget(m_digits, 0, 1);
    grid->addWidget(namedLabel(box, QStringLiteral("Label14"), QStringLiteral("小数位:")), 1, 0);
    grid->addWidget(m_decimals, 1, 1);
    m_leadingZeros = namedCheck(box, QStringLiteral("CheckBox1"), QStringLiteral("前导零"));
    grid->addWidget(m_leadingZeros, 2, 0, 1, 2);
    m_style = new StyleCombos(StyleCombos::All, box);
    grid->addWidget(m_style, 3, 0, 1, 2);
    m_password = namedCheck(box, QStringLiteral("CheckBox2"), QStringLiteral("口令保护"));
    grid->addWidget(m_password, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(m_digits, &QSpinBox::valueChanged, this, [this] {
        const DigitFormat f = afterDigitsChanged({m_digits->value(), m_decimals->value()});
        m_decimals->setValue(f.decimals);
    });
    connect(m_decimals, &QSpinBox::valueChanged, this, [this] {
        const DigitFormat f = afterDecimalsChanged({m_digits->value(), m_decimals->value()});
        m_digits->setValue(f.digits);
    });
    return box;
}

QWidget *RegisterDialog::buildConditionBox()
{
    auto *box = new QGroupBox(QStringLiteral("条件控制"), this);
    box->setObjectName(QStringLiteral("GroupBox6"));
    auto *grid = new QGridLayout(box);
    m_keyLabel = namedLabel(box, QStringLiteral("Label15"), QStringLiteral("关键寄存器 D: "));
    m_keyRegister = namedSpin(box, QStringLiteral("SpinEdit10"), 0, 65535);
    m_keyRegister->setValue(kDefaultKeyRegister);
    m_condition =
        namedCombo(box, QStringLiteral("ComboBox7"),
                   {QStringLiteral("不用"), QStringLiteral("等于零时"), QStringLiteral("非零时")});
    m_actionLabel = namedLabel(box, QStringLiteral("Label17"), QStringLiteral("执行:"));
    m_action = namedCombo(box, QStringLiteral("ComboBox8"),
                          {QStringLiteral("显示***"), QStringLiteral("构件隐藏")});
    grid->addWidget(m_keyLabel, 0, 0);
    grid->addWidget(m_keyRegister, 0, 1);
    grid->addWidget(namedLabel(box, QStringLiteral("Label16"), QStringLiteral("条件:")), 1, 0);
    grid->addWidget(m_condition, 1, 1);
    grid->addWidget(m_actionLabel, 2, 0);
    grid->addWidget(m_action, 2, 1);
    grid->setColumnStretch(1, 1);
    connect(m_condition, &QComboBox::currentIndexChanged, this, &RegisterDialog::conditionChanged);
    return box;
}

void RegisterDialog::formatOrDeviceChanged()
{
    // A floating-point value is always a signed 32-bit word pair.
    const bool isFloat = m_format->currentIndex() == 1;
    if (isFloat) {
        m_dataType->setCurrentIndex(1);
        m_signed->setChecked(true);
    }
    m_dataType->setEnabled(!isFloat);
    m_signed->setEnabled(!isFloat);
    m_chooser->deviceChanged(); // ends in deviceApplied()
}

void RegisterDialog::deviceApplied()
{
    const QString device = m_chooser->deviceBox()->currentText();
    m_keyLabel->setText(
        language().text(QStringLiteral("关键寄存器") + device + QStringLiteral(":"),
                        QStringLiteral("KeyRegister") + device + QStringLiteral(":")));
    m_indirect->setText(language().text(QStringLiteral("间接上限") + device,
                                        QStringLiteral("IndirectUpLimit") + device));
    // The key register is read from the same device as the register itself.
    const QSpinBox *number = m_chooser->registerBox();
    m_keyRegister->setMaximum(number->maximum());
    m_keyRegister->setToolTip(number->toolTip());
    applyLimitRanges();
}

void RegisterDialog::inputAllowedClicked()
{
    // The limits only matter when the panel may set the value.
    const bool on = m_inputAllowed->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_direct), static_cast<QWidget *>(m_indirect),
                       static_cast<QWidget *>(m_upper), static_cast<QWidget *>(m_lower)})
        w->setEnabled(on);
    m_lowerLabel->setEnabled(on);
    formatOrDeviceChanged();
}

void RegisterDialog::applyLimitRanges()
{
    const bool is32Bit = m_dataType->currentIndex() == 1;
    const bool isSigned = m_signed->isChecked();
    const LimitRange upper = upperLimitRange(m_indirect->isChecked(), is32Bit, isSigned,
                                             m_chooser->registerBox()->maximum());
    m_upper->setRange(upper.minimum, upper.maximum);
    m_upper->setToolTip(limitHint(upper));
    const LimitRange lower = directLimitRange(is32Bit, isSigned);
    m_lower->setRange(lower.minimum, lower.maximum);
    m_lower->setToolTip(limitHint(lower));
}

void RegisterDialog::conditionChanged()
{
    const bool on = conditionHasAction(m_condition->currentIndex());
    m_action->setEnabled(on);
    m_actionLabel->setEnabled(on);
}

void RegisterDialog::loadFields(const Project &project, int page, int slot)
{
    const PageRecord &r = project.record(page);
    const RegisterFormatByte format = unpackRegisterFormat(r.ByteA[slot]);
    m_devices = addressDevicesFor(project);
    m_chooser->setDevices(m_devices);

    // Input allowed first: left ticked by the element edited before, it would pull this
    // element's device to the first one while the device is loaded.
    m_inputAllowed->setChecked(r.ByteB[slot] == 1);
    m_format->setCurrentIndex(format.isFloat ? 1 : 0);
    formatOrDeviceChanged();
    m_chooser->load({format.device, 0}, r.WordA[slot]);
    m_loadedDataType = format.dataType;
    m_dataType->setCurrentIndex(comboIndexFor(format.dataType, m_dataType->count()));

    m_signed->setChecked(r.ByteC[slot] == 1);
    (r.ByteD[slot] != 0 ? m_indirect : m_direct)->setChecked(true);
    applyLimitRanges();

    m_upper->setValue(r.LongA[slot]);
    m_lower->setValue(r.LongB[slot]);
    const DigitFormat digits = unpackDigitFormat(r.WordB[slot]);
    m_digits->setValue(digits.digits);
    m_decimals->setValue(digits.decimals);

    m_style->setStyle(unpackStyleWord(r.WordC[slot]));
    m_leadingZeros->setChecked(r.WordD[slot] & 1);
    m_password->setChecked(r.WordD[slot] & 2);
    m_keyRegister->setValue(r.WordE[slot]);
    const ConditionAction ca = unpackConditionAction(r.ByteE[slot]);
    m_loadedCondition = ca.condition;
    m_loadedAction = ca.action;
    m_condition->setCurrentIndex(comboIndexFor(ca.condition, m_condition->count()));
    m_action->setCurrentIndex(comboIndexFor(ca.action, m_action->count()));

    inputAllowedClicked();
    conditionChanged();
}

bool RegisterDialog::validateFields()
{
    m_digits->setValue(storedDigits(m_digits->value(), m_inputAllowed->isChecked()));
    if (!limitsAccepted(m_indirect->isChecked(), m_upper->value(), m_lower->value())) {
        warn(language().text(directLimitMessage()));
        m_upper->setFocus();
        return false;
    }
    if (!keyRegisterFits(m_keyRegister->value())) {
        warn(language().text(keyRegisterMessage(m_keyRegister->value())));
        m_keyRegister->setFocus();
        return false;
    }
    SlotValues v = boundSlot();
    fill(v);
    return acceptChosenDevice(v, m_chooser->deviceBox(), m_devices);
}

void RegisterDialog::fill(SlotValues &v) const
{
    // A stored choice outside a list selects nothing and is written back as it was.
    const auto chosen = [](const QComboBox *box, int loaded) {
        return box->currentIndex() < 0 ? loaded : box->currentIndex();
    };
    const int digits = m_digits->value();
    const int decimals = m_decimals->value();
    v.TextA.setBytes(registerSampleText(digits, decimals, m_signed->isChecked()));
    v.WordA = m_chooser->registerNumber();
    v.ByteA = packRegisterFormat({m_format->currentIndex() == 1, m_chooser->field().device,
                                  chosen(m_dataType, m_loadedDataType)});
    v.ByteB = m_inputAllowed->isChecked() ? 1 : 0;
    v.ByteC = m_signed->isChecked() ? 1 : 0;
    v.ByteD = m_indirect->isChecked() ? 1 : 0;
    v.LongA = m_upper->value();
    v.LongB = m_lower->value();
    v.WordB = packDigitFormat({digits, decimals});
    v.WordC = packStyleWord(m_style->style());
    v.WordD = registerWordD(m_leadingZeros->isChecked(), m_password->isChecked());
    v.WordE = static_cast<std::uint16_t>(m_keyRegister->value());
    v.ByteE = packConditionAction(
        {chosen(m_condition, m_loadedCondition), chosen(m_action, m_loadedAction)});
}

void RegisterDialog::storeFields(Project &project, int page, int slot)
{
    PageRecord &r = project.record(page);
    SlotValues v = Project::readSlot(r, slot);
    fill(v);
    Project::writeSlot(r, slot, v);
}

} // namespace brevix
