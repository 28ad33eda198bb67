/*
 * Turns a reference into a local path, reads the file within a size limit and decodes it. load()
 * checks the file on the calling thread, runs readNow() on a pool of its own and posts the result
 * to the application's thread, where the count kept for the path decides whether `done` is still
 * called. That count has no lock, so load() belongs on the application's thread too.
 */
#include "app/editor/media/ImageReferenceLoader.h"

#include "app/model/media/PdfFirstPage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {

namespace {

QThreadPool &loaderPool()
{
    // Separate from Qt's global pool, so waitForLoads() waits for picture loads and nothing else.
    static QThreadPool pool;
    return pool;
}

} // namespace

ImageReferenceLoader::ImageReferenceLoader(QObject *parent) : QObject(parent) {}

std::optional<QString> ImageReferenceLoader::resolve(const QString &target, const QString &base)
{
    QString trimmed = target.trimmed();
    // Markdown allows a target in angle brackets, as in "<my cat.png>".
    if (trimmed.startsWith(u'<') && trimmed.endsWith(u'>'))
        trimmed = trimmed.mid(1, trimmed.size() - 2);
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed);
    // A scheme of one letter is taken for a drive, so "C:/cat.png" goes on as a path.
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) {
        if (!url.isLocalFile())
            return std::nullopt;
        return url.toLocalFile();
    }
    // With base "/notes", "my%20cat.png" becomes "/notes/my cat.png".
    const QString path = QUrl::fromPercentEncoding(trimmed.toUtf8());
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    if (base.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(QDir(base).filePath(path));
}

std::optional<ImageReferenceLoader::Refusal> ImageReferenceLoader::check(const QString &path, const Limits &limits)
{
    struct stat info;
    // stat() follows links, so a link to a regular file passes. Any failure counts as not found,
    // also a folder that may not be searched.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Refusal::notFound;
    if (!S_ISREG(info.st_mode))
        return Refusal::notRegularFile;
    if (info.st_size > limits.maxBytes)
        return Refusal::tooLarge;
    return std::nullopt;
}

ImageReferenceLoader::Result ImageReferenceLoader::readNow(const QString &path, int maxWidth, const Limits &limits)
{
    if (const auto refusal = check(path, limits))
        return Result{QImage(), refusal};
    // Opened without blocking and checked again on the open file, so a FIFO
    // put in the file's place after the check cannot hold the reader.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Result{QImage(), Refusal::unreadable};
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Result{QImage(), Refusal::notRegularFile};
    }
    if (info.st_size > limits.maxBytes) {
        ::close(fd);
        return Result{QImage(), Refusal::tooLarge};
    }
    QByteArray bytes;
    // The size comes from the open file and has passed the limit, so a file that grows meanwhile
    // cannot make the read larger.
    bytes.resize(qsizetype(info.st_size));
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is an early end: the file has shrunk since, and the count below then refuses it as
        // unreadable.
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd);
    if (done != bytes.size())
        return Result{QImage(), Refusal::unreadable};

    if (PdfFirstPage::isPdf(path)) {
        // A PDF shows its first page, drawn at the width asked for.
        QImage page = PdfFirstPage::render(bytes, maxWidth > 0 ? maxWidth : defaultPdfWidth, limits.maxDecodedMegabytes);
        if (page.isNull())
            return Result{QImage(), Refusal::notAnImage};
        return Result{page, std::nullopt};
    }

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Bounds the decoded picture, since a small file can hold a huge one; the reader then fails
    // and the file is refused as not an image.
    reader.setAllocationLimit(limits.maxDecodedMegabytes);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // At maxWidth 800, 4000 x 3000 becomes 800 x 600. A strip of 5000 x 2 would get height 0,
    // hence the minimum of 1.
    if (maxWidth > 0 && size.isValid() && size.width() > maxWidth)
        reader.setScaledSize(QSize(maxWidth, std::max(1, size.height() * maxWidth / size.width())));
    QImage image = reader.read();
    if (image.isNull())
        return Result{QImage(), Refusal::notAnImage};
    return Result{image, std::nullopt};
}

void ImageReferenceLoader::load(const QString &path, int maxWidth, Done done)
{
    // Raised before the check, so even a refused load overtakes an earlier one: after a second
    // load the count is 2, and the result carrying 1 is dropped.
    const quint64 generation = ++m_generations[path];
    if (const auto refusal = check(path, m_limits)) {
        done(Result{QImage(), refusal});
        return;
    }
    // The task works on copies and a guarded pointer that it merely passes on, so the loader may
    // be deleted while a read is running.
    QPointer<ImageReferenceLoader> self = this;
    const Limits limits = m_limits;
    loaderPool().start([self, path, maxWidth, limits, generation, done] {
        Result result = readNow(path, maxWidth, limits);
        // Back on the main thread, where the loader is asked whether it
        // still exists and still wants this result.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, generation, done, result] {
                if (!self || self->m_generations.value(path) != generation)
                    return;
                done(result);
            },
            Qt::QueuedConnection);
    });
}

void ImageReferenceLoader::waitForLoads()
{
    // Results are posted as events, so `done` may still be to come when this returns.
    loaderPool().waitForDone();
}

} // namespace velto
