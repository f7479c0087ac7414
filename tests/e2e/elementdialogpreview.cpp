// Shows the graph, date and time, ASCII-Chinese, shape and picture dialogs with long texts, for
// looking at them on a screen: each is loaded with an element, shown and saved as a picture.
//   element_dialog_preview OUTPUT_FOLDER [--en]
#include "builder/editor/editorwiring.h"
#include "builder/elements/asciichinesedialog.h"
#include "builder/elements/bargraphdialog.h"
#include "builder/elements/datetimedialog.h"
#include "builder/elements/devicesource.h"
#include "builder/elements/picturedialog.h"
#include "builder/elements/shapedialog.h"
#include "builder/elements/trendgraphdialog.h"
#include "builder/language/languageswitch.h"
#include "core/model/project.h"
#include "core/text/interfacelanguage.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

using namespace brevix;

namespace {

void place(Project &project, int slot, int kind)
{
    PageRecord &r = project.record(1);
    r.Kind[slot] = std::uint8_t(kind);
    r.Left[slot] = 45;
    r.Top[slot] = 30;
    r.Width[slot] = 120;
    r.Height[slot] = 60;
    r.BackColor[slot] = 0x00E0E0E0;
    r.ForeColor[slot] = 0x000000FF;
    r.WordC[slot] = 0x1100;
    r.WordD[slot] = 1;
    r.WordA[slot] = 5;
    r.ByteA[slot] = 2;
    r.LongA[slot] = 1000;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: element_dialog_preview OUTPUT_FOLDER [--en]\n");
        return 2;
    }
    const bool english = args.contains(QStringLiteral("--en"));
    InterfaceLanguage language(english ? Language::English : Language::Chinese);
    setAddressDevicesSource([](const Project &) {
        AddressDevices d;
        d.word[0] = {{QStringLiteral("数据寄存器D"), QStringLiteral("T"), QStringLiteral("C")},
                     {QStringLiteral("9999"), QStringLiteral("255"), QStringLiteral("199")},
                     {}};
        d.bit[0] = {{QStringLiteral("辅助继电器M"), QStringLiteral("X")},
                    {QStringLiteral("8191"), QStringLiteral("255")},
                    {QStringLiteral("15"), QStringLiteral("-1")}};
        return d;
    });

    QWidget owner;
    const QList<QWidget *> windows = createLanguageWindows(&owner, language);
    if (english) {
        const Result applied = applyLanguageFile(Language::English, &owner, language);
        if (!applied)
            std::fprintf(stderr, "language file: %s\n", qPrintable(applied.message().en));
    }

    Project project;
    project.resetToNew();
    const int kinds[] = {4, 5, 10, 11, 9, 20, 25, 26, 27, 6};
    for (int i = 0; i < int(std::size(kinds)); ++i)
        place(project, i, kinds[i]);
    project.record(1).TextA[2].setText(QStringLiteral("YYYY-MM-DD"));

    const QString folder = args[1];
    QDir().mkpath(folder);
    const QString suffix = english ? QStringLiteral("en") : QStringLiteral("zh");
    int saved = 0;
    for (int i = 0; i < int(std::size(kinds)); ++i) {
        ElementDialog *dialog = nullptr;
        for (QWidget *w : windows) {
            auto *candidate = qobject_cast<ElementDialog *>(w);
            if (!candidate)
                continue;
            const bool fits =
                (kinds[i] == 4 && qobject_cast<TrendGraphDialog *>(w)) ||
                (kinds[i] == 5 && qobject_cast<BarGraphDialog *>(w)) ||
                ((kinds[i] == 10 || kinds[i] == 11) && qobject_cast<DateTimeDialog *>(w)) ||
                (kinds[i] == 9 && qobject_cast<AsciiChineseDialog *>(w)) ||
                (kinds[i] >= 20 && kinds[i] <= 27 && qobject_cast<ShapeDialog *>(w)) ||
                (kinds[i] == 6 && qobject_cast<PictureDialog *>(w));
            if (fits)
                dialog = candidate;
        }
        if (!dialog)
            continue;
        dialog->load(project, 1, i);
        dialog->show();
        QApplication::processEvents();
        QTimer wait;
        wait.setSingleShot(true);
        QEventLoop loop;
        QObject::connect(&wait, &QTimer::timeout, &loop, &QEventLoop::quit);
        wait.start(300);
        loop.exec();
        const QString file =
            QDir(folder).filePath(QStringLiteral("kind%1-%2.png").arg(kinds[i]).arg(suffix));
        if (dialog->grab().save(file))
            ++saved;
        dialog->hide();
    }
    std::printf("%d pictures in %s\n", saved, qPrintable(folder));
    return saved == int(std::size(kinds)) ? 0 : 1;
}
