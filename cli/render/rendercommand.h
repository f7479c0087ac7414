#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// render FILE.KX3 --page N -o PAGE.png: the page drawn exactly as the page editor shows it.
class RenderCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("render"); }
    QString usage() const override
    {
        return QStringLiteral("render FILE.KX3 [--page N] [--on] [--font-optimisation] [--grid] "
                              "[--language 1|2] -o PAGE.png | --all -o DIR");
    }
    Message summary() const override
    {
        return {QStringLiteral("把画面绘制为 PNG 图片"),
                QStringLiteral("draw a page (or every page) to PNG pictures")};
    }
    std::vector<CliOption> options() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
