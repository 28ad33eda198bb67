#pragma once

#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/view/CitationTextView.h"
#include "VeltoCore/foundation/TextRange.h"

#include <optional>

namespace velto {

// Dims the text outside the paragraph or sentence that holds the caret by
// washing it with the page colour, over every other mark, so the writer's
// eye rests on the focus. Recomputed on every paint: it follows the caret.
class FocusDimOverlay final : public EditorOverlay {
public:
    explicit FocusDimOverlay(CitationTextView &view) : m_view(view) {}

    Layer layer() const override { return Layer::aboveText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

    // After the caret moved: the paragraphs that left the focus and those
    // that came into it are painted again, and nothing else; typing inside
    // the focus costs no repaint beyond what the edit itself paints.
    void caretMoved();
    // After an edit, so the focus last painted moves with the text.
    void textEdited(int from, int removed, int added);

private:
    void updateParagraphsOf(TextRange range);

    CitationTextView &m_view;
    std::optional<TextRange> m_painted;
    FocusMode m_paintedMode = FocusMode::off;
};

} // namespace velto
