// The whole ".Mac" import as builder-cli runs it: arbitrary bytes as the file, then the store
// replacement. A file the import takes must come back from the store row for row; a file it
// refuses must leave the stored macro exactly as it was.
#include "core/macros/macrofile.h"
#include "core/macros/macrostore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace brevix;

namespace {

// A text that is no valid GBK cannot come back byte for byte through the store's text column;
// such a comment is compared as the text it reads as.
bool sameComment(const MacroRow &x, const MacroRow &y)
{
    if (x.Comment.bytes() == y.Comment.bytes())
        return true;
    MacroRow again;
    again.setComment(x.Comment.text());
    return again.Comment.bytes() != x.Comment.bytes() && again.Comment.bytes() == y.Comment.bytes();
}

bool sameRows(const MacroRows &a, const MacroRows &b)
{
    const int last = lastNonEmptyRow(a);
    if (last != lastNonEmptyRow(b))
        return false;
    for (int i = 0; i <= last; ++i) {
        const MacroRow &x = a[size_t(i)];
        const MacroRow &y = b[size_t(i)];
        if (x.Code != y.Code || x.BIT != y.BIT || x.A1t != y.A1t || x.A1v != y.A1v ||
            x.A2t != y.A2t || x.A2v != y.A2v || x.A3t != y.A3t || x.A3v != y.A3v ||
            !sameComment(x, y))
            return false;
    }
    return true;
}

struct Fixture
{
    Fixture()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QCoreApplication(argc, argv);
        // Memory-backed when the system has it: every run commits a transaction.
        const QString base = QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/brevix-macroimport-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/brevix-macroimport-XXXXXX");
        dir = new QTemporaryDir(base);
        project = dir->filePath(QStringLiteral("fuzz.KX3"));
        file = dir->filePath(QStringLiteral("input.Mac"));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-create"));
            db.setDatabaseName(macroStorePath(project));
            db.open();
            QSqlQuery(db).exec(QStringLiteral(
                "CREATE TABLE Mac (OPt INTEGER, BIT INTEGER, A1t INTEGER, A1v INTEGER, A2t "
                "INTEGER, A2v INTEGER, A3t INTEGER, A3v INTEGER, Comment TEXT)"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fuzz-create"));
    }

    int argc = 1;
    char name[16] = "fuzz_macro";
    char *argv[2] = {name, nullptr};
    QCoreApplication *app = nullptr;
    QTemporaryDir *dir = nullptr;
    QString project;
    QString file;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Fixture fixture;
    QFile input(fixture.file);
    if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    input.write(reinterpret_cast<const char *>(data), qint64(size));
    input.close();

    const MacroStore store(fixture.project);
    MacroRows before;
    if (!store.readRows(before))
        __builtin_trap();
    MacroRows rows;
    const bool taken = importMacroFile(fixture.file, rows).ok() && store.ADOSaveFile(rows).ok();
    MacroRows after;
    if (!store.readRows(after))
        __builtin_trap();
    if (!sameRows(taken ? rows : before, after))
        __builtin_trap();
    return 0;
}
