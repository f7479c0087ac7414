// Projects as text: dump, load and diff. A project survives dump -> load -> dump unchanged and
// compiles to the same KX.bin; a wrong text is refused with the place it is wrong.
#include "core/compiler/kxbuilder.h"
#include "core/model/elementkind.h"
#include "core/model/projectfile.h"
#include "core/model/slotviews.h"
#include "core/textform/slotfields.h"
#include "tests/cli/clifixture.h"
#include "tests/core/render/samplepage.h"
#include "tests/support/testpaths.h"

#include <functional>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace brevix;
using namespace brevix::testing;

namespace {

QString examplePath()
{
    return buildDir() + QStringLiteral("/data/Examples/茶叶整形机.KX3");
}

QJsonObject jsonOf(const CliRun &run)
{
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

} // namespace

class TextForm : public CliFixture
{
protected:
    // A project made by `new` (with its stores) whose page 1 holds one element of every kind.
    QString everyKindProject()
    {
        const QString path = folder.file(QStringLiteral("Kinds/Kinds.KX3"));
        EXPECT_EQ(runCli({QStringLiteral("new"), folder.file(QStringLiteral("Kinds"))}).code, 0);
        Project project;
        EXPECT_TRUE(openProject(project, path).ok());
        EXPECT_GT(fillSamplePage(project), 15);
        EXPECT_TRUE(saveProject(project, path).ok());
        return path;
    }

    QString writeText(const QString &name, const QJsonObject &text)
    {
        const QString path = folder.file(name);
        writeBytes(path, QJsonDocument(text).toJson());
        return path;
    }

    QByteArray compiled(const QString &project, const QString &out)
    {
        const CliRun run = runCli({QStringLiteral("compile"), project, QStringLiteral("-o"), out});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return readBytes(out + QStringLiteral("/KX.bin"));
    }

