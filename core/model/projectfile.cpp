/*
 * Moves a project between its records in memory and a gzip-compressed file of consecutive page
 * records. Opening reads the file whole, judges the size the gzip stream announces and unpacks
 * straight into the record array; it then requires the format markers in record 0 before
 * finishLoading sets defaults and picks the current page, and any failure leaves the records
 * cleared. Saving writes the markers and carried cells into record 0, takes records 0 to one past
 * the highest page, can first copy the old file to a ".BAK" companion, and then compresses and
 * writes the file. recordImage makes a copy for a save on another thread, while saveProject
 * compresses from the records themselves.
 */
#include "core/model/projectfile.h"

#include "core/model/atomicfile.h"
#include "core/model/gzipfile.h"
#include "core/model/parallelgzip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace brevix {

namespace {

constexpr qint64 kRecordBytes = qint64(kPageRecordSize);
// The size of all records together, the largest image that can be loaded.
constexpr qint64 kMaxImageBytes = kRecordBytes * kRecordCount;
// No compressor makes a valid project file larger than its image plus a little framing.
constexpr qint64 kMaxPackedBytes = kMaxImageBytes + kMaxImageBytes / 100 + 4096;

Message cause(const char *zh, const char *en)
{
    return {QString::fromUtf8(zh), QString::fromUtf8(en)};
}

Message notWholeRecords()
{
    return cause("解压后的数据不是完整的画面记录", "it does not unpack to whole page records");
}

Message tooLarge()
{
    return cause("文件超过 241 个画面记录", "it holds more than 241 page records");
}

// The compressed file, read whole. Only a regular file is read: a pipe or a device would block
// or never end. The checks name what is wrong instead of a general failure.
Result readPackedFile(const QString &path, QByteArray &packed)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps the open itself from hanging on a FIFO with no writer; the type checks
    // below then refuse it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is copied before any other call can change it.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return Result::failure(cause("文件不存在", "the file does not exist"));
        if (error == EACCES || error == EPERM)
            return Result::failure(cause("没有读取权限", "no permission to read it"));
        return Result::failure(systemErrorCause(error));
    }
    struct stat info
    {
    };
    Result result = Result::success();
    if (::fstat(fd, &info) != 0) {
        result = Result::failure(systemErrorCause(errno));
    } else if (S_ISDIR(info.st_mode)) {
        result = Result::failure(cause("这是一个文件夹", "it is a folder"));
    } else if (!S_ISREG(info.st_mode)) {
        result = Result::failure(cause("不是普通文件", "it is not a regular file"));
    } else if (info.st_size == 0) {
        result = Result::failure(cause("文件是空的", "the file is empty"));
    } else if (info.st_size > kMaxPackedBytes) {
        result = Result::failure(tooLarge());
    } else {
        try {
            // resize may throw std::bad_alloc; catching it lets the descriptor be closed and the
            // memory message be returned.
            packed.resize(qsizetype(info.st_size));
        } catch (const std::bad_alloc &) {
            ::close(fd);
            return Result::failure(compressorFailureMessage());
        }
        qsizetype done = 0;
        while (done < packed.size()) {
            const ssize_t n = ::read(fd, packed.data() + done, size_t(packed.size() - done));
            // A read interrupted by a signal is retried.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = Result::failure(systemErrorCause(errno));
                break;
            }
            if (n == 0)
                break; // cut while reading: what is there is judged like any short file
            done += n;
        }
        // After a short read the buffer is cut to the bytes read, so the gzip checks see the real
        // length.
        packed.truncate(done);
    }
    ::close(fd);
    return result;
}

// Unpacks the stream straight into the project's records (they lie one after the other), after
// its announced length has been judged: no buffer of the image's size is taken, and a gzip bomb
// or a ragged image is refused before anything is unpacked.
Result unpackInto(const QByteArray &packed, Project &project)
{
    const std::optional<qint64> announced = announcedGzipSize(packed);
    if (!announced)
        return Result::failure(cause("不是工程文件 (不是 gzip 压缩数据)",
                                     "it is not a project file (not a gzip stream)"));
    if (*announced > kMaxImageBytes)
        return Result::failure(tooLarge());
    // An announced 3 * kRecordBytes fills records 0 to 2; kRecordBytes + 1 is refused as not whole
    // records.
    if (*announced == 0 || *announced % kRecordBytes != 0)
        return Result::failure(notWholeRecords());
    static_assert(sizeof(PageRecord) == kPageRecordSize);
    // The records form one contiguous array, so record 0's address starts a buffer of
    // kMaxImageBytes, which the announced size was checked against.
    char *records = reinterpret_cast<char *>(&project.record(0));
    switch (gunzipInto(packed, records, *announced)) {
    case GunzipOutcome::Done:
        return Result::success();
    case GunzipOutcome::NotGzip:
        return Result::failure(cause("不是工程文件 (不是 gzip 压缩数据)",
                                     "it is not a project file (not a gzip stream)"));
    case GunzipOutcome::TooLarge:
        return Result::failure(tooLarge());
    case GunzipOutcome::OutOfMemory:
        return Result::failure(compressorFailureMessage());
    case GunzipOutcome::Damaged:
        break;
    }
    return Result::failure(
        cause("压缩数据已损坏或不完整", "the compressed data is damaged or incomplete"));
}

