#pragma once

#include "app/editor/layout/EditorDocumentLayout.h"

#include <QColor>

namespace velto {

struct ConcealMarks;

// What concealment does to geometry and drawing: a paragraph hidden whole
// (its text and its line break) takes no room; a line holding a picture
// grows to the picture's height plus 6; a citation run shown as a label has
// the label drawn where its first character was spaced out for it.
class ConcealGeometry final : public BlockGeometryHook, public EditorOverlay {
public:
    explicit ConcealGeometry(const ConcealMarks &marks) : m_marks(marks) {}

    bool isCollapsed(const QTextBlock &block) const override;
    double minimumLineHeight(const QTextBlock &block, const QTextLine &line) const override;

    Layer layer() const override { return Layer::aboveText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

private:
    const ConcealMarks &m_marks;
};

} // namespace velto
