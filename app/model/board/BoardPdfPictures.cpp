/*
 * Answers requests for PDF first pages from a cache and fills gaps on a small thread pool. A miss
 * marks the key as rendering, and the worker posts its image back to the main thread, where
 * `finished` files it as a picture or a failure and signals the view. The cache and both key sets
 * are touched on that thread only, so they need no lock.
 */
#include "app/model/board/BoardPdfPictures.h"

#include "app/model/board/BoardAssets.h"
#include "app/model/media/PdfFirstPage.h"
#include "app/model/rename/FileMoves.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace velto {

namespace {

// A picture's cost in the cache, in KiB (at least one).
int pictureCost(const QImage &image) { return int(std::max<qint64>(1, image.sizeInBytes() / 1024)); }

QString pictureKey(const QFileInfo &file)
{
    return file.absoluteFilePath() + u'\n' + QString::number(file.size()) + u'\n'
           + QString::number(file.lastModified().toMSecsSinceEpoch());
}

} // namespace

BoardPdfPictures::BoardPdfPictures(QObject *parent) : QObject(parent)
{
    // Two renders at a time: a board full of PDFs must not take every core.
    m_pool.setMaxThreadCount(2);
    // The budget comes to 49152 KiB. A picture of 1024 by 1024 pixels at four bytes each costs
    // 4096, so twelve of those fit.
    m_pictures.setMaxCost(int(cacheBytes / 1024));
}

BoardPdfPictures::~BoardPdfPictures()
{
    // Renders not yet begun are dropped, then the running ones are waited for. A result already
    // posted finds `self` null and does nothing.
    m_pool.clear();
    m_pool.waitForDone();
}

bool BoardPdfPictures::isReadablePdfPath(const QString &projectFolder, const QString &relativePath)
{
    if (projectFolder.isEmpty() || !BoardAssets::isSafePath(relativePath)
        || !FileMoves::isContained(projectFolder, relativePath))
        return false;
    const QFileInfo file(QDir(projectFolder).filePath(relativePath));
    return file.isFile() && PdfFirstPage::isPdf(file.absoluteFilePath());
}

QImage BoardPdfPictures::picture(const QString &projectFolder, const QString &relativePath)
{
    if (!isReadablePdfPath(projectFolder, relativePath))
        return QImage();
    const QFileInfo file(QDir(projectFolder).filePath(relativePath));
    const QString key = pictureKey(file);
    // QImage shares its pixels, so this copy is cheap and stays valid when the cache drops the
    // entry.
    if (const QImage *cached = m_pictures.object(key))
        return *cached;
    if (m_failed.contains(key) || m_rendering.contains(key))
        return QImage();
    m_rendering.insert(key);
    QPointer<BoardPdfPictures> self(this);
    const QString path = file.absoluteFilePath();
    m_pool.start([self, key, path, projectFolder, relativePath] {
        const QImage image = PdfFirstPage::renderFitting(path, pictureLongerSide);
        // Posted to the application object, because this object may be gone by then; `self` is
        // tested only on the main thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, key, image, projectFolder, relativePath] {
                if (self)
                    self->finished(key, image, projectFolder, relativePath);
            },
            Qt::QueuedConnection);
    });
    return QImage();
}

bool BoardPdfPictures::isRendering(const QString &projectFolder, const QString &relativePath) const
{
    return isReadablePdfPath(projectFolder, relativePath)
           && m_rendering.contains(pictureKey(QFileInfo(QDir(projectFolder).filePath(relativePath))));
}

void BoardPdfPictures::finished(const QString &key, const QImage &image, const QString &projectFolder,
                                const QString &relativePath)
{
    if (!m_rendering.remove(key))
        return; // cleared meanwhile
    if (image.isNull()) {
        // Names of changed files pile up here; the set stays small.
        if (m_failed.size() >= 4096)
            m_failed.clear();
        m_failed.insert(key);
    }
    else
        m_pictures.insert(key, new QImage(image), pictureCost(image));
    emit pictureReady(projectFolder, relativePath);
}

void BoardPdfPictures::clear()
{
    m_pictures.clear();
    m_failed.clear();
    // Renders under way are not stopped, but `finished` drops a result whose key is no longer
    // here.
    m_rendering.clear();
}

qint64 BoardPdfPictures::cachedBytes() const { return qint64(m_pictures.totalCost()) * 1024; }

} // namespace velto
