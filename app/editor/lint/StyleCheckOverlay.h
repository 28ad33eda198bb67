#pragma once

#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/lint/StyleCheck.h"

#include <QColor>
#include <memory>

namespace velto {

class CitationTextView;

// Paints the style check's tints under the text from the marks of its last
// recomputation; marks that now run past the end of the text are skipped
// until the next one. Display only.
//
// The marks are found on a worker thread over a copy of the text (the
// whole text is read, which a keystroke must never wait for); they are
// taken when they arrive only if the text is still the one they were found
// in, and the next recomputation after a pause tries again otherwise.
class StyleCheckOverlay final : public EditorOverlay {
public:
    explicit StyleCheckOverlay(CitationTextView &view);
    ~StyleCheckOverlay() override;

    Layer layer() const override { return Layer::belowText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

    // Recomputes the marks from the view's text and settings.
    void recompute();
    const QList<StyleCheck::Mark> &marks() const { return m_marks; }
    // Whether a recomputation is still running.
    bool isRecomputing() const { return m_pending > 0; }

    static QColor color(StyleCheck::Category category);

private:
    CitationTextView &m_view;
    QList<StyleCheck::Mark> m_marks;
    // Answers of an older recomputation are dropped.
    quint64 m_generation = 0;
    int m_pending = 0;
    std::shared_ptr<StyleCheckOverlay *> m_self;
};

} // namespace velto
