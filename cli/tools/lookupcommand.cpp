#include "cli/tools/lookupcommand.h"

#include "cli/compile/checkoutput.h"
#include "cli/tools/addressquery.h"
#include "core/elements/positionrules.h"
#include "core/model/elementkind.h"
#include "core/model/elementwalk.h"
#include "core/model/projectfile.h"
#include "core/settings/devicedatabase.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <tuple>

namespace brevix::cli {

namespace {

// One address of one element.
struct Use
{
    int page = 0;
    int slot = 0;
    int kind = 0;
    int left = 0;
    int top = 0;
    ElementAddress address;
    QString text; // the address as written
};

std::vector<Use> collectUses(const Project &project, const LinkDevices &devices)
{
    std::vector<Use> uses;
    forEachElement(project, [&](int page, int slot, const SlotValues &values) {
        for (const ElementAddress &a : elementAddresses(values))
            uses.push_back({page, slot, values.Kind, shownFromStored(values.Left),
                            shownFromStored(values.Top), a, addressText(a, devices)});
    });
    return uses;
}

QString spaceName(AddressSpace space)
{
    switch (space) {
    case AddressSpace::Word:
        return QStringLiteral("word");
    case AddressSpace::Bit:
        return QStringLiteral("bit");
    case AddressSpace::Id:
        break;
    }
    return QStringLiteral("id");
}

QString typeText(int kind, Language language)
{
    const QString type = elementTypeName(kind).text(language);
    return type.isEmpty() ? elementKindName(kind) : type;
}

QString pageName(const Project &project, int page)
{
    return project.record(page).PageStrings[PageName].text();
}

QJsonObject useObject(const Project &project, const Use &use, Language language)
{
    QJsonObject o{{QStringLiteral("page"), use.page},
                  {QStringLiteral("pageName"), pageName(project, use.page)},
                  {QStringLiteral("slot"), use.slot},
                  {QStringLiteral("kind"), use.kind},
                  {QStringLiteral("kindName"), elementKindName(use.kind)},
                  {QStringLiteral("type"), elementTypeName(use.kind).text(language)},
                  {QStringLiteral("left"), use.left},
                  {QStringLiteral("top"), use.top},
                  {QStringLiteral("space"), spaceName(use.address.space)},
                  {QStringLiteral("number"), use.address.number},
                  {QStringLiteral("field"), QString::fromLatin1(use.address.field)},
                  {QStringLiteral("address"), use.text}};
    if (use.address.space != AddressSpace::Id) {
        o.insert(QStringLiteral("link"), use.address.link + 1);
        o.insert(QStringLiteral("device"), use.address.device);
        if (use.address.space == AddressSpace::Bit)
            o.insert(QStringLiteral("bit"), use.address.bit);
    }
    return o;
}

QString linkText(const ElementAddress &a, Language language)
{
    if (a.space == AddressSpace::Id)
        return QString();
    return language == Language::Chinese ? QStringLiteral("Link%1").arg(a.link + 1)
                                         : QStringLiteral("link %1").arg(a.link + 1);
}

QString useLine(const Project &project, const Use &use, Language language)
{
    const bool zh = language == Language::Chinese;
    const QString where = zh ? QStringLiteral("画面 %1 (%2) 元件 %3 %4 位置 (%5, %6)")
                             : QStringLiteral("page %1 (%2) slot %3 %4 at (%5, %6)");
    QString line = where.arg(use.page)
                       .arg(pageName(project, use.page))
                       .arg(use.slot)
                       .arg(typeText(use.kind, language))
                       .arg(use.left)
                       .arg(use.top);
    line += QStringLiteral(": ") + use.text;
    const QString link = linkText(use.address, language);
    if (!link.isEmpty())
        line += QStringLiteral(" (") + link + QLatin1Char(')');
    return line;
}

// Sorting and grouping key of --all: link, word before bit before ID, device, number, and the
// bit where the device shows it.
using AddressKey = std::tuple<int, int, int, int, int>;

AddressKey keyOf(const ElementAddress &a, const LinkDevices &devices)
{
    const bool showsBit = addressNumbering(a, devices) == DeviceNumbering::WordBit;
    if (a.space == AddressSpace::Id)
        return {2, 2, 0, a.number, 0};
    return {a.link, int(a.space), a.device, a.number, showsBit ? a.bit : 0};
}

int listAll(const QString &path, const Project &project, const LinkDevices &devices, bool json,
            CliContext &context)
{
    const std::vector<Use> uses = collectUses(project, devices);
    std::map<AddressKey, std::vector<const Use *>> byAddress;
    for (const Use &use : uses)
        byAddress[keyOf(use.address, devices)].push_back(&use);
    const Language language = context.language;
    if (json) {
        QJsonArray addresses;
        for (const auto &[key, group] : byAddress) {
            const Use &first = *group.front();
            QJsonArray elements;
            for (const Use *use : group)
                elements.append(useObject(project, *use, language));
            QJsonObject o{{QStringLiteral("address"), first.text},
                          {QStringLiteral("space"), spaceName(first.address.space)},
                          {QStringLiteral("uses"), elements}};
            if (first.address.space != AddressSpace::Id)
                o.insert(QStringLiteral("link"), first.address.link + 1);
            addresses.append(o);
        }
        context.out << jsonText(QJsonObject{{QStringLiteral("file"), path},
                                            {QStringLiteral("addressCount"), int(byAddress.size())},
                                            {QStringLiteral("useCount"), int(uses.size())},
                                            {QStringLiteral("addresses"), addresses}});
    } else if (byAddress.empty()) {
        context.out << (language == Language::Chinese
                            ? QStringLiteral("%1 中没有元件使用地址").arg(path)
                            : QStringLiteral("No element of %1 uses an address").arg(path))
                    << "\n";
    } else {
        context.out << (language == Language::Chinese
                            ? QStringLiteral("%1: 共 %2 个地址, %3 处使用")
                            : QStringLiteral("%1: %2 addresses, %3 uses"))
                           .arg(path)
                           .arg(byAddress.size())
                           .arg(uses.size())
                    << "\n";
        for (const auto &[key, group] : byAddress) {
            const Use &first = *group.front();
            const QString link = linkText(first.address, language);
            context.out << first.text
                        << (link.isEmpty() ? QString()
                                           : QStringLiteral(" (") + link + QLatin1Char(')'))
                        << "\n";
            for (const Use *use : group)
                context.out << "  " << useLine(project, *use, language) << "\n";
        }
    }
    context.out.flush();
    return byAddress.empty() ? ExitFindings : ExitOk;
}

int listMatches(const QString &path, const Project &project, const LinkDevices &devices,
                const AddressQuery &query, const QString &asked, bool json, CliContext &context)
{
    std::vector<Use> matches;
    for (const Use &use : collectUses(project, devices))
        if (queryMatches(query, use.address, devices))
            matches.push_back(use);
    const Language language = context.language;
    if (json) {
        QJsonArray elements;
        for (const Use &use : matches)
            elements.append(useObject(project, use, language));
        context.out << jsonText(QJsonObject{{QStringLiteral("file"), path},
                                            {QStringLiteral("query"), asked},
                                            {QStringLiteral("count"), int(matches.size())},
                                            {QStringLiteral("uses"), elements}});
    } else if (matches.empty()) {
        context.out << (language == Language::Chinese
                            ? QStringLiteral("%1 中没有元件使用 %2").arg(path, asked)
                            : QStringLiteral("No element of %1 uses %2").arg(path, asked))
                    << "\n";
    } else {
        context.out << (language == Language::Chinese ? QStringLiteral("%1 中 %2: 共计 %3 条")
                                                      : QStringLiteral("%2 in %1: %3 elements"))
                           .arg(path, asked)
                           .arg(matches.size())
                    << "\n";
        for (const Use &use : matches)
            context.out << "  " << useLine(project, use, language) << "\n";
    }
    context.out.flush();
    return matches.empty() ? ExitFindings : ExitOk;
}

} // namespace

std::vector<CliOption> LookupCommand::options() const
{
    return {
        {{QStringLiteral("json")}, {QStringLiteral("输出 JSON"), QStringLiteral("print JSON")}},
        {{QStringLiteral("all")},
         {QStringLiteral("工程使用的全部地址"), QStringLiteral("every address the project uses")}},
        {{QStringLiteral("link")},
         {QStringLiteral("只查连接 1 或 2"), QStringLiteral("search link 1 or 2 only")},
         QStringLiteral("LINK")},
    };
}

int LookupCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    if (!parser.parse(QStringList{name()} + arguments))
        return reportUsage(context, *this, parser.errorText());
    const QStringList positional = parser.positionalArguments();
    const bool all = parser.isSet(QStringLiteral("all"));
    if (all && positional.size() != 1)
        return reportUsage(context, *this, QStringLiteral("--all takes the project file only"));
    if (all && parser.isSet(QStringLiteral("link")))
        return reportUsage(context, *this, QStringLiteral("--all lists both links"));
    if (!all && positional.size() != 3)
        return reportUsage(context, *this,
                           QStringLiteral("a project file, a device and a number expected"));
    std::vector<int> links{0, 1};
    if (parser.isSet(QStringLiteral("link"))) {
        const QString link = parser.value(QStringLiteral("link"));
        if (link != QLatin1String("1") && link != QLatin1String("2"))
            return reportUsage(context, *this, QStringLiteral("--link takes 1 or 2"));
        links = {link.toInt() - 1};
    }

