#include "builder/pictures/bmpextenddialog.h"

#include "builder/common/ownedwindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brevix {

BmpExtendDialog::BmpExtendDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BmpExtendFrm"));
    setWindowTitle(QStringLiteral(" 拉 伸 设 置"));
    setWindowFlag(Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(this);
    auto *settings = new QWidget(this);
    settings->setObjectName(QStringLiteral("Panel1"));
    auto *form = new QFormLayout(settings);
    // The window has no frame of its own; its title is a strip at the top of the settings.
    auto *title = new QLabel(QStringLiteral(" 拉 伸 设 置"), settings);
    title->setObjectName(QStringLiteral("TitleLabel"));
    title->setStyleSheet(QStringLiteral("background: #0a246a; color: white; padding: 2px;"));
    form->addRow(title);
    m_width = new QSpinBox(settings);
    m_width->setObjectName(QStringLiteral("WidthEdit"));
    m_width->setRange(kMinSide, kMaxWidth);
    m_height = new QSpinBox(settings);
    m_height->setObjectName(QStringLiteral("HeightEdit"));
    m_height->setRange(kMinSide, kMaxHeight);
    auto *widthLabel = new QLabel(QStringLiteral("宽度:"), settings);
    widthLabel->setObjectName(QStringLiteral("Label1"));
    auto *heightLabel = new QLabel(QStringLiteral("高度:"), settings);
    heightLabel->setObjectName(QStringLiteral("Label2"));
    form->addRow(widthLabel, m_width);
    form->addRow(heightLabel, m_height);
    layout->addWidget(settings);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ImageScroll"));
    m_preview = new QLabel(scroll);
    m_preview->setObjectName(QStringLiteral("Image1"));
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(m_preview);
    scroll->setMinimumSize(320, 240);
    layout->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("确定(&Y)"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    auto *cancel = new QPushButton(QStringLiteral("取消(&N)"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &BmpExtendDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_width, &QSpinBox::valueChanged, this, &BmpExtendDialog::refreshPreview);
    connect(m_height, &QSpinBox::valueChanged, this, &BmpExtendDialog::refreshPreview);
}

void BmpExtendDialog::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_confirmed = false;
    m_width->setValue(picture.width());
    m_height->setValue(picture.height());
    refreshPreview();
}

QImage BmpExtendDialog::stretched() const
{
    if (m_picture.isNull())
        return {};
    return m_picture.scaled(m_width->value(), m_height->value(), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation);
}

void BmpExtendDialog::refreshPreview()
{
    const QImage image = stretched();
    m_preview->setPixmap(QPixmap::fromImage(image));
    m_preview->resize(image.size());
}

void BmpExtendDialog::confirm()
{
    // A value typed but not yet committed by the field counts as entered.
    m_width->interpretText();
    m_height->interpretText();
    m_confirmed = true;
    accept();
}

std::optional<QImage> BmpExtendDialog::stretch(QWidget *parent, const QImage &picture)
{
    auto *dialog = ownedWindow<BmpExtendDialog>(parent);
    dialog->setPicture(picture);
    dialog->exec();
    if (!dialog->confirmed())
        return std::nullopt;
    return dialog->stretched();
}

} // namespace brevix
