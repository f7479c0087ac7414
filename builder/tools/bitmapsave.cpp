#include "builder/tools/bitmapsave.h"

#include "builder/common/warningbox.h"
#include "core/model/atomicfile.h"
#include "core/text/interfacelanguage.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace brevix {

Result writeBitmapFile(const QImage &image, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "BMP")) {
        return Result::failure(QStringLiteral("无法生成图形: ") + path,
                               QStringLiteral("Cannot make the picture: ") + path);
    }
    StagedFile file(path);
    if (Result r = file.write(bytes); !r.ok())
        return r;
    return file.commit();
}

QString saveImageAsBitmap(QWidget *parent, InterfaceLanguage &language, const QImage &image,
                          const QString &folder, const QString &proposedName,
                          const QString &presetPath)
{
    QString path = presetPath;
    if (path.isEmpty()) {
        // Replacing a file is asked below, once, also for the name the extension is added to.
        path = QFileDialog::getSaveFileName(
            parent,
            language.text(QStringLiteral("输出图形为BMP格式"),
                          QStringLiteral("Graphics output format for the BMP")),
            QDir(folder).filePath(proposedName + QStringLiteral(".bmp")),
            QStringLiteral("Bitmap file(*.bmp);;All files(*.*)"), nullptr,
            QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty())
            return {};
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bmp");
    if (QFileInfo::exists(path)) {
        const auto answer = warningBox(
            parent, language.current(),
            language.text(QStringLiteral("文件已存在, 是否替换 ？\n") + path,
                          QStringLiteral("The file exists already. Replace it?\n") + path),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return {};
    }
    const Result written = writeBitmapFile(image, path);
    if (!written.ok()) {
        warningBox(parent, language.current(), language.text(written.message()));
        return {};
    }
    return path;
}

} // namespace brevix