    const QString path = positional.first();
    Project project;
    if (const Result opened = openProject(project, path); !opened)
        return reportFailure(context, opened.message());
    DeviceDatabase database;
    if (const Result db = database.open(); !db)
        return reportFailure(context, db.message());
    const LinkDevices devices = linkDevices(database, project.settings());
    const bool json = parser.isSet(QStringLiteral("json"));
    if (all)
        return listAll(path, project, devices, json, context);

    const QString device = positional.at(1);
    const QString number = positional.at(2);
    const QueryParse parse = parseAddressQuery(device, number, links, devices);
    const QString asked = device + number;
    if (parse.unknownDevice) {
        // Another family may simply not have this device: nothing of the project can use it.
        const QString linksText =
            links.size() == 2 ? QStringLiteral("1, 2") : QString::number(links.front() + 1);
        if (json) {
            context.out << jsonText(QJsonObject{{QStringLiteral("file"), path},
                                                {QStringLiteral("query"), asked},
                                                {QStringLiteral("count"), 0},
                                                {QStringLiteral("uses"), QJsonArray()},
                                                {QStringLiteral("unknownDevice"), true}});
            context.out.flush();
            return ExitFindings;
        }
        context.out
            << (context.language == Language::Chinese
                    ? QStringLiteral("%1 的 Link %2 没有设备 %3").arg(path, linksText, device)
                    : QStringLiteral("%1 has no device %3 on link %2").arg(path, linksText, device))
            << "\n";
        context.out.flush();
        return ExitFindings;
    }
    if (!parse.query)
        return reportUsage(context, *this, parse.problem);
    return listMatches(path, project, devices, *parse.query, asked, json, context);
}

} // namespace brevix::cli
