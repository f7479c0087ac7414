#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// new FILE.KX3 [--model N] [--force]: a new project with page 1 "Window1", saved as the editor
// saves, with its picture library and macro store. An existing project is replaced only with
// --force, and then kept as ".BAK".
class NewCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("new"); }
    QString usage() const override { return QStringLiteral("new FILE.KX3 [--model N] [--force]"); }
    Message summary() const override
    {
        return {QStringLiteral("新建工程文件"), QStringLiteral("create a new project file")};
    }
    std::vector<CliOption> options() const override;
    Message details() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
