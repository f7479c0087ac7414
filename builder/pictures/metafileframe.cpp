#include "builder/pictures/metafileframe.h"

#include "builder/common/ownedwindow.h"
#include "builder/editor/actionids.h"
#include "builder/editor/mainframe.h"
#include "builder/elements/formrows.h"
#include "builder/pictures/bmpextenddialog.h"
#include "core/imaging/picoratransforms.h"
#include "core/model/datafolder.h"
#include "core/pictures/pictureconversion.h"
#include "core/pictures/picturestore.h"
#include "core/text/interfacelanguage.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

namespace brevix {

namespace {

int colourValue(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QColor colourOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

const char kPictureFilter[] = "All (*.jpg *.bmp);;JPEG Image File (*.jpg);;Bitmaps (*.bmp)";

} // namespace

MetaFileFrame::MetaFileFrame(InterfaceLanguage &language, QWidget *parent)
    : QDialog(parent), m_language(language)
{
    setObjectName(QStringLiteral("MetaFileFrm"));
    setWindowTitle(QStringLiteral("图形库"));
    buildWindow();
    resize(900, 600);

    ask = [this](const QString &question) {
        return QMessageBox::question(this, kBuilderTitle, question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    askName = [this](const QString &label, const QString &proposed) -> std::optional<QString> {
        bool ok = false;
        const QString name =
            QInputDialog::getText(this, label, label, QLineEdit::Normal, proposed, &ok);
        if (!ok)
            return std::nullopt;
        return name;
    };
    chooseOpenFile = [this](const QString &title, const QString &proposed) {
        return QFileDialog::getOpenFileName(this, title, proposed,
                                            QString::fromLatin1(kPictureFilter));
    };
    chooseSaveFile = [this](const QString &title, const QString &filter) {
        return QFileDialog::getSaveFileName(this, title, QString(), filter);
    };
    chooseColour = [this](const QString &title, int colour) -> std::optional<int> {
        const QColor chosen = QColorDialog::getColor(colourOf(colour), this, title);
        if (!chosen.isValid())
            return std::nullopt;
        return colourValue(chosen);
    };
    chooseGradientStyle = [this]() -> std::optional<int> {
        QStringList styles;
        for (int s = 1; s <= 13; ++s)
            styles << m_language.text(QStringLiteral("样式 %1"), QStringLiteral("Style %1")).arg(s);
        bool ok = false;
        const QString chosen = QInputDialog::getItem(
            this, m_language.text(QStringLiteral("渐变填充"), QStringLiteral("Gradient fill")),
            m_language.text(QStringLiteral("渐变样式:"), QStringLiteral("Gradient style:")), styles,
            0, false, &ok);
        if (!ok)
            return std::nullopt;
        return int(styles.indexOf(chosen)) + 1;
    };
    stretchPicture = [this](const QImage &picture) {
        return BmpExtendDialog::stretch(this, picture);
    };
}

void MetaFileFrame::buildWindow()
{
    auto *layout = new QHBoxLayout(this);
    m_list = new QTableWidget(0, 3, this);
    m_list->setObjectName(QStringLiteral("StringGrid1"));
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("  ID"), QStringLiteral("图片名称"), QStringLiteral("大小")});
    m_list->verticalHeader()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setColumnWidth(0, 40);
    m_list->setColumnWidth(1, 150);
    m_list->setColumnWidth(2, 70);
    m_list->setMinimumWidth(290);
    layout->addWidget(m_list);
    connect(m_list, &QTableWidget::currentCellChanged, this, [this](int row) {
        const QTableWidgetItem *item = row >= 0 ? m_list->item(row, 0) : nullptr;
        if (!item || item->text().isEmpty()) {
            m_selected = -1;
            clearPreview();
            return;
        }
        const int id = item->text().toInt();
        if (id != m_selected || m_preview.isNull()) {
            m_selected = id;
            showPic(id);
        }
    });

    auto *right = new QVBoxLayout;
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("NoteLabel"));
    right->addWidget(m_note);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("PreviewScroll"));
    m_image = new QLabel(scroll);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(m_image);
    scroll->setWidgetResizable(false);
    right->addWidget(scroll, 1);
    m_size = new QLabel(this);
    m_size->setObjectName(QStringLiteral("SizeLabel"));
    right->addWidget(m_size);

