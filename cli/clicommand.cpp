#include "cli/clicommand.h"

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

} // namespace brevix::cli
