/*
 * Tests the language-file layer that changes widget texts from lines of the form
 * Form.Component...Property=value. applyLanguageLines steps from a top-level window through named
 * children, indexed unnamed children, list items and table columns, and reports applied and
 * skipped counts. ApplyLanguageFile reads such lines from disk, and dumpLanguageLines writes the
 * current texts in the same format so they can be applied back. A small dialog covers the edge
 * cases, the builder's own windows are checked against the English dictionary, and Qt's own button
 * texts are switched separately through useQtTranslations.
 */
#include "builder/language/languagefile.h"
#include "builder/editor/editorwiring.h"
#include "builder/elements/dynamictextdialog.h"
#include "builder/elements/textdialog.h"
#include "builder/language/languagedump.h"
#include "core/text/gbk.h"
#include "core/text/interfacelanguage.h"
#include "core/text/qttranslations.h"

#include "tests/support/tempfolder.h"
#include "tests/support/testpaths.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace brevix;

namespace {

// Builds a dialog with one widget of each kind the language lines address. Every widget is
// parented to the form, so the form deletes them. The push button sits unnamed inside the group
// box, so it can only be reached by class and index.
struct SmallForm
{
    QDialog form;
    QLabel *label;
    QPlainTextEdit *memo;
    QComboBox *combo;
    QPushButton *unnamed;
    QTableWidget *grid;

    SmallForm()
    {
        form.setObjectName(QStringLiteral("TestForm"));
        // This Chinese title is what the missing-file test expects to stay and what the dump must
        // reproduce.
        form.setWindowTitle(QStringLiteral("标题"));
        auto *layout = new QVBoxLayout(&form);
        label = new QLabel(QStringLiteral("标签"), &form);
        label->setObjectName(QStringLiteral("Label1"));
        // The memo gets three lines, so a two-line replacement shows that lines past the new text
        // are kept.
        memo = new QPlainTextEdit(QStringLiteral("一\n二\n三"), &form);
        memo->setObjectName(QStringLiteral("Memo1"));
        combo = new QComboBox(&form);
        combo->setObjectName(QStringLiteral("ComboBox1"));
        combo->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
        auto *box = new QGroupBox(&form);
        box->setObjectName(QStringLiteral("GroupBox1"));
        unnamed = new QPushButton(QStringLiteral("按钮"), box);
        // One row and two columns; the header of column 1 is set through the Columns[1] line.
        grid = new QTableWidget(1, 2, &form);
        grid->setObjectName(QStringLiteral("Grid"));
        for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(memo),
                           static_cast<QWidget *>(combo), static_cast<QWidget *>(box),
                           static_cast<QWidget *>(grid)})
            layout->addWidget(w);
    }
};

} // namespace

class LanguageFileTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private slots:
    void appliesTheEdgeCases()
    {
        SmallForm f;
        const QStringList lines = {
            QStringLiteral("TestForm.Caption=Title"),
            QStringLiteral("TestForm.Label1.Caption="),
            QStringLiteral("TestForm.Label1.Hint=   "),
            QStringLiteral("TestForm.NoSuch.Caption=Lost"),
            QStringLiteral("TestForm.Memo1.Lines.Text=a\\nb\\n"),
            QStringLiteral("TestForm.ComboBox1.Items.Text=First\\nSecond\\n"),
            QStringLiteral("TestForm.GroupBox1.QPushButton(0).Caption=Go"),
            QStringLiteral("TestForm.Grid.Columns[1].Caption=Content"),
            QStringLiteral("TestForm.Label1.Hint=Tip"),
            QStringLiteral("NoForm.Label1.Caption=x"),
            QStringLiteral("no equals sign"),
        };
        // Only SmallForm's dialog is passed, so lines for any other form name find no window.
        const LanguageApplyCount count = applyLanguageLines(lines, {&f.form});
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Title"));
        QCOMPARE(f.label->text(), QStringLiteral("标签")); // empty value: unchanged
        // The later Hint line sets the tooltip, whatever the earlier blank one did.
        QCOMPARE(f.label->toolTip(), QStringLiteral("Tip"));
        // "NoSuch" is not a component: stepping stops and it is taken as a property of the
        // form, which has none of that name; nothing changes and the lines after it apply.
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Title"));
        // The escaped \n splits the value into lines that replace the memo's lines from the top: a
        // and b replace 一 and 二, while 三 stays.
        QCOMPARE(f.memo->toPlainText(), QStringLiteral("a\nb\n三"));
        QCOMPARE(f.combo->itemText(0), QStringLiteral("First"));
        QCOMPARE(f.combo->itemText(1), QStringLiteral("Second"));
        // QPushButton(0) picks the first unnamed QPushButton child of the group box.
        QCOMPARE(f.unnamed->text(), QStringLiteral("Go"));
        QCOMPARE(f.grid->horizontalHeaderItem(1)->text(), QStringLiteral("Content"));
        // applied matches the six lines whose effects are checked above; skipped counts two of the
        // other five lines.
        QCOMPARE(count.applied, 6);
        QCOMPARE(count.skipped, 2);
    }

    void unknownComponentSetsThePropertyOfTheLastOneFound()
    {
        SmallForm f;
        // "windowTitle" is no component of the form, so it is its string property.
        applyLanguageLines({QStringLiteral("TestForm.Label1.Missing.Caption=x"),
                            QStringLiteral("TestForm.windowTitle=Direct")},
                           {&f.form});
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Direct"));
        // Label1 is found but Missing is not, so the line is taken against the label, and its text
        // stays.
        QCOMPARE(f.label->text(), QStringLiteral("标签"));
    }

    void readsFilesInUtf8AndGbk()
    {
        TempFolder folder;
        SmallForm f;
        QFile utf8(folder.file(QStringLiteral("apeng.ini")));
        QVERIFY(utf8.open(QIODevice::WriteOnly));
        // The line ends in CRLF, and the label text has no trailing carriage return, so reading
        // strips it.
        utf8.write(QStringLiteral("TestForm.Label1.Caption=温度 English\r\n").toUtf8());
        utf8.close();
        LanguageApplyCount count;
        // The count pointer is optional; the GBK call below leaves it out.
        QVERIFY(ApplyLanguageFile(utf8.fileName(), {&f.form}, &count).ok());
        QCOMPARE(f.label->text(), QStringLiteral("温度 English"));
        QFile gbk(folder.file(QStringLiteral("apchs.ini")));
        QVERIFY(gbk.open(QIODevice::WriteOnly));
        // The same reader takes these GBK bytes without being told the encoding.
        gbk.write(toGbk(QStringLiteral("TestForm.Label1.Caption=压力\n")));
        gbk.close();
        QVERIFY(ApplyLanguageFile(gbk.fileName(), {&f.form}).ok());
        QCOMPARE(f.label->text(), QStringLiteral("压力"));
    }

    void missingFileIsAnErrorAndChangesNothing()
    {
        TempFolder folder;
        SmallForm f;
        const Result r = ApplyLanguageFile(folder.file(QStringLiteral("none.ini")), {&f.form});
        QVERIFY(!r.ok());
        // The English part of the error message names the file.
        QVERIFY(r.message().en.contains(QStringLiteral("none.ini")));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("标题"));
    }

    void dumpThenApplyRestoresTheTexts()
    {
        SmallForm f;
        const QStringList lines = dumpLanguageLines({&f.form});
        // Dumped lines use the same format as applied ones, with list items joined by escaped \n
        // and ending in one.
        QVERIFY(lines.contains(QStringLiteral("TestForm.Caption=标题")));
        QVERIFY(lines.contains(QStringLiteral("TestForm.ComboBox1.Items.Text=甲\\n乙\\n")));
        f.form.setWindowTitle(QStringLiteral("x"));
        // The unnamed button is restored too, so the dump writes an address for it that apply can
        // follow back.
        f.unnamed->setText(QStringLiteral("x"));
        f.combo->setItemText(1, QStringLiteral("x"));
        const LanguageApplyCount count = applyLanguageLines(lines, {&f.form});
        // Every dumped line finds its target again.
        QCOMPARE(count.skipped, 0);
        QCOMPARE(f.form.windowTitle(), QStringLiteral("标题"));
        QCOMPARE(f.unnamed->text(), QStringLiteral("按钮"));
        QCOMPARE(f.combo->itemText(1), QStringLiteral("乙"));
    }

    void everyWindowHasEnglishTexts()
    {
        QWidget owner;
        // The windows are parented to owner, which deletes them at the end of the test.
        const QList<QWidget *> windows = createLanguageWindows(&owner, language);
        QVERIFY(windows.size() >= 4);
        const QStringList chinese = dumpLanguageLines(windows);
        QStringList missing;
        const QStringList english = translateLanguageLines(
            chinese,
            readDictionary(QDir::cleanPath(brevix::testing::testDataDir() +
                                           QStringLiteral("/../../data/language/english.txt"))),
            &missing);
        // missing collects every dumped line that the dictionary has no translation for; the
        // joined list is printed on failure.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
        const LanguageApplyCount count = applyLanguageLines(english, windows);
        QCOMPARE(count.skipped, 0);
        auto *text = owner.findChild<TextDialog *>();
        QVERIFY(text);
        // The leading and trailing spaces of the title come through translation and apply
        // unchanged.
        QCOMPARE(text->windowTitle(), QStringLiteral(" Text Properties "));
        QCOMPARE(text->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Left:"));
        // Applying the dumped Chinese lines puts the original texts back.
        applyLanguageLines(chinese, windows);
        QCOMPARE(text->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("左边:"));
    }

    void qtButtonsFollowTheInterfaceLanguage()
    {
        // The buttons of Qt's own message boxes and colour dialog come from Qt's translations.
        useQtTranslations(Language::Chinese);
        QMessageBox zh(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok);
        // & marks the keyboard shortcut in button text and is removed before comparing.
        QCOMPARE(zh.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')),
                 QStringLiteral("确定"));
        useQtTranslations(Language::English);
        QMessageBox en(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok);
        QCOMPARE(en.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
    }
};

QTEST_MAIN(LanguageFileTest)
#include "languagefiletest.moc"
