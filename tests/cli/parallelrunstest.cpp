// Many builder-cli processes at once, one working folder: each sees its own project and builds
// its own image.
#include "core/compiler/kxbuilder.h"
#include "core/model/projectfile.h"
#include "tests/cli/clifixture.h"
#include "tests/core/compiler/projectbuilder.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <memory>
#include <vector>

using namespace brevix;
using namespace brevix::testing;

TEST_F(CliFixture, TwentyParallelInfoAndCompileRunsEachGetTheirOwnProject)
{
    constexpr int kProjects = 20;
    QStringList paths;
    std::vector<QByteArray> images;
    for (int i = 0; i < kProjects; ++i) {
        Project project;
        project.resetToNew();
        project.settings().WordA[0] = std::uint16_t(i % 8); // panel model
        project.createPage(i + 2, QByteArray("Only") + QByteArray::number(i));
        project.settings().LongA[3] = i + 2; // start page
        place(project, i + 2, 0, element(1, 20 + i, 30));
        project.record(i + 2).TextA[0].setBytes(QByteArray("P") + QByteArray::number(i));
        paths << saveAs(project, QStringLiteral("p%1").arg(i));
        BuildInputs inputs;
        ASSERT_TRUE(loadBuildInputs(paths.last(), inputs).ok());
        images.push_back(BuildDownloadImage(project, inputs).kx);
        ASSERT_FALSE(images.back().isEmpty());
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BREVIX_WORKDIR"), work());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::vector<std::unique_ptr<QProcess>> infos, compiles;
    for (int i = 0; i < kProjects; ++i) {
        for (auto *list : {&infos, &compiles}) {
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(environment);
            const QStringList arguments =
                list == &infos
                    ? QStringList{QStringLiteral("info"), paths[i], QStringLiteral("--json")}
                    : QStringList{QStringLiteral("compile"), paths[i], QStringLiteral("-o"),
                                  folder.file(QStringLiteral("out%1").arg(i))};
            process->start(builderCliProgram(), arguments);
            list->push_back(std::move(process));
        }
    }
    for (int i = 0; i < kProjects; ++i) {
        QProcess &info = *infos[size_t(i)];
        ASSERT_TRUE(info.waitForFinished(120000));
        EXPECT_EQ(info.exitCode(), 0) << i << ": " << info.readAllStandardError().toStdString();
        const QJsonObject object = QJsonDocument::fromJson(info.readAllStandardOutput()).object();
        EXPECT_EQ(object[QStringLiteral("model")].toInt(), i % 8) << i;
        EXPECT_EQ(object[QStringLiteral("startPage")].toInt(), i + 2) << i;

        QProcess &compile = *compiles[size_t(i)];
        ASSERT_TRUE(compile.waitForFinished(120000));
        EXPECT_EQ(compile.exitCode(), 0)
            << i << ": " << compile.readAllStandardError().toStdString();
        EXPECT_EQ(readBytes(folder.file(QStringLiteral("out%1/KX.bin").arg(i))), images[size_t(i)])
            << i;
    }
    // Nothing of the runs is left in the shared working folder.
    EXPECT_TRUE(QDir(work()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
