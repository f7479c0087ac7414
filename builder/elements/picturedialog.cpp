#include "builder/elements/picturedialog.h"

#include "builder/elements/addressreach.h"
#include "builder/elements/bitaddresschooser.h"
#include "builder/elements/colorswatch.h"
#include "builder/elements/formrows.h"
#include "builder/elements/picturechoice.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brevix {

PictureDialog::PictureDialog(InterfaceLanguage &language, QWidget *parent)
    : ElementDialog(language, QStringLiteral("GroupBoxBmp"), QStringLiteral(" 图片属性 "), parent)
{
    auto *row = new QHBoxLayout;
    auto *pictureBox = new QGroupBox(QStringLiteral("图片"), this);
    pictureBox->setObjectName(QStringLiteral("GroupBox2"));
    auto *pictureLayout = new QVBoxLayout(pictureBox);
    m_scroll = new QScrollArea(pictureBox);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setFixedSize(200, 150);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_image = new QLabel(m_scroll);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_image);
    m_scroll->setWidgetResizable(true);
    m_scroll->setToolTip(QStringLiteral("双击更换图片"));
    m_image->setToolTip(QStringLiteral("双击更换图片"));
    m_image->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    pictureLayout->addWidget(m_scroll);
    auto *chooseRow = new QHBoxLayout;
    m_numberLabel = namedLabel(pictureBox, QStringLiteral("Label9"), QString());
    m_choose = new QPushButton(QStringLiteral("更换图片..."), pictureBox);
    m_choose->setObjectName(QStringLiteral("BitBtn1"));
    chooseRow->addWidget(m_numberLabel, 1);
    chooseRow->addWidget(m_choose);
    pictureLayout->addLayout(chooseRow);
    row->addWidget(pictureBox);

    auto *visibilityBox = new QGroupBox(QStringLiteral("可见度"), this);
    visibilityBox->setObjectName(QStringLiteral("GroupBox3"));
    auto *visibilityLayout = new QVBoxLayout(visibilityBox);
    m_visibility =
        namedCheck(visibilityBox, QStringLiteral("CheckBox1"), QStringLiteral("可见度控制"));
    visibilityLayout->addWidget(m_visibility);
    m_chooser = new BitAddressChooser(language, visibilityBox);
    connect(m_chooser, &BitAddressChooser::deviceHelpRequested, this,
            &ElementDialog::deviceHelpRequested);
    visibilityLayout->addWidget(m_chooser);
    visibilityLayout->addStretch(1);
    row->addWidget(visibilityBox, 1);
    body()->addLayout(row);

    // A picture has no colours of its own.
    for (QWidget *w : {static_cast<QWidget *>(backSwatch()), static_cast<QWidget *>(foreSwatch())})
        w->hide();
    for (const char *name : {"Label5", "Label6"})
        if (auto *label = commonBox()->findChild<QLabel *>(QLatin1String(name)))
            label->hide();

    connect(m_choose, &QPushButton::clicked, this, &PictureDialog::choosePictureClicked);
    connect(m_visibility, &QCheckBox::toggled, this, &PictureDialog::visibilityClicked);
}

bool PictureDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == m_image || watched == m_scroll->viewport())) {
        choosePictureClicked();
        return true;
    }
    return ElementDialog::eventFilter(watched, event);
}

void PictureDialog::showPicture(const QImage &image)
{
    if (image.isNull()) {
        m_image->setPixmap({});
        m_image->setText(
            language().text(QStringLiteral("(无图片)"), QStringLiteral("(no picture)")));
    } else {
        m_image->setText(QString());
        m_image->setPixmap(QPixmap::fromImage(image));
    }
    m_numberLabel->setText(
        language().text(QStringLiteral("图片号: %1"), QStringLiteral("Picture: %1")).arg(m_number));
}

void PictureDialog::pictureChosen(int number)
{
    m_number = number;
    const QImage image = boundProject() ? libraryPicture(*boundProject(), number) : QImage();
    showPicture(image);
    if (!image.isNull()) {
        widthBox()->setValue(image.width());
        heightBox()->setValue(image.height());
    }
}

void PictureDialog::choosePictureClicked()
{
    if (!boundProject())
        return;
    if (const std::optional<int> chosen =
            choosePicture(this, *boundProject(), interfaceLanguage(), m_number))
        pictureChosen(*chosen);
}

void PictureDialog::visibilityClicked()
{
    m_chooser->setEnabled(m_visibility->isChecked());
}

void PictureDialog::loadFields(const Project &project, int page, int slot)
{
    const SlotValues v = Project::readSlot(project.record(page), slot);
    m_number = v.WordE;
    showPicture(libraryPicture(project, m_number));
    m_chooser->setDevices(reachableDevicesFor(project, v.Kind));
    m_chooser->load(v.ByteA, v.WordA);
    m_visibility->setChecked(v.ByteC != 0);
    visibilityClicked();
}

bool PictureDialog::validateFields()
{
    SlotValues pending = boundSlot();
    applyFields(pending);
    return acceptAddress(pending);
}

void PictureDialog::storeFields(Project &project, int page, int slot)
{
    SlotValues v = Project::readSlot(project.record(page), slot);
    applyFields(v);
    Project::writeSlot(project.record(page), slot, v);
}

void PictureDialog::applyFields(SlotValues &v) const
{
    v.WordE = std::uint16_t(m_number);
    v.WordA = m_chooser->registerNumber();
    v.ByteA = m_chooser->addressByte();
    v.ByteC = m_visibility->isChecked() ? 1 : 0;
}

} // namespace brevix