    auto *commands = new QGridLayout;
    const struct
    {
        const char *name;
        const char *text;
        std::function<void()> run;
    } buttons[] = {
        {"AddButton", "添加...", [this] { addFromDialog(false, false); }},
        {"GalleryButton", "由图库添加...", [this] { addFromDialog(false, true); }},
        {"SpiButton", "添加到SPI库 *", [this] { addFromDialog(true, false); }},
        {"ReplaceButton", "替换...", [this] { replaceFromDialog(); }},
        {"DeleteButton", "删除...", [this] { deletePicture(); }},
        {"ExportButton", "导出...", [this] { exportFromDialog(); }},
        {"RenameButton", "改名...", [this] { renameFromDialog(); }},
        {"CompactButton", "压缩图库",
         [this] {
             if (!m_store)
                 return;
             auto *compact = findChild<QPushButton *>(QStringLiteral("CompactButton"));
             const QString caption = compact->text();
             compact->setText(
                 m_language.text(QStringLiteral("请等待..."), QStringLiteral("Please wait ...")));
             compact->repaint();
             QApplication::setOverrideCursor(Qt::WaitCursor);
             const Result compacted = m_store->compact();
             QApplication::restoreOverrideCursor();
             compact->setText(caption);
             reportFailure(compacted);
         }},
        {"InvertButton", "色彩对换", [this] { transform(PictureTransform::Invert); }},
        {"FlipButton", "翻转/旋转", [this] { flipOrRotate(); }},
        {"StretchButton", "拉伸...", [this] { transform(PictureTransform::Stretch); }},
        {"ThinButton", "细化颜色...", [this] { transform(PictureTransform::ThinColour); }},
        {"GradientButton", "渐变填充...", [this] { transform(PictureTransform::GradientFill); }},
        {"PaintButton", "画图",
         [this] {
             // The desktop's paint program, as the main window's command starts it.
             if (auto *frame = qobject_cast<MainFrame *>(topOwner(this)))
                 frame->action(ActionId::OpenPaint)->trigger();
         }},
    };
    int index = 0;
    for (const auto &b : buttons) {
        auto *pushButton =
            namedPlainButton(this, QString::fromLatin1(b.name), QString::fromUtf8(b.text));
        connect(pushButton, &QPushButton::clicked, this, b.run);
        commands->addWidget(pushButton, index / 4, index % 4);
        ++index;
    }
    right->addLayout(commands);
    auto *closing = new QHBoxLayout;
    m_ok = namedPlainButton(this, QStringLiteral("OkButton"), QStringLiteral("确定(&Y)"));
    auto *cancel =
        namedPlainButton(this, QStringLiteral("CancelButton"), QStringLiteral("取消(&N)"));
    closing->addStretch();
    closing->addWidget(m_ok);
    closing->addWidget(cancel);
    right->addLayout(closing);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(right, 1);
}

std::optional<int> MetaFileFrame::choosePicture(QWidget *parent, PictureStore &store,
                                                InterfaceLanguage &language, int current)
{
    auto *frame = ownedWindow<MetaFileFrame>(parent, language);
    frame->setLibrary(&store, current);
    if (frame->exec() != QDialog::Accepted || frame->selectedPicture() < 0)
        return std::nullopt;
    return frame->selectedPicture();
}

std::optional<int> MetaFileFrame::choosePicture(QWidget *parent, InterfaceLanguage &language,
                                                int current)
{
    auto *frame = qobject_cast<MainFrame *>(topOwner(parent));
    if (!frame)
        return std::nullopt;
    return choosePicture(parent, frame->session().pictures(), language, current);
}

void MetaFileFrame::setLibrary(PictureStore *store, int current)
{
    m_store = store;
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("  ID"),
         m_language.text(QStringLiteral("图片名称"), QStringLiteral("Picture name")),
         m_language.text(QStringLiteral("大小"), QStringLiteral("Size"))});
    m_selected = -1;
    FillStringGrid1();
    selectPicture(current);
}

