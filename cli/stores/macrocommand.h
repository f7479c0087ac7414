#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// macro list|import|export FILE.KX3 ...: the project's clock macro store.
class MacroCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("macro"); }
    QString usage() const override { return QStringLiteral("macro ACTION FILE.KX3 [FILE.Mac]"); }
    Message summary() const override
    {
        return {QStringLiteral("时钟宏: 列出, 导入, 导出"),
                QStringLiteral("clock macro: list, import, export")};
    }
    std::vector<CliOption> options() const override;
    Message details() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
