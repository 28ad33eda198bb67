#include "app/model/media/FilePicture.h"

#include "app/model/media/PdfFirstPage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QUrl>

namespace velto::FilePicture {

namespace {

// The largest picture file read whole, in bytes.
constexpr qint64 maxPictureBytes = 128LL * 1024 * 1024;

QImage readScaled(const QString &path, int largest)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > largest || size.height() > largest))
        reader.setScaledSize(size.scaled(largest, largest, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

QImage cachedThumbnail(const QString &path, const QString &cacheFolder)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    const QString folder = !cacheFolder.isEmpty()
        ? cacheFolder
        : QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails");
    const QByteArray uri = QUrl::fromLocalFile(file.absoluteFilePath()).toEncoded();
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
    const QString mtime = QString::number(file.lastModified().toSecsSinceEpoch());
    for (const char *size : {"xx-large", "x-large", "large", "normal"}) {
        QImageReader reader(QDir(folder).filePath(QString::fromLatin1(size) + u'/' + name));
        if (!reader.canRead())
            continue;
        // A thumbnail made for an older state of the file, or for another
        // file, is not this file's picture. (The keys hold "::", which the
        // reader's own text lookup splits: the image's texts are read.)
        const QImage image = reader.read();
        if (!image.isNull() && image.text(QStringLiteral("Thumb::URI")) == QString::fromUtf8(uri)
            && image.text(QStringLiteral("Thumb::MTime")) == mtime)
            return image;
    }
    return {};
}

QImage load(const QString &path, int largestPixelSize)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    // A PDF never goes to the image readers: only the renderer's worker
    // process, under its time limit, opens one.
    const bool pdf = PdfFirstPage::isPdf(path);
    if (!pdf && file.size() <= maxPictureBytes && !QImageReader::imageFormat(path).isEmpty())
        if (QImage image = readScaled(path, largestPixelSize); !image.isNull())
            return image;
    if (QImage cached = cachedThumbnail(path); !cached.isNull())
        return cached;
    return pdf ? PdfFirstPage::renderFitting(path, largestPixelSize) : QImage();
}

} // namespace velto::FilePicture