    // dump -> load -> dump gives the same text, and both projects the same KX.bin.
    void roundTrip(const QString &project, const QString &name)
    {
        const CliRun first = runCli({QStringLiteral("dump"), project, QStringLiteral("--json")});
        ASSERT_EQ(first.code, 0) << first.err.toStdString();
        const QString text = writeText(name + QStringLiteral(".json"), jsonOf(first));
        const QString loaded =
            folder.file(name + QStringLiteral("-loaded/") + name + QStringLiteral(".KX3"));
        const CliRun load = runCli({QStringLiteral("load"), text, QStringLiteral("-o"), loaded,
                                    QStringLiteral("--pictures-from"), project});
        ASSERT_EQ(load.code, 0) << load.err.toStdString();
        const CliRun second = runCli({QStringLiteral("dump"), loaded, QStringLiteral("--json")});
        EXPECT_EQ(second.out, first.out);
        EXPECT_EQ(runCli({QStringLiteral("dump"), loaded}).out,
                  runCli({QStringLiteral("dump"), project}).out);
        const QByteArray a = compiled(project, folder.file(name + QStringLiteral("-a")));
        EXPECT_GT(a.size(), 1000);
        EXPECT_EQ(compiled(loaded, folder.file(name + QStringLiteral("-b"))), a);
        EXPECT_EQ(runCli({QStringLiteral("diff"), project, loaded}).code, 0);
    }
};

TEST_F(TextForm, ExampleSurvivesDumpLoadDump)
{
    roundTrip(examplePath(), QStringLiteral("example"));
}

// The example is generated from its text form at build time: what the build made dumps back to
// exactly that source, so the source stays the project's whole and canonical description.
TEST_F(TextForm, TheExampleIsItsOwnTextForm)
{
    const CliRun run = runCli({QStringLiteral("dump"), examplePath(), QStringLiteral("--json")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QFile source(testDataDir() + QStringLiteral("/../../data/example/teashaper.json"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
    EXPECT_EQ(jsonOf(run), QJsonDocument::fromJson(source.readAll()).object());
}

TEST_F(TextForm, EveryKindSurvivesDumpLoadDump)
{
    const QString project = everyKindProject();
    const QJsonObject text =
        jsonOf(runCli({QStringLiteral("dump"), project, QStringLiteral("--json")}));
    QSet<QString> kinds;
    for (const QJsonValue &e :
         text[QStringLiteral("pages")][0][QStringLiteral("elements")].toArray())
        kinds.insert(e[QStringLiteral("kind")].toString());
    for (const char *kind :
         {"text", "register", "lamp", "trend-graph", "bar-graph", "picture", "dynamic-text",
          "function-key", "date", "time", "rectangle", "ellipse", "scale", "line", "bit-switch"})
        EXPECT_TRUE(kinds.contains(QLatin1String(kind))) << kind;
    roundTrip(project, QStringLiteral("kinds"));
}

TEST_F(TextForm, ElementsShowNamedFieldsColoursAndAddresses)
{
    const QJsonObject text =
        jsonOf(runCli({QStringLiteral("dump"), examplePath(), QStringLiteral("--json")}));
    EXPECT_EQ(text[QStringLiteral("format")].toInt(), 1);
    // Settings go by their names; cells without a name by field and number.
    const QJsonObject settings = text[QStringLiteral("settings")].toObject();
    EXPECT_EQ(settings[QStringLiteral("InitialPage")].toInt(), 1);
    EXPECT_FALSE(settings.contains(QStringLiteral("LongA[3]")));
    EXPECT_TRUE(settings.contains(QStringLiteral("Kind[198]")));
    bool sawRegister = false;
    for (const QJsonValue &e :
         text[QStringLiteral("pages")][0][QStringLiteral("elements")].toArray()) {
        const QJsonObject element = e.toObject();
        EXPECT_TRUE(element[QStringLiteral("backColor")].toString().startsWith(QLatin1Char('#')));
        if (element[QStringLiteral("kind")] == QStringLiteral("register")) {
            sawRegister = true;
            EXPECT_TRUE(element[QStringLiteral("register")].isDouble());
            EXPECT_TRUE(element.contains(QStringLiteral("digits")));
            EXPECT_EQ(element[QStringLiteral("address")].toString(),
                      QStringLiteral("D%1").arg(element[QStringLiteral("register")].toInt()));
        }
    }
    EXPECT_TRUE(sawRegister);
    EXPECT_FALSE(text[QStringLiteral("macro")].toArray().isEmpty());
    EXPECT_EQ(text[QStringLiteral("pictures")][0][QStringLiteral("sha256")].toString().size(), 64);
    // Without the stores (as a version-control diff compares lone copies) only the records.
    const QJsonObject records =
        jsonOf(runCli({QStringLiteral("dump"), examplePath(), QStringLiteral("--json"),
                       QStringLiteral("--no-stores")}));
    EXPECT_TRUE(records[QStringLiteral("macro")].toArray().isEmpty());
    EXPECT_TRUE(records[QStringLiteral("pictures")].toArray().isEmpty());
    EXPECT_EQ(records[QStringLiteral("pages")], text[QStringLiteral("pages")]);
}

TEST_F(TextForm, DiffNamesMovedAndChangedElements)
{
    const QString a = everyKindProject();
    QJsonObject text = jsonOf(runCli({QStringLiteral("dump"), a, QStringLiteral("--json")}));
    QJsonArray pages = text[QStringLiteral("pages")].toArray();
    QJsonObject page = pages[0].toObject();
    QJsonArray elements = page[QStringLiteral("elements")].toArray();
    int movedSlot = -1, changedSlot = -1;
    for (int i = 0; i < elements.size(); ++i) {
        QJsonObject e = elements[i].toObject();
        const QString kind = e[QStringLiteral("kind")].toString();
        if (kind == QLatin1String("text") && movedSlot < 0) {
            movedSlot = e[QStringLiteral("slot")].toInt();
            e[QStringLiteral("x")] = e[QStringLiteral("x")].toInt() + 7;
        } else if (kind == QLatin1String("register") && changedSlot < 0) {
            changedSlot = e[QStringLiteral("slot")].toInt();
            e[QStringLiteral("register")] = 321;
            e.remove(QStringLiteral("address")); // an address that no longer matches is refused
        }
        elements[i] = e;
    }
    ASSERT_GE(movedSlot, 0);
    ASSERT_GE(changedSlot, 0);
    page[QStringLiteral("elements")] = elements;
    pages[0] = page;
    text[QStringLiteral("pages")] = pages;
    const QString b = folder.file(QStringLiteral("B/B.KX3"));
    ASSERT_EQ(runCli({QStringLiteral("load"), writeText(QStringLiteral("b.json"), text),
                      QStringLiteral("-o"), b, QStringLiteral("--pictures-from"), a})
                  .code,
              0);
    const CliRun diff = runCli({QStringLiteral("diff"), a, b, QStringLiteral("--json")});
    EXPECT_EQ(diff.code, 1);
    const QJsonObject result = jsonOf(diff);
    EXPECT_FALSE(result[QStringLiteral("equal")].toBool());
    QStringList seen;
    for (const QJsonValue &d : result[QStringLiteral("differences")].toArray())
        seen << d[QStringLiteral("what")].toString() + QLatin1Char(' ') +
                    d[QStringLiteral("place")].toString() + QLatin1Char(' ') +
                    d[QStringLiteral("field")].toString();
    EXPECT_TRUE(seen.contains(QStringLiteral("moved page 1 slot %1 text ").arg(movedSlot)))
        << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(
        seen.contains(QStringLiteral("changed page 1 slot %1 register register").arg(changedSlot)))
        << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(
        seen.contains(QStringLiteral("changed page 1 slot %1 register address").arg(changedSlot)));
    EXPECT_EQ(seen.size(), 3) << seen.join(QLatin1Char('|')).toStdString();
    const CliRun lines = runCli({QStringLiteral("diff"), a, b});
    EXPECT_TRUE(lines.out.contains(QStringLiteral("register 17 -> 321")) ||
                lines.out.contains(QStringLiteral("-> 321")))
        << lines.out.toStdString();
    EXPECT_EQ(runCli({QStringLiteral("diff"), a, a}).code, 0);
}

TEST_F(TextForm, LoadRefusesToOverwriteUnlessForced)
{
    const QString project = everyKindProject();
    const QString text =
        writeText(QStringLiteral("k.json"),
                  jsonOf(runCli({QStringLiteral("dump"), project, QStringLiteral("--json")})));
    const QString target = folder.file(QStringLiteral("T/T.KX3"));
    const QStringList load{QStringLiteral("load"),
                           text,
                           QStringLiteral("-o"),
                           target,
                           QStringLiteral("--pictures-from"),
                           project};
    ASSERT_EQ(runCli(load).code, 0);
    const QByteArray before = readBytes(target);
    const CliRun again = runCli(load);
    EXPECT_EQ(again.code, 2);
    EXPECT_TRUE(again.err.contains(QStringLiteral("T.KX3"))) << again.err.toStdString();
    EXPECT_EQ(readBytes(target), before);
    EXPECT_EQ(runCli(load + QStringList{QStringLiteral("--force")}).code, 0);
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("T/T.BAK"))));
}

// Each mistake is refused, names its place, and writes nothing.
TEST_F(TextForm, LoadRefusesAWrongTextAndSaysWhere)
{
    const QString project = everyKindProject();
    const QJsonObject good =
        jsonOf(runCli({QStringLiteral("dump"), project, QStringLiteral("--json")}));
    const auto element = [](QJsonObject text, const QString &kind, const QString &key,
                            const QJsonValue &value) {
        QJsonArray pages = text[QStringLiteral("pages")].toArray();
        QJsonObject page = pages[0].toObject();
        QJsonArray elements = page[QStringLiteral("elements")].toArray();
        for (int i = 0; i < elements.size(); ++i) {
            QJsonObject e = elements[i].toObject();
            if (e[QStringLiteral("kind")].toString() == kind) {
                e[key] = value;
                elements[i] = e;
                break;
            }
        }
        page[QStringLiteral("elements")] = elements;
        pages[0] = page;
        text[QStringLiteral("pages")] = pages;
        return text;
    };
    struct Case
    {
        const char *name;
        QJsonObject text;
        const char *expected;
    };
    QJsonObject wrongFormat = good;
    wrongFormat[QStringLiteral("format")] = 2;
    QJsonObject unknownTop = good;
    unknownTop[QStringLiteral("colours")] = 1;
    QJsonObject unknownSetting = good;
    QJsonObject settings = good[QStringLiteral("settings")].toObject();
    settings[QStringLiteral("StartPage")] = 2;
    unknownSetting[QStringLiteral("settings")] = settings;
    const std::vector<Case> cases{
        {"format", wrongFormat, "format"},
        {"unknown top-level name", unknownTop, "colours"},
        {"unknown setting", unknownSetting, "settings.StartPage"},
        {"unknown element name", element(good, QStringLiteral("lamp"), QStringLiteral("colour"), 1),
         "pages[0].elements"},
        {"register too large",
         element(good, QStringLiteral("register"), QStringLiteral("register"), 70000), "register"},
        {"bit number too large", element(good, QStringLiteral("lamp"), QStringLiteral("bit"), 16),
         "bit"},
        {"colour",
         element(good, QStringLiteral("text"), QStringLiteral("backColor"), QStringLiteral("red")),
         "backColor"},
        {"address not what the fields hold",
         element(good, QStringLiteral("register"), QStringLiteral("address"),
                 QStringLiteral("D999")),
         "D999"},
        {"text too long",
         element(good, QStringLiteral("text"), QStringLiteral("TextA"),
                 QString(60, QLatin1Char('x'))),
         "TextA"},
    };
    for (const Case &c : cases) {
        const QString target = folder.file(QStringLiteral("W/W.KX3"));
        const CliRun run =
            runCli({QStringLiteral("load"), writeText(QStringLiteral("w.json"), c.text),
                    QStringLiteral("-o"), target});
        EXPECT_EQ(run.code, 2) << c.name;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.expected)))
            << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("w.json"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(target)) << c.name;
    }
}

