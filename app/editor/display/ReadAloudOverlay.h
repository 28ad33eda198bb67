#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/layout/EditorDocumentLayout.h"

namespace velto {

// Tints the sentence being read aloud, under the text. Display only.
class ReadAloudOverlay final : public EditorOverlay {
public:
    // Answers whether the tint must be drawn again; length 0 clears it.
    bool setRange(TextRange range);
    TextRange range() const { return m_range; }

    Layer layer() const override { return Layer::belowText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

private:
    TextRange m_range{0, 0};
};

} // namespace velto
