#pragma once

#include "app/editor/EditorInputs.h"
#include "app/editor/layout/EditorDocumentLayout.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

namespace velto {

// Draws the carets and selections of the people editing the same document:
// a bar in their colour with a name tag, and a translucent tint over what
// they selected. Display only; it never takes a click, a key or the focus.
class RemoteCaretOverlay final : public EditorOverlay {
public:
    struct Mark {
        QList<QRectF> selection;
        QRectF caret; // null when not drawn
        QRectF tag;
        QString label;
        QColor color;
    };

    // Each answers whether the overlay must be drawn again (a caret that
    // changed only its colour does not count).
    bool setCarets(const QList<RemoteCaret> &carets);
    bool setShowsCarets(bool show);
    bool setShowsSelections(bool show);
    const QList<RemoteCaret> &carets() const { return m_carets; }

    // The marks of every caret, in document coordinates, from the layout.
    QList<Mark> marks(const EditorDocumentLayout &layout, qint64 textLength) const;
    // Where a name tag goes for a caret: above it, or below on the first row.
    static QRectF tagRect(const QRectF &caret, const QSizeF &textSize);
    static QString label(const RemoteCaret &caret) { return caret.name.isEmpty() ? QStringLiteral("?") : caret.name; }

    Layer layer() const override { return Layer::aboveText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

private:
    QList<RemoteCaret> m_carets;
    bool m_showCarets = true;
    bool m_showSelections = true;
};

} // namespace velto