// The guide's project is kept as text; it must stay loadable and clean.
TEST_F(TextForm, GuideProjectLoadsAndChecksClean)
{
    const QString text = testDataDir() + QStringLiteral("/../../docs/guide/guide-project.json");
    const QString project = folder.file(QStringLiteral("Guide/Guide.KX3"));
    const CliRun load = runCli({QStringLiteral("load"), text, QStringLiteral("-o"), project});
    ASSERT_EQ(load.code, 0) << load.err.toStdString();
    const CliRun check =
        runCli({QStringLiteral("check"), project, QStringLiteral("--warnings-as-errors")});
    EXPECT_EQ(check.code, 0) << check.out.toStdString();
}

// The text's field names mean what the element views mean: on slots filled with varied bits,
// each named field reads what the view's getter reads.
TEST(TextFormFields, NamedFieldsAgreeWithTheElementViews)
{
    using textform::NamedField;
    const auto value = [](const SlotValues &v, int kind, const char *name) -> qint64 {
        for (const NamedField &f : textform::namedFields(kind))
            if (QLatin1String(f.name) == QLatin1String(name))
                return textform::namedValue(v, f);
        ADD_FAILURE() << "kind " << kind << " has no field " << name;
        return -1;
    };
    struct Case
    {
        ElementKind kind;
        const char *name;
        std::function<qint64(const SlotValues &)> view;
    };
    const std::vector<Case> cases{
        {ElementKind::Lamp, "link", [](const SlotValues &v) { return LampView(v).link(); }},
        {ElementKind::Lamp, "device",
         [](const SlotValues &v) { return LampView(v).deviceIndex(); }},
        {ElementKind::Lamp, "bit", [](const SlotValues &v) { return LampView(v).bitNumber(); }},
        {ElementKind::Lamp, "register",
         [](const SlotValues &v) { return LampView(v).registerNumber(); }},
        {ElementKind::Lamp, "lampKind", [](const SlotValues &v) { return LampView(v).lampKind(); }},
        {ElementKind::Register, "digits",
         [](const SlotValues &v) { return RegisterView(v).digits(); }},
        {ElementKind::Register, "decimals",
         [](const SlotValues &v) { return RegisterView(v).decimals(); }},
        {ElementKind::Register, "device",
         [](const SlotValues &v) { return RegisterView(v).deviceIndex(); }},
        {ElementKind::Register, "condition",
         [](const SlotValues &v) { return RegisterView(v).condition(); }},
        {ElementKind::Register, "action",
         [](const SlotValues &v) { return RegisterView(v).action(); }},
        {ElementKind::Register, "upperLimit",
         [](const SlotValues &v) { return RegisterView(v).upperLimit(); }},
        {ElementKind::Register, "leadingZeros",
         [](const SlotValues &v) { return RegisterView(v).leadingZeros(); }},
        {ElementKind::Register, "password",
         [](const SlotValues &v) { return RegisterView(v).password(); }},
        {ElementKind::DynamicText, "link",
         [](const SlotValues &v) { return DynamicTextView(v).link(); }},
        {ElementKind::DynamicText, "device",
         [](const SlotValues &v) { return DynamicTextView(v).deviceIndex(); }},
        {ElementKind::DynamicText, "transparent",
         [](const SlotValues &v) { return DynamicTextView(v).transparent(); }},
        {ElementKind::DynamicText, "stateCount",
         [](const SlotValues &v) { return DynamicTextView(v).stateCount(); }},
        {ElementKind::TrendGraph, "horizontalGridLines",
         [](const SlotValues &v) { return TrendGraphView(v).horizontalGridLines(); }},
        {ElementKind::TrendGraph, "verticalGridLines",
         [](const SlotValues &v) { return TrendGraphView(v).verticalGridLines(); }},
        {ElementKind::BarGraph, "direction",
         [](const SlotValues &v) { return BarGraphView(v).direction(); }},
        {ElementKind::BarGraph, "is32Bit",
         [](const SlotValues &v) { return BarGraphView(v).is32Bit(); }},
        {ElementKind::Ellipse, "link", [](const SlotValues &v) { return ShapeView(v).link(); }},
        {ElementKind::Ellipse, "fill", [](const SlotValues &v) { return ShapeView(v).fill(); }},
        {ElementKind::Rectangle, "visibilityRegister",
         [](const SlotValues &v) { return ShapeView(v).visibilityRegister(); }},
        {ElementKind::BitSwitch, "function",
         [](const SlotValues &v) { return BitSwitchView(v).function(); }},
        {ElementKind::BitSwitch, "panelKey",
         [](const SlotValues &v) { return BitSwitchView(v).panelKey(); }},
        {ElementKind::FunctionKey, "idNumber",
         [](const SlotValues &v) { return FunctionKeyView(v).idNumber(); }},
        {ElementKind::Scale, "minorDivisions",
         [](const SlotValues &v) { return ScaleView(v).minorDivisions(); }},
    };
    for (std::uint32_t seed : {0x00000000u, 0xFFFFFFFFu, 0xA5C3961Eu, 0x5A3C69E1u}) {
        SlotValues v;
        v.WordA = std::uint16_t(seed), v.WordB = std::uint16_t(seed >> 3),
        v.WordC = std::uint16_t(seed >> 5);
        v.WordD = std::uint16_t(seed >> 7), v.WordE = std::uint16_t(seed >> 9);
        v.ByteA = std::uint8_t(seed >> 11), v.ByteB = std::uint8_t(seed >> 13),
        v.ByteC = std::uint8_t(seed >> 15);
        v.ByteD = std::uint8_t(seed >> 17), v.ByteE = std::uint8_t(seed >> 19);
        v.LongA = std::int32_t(seed), v.LongB = std::int32_t(~seed);
        for (const Case &c : cases) {
            v.Kind = std::uint8_t(kindCode(c.kind));
            // Views report flags as bools and whole bytes as their value; the text keeps the bits.
            const qint64 fromView = c.view(v);
            const qint64 fromText = value(v, kindCode(c.kind), c.name);
            EXPECT_EQ(fromText != 0, fromView != 0) << c.name << " seed " << seed;
            if (fromView > 1) {
                EXPECT_EQ(fromText, fromView) << c.name << " seed " << seed;
            }
        }
    }
}
