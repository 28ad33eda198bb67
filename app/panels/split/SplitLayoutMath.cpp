/*
 * Computes widths and weights for the split layout and the side panel without touching a widget.
 * Weights are normalised on the way in, turned into widths by paneWidths, and turned back into
 * weights after a drag. HandleDrag and PanelDrag hold the only state: the starting point of the
 * drag in progress, plus a preview for the panel. Both set that start at the first move and clear
 * it in end, so each drag must finish with end before the next begins.
 */
#include "app/panels/split/SplitLayoutMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velto::SplitLayoutMath {

namespace {

// Keeps every normalised weight above zero and every divisor away from zero.
constexpr double floorValue = 0.001;

double flooredSum(const QList<double> &values)
{
    return std::max(floorValue, std::accumulate(values.begin(), values.end(), 0.0));
}

QList<double> floored(const QList<double> &values)
{
    QList<double> result;
    result.reserve(values.size());
    for (const double value : values)
        result.append(std::max(floorValue, value));
    return result;
}

QList<double> dividedBy(QList<double> values, double total)
{
    for (double &value : values)
        value /= total;
    return values;
}

// Each value floored, over the floored sum of the values as given.
QList<double> normalised(const QList<double> &values) { return dividedBy(floored(values), flooredSum(values)); }

} // namespace

QList<double> initialWeights(const QList<double> &requested, qsizetype paneCount)
{
    // The results need not add up to exactly 1, because paneWidths divides by the sum of the
    // weights again.
    if (requested.size() == paneCount)
        return normalised(requested);
    return normalised(QList<double>(paneCount, 1.0));
}

std::optional<QList<double>> acceptedWeights(const QList<double> &requested, qsizetype paneCount)
{
    if (requested.size() != paneCount)
        return std::nullopt;
    // An infinite weight would make the sum infinite and turn its own share into NaN.
    if (!std::all_of(requested.begin(), requested.end(), [](double w) { return std::isfinite(w); }))
        return std::nullopt;
    // Here the sum is of the floored values.
    const QList<double> values = floored(requested);
    return dividedBy(values, flooredSum(values));
}

double availableWidth(double givenWidth, qsizetype paneCount, double handleWidth)
{
    // Without panes there are no handles, rather than -1.
    const qsizetype handles = std::max<qsizetype>(0, paneCount - 1);
    return givenWidth - double(handles) * handleWidth;
}

QList<double> paneWidths(double available, const QList<double> &weights, const QList<double> &minimums)
{
    const qsizetype n = weights.size();
    const auto minimum = [&](qsizetype i) { return i < minimums.size() ? minimums[i] : 0.0; };
    QList<double> widths(n, 0.0);
    if (n == 0)
        return widths;
    if (available <= 0) {
        for (qsizetype i = 0; i < n; ++i)
            widths[i] = minimum(i);
        return widths;
    }
    // A window narrower than every pane's minimum: each pane gives up the
    // same share of its minimum, so the row ends at the edge and the last
    // pane (the preview) is not cut off.
    double minimumSum = 0;
    for (qsizetype i = 0; i < n; ++i)
        minimumSum += std::max(0.0, minimum(i));
    // Minimums of 200 and 300 in a width of 250 give 100 and 150. Negative minimums count as 0.
    if (minimumSum > available) {
        for (qsizetype i = 0; i < n; ++i)
            widths[i] = std::max(0.0, minimum(i)) * available / minimumSum;
        return widths;
    }
    QList<bool> free(n, true);
    double remaining = available;
    // Each pass either shares out the rest and returns, or fixes at least one pane at its minimum,
    // so the loop ends after at most n passes. For 600 px, weights 0.1, 0.4, 0.5 and minimums 200,
    // 180, 0, the first pass fixes pane 0 at 200. The second offers pane 1 about 178 of the
    // remaining 400 and fixes it at 180, and the third gives pane 2 the last 220.
    while (std::find(free.begin(), free.end(), true) != free.end()) {
        double weightSum = 0;
        for (qsizetype i = 0; i < n; ++i)
            if (free[i])
                weightSum += weights[i];
        weightSum = std::max(floorValue, weightSum);
        // Short panes are collected first and fixed afterwards, so all are judged against the same
        // remaining width and weight sum.
        QList<qsizetype> shortPanes;
        for (qsizetype i = 0; i < n; ++i)
            if (free[i] && minimum(i) > remaining * weights[i] / weightSum)
                shortPanes.append(i);
        if (shortPanes.isEmpty()) {
            for (qsizetype i = 0; i < n; ++i)
                if (free[i])
                    widths[i] = remaining * weights[i] / weightSum;
            return widths;
        }
        for (const qsizetype i : shortPanes) {
            widths[i] = minimum(i);
            remaining -= minimum(i);
            free[i] = false;
        }
    }
    return widths;
}

QList<double> weightsAfterResize(QList<double> widths, qsizetype index, double left, double right)
{
    if (index < 0 || index + 1 >= widths.size())
        return normalised(widths);
    // Widths 300, 200, 500 with 350 and 150 reported for index 0 become weights 0.35, 0.15 and
    // 0.5.
    widths[index] = left;
    widths[index + 1] = right;
    return dividedBy(widths, flooredSum(widths));
}

Split split(const Split &start, double minimumLeft, double minimumRight, double translation)
{
    const double total = start.left + start.right;
    // Capping at half the total keeps the two limits from crossing. Widths 300 and 200 with
    // minimums of 200 let the left side range from 200 to 300; with minimums of 300 both sides are
    // held at 250.
    const double minLeft = std::min(minimumLeft, total / 2);
    const double minRight = std::min(minimumRight, total / 2);
    const double left = std::min(std::max(minLeft, start.left + translation), std::max(minLeft, total - minRight));
    return {left, total - left};
}

Split HandleDrag::move(const Split &current, double minimumLeft, double minimumRight, double translation)
{
    // Later moves ignore `current`, which has already moved. From 300, translations 10 and then 15
    // give 310 and 315; adding to the live width would give 325.
    if (!m_start)
        m_start = current;
    return split(*m_start, minimumLeft, minimumRight, translation);
}

Split HandleDrag::end(const Split &current, double minimumLeft, double minimumRight, double translation)
{
    // Without an earlier move the drag starts from the current widths.
    const Split result = split(m_start.value_or(current), minimumLeft, minimumRight, translation);
    m_start.reset();
    return result;
}

double Range::clamp(double width) const { return std::min(std::max(width, lower), upper); }

double PanelDrag::move(double committedWidth, const Range &range, double translation)
{
    // The base is the clamped width, so a committed 600 in a range up to 500 starts at 500 and the
    // edge follows the pointer at once.
    if (!m_base)
        m_base = range.clamp(committedWidth);
    m_preview = range.clamp(*m_base - translation);
    return *m_preview;
}

double PanelDrag::end(double committedWidth, const Range &range, double translation)
{
    const double start = m_base.value_or(range.clamp(committedWidth));
    m_base.reset();
    // With the preview gone, shownWidth falls back to the committed width, which the caller must
    // set to the result.
    m_preview.reset();
    return range.clamp(start - translation);
}

double PanelDrag::shownWidth(double committedWidth, const Range &range) const
{
    return m_preview.value_or(range.clamp(committedWidth));
}

} // namespace velto::SplitLayoutMath
