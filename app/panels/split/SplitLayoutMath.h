#pragma once

#include <QList>
#include <optional>
#include <utility>

// The arithmetic of the resizable side panel and of the split layout that
// shares a width between panes by weight while honouring each pane's
// minimum. Widths are device-independent pixels.
namespace velto::SplitLayoutMath {

// ---- Split layout -----------------------------------------------------------

// The weights a layout starts from: the host's when there is one per pane,
// else 1 each; each floored at 0.001 and divided by their sum (floored too).
QList<double> initialWeights(const QList<double> &requested, qsizetype paneCount);

// Weights the host passes later: none unless there is one per pane and all
// are finite; otherwise normalised as above.
std::optional<QList<double>> acceptedWeights(const QList<double> &requested, qsizetype paneCount);

// The width left for panes once the handles between them are taken.
double availableWidth(double givenWidth, qsizetype paneCount, double handleWidth);

// The pane widths for an available width: panes whose share would fall
// below their minimum get the minimum, and the rest is shared again by
// weight among the others, until every share holds. When the minimums
// together exceed the width, each pane gets its minimum scaled by the same
// factor, so the widths fill the width exactly. Nothing available: the
// minimums.
QList<double> paneWidths(double available, const QList<double> &weights, const QList<double> &minimums);

// The weights after the handle between panes `index` and `index + 1`
// reported new widths for them: every width divided by their sum.
QList<double> weightsAfterResize(QList<double> widths, qsizetype index, double left, double right);

// ---- The handle between two panes -------------------------------------------

struct Split {
    double left = 0;
    double right = 0;
    friend bool operator==(const Split &, const Split &) = default;
};

// The widths after dragging the handle `translation` to the right from the
// widths the drag started with. Their sum stays; each side keeps its minimum
// unless the minimums exceed half the sum, then half the sum.
Split split(const Split &start, double minimumLeft, double minimumRight, double translation);

// One drag of a handle: the widths at its start are kept from the first
// move to the end.
class HandleDrag {
public:
    // A move of the pointer; the widths to report (the drag goes on).
    Split move(const Split &current, double minimumLeft, double minimumRight, double translation);
    // The end of the drag; the final widths to report.
    Split end(const Split &current, double minimumLeft, double minimumRight, double translation);
    bool isDragging() const { return m_start.has_value(); }

private:
    std::optional<Split> m_start;
};

// ---- The resizable side panel -------------------------------------------------

struct Range {
    double lower = 0;
    double upper = 0;
    double clamp(double width) const;
};

// One drag of the panel's leading edge. The panel lies right of its edge,
// so dragging to the left widens it. The committed width is written once,
// at the end.
class PanelDrag {
public:
    // The width shown while dragging.
    double move(double committedWidth, const Range &range, double translation);
    // The width to commit.
    double end(double committedWidth, const Range &range, double translation);
    std::optional<double> previewWidth() const { return m_preview; }
    bool isDragging() const { return m_base.has_value(); }
    // The width the panel shows: the preview during a drag, else the
    // committed width clamped to the range.
    double shownWidth(double committedWidth, const Range &range) const;

private:
    std::optional<double> m_base;
    std::optional<double> m_preview;
};

} // namespace velto::SplitLayoutMath
