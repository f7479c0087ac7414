#include "cli/simulate/simulatecommand.h"
#include "cli/simulate/simulateonline.h"

#include "cli/simulate/editorslots.h"
#include "core/model/projectfile.h"
#include "core/settings/devicedatabase.h"

#include "core/compiler/kxlayout.h"
#include "core/model/atomicfile.h"
#include "core/model/elementkind.h"

#include "core/simulator/elementvalues.h"
#include "core/simulator/panelface.h"
#include "core/simulator/simulatorsession.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace brevix::cli {

namespace {

struct Assignment
{
    int area = 0;
    long long address = 0;
    long long value = 0;
};

// "AREA:ADDRESS=VALUE" with decimal numbers (a value may be negative).
std::optional<Assignment> parseAssignment(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+):(\\d+)=(-?\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    Assignment a;
    a.area = match.captured(1).toInt();
    a.address = match.captured(2).toLongLong();
    a.value = match.captured(3).toLongLong();
    if (a.area < 0 || a.area >= sim::kAreaCount)
        return std::nullopt;
    return a;
}

std::uint32_t u32At(const QByteArray &bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// What every image the builder writes has: the settings header with its marker, the two area
// offsets inside the file, and a page marker where the first page block is announced.
bool looksLikeDownloadImage(const QByteArray &bytes)
{
    if (bytes.size() <= kx::kPageCount)
        return false;
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    if (byte(kx::kMarker) != 0x16 || byte(kx::kMarker + 1) != 0xE9)
        return false;
    for (int field : {kx::kPictureAreaOffset, kx::kAlarmTableOffset}) {
        const std::uint32_t offset = u32At(bytes, field);
        if (offset < std::uint32_t(kx::kFirstPageBlock) || offset > std::uint32_t(bytes.size()))
            return false;
    }
    if (byte(kx::kPageCount) == 0)
        return true;
    if (bytes.size() < kx::kFirstPageBlock + 6)
        return false;
    return std::equal(std::begin(kx::kPageMarker), std::end(kx::kPageMarker),
                      bytes.constData() + kx::kFirstPageBlock,
                      [](std::uint8_t a, char b) { return a == static_cast<unsigned char>(b); });
}

int reportNotice(CliContext &context, const sim::Notice &notice)
{
    context.err << "builder-cli: " << terminalText(notice.text, context.language) << Qt::endl;
    return ExitFailure;
}

// The image as the simulator reads it, refused with the file's name when it is missing, not a
// regular file (a pipe would block for ever) or not laid out as a download image.
Result loadImage(const QString &path, sim::DownloadImage &image)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists())
        return Result::failure(QStringLiteral("找不到文件 %1 ！").arg(shown),
                               QStringLiteral("The file %1 does not exist!").arg(shown));
    if (!info.isFile())
        return Result::failure(QStringLiteral("%1 不是普通文件 ！").arg(shown),
                               QStringLiteral("%1 is not a regular file!").arg(shown));
    if (const Result loaded = sim::DownloadImage::load(path, image); !loaded) {
        const Message why = loaded.message();
        return Result::failure(QStringLiteral("%1: %2").arg(shown, why.zh),
                               QStringLiteral("%1: %2").arg(shown, why.en));
    }
    if (!looksLikeDownloadImage(image.bytes()))
        return Result::failure(QStringLiteral("%1 不是下载映像文件 (KX.bin) ！").arg(shown),
                               QStringLiteral("%1 is not a download image (KX.bin)!").arg(shown));
    return Result::success();
}

// project (may be null): the project the image was compiled from, to name each record's
// element as the editor knows it.
QJsonObject dumpPage(const sim::SimulatorSession &session, const Project *project)
{
    QJsonArray elements;
    const sim::PageRuntime *page = session.page();
    const sim::SlotTables &t = page->page().tables;
    std::optional<EditorSlots> editorSlots;
    std::optional<LinkDevices> devices;
    if (project) {
        editorSlots.emplace(*project, session.shownPage(), t);
        DeviceDatabase database;
        if (database.open())
            devices = linkDevices(database, project->settings());
    }
    for (int s = 0; s < sim::kSimSlotCount; ++s) {
        if (t.Kind[s] == 0)
            continue;
        const sim::Control &c = page->control(s);
        // "slot" is the record's place in the simulator's tables; the kind name and the
        // position say which element of the page it is.
        QJsonObject slot{{QStringLiteral("slot"), s},
                         {QStringLiteral("type"), t.Kind[s]},
                         {QStringLiteral("kindName"), elementKindName(t.Kind[s])},
                         {QStringLiteral("x"), t.Left[s]},
                         {QStringLiteral("y"), t.Top[s]},
                         {QStringLiteral("width"), t.Width[s]},
                         {QStringLiteral("height"), t.Height[s]},
                         {QStringLiteral("value"), static_cast<qint64>(c.shownValue)},
                         {QStringLiteral("text"), c.shownText},
                         {QStringLiteral("visible"), c.exists ? c.visible : true}};
        if (isKind(t.Kind[s], ElementKind::Rectangle) || isKind(t.Kind[s], ElementKind::Ellipse)) {
            // Shapes compare all their words at once; report the sum the panel reports.
            slot[QStringLiteral("value")] =
                static_cast<qint64>(sim::shapeSum(t, s, session.memory()));
            slot[QStringLiteral("left")] = c.rect.left();
            slot[QStringLiteral("top")] = c.rect.top();
        }
        if (project)
            addEditorPlace(slot, *project, session.shownPage(), editorSlots->slotOf(s),
                           devices ? &*devices : nullptr);
        elements.append(slot);
    }
    return QJsonObject{{QStringLiteral("page"), session.shownPage()},
                       {QStringLiteral("language"), session.languageSelect()},
                       {QStringLiteral("elements"), elements}};
}

} // namespace

