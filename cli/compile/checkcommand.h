#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// check FILE.KX3 [--lang zh|en] [--json]: the compile check's rows; exit 0 clean, 1 errors found.
class CheckCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("check"); }
    QString usage() const override
    {
        return QStringLiteral("check FILE.KX3 [--json] [--warnings-as-errors]");
    }
    Message summary() const override
    {
        return {QStringLiteral("运行编译检查 (错误和警告)"),
                QStringLiteral("run the compile check (errors and warnings)")};
    }
    std::vector<CliOption> options() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