// Record 0 of a file must carry both format markers.
bool hasFormatMarkers(const char *record0)
{
    std::uint16_t markerWord = 0;
    // memcpy reads the 16-bit word without an aligned access; it is compared in host byte order,
    // the order in which prepareForSaving stores it.
    std::memcpy(&markerWord, record0 + offsetof(PageRecord, WordA) + 2 * kFormatMarkerCell, 2);
    return static_cast<unsigned char>(record0[offsetof(PageRecord, Kind) + kFormatMarkerCell]) ==
               kFormatMarkerByte &&
           markerWord == kFormatMarkerWord;
}

// What Open does once the records are in place.
void finishLoading(Project &project)
{
    ProjectRecord &settings = project.settings();
    // A stored 0 becomes 8, the value writeNewValues gives new projects.
    if (settings.LongA[60] == 0)
        settings.LongA[60] = 8;
    if (settings.LongA[63] == 0)
        settings.LongA[63] = 8;
    // Runs after the records are in place, so the kept cells are the file's own.
    project.keepCarriedCells();
    // With no page in use, currentPage keeps its previous value.
    if (const int lowest = project.lowestPageInUse(); lowest != 0)
        project.currentPage = lowest;
}

// Sets the format markers and writes back the carried cells, as every save does first.
void prepareForSaving(Project &project)
{
    ProjectRecord &settings = project.settings();
    settings.Kind[kFormatMarkerCell] = kFormatMarkerByte;
    settings.WordA[kFormatMarkerCell] = kFormatMarkerWord;
    // Any change to Kind[1] or TextA[1] since opening is replaced by the kept values.
    settings.Kind[1] = project.keptKind1;
    settings.TextA[1] = project.keptTextA1;
}

Message backupReadFailed(const QString &path, const QString &why)
{
    const QString shown = QDir::toNativeSeparators(path);
    return {QStringLiteral("无法读取 %1 来做备份，未保存！原因：%2").arg(shown, why),
            QStringLiteral("Cannot read %1 to back it up; nothing was saved! Cause: %2")
                .arg(shown, why)};
}

void clearAll(Project &project)
{
    // Record 0 is included; only header string lengths and Kind bytes are zeroed, other arrays
    // keep their bytes.
    for (int n = 0; n <= kMaxPage; ++n)
        project.ClearPageStructure(n);
}

} // namespace

Message wrongVersionMessage()
{
    return Message::same(QStringLiteral("File is the wrong version ！"));
}

Message compressorFailureMessage()
{
    return {
        QStringLiteral("内存分配失败，可能被杀毒软件错误拦截！\n\n请暂时关闭杀毒软件测试看看。"),
        QStringLiteral("Memory allocation failed; an antivirus program may have blocked it "
                       "by mistake!\n\nPlease turn the antivirus program off for a moment "
                       "and try again.")};
}

Message openFailedMessage(const QString &path, const Message &cause)
{
    const QString head = QStringLiteral("Open:") + path + QStringLiteral(" Failed ！\n\nCause:");
    return {head + cause.zh, head + cause.en};
}

int recordImageCount(const Project &project)
{
    // One record past the highest page, capped at kMaxPage, plus record 0: highest page 5 gives
    // min(6, kMaxPage) + 1 = 7 records (0..6), no page gives 2, and highest page kMaxPage gives
    // every record.
    return std::min(project.HighestPageInUse() + 1, kMaxPage) + 1;
}

QByteArray recordImage(Project &project)
{
    // Record 0 is changed in the project itself, not only in the copy.
    prepareForSaving(project);
    const int count = recordImageCount(project);
    return QByteArray(reinterpret_cast<const char *>(&project.record(0)),
                      qsizetype(kRecordBytes * count));
}

