/*
 * Drives MacroEditFrame, the grid editor for a project's clock macro, through its public steps. A
 * row is chosen, a command picked, operands entered and checked against the device limits, and the
 * row inserted or updated into a grid of 100 rows. Each test gets a fresh frame on a new project
 * whose macro store file is removed first, and the ask hook answers every question with yes unless
 * a test replaces it. The tests then follow the rows through undo and redo, clipboard moves,
 * export and import, saving to the store and encoding with ChangeMacCmd, closing with its save
 * question, and printing to PDF.
 */
#include "builder/macros/macroeditframe.h"
#include "builder/elements/devicesource.h"
#include "builder/macros/floatingpanel.h"
#include "core/macros/macroencoder.h"
#include "core/macros/macrostore.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"
#include "tests/builder/dialogtesthelpers.h"
#include "tests/builder/pdftext.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QPrinter>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace brevix;
using namespace brevix::testing;

namespace {

// Link 1's first word device of the fixture: "D " numbered 0..9999.
AddressDevices fixtureDevices(const Project &)
{
    // Only word[0] is filled. Its name "D " with a trailing space appears in the register caption
    // and in the range messages.
    AddressDevices devices;
    devices.word[0].names = {QStringLiteral("D ")};
    devices.word[0].maxima = {QStringLiteral("9999")};
    devices.word[0].bits = {QStringLiteral("0")};
    return devices;
}

QString rowText(const MacroEditFrame &frame, int row)
{
    // Column 0 holds the row number and column 1 the row's text.
    return frame.grid()->item(row, 1)->text();
}

bool sameRows(const MacroRows &a, const MacroRows &b)
{
    // Both row sets must end at the same row; rows after it are empty in both and are not
    // compared.
    const int last = lastNonEmptyRow(a);
    if (last != lastNonEmptyRow(b))
        return false;
    for (int r = 0; r <= last; ++r) {
        // This is a byte comparison of whole rows, so every field must match, padding included.
        if (std::memcmp(&a[r], &b[r], sizeof(MacroRow)) != 0)
            return false;
    }
    return true;
}

} // namespace

class MacroEditFrameTest : public QObject
{
    Q_OBJECT

    TempFolder dir;
    Project project;
    InterfaceLanguage language;
    // The frame is made anew by init and destroyed by cleanup, so no test sees another's rows,
    // undo history or timers.
    std::unique_ptr<MacroEditFrame> frame;

    // The name contains a Chinese word and a space; the macro store path is derived from it.
    QString projectPath() const { return dir.file(QStringLiteral("机器 1.KX3")); }

    // Writes one row through the input panel: the command, then its operands.
    void write(int row, int code, const QList<std::pair<bool, QString>> &operands,
               bool insert = false)
    {
        frame->selectRow(row);
        frame->chooseCommand(code);
        // The bool chooses a D register (true, shown as D10) or a constant (false). enterOperand
        // returns false when the panel refuses the value.
        for (int i = 0; i < operands.size(); ++i)
            QVERIFY(frame->enterOperand(i, operands[i].first, operands[i].second));
        // insert pushes the rows from the selected one downward; update overwrites the selected
        // row.
        QVERIFY(insert ? frame->insertRow() : frame->updateRow());
    }

    // The example loop: LABEL 1, D10 = D10 + 1, IF D10 < 100 THEN GOTO LABEL 1, END.
    void writeLoop()
    {
        write(0, MacLabel, {{false, QStringLiteral("1")}});
        write(1, MacAdd,
              {{true, QStringLiteral("10")},
               {true, QStringLiteral("10")},
               {false, QStringLiteral("1")}});
        // IF's third constant is the label number that GOTO jumps to.
        write(2, MacIfLt,
              {{true, QStringLiteral("10")},
               {false, QStringLiteral("100")},
               {false, QStringLiteral("1")}});
        write(3, MacEnd, {});
    }

private slots:
    void init()
    {
        setAddressDevicesSource(fixtureDevices);
        project.resetToNew();
        // The store file is removed first, so showFor must create it, which the first test checks.
        QFile::remove(macroStorePath(projectPath()));
        frame = std::make_unique<MacroEditFrame>(language);
        // Answers every question, such as the save question on close, with yes.
        frame->ask = [](const QString &) { return true; };
        frame->showFor(project, projectPath());
    }

