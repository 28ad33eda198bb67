#pragma once

#include "app/board/rules/IndexCardModel.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace velto {

// What a card's look takes from its surroundings: the fonts by the text
// size preferences and the colours of the light or dark appearance.
struct CardStyle {
    QFont base;
    double titleSize = 13;
    double synopsisSize = 11;
    bool dark = false;
    QPalette palette;
    QLocale locale;

    static CardStyle from(const QPalette &palette, const QFont &base, const QString &panelTextSize,
                          const QString &editableTextSize);
    QFont titleFont() const;
    QFont synopsisFont() const;
    QFont captionFont() const;
    QFont caption2Font() const;
    QColor surface() const;    // white, or #2A2A2A in the dark
    QColor ring() const;       // the selection ring: #1DA0F2, or #29ABF7 in the dark
    QColor primary() const;
    QColor secondary() const;
    QColor tertiary() const;
    QColor quaternary() const;
    QColor accent() const;
    // What changes a card's picture apart from its face.
    bool sameLook(const CardStyle &other) const;
};

// Where a card's parts are, in the card's own coordinates: where clicks
// land and where in-place fields cover the card.
struct IndexCardRegions {
    QRectF icon;
    QRectF title;
    QRectF chevron;       // empty without children
    QRectF compileBadge;  // empty when not shown
    QRectF synopsis;      // the text area (padding included)
    QRectF wordBadge;
    QRectF labelMenu;     // the footer menus: empty outside the draft
    QRectF statusMenu;
    QRectF sectionMenu;
};

// One card painter for every board that shows cards: the grid, the tracks
// and the freeform board all draw a card with it.
namespace IndexCardPainter {

// Room around a card for its shadow and the stacked sheets below it.
inline constexpr int margin = 10;

IndexCardRegions layout(const IndexCardFace &face, const QSizeF &size, const CardStyle &style);

// What the card shows while one of its texts is being edited in place: the
// field covers it, the card leaves that part blank.
struct EditState {
    bool title = false;
    bool synopsis = false;
    friend bool operator==(const EditState &, const EditState &) = default;
};

// Draws the card with its sheets, shadow, stamp and ring into `rect` (the
// card itself; the extras reach `margin` beyond it).
void paint(QPainter &painter, const QRectF &rect, const IndexCardFace &face, const CardStyle &style,
           const EditState &editing = {}, const QPixmap &figure = {});

// The same card in its layers, for boards that keep the layers every card
// shares (sheets, shadow, ground, edge and ring depend only on the size,
// the look, children and selection) and draw only the face per card.
void paintUnderlay(QPainter &painter, const QRectF &rect, const IndexCardFace &face, const CardStyle &style);
void paintFace(QPainter &painter, const QRectF &rect, const IndexCardFace &face, const CardStyle &style,
               const EditState &editing = {}, const QPixmap &figure = {});
void paintEdge(QPainter &painter, const QRectF &rect, const IndexCardFace &face, const CardStyle &style);
// The status stamp, over the edge.
void paintStampOf(QPainter &painter, const QRectF &rect, const IndexCardFace &face, const CardStyle &style);

} // namespace IndexCardPainter
} // namespace velto
