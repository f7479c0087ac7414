// Writes the interface language files from the windows as they are built: the Chinese file
// from their designed texts and the English file through the translation table.
//
//   builder-langtool <output folder> <translation table>
//
// A Chinese text without a translation is listed on stderr and left out of the English file.

#include "builder/editor/editorwiring.h"
#include "builder/language/languagedump.h"
#include "core/model/atomicfile.h"
#include "core/model/workfolder.h"
#include "core/text/interfacelanguage.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>
#include <utility>

namespace {

brevix::Result writeLines(const QString &path, const QStringList &lines)
{
    return brevix::writeFileAtomically(path, lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace

int main(int argc, char *argv[])
{
    brevix::prepareRuntimeEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: builder-langtool <output folder> <translation table>\n");
        return 2;
    }
    QWidget owner;
    owner.setObjectName(QStringLiteral("LanguageToolOwner"));
    brevix::InterfaceLanguage language;
    QList<QWidget *> windows = brevix::createLanguageWindows(&owner, language);
    const QStringList chinese = brevix::dumpLanguageLines(windows);
    QStringList missing;
    const QStringList english =
        brevix::translateLanguageLines(chinese, brevix::readDictionary(args.at(2)), &missing);
    QDir().mkpath(args.at(1));
    for (const auto &[name, lines] : {std::pair{QStringLiteral("apchs.ini"), chinese},
                                      std::pair{QStringLiteral("apeng.ini"), english}}) {
        const brevix::Result written = writeLines(QDir(args.at(1)).filePath(name), lines);
        if (!written) {
            std::fprintf(stderr, "builder-langtool: %s\n", qPrintable(written.message().en));
            return 2;
        }
    }
    for (const QString &text : missing)
        std::fprintf(stderr, "builder-langtool: no English text for \"%s\"\n", qPrintable(text));
    return 0;
}
