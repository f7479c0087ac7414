#pragma once

#include "cli/clicommand.h"

namespace brevix::cli {

// dump FILE.KX3 [--json]: the whole project as readable text (what load reads back with --json).
class DumpCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("dump"); }
    QString usage() const override
    {
        return QStringLiteral("dump FILE.KX3 [--json] [--no-stores]");
    }
    Message summary() const override
    {
        return {QStringLiteral("把整个工程写成可读文本 (load 读入 --json 形式)"),
                QStringLiteral("the whole project as readable text (load reads the --json form)")};
    }
    std::vector<CliOption> options() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

// load TEXT.json -o FILE.KX3 [--pictures-from OTHER.KX3] [--force]: a project from its text form.
class LoadCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("load"); }
    QString usage() const override
    {
        return QStringLiteral("load TEXT.json -o FILE.KX3 [--pictures-from OTHER.KX3] [--force]");
    }
    Message summary() const override
    {
        return {QStringLiteral("由 dump --json 的文本生成工程"),
                QStringLiteral("make a project from the text of dump --json")};
    }
    std::vector<CliOption> options() const override;
    Message details() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

// diff A.KX3 B.KX3 [--json]: the differences element by element; exit 0 equal, 1 different.
class DiffCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("diff"); }
    QString usage() const override { return QStringLiteral("diff A.KX3 B.KX3 [--json]"); }
    Message summary() const override
    {
        return {
            QStringLiteral("逐个部件比较两个工程 (退出码 0 相同, 1 不同)"),
            QStringLiteral("compare two projects element by element (exit 0 equal, 1 different)")};
    }
    std::vector<CliOption> options() const override;
    int run(const QStringList &arguments, CliContext &context) override;
};

} // namespace brevix::cli