    void cleanup() { frame.reset(); }

    void showingCreatesTheStoreAndCaptionsTheRegisterChoice()
    {
        QVERIFY(QFile::exists(macroStorePath(projectPath())));
        QCOMPARE(frame->windowTitle(), QStringLiteral("Clock 宏 (100ms)"));
        QCOMPARE(frame->registerCaption(), QStringLiteral("D  (寄存器)"));
        QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
        // The grid always has 100 rows, numbered from 1 in column 0 with a leading space, so row
        // index 99 shows " 100".
        QCOMPARE(frame->grid()->rowCount(), 100);
        QCOMPARE(frame->grid()->item(99, 0)->text(), QStringLiteral(" 100"));
        // Showing the frame alone does not count as a change.
        QVERIFY(!frame->modified());
    }

    void insertEditDeleteShowTheRowTexts()
    {
        writeLoop();
        QCOMPARE(rowText(*frame, 0), QStringLiteral("LABEL  1"));
        QCOMPARE(rowText(*frame, 1), QStringLiteral("D10 = D10 + 1"));
        // The spacing in row texts is part of the format that the print test also searches for.
        QCOMPARE(rowText(*frame, 2), QStringLiteral("IF  D10 <  100 THEN  GOTO  LABEL 1"));
        QCOMPARE(rowText(*frame, 3), QStringLiteral("END"));
        QVERIFY(frame->modified());

        // A comment inserted above row 2 moves the rows below down and is drawn as a comment.
        frame->selectRow(1);
        frame->chooseCommand(MacComment);
        frame->enterText(QStringLiteral("加一"));
        QVERIFY(frame->insertRow());
        QCOMPARE(rowText(*frame, 1), QStringLiteral("#加一"));
        // Comment rows are drawn in dark green, 0,100,0.
        QCOMPARE(frame->grid()->item(1, 1)->foreground().color(), QColor(0, 100, 0));
        QCOMPARE(rowText(*frame, 2), QStringLiteral("D10 = D10 + 1"));

        // Edit: a signed constant shown as signed.
        frame->selectRow(2);
        frame->setSigned(true);
        QVERIFY(frame->enterOperand(2, false, QStringLiteral("-5")));
        QVERIFY(frame->updateRow());
        QCOMPARE(rowText(*frame, 2), QStringLiteral("D10 = D10 + -5 ( Signed )"));
        // -5 is stored as its 16-bit two's complement: 65536 − 5 = 65531 = 0xFFFB.
        QCOMPARE(frame->rows()[2].A3v, 0xFFFB);

        frame->selectRow(1);
        // Delete removes the row and pulls the rows below up, so five rows become four and row 4
        // is empty.
        frame->deleteRow();
        QCOMPARE(rowText(*frame, 1), QStringLiteral("D10 = D10 + -5 ( Signed )"));
        QCOMPARE(rowText(*frame, 4), QString());
    }

    void refusedOperandsShowTheirBoxAndKeepThePanelValue()
    {
        frame->selectRow(0);
        frame->chooseCommand(MacAdd);
        {
            ExpectMessageBox box;
            QVERIFY(!frame->enterOperand(0, true, QStringLiteral("-1")));
            // The register range comes from the fixture's limit of 9999.
            QCOMPARE(box.shown(), QStringLiteral("D  记忆体范围: 0 ~ 9999 ！"));
        }
        frame->chooseCommand(MacMov);
        {
            ExpectMessageBox box;
            // Constants are limited to 0 to 65535, the range of a 16-bit word.
            QVERIFY(!frame->enterOperand(1, false, QStringLiteral("70000")));
            QCOMPARE(box.shown(), QStringLiteral("K 常数范围: 0 ~ 65535 ！"));
        }
        // Updating with an undefined operand names it and leaves the row empty.
        ExpectMessageBox box;
        // No value for the first operand (A1) was accepted, so update refuses and row 0 stays
        // empty.
        QVERIFY(!frame->updateRow());
        QCOMPARE(box.shown(), QStringLiteral("A1 未定义 ！"));
        QVERIFY(frame->rows()[0].isEmpty());
    }

