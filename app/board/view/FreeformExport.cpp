// The whole freeform board saved as a picture: a PNG kept within a pixel
// budget, or a PDF page drawn as vectors.
#include "app/board/view/FreeformCanvas.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/board/view/FreeformCanvasItems.h"

#include <QBuffer>
#include <QGraphicsItem>
#include <QHash>
#include <QGraphicsScene>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace velto {

BoardExportRules::Outcome FreeformCanvas::exportTo(const QString &path)
{
    BoardExportRules::Outcome outcome;
    // Nothing of the editing state goes into the picture.
    commitEdit();
    cancelCrop();
    const QRectF board(QPointF(0, 0), m_extent);
    const BoardBackdropPainter::Choice choice = backdrop();
    const auto drawBoard = [&](QPainter &painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // Textures and pictures are made now rather than shown later.
        if (choice.backdrop == BoardBackdrops::Backdrop::image)
            m_backdrop.picture(choice.imagePath, true);
        else if (const std::optional<BoardBackdrops::Texture> texture = BoardBackdrops::textureOf(choice.backdrop))
            m_backdrop.texture(*texture, choice.dark, m_extent, true);
        m_backdrop.paint(painter, board, m_extent, choice, palette());
        m_scene->render(&painter, board, board, Qt::IgnoreAspectRatio);
    };
    const QString failed = tr("The board couldn't be rendered for export.");
    QByteArray bytes;
    if (BoardExportRules::isPdf(path)) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const double scale = BoardExportRules::pdfScale(m_extent, zoom());
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(m_extent * scale, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Velto Writer"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {failed, false};
        painter.scale(scale, scale);
        // Cards and objects draw themselves, as shapes and text a reader can
        // search and zoom, not their cached pictures.
        m_drawingVectors = true;
        QHash<QGraphicsItem *, QGraphicsItem::CacheMode> cached;
        for (QGraphicsItem *item : m_scene->items()) {
            if (item->cacheMode() != QGraphicsItem::NoCache) {
                cached.insert(item, item->cacheMode());
                item->setCacheMode(QGraphicsItem::NoCache);
            }
        }
        drawBoard(painter);
        for (auto it = cached.cbegin(); it != cached.cend(); ++it)
            it.key()->setCacheMode(it.value());
        m_drawingVectors = false;
        painter.end();
    } else {
        const BoardExportRules::PngSize size = BoardExportRules::pngSize(m_extent, zoom(), devicePixelRatioF());
        QImage image(size.pixels, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {failed, false};
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.scale(size.scale, size.scale);
            drawBoard(painter);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return {failed, false};
        outcome.reduced = size.reduced;
    }
    // One piece, in place of a file already there.
    if (const Status written = AtomicFile::write(path, bytes); !written)
        return {written.error(), false};
    return outcome;
}

} // namespace velto
