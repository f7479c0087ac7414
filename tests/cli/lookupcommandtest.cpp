// lookup and stats: which elements use an address, every address of a project, elements counted
// per page; both only read.
#include "core/model/elementkind.h"
#include "core/model/projectfile.h"
#include "core/settings/projectsettings.h"
#include "tests/cli/clifixture.h"
#include "tests/core/compiler/projectbuilder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

using namespace brevix;
using namespace brevix::testing;

namespace {

using K = ElementKind;

SlotValues at(ElementKind kind, int left, int top)
{
    return element(kindCode(kind), left, top);
}

// Link 1 is a family whose X and Y count in octal (devices D, T, C; M, S, T, X, Y); link 2 one
// whose CIO bits are word.bit (devices D, CIO, W, H, T, C; T, CIO, W, C). D100 is used on both
// links and on three pages (a Float register among them, which is on link 1); the text carries
// no address at all.
class Lookup : public CliFixture
{
protected:
    void SetUp() override
    {
        CliFixture::SetUp();
        Project project;
        project.resetToNew();
        keepOnlyPages(project, {1, 3, 7});
        ProjectSettings settings(project.settings());
        settings.setLinkDeviceSort(0, 0);
        settings.setLinkDeviceSort(1, 6);
        settings.setSecondLinkUsed(true);

        SlotValues registerD100 = at(K::Register, 15, 25); // link 1, D (device 0)
        registerD100.WordA = 100;
        place(project, 1, 0, registerD100);
        SlotValues lampY17 = at(K::Lamp, 105, 45); // link 1, Y (bit device 2), octal 17
        lampY17.ByteA = 0x20;
        lampY17.WordA = 17;
        place(project, 1, 1, lampY17);
        place(project, 1, 2, at(K::Text, 5, 5));

        SlotValues dynamicD100 = at(K::DynamicText, 25, 35); // link 2, D
        dynamicD100.WordD = 0x0800;
        dynamicD100.WordA = 100;
        dynamicD100.ByteA = 1;
        place(project, 3, 140, dynamicD100);
        SlotValues switchCio = at(K::BitSwitch, 55, 65); // link 2, CIO (bit device 1), 100.3
        switchCio.ByteA = 0x80 | 0x10 | 3;
        switchCio.WordA = 100;
        place(project, 3, 6, switchCio);
        SlotValues floatD100 = at(K::Register, 45, 55); // ByteA bit 7 is Float, not link 2
        floatD100.ByteA = 0x80;
        floatD100.WordA = 100;
        place(project, 3, 7, floatD100);

        SlotValues barD100 = at(K::BarGraph, 15, 15); // link 1, D
        barD100.WordA = 100;
        place(project, 7, 0, barD100);
        SlotValues rectangle = at(K::Rectangle, 35, 45); // link 2: visible by D100, moved by D5
        rectangle.WordD = 0x0800;
        rectangle.ByteD = 1;
        rectangle.WordA = 100;
        rectangle.ByteB = 1;
        rectangle.LongA = 5;
        place(project, 7, 1, rectangle);
        SlotValues key = at(K::FunctionKey, 65, 75); // writes ID 12
        key.WordD = 0x08;
        key.LongA = 12;
        place(project, 7, 2, key);

        path = saveAs(project, QStringLiteral("Tools"));
    }

    CliRun run(QStringList arguments) const
    {
        arguments.insert(1, path);
        return runCli(arguments);
    }

    static QJsonObject json(const CliRun &run)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return doc.object();
    }

    // "page:slot:kindName:address:link" of every use, in output order.
    static QStringList uses(const QJsonArray &array)
    {
        QStringList out;
        for (const QJsonValue &v : array) {
            const QJsonObject o = v.toObject();
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(o[QStringLiteral("page")].toInt())
                       .arg(o[QStringLiteral("slot")].toInt())
                       .arg(o[QStringLiteral("kindName")].toString(),
                            o[QStringLiteral("address")].toString())
                       .arg(o[QStringLiteral("link")].toInt());
        }
        return out;
    }

    QString path;
};

} // namespace

