#pragma once

#include "app/board/view/IndexCardPainter.h"

#include <QHash>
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
    void keepOnly(const QSet<QUuid> &ids);
    void clear() { m_entries.clear(); }

    // How many pictures were drawn: what a repaint costs.
    qint64 renders() const { return m_renders; }
    qsizetype size() const { return m_entries.size(); }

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
    QHash<QUuid, Entry> m_entries;
    std::optional<CardStyle> m_style;
    quint64 m_look = 0;
    qint64 m_renders = 0;
};

} // namespace velto
