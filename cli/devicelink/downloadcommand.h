#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// builder-cli download: sends KX.bin (and SPI.bin) from a folder to the panel.
class DownloadCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("download"); }
    QString usage() const override
    {
        return QStringLiteral("download [--port DEV] [--time-sync] [DIR]");
    }
    Message summary() const override
    {
        return {QStringLiteral(
                    "向面板发送 KX.bin (及 SPI.bin); 有数据块 (含结束块) 未获确认时退出码 1"),
                QStringLiteral("send KX.bin (and SPI.bin) to the panel; exit 1 if blocks (the "
                               "end-mark block included) went unconfirmed")};
    }
    std::vector<CliOption> options() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

// builder-cli upgrade: rewrites the panel's firmware through its boot loader.
class UpgradeCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("upgrade"); }
    QString usage() const override
    {
        return QStringLiteral("upgrade [--port DEV] --variant 72M|112M [--firmware FILE]");
    }
    Message summary() const override
    {
        return {QStringLiteral("通过面板的引导程序写入固件映像 (FILE 或内置映像)"),
                QStringLiteral("write a firmware image (FILE, or the built-in one) through the "
                               "panel's boot loader")};
    }
    std::vector<CliOption> options() const override;
    Message details() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