TEST_F(Lookup, FindsAnAddressOnEveryPageAndBothLinks)
{
    const CliRun both = run({QStringLiteral("lookup"), QStringLiteral("D"), QStringLiteral("100"),
                             QStringLiteral("--json")});
    EXPECT_EQ(both.code, 0) << both.err.toStdString();
    const QJsonObject found = json(both);
    EXPECT_EQ(found[QStringLiteral("file")].toString(), path);
    EXPECT_EQ(found[QStringLiteral("count")].toInt(), 5);
    EXPECT_EQ(uses(found[QStringLiteral("uses")].toArray()),
              (QStringList{
                  QStringLiteral("1:0:register:D100:1"), QStringLiteral("3:7:register:D100:1"),
                  QStringLiteral("3:140:dynamic-text:D100:2"),
                  QStringLiteral("7:0:bar-graph:D100:1"), QStringLiteral("7:1:rectangle:D100:2")}));
    const QJsonObject first = found[QStringLiteral("uses")].toArray().first().toObject();
    EXPECT_EQ(first[QStringLiteral("left")].toInt(), 10); // page pixels, without the margin
    EXPECT_EQ(first[QStringLiteral("top")].toInt(), 20);
    EXPECT_EQ(first[QStringLiteral("pageName")].toString(), QStringLiteral("Window1"));
    EXPECT_EQ(first[QStringLiteral("type")].toString(), QStringLiteral("Register"));

    const CliRun link2 =
        run({QStringLiteral("lookup"), QStringLiteral("D"), QStringLiteral("100"),
             QStringLiteral("--link"), QStringLiteral("2"), QStringLiteral("--json")});
    EXPECT_EQ(link2.code, 0);
    EXPECT_EQ(uses(json(link2)[QStringLiteral("uses")].toArray()),
              (QStringList{QStringLiteral("3:140:dynamic-text:D100:2"),
                           QStringLiteral("7:1:rectangle:D100:2")}));

    const CliRun text = run({QStringLiteral("lookup"), QStringLiteral("D"), QStringLiteral("100")});
    EXPECT_EQ(text.code, 0);
    EXPECT_TRUE(text.out.contains(path)) << text.out.toStdString();
    EXPECT_EQ(text.out.count(QStringLiteral("D100")), 6) << text.out.toStdString();
}

TEST_F(Lookup, NumbersAreReadInTheDevicesOwnNumbering)
{
    const struct
    {
        const char *device, *number;
        int code;
        QStringList found;
    } cases[] = {
        {"Y", "17", 0, {QStringLiteral("1:1:lamp:Y17:1")}},
        {"y", "17", 0, {QStringLiteral("1:1:lamp:Y17:1")}},
        {"Y", "15", 1, {}}, // octal 15 is another address than octal 17
        {"CIO", "100.3", 0, {QStringLiteral("3:6:bit-switch:CIO100.3:2")}},
        {"CIO", "100", 0, {QStringLiteral("3:6:bit-switch:CIO100.3:2")}}, // any bit
        {"CIO", "100.4", 1, {}},
        {"ID", "12", 0, {QStringLiteral("7:2:function-key:ID 12:0")}},
        {"D", "5", 0, {QStringLiteral("7:1:rectangle:D5:2")}},
        {"D", "0", 1, {}}, // the text's empty fields are no address
        {"M", "0", 1, {}},
    };
    for (const auto &c : cases) {
        const CliRun r = run({QStringLiteral("lookup"), QString::fromLatin1(c.device),
                              QString::fromLatin1(c.number), QStringLiteral("--json")});
        EXPECT_EQ(r.code, c.code) << c.device << c.number << r.err.toStdString();
        EXPECT_EQ(uses(json(r)[QStringLiteral("uses")].toArray()), c.found) << c.device << c.number;
    }
}

TEST_F(Lookup, WrongAddressesAreRefusedAndNothingFoundNamesTheFile)
{
    // Not octal, a bit past 15, above the device's highest, not a number: wrong usage.
    for (const QStringList &address : {QStringList{QStringLiteral("Y"), QStringLiteral("18")},
                                       QStringList{QStringLiteral("CIO"), QStringLiteral("100.16")},
                                       QStringList{QStringLiteral("Y"), QStringLiteral("270")},
                                       QStringList{QStringLiteral("D"), QStringLiteral("x1")}}) {
        const CliRun r = run(QStringList{QStringLiteral("lookup")} + address);
        EXPECT_EQ(r.code, 64) << address.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    // A device neither link has: nothing can use it.
    const CliRun unknown =
        run({QStringLiteral("lookup"), QStringLiteral("Q"), QStringLiteral("1")});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.out.contains(path)) << unknown.out.toStdString();
    const CliRun none = run({QStringLiteral("lookup"), QStringLiteral("D"), QStringLiteral("7")});
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(none.out.contains(path)) << none.out.toStdString();
    EXPECT_EQ(runCli({QStringLiteral("lookup"), path, QStringLiteral("D")}).code, 64);
    EXPECT_EQ(run({QStringLiteral("lookup"), QStringLiteral("D"), QStringLiteral("1"),
                   QStringLiteral("--link"), QStringLiteral("3")})
                  .code,
              64);

    const QString missing = folder.file(QStringLiteral("Nowhere.KX3"));
    for (const QStringList &command :
         {QStringList{QStringLiteral("lookup"), missing, QStringLiteral("--all")},
          QStringList{QStringLiteral("stats"), missing}}) {
        const CliRun r = runCli(command);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(missing)) << r.err.toStdString();
    }
}

