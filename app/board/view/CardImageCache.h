#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/view/IndexCardPainter.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QUuid>

namespace velto {

// The drawn pictures of a board's cards. A card is drawn again only when
// its face, its edit state, its size or the board's look changed; any
// other change of its item (notes, keywords, board place) reuses the
// picture. Main thread.
class CardImageCache {
public:
    // The picture of the card, with `IndexCardPainter::margin` around it.
    const QPixmap &picture(const IndexCardFace &face, const QSizeF &size, const CardStyle &style, qreal pixelRatio,
                           const IndexCardPainter::EditState &editing = {}, const QPixmap &figure = {});
    // The look changed (appearance, text sizes): every card is drawn again.
    void setStyle(const CardStyle &style);
    // Cards no longer shown.
    void keepOnly(const IdSet &ids);
    void clear()
    {
        m_entries.clear();
        m_chromes.clear();
        m_stamps.clear();
    }

    // How many pictures were drawn: what a repaint costs.
    qint64 renders() const { return m_renders; }
    qsizetype size() const { return m_entries.size(); }
    // Counts changes of the look: every card is drawn again after one.
    quint64 look() const { return m_look; }

private:
    struct Entry {
        IndexCardFace face;
        QSizeF size;
        qreal pixelRatio = 1;
        IndexCardPainter::EditState editing;
        qint64 figureKey = 0;
        quint64 look = 0;
        QPixmap picture;
    };
    // The layers every card of one size, look, selection and stack shares,
    // drawn once: a card's picture starts as a copy of the underlay and
    // gets the edge blended over its face. Drawing them per card cost
    // several large antialiased fills each, which the raster engine hands
    // to its worker threads and waits for.
    struct Chrome {
        QSizeF size;
        qreal pixelRatio = 1;
        quint64 look = 0;
        bool selected = false;
        bool stacked = false;
        QImage underlay;
        QImage edge;
    };
    const Chrome &chrome(const IndexCardFace &face, const QSizeF &size, const CardStyle &style, qreal pixelRatio);

    // The status stamp, tilted, over the whole picture: one per status.
    struct Stamp {
        QString status;
        double cardHeight = 0;
        QSizeF size;
        qreal pixelRatio = 1;
        quint64 look = 0;
        QImage image;
    };
    const Stamp &stamp(const IndexCardFace &face, const QSizeF &size, const CardStyle &style, qreal pixelRatio);

    IdTable<Entry> m_entries;
    QList<Chrome> m_chromes;
    QList<Stamp> m_stamps;
    std::optional<CardStyle> m_style;
    quint64 m_look = 0;
    qint64 m_renders = 0;
};

} // namespace velto
