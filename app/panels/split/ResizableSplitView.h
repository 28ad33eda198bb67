#pragma once

#include "app/panels/split/PointerDrag.h"
#include "app/panels/split/SplitLayoutMath.h"

#include <QLayout>
#include <QList>
#include <QWidget>

namespace velto {

class ResizableSplitView;

// The draggable divider between two panes of a split view: a line in its
// middle, 2 px in the accent colour while the pointer is over it.
class ResizableSplitHandle : public QWidget {
    Q_OBJECT
public:
    ResizableSplitHandle(ResizableSplitView *view, qsizetype index, QWidget *parent);
    bool isHovering() const { return m_hovering; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void report(double translation, bool ended);

    ResizableSplitView *m_view;
    qsizetype m_index;
    bool m_hovering = false;
    PointerDrag m_pointer;
    SplitLayoutMath::HandleDrag m_drag;
};

// Lays panes side by side with a handle between each two, sharing the
// width by weight while each pane keeps its minimum (SplitLayoutMath).
// When the minimums exceed the width, every pane shrinks below its minimum
// by the same share, and the row still ends at the right edge.
class SplitPaneLayout : public QLayout {
    Q_OBJECT
public:
    SplitPaneLayout(ResizableSplitView *view);
    ~SplitPaneLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    ResizableSplitView *m_view;
    QList<QLayoutItem *> m_items; // panes and handles, alternating
};

// Panes side by side, resized by dragging the handles between them. The
// weights change live during a drag; `weightsChanged` tells the host the
// final weights once per drag, for it to keep.
class ResizableSplitView : public QWidget {
    Q_OBJECT
public:
    ResizableSplitView(const QList<QWidget *> &panes, const QList<double> &initialWeights,
                       const QList<double> &minimumWidths, int handleWidth = 8, QWidget *parent = nullptr);

    // Weights the host passes later: taken when there is one per pane and
    // all are finite, else ignored.
    void setInitialWeights(const QList<double> &weights);

    const QList<double> &weights() const { return m_weights; }
    const QList<double> &minimumWidths() const { return m_minimums; }
    qsizetype paneCount() const { return m_panes.size(); }
    int handleWidth() const { return m_handleWidth; }
    // The pane widths for the view's current width.
    QList<double> paneWidths() const;
    ResizableSplitHandle *handle(qsizetype index) const { return m_handles.value(index); }

signals:
    void weightsChanged(const QList<double> &weights);

private:
    friend class ResizableSplitHandle;
    friend class SplitPaneLayout;
    QList<double> paneWidthsFor(double givenWidth) const;
    void handleResized(qsizetype index, double left, double right, bool ended);

    QList<QWidget *> m_panes;
    QList<ResizableSplitHandle *> m_handles;
    QList<double> m_weights;
    QList<double> m_minimums;
    int m_handleWidth;
    SplitPaneLayout *m_layout;
};

} // namespace velto
