#pragma once

#include "cli/commands.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace brevix::testing {

// What builder-cli printed and returned.
struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

// builder-cli in this process.
inline CliRun runCli(const QStringList &arguments)
{
    CliRun run;
    QTextStream out(&run.out), err(&run.err);
    run.code = cli::runBuilderCli(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

} // namespace brevix::testing
