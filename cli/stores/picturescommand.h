#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// pictures list|add|replace|delete|export|compact FILE.KX3 ...: the project's picture library.
class PicturesCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("pictures"); }
    QString usage() const override { return QStringLiteral("pictures ACTION FILE.KX3 ..."); }
    Message summary() const override
    {
        return {QStringLiteral("图库: 列出 添加 替换 删除 导出 压缩"),
                QStringLiteral("picture library: list add replace delete export compact")};
    }
    std::vector<CliOption> options() const override;
    Message details() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
