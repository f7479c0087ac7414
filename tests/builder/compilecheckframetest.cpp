#include "builder/compiler/compilecheckframe.h"
#include "core/text/interfacelanguage.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace brevix;

class CompileCheckFrameTest : public QObject
{
    Q_OBJECT
    InterfaceLanguage language;

private:
    static std::vector<CheckRow> sampleRows()
    {
        CheckRow lamp;
        lamp.page = 2;
        lamp.pageCaption = QStringLiteral("2:Pumps");
        lamp.kind = 3;
        lamp.typeName = elementTypeName(3);
        lamp.slot = 17;
        lamp.message = {QStringLiteral("通道连接设置错误 ！"),
                        QStringLiteral("Channel connection setup error!")};
        CheckRow project;
        project.slot = -1;
        project.message = Message::same(QStringLiteral("x"));
        return {lamp, project};
    }

private slots:
    void rowsInBothLanguages()
    {
        CompileCheckFrame frame(language);
        language.set(Language::English);
        QCOMPARE(frame.setRows(sampleRows()), 2);
        QCOMPARE(frame.rowCount(), 2);
        QTreeWidgetItem *row = frame.list()->topLevelItem(0);
        QCOMPARE(row->text(CompileCheckFrame::PageColumn), QStringLiteral("2:Pumps"));
        QCOMPARE(row->text(CompileCheckFrame::TypeColumn), QStringLiteral("Lamp"));
        QCOMPARE(row->text(CompileCheckFrame::MessageColumn),
                 QStringLiteral("Channel connection setup error!"));
        QCOMPARE(frame.countLabel()->text(), language.text(errorListLabel(2)));
        QCOMPARE(frame.list()->headerItem()->text(CompileCheckFrame::MessageColumn),
                 QStringLiteral("Error message"));
        language.set(Language::Chinese);
        frame.setRows(sampleRows());
        QCOMPARE(frame.list()->topLevelItem(0)->text(CompileCheckFrame::TypeColumn),
                 QStringLiteral("指示灯"));
        QCOMPARE(frame.list()->headerItem()->text(CompileCheckFrame::PageColumn),
                 QStringLiteral("错误画面/模块"));
        // A switch of language while the list is up shows the same rows in the new language.
        language.set(Language::English);
        frame.retranslate();
        QCOMPARE(frame.rowCount(), 2);
        QCOMPARE(frame.list()->topLevelItem(0)->text(CompileCheckFrame::TypeColumn),
                 QStringLiteral("Lamp"));
        QCOMPARE(frame.countLabel()->text(), language.text(errorListLabel(2)));
        language.set(Language::Chinese);
        QVERIFY(frame.list()->isColumnHidden(CompileCheckFrame::SlotColumn));
    }

    void clickGivesTheHintAndDoubleClickTheElement()
    {
        CompileCheckFrame frame(language);
        language.set(Language::English);
        frame.setRows(sampleRows());
        QSignalSpy hints(&frame, &CompileCheckFrame::hintChanged);
        QSignalSpy shows(&frame, &CompileCheckFrame::showElement);
        QTreeWidgetItem *row = frame.list()->topLevelItem(0);
        emit frame.list()->itemClicked(row, 0);
        QCOMPARE(hints.size(), 1);
        QCOMPARE(hints.at(0).at(0).toString(),
                 QStringLiteral(" Hint: Channel connection setup error! Please re-set..."));
        emit frame.list()->itemDoubleClicked(row, 0);
        QCOMPARE(shows.size(), 1);
        QCOMPARE(shows.at(0).at(0).toString(), QStringLiteral("2:Pumps"));
        QCOMPARE(shows.at(0).at(1).toInt(), 17);
        // A project-wide row leads nowhere.
        emit frame.list()->itemDoubleClicked(frame.list()->topLevelItem(1), 0);
        QCOMPARE(shows.size(), 1);
    }
};

QTEST_MAIN(CompileCheckFrameTest)
#include "compilecheckframetest.moc"
