#include "builder/editor/actionids.h"
#include "builder/editor/editorsession.h"
#include "builder/editor/mainframe.h"
#include "builder/elements/picturechoice.h"
#include "builder/macros/macroeditframe.h"
#include "builder/pictures/metafileframe.h"
#include "core/macros/macrostore.h"
#include "tests/support/modalexpect.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <optional>

using namespace brevix;
using namespace brevix::testing;

class LibraryWindowsWiringTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempFolder> temp;
    std::unique_ptr<EditorSession> session;
    std::unique_ptr<MainFrame> frame;

    MacroEditFrame *macroEditor() const
    {
        return frame->findChild<MacroEditFrame *>(QString(), Qt::FindDirectChildrenOnly);
    }

private slots:
    void init()
    {
        temp = std::make_unique<TempFolder>();
        session = std::make_unique<EditorSession>(WorkFolder(temp->file(QStringLiteral("work"))));
        frame = std::make_unique<MainFrame>(*session);
        frame->setSettingsPath(temp->file(QStringLiteral("Builder.ini")));
        // New's working-parameter dialog would wait for a person: confirm it unchanged.
        session->dialogs.setWorkingParameters([](QWidget *, Project &) { return true; });
        frame->show();
        frame->New();
        QVERIFY(frame->projectLoaded());
    }

    void cleanup()
    {
        frame.reset();
        session.reset();
        temp.reset();
    }

    void aNewProjectIsSavedFirstThenF11OpensTheEditorOnItsStore()
    {
        QAction *command = frame->action(ActionId::AppClockMacro);
        QVERIFY(command->isEnabled());
        QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F11));

        const QString path = temp->file(QStringLiteral("机器.KX3"));
        frame->nextDialogPath = path;
        ExpectMessageBox refused(QMessageBox::Ok);
        command->trigger();
        QCOMPARE(refused.shown(), QStringLiteral(" 请先保存此新工程 ！"));
        QVERIFY(!macroEditor() || !macroEditor()->isVisible());
        QVERIFY(frame->waitForSave().ok());
        QVERIFY(session->projectPath.endsWith(QStringLiteral("机器.KX3")));

        command->trigger();
        MacroEditFrame *editor = macroEditor();
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->projectPath(), session->projectPath);
        QVERIFY(QFile::exists(macroStorePath(session->projectPath)));
    }

    void theTreeNodeOpensTheEditorToo()
    {
        const QString path = temp->file(QStringLiteral("tree.KX3"));
        frame->nextDialogPath = path;
        QVERIFY(frame->Save());
        QVERIFY(frame->waitForSave().ok());
        QTreeWidgetItem *node = nullptr;
        for (QTreeWidgetItem *item : frame->projectTree()->findItems(
                 QStringLiteral("Clock宏"), Qt::MatchExactly | Qt::MatchRecursive))
            node = item;
        QVERIFY(node);
        emit frame->projectTree()->itemClicked(node, 0);
        QVERIFY(macroEditor() && macroEditor()->isVisible());
    }

    void thePictureChooserWorksOnTheOpenProjectsLibrary()
    {
        frame->nextDialogPath = temp->file(QStringLiteral("pictures.KX3"));
        QVERIFY(frame->Save());
        QVERIFY(frame->waitForSave().ok());
        QVERIFY(session->pictures().isOpen());
        const QString file = temp->file(QStringLiteral("lamp.bmp"));
        QVERIFY(QImage(4, 4, QImage::Format_RGB888).save(file, "BMP"));
        QVERIFY(session->pictures().SavePicture(1, 7, file).ok());

        ExpectDialog<MetaFileFrame> choose([](MetaFileFrame *library) {
            QCOMPARE(library->selectedPicture(), 7);
            library->findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
        });
        QCOMPARE(MetaFileFrame::choosePicture(frame->mdiArea(), session->interfaceLanguage, 7),
                 std::optional<int>(7));
        QWidget stray;
        QCOMPARE(MetaFileFrame::choosePicture(&stray, session->interfaceLanguage, 7), std::nullopt);
    }

    // The Application menu opens the library to manage it, and the picture element dialog's
    // choice goes through the same window.
    void theMenuAndThePictureDialogOpenTheLibraryWindow()
    {
        QAction *command = frame->action(ActionId::AppPictureLibrary);
        QVERIFY(command->isEnabled());
        {
            frame->nextDialogPath = temp->file(QStringLiteral("menu.KX3"));
            ExpectMessageBox refused(QMessageBox::Ok);
            command->trigger(); // a new project has no library yet: it is saved first
            QCOMPARE(refused.shown(), QStringLiteral(" 请先保存此新工程 ！"));
            QVERIFY(frame->waitForSave().ok());
        }
        QVERIFY(session->pictures().isOpen());
        const QString file = temp->file(QStringLiteral("pump.bmp"));
        QVERIFY(QImage(6, 3, QImage::Format_RGB888).save(file, "BMP"));
        QVERIFY(session->pictures().SavePicture(1, 4, file).ok());
        {
            ExpectDialog<MetaFileFrame> close([](MetaFileFrame *library) { library->reject(); });
            command->trigger();
            QVERIFY(close.handled());
        }
        ExpectDialog<MetaFileFrame> choose([](MetaFileFrame *library) {
            library->selectPicture(4);
            library->findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
        });
        QCOMPARE(choosePicture(frame.get(), session->project, session->interfaceLanguage, -1),
                 std::optional<int>(4));
    }
};

QTEST_MAIN(LibraryWindowsWiringTest)
#include "librarywindowswiringtest.moc"
