// Writes the seed corpus of every fuzz target from the example project and a few pictures drawn
// here, so the corpus is generated from readable sources at build time and never kept as binary
// files. Usage: fuzz_seedgen OUTPUT_DIR EXAMPLE.KX3
#include "core/compiler/kxbuilder.h"
#include "core/devicelink/bootloaderrules.h"
#include "core/devicelink/crc16.h"
#include "core/macros/macrofile.h"
#include "core/macros/macrostore.h"
#include "core/model/clipboardtransfer.h"
#include "core/model/gzipfile.h"
#include "core/model/projectfile.h"
#include "core/pictures/picturestore.h"
#include "core/textform/projecttext.h"
#include "tests/core/pictures/bmpbytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <cstdio>

using namespace brevix;

namespace {

bool failed = false;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fuzz_seedgen: cannot read %s\n", qPrintable(path));
        failed = true;
        return {};
    }
    return file.readAll();
}

void seed(const QString &out, const char *target, const QString &name, const QByteArray &bytes)
{
    const QDir dir(out + QLatin1Char('/') + QLatin1String(target));
    QFile file(dir.filePath(name));
    if (!QDir().mkpath(dir.path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "fuzz_seedgen: cannot write %s\n", qPrintable(file.fileName()));
        failed = true;
    }
}

QByteArray withCrc(QByteArray frame)
{
    const std::uint16_t crc =
        Crc16(reinterpret_cast<const std::uint8_t *>(frame.constData()), frame.size());
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

QByteArray jpegOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 80)) {
        std::fprintf(stderr, "fuzz_seedgen: no JPEG writer\n");
        failed = true;
    }
    return bytes;
}

