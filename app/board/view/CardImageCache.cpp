#include "app/board/view/CardImageCache.h"

#include <QPainter>
#include <cmath>

namespace velto {

void CardImageCache::setStyle(const CardStyle &style)
{
    if (m_style && m_style->sameLook(style))
        return;
    m_style = style;
    ++m_look;
}

const QPixmap &CardImageCache::picture(const IndexCardFace &face, const QSizeF &size, const CardStyle &style,
                                       qreal pixelRatio, const IndexCardPainter::EditState &editing,
                                       const QPixmap &figure)
{
    setStyle(style);
    Entry &entry = m_entries[face.id];
    const qint64 figureKey = figure.isNull() ? 0 : figure.cacheKey();
    if (!entry.picture.isNull() && entry.face == face && entry.size == size && entry.pixelRatio == pixelRatio
        && entry.editing == editing && entry.figureKey == figureKey && entry.look == m_look)
        return entry.picture;
    const int margin = IndexCardPainter::margin;
    const QSize pixels(int(std::ceil((size.width() + 2 * margin) * pixelRatio)),
                       int(std::ceil((size.height() + 2 * margin) * pixelRatio)));
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        IndexCardPainter::paint(painter, QRectF(QPointF(margin, margin), size), face, style, editing, figure);
    }
    ++m_renders;
    entry.face = face;
    entry.size = size;
    entry.pixelRatio = pixelRatio;
    entry.editing = editing;
    entry.figureKey = figureKey;
    entry.look = m_look;
    entry.picture = picture;
    return entry.picture;
}

void CardImageCache::keepOnly(const QSet<QUuid> &ids)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (ids.contains(it.key()))
            ++it;
        else
            it = m_entries.erase(it);
    }
}

} // namespace velto
