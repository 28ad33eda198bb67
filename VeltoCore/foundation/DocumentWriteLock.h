#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QString>
#include <chrono>

namespace velto {

// Serialises one read-compare-write cycle on a document between every writer
// of a project: velto-mcp instances, the desktop application, and threads of
// either. The lock is an advisory flock on the folder that holds the file:
// every writer replaces files by an atomic rename, which changes the file's
// inode but not its folder's, so the folder lock means the same thing before
// and after a write and leaves no file behind. Documents of one folder share
// it; a cycle holds it for the few milliseconds of one read and one write.
//
// Take the lock, then read the file, compare, write, and release (the
// destructor releases). Every holder must re-read after acquiring: what it
// read before may already be stale.
class DocumentWriteLock {
public:
    // Waits up to `timeout` for the lock on the folder of `filePath`. Fails
    // with a sentence when the folder cannot be opened or the wait ran out.
    static Result<DocumentWriteLock> acquire(const QString &filePath,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(10));

    DocumentWriteLock(DocumentWriteLock &&other) noexcept;
    DocumentWriteLock &operator=(DocumentWriteLock &&other) noexcept;
    DocumentWriteLock(const DocumentWriteLock &) = delete;
    DocumentWriteLock &operator=(const DocumentWriteLock &) = delete;
    ~DocumentWriteLock();

    void release();

private:
    explicit DocumentWriteLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

} // namespace velto
