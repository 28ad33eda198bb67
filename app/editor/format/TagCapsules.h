#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/layout/EditorDocumentLayout.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QTextLayout>

namespace velto {

class CitationTextView;

// Inline #tags drawn as tinted capsules behind their text. The highlighter
// marks tag runs on the paragraphs' formats; the tag the caret touches
// shows as plain text so the writer sees what they type.
namespace TagCapsules {

struct Run {
    TextRange range; // in the document
    QString name;
    friend bool operator==(const Run &, const Run &) = default;
};

// The tag runs of one paragraph's formats (positions relative to the
// paragraph, as its layout holds them), merged where a tag's formats were
// split by other styling, in text order, at document positions; a tag
// whose text is hidden has none.
QList<Run> runsOf(const QList<QTextLayout::FormatRange> &formats, qint64 paragraphStart);
// The runs that show a capsule: every one but the run an empty selection
// touches (both ends included).
QList<Run> shown(const QList<Run> &runs, TextRange selection);
// The capsule around a tag's text: the slot the layout gives the text
// narrowed to the text's own height, widened by 4.5 points at the sides
// and 1.5 above and below.
QRectF capsuleRect(const QRectF &slot, double textHeight);
// The positions whose paragraphs are redrawn when the caret moves: where
// it was and where it is, each clamped to the text, once each.
QList<qint64> refreshPositions(qint64 previous, qint64 current, qint64 textLength);

} // namespace TagCapsules

// Paints the capsules of the visible paragraphs under their text, and
// redraws the paragraphs the caret leaves and enters. Display only.
class TagCapsuleOverlay final : public EditorOverlay {
public:
    explicit TagCapsuleOverlay(CitationTextView &view);

    Layer layer() const override { return Layer::belowText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

    // After a selection change: repaints the paragraphs at the previous and
    // the current caret when they hold tags, and remembers the caret.
    void refreshTagParagraphs();

private:
    bool isShown() const;
    void drawCapsule(QPainter &painter, const QRectF &capsule, const QColor &fill, const QColor &stroke);
    CitationTextView &m_view;
    qint64 m_previousCaret = 0;
    // Capsules drawn once per colour, height and screen scale.
    QHash<QString, QPixmap> m_pictures;
};

} // namespace velto