    // A row chosen in the grid reaches the panel 50 ms later. An edit made before then (or
    // while a box about a refused operand is open, whose event loop lets that timer run) must
    // not be replaced by the row's old contents.
    void anEditBeforeTheDelayedRowLoadStays()
    {
        write(3, MacEnd, {});
        // The timer is found by object name; it delays loading a chosen row into the panel.
        auto *rowLoad = frame->findChild<QTimer *>(QStringLiteral("RowLoadTimer"));
        QVERIFY(rowLoad);
        QSignalSpy loadDue(rowLoad, &QTimer::timeout);
        // Choosing a cell starts the row-load timer.
        frame->grid()->setCurrentCell(2, 1);
        frame->chooseCommand(MacAdd);
        QVERIFY(frame->enterOperand(0, true, QStringLiteral("10")));
        QVERIFY(frame->enterOperand(1, true, QStringLiteral("10")));
        QVERIFY(frame->enterOperand(2, false, QStringLiteral("1")));
        // If the delay is still running, the test lets it fire, so the check below sees whether it
        // overwrote the edit.
        if (rowLoad->isActive())
            QVERIFY(loadDue.wait());
        QVERIFY(frame->updateRow());
        QCOMPARE(rowText(*frame, 2), QStringLiteral("D10 = D10 + 1"));

        // Without an edit the chosen row does arrive in the panel after the delay.
        frame->grid()->setCurrentCell(3, 1);
        // With no edit made, choosing a cell leaves the delayed load pending.
        QVERIFY(rowLoad->isActive());
        QVERIFY(loadDue.wait());
        // Updating with the loaded panel writes END back unchanged.
        QVERIFY(frame->updateRow());
        QCOMPARE(rowText(*frame, 3), QStringLiteral("END"));
    }

    void undoReachesFiveStatesBackAndRedoReturns()
    {
        // Six changes, one label per row.
        for (int n = 1; n <= 6; ++n)
            write(n - 1, MacLabel, {{false, QString::number(n)}});
        int steps = 0;
        while (frame->canUndo()) {
            frame->undo();
            ++steps;
        }
        // Five undo steps from the sixth state reach the state after the first write; the empty
        // start lies beyond the history.
        QCOMPARE(steps, 5);
        QCOMPARE(rowText(*frame, 0), QStringLiteral("LABEL  1"));
        QCOMPARE(rowText(*frame, 1), QString());
        frame->redo();
        // Two redos go from the first state to the third, which has rows 0 to 2.
        frame->redo();
        QCOMPARE(rowText(*frame, 2), QStringLiteral("LABEL  3"));
        QCOMPARE(rowText(*frame, 3), QString());
        QVERIFY(frame->canRedo());
        // A change after stepping back starts a new history.
        write(5, MacEnd, {});
        // The write after undoing drops the redo states.
        QVERIFY(!frame->canRedo());
    }

    void cutAndPasteMoveARow()
    {
        writeLoop();
        frame->selectRow(1);
        // Cut empties the row in place; unlike deleteRow, it does not move the rows below up.
        frame->cutRow();
        QCOMPARE(rowText(*frame, 1), QString());
        frame->selectRow(10);
        frame->pasteRow();
        QCOMPARE(rowText(*frame, 10), QStringLiteral("D10 = D10 + 1"));
        frame->selectRow(0);
        // Copy leaves row 0 as it was.
        frame->copyRow();
        frame->selectRow(11);
        frame->pasteRow();
        QCOMPARE(rowText(*frame, 11), QStringLiteral("LABEL  1"));
        QCOMPARE(rowText(*frame, 0), QStringLiteral("LABEL  1"));
    }