Message SimulateCommand::details() const
{
    return {
        QStringLiteral(
            "--set 的 AREA = 连接 x 8 + 字设备序号 (0..7 为连接 1 字设备表中的设备, 8..15 为\n"
            "连接 2 的)。--set-bit 的 AREA = 连接 x 8 + 位设备序号 - 2: 位设备表中第 3 个起的\n"
            "设备有自己的位区; 前两个设备的位是字寄存器中的位 (用 --set 设置)。区 0 的\n"
            "5000..5002 是 100 ms、500 ms 和 1 s 节拍, 5010..5016 是时钟 (秒 分 时 日 - 月 年)。\n"
            "SLOT 是部件在模拟器表中的位置 (见 --dump)。\n"),
        QStringLiteral(
            "AREA of --set = link x 8 + word device index (0..7 the devices of link 1 in the\n"
            "order of its word device list, 8..15 those of link 2). AREA of --set-bit = link\n"
            "x 8 + bit device index - 2: the bit devices from the third on have bit areas of\n"
            "their own; the bits of the first two are bits inside word registers (set them with\n"
            "--set). In area 0, 5000..5002 are the 100 ms, 500 ms and 1 s ticks and\n"
            "5010..5016 the clock (second minute hour day - month year).\n"
            "SLOT is the element's place in the simulator's tables (see --dump).\n")};
}

std::vector<CliOption> SimulateCommand::options() const
{
    return {
        {{QStringLiteral("page")},
         {QStringLiteral("显示的画面 (默认: 起始画面)"),
          QStringLiteral("page to show (default: the start page)")},
         QStringLiteral("N")},
        {{QStringLiteral("set")},
         {QStringLiteral("设置字寄存器 (可重复)"),
          QStringLiteral("set a word register (repeatable)")},
         QStringLiteral("AREA:ADDRESS=VALUE")},
        {{QStringLiteral("set-bit")},
         {QStringLiteral("设置位 (可重复)"), QStringLiteral("set a bit (repeatable)")},
         QStringLiteral("AREA:INDEX=0|1")},
        {{QStringLiteral("press")},
         {QStringLiteral("按下并松开一个部件 (可重复)"),
          QStringLiteral("press and release an element (repeatable)")},
         QStringLiteral("SLOT")},
        {{QStringLiteral("ticks")},
         {QStringLiteral("运行的 100 ms 节拍数"), QStringLiteral("100 ms ticks to run")},
         QStringLiteral("N")},
        {{QStringLiteral("face")},
         {QStringLiteral("绘制整个面板正面"), QStringLiteral("draw the whole panel front")}},
        {{QStringLiteral("online")},
         {QStringLiteral("通过此串口在 Link 1 上轮询控制器 (从站种类: 作为从站应答控制器, "
                         "每个节拍 100 ms)"),
          QStringLiteral("poll the controller on link 1 through this serial port (slave "
                         "families: answer it as its slave, 100 ms a tick)")},
         QStringLiteral("PORT")},
        {{QStringLiteral("dump")},
         {QStringLiteral("以 JSON 输出每个部件"), QStringLiteral("print every element as JSON")}},
        {{QStringLiteral("project")},
         {QStringLiteral("--dump 的每行加上该工程中的画面槽号和地址"),
          QStringLiteral("add each --dump row's editor slot and address from this project")},
         QStringLiteral("FILE.KX3")},
        {{QStringLiteral("o")},
         {QStringLiteral("要写入的 PNG 文件"), QStringLiteral("PNG file to write")},
         QStringLiteral("FILE")},
    };
}