// Bitmaps of every depth the readers take, laid out byte by byte.
std::vector<std::pair<QString, QByteArray>> smallBitmaps()
{
    const std::vector<QColor> palette = {Qt::black, Qt::white, Qt::red, Qt::green, Qt::blue};
    const auto index = [](int x, int y) { return (x + y) % 5; };
    const auto colour = [](int x, int y) { return QColor(x * 40, y * 60, 200 - x * 10); };
    std::vector<std::pair<QString, QByteArray>> out;
    for (int depth : {1, 4, 8, 16, 24, 32}) {
        const std::vector<QColor> used =
            depth == 1 ? std::vector<QColor>(palette.begin(), palette.begin() + 2) : palette;
        const auto pick = [&](int x, int y) { return index(x, y) % int(used.size()); };
        out.emplace_back(QStringLiteral("depth%1.bmp").arg(depth),
                         bmptest::bmp(5, 3, depth, depth == 24, used, pick, colour));
    }
    // The old 12-byte core header with a 16-entry, 3-byte palette, 4 bits per pixel, 3 x 1.
    QByteArray core("BM");
    bmptest::put32(core, 14 + 12 + 48 + 4);
    bmptest::put32(core, 0);
    bmptest::put32(core, 14 + 12 + 48);
    bmptest::put32(core, 12);
    bmptest::put16(core, 3);
    bmptest::put16(core, 1);
    bmptest::put16(core, 1);
    bmptest::put16(core, 4);
    for (int i = 0; i < 16; ++i)
        core.append(char(i * 16)).append(char(255 - i * 16)).append(char(i * 8));
    core.append(QByteArray::fromHex("12300000"));
    out.emplace_back(QStringLiteral("core-header.bmp"), core);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // image writers and the SQLite driver need an application
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seedgen OUTPUT_DIR EXAMPLE.KX3\n");
        return 64;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString example = QString::fromLocal8Bit(argv[2]);

    // The project file as it is, and the start of its record image for the raw path.
    const QByteArray projectFile = readAll(example);
    seed(out, "projectfile", QStringLiteral("example.KX3"), projectFile);
    QByteArray records;
    if (!gzipInflate(projectFile, qint64(241) * kPageRecordSize, records)) {
        std::fprintf(stderr, "fuzz_seedgen: %s is not a project file\n", qPrintable(example));
        return 2;
    }
    seed(out, "projectfile", QStringLiteral("records.bin"), records.left(8192));
    // Streams that inflate to two whole records and to a torn one: the reader's refusals.
    seed(out, "projectfile", QStringLiteral("two-records.gz"),
         gzipDeflate(records.left(2 * qsizetype(kPageRecordSize))));
    seed(out, "projectfile", QStringLiteral("torn-record.gz"), gzipDeflate(records.left(1000)));

    // The example's text form, as builder-cli dump --json writes it.
    {
        Project project;
        if (openProject(project, example).ok())
            seed(out, "projecttext", QStringLiteral("example.json"),
                 QJsonDocument(textform::projectToJson(project, {}, {}, nullptr)).toJson());
    }

    // The compiler target reads two settings bytes, then page 1's slot arrays.
    const qsizetype page1 = qsizetype(kPageRecordSize) + qsizetype(offsetof(PageRecord, Kind));
    seed(out, "compiler", QStringLiteral("page1.bin"),
         QByteArray("\x01\x00", 2) + records.mid(page1, 6000));

    // KX.bin of the example, for the simulator's reader.
    Project project;
    if (Result loaded = loadRecordImage(project, records, example); !loaded) {
        std::fprintf(stderr, "fuzz_seedgen: %s\n", qPrintable(loaded.message().en));
        return 2;
    }
    BuildInputs inputs;
    if (Result read = loadBuildInputs(example, inputs); !read) {
        std::fprintf(stderr, "fuzz_seedgen: %s\n", qPrintable(read.message().en));
        return 2;
    }
    const BuildResult build = BuildDownloadImage(project, inputs);
    if (!build.ok) {
        std::fprintf(stderr, "fuzz_seedgen: %s\n", qPrintable(build.error.en));
        return 2;
    }
    seed(out, "simulator_reader", QStringLiteral("example-KX.bin"), build.kx);

    // The example's pictures (and one as JPEG): the first byte picks number and extension.
    QImage firstPicture;
    for (const PictureRow &row : inputs.pictures) {
        const bool jpeg = row.Ext == QLatin1String(".jpg");
        const char pick = char((row.ID & 0x3F) | (jpeg ? 0x40 : 0));
        seed(out, "picturedecode", QStringLiteral("example-%1%2").arg(row.ID).arg(row.Ext),
             QByteArray(1, pick) + row.Pic);
        if (!jpeg)
            seed(out, "picora_bmp", QStringLiteral("example-%1.bmp").arg(row.ID), row.Pic);
        if (firstPicture.isNull() && row.ID > 0)
            firstPicture.loadFromData(row.Pic);
    }
    if (firstPicture.isNull())
        firstPicture = QImage(8, 6, QImage::Format_RGB32);
    seed(out, "picturedecode", QStringLiteral("picture.jpg"),
         QByteArray(1, char(0x40 | 3)) + jpegOf(firstPicture));
    seed(out, "picturedecode", QStringLiteral("spi-picture.jpg"),
         QByteArray(1, char(0x80 | 0x40 | 4)) + jpegOf(firstPicture.scaled(4, 3)));
    for (const auto &[name, bytes] : smallBitmaps()) {
        seed(out, "picora_bmp", name, bytes);
        seed(out, "picturedecode", name, QByteArray(1, char(5)) + bytes);
    }
    // A transfer block: the BMP's length, then the BMP.
    const QByteArray bitmap = smallBitmaps().back().second;
    QByteArray block(4, '\0');
    qToLittleEndian<quint32>(quint32(bitmap.size()), block.data());
    seed(out, "picora_bmp", QStringLiteral("block.bin"), block + bitmap);

    // The example's clock macro as an export file, whole and torn.
    MacroRows macro;
    if (Result read = MacroStore(example).readRows(macro); !read) {
        std::fprintf(stderr, "fuzz_seedgen: %s\n", qPrintable(read.message().en));
        return 2;
    }
    const QByteArray mac = macroFileBytes(macro);
    seed(out, "macrofile", QStringLiteral("example.Mac"), mac);
    seed(out, "macroimport", QStringLiteral("example.Mac"), mac);
    seed(out, "macroimport", QStringLiteral("torn.Mac"), mac.left(mac.size() - 30));

    // Panel and boot loader replies: a register read, a write echo, the loader's Get answer.
    seed(out, "devicelink_replies", QStringLiteral("read-reply.bin"),
         QByteArray(1, char(3)) + withCrc(QByteArray::fromHex("ff0306000000000000")));
    seed(out, "devicelink_replies", QStringLiteral("write-echo.bin"),
         QByteArray(1, char(0)) + withCrc(QByteArray::fromHex("ff100f3c000a")));
    seed(out, "devicelink_replies", QStringLiteral("boot-get.bin"),
         QByteArray(1, char(0)) + QByteArray::fromHex("790b2200010211213143637382927979"));

    // Clipboard announcements of a slot, a page and an area.
    seed(out, "clipboardannouncement", QStringLiteral("slot.txt"), elementAnnouncement(5).toUtf8());
    seed(out, "clipboardannouncement", QStringLiteral("page.txt"),
         elementAnnouncement(kCopiedPage).toUtf8());
    seed(out, "clipboardannouncement", QStringLiteral("area.txt"),
         areaAnnouncement(QRect(10, 20, 100, 50), {1, 4, 9}).toUtf8());
    return failed ? 2 : 0;
}
