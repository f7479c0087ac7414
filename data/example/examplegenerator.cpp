// Writes the example project (".KX3" with its ".PIC" and ".M") from its text form, the same form
// `builder-cli dump` writes and `builder-cli load` reads, so the example is never committed as a
// binary and reads like any project kept in version control.
//   brevix_example SOURCE.json OUTPUT_FOLDER STORE_TEMPLATE_FOLDER DEVICE_DATABASE
// The pictures the text lists are drawn here (the text names them by file and hash only); a
// drawing that does not give the listed bytes stops the build rather than ship another picture.
#include "core/macros/macrostore.h"
#include "core/model/projectfile.h"
#include "core/model/workfolder.h"
#include "core/pictures/picturestore.h"
#include "core/settings/devicedatabase.h"
#include "core/textform/projecttext.h"
#include "data/example/examplepictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>

using namespace brevix;

namespace {

constexpr char kExampleFile[] = "Examples/茶叶整形机.KX3";

int fail(const QString &what, const Message &message = {})
{
    std::fprintf(stderr, "brevix_example: %s %s\n", qPrintable(what), qPrintable(message.en));
    return 2;
}

QString sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(
        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return fail(QStringLiteral("usage: brevix_example SOURCE.json OUTPUT_FOLDER "
                                   "STORE_TEMPLATE_FOLDER DEVICE_DATABASE"));
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + args[1]);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(source.readAll(), &parseError);
    if (!document.isObject())
        return fail(args[1] + QStringLiteral(": ") + parseError.errorString());

    // The addresses the text writes beside the fields are checked against the device lists.
    DeviceDatabase database(args[4]);
    if (const Result opened = database.open(); !opened)
        return fail(args[4] + QStringLiteral(":"), opened.message());
    Project project;
    textform::ProjectTextExtras extras;
    const Result read = textform::projectFromJson(document.object(), project, extras, &database);
    if (!read)
        return fail(args[1] + QStringLiteral(":"), read.message());

    const QString projectPath = QDir(args[2]).filePath(QString::fromUtf8(kExampleFile));
    const QString templates = args[3];
    QDir().mkpath(QFileInfo(projectPath).path());
    for (const QString &ext :
         {QStringLiteral(".KX3"), QStringLiteral(".PIC"), QStringLiteral(".M")})
        QFile::remove(companionPath(projectPath, ext));

    QTemporaryDir work;
    const Result saved = saveProject(project, projectPath, WorkFolder(work.path()));
    if (!saved)
        return fail(QStringLiteral("saving the project failed:"), saved.message());

    const Result macro = MacroStore(projectPath, QDir(templates).filePath(kMacroTemplateName))
                             .ADOSaveFile(extras.macro);
    if (!macro)
        return fail(QStringLiteral("saving the macro failed:"), macro.message());

    PictureStore pictures;
    const Result opened =
        pictures.ADOConnected(projectPath, QDir(templates).filePath(kPictureTemplateName));
    if (!opened)
        return fail(QStringLiteral("opening the picture library failed:"), opened.message());
    for (const textform::PictureEntry &p : extras.pictures) {
        if (p.id == 0)
            continue; // the system picture comes with the library template
        const QString file = QDir(work.path()).filePath(p.file);
        if (!drawExamplePictureFile(p.file, p.width, p.height).save(file, "BMP"))
            return fail(QStringLiteral("drawing a picture failed: ") + p.file);
        if (sha256Of(file) != p.sha256)
            return fail(QStringLiteral("picture %1 (%2) is not drawn as the text lists it")
                            .arg(p.id)
                            .arg(p.file));
        const Result added = pictures.SavePicture(1, p.id, file);
        if (!added)
            return fail(QStringLiteral("adding a picture failed:"), added.message());
    }
    pictures.close();
    return 0;
}
