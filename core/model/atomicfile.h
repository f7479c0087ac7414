#pragma once

#include "core/text/message.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>

namespace brevix {

// A file written whole beside its target and then renamed over it, so a reader finds the previous
// file or the new one, never a part of either. Every write, the sync and the close are checked; on
// any failure the temporary is removed, the previous file stays as it was, and the message names
// the file and the cause (a full disk, a size limit, no permission, ...).
class StagedFile
{
public:
    explicit StagedFile(const QString &target);
    ~StagedFile(); // removes a temporary that was never put in place
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    const QString &target() const { return m_target; }

    // Appends bytes to the temporary (created on the first call). After a failure every further
    // call fails with the first cause.
    Result write(const QByteArray &bytes);
    // Syncs and closes the temporary: the new content is complete on disk, not yet in place.
    Result finish();
    // finish(), then renames the temporary over the target.
    Result commit();
    // Drops the temporary; the target is left as it was.
    void discard();

private:
    Result fail(int error);

    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    bool m_finished = false;
    Result m_failure = Result::success();
};

// The whole of bytes as the new content of path, through a StagedFile.
Result writeFileAtomically(const QString &path, const QByteArray &bytes);

// Files that belong together (KX.bin with SPI.bin): every one is written and synced before the
// first rename, and the renames follow one another at once, so a failure while writing changes
// none of the targets. Each entry that is null removes its path instead (a stale file of an older
// set must not stay beside the new one).
struct StagedEntry
{
    QString path;
    const QByteArray *bytes = nullptr; // null: remove path
};
Result writeFilesTogether(std::initializer_list<StagedEntry> entries);

// "无法写入文件 X ！原因：..." with the cause of the system error code.
Message writeFailedMessage(const QString &path, int error);
// The cause of a system error code in both languages ("the disk is full", ...).
Message systemErrorCause(int error);

} // namespace brevix
