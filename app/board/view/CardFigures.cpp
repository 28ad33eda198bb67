#include "app/board/view/CardFigures.h"

#include "app/model/board/BoardAssets.h"
#include "app/model/board/BoardPdfPictures.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/rename/FileMoves.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace velto {

CardFigures::CardFigures(ProjectModel &model, QObject *parent, int longerSide)
    : QObject(parent), m_model(model), m_longerSide(longerSide)
{
    m_pool.setMaxThreadCount(2);
    connect(&ProjectBoardSession::of(model).pdfPictures(), &BoardPdfPictures::pictureReady, this, &CardFigures::ready);
}

CardFigures::~CardFigures()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QPixmap CardFigures::picture(const QString &relativePath)
{
    const QString folder = m_model.projectURL();
    if (folder.isEmpty() || !BoardAssets::isSafePath(relativePath) || !FileMoves::isContained(folder, relativePath))
        return {};
    if (QFileInfo(relativePath).suffix().toLower() == u"pdf") {
        const QImage page = ProjectBoardSession::of(m_model).pdfPictures().picture(folder, relativePath);
        return page.isNull() ? QPixmap() : QPixmap::fromImage(page);
    }
    const QString path = QDir(folder).filePath(relativePath);
    const QString key = path + u'|' + QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
    if (const auto found = m_pictures.constFind(key); found != m_pictures.cend())
        return *found;
    if (m_pending.contains(key) || !QFileInfo(path).isFile())
        return {};
    m_pending.insert(key);
    QPointer<CardFigures> self(this);
    const int longerSide = m_longerSide;
    m_pool.start([self, key, path, longerSide] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isValid() && std::max(size.width(), size.height()) > longerSide)
            reader.setScaledSize(size.scaled(longerSide, longerSide, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, key, image] {
                if (!self)
                    return;
                self->m_pending.remove(key);
                // A file that cannot be read stays a placeholder.
                self->m_pictures.insert(key, image.isNull() ? QPixmap() : QPixmap::fromImage(image));
                emit self->ready();
            },
            Qt::QueuedConnection);
    });
    return {};
}

} // namespace velto
