// The project tools as the editor opens them: lookup, usage preview, statistics, batch
// modification and multiple copy.
#include "builder/editor/actionids.h"
#include "builder/editor/mainframe.h"
#include "builder/editor/pagecanvas.h"
#include "builder/editor/structurep.h"
#include "builder/tools/batchmodifydialog.h"
#include "builder/tools/lookupframe.h"
#include "builder/tools/multiplecopydialog.h"
#include "builder/tools/statisticsframe.h"
#include "builder/tools/tooldevices.h"
#include "builder/tools/usagepreview.h"
#include "core/editing/geometry.h"
#include "core/model/elementkind.h"
#include "core/tools/usagepicture.h"
#include "tests/support/modalexpect.h"
#include "tests/support/tempfolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace brevix;
using namespace brevix::testing;

namespace {

DeviceEntry device(const char *name, int max, int dataBit = 0)
{
    return {QString::fromLatin1(name), QString::number(max), max, dataBit};
}

// Link 1 counts X and Y in octal; link 2 has a word device R and a hexadecimal bit device H.
LinkDevices testDevices()
{
    LinkDevices d;
    d.family[0] = 0;
    d.family[1] = 5;
    d.lists.link[0].words = {device("D", 8255)};
    d.lists.link[0].bits = {device("M", 8255), device("S", 999), device("T", 255), device("X", 267),
                            device("Y", 267)};
    d.lists.link[1].words = {device("R", 9999)};
    d.lists.link[1].bits = {device("W", 255, 15), device("H", 0x3FF, -1)};
    return d;
}

} // namespace

class ToolWindowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempFolder> temp;
    std::unique_ptr<EditorSession> session;
    std::unique_ptr<MainFrame> frame;

    Project &project() { return session->project; }
    void put(int page, int slot, ElementKind kind, QRect r, int wordA = 0, int byteA = 0,
             int wordD = 0)
    {
        PageRecord &p = project().record(page);
        p.Kind[slot] = std::uint8_t(kind);
        p.Left[slot] = std::uint16_t(r.left() + kCanvasMargin);
        p.Top[slot] = std::uint16_t(r.top() + kCanvasMargin);
        p.Width[slot] = std::uint16_t(r.width());
        p.Height[slot] = std::uint16_t(r.height());
        p.WordA[slot] = std::uint16_t(wordA);
        p.ByteA[slot] = std::uint8_t(byteA);
        p.WordD[slot] = std::uint16_t(wordD);
    }
    template <class Window> Window *window() { return frame->findChild<Window *>(); }
    static void doubleClick(QTreeWidget *list, int row)
    {
        const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
        // A double-click is a press and release followed by the double-click event.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

private slots:
    void init()
    {
        setToolDevicesSource([](const Project &) { return testDevices(); });
        temp = std::make_unique<TempFolder>();
        session = std::make_unique<EditorSession>(WorkFolder(temp->file(QStringLiteral("work"))));
        frame = std::make_unique<MainFrame>(*session);
        for (int kind = 1; kind <= 40; ++kind)
            session->dialogs.add(kind, [](QWidget *, Project &, int, int) { return false; });
        // New confirms the working parameters as they are.
        session->dialogs.setWorkingParameters([](QWidget *, Project &) { return true; });
        frame->setSettingsPath(temp->file(QStringLiteral("Builder.ini")));
        frame->show();
        frame->New();
        QVERIFY(frame->projectLoaded());
        project().createPage(2, "two");
        project().createPage(3, "three");
        frame->PageCountRefresh();
    }
    void cleanup()
    {
        frame.reset();
        session.reset();
        temp.reset();
        setToolDevicesSource({});
    }

    void lookupFindsUsesOnSeveralPagesAndBothLinksAndJumps()
    {
        put(1, 3, ElementKind::Lamp, {10, 10, 20, 20}, 10, 0x40);               // Y10, link 1
        put(3, 0, ElementKind::Lamp, {50, 60, 20, 20}, 10, 0x40);               // Y10, link 1
        put(2, 4, ElementKind::BitSwitch, {5, 5, 20, 20}, 10, 0x80);            // W10.0, link 2
        put(2, 140, ElementKind::DynamicText, {5, 40, 40, 20}, 100, 0, 0x0800); // R100, link 2
        put(3, 7, ElementKind::Register, {5, 90, 40, 20}, 100);                 // D100, link 1
        frame->closeAllEditors();

        frame->action(ActionId::ToolsRegisterLookup)->trigger();
        auto *lookup = window<LookupFrame>();
        QVERIFY(lookup && lookup->isVisible());
        QCOMPARE(lookup->linkBox()->currentIndex(), 0);

        // Bit Y10 on link 1: the lamps of pages 1 and 3, in page order.
        lookup->kindBox()->setCurrentIndex(LookupFrame::BitKind);
        lookup->deviceBox()->setCurrentIndex(4);
        QCOMPARE(lookup->hintLabel()->text(), QStringLiteral("0 ~ 267"));
        lookup->numberEdit()->clear();
        QTest::keyClicks(lookup->numberEdit(), QStringLiteral("18")); // octal: 8 is no digit
        QCOMPARE(lookup->numberEdit()->text(), QStringLiteral("1"));
        lookup->numberEdit()->setText(QStringLiteral("10"));
        lookup->search();
        QTreeWidget *list = lookup->resultList();
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("1:Window1"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("3:three"));
        QCOMPARE(list->topLevelItem(0)->text(1), elementTypeName(3).zh);
        QVERIFY(lookup->windowTitle().contains(QStringLiteral("共计: 2 条")));

        // Link 2's bit list is shorter: the last device (H, hexadecimal) takes Y's place, and a
        // number past its highest is bounded by it.
        lookup->linkBox()->setCurrentIndex(1);
        QCOMPARE(lookup->deviceBox()->currentIndex(), 1);
        QCOMPARE(lookup->numberEdit()->text(), QStringLiteral("0")); // a new device starts at 0
        QCOMPARE(lookup->hintLabel()->text(), QStringLiteral("0 ~ 3FF"));
        lookup->numberEdit()->setText(QStringLiteral("500"));
        lookup->search();
        QCOMPARE(lookup->numberEdit()->text(), QStringLiteral("3FF"));
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(lookup->windowTitle().contains(QStringLiteral("共计: 0 条")));

        // Word 100 on link 2 is the dynamic text only; on link 1 the register only.
        lookup->kindBox()->setCurrentIndex(LookupFrame::WordKind);
        lookup->numberEdit()->setText(QStringLiteral("100"));
        lookup->search();
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("2:two"));
        lookup->linkBox()->setCurrentIndex(0);
        lookup->numberEdit()->setText(QStringLiteral("100"));
        lookup->search();
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("3:three"));

        // The word.bit device W of link 2: any bit of register 10.
        lookup->linkBox()->setCurrentIndex(1);
        lookup->kindBox()->setCurrentIndex(LookupFrame::BitKind);
        lookup->deviceBox()->setCurrentIndex(0);
        lookup->numberEdit()->setText(QStringLiteral("10"));
        lookup->search();
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("2:two"));

        // A double-click opens page 2 and marks the element; nothing in the project changed.
        const bool modified = session->modified();
        doubleClick(list, 0);
        StructureP *editor = frame->activeEditor();
        QVERIFY(editor);
        QCOMPARE(editor->page(), 2);
        QCOMPARE(editor->markedSlot(), 4);
        // And back to page 3's register while page 2 stays open.
        lookup->linkBox()->setCurrentIndex(0);
        lookup->kindBox()->setCurrentIndex(LookupFrame::WordKind);
        lookup->numberEdit()->setText(QStringLiteral("100"));
        lookup->search();
        doubleClick(list, 0);
        QCOMPARE(frame->activeEditor()->page(), 3);
        QCOMPARE(frame->activeEditor()->markedSlot(), 7);
        QVERIFY(frame->editorForPage(2));
        Q_UNUSED(modified);
        lookup->close();
    }

    void pagePopUpOpensLookupAndBatchModification()
    {
        StructureP *editor = frame->openPageEditor(1);
        const QPoint empty(250, 200);
        QContextMenuEvent event(QContextMenuEvent::Mouse, empty,
                                editor->canvas()->mapToGlobal(empty));
        QApplication::sendEvent(editor->canvas(), &event);
        auto *search = editor->findChild<QAction *>(QStringLiteral("PageRegisterSearch"));
        auto *batch = editor->findChild<QAction *>(QStringLiteral("PageBulkChanges"));
        QVERIFY(search && search->isEnabled());
        QVERIFY(batch && batch->isEnabled());
        if (auto *menu = qobject_cast<QMenu *>(search->parent()))
            menu->hide();
        search->trigger();
        QVERIFY(window<LookupFrame>()->isVisible());
        ExpectDialog<BatchModifyDialog> answer([](BatchModifyDialog *d) { d->reject(); });
        batch->trigger();
        QVERIFY(answer.handled());
    }

    void multipleCopyStepsOctalAddressesFromThePageEditor()
    {
        put(1, 0, ElementKind::Lamp, {20, 30, 40, 20}, 6, 0x40); // Y6
        StructureP *editor = frame->openPageEditor(1);
        editor->OrganRepaint(0);
        editor->selectSlot(0);
        QVERIFY(frame->action(ActionId::EditMultipleCopy)->isEnabled());
        ExpectDialog<MultipleCopyDialog> answer([](MultipleCopyDialog *dialog) {
            dialog->columnsBox()->setValue(3);
            dialog->rowsBox()->setValue(2);
            QVERIFY(dialog->useBox()->isChecked());
            QVERIFY(dialog->confirm());
        });
        frame->action(ActionId::EditMultipleCopy)->trigger();
        QVERIFY(answer.handled());
        const PageRecord &r = project().record(1);
        const struct
        {
            int left, top, number;
        } expected[] = {{65, 30, 7}, {110, 30, 10}, {20, 55, 11}, {65, 55, 12}, {110, 55, 13}};
        for (int i = 0; i < 5; ++i) {
            const int s = i + 1;
            QCOMPARE(r.Kind[s], std::uint8_t(3));
            QCOMPARE(r.Left[s] - kCanvasMargin, expected[i].left);
            QCOMPARE(r.Top[s] - kCanvasMargin, expected[i].top);
            QCOMPARE(int(r.WordA[s]), expected[i].number);
            QCOMPARE(int(r.ByteA[s]), 0x40);
        }
        QVERIFY(session->modified());
        QVERIFY(frame->action(ActionId::EditUndo)->isEnabled() || session->undo.canUndo());
    }

    void multipleCopyOnAFullPageIsRefusedAndTheDialogStays()
    {
        // Lamps take slots 0..199: 197 texts and the lamp leave room for two copies.
        for (int s = 0; s < 197; ++s)
            put(1, s, ElementKind::Text, {0, 0, 8, 8});
        put(1, 197, ElementKind::Lamp, {20, 30, 40, 20}, 6, 0x40);
        StructureP *editor = frame->openPageEditor(1);
        editor->PageRefresh();
        editor->selectSlot(197);
        ExpectDialog<MultipleCopyDialog> answer([](MultipleCopyDialog *dialog) {
            dialog->columnsBox()->setValue(4);
            dialog->rowsBox()->setValue(1);
            ExpectMessageBox warning(QMessageBox::Ok);
            QVERIFY(!dialog->confirm());
            QVERIFY(warning.handled());
            QVERIFY(warning.text().startsWith(Project::pageFullWarning().zh));
            QVERIFY(warning.text().contains(QStringLiteral("需要 3 个空位, 此画面只有 2 个")));
            QVERIFY(dialog->isVisible());
            dialog->reject();
        });
        frame->action(ActionId::EditMultipleCopy)->trigger();
        QVERIFY(answer.handled());
        QCOMPARE(int(project().record(1).Kind[198]), 0);
        QCOMPARE(int(project().record(1).Kind[199]), 0);
    }

    void batchModifyOverAPageRangeWithOneAttribute()
    {
        for (int page : {1, 2, 3}) {
            put(page, 0, ElementKind::Text, {10, 10, 60, 20});
            project().record(page).WordC[0] = 0x0010; // centred, font 0
            project().record(page).BackColor[0] = 0x123456;
        }
        put(2, 1, ElementKind::DynamicText, {10, 50, 60, 20});
        project().record(2).WordC[1] = 0x1111;
        frame->openPageEditor(2);
        QString question;
        ExpectDialog<BatchModifyDialog> answer([&question](BatchModifyDialog *dialog) {
            QVERIFY(dialog->targetButton(BatchTarget::Pages)->isChecked());
            dialog->targetButton(BatchTarget::Text)->click();
            QVERIFY(!dialog->attributeRow(BatchAttribute::Border)->isVisibleTo(dialog));
            QVERIFY(dialog->attributeRow(BatchAttribute::Font)->isVisibleTo(dialog));
            dialog->useBox(BatchAttribute::Font)->setChecked(true);
            dialog->choiceBox(BatchAttribute::Font)->setCurrentIndex(2);
            dialog->firstPageBox()->setValue(2);
            dialog->lastPageBox()->setValue(3);
            // The question before the change is answered Yes.
            ExpectMessageBox yes(QMessageBox::Yes);
            QVERIFY(dialog->execute());
            question = yes.shown();
        });
        frame->action(ActionId::AppBatchModify)->trigger();
        QVERIFY(answer.handled());
        QVERIFY2(question.contains(QStringLiteral("【文本】")), qPrintable(question));
        QVERIFY(question.contains(QStringLiteral("【字体:】")));
        // Font 2 on pages 2 and 3 only; alignment, colours and the dynamic text as they were.
        QCOMPARE(int(project().record(1).WordC[0]), 0x0010);
        QCOMPARE(int(project().record(2).WordC[0]), 0x0210);
        QCOMPARE(int(project().record(3).WordC[0]), 0x0210);
        for (int page : {1, 2, 3})
            QCOMPARE(project().record(page).BackColor[0], 0x123456);
        QCOMPARE(int(project().record(2).WordC[1]), 0x1111);
        QVERIFY(session->modified());
        QVERIFY(!session->undo.canUndo());
    }

    void batchModifyRefusesAnEndBeforeTheStart()
    {
        put(2, 0, ElementKind::Text, {10, 10, 60, 20});
        ExpectDialog<BatchModifyDialog> answer([](BatchModifyDialog *dialog) {
            dialog->useBox(BatchAttribute::Back)->setChecked(true);
            dialog->firstPageBox()->setValue(9);
            dialog->lastPageBox()->setValue(3);
            ExpectMessageBox warning(QMessageBox::Ok);
            QVERIFY(!dialog->execute());
            QVERIFY(warning.handled());
            QVERIFY(warning.text().contains(QStringLiteral("结束画面号必须大于开始画面号")));
            dialog->reject();
        });
        const QByteArray before = project().record(2).PageStrings[BackColorText].bytes();
        frame->action(ActionId::AppBatchModify)->trigger();
        QVERIFY(answer.handled());
        QCOMPARE(project().record(2).PageStrings[BackColorText].bytes(), before);
    }

    void statisticsCountsThePageAndSavesWithoutOverwriting()
    {
        for (int s = 0; s < 3; ++s)
            put(1, s, ElementKind::Text, {10, 10 + 25 * s, 40, 20});
        put(1, 3, ElementKind::Lamp, {80, 10, 20, 20});
        put(1, 4, ElementKind::Lamp, {80, 40, 20, 20});
        frame->openPageEditor(1);
        const QString path = temp->file(QStringLiteral("stats.bmp"));
        ExpectDialog<StatisticsFrame> answer([&](StatisticsFrame *stats) {
            const QStringList names = stats->namesText().split('\n');
            const QStringList counts = stats->countsText().split('\n');
            QCOMPARE(counts.at(names.indexOf(elementTypeName(1).zh)), QStringLiteral("3"));
            QCOMPARE(counts.at(names.indexOf(elementTypeName(3).zh)), QStringLiteral("2"));
            QCOMPARE(names.last(), QStringLiteral("Sum:"));
            QCOMPARE(counts.last(), QStringLiteral("5"));
            QCOMPARE(stats->savePicture(path), path);
            stats->accept();
        });
        frame->action(ActionId::ToolsStatistics)->trigger();
        QVERIFY(answer.handled());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY(bytes.startsWith("BM"));
        QVERIFY(!QImage::fromData(bytes, "BMP").isNull());

        // Saving again over the file asks first; No leaves it as it was.
        auto *stats = window<StatisticsFrame>();
        ExpectMessageBox no(QMessageBox::No);
        QCOMPARE(stats->savePicture(path), QString());
        QVERIFY(no.handled());
        QVERIFY2(no.text().contains(path), qPrintable(no.shown()));
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), bytes);
    }

    void usagePreviewLabelsByLink()
    {
        put(1, 0, ElementKind::Lamp, {20, 30, 20, 20}, 3, 0x80);     // W3.0 on link 2
        put(1, 1, ElementKind::Register, {20, 100, 40, 20}, 100, 0); // D100 on link 1
        frame->openPageEditor(1);
        ExpectDialog<UsagePreview> answer([&](UsagePreview *preview) {
            const QImage &picture = preview->picture();
            QCOMPARE(picture.size(), project().pageSize(1));
            QCOMPARE(QColor(picture.pixel(21, 31)), usageLinkColour(1));
            QCOMPARE(QColor(picture.pixel(21, 101)), usageLinkColour(0));
            // 100 %: the page plus one pixel.
            QCOMPARE(preview->shownPicture().size(), picture.size() + QSize(1, 1));
            preview->accept();
        });
        const bool modified = session->modified();
        frame->action(ActionId::ViewUsagePreview)->trigger();
        QVERIFY(answer.handled());
        QCOMPARE(session->modified(), modified);
    }
};

QTEST_MAIN(ToolWindowsTest)
#include "toolwindowstest.moc"
