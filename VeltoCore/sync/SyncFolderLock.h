#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The lock "sync.lock" in a sync folder: held by the one program that
// syncs the working copy, for as long as it does. Two programs syncing one
// working copy would each push, pull and record bases over the other's
// bookkeeping. The lock names its holder's process; a holder that ended
// without giving it up (a crash, a SIGKILL) no longer counts.
namespace velto {

class SyncFolderLock {
public:
    static constexpr auto fileName = "sync.lock";

    struct Busy {
        qint64 pid = 0;     // the holder's process, 0 when unknown
        QString message;    // for the writer, as a stopped sync phase says it
    };

    // The lock, taken at once, or who holds it.
    static std::unique_ptr<SyncFolderLock> acquire(const QString &syncFolder, Busy *busy = nullptr);
    ~SyncFolderLock();
    SyncFolderLock(const SyncFolderLock &) = delete;
    SyncFolderLock &operator=(const SyncFolderLock &) = delete;

    // The sentence a program that finds the working copy locked shows.
    static QString busyMessage(qint64 pid);

private:
    explicit SyncFolderLock(std::unique_ptr<QLockFile> file);
    std::unique_ptr<QLockFile> m_file;
};

} // namespace velto