void MetaFileFrame::FillStringGrid1()
{
    const int keep = m_selected;
    PictureRows rows;
    if (m_store && m_store->isOpen()) {
        if (Result read = m_store->rows(rows, true); !read)
            reportFailure(read);
    }
    const QSignalBlocker block(m_list);
    m_list->setRowCount(0);
    m_list->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const PictureRow &row = rows[r];
        m_list->setItem(r, 0, new QTableWidgetItem(QString::number(row.ID)));
        m_list->setItem(r, 1, new QTableWidgetItem(row.FName));
        const qint64 size = row.Pic.size();
        m_list->setItem(r, 2,
                        new QTableWidgetItem(QString::number(size / 1024) + QStringLiteral(".") +
                                             QString::number(size % 1024) + QStringLiteral(" KB")));
    }
    m_selected = -1;
    selectPicture(keep);
}

void MetaFileFrame::selectPicture(int id)
{
    for (int r = 0; r < m_list->rowCount(); ++r) {
        if (m_list->item(r, 0)->text().toInt() == id && id >= 0) {
            m_list->setCurrentCell(r, 0);
            if (m_selected != id) {
                m_selected = id;
                showPic(id);
            }
            return;
        }
    }
    const QSignalBlocker block(m_list);
    m_list->clearSelection();
    m_list->setCurrentCell(-1, -1);
    m_selected = -1;
    clearPreview();
}

void MetaFileFrame::showPic(int id)
{
    if (!m_store)
        return;
    const auto row = m_store->picture(id);
    ++m_generation;
    if (!row) {
        clearPreview();
        reportFailure(Result::failure(pictureMissingMessage()));
        return;
    }
    m_note->setText(row->Note);
    if (row->Folder != 0) {
        clearPreview();
        return;
    }
    // Large photos take a while to decode: the window stays responsive meanwhile and a newer
    // selection makes this result stale.
    const int generation = m_generation;
    auto decoded = std::make_shared<QImage>();
    const QByteArray data = row->Pic;
    const QString ext = row->Ext;
    QThread *worker =
        QThread::create([decoded, data, ext] { *decoded = decodePicture(data, ext); });
    m_loading = true;
    m_size->setText(m_language.text(QStringLiteral("正在读取..."), QStringLiteral("Loading...")));
    // The thread deletes itself when done, whether or not this window still exists.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, decoded, generation, id, size = data.size()] {
        showDecoded(generation, id, *decoded, size);
    });
    worker->start();
}

void MetaFileFrame::showDecoded(int generation, int id, const QImage &image, qint64 dataSize)
{
    if (generation != m_generation)
        return;
    m_loading = false;
    if (image.isNull()) {
        clearPreview();
        QMessageBox::critical(this, kBuilderTitle, m_language.text(pictureFormatMessage()));
    } else {
        m_stored = image;
        m_dataSize = dataSize;
        setPreview(image);
    }
    Q_UNUSED(id);
    emit previewReady();
}

void MetaFileFrame::clearPreview()
{
    m_loading = false;
    m_preview = QImage();
    m_stored = QImage();
    m_dataSize = 0;
    m_image->clear();
    m_image->resize(0, 0);
    m_size->clear();
    if (m_selected < 0)
        m_note->clear();
}

void MetaFileFrame::setPreview(const QImage &image)
{
    m_preview = image;
    m_image->setPixmap(QPixmap::fromImage(image));
    m_image->resize(image.size());
    m_size->setText(sizeLine());
}

QString MetaFileFrame::sizeLine() const
{
    if (m_preview.isNull())
        return QString();
    return pictureSizeText(m_preview.width(), m_preview.height(), m_dataSize);
}

void MetaFileFrame::reportFailure(const Result &result)
{
    if (!result)
        QMessageBox::warning(this, kBuilderTitle, m_language.text(result.message()));
}

QString MetaFileFrame::galleryFolder() const
{
    return dataFolder() + QStringLiteral("/Gallery");
}

bool MetaFileFrame::addPicture(const QString &file, bool spiLibrary)
{
    if (!m_store)
        return false;
    const std::optional<int> number =
        freePictureNumber(m_store->nextPictureNumber(spiLibrary), m_store->usedPictureNumbers());
    if (!number) {
        reportFailure(Result::failure(pictureNumbersFullMessage(spiLibrary)));
        return false;
    }
    const Result saved = m_store->SavePicture(1, *number, file);
    if (!saved) {
        reportFailure(saved);
        return false;
    }
    m_selected = *number;
    FillStringGrid1();
    return true;
}

