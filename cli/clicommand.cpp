#include "cli/clicommand.h"

#include <QJsonDocument>

namespace brevix::cli {

QString terminalText(const Message &message, Language language)
{
    QString text = message.text(language);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int reportFailure(CliContext &context, const Message &message)
{
    context.err << "builder-cli: " << terminalText(message, context.language) << Qt::endl;
    return ExitFailure;
}

int reportUsage(CliContext &context, const CliCommand &command, const QString &problem)
{
    context.err << "builder-cli " << command.name() << ": " << problem << Qt::endl
                << "usage: builder-cli " << command.usage() << Qt::endl;
    return ExitUsage;
}

QByteArray jsonText(QJsonObject object)
{
    if (!object.contains(QStringLiteral("format")))
        object.insert(QStringLiteral("format"), 1);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void addOptions(QCommandLineParser &parser, const std::vector<CliOption> &options)
{
    for (const CliOption &option : options)
        parser.addOption(QCommandLineOption(option.names, option.help.en, option.valueName));
}

namespace {

QString optionNames(const CliOption &option)
{
    QStringList names;
    for (const QString &name : option.names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName.isEmpty())
        text += QLatin1Char(' ') + option.valueName;
    return text;
}

} // namespace

QString commandHelp(const CliCommand &command, Language language)
{
    const bool zh = language == Language::Chinese;
    QString text =
        (zh ? QStringLiteral("用法: builder-cli ") : QStringLiteral("usage: builder-cli ")) +
        command.usage() + QStringLiteral("\n") + command.summary().text(language) +
        QStringLiteral("\n\n") + (zh ? QStringLiteral("选项:\n") : QStringLiteral("options:\n"));
    std::vector<CliOption> options = command.options();
    options.push_back({{QStringLiteral("lang")},
                       {QStringLiteral("消息和帮助的语言 (zh 中文, en 英文)"),
                        QStringLiteral("language of messages and help (zh Chinese, en English)")},
                       QStringLiteral("zh|en")});
    options.push_back({{QStringLiteral("h"), QStringLiteral("help")},
                       {QStringLiteral("显示本帮助"), QStringLiteral("show this help")}});
    for (const CliOption &option : options)
        text += QStringLiteral("  ") + optionNames(option).leftJustified(26) + QLatin1Char(' ') +
                option.help.text(language) + QLatin1Char('\n');
    const Message details = command.details();
    if (!details.isEmpty())
        text += QLatin1Char('\n') + details.text(language);
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}

QString countText(int count, const QString &zhUnit, const QString &enSingular,
                  const QString &enPlural, Language language)
{
    if (language == Language::Chinese)
        return QStringLiteral("%1 %2").arg(count).arg(zhUnit);
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? enSingular : enPlural);
}

} // namespace brevix::cli
