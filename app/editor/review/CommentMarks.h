#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/layout/EditorDocumentLayout.h"

#include <QColor>
#include <QList>
#include <QString>

namespace velto {

class CitationTextView;

namespace CommentMarks {

// The passages of open comments in a text: the highlighted text (without
// its markup) of every highlight with text in it, except a highlight whose
// every comment is resolved. A text without comment markup has none.
QList<TextRange> passages(const QString &text);

// Ranges moved with an edit (the edited range as it is after the edit,
// and the change in length) until they are found again: those after the
// edit move by the change, one holding the edit grows or shrinks with it,
// one the edit cut into is dropped.
QList<TextRange> shifted(const QList<TextRange> &ranges, TextRange edited, qint64 changeInLength);

// The tint under a commented passage.
QColor tint();

} // namespace CommentMarks

// Tints the passages of open comments under the text of the visible
// paragraphs, from the ranges of its last recomputation; ranges that now
// run past the end of the text wait for the next one. Display only: the
// text, the document and the undo history are never touched.
class CommentMarksOverlay final : public EditorOverlay {
public:
    explicit CommentMarksOverlay(CitationTextView &view) : m_view(view) {}

    Layer layer() const override { return Layer::belowText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

    // Recomputes the passages from the view's text; repaints when they moved.
    void recompute();
    // Keeps the ranges on their passages between recomputations.
    void follow(TextRange edited, qint64 changeInLength);
    const QList<TextRange> &ranges() const { return m_ranges; }

private:
    CitationTextView &m_view;
    QList<TextRange> m_ranges;
};

} // namespace velto
