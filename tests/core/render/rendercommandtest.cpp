/*
 * Runs the command-line render command end to end. The fixture fills the sample page into the
 * shared project, saves it as a project file in a temporary folder and sets the work folder in the
 * environment. Each test then calls runBuilderCli with an argument list and checks the exit code,
 * the captured error text and the PNG written. The written file is compared with the in-process
 * page drawing, and one test writes a SQLite picture library beside the project to show that
 * pictures are read from it. Tests that change the project save it again before running the
 * command.
 */
#include "cli/commands.h"
#include "core/model/projectfile.h"
#include "core/pictures/picturestore.h"
#include "tests/core/render/renderfixture.h"
#include "tests/support/tempfolder.h"

#include <QBuffer>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace brevix::testing {
namespace {

class RenderCommandTest : public RenderTest
{
protected:
    // work is built from folder, so folder must be declared before work, as it is, because members
    // are initialised in declaration order.
    RenderCommandTest() : work(folder.file(QStringLiteral("work")))
    {
        // Sets BREVIX_WORKDIR to the work folder's path for this process, before the project is
        // saved and before any command runs.
        qputenv("BREVIX_WORKDIR", work.path().toLocal8Bit());
        fillSamplePage(project);
        projectPath = folder.file(QStringLiteral("sample project.KX3"));
        // A failing save is marked as a test failure here, before any command runs.
        EXPECT_TRUE(saveProject(project, projectPath, work).ok());
    }

    int run(const QStringList &arguments)
    {
        // Standard output is captured and dropped, and only the error text is kept in lastError
        // for checks and failure messages.
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        const int code = cli::runBuilderCli(arguments, out, err);
        lastError = errText;
        return code;
    }

    // A picture library beside the project holding picture number with a 2 x 2 red bitmap.
    void writePictureLibrary(int number)
    {
        // The bitmap is encoded in memory as a BMP file and stored below as a BLOB.
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QImage red(2, 2, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(&buffer, "BMP");
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("render test"));
            // pictureStorePath derives the library's file from the project path, which is where
            // the command looks for pictures.
            db.setDatabaseName(pictureStorePath(projectPath));
            // ASSERT_* inside a void helper returns only from the helper, and the calling test
            // then carries on after the failure.
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral(
                "CREATE TABLE PData(ID INTEGER NOT NULL UNIQUE, PID INTEGER, FName TEXT, Ext TEXT, "
                "Pic BLOB, Folder INTEGER, BMark INTEGER, Pass TEXT, Note TEXT)")));
            // The bound values are the picture number as ID and the BMP bytes as Pic, and the
            // other columns are fixed.
            query.prepare(QStringLiteral("INSERT INTO PData VALUES (?, 1, 'red.bmp', '.bmp', ?, 0, "
                                         "0, '', 'red.bmp')"));
            query.addBindValue(number);
            query.addBindValue(bmp);
            ASSERT_TRUE(query.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("render test"));
    }

    TempFolder folder;
    WorkFolder work;
    QString projectPath;
    QString lastError;
};

TEST_F(RenderCommandTest, WritesAPngOfThePageSize)
{
    const QString png = folder.file(QStringLiteral("page 1.png"));
    ASSERT_EQ(run({QStringLiteral("render"), projectPath, QStringLiteral("--page"),
                   QStringLiteral("1"), QStringLiteral("-o"), png}),
              0)
        << lastError.toStdString();
    const QImage written(png);
    // 480 x 272 is the custom size that fillSamplePage writes for page 1.
    EXPECT_EQ(written.size(), QSize(480, 272));
    // The same drawing as the editor's: compare with the page drawn in-process.
    RenderOptions english; // the placeholder of a missing picture speaks the CLI's language
    english.interfaceLanguage = Language::English;
    // Both sides are converted to ARGB32, so a difference in the loaded format cannot make equal
    // pixels compare unequal.
    EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32),
              renderPage(project, 1, english).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(RenderCommandTest, OnPreviewChangesTheLamp)
{
    const QString off = folder.file(QStringLiteral("off.png")),
                  on = folder.file(QStringLiteral("on.png"));
    ASSERT_EQ(run({QStringLiteral("render"), projectPath, QStringLiteral("-o"), off}), 0);
    ASSERT_EQ(run({QStringLiteral("render"), projectPath, QStringLiteral("--on"),
                   QStringLiteral("-o"), on}),
              0);
    // The sample page holds a lamp, so --on must change at least some of the page's pixels.
    EXPECT_NE(QImage(off), QImage(on));
}

TEST_F(RenderCommandTest, MissingPageAndBadArgumentsAreRefused)
{
    const QString png = folder.file(QStringLiteral("x.png"));
    // Page 7 does not exist in the sample project, so the run must fail, name the page in its
    // error and leave no file behind.
    EXPECT_EQ(run({QStringLiteral("render"), projectPath, QStringLiteral("--page"),
                   QStringLiteral("7"), QStringLiteral("-o"), png}),
              cli::ExitFailure);
    EXPECT_TRUE(lastError.contains(QStringLiteral("Page 7"))) << lastError.toStdString();
    EXPECT_FALSE(QFile::exists(png));
    // Page 0 and a command with no -o are usage errors, while a project file that does not exist
    // is a failure.
    EXPECT_EQ(run({QStringLiteral("render"), projectPath, QStringLiteral("--page"),
                   QStringLiteral("0"), QStringLiteral("-o"), png}),
              cli::ExitUsage);
    EXPECT_EQ(run({QStringLiteral("render"), projectPath}), cli::ExitUsage);
    EXPECT_EQ(run({QStringLiteral("render"), folder.file(QStringLiteral("none.KX3")),
                   QStringLiteral("-o"), png}),
              cli::ExitFailure);
}

TEST_F(RenderCommandTest, UnwritableOutputIsAFailure)
{
    // The folder "no folder" is never created, so the PNG cannot be written.
    EXPECT_EQ(run({QStringLiteral("render"), projectPath, QStringLiteral("-o"),
                   folder.file(QStringLiteral("no folder/page.png"))}),
              cli::ExitFailure);
}

TEST_F(RenderCommandTest, PicturesComeFromTheProjectsLibrary)
{
    // Slot 5 of the sample page is a picture element at editor (10, 50).
    project.record(1).WordE[5] = 3;
    // The command reads the saved file rather than the in-memory project, so the change is saved
    // first.
    ASSERT_TRUE(saveProject(project, projectPath, work).ok());
    const QString png = folder.file(QStringLiteral("pictures.png"));
    ASSERT_EQ(run({QStringLiteral("render"), projectPath, QStringLiteral("-o"), png}), 0);
    // With no library, slot 5 shows the placeholder, whose pixel here is not pure red.
    EXPECT_NE(QImage(png).pixel(6, 46), qRgb(255, 0, 0)) << "no library: the placeholder";
    writePictureLibrary(3);
    ASSERT_EQ(run({QStringLiteral("render"), projectPath, QStringLiteral("-o"), png}), 0);
    const QImage withPicture(png);
    // Once picture 3 is in the library, both checked pixels must show the red bitmap.
    EXPECT_EQ(withPicture.pixel(5, 45), qRgb(255, 0, 0));
    EXPECT_EQ(withPicture.pixel(6, 46), qRgb(255, 0, 0));
}

} // namespace
} // namespace brevix::testing
