#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// compile FILE.KX3 [-o DIR] [--spi] [--no-check] [--report]: writes KX.bin (and SPI.bin).
class CompileCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("compile"); }
    QString usage() const override
    {
        return QStringLiteral("compile FILE.KX3 [-o DIR] [--spi] [--no-check] [--report] [--json]");
    }
    Message summary() const override
    {
        return {QStringLiteral("为面板生成 KX.bin (及 SPI.bin)"),
                QStringLiteral("build KX.bin (and SPI.bin) for the panel")};
    }
    std::vector<CliOption> options() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
