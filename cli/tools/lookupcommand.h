#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// lookup FILE.KX3 DEVICE NUMBER [--link 1|2] [--json]: every element that uses the address;
// lookup FILE.KX3 --all [--json]: every address the project uses with its elements.
// Reads only. Exit 0 found, 1 nothing found, 2 the project or device database unreadable.
class LookupCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("lookup"); }
    QString usage() const override
    {
        return QStringLiteral("lookup FILE.KX3 DEVICE NUMBER|--all [--link 1|2] [--json]");
    }
    Message summary() const override
    {
        return {QStringLiteral("使用某地址的部件, 或全部地址 (退出码 1: 未找到)"),
                QStringLiteral("elements using an address, or every address (exit 1: none found)")};
    }
    std::vector<CliOption> options() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