int SimulateCommand::run(const QStringList &arguments, CliContext &context)
{
    QCommandLineParser parser;
    addOptions(parser, options());
    if (!parser.parse(QStringList{name()} + arguments))
        return reportUsage(context, *this, parser.errorText());
    if (parser.positionalArguments().size() != 1)
        return reportUsage(context, *this, QStringLiteral("one download image expected"));
    if (!parser.isSet(QStringLiteral("o")) && !parser.isSet(QStringLiteral("dump")))
        return reportUsage(context, *this, QStringLiteral("-o FILE or --dump expected"));

    std::vector<Assignment> words;
    std::vector<Assignment> bits;
    for (const QString &text : parser.values(QStringLiteral("set"))) {
        const auto a = parseAssignment(text);
        if (!a || a->value < -2147483648LL || a->value > 4294967295LL)
            return reportUsage(context, *this, QStringLiteral("bad --set ") + text);
        words.push_back(*a);
    }
    for (const QString &text : parser.values(QStringLiteral("set-bit"))) {
        const auto a = parseAssignment(text);
        if (!a || (a->value != 0 && a->value != 1))
            return reportUsage(context, *this, QStringLiteral("bad --set-bit ") + text);
        bits.push_back(*a);
    }
    std::vector<int> presses;
    for (const QString &text : parser.values(QStringLiteral("press"))) {
        bool ok = false;
        const int slot = text.toInt(&ok);
        if (!ok || slot < 0 || slot >= sim::kSimSlotCount)
            return reportUsage(context, *this, QStringLiteral("bad --press ") + text);
        presses.push_back(slot);
    }
    bool ok = true;
    const int ticks = parser.isSet(QStringLiteral("ticks"))
                          ? parser.value(QStringLiteral("ticks")).toInt(&ok)
                          : 0;
    if (!ok || ticks < 0)
        return reportUsage(context, *this, QStringLiteral("bad --ticks"));
    int wantedPage = -1;
    if (parser.isSet(QStringLiteral("page"))) {
        wantedPage = parser.value(QStringLiteral("page")).toInt(&ok);
        if (!ok || wantedPage < 0 || wantedPage > 255)
            return reportUsage(context, *this, QStringLiteral("bad --page"));
    }

    sim::DownloadImage image;
    const QString imagePath = parser.positionalArguments().first();
    if (const Result loaded = loadImage(imagePath, image); !loaded)
        return reportFailure(context, loaded.message());
    std::optional<Project> project;
    if (parser.isSet(QStringLiteral("project"))) {
        project.emplace();
        if (const Result opened = openProject(*project, parser.value(QStringLiteral("project")));
            !opened)
            return reportFailure(context, opened.message());
    }
    sim::RegisterMemory memory;
    sim::SimulatorSession session(memory);
    session.setImage(image);
    for (const Assignment &a : words) {
        if (a.value < -32768 || a.value > 65535)
            memory.setWord32(a.area, a.address, static_cast<std::uint32_t>(a.value));
        else
            memory.setWord(a.area, a.address, static_cast<std::uint16_t>(a.value));
    }
    for (const Assignment &a : bits)
        memory.setBit(a.area, a.address, a.value != 0);

    const sim::Notice shown = wantedPage < 0 ? session.start() : session.jumpTo(wantedPage);
    if (!shown.isEmpty())
        return reportNotice(context, shown);
    SimulateOnline online(parser.value(QStringLiteral("online")), session, context);
    online.exchange(SimulateOnline::Moment::PageShown);
    session.page()->refresh();
    for (int slot : presses) {
        session.page()->press(slot);
        online.exchange(SimulateOnline::Moment::OperatorActed);
        session.page()->refresh();
        const int target = session.page()->release(slot);
        online.exchange(SimulateOnline::Moment::OperatorActed);
        if (target >= 0) {
            const sim::Notice notice = session.funKeyManage(slot);
            if (!notice.isEmpty())
                context.err << "builder-cli: " << terminalText(notice.text, context.language)
                            << Qt::endl;
        }
        session.page()->refresh();
    }
    // Ticks move the counters and the page switch; the clock registers stay as set, so a
    // script gets the same picture every run.
    for (int i = 1; i <= ticks; ++i) {
        online.exchange(SimulateOnline::Moment::Tick);
        const sim::Notice notice = session.tick100ms();
        if (!notice.isEmpty())
            context.err << "builder-cli: " << terminalText(notice.text, context.language)
                        << Qt::endl;
        if (i % 5 == 0)
            session.tick500ms();
        if (i % 10 == 0)
            memory.setWord(0, sim::kTick1s,
                           static_cast<std::uint16_t>(memory.word(0, sim::kTick1s) + 1));
        session.page()->refresh();
    }

    if (parser.isSet(QStringLiteral("o"))) {
        const QImage pageImage = session.page()->render(session.displaySize());
        QImage output = pageImage;
        if (parser.isSet(QStringLiteral("face"))) {
            const sim::FaceState state = session.faceState(context.language);
            output = sim::renderFace(sim::faceLayout(session.displaySize()), state, &pageImage);
        }
        const QString path = parser.value(QStringLiteral("o"));
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !output.save(&buffer, "PNG"))
            return reportFailure(context, {QStringLiteral("无法写入 ") + path,
                                           QStringLiteral("Cannot write ") + path});
        if (const Result written = writeFileAtomically(path, png); !written)
            return reportFailure(context, written.message());
    }
    if (parser.isSet(QStringLiteral("dump")))
        context.out << jsonText(dumpPage(session, project ? &*project : nullptr));
    context.out.flush();
    // Values the controller did not give are no online result.
    return online.failed() ? ExitFailure : ExitOk;
}

} // namespace brevix::cli
