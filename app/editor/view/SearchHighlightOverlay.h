#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/layout/EditorDocumentLayout.h"

#include <QList>

namespace velto {

// Paints search matches behind the text with the find-highlight colour.
class SearchHighlightOverlay final : public EditorOverlay {
public:
    Layer layer() const override { return Layer::belowText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

    void setMatches(QList<TextRange> matches) { m_matches = std::move(matches); }
    const QList<TextRange> &matches() const { return m_matches; }
    // The match the find bar has selected, drawn stronger.
    void setCurrent(std::optional<TextRange> current) { m_current = current; }

private:
    QList<TextRange> m_matches;
    std::optional<TextRange> m_current;
};

} // namespace velto