Result loadRecordImage(Project &project, const QByteArray &image, const QString &path)
{
    // Cleared first, so a refused image leaves empty records rather than the previous project.
    clearAll(project);
    // A ragged or oversized image is a damaged file: taking part of it would load half a project.
    if (image.isEmpty() || image.size() % kRecordBytes != 0)
        return Result::failure(openFailedMessage(path, notWholeRecords()));
    if (image.size() > kMaxImageBytes)
        return Result::failure(openFailedMessage(path, tooLarge()));
    // The markers are read from the image before anything is copied into the project.
    if (!hasFormatMarkers(image.constData()))
        return Result::failure(wrongVersionMessage());
    std::memcpy(&project.record(0), image.constData(), size_t(image.size()));
    finishLoading(project);
    return Result::success();
}

QString savePathForChosen(const QString &chosen)
{
    QString path = chosen;
    // "proj/demo" becomes "proj/demo.KX3" and then "proj/demo/demo.KX3"; a name holding ".KX3"
    // anywhere gets nothing appended.
    if (!path.contains(QStringLiteral(".KX3")))
        path += QStringLiteral(".KX3");
    const QString folder = path.left(path.size() - 4);
    return folder + QLatin1Char('/') + QFileInfo(path).fileName();
}

bool createProjectFolder(const QString &projectPath)
{
    return QDir().mkpath(QFileInfo(projectPath).absolutePath());
}

QString companionPath(const QString &projectPath, const QString &extension)
{
    // "demo/demo.KX3" with ".BAK" gives "demo/demo.BAK".
    return projectPath.left(projectPath.size() - 4) + extension;
}

void copyCompanions(const QString &previousPath, const QString &newPath)
{
    for (const QString &ext : {QStringLiteral(".PIC"), QStringLiteral(".M")}) {
        const QString from = companionPath(previousPath, ext);
        const QString to = companionPath(newPath, ext);
        // A companion already at the new place is kept, and a failed copy is not reported.
        if (QFile::exists(from) && !QFile::exists(to))
            QFile::copy(from, to);
    }
}

Result saveRecordImage(const QByteArray &image, const QString &path, SaveOptions options)
{
    if (options.backup) {
        const QString backup = companionPath(path, QStringLiteral(".BAK"));
        // A project opened from its own backup is saved onto it; copying it first would delete
        // the only good copy before the new one exists.
        if (QFileInfo(backup).absoluteFilePath() != QFileInfo(path).absoluteFilePath() &&
            QFileInfo(path).isFile()) {
            QFile previous(path);
            QByteArray bytes;
            if (previous.open(QIODevice::ReadOnly))
                bytes = previous.readAll();
            // If the old file cannot be opened or read, the save stops before the project file is
            // written.
            if (!previous.isOpen() || previous.error() != QFileDevice::NoError)
                return Result::failure(backupReadFailed(path, previous.errorString()));
            if (Result copied = writeFileAtomically(backup, bytes); !copied)
                return copied;
        }
    }
    const QByteArray packed = gzipDeflateParallel(image);
    // An empty result from gzipDeflateParallel means memory could not be had.
    if (packed.isEmpty())
        return Result::failure(compressorFailureMessage());
    return writeFileAtomically(path, packed);
}

Result saveProject(Project &project, const QString &path, SaveOptions options)
{
    // Written from the records themselves: nothing changes them while this call runs.
    prepareForSaving(project);
    // fromRawData wraps the records without copying them.
    const QByteArray view =
        QByteArray::fromRawData(reinterpret_cast<const char *>(&project.record(0)),
                                qsizetype(kRecordBytes * recordImageCount(project)));
    return saveRecordImage(view, path, options);
}

Result openProject(Project &project, const QString &path)
{
    QByteArray packed;
    Result read = readPackedFile(path, packed);
    // Cleared even after a failed read, so every outcome below starts from cleared records.
    clearAll(project);
    if (read)
        read = unpackInto(packed, project);
    if (!read) {
        // Cleared again because a failed unpack may already have written part of the stream into
        // the records.
        clearAll(project);
        return Result::failure(openFailedMessage(path, read.message()));
    }
    // Checked after unpacking, since the markers lie inside the unpacked record 0.
    if (!hasFormatMarkers(reinterpret_cast<const char *>(&project.record(0)))) {
        clearAll(project);
        return Result::failure(wrongVersionMessage());
    }
    finishLoading(project);
    return Result::success();
}

} // namespace brevix
