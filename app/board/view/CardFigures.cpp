/*
 * Gets pictures for project files from two sources: PDF pages come from the board session's
 * renderer, other files from the shared thumbnail cache, whose results are kept here. A caller
 * asks with `picture`, may get a null pixmap back, and asks again after `ready`. Both `picture`
 * and `isReading` begin with the same `readable` check, so a refused path is neither loaded nor
 * reported as pending.
 */
#include "app/board/view/CardFigures.h"

#include "app/model/board/BoardAssets.h"
#include "app/model/board/BoardPdfPictures.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/media/ThumbnailCache.h"
#include "app/model/rename/FileMoves.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velto {

namespace {

bool isPdf(const QString &relativePath)
{
    return QFileInfo(relativePath).suffix().toLower() == u"pdf";
}

} // namespace

CardFigures::CardFigures(ProjectModel &model, QObject *parent, int longerSide)
    : QObject(parent), m_model(model), m_longerSide(longerSide)
{
    // Signal joined to signal: `ready` carries no path, and it also fires for PDF pages that
    // someone else asked the shared renderer for.
    connect(&ProjectBoardSession::of(model).pdfPictures(), &BoardPdfPictures::pictureReady, this, &CardFigures::ready);
}

CardFigures::~CardFigures() = default;

bool CardFigures::readable(const QString &relativePath) const
{
    const QString folder = m_model.projectURL();
    return !folder.isEmpty() && BoardAssets::isSafePath(relativePath) && FileMoves::isContained(folder, relativePath);
}

QString CardFigures::pictureKey(const QString &relativePath) const
{
    const QString path = QDir(m_model.projectURL()).filePath(relativePath);
    // The modification time is part of the key: saving the file again gives a new key, so the next
    // lookup misses and reads the new content.
    return path + u'|' + QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
}

bool CardFigures::isReading(const QString &relativePath) const
{
    if (!readable(relativePath))
        return false;
    if (isPdf(relativePath))
        return ProjectBoardSession::of(m_model).pdfPictures().isRendering(m_model.projectURL(), relativePath);
    return m_pending.contains(pictureKey(relativePath));
}

QPixmap CardFigures::picture(const QString &relativePath)
{
    if (!readable(relativePath))
        return {};
    const QString folder = m_model.projectURL();
    if (isPdf(relativePath)) {
        const QImage page = ProjectBoardSession::of(m_model).pdfPictures().picture(folder, relativePath);
        return page.isNull() ? QPixmap() : QPixmap::fromImage(page);
    }
    const QString path = QDir(folder).filePath(relativePath);
    const QString key = pictureKey(relativePath);
    if (const auto found = m_pictures.constFind(key); found != m_pictures.cend())
        return *found;
    if (m_pending.contains(key) || !QFileInfo(path).isFile())
        return {};
    // Marked before the load starts, so repeated paints do not queue the same file twice and the
    // callback finds the key to remove.
    m_pending.insert(key);
    ThumbnailCache::shared().load(path, m_longerSide, this, [this, key](const QImage &image) {
        m_pending.remove(key);
        // A file that cannot be read stays a placeholder.
        m_pictures.insert(key, image.isNull() ? QPixmap() : QPixmap::fromImage(image));
        // Emitted last: a slot that calls `picture` straight away finds the stored result.
        emit ready();
    });
    return {};
}

} // namespace velto
