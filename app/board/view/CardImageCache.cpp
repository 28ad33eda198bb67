/*
 * Builds card pictures in layers and keeps them for reuse. `picture` first brings the look counter
 * up to date, then returns the card's stored picture if all its inputs still match. Otherwise it
 * copies the shared underlay, paints the face on it, and blends the shared edge and, where there
 * is a status, the shared stamp on top. Layers are found by linear search in short lists that are
 * emptied when full.
 */
#include "app/board/view/CardImageCache.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <QPainter>
#include <cmath>

namespace velto {

void CardImageCache::setStyle(const CardStyle &style)
{
    if (m_style && m_style->sameLook(style))
        return;
    m_style = style;
    // Card entries are not cleared here. They carry the old look number, so each fails the
    // comparison in `picture` and is redrawn when it is next asked for.
    ++m_look;
    m_chromes.clear();
    m_stamps.clear();
}

namespace {

QImage transparentImage(const QSizeF &size, qreal pixelRatio)
{
    const int margin = IndexCardPainter::margin;
    // Rounded up so that a fractional size loses no edge pixels: 300.5 device pixels become 301.
    const QSize pixels(int(std::ceil((size.width() + 2 * margin) * pixelRatio)),
                       int(std::ceil((size.height() + 2 * margin) * pixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

const CardImageCache::Chrome &CardImageCache::chrome(const IndexCardFace &face, const QSizeF &size,
                                                     const CardStyle &style, qreal pixelRatio)
{
    const bool stacked = face.hasChildren();
    // Selection and the stack are compared because both the underlay and the edge are painted from
    // the face. Text and status are not compared, so cards differing only in those share one
    // chrome.
    for (const Chrome &chrome : std::as_const(m_chromes)) {
        if (chrome.size == size && chrome.pixelRatio == pixelRatio && chrome.look == m_look
            && chrome.selected == face.isSelected && chrome.stacked == stacked)
            return chrome;
    }
    const int margin = IndexCardPainter::margin;
    const QRectF card(QPointF(margin, margin), size);
    Chrome chrome{size, pixelRatio, m_look, face.isSelected, stacked, transparentImage(size, pixelRatio),
                  transparentImage(size, pixelRatio)};
    {
        QPainter painter(&chrome.underlay);
        IndexCardPainter::paintUnderlay(painter, card, face, style);
    }
    {
        QPainter painter(&chrome.edge);
        IndexCardPainter::paintEdge(painter, card, face, style);
    }
    chrome.edge.setDevicePixelRatio(1); // blended pixel for pixel, see picture()
    // Zooming through many sizes would keep them all.
    constexpr qsizetype chromeLimit = 16;
    // The seventeenth distinct combination empties the list and becomes its only entry. The
    // returned reference points into the list, so it holds only until the next call that adds or
    // clears chromes.
    if (m_chromes.size() >= chromeLimit)
        m_chromes.clear();
    m_chromes.append(std::move(chrome));
    return m_chromes.constLast();
}

const CardImageCache::Stamp &CardImageCache::stamp(const IndexCardFace &face, const QSizeF &size,
                                                   const CardStyle &style, qreal pixelRatio)
{
    // The selected state is not part of the match: a card keeps its stamp when it is selected or
    // deselected.
    for (const Stamp &stamp : std::as_const(m_stamps)) {
        if (stamp.status == face.status && stamp.cardHeight == face.cardHeight && stamp.size == size
            && stamp.pixelRatio == pixelRatio && stamp.look == m_look)
            return stamp;
    }
    const int margin = IndexCardPainter::margin;
    Stamp stamp{face.status, face.cardHeight, size, pixelRatio, m_look, transparentImage(size, pixelRatio)};
    {
        QPainter painter(&stamp.image);
        IndexCardPainter::paintStampOf(painter, QRectF(QPointF(margin, margin), size), face, style);
    }
    stamp.image.setDevicePixelRatio(1); // blended pixel for pixel, see picture()
    constexpr qsizetype stampLimit = 64;
    if (m_stamps.size() >= stampLimit)
        m_stamps.clear();
    m_stamps.append(std::move(stamp));
    return m_stamps.constLast();
}

const QPixmap &CardImageCache::picture(const IndexCardFace &face, const QSizeF &size, const CardStyle &style,
                                       qreal pixelRatio, const IndexCardPainter::EditState &editing,
                                       const QPixmap &figure)
{
    // Must come before the comparisons below: it may raise `m_look` and drop the layers of the
    // previous look.
    setStyle(style);
    // Creates an empty entry for a new card; its null picture forces the first drawing. The
    // reference stays valid to the end because `chrome` and `stamp` do not touch `m_entries`.
    Entry &entry = m_entries[face.id];
    // A card first drawn without its figure has key 0 here; once the figure has loaded the key
    // differs and the card is drawn again.
    const qint64 figureKey = figure.isNull() ? 0 : figure.cacheKey();
    if (!entry.picture.isNull() && entry.face == face && entry.size == size && entry.pixelRatio == pixelRatio
        && entry.editing == editing && entry.figureKey == figureKey && entry.look == m_look)
        return entry.picture;
    const Chrome &layers = chrome(face, size, style, pixelRatio);
    const int margin = IndexCardPainter::margin;
    const QRectF card(QPointF(margin, margin), size);
    QImage image = layers.underlay; // copied when the painter begins
    {
        QPainter painter(&image);
        IndexCardPainter::paintFace(painter, card, face, style, editing, figure);
    }
    {
        // The edge goes on pixel for pixel: without the ratio's scale the
        // raster engine blends it in one call instead of as a scaled texture.
        image.setDevicePixelRatio(1);
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), layers.edge);
        // The synopsis field lies over the stamp's place while it is open:
        // a stamp cut by its edge would read as a fault.
        if (!face.status.isEmpty() && !editing.synopsis)
            painter.drawImage(QPoint(0, 0), stamp(face, size, style, pixelRatio).image);
    }
    // The ratio was set to 1 for blending. Without restoring it, the picture would be shown at
    // twice its size on a display with ratio 2.
    image.setDevicePixelRatio(pixelRatio);
    const QPixmap picture = QPixmap::fromImage(std::move(image));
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

void CardImageCache::keepOnly(const IdSet &ids)
{
    // `erase` returns the next position, so the loop advances only when it keeps an entry. Chromes
    // and stamps belong to no single card and stay.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (ids.contains(it.key()))
            ++it;
        else
            it = m_entries.erase(it);
    }
}

} // namespace velto
