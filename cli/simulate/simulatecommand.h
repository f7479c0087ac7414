#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// simulate KX.bin ...: runs a compiled page without a screen and writes it as PNG or JSON.
class SimulateCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("simulate"); }
    QString usage() const override
    {
        return QStringLiteral(
            "simulate KX.bin [--page N] [--set AREA:ADDRESS=VALUE ...] "
            "[--set-bit AREA:INDEX=0|1 ...] [--press SLOT ...] [--ticks N] [--face] "
            "[--online PORT] [--dump [--project FILE.KX3]] [-o page.png]");
    }
    Message summary() const override
    {
        return {QStringLiteral("运行下载映像的一个画面并保存"),
                QStringLiteral("run a page of a download image and save it")};
    }
    std::vector<CliOption> options() const override;
    Message details() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
