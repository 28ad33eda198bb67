#pragma once

#include "app/editor/layout/EditorDocumentLayout.h"

namespace velto {

class CitationTextView;

// Dims the text outside the paragraph or sentence that holds the caret by
// washing it with the page colour, over every other mark, so the writer's
// eye rests on the focus. Recomputed on every paint: it follows the caret.
class FocusDimOverlay final : public EditorOverlay {
public:
    explicit FocusDimOverlay(CitationTextView &view) : m_view(view) {}

    Layer layer() const override { return Layer::aboveText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

private:
    CitationTextView &m_view;
};

} // namespace velto
