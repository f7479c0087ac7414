#include "builder/elements/picturechoice.h"

#include "core/pictures/picturestore.h"
#include "core/text/interfacelanguage.h"
#include "core/text/message.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace brevix {

namespace {

PictureLibrarySource &source()
{
    static PictureLibrarySource s;
    return s;
}

constexpr int kPreviewSize = 240;

PictureChooser &installedChooser()
{
    static PictureChooser chooser;
    return chooser;
}

} // namespace

void setPictureLibrarySource(PictureLibrarySource s)
{
    source() = std::move(s);
}

const PictureStore *pictureLibraryFor(const Project &project)
{
    const PictureStore *store = source() ? source()(project) : nullptr;
    return store && store->isOpen() ? store : nullptr;
}

QImage libraryPicture(const Project &project, int number)
{
    QImage image;
    const PictureStore *store = pictureLibraryFor(project);
    if (!store || !store->loadImage(number, image).ok())
        return {};
    return image;
}

void setPictureChooser(PictureChooser chooser)
{
    installedChooser() = std::move(chooser);
}

std::optional<int> choosePicture(QWidget *parent, Project &project, InterfaceLanguage &language,
                                 int current)
{
    if (installedChooser())
        return installedChooser()(parent, project, language, current);
    return choosePictureFromList(parent, project, language, current);
}

std::optional<int> choosePictureFromList(QWidget *parent, Project &project,
                                         InterfaceLanguage &language, int current)
{
    const PictureStore *store = pictureLibraryFor(project);
    PictureRows rows;
    if (store && !store->rows(rows).ok())
        rows.clear();
    if (rows.empty()) {
        const Message why =
            store ? Message{QStringLiteral("图库中没有图片 ！"),
                            QStringLiteral("The picture library holds no pictures!")}
                  : Message{QStringLiteral("图库尚未打开: 请先保存工程 ！"),
                            QStringLiteral("The picture library is not open: save the project "
                                           "first!")};
        QMessageBox::warning(parent, kBuilderTitle, language.text(why));
        return std::nullopt;
    }

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PictureChoice"));
    dialog.setWindowTitle(
        language.text(QStringLiteral("选择图片"), QStringLiteral("Choose picture")));
    auto *layout = new QVBoxLayout(&dialog);
    auto *row = new QHBoxLayout;
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("PictureList"));
    list->setMinimumWidth(180);
    auto *preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("PicturePreview"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setMinimumSize(kPreviewSize, kPreviewSize);
    preview->setFrameShape(QFrame::StyledPanel);
    auto *size = new QLabel(&dialog);
    size->setObjectName(QStringLiteral("PictureSize"));
    auto *right = new QVBoxLayout;
    right->addWidget(preview, 1);
    right->addWidget(size);
    row->addWidget(list);
    row->addLayout(right, 1);
    layout->addLayout(row, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(language.text(QStringLiteral("确定(&Y)"), QStringLiteral("&OK")));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(language.text(QStringLiteral("取消(&N)"), QStringLiteral("&Cancel")));
    layout->addWidget(buttons);

    for (const PictureRow &r : rows) {
        auto *item = new QListWidgetItem(QStringLiteral("%1  %2").arg(r.ID, 3).arg(r.Note), list);
        item->setData(Qt::UserRole, r.ID);
        if (r.ID == current)
            list->setCurrentItem(item);
    }
    if (!list->currentItem())
        list->setCurrentRow(0);

    const auto showSelected = [&] {
        const QListWidgetItem *item = list->currentItem();
        QImage image;
        if (!item || !store->loadImage(item->data(Qt::UserRole).toInt(), image).ok()) {
            preview->setPixmap({});
            preview->setText(language.text(pictureFormatMessage()));
            size->clear();
            return;
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        if (pixmap.width() > kPreviewSize || pixmap.height() > kPreviewSize)
            pixmap = pixmap.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio);
        preview->setPixmap(pixmap);
        size->setText(QStringLiteral("%1 × %2").arg(image.width()).arg(image.height()));
    };
    QObject::connect(list, &QListWidget::currentItemChanged, &dialog, showSelected);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    showSelected();

    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->data(Qt::UserRole).toInt();
}

} // namespace brevix
