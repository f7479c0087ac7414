#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// info FILE.KX3 [--json]: the settings that matter and every page with its element counts.
class InfoCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("info"); }
    QString usage() const override { return QStringLiteral("info FILE.KX3 [--json]"); }
    Message summary() const override
    {
        return {QStringLiteral("显示工程的设置和画面"),
                QStringLiteral("show a project's settings and pages")};
    }
    std::vector<CliOption> options() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
