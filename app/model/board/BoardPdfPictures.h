#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

namespace velto {

// The first pages of the PDFs that board objects show, as pictures: each
// rendered on a worker thread with its longer side about 1024 pixels, kept
// in a cache of about 48 MB (least recently used dropped first) keyed by the
// file's path, size and modification time, so a changed file is rendered
// again. Only a project-relative path that stays inside the project (no
// "..", no leading "/", no backslash, no link out) naming a PDF is read.
// Main thread; the workers only read the file.
class BoardPdfPictures final : public QObject {
    Q_OBJECT
public:
    static constexpr int pictureLongerSide = 1024;
    static constexpr qint64 cacheBytes = 48LL * 1024 * 1024;

    explicit BoardPdfPictures(QObject *parent = nullptr);
    // Waits for the renders under way; their results are dropped.
    ~BoardPdfPictures() override;

    // The first page of the PDF at `relativePath` in `projectFolder` when it
    // is rendered; otherwise a null image, a render is started (once) and
    // `pictureReady` follows. A refused path or a file that is no readable
    // PDF stays a null image and is not tried again until it changes.
    QImage picture(const QString &projectFolder, const QString &relativePath);
    // Whether the first page of that PDF is being rendered now, so that
    // `pictureReady` is still to come for it.
    bool isRendering(const QString &projectFolder, const QString &relativePath) const;
    // Whether the path may be read at all (see the class comment).
    static bool isReadablePdfPath(const QString &projectFolder, const QString &relativePath);

    // Forgets every picture (another project opened).
    void clear();
    qint64 cachedBytes() const;

signals:
    // A render finished; `picture` now answers for the path (a null image
    // when the file could not be rendered).
    void pictureReady(const QString &projectFolder, const QString &relativePath);

private:
    void finished(const QString &key, const QImage &image, const QString &projectFolder, const QString &relativePath);

    QThreadPool m_pool;
    // Cost in KiB.
    QCache<QString, QImage> m_pictures;
    QSet<QString> m_failed;
    QSet<QString> m_rendering;
};

} // namespace velto
