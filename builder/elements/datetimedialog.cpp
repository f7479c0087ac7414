#include "builder/elements/datetimedialog.h"

#include "builder/elements/formrows.h"
#include "core/elements/datetimefields.h"
#include "core/model/elementkind.h"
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
#include <QVBoxLayout>

namespace brevix {

DateTimeDialog::DateTimeDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupBoxDate"), QStringLiteral(" 日期属性 "), parent)
{
    auto *row = new QHBoxLayout;
    auto *formats = new QGroupBox(QStringLiteral("格式"), this);
    formats->setObjectName(QStringLiteral("GroupBox2"));
    auto *formatLayout = new QVBoxLayout(formats);
    m_formatGroup = new QButtonGroup(this);
    for (int i = 0; i < kDateTimeFormatCount; ++i) {
        m_formats[i] =
            new QRadioButton(dateTimeFormats(kindCode(ElementKind::Date)).at(i), formats);
        m_formats[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        m_formatGroup->addButton(m_formats[i], i);
        formatLayout->addWidget(m_formats[i]);
    }
    formatLayout->addStretch(1);
    row->addWidget(formats);

    auto *look = new QGroupBox(QStringLiteral("显示"), this);
    look->setObjectName(QStringLiteral("GroupBox3"));
    auto *grid = new QGridLayout(look);
    m_inputAllowed = namedCheck(look, QStringLiteral("CheckBox3"), QStringLiteral("设定许可"));
    grid->addWidget(m_inputAllowed, 0, 0, 1, 2);
    m_border = namedCombo(look, QStringLiteral("ComboBox2"),
                          {QStringLiteral("无"), QStringLiteral("三维")});
    addLabelledRow(grid, 1, 0, namedLabel(look, QStringLiteral("Label20"), QStringLiteral("边框:")),
                   m_border);
    m_font = namedCombo(look, QStringLiteral("ComboBox4"),
                        {QStringLiteral("16X16"), QStringLiteral("24X24")});
    addLabelledRow(grid, 2, 0, namedLabel(look, QStringLiteral("Label21"), QStringLiteral("字体:")),
                   m_font);
    m_alignment = namedCombo(look, QStringLiteral("ComboBox5"), {QStringLiteral("左边")});
    auto *alignmentLabel = namedLabel(look, QStringLiteral("Label22"), QStringLiteral("对齐:"));
    addLabelledRow(grid, 3, 0, alignmentLabel, m_alignment);
    // The panel draws dates and times left-aligned.
    m_alignment->setEnabled(false);
    alignmentLabel->setEnabled(false);
    grid->setColumnStretch(1, 1);
    row->addWidget(look, 1);
    body()->addLayout(row);
}

int DateTimeDialog::currentFormat() const
{
    return std::max(m_formatGroup->checkedId(), 0);
}

void DateTimeDialog::loadFields(const Project &project, int page, int slot)
{
    const PageRecord &r = project.record(page);
    const int kind = r.Kind[slot];
    const bool time = isKind(kind, ElementKind::Time);
    setWindowTitle(
        time ? language().text(QStringLiteral(" 时间属性 "), QStringLiteral(" Time attribute "))
             : language().text(QStringLiteral(" 日期属性 "), QStringLiteral(" Date attribute ")));
    const QStringList texts = dateTimeFormats(kind);
    for (int i = 0; i < kDateTimeFormatCount; ++i)
        m_formats[i]->setText(texts.at(i));
    m_formats[dateTimeFormatIndex(r.ByteA[slot])]->setChecked(true);
    m_inputAllowed->setChecked(r.ByteB[slot] != 0);
    const int style = r.WordC[slot];
    m_border->setCurrentIndex(dateTimeBorderIndex(style >> 12));
    m_loadedFont = (style >> 8) & 0xF;
    m_font->setCurrentIndex(m_loadedFont < kDateTimeFontCount ? m_loadedFont : -1);
    m_alignment->setCurrentIndex(0);
}

void DateTimeDialog::storeFields(Project &project, int page, int slot)
{
    PageRecord &r = project.record(page);
    const int format = currentFormat();
    r.ByteA[slot] = std::uint8_t(format);
    r.ByteB[slot] = m_inputAllowed->isChecked() ? 1 : 0;
    // The format text is the sample the editor draws, so a date never shows as an empty box.
    r.TextA[slot].setText(dateTimeFormatText(r.Kind[slot], format));
    // A larger font than the list offers (written by another tool) is kept as it was.
    const int font = m_font->currentIndex() < 0 ? m_loadedFont : m_font->currentIndex();
    r.WordC[slot] = dateTimeStyleWord(m_border->currentIndex(), font);
}

} // namespace brevix
