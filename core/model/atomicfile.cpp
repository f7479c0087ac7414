/*
 * Writes files so that a reader sees either the old content or the new. A StagedFile creates a
 * hidden temporary beside the resolved target on the first write. It appends to it, then syncs and
 * closes it in finish, and renames it over the target in commit. Any failure closes and removes
 * the temporary and is kept, so every later call returns that first failure. writeFilesTogether
 * stages and finishes every new file before touching any target, then removes the null entries and
 * commits the rest in order.
 */
#include "core/model/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace brevix {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The file the rename must replace: the target of a symbolic link, so the link stays a link.
QString resolvedTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

// For target dir/x.bin the name is dir/.x.bin.<pid>-<eight hex digits>.part. It sits in the same
// folder, so the rename stays within one file system, and the leading dot hides it.
QString temporaryName(const QString &target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() +
           QStringLiteral(".%1-%2.part")
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// A directory entry made durable: without it a power cut right after the rename may bring the
// old name back. Not every file system can sync a folder; that is no reason to fail the save.
void syncFolder(const QString &file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Message systemErrorCause(int error)
{
    switch (error) {
    case ENOSPC:
        return {QStringLiteral("磁盘已满"), QStringLiteral("the disk is full")};
    case EDQUOT:
        return {QStringLiteral("磁盘配额已用完"), QStringLiteral("the disk quota is used up")};
    case EFBIG:
        return {QStringLiteral("文件超过允许的大小"),
                QStringLiteral("the file is larger than allowed")};
    case EACCES:
    case EPERM:
        return {QStringLiteral("没有权限"), QStringLiteral("permission denied")};
    case EROFS:
        return {QStringLiteral("只读文件系统"), QStringLiteral("read-only file system")};
    case ENOENT:
    case ENOTDIR:
        return {QStringLiteral("文件夹不存在"), QStringLiteral("the folder does not exist")};
    case EISDIR:
        return {QStringLiteral("这是一个文件夹"), QStringLiteral("it is a folder")};
    case EIO:
        return {QStringLiteral("输入输出错误"), QStringLiteral("input/output error")};
    // Codes without their own wording use the system's text for both languages.
    default: {
        const QString text = QString::fromLocal8Bit(std::strerror(error));
        return {text, text};
    }
    }
}

Message writeFailedMessage(const QString &path, int error)
{
    const Message cause = systemErrorCause(error);
    return {QStringLiteral("无法写入文件 %1 ！原因：%2").arg(shown(path), cause.zh),
            QStringLiteral("Cannot write the file %1! Cause: %2").arg(shown(path), cause.en)};
}

StagedFile::StagedFile(const QString &target) : m_target(target) {}

StagedFile::~StagedFile()
{
    discard();
}

// Clearing m_temporary after the unlink keeps discard and the destructor from removing it again.
Result StagedFile::fail(int error)
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
    m_failure = Result::failure(writeFailedMessage(m_target, error));
    return m_failure;
}

Result StagedFile::write(const QByteArray &bytes)
{
    // A failure is sticky: once m_failure holds one, write returns it without touching the file.
    if (!m_failure)
        return m_failure;
    // Writing after finish is refused as EBADF, which also removes the finished temporary.
    if (m_finished)
        return fail(EBADF);
    if (m_fd < 0) {
        const QString target = resolvedTarget(m_target);
        m_temporary = temporaryName(target);
        // 0666 less the umask, as any new file; an existing file's permissions are kept.
        m_fd = ::open(QFile::encodeName(m_temporary).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            m_temporary.clear();
            return fail(errno);
        }
        struct stat existing
        {
        };
        // Copies the permission bits of an existing regular target so the replacement keeps them.
        if (::stat(QFile::encodeName(target).constData(), &existing) == 0 &&
            S_ISREG(existing.st_mode))
            ::fchmod(m_fd, existing.st_mode & 07777);
    }
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    // A write call may store fewer bytes than asked. The loop continues after a partial write,
    // retries on EINTR, and treats a zero-byte write as a full disk.
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            return fail(ENOSPC);
        data += n;
        left -= n;
    }
    return Result::success();
}

Result StagedFile::finish()
{
    if (!m_failure)
        return m_failure;
    if (m_finished)
        return Result::success();
    if (m_fd < 0) {
        // Nothing written yet: the new content is an empty file.
        if (Result created = write(QByteArray()); !created)
            return created;
    }
    if (::fsync(m_fd) != 0)
        return fail(errno);
    // m_fd is cleared before close is checked, so fail and discard never close the same descriptor
    // again.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return fail(errno);
    m_finished = true;
    return Result::success();
}

Result StagedFile::commit()
{
    if (Result finished = finish(); !finished)
        return finished;
    const QString target = resolvedTarget(m_target);
    if (::rename(QFile::encodeName(m_temporary).constData(),
                 QFile::encodeName(target).constData()) != 0)
        return fail(errno);
    // Cleared so the destructor's discard does not unlink the file that now sits at the target.
    m_temporary.clear();
    syncFolder(target);
    return Result::success();
}

void StagedFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
}

Result writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    StagedFile file(path);
    if (Result written = file.write(bytes); !written)
        return written;
    return file.commit();
}

Result writeFilesTogether(std::initializer_list<StagedEntry> entries)
{
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const StagedEntry &entry : entries) {
        // A null entry is a removal, handled only after all new files are on disk.
        if (!entry.bytes)
            continue;
        staged.push_back(std::make_unique<StagedFile>(entry.path));
        // On any failure here the staged files are destroyed on return and remove their
        // temporaries, so no target has changed.
        if (Result written = staged.back()->write(*entry.bytes); !written)
            return written;
        if (Result finished = staged.back()->finish(); !finished)
            return finished;
    }
    // Everything new is on disk: first take away what the new set no longer has, then put the
    // new files in place one right after the other.
    for (const StagedEntry &entry : entries) {
        if (entry.bytes)
            continue;
        const QByteArray name = QFile::encodeName(entry.path);
        // A path that is already absent counts as removed.
        if (::unlink(name.constData()) != 0 && errno != ENOENT)
            return Result::failure(writeFailedMessage(entry.path, errno));
    }
    for (const auto &file : staged) {
        if (Result committed = file->commit(); !committed)
            return committed;
    }
    return Result::success();
}

} // namespace brevix
