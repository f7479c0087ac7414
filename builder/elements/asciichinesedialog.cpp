#include "builder/elements/asciichinesedialog.h"

#include "builder/elements/addressreach.h"
#include "builder/elements/formrows.h"
#include "builder/elements/stylecombos.h"
#include "builder/elements/worddevicechooser.h"
#include "core/elements/addressbits.h"
#include "core/model/project.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brevix {

namespace {

constexpr int kMaximumLength = 50; // characters

} // namespace

AsciiChineseDialog::AsciiChineseDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupChangingLetter"),
                    QStringLiteral("ASCII中文属性"), parent)
{
    auto *box = new QGroupBox(QStringLiteral("寄存器"), this);
    box->setObjectName(QStringLiteral("GroupBox2"));
    auto *layout = new QVBoxLayout(box);
    m_chooser = new WordDeviceChooser(language, box);
    connect(m_chooser, &WordDeviceChooser::deviceHelpRequested, this,
            &ElementDialog::deviceHelpRequested);
    layout->addWidget(m_chooser);
    auto *grid = new QGridLayout;
    m_length = namedSpin(box, QStringLiteral("SpinEdit7"), 1, kMaximumLength);
    m_length->setToolTip(QStringLiteral("1 ~ %1").arg(kMaximumLength));
    addLabelledRow(grid, 0, 0,
                   namedLabel(box, QStringLiteral("Label9"), QStringLiteral("字符串长度:")),
                   m_length);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    m_style =
        new StyleCombos(StyleCombos::Border | StyleCombos::Font | StyleCombos::Alignment, box);
    layout->addWidget(m_style);
    body()->addWidget(box);
}

void AsciiChineseDialog::loadFields(const Project &project, int page, int slot)
{
    const SlotValues v = Project::readSlot(project.record(page), slot);
    WordDeviceField field = unpackWordDevice(v.WordD);
    field.link = reachableLink(v.Kind, field.link);
    m_chooser->setDevices(reachableDevicesFor(project, v.Kind));
    m_chooser->load(field, v.WordA);
    m_length->setValue(std::clamp<int>(v.ByteA, 1, kMaximumLength));
    m_style->setStyle(unpackStyleWord(v.WordC));
}

bool AsciiChineseDialog::validateFields()
{
    SlotValues pending = boundSlot();
    applyFields(pending);
    return acceptAddress(pending);
}

void AsciiChineseDialog::storeFields(Project &project, int page, int slot)
{
    SlotValues v = Project::readSlot(project.record(page), slot);
    applyFields(v);
    Project::writeSlot(project.record(page), slot, v);
}

void AsciiChineseDialog::applyFields(SlotValues &v) const
{
    v.WordA = m_chooser->registerNumber();
    v.ByteA = std::uint8_t(m_length->value());
    StyleWord style = m_style->style();
    style.level = 0;
    v.WordC = packStyleWord(style);
    v.WordD = packWordDevice(0, m_chooser->field());
}

} // namespace brevix
