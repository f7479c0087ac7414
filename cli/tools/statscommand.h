#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// stats FILE.KX3 [--page N] [--json]: the elements of each page (or of page N) counted by kind.
// Reads only. Exit 0 counted, 1 no such page (or no page at all), 2 the project unreadable.
class StatsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("stats"); }
    QString usage() const override { return QStringLiteral("stats FILE.KX3 [--page N] [--json]"); }
    Message summary() const override
    {
        return {QStringLiteral("按类型统计每个画面的部件 (退出码 1: 无此画面)"),
                QStringLiteral("elements per page counted by kind (exit 1: no such page)")};
    }
    std::vector<CliOption> options() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
