#pragma once

#include "app/panels/split/PointerDrag.h"
#include "app/panels/split/SplitLayoutMath.h"

#include <QPointer>
#include <QWidget>

namespace velto {

class ResizablePanel;

// The grab area of a panel's leading edge, on the panel's side of its
// 1 px divider line.
class PanelEdgeHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int grabWidth = 24;
    explicit PanelEdgeHandle(ResizablePanel *panel);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ResizablePanel *m_panel;
    PointerDrag m_drag;
};

// A side panel on the window's right with a draggable leading edge. Its
// width stays inside `range`; dragging shows the new width live and
// commits it once, at the end (`widthCommitted`), for the host to keep.
class ResizablePanel : public QWidget {
    Q_OBJECT
public:
    ResizablePanel(QWidget *content, SplitLayoutMath::Range range, double width, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    // The committed width (the host's); shown clamped to the range.
    double committedWidth() const { return m_width; }
    void setCommittedWidth(double width);
    double shownWidth() const { return m_drag.shownWidth(m_width, m_range); }
    const SplitLayoutMath::Range &range() const { return m_range; }

signals:
    void widthCommitted(double width);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class PanelEdgeHandle;
    void dragMoved(double translation);
    void dragEnded(double translation);
    void applyWidth();

    QPointer<QWidget> m_content;
    SplitLayoutMath::Range m_range;
    double m_width;
    SplitLayoutMath::PanelDrag m_drag;
    PanelEdgeHandle *m_edge;
};

} // namespace velto
