#include "app/model/compile/tools/PrivateScratch.h"

#include "VeltoCore/foundation/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto::PrivateScratch {

namespace {

bool isPrivateFolder(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 0077) == 0;
}

int openScratchFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Held for the life of the process: the descriptor stays open (and out of
// the tools it starts) until the process ends, which lets the lock go.
void holdLock(const QString &path)
{
    const int descriptor = openScratchFolder(path);
    if (descriptor < 0)
        return;
    // A clean-up that holds the lock of this new, still empty folder lets
    // it go as soon as it has listed it.
    while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

} // namespace

bool whileUnheld(const QString &path, const std::function<void(int)> &use)
{
    const int descriptor = openScratchFolder(path);
    if (descriptor < 0)
        return false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return false;
    }
    use(descriptor);
    ::close(descriptor); // lets the lock go
    return true;
}

QString folder()
{
    static QMutex lock;
    static QTemporaryDir *directory = nullptr;
    QMutexLocker locker(&lock);
    if (!directory) {
        directory = new QTemporaryDir(QDir::tempPath() + u'/' + folderPrefix + QStringLiteral("XXXXXX"));
        if (directory->isValid()) {
            QFile::setPermissions(directory->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner);
            holdLock(directory->path());
        }
        // Removed with its contents when the process ends.
        static struct Remover {
            ~Remover()
            {
                delete directory;
                directory = nullptr;
            }
        } remover;
    }
    if (!directory->isValid() || !isPrivateFolder(directory->path()))
        return QString();
    return directory->path();
}

QString temporaryFileName(const QString &prefix, const QString &extension)
{
    const QString scratch = folder();
    if (scratch.isEmpty())
        return QString();
    return scratch + u'/' + prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u'.' + extension;
}

bool replaceFile(const QString &path, const QByteArray &bytes, int mode)
{
    AtomicFile::Options options;
    options.newFileMode = mode;
    if (!AtomicFile::write(path, bytes, options))
        return false;
    if (mode != -1)
        ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
    return true;
}

bool replaceWithCopy(const QString &source, const QString &target)
{
    const QString staging = QFileInfo(target).absolutePath() + QStringLiteral("/.velto-staging-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!AtomicFile::copyNew(source, staging))
        return false;
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(staging);
        return false;
    }
    return true;
}

} // namespace velto::PrivateScratch
