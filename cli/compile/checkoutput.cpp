#include "cli/compile/checkoutput.h"

#include "core/compiler/kxbuilder.h"
#include "core/model/elementkind.h"
#include "core/model/projectfile.h"
#include "core/settings/settingsrules.h"

#include <QJsonArray>

namespace brevix::cli {

namespace {

Message initialPageMissingMessage(int n)
{
    return {QStringLiteral("您设置的初始(主控)画面号: [%1] 不存在！请检查或重新设置...").arg(n),
            QStringLiteral("Your initial settings ( Master ) screen number: [%1] Does not "
                           "exist！Please check or to Set up...")
                .arg(n)};
}

CheckRow projectRow(CheckSeverity severity, const Message &message)
{
    CheckRow row;
    row.severity = severity;
    row.message = message;
    return row;
}

} // namespace

Result openAndCheck(const QString &path, Project &project, CheckResult &check)
{
    const Result opened = openProject(project, path);
    if (!opened)
        return opened;
    DeviceDatabase database;
    const Result db = database.open();
    if (!db)
        return db;
    const DeviceLists lists = loadDeviceLists(database, project.settings());
    check = StartCheck(project, lists);
    // A build starts only from a page that exists.
    const int start = int(project.settings().LongA[3]);
    if (!project.PageExists(start))
        check.rows.push_back(projectRow(CheckSeverity::Error, initialPageMissingMessage(start)));
    return Result::success();
}

void addBuildFindings(const QString &path, const Project &project, CheckResult &check)
{
    BuildInputs inputs;
    if (const Result loaded = loadBuildInputs(path, inputs); !loaded) {
        check.rows.push_back(projectRow(CheckSeverity::Error, loaded.message()));
        return;
    }
    const BuildResult built = BuildDownloadImage(project, inputs);
    if (!built.ok)
        check.rows.push_back(projectRow(CheckSeverity::Error, built.error));
    for (const Message &note : built.notes)
        check.rows.push_back(projectRow(CheckSeverity::Warning, note));
}

namespace {

QString severityName(CheckSeverity s)
{
    return s == CheckSeverity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

} // namespace

std::optional<LinkDevices> projectDevices(const Project &project)
{
    DeviceDatabase database;
    if (!database.open())
        return std::nullopt;
    return linkDevices(database, project.settings());
}

RowPlace rowPlace(const CheckRow &row, const Project &project, const LinkDevices *devices)
{
    RowPlace place;
    if (row.page < 1 || row.page > kMaxPage || row.slot < 0 || row.slot >= kSlotCount)
        return place;
    const SlotValues v = Project::readSlot(project.record(row.page), row.slot);
    place.element = true;
    place.kindName = elementKindName(row.kind != 0 ? row.kind : v.Kind);
    place.x = int(v.Left) - 5; // stored positions carry the editor's 5-pixel canvas margin
    place.y = int(v.Top) - 5;
    if (devices) {
        QStringList texts;
        for (const ElementAddress &a : elementAddresses(v))
            texts << addressText(a, *devices);
        place.address = texts.join(QLatin1Char(' '));
    }
    return place;
}

void printCheckRows(QTextStream &out, const CheckResult &check, const Project &project,
                    Language language)
{
    const std::optional<LinkDevices> devices = projectDevices(project);
    if (check.keyCellsLowered > 0)
        out << terminalText(keyLedCellsMessage(), language) << "\n";
    // One row a finding, tab-separated: severity, page, slot, kind, position, address, message.
    for (const CheckRow &row : check.rows) {
        const RowPlace place = rowPlace(row, project, devices ? &*devices : nullptr);
        out << severityName(row.severity) << "\t" << row.pageCaption << "\t"
            << (row.slot >= 0 ? QStringLiteral("slot %1").arg(row.slot) : QString()) << "\t"
            << place.kindName << "\t"
            << (place.element ? QStringLiteral("(%1,%2)").arg(place.x).arg(place.y) : QString())
            << "\t" << place.address << "\t" << terminalText(row.message, language) << "\n";
    }
    // A terminal has no error-list columns to refer to: one summary line with the counts.
    const int errors = check.errorCount();
    const QString warnings =
        countText(check.warningCount(), QStringLiteral("条警告"), QStringLiteral("warning"),
                  QStringLiteral("warnings"), language);
    if (errors > 0)
        out << (language == Language::Chinese ? QStringLiteral("检查未通过: %1, %2")
                                              : QStringLiteral("Check failed: %1, %2"))
                   .arg(countText(errors, QStringLiteral("个错误"), QStringLiteral("error"),
                                  QStringLiteral("errors"), language),
                        warnings)
            << "\n";
    else
        out << (language == Language::Chinese ? QStringLiteral("检查通过: 没有错误, %1")
                                              : QStringLiteral("Check passed: no errors, %1"))
                   .arg(warnings)
            << "\n";
    out.flush();
}

QJsonObject checkToJson(const CheckResult &check, const Project &project, Language language)
{
    const std::optional<LinkDevices> devices = projectDevices(project);
    QJsonArray rows;
    for (const CheckRow &row : check.rows) {
        const RowPlace place = rowPlace(row, project, devices ? &*devices : nullptr);
        QJsonObject o{{QStringLiteral("severity"), severityName(row.severity)},
                      {QStringLiteral("page"), row.page},
                      {QStringLiteral("caption"), row.pageCaption},
                      {QStringLiteral("kind"), row.kind},
                      {QStringLiteral("type"), row.typeName.text(language)},
                      {QStringLiteral("slot"), row.slot},
                      {QStringLiteral("message"), terminalText(row.message, language)},
                      {QStringLiteral("messageZh"), terminalText(row.message, Language::Chinese)},
                      {QStringLiteral("messageEn"), terminalText(row.message, Language::English)}};
        // Rows about an element say where it is; the others carry null, so every row has the
        // same names with one type each.
        o.insert(QStringLiteral("kindName"),
                 place.element ? QJsonValue(place.kindName) : QJsonValue::Null);
        o.insert(QStringLiteral("x"), place.element ? QJsonValue(place.x) : QJsonValue::Null);
        o.insert(QStringLiteral("y"), place.element ? QJsonValue(place.y) : QJsonValue::Null);
        o.insert(QStringLiteral("address"), place.element && !place.address.isEmpty()
                                                ? QJsonValue(place.address)
                                                : QJsonValue::Null);
        rows.append(o);
    }
    return QJsonObject{{QStringLiteral("format"), 1},
                       {QStringLiteral("errors"), check.errorCount()},
                       {QStringLiteral("warnings"), check.warningCount()},
                       {QStringLiteral("keyCellsLowered"), check.keyCellsLowered},
                       {QStringLiteral("rows"), rows}};
}

bool applyLanguageOption(const QString &value, CliContext &context)
{
    if (value == QLatin1String("zh"))
        context.language = Language::Chinese;
    else if (value == QLatin1String("en"))
        context.language = Language::English;
    else
        return false;
    return true;
}

std::optional<QString> parseProjectCommand(QCommandLineParser &parser, const QStringList &arguments,
                                           CliContext &context, const CliCommand &command,
                                           int &exitCode)
{
    parser.addOption({QStringLiteral("lang"), QStringLiteral("zh or en"), QStringLiteral("LANG")});
    QString problem;
    if (!parser.parse(QStringList{command.name()} + arguments))
        problem = parser.errorText();
    else if (parser.positionalArguments().size() != 1)
        problem = QStringLiteral("one project file expected");
    else if (parser.isSet(QStringLiteral("lang")) &&
             !applyLanguageOption(parser.value(QStringLiteral("lang")), context))
        problem = QStringLiteral("--lang takes zh or en");
    if (!problem.isEmpty()) {
        exitCode = reportUsage(context, command, problem);
        return std::nullopt;
    }
    return parser.positionalArguments().first();
}

} // namespace brevix::cli
