/*
 * Wraps the POSIX calls with which backups read links, delete entries and copy files. Each
 * operation looks at the entry itself before acting, so that a link is handled as a link.
 * copyItem() chooses by the kind of entry and hands regular files to copyRegularFile(), which
 * leaves no half-written destination behind when reading or writing fails.
 */
#include "app/model/backup/BackupFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace velto::BackupFiles {

QString linkTarget(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink(native.constData(), buffer.data(), buffer.size());
    // readlink() does not report a cut-off text, so a completely filled buffer counts as a
    // failure. Targets of up to 4095 bytes are accepted.
    if (length <= 0 || size_t(length) >= buffer.size())
        return {};
    return QFile::decodeName(QByteArray(buffer.data(), qsizetype(length)));
}

void removeItem(const QString &path)
{
    const QFileInfo info(path);
    // isDir() looks through a link, so the link test has to come first; otherwise a link to a
    // folder would reach the recursive removal.
    if (info.isSymLink() || !info.isDir()) {
        QFile::remove(path);
        return;
    }
    QDir(path).removeRecursively();
}

bool copyRegularFile(const QString &source, const QString &destination)
{
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here. The kind is then
    // checked on the open descriptor, so it is that of the very file being read.
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return false;
    struct stat status {};
    if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(in);
        return false;
    }
    const int out = ::open(QFile::encodeName(destination).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, status.st_mode & 0777);
    if (out < 0) {
        ::close(in);
        return false;
    }
    std::vector<char> buffer(1 << 20);
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        ssize_t written = 0;
        // write() may take less than it was given: if 1,000,000 of 1,048,576 bytes are taken, the
        // next round sends the remaining 48,576 from that offset.
        while (written < got) {
            const ssize_t w = ::write(out, buffer.data() + written, size_t(got - written));
            if (w <= 0) {
                ok = false;
                break;
            }
            written += w;
        }
        if (!ok)
            break;
    }
    ::close(in);
    // Some file systems report a failed write only on closing, so this result counts too.
    if (::close(out) != 0)
        ok = false;
    if (!ok)
        QFile::remove(destination);
    return ok;
}

bool copyItem(const QString &source, const QString &destination)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(source).constData(), &status) != 0)
        return false;
    if (S_ISLNK(status.st_mode)) {
        const QString target = linkTarget(source);
        if (target.isEmpty())
            return false;
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(destination).constData()) == 0;
    }
    if (S_ISREG(status.st_mode))
        return copyRegularFile(source, destination);
    // Folders also end here, with success and nothing created; making them is up to the caller.
    return true;
}

} // namespace velto::BackupFiles