    void exportThenImportGivesTheSameRows()
    {
        writeLoop();
        const MacroRows written = frame->rows();
        // Export is given a .txt name and also writes a .Mac file next to it, which is the file
        // that import reads.
        QVERIFY(frame->exportTo(dir.file(QStringLiteral("loop.txt"))));
        QVERIFY(QFile::exists(dir.file(QStringLiteral("loop.Mac"))));
        frame->deleteAll();
        // lastNonEmptyRow gives -1 when every row is empty.
        QCOMPARE(lastNonEmptyRow(frame->rows()), -1);
        QVERIFY(frame->importFrom(dir.file(QStringLiteral("loop.Mac"))));
        QVERIFY(sameRows(frame->rows(), written));

        // A file that is no export is refused and the rows stay.
        QFile other(dir.file(QStringLiteral("other.Mac")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        // Arbitrary bytes that are not an export.
        other.write(QByteArray(132, 'x'));
        other.close();
        ExpectMessageBox box;
        QVERIFY(!frame->importFrom(other.fileName()));
        // box.text() is checked here rather than shown(); shown() is printed on failure.
        QVERIFY2(box.text().contains(QStringLiteral("文件版本错误")), qPrintable(box.shown()));
        QVERIFY(sameRows(frame->rows(), written));
    }

    void saveThenReopenShowsTheStoredRowsAndTheBuildEncodesThem()
    {
        writeLoop();
        // ADOSaveFile writes the rows to the project's macro store and clears the modified flag.
        QVERIFY(frame->ADOSaveFile());
        QVERIFY(!frame->modified());
        const MacroRows saved = frame->rows();

        MacroEditFrame reopened(language);
        // A second frame reads the saved rows back from the store.
        reopened.showFor(project, projectPath());
        QVERIFY(sameRows(reopened.rows(), saved));
        QCOMPARE(rowText(reopened, 2), QStringLiteral("IF  D10 <  100 THEN  GOTO  LABEL 1"));
        // ChangeMacCmd encodes the stored macro from the project path alone; the four rows give
        // four instructions.
        const MacroArea area = ChangeMacCmd(projectPath());
        QCOMPARE(area.instructionCount, 4);
        QCOMPARE(area.bytes.left(6).toHex(), QByteArray("16e90404e916"));
    }

    void saveRefusesAnUndefinedLabel()
    {
        write(2, MacGoto, {{false, QStringLiteral("5")}});
        ExpectMessageBox box;
        QVERIFY(!frame->ADOSaveFile());
        // The row is named by its 1-based number, so index 2 appears as L# 3.
        QCOMPARE(box.shown(), QStringLiteral("L# 3, LABEL 5 未定义！"));
        QVERIFY(frame->modified());
        MacroRows stored;
        QVERIFY(MacroStore(projectPath()).readRows(stored).ok());
        // The refused save wrote nothing to the store.
        QCOMPARE(lastNonEmptyRow(stored), -1);
    }

    void closeAsksSavesAndIsRefusedWithAnOpenOperandPanel()
    {
        writeLoop();
        frame->show();
        frame->operandPanel()->show();
        // close is refused while the operand panel is open.
        QVERIFY(!frame->close());
        frame->operandPanel()->hide();

        QString asked;
        frame->ask = [&asked](const QString &q) {
            asked = q;
            return true;
        };
        QVERIFY(frame->close());
        // The question names the window title.
        QCOMPARE(asked, QStringLiteral("保存更改到 Clock 宏 (100ms) ？"));
        MacroRows stored;
        QVERIFY(MacroStore(projectPath()).readRows(stored).ok());
        // The yes answer saved the loop, whose last row is index 3.
        QCOMPARE(lastNonEmptyRow(stored), 3);

        // No discards the edits: the store keeps the saved macro.
        frame->showFor(project, projectPath());
        frame->deleteAll();
        // With a no answer, close still succeeds, but the deleteAll is not saved.
        frame->ask = [](const QString &) { return false; };
        QVERIFY(frame->close());
        QVERIFY(MacroStore(projectPath()).readRows(stored).ok());
        QCOMPARE(lastNonEmptyRow(stored), 3);
    }

    void printsTheHeadingAndTheRowsToPdf()
    {
        writeLoop();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.file(QStringLiteral("macro.pdf"));
        printer.setOutputFileName(pdf);
        frame->printTo(printer);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // pdfText pulls the text out of the PDF so the printed strings can be searched.
        const QString text = pdftest::pdfText(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("【 Clock 宏 (100ms) 】")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("打印时间：")));
        // The heading includes a rule of 87 underscores.
        QVERIFY(text.contains(QString(87, QLatin1Char('_'))));
        QVERIFY(text.contains(QStringLiteral("D10 = D10 + 1")));
        QVERIFY(text.contains(QStringLiteral("IF  D10 <  100 THEN  GOTO  LABEL 1")));
    }
};

QTEST_MAIN(MacroEditFrameTest)
#include "macroeditframetest.moc"
