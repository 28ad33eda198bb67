#pragma once

#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/lint/StyleCheck.h"

#include <QColor>

namespace velto {

class CitationTextView;

// Paints the style check's tints under the text from the marks of its last
// recomputation; marks that now run past the end of the text are skipped
// until the next one. Display only.
class StyleCheckOverlay final : public EditorOverlay {
public:
    explicit StyleCheckOverlay(CitationTextView &view) : m_view(view) {}

    Layer layer() const override { return Layer::belowText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

    // Recomputes the marks from the view's text and settings.
    void recompute();
    const QList<StyleCheck::Mark> &marks() const { return m_marks; }

    static QColor color(StyleCheck::Category category);

private:
    CitationTextView &m_view;
    QList<StyleCheck::Mark> m_marks;
};

} // namespace velto
