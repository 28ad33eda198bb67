#pragma once

#include "VeltoCore/model/BoardItem.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

namespace velto {

// Where a free object of the freeform board is drawn and how its handles
// change it, in board points before the zoom. A line or arrow keeps its
// start at (x, y) and its end at (x + width, y + height); every other kind
// keeps its rectangle there.
namespace BoardObjectGeometry {

inline constexpr double minimumWidth = 36;
inline constexpr double minimumHeight = 26;

// The live changes of one object while a gesture runs: its move, the far
// corner of a resize (or a line's end) and a line's start.
struct Live {
    QSizeF move{0, 0};
    QSizeF end{0, 0};
    QSizeF start{0, 0};
};

bool isLine(BoardItem::Kind kind);
// The kinds whose words are their `text` edited in place: notes, text
// boxes and every shape (not lines, images, files, frames, connectors or
// links).
bool isTextKind(BoardItem::Kind kind);
// The kinds a double click or the menu edits in place: the text kinds and
// frames (their title); images and files edit their note instead.
bool editsText(BoardItem::Kind kind);
bool editsNote(BoardItem::Kind kind);

// A line's live start and end points.
QPointF liveStart(const BoardItem &item, const Live &live);
QPointF liveEnd(const BoardItem &item, const Live &live);

// The size an auto-width text box takes for its text (empty text counts as
// "Text"): measured by `measure` (the 16-point medium system font, rounded
// up), plus 28 × 16, at least 80 × 34.
using TextMeasure = std::function<QSizeF(const QString &)>;
QSizeF autoTextBoxSize(const QString &text, const TextMeasure &measure);
// The system font's measure.
QSizeF measureTextBoxText(const QString &text);

// The rectangle the object is drawn in: for a line the box of its two live
// points grown by 8; for an auto-width text box its text's size (the draft
// while it is edited) plus the live resize; for every other kind its live
// rectangle. Never below 36 × 26 (lines excepted), rounded to whole points
// with halves away from zero.
QRectF displayFrame(const BoardItem &item, const Live &live, const QString &autoWidthText,
                    const TextMeasure &measure = measureTextBoxText);

// A drag of the resize handle by `delta` board points: pictures (images
// and files over 1 × 1) keep their proportions, following the direction
// that grew most and never below 36 × 26; other kinds take it as it is.
QSizeF constrainedResize(const BoardItem &item, const QSizeF &delta);
// The object after a resize by `delta` ended: from its drawn size for an
// auto-width text box (which stops being one: any text box resized keeps
// its size from then on), never below 36 × 26.
BoardItem resized(const BoardItem &item, const QSizeF &delta, const TextMeasure &measure = measureTextBoxText);
// A line whose start handle moved by `delta`: its end stays put.
BoardItem lineStartMoved(const BoardItem &item, const QSizeF &delta);
// A line whose end handle moved by `delta`.
BoardItem lineEndMoved(const BoardItem &item, const QSizeF &delta);

// The size a new object of the kind is made with.
QSizeF defaultSize(BoardItem::Kind kind);
// The top-left corner of an object made at a connector's loose end, so
// that it stands centred on `point`, never left of or above the origin.
QPointF linkedObjectOrigin(BoardItem::Kind kind, const QPointF &point);

// The caption under an image or file: its note, else a file's name; empty
// for no caption.
QString captionText(const BoardItem &item);
// Whether the caption area shows: always for images; for files once their
// preview is there, while the note is edited or when it has a note.
bool showsCaption(const BoardItem &item, bool previewLoaded, bool editing);
// The caption's box of `height` under an object drawn in `frame`: at least
// 140 wide, centred under it, its top 6 below.
QRectF captionRect(const QRectF &frame, double height);

// Stacking among the objects: frames below everything (−1, −0.5 while
// selected), every other object at 0 (1 while selected).
double zIndex(const BoardItem &item, bool selected);

} // namespace BoardObjectGeometry
} // namespace velto