void MetaFileFrame::addFromDialog(bool spiLibrary, bool fromGallery)
{
    const QString proposed =
        fromGallery || spiLibrary ? galleryFolder() + QStringLiteral("/Bicycle.bmp") : QString();
    const QString file = chooseOpenFile(
        m_language.text(QStringLiteral("添加图片:"), QStringLiteral("Add a picture:")), proposed);
    if (!file.isEmpty())
        addPicture(file, spiLibrary);
}

bool MetaFileFrame::checkEditable()
{
    if (m_selected > 0)
        return true;
    QMessageBox::information(this, kBuilderTitle, m_language.text(systemPictureReservedMessage()));
    return false;
}

bool MetaFileFrame::replacePicture(const QString &file)
{
    if (!m_store || !checkEditable())
        return false;
    const int id = m_selected;
    const Result modified = m_store->ModifyPic(id, file);
    reportFailure(modified);
    m_selected = -1;
    FillStringGrid1();
    selectPicture(id);
    return modified.ok();
}

void MetaFileFrame::replaceFromDialog()
{
    if (!checkEditable())
        return;
    const QString file = chooseOpenFile(
        m_language.text(QStringLiteral("添加图片:"), QStringLiteral("Add a picture:")), QString());
    if (!file.isEmpty())
        replacePicture(file);
}

bool MetaFileFrame::deletePicture()
{
    if (!m_store || !checkEditable())
        return false;
    if (!ask(m_language.text(QStringLiteral("你确定删除 ？"),
                             QStringLiteral("Are you sure Delete?"))))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Result deleted = m_store->Delrecord(m_selected);
    QApplication::restoreOverrideCursor();
    reportFailure(deleted);
    m_selected = -1;
    FillStringGrid1();
    return deleted.ok();
}

bool MetaFileFrame::exportPicture(const QString &chosen)
{
    if (!m_store || m_selected < 0)
        return false;
    QString written;
    const Result exported = m_store->SaveAsPic(m_selected, chosen, &written);
    reportFailure(exported);
    return exported.ok();
}

void MetaFileFrame::exportFromDialog()
{
    if (!m_store || m_selected < 0)
        return;
    const auto row = m_store->picture(m_selected);
    if (!row)
        return;
    const QString chosen = chooseSaveFile(
        m_language.text(QStringLiteral("图片另存为:"), QStringLiteral("Save picture as:")),
        QStringLiteral("*") + row->Ext + QStringLiteral(" (*") + row->Ext + QStringLiteral(")"));
    if (!chosen.isEmpty())
        exportPicture(chosen);
}

bool MetaFileFrame::renamePicture(const QString &name)
{
    if (!m_store || m_selected < 0)
        return false;
    const Result renamed = m_store->setNote(m_selected, name);
    reportFailure(renamed);
    if (renamed)
        m_note->setText(m_store->picture(m_selected)->Note);
    return renamed.ok();
}

void MetaFileFrame::renameFromDialog()
{
    if (!m_store || m_selected < 0)
        return;
    const auto row = m_store->picture(m_selected);
    if (!row)
        return;
    const auto name =
        askName(m_language.text(QStringLiteral("新图片名称 "), QStringLiteral("New picture name ")),
                row->Note);
    if (name)
        renamePicture(*name);
}

void MetaFileFrame::flipOrRotate()
{
    if (m_preview.isNull())
        return;
    QDialog choice(this);
    choice.setWindowTitle(
        m_language.text(QStringLiteral("翻转/旋转"), QStringLiteral("Flip/Rotate")));
    auto *layout = new QVBoxLayout(&choice);
    auto *horizontal = new QRadioButton(
        m_language.text(QStringLiteral("水平翻转"), QStringLiteral("Flip horizontal")), &choice);
    auto *vertical = new QRadioButton(
        m_language.text(QStringLiteral("垂直翻转"), QStringLiteral("Flip vertical")), &choice);
    auto *rotate = new QRadioButton(
        m_language.text(QStringLiteral("旋转90度"), QStringLiteral("Rotate 90°")), &choice);
    horizontal->setChecked(true);
    for (QRadioButton *b : {horizontal, vertical, rotate})
        layout->addWidget(b);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &choice);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(m_language.text(QStringLiteral("确定"), QStringLiteral("OK")));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(m_language.text(QStringLiteral("取消"), QStringLiteral("Cancel")));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &choice, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &choice, &QDialog::reject);
    if (choice.exec() != QDialog::Accepted)
        return;
    transform(horizontal->isChecked() ? PictureTransform::FlipHorizontal
              : vertical->isChecked() ? PictureTransform::FlipVertical
                                      : PictureTransform::Rotate90);
}

