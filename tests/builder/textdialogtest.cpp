#include "builder/elements/textdialog.h"
#include "builder/editor/editorwiring.h"
#include "builder/editor/elementdialogs.h"
#include "builder/elements/colorswatch.h"
#include "builder/elements/stylecombos.h"
#include "builder/pictures/colordialog.h"
#include "builder/pictures/colorgrid.h"
#include "core/text/interfacelanguage.h"

#include "tests/builder/dialogtesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace brevix;
using namespace brevix::testing;

class TextDialogTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private:
    static constexpr int kSlot = 3;

    void fillText(Project &project)
    {
        placeElement(project, kSlot, 1);
        PageRecord &r = project.record(1);
        r.TextA[kSlot].setText(QStringLiteral("温度"));
        r.TextB[kSlot].setText(QStringLiteral("Temperature"));
        r.WordC[kSlot] = 0x0310;
    }

private slots:
    void loadThenStoreGivesTheSlotBack()
    {
        Project project;
        fillText(project);
        const PageRecord before = project.record(1);
        TextDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.languageOneEdit()->text(), QStringLiteral("温度"));
        QCOMPARE(dialog.styleCombos()->fontBox()->currentIndex(), 3);
        QCOMPARE(dialog.styleCombos()->alignmentBox()->currentIndex(), 1);
        QVERIFY(dialog.store());
        QVERIFY(sameRecord(project.record(1), before));
    }

    void leftFiveShowsZeroAndZeroStoresFive()
    {
        Project project;
        fillText(project);
        project.record(1).Left[kSlot] = 5;
        TextDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.leftBox()->value(), 0);
        QCOMPARE(dialog.topBox()->value(), 25);
        dialog.leftBox()->setValue(10);
        dialog.leftBox()->setValue(0);
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).Left[kSlot], 5);
    }

    void limitsComeFromThePageSize()
    {
        Project project;
        fillText(project);
        const QSize page = project.pageSize(1);
        TextDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QCOMPARE(dialog.leftBox()->maximum(), page.width() - 8);
        QCOMPARE(dialog.topBox()->maximum(), page.height() - 8);
        QCOMPARE(dialog.widthBox()->maximum(), page.width());
        QCOMPARE(dialog.heightBox()->maximum(), page.height());
        QCOMPARE(dialog.widthBox()->minimum(), 8);
    }

    void okWritesTextsAndStyleWithoutBorderAndLevel()
    {
        Project project;
        fillText(project);
        project.record(1).WordC[kSlot] = 0x2315; // border and level are not the text's
        TextDialog dialog(language);
        dialog.load(project, 1, kSlot);
        dialog.languageOneEdit()->setText(QStringLiteral("压力"));
        dialog.languageTwoEdit()->setText(QString(60, QLatin1Char('p')));
        dialog.styleCombos()->fontBox()->setCurrentIndex(7);
        dialog.moveLockBox()->setChecked(false);
        QVERIFY(dialog.store());
        const PageRecord &r = project.record(1);
        QCOMPARE(r.TextA[kSlot].text(), QStringLiteral("压力"));
        QCOMPARE(r.TextB[kSlot].text(), QString(50, QLatin1Char('p')));
        QCOMPARE(r.WordC[kSlot], std::uint16_t(0x0710));
        QCOMPARE(r.MoveLock[kSlot], std::uint8_t(0));
    }

    void typingStopsAtTheStoredByteLimit()
    {
        // 50 bytes hold 25 Chinese characters: the field refuses the 26th as it is typed, so
        // nothing shown is lost on OK.
        Project project;
        fillText(project);
        TextDialog dialog(language);
        dialog.load(project, 1, kSlot);
        QLineEdit *edit = dialog.languageOneEdit();
        edit->clear();
        // keyClicks only knows ASCII; Chinese arrives as key events carrying the text.
        for (int i = 0; i < 26; ++i)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(QChar(0x4E2D)),
                                Qt::NoModifier);
        QCOMPARE(edit->text(), QString(25, QChar(0x4E2D)));
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, QStringLiteral("A"));
        QCOMPARE(edit->text(), QString(25, QChar(0x4E2D))); // a full field takes nothing more
        QVERIFY(dialog.store());
        QCOMPARE(project.record(1).TextA[kSlot].text(), edit->text());
    }

    void cancelAfterPickingAColorLeavesTheRecord()
    {
        Project project;
        fillText(project);
        const PageRecord before = project.record(1);
        TextDialog dialog(language);
        ExpectDialog<TextDialog> cancelled([&](TextDialog *) {
            ExpectDialog<MyColorDialog> colors([](MyColorDialog *colors) {
                auto *grid = colors->findChild<ColorGrid *>();
                QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(0).center());
            });
            dialog.backSwatch()->pickColor();
            QVERIFY(dialog.backSwatch()->colorValue() != before.BackColor[kSlot]);
            dialog.languageOneEdit()->setText(QStringLiteral("changed"));
            dialog.cancelButton()->click();
        });
        QVERIFY(!dialog.edit(project, 1, kSlot));
        QVERIFY(sameRecord(project.record(1), before));
    }

    void okThroughTheRegistryWritesThePickedColor()
    {
        Project project;
        fillText(project);
        QWidget owner;
        ElementDialogs dialogs;
        addElementDialogs(dialogs, language);
        QVERIFY(dialogs.has(1));
        ExpectDialog<TextDialog> confirmed([](TextDialog *dialog) {
            dialog->foreSwatch()->setColorValue(0x0000FF00);
            dialog->okButton()->click();
        });
        QVERIFY(dialogs.open(&owner, project, 1, kSlot));
        QCOMPARE(project.record(1).ForeColor[kSlot], 0x0000FF00);
    }
};

QTEST_MAIN(TextDialogTest)
#include "textdialogtest.moc"
