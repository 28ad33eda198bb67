/*
 * Guards a folder with an exclusive flock held through an open descriptor of that folder.
 * acquire() tries again until it has the lock or the time runs out; the object then owns the
 * descriptor, a move passes it on, and -1 marks an object that holds nothing. Each call opens a
 * descriptor of its own, so a thread that already holds a folder's lock and asks for it again
 * waits for itself until the timeout.
 */
#include "VeltoCore/foundation/DocumentWriteLock.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace velto {

Result<DocumentWriteLock> DocumentWriteLock::acquire(const QString &filePath, std::chrono::milliseconds timeout)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    const QByteArray native = QFile::encodeName(folder);
    // Closed on exec, so a program started meanwhile does not inherit the descriptor and keep the
    // lock alive.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Failure{QCoreApplication::translate("DocumentWriteLock", "The folder of %1 could not be opened to write it safely.")
                           .arg(Unicode::quotedName(QFileInfo(filePath).fileName()))};

    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + timeout;
    auto pause = std::chrono::milliseconds(1);
    while (true) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return DocumentWriteLock(fd);
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        // Checked after an attempt, so a timeout of zero still tries once.
        if (clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(pause);
        // The pauses run 1, 2, 4, 8, 16 and then 20 ms.
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    ::close(fd);
    return Failure{QCoreApplication::translate("DocumentWriteLock", "%1 is being written by another program; try again in a moment.")
                       .arg(Unicode::quotedName(QFileInfo(filePath).fileName()))};
}

DocumentWriteLock::DocumentWriteLock(DocumentWriteLock &&other) noexcept : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

DocumentWriteLock &DocumentWriteLock::operator=(DocumentWriteLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

DocumentWriteLock::~DocumentWriteLock()
{
    release();
}

void DocumentWriteLock::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace velto