bool MetaFileFrame::transform(PictureTransform kind)
{
    if (m_preview.isNull() || m_selected < 0)
        return false;
    QImage image = m_preview;
    bool done = false;
    switch (kind) {
    case PictureTransform::Invert:
        done = reverseColor(image);
        break;
    case PictureTransform::FlipHorizontal:
        done = horizontalExchange(image);
        break;
    case PictureTransform::FlipVertical:
        done = verticalExchange(image);
        break;
    case PictureTransform::Rotate90:
        done = circumgyrate90(image);
        break;
    case PictureTransform::ThinColour: {
        // The top-left pixel stands for the background; every channel that differs from it takes
        // the chosen colour.
        const int background = colourValue(image.pixelColor(0, 0));
        const auto fore = chooseColour(
            m_language.text(QStringLiteral("前景颜色"), QStringLiteral("Foreground colour")), 0);
        if (!fore)
            return false;
        done = thinColor(image, *fore, background);
        break;
    }
    case PictureTransform::GradientFill: {
        const auto style = chooseGradientStyle();
        if (!style)
            return false;
        const auto a = chooseColour(
            m_language.text(QStringLiteral("颜色 A"), QStringLiteral("Colour A")), 0x00FFFFFF);
        if (!a)
            return false;
        const auto b = chooseColour(
            m_language.text(QStringLiteral("颜色 B"), QStringLiteral("Colour B")), 0x00FF0000);
        if (!b)
            return false;
        done = gradientFill(image, *style, *a, *b, 0, 0, image.width(), image.height());
        break;
    }
    case PictureTransform::Stretch: {
        const auto stretched = stretchPicture(image);
        if (!stretched || stretched->isNull())
            return false;
        image = *stretched;
        done = true;
        break;
    }
    }
    if (!done) {
        QMessageBox::warning(
            this, kBuilderTitle,
            m_language.text(QStringLiteral("图片转换失败 ！"),
                            QStringLiteral("The picture could not be transformed!")));
        return false;
    }
    setPreview(image);
    return EditSavePic();
}

bool MetaFileFrame::EditSavePic()
{
    const int id = m_selected;
    auto restore = [this] { setPreview(m_stored); };
    if (!ask(m_language.text(
            QStringLiteral("观看转换后之图,(是)接受/(否)舍弃 ？"),
            QStringLiteral("Watch after conversion chart, (Y)accept/(N)to abandon?")))) {
        restore();
        return false;
    }
    const auto row = m_store ? m_store->picture(id) : std::nullopt;
    if (!row) {
        restore();
        reportFailure(Result::failure(pictureMissingMessage()));
        return false;
    }
    const auto answer = askName(m_language.text(QStringLiteral("请输入新的图名 "),
                                                QStringLiteral("Please enter a new name")),
                                QFileInfo(row->Note).completeBaseName());
    if (!answer || answer->trimmed().isEmpty()) {
        restore();
        return false;
    }
    const bool jpeg = row->Ext.compare(QStringLiteral(".jpg"), Qt::CaseInsensitive) == 0;
    QTemporaryDir folder;
    const QString file = folder.filePath(answer->trimmed() +
                                         (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".bmp")));
    const QImage picture = m_preview.convertToFormat(QImage::Format_RGB888);
    if (!folder.isValid() || !picture.save(file, jpeg ? "JPG" : "BMP")) {
        restore();
        reportFailure(
            Result::failure(QStringLiteral("无法写入临时图片文件 ") + file + QStringLiteral(" ！"),
                            QStringLiteral("Cannot write the temporary picture file ") + file +
                                QStringLiteral("!")));
        return false;
    }
    const Result modified = m_store->ModifyPic(id, file);
    reportFailure(modified);
    m_selected = -1;
    FillStringGrid1();
    selectPicture(id);
    return modified.ok();
}

} // namespace brevix