TEST_F(Lookup, AllListsEveryAddressOnceWithItsElements)
{
    const CliRun r =
        run({QStringLiteral("lookup"), QStringLiteral("--all"), QStringLiteral("--json")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject all = json(r);
    EXPECT_EQ(all[QStringLiteral("useCount")].toInt(), 9);
    QStringList listed;
    for (const QJsonValue &v : all[QStringLiteral("addresses")].toArray()) {
        const QJsonObject o = v.toObject();
        listed << QStringLiteral("%1 L%2 x%3")
                      .arg(o[QStringLiteral("address")].toString())
                      .arg(o[QStringLiteral("link")].toInt())
                      .arg(o[QStringLiteral("uses")].toArray().size());
    }
    // Link 1 then link 2, words before bits, ID numbers last.
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("D100 L1 x3"), QStringLiteral("Y17 L1 x1"),
                           QStringLiteral("D5 L2 x1"), QStringLiteral("D100 L2 x2"),
                           QStringLiteral("CIO100.3 L2 x1"), QStringLiteral("ID 12 L0 x1")}));
    EXPECT_EQ(all[QStringLiteral("addressCount")].toInt(), listed.size());

    // A project without addressed elements finds nothing.
    Project bare;
    bare.resetToNew();
    const QString barePath = saveAs(bare, QStringLiteral("Bare"));
    const CliRun empty = runCli({QStringLiteral("lookup"), barePath, QStringLiteral("--all")});
    EXPECT_EQ(empty.code, 1);
    EXPECT_TRUE(empty.out.contains(barePath));
}

TEST_F(Lookup, StatsCountsEachPagesElementsByKind)
{
    const CliRun r = run({QStringLiteral("stats"), QStringLiteral("--json")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject stats = json(r);
    EXPECT_EQ(stats[QStringLiteral("total")].toInt(), 9);
    QStringList pages;
    for (const QJsonValue &v : stats[QStringLiteral("pages")].toArray()) {
        const QJsonObject page = v.toObject();
        QStringList counted;
        for (const QJsonValue &k : page[QStringLiteral("kinds")].toArray())
            if (k.toObject()[QStringLiteral("count")].toInt() > 0)
                counted << QStringLiteral("%1=%2")
                               .arg(k.toObject()[QStringLiteral("kindName")].toString())
                               .arg(k.toObject()[QStringLiteral("count")].toInt());
        pages << QStringLiteral("%1 %2 (%3)")
                     .arg(page[QStringLiteral("page")].toInt())
                     .arg(counted.join(' '))
                     .arg(page[QStringLiteral("total")].toInt());
    }
    EXPECT_EQ(pages, (QStringList{QStringLiteral("1 text=1 register=1 lamp=1 (3)"),
                                  QStringLiteral("3 register=1 dynamic-text=1 bit-switch=1 (3)"),
                                  QStringLiteral("7 bar-graph=1 function-key=1 rectangle=1 (3)")}));

    const CliRun one = run({QStringLiteral("stats"), QStringLiteral("--page"), QStringLiteral("3"),
                            QStringLiteral("--json")});
    EXPECT_EQ(one.code, 0);
    EXPECT_EQ(json(one)[QStringLiteral("pages")].toArray().size(), 1);
    const CliRun absent =
        run({QStringLiteral("stats"), QStringLiteral("--page"), QStringLiteral("2")});
    EXPECT_EQ(absent.code, 1);
    EXPECT_TRUE(absent.out.contains(path));
    EXPECT_EQ(run({QStringLiteral("stats"), QStringLiteral("--page"), QStringLiteral("241")}).code,
              64);
}

TEST_F(Lookup, ChineseMessagesOnRequest)
{
    const CliRun lookup = run({QStringLiteral("lookup"), QStringLiteral("D"), QStringLiteral("100"),
                               QStringLiteral("--lang"), QStringLiteral("zh")});
    EXPECT_EQ(lookup.code, 0);
    EXPECT_TRUE(lookup.out.contains(QStringLiteral("共计"))) << lookup.out.toStdString();
    EXPECT_TRUE(lookup.out.contains(QStringLiteral("寄存器")));
    const CliRun stats =
        runCli({QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("stats"), path});
    EXPECT_EQ(stats.code, 0);
    EXPECT_TRUE(stats.out.contains(QStringLiteral("合计"))) << stats.out.toStdString();
    EXPECT_TRUE(stats.out.contains(QStringLiteral("指示灯")));
}

TEST_F(Lookup, NeitherCommandWritesAnything)
{
    const QMap<QString, QString> before = folderState(folder.path());
    QThread::msleep(20); // a rewrite now would show in the modification times
    const QList<QStringList> commands{
        {QStringLiteral("lookup"), QStringLiteral("D"), QStringLiteral("100")},
        {QStringLiteral("lookup"), QStringLiteral("D"), QStringLiteral("100"),
         QStringLiteral("--json")},
        {QStringLiteral("lookup"), QStringLiteral("Q"), QStringLiteral("1")},
        {QStringLiteral("lookup"), QStringLiteral("--all")},
        {QStringLiteral("lookup"), QStringLiteral("--all"), QStringLiteral("--json")},
        {QStringLiteral("stats")},
        {QStringLiteral("stats"), QStringLiteral("--page"), QStringLiteral("7"),
         QStringLiteral("--json")},
    };
    for (const QStringList &command : commands) {
        const CliRun r = run(command);
        EXPECT_LE(r.code, 1) << command.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(folderState(folder.path()), before) << command.join(' ').toStdString();
    }
}
