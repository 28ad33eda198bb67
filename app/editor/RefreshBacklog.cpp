/*
 * Keeps the waiting stretches as a sorted list without overlaps, so the search for a visible step
 * can stop early and the first entry is the earliest in the text. Adding, editing and finishing a
 * step each rewrite that list. The two run loops ask for a step, strike it out, and only then hand
 * it to the caller's work. Edits made between steps have to be reported here, or later steps would
 * cover the wrong text.
 */
#include "app/editor/RefreshBacklog.h"

#include <algorithm>

namespace velto {

void RefreshBacklog::add(TextRange range)
{
    if (range.length <= 0 || range.isAbsent())
        return;
    qint64 start = range.location;
    qint64 end = range.end();
    QList<TextRange> next;
    next.reserve(m_ranges.size() + 1);
    bool placed = false;
    // Both comparisons are strict, so stretches that merely touch are merged: adding 10 to 20 to a
    // list of 0 to 10 and 30 to 40 gives 0 to 20 and 30 to 40.
    for (const TextRange &r : std::as_const(m_ranges)) {
        if (r.end() < start) {
            next.append(r);
        } else if (r.location > end) {
            if (!placed) {
                next.append(TextRange::fromBounds(start, end));
                placed = true;
            }
            next.append(r);
        } else {
            start = std::min(start, r.location);
            end = std::max(end, r.end());
        }
    }
    if (!placed)
        next.append(TextRange::fromBounds(start, end));
    m_ranges = std::move(next);
}

void RefreshBacklog::edited(qint64 location, qint64 removed, qint64 added)
{
    const qint64 removedEnd = location + removed;
    const qint64 delta = added - removed;
    QList<TextRange> moved;
    moved.reserve(m_ranges.size());
    // With 100 to 200 waiting, replacing 10 units at 150 by 30 gives 100 to 220. Text inserted
    // exactly at either edge of a stretch is not taken in.
    for (TextRange r : std::as_const(m_ranges)) {
        if (r.end() <= location) {
            // before the edit
        } else if (r.location >= removedEnd) {
            r.location += delta;
        } else {
            // The edit falls in it (or over it): it covers what was
            // inserted there too.
            r = TextRange::fromBounds(std::min(r.location, location), std::max(r.end() + delta, location + added));
        }
        // A stretch whose text was deleted with nothing put in its place ends up empty and is
        // dropped.
        if (r.length > 0)
            moved.append(r);
    }
    // Grown stretches may now touch their neighbours.
    m_ranges.clear();
    for (const TextRange &r : std::as_const(moved))
        add(r);
}

std::optional<TextRange> RefreshBacklog::nextStep(TextRange visible) const
{
    if (m_ranges.isEmpty())
        return std::nullopt;
    if (!visible.isAbsent() && visible.length > 0) {
        for (const TextRange &r : m_ranges) {
            if (r.location >= visible.end())
                break;
            if (r.end() <= visible.location)
                continue;
            const qint64 start = std::max(r.location, visible.location);
            // With 0 to 10000 waiting and 6000 to 8000 visible, the step is 6000 to 8000; a longer
            // visible part is cut at stepUnits.
            const qint64 end = std::min({r.end(), visible.end(), start + stepUnits});
            return TextRange::fromBounds(start, end);
        }
    }
    const TextRange &first = m_ranges.first();
    return TextRange(first.location, std::min(first.length, stepUnits));
}

void RefreshBacklog::done(TextRange step)
{
    if (step.length <= 0)
        return;
    QList<TextRange> next;
    next.reserve(m_ranges.size() + 1);
    for (const TextRange &r : std::as_const(m_ranges)) {
        if (!r.intersects(step)) {
            next.append(r);
            continue;
        }
        // A step from the middle leaves two pieces: 0 to 10000 without 6000 to 8000 becomes 0 to
        // 6000 and 8000 to 10000.
        if (r.location < step.location)
            next.append(TextRange::fromBounds(r.location, step.location));
        if (r.end() > step.end())
            next.append(TextRange::fromBounds(step.end(), r.end()));
    }
    m_ranges = std::move(next);
}

void RefreshBacklog::runVisible(TextRange visible, const std::function<void(TextRange)> &work)
{
    while (const std::optional<TextRange> step = nextStep(visible)) {
        // Once nothing visible waits, nextStep falls back to the first stretch elsewhere, which
        // must not be worked here.
        if (!step->intersects(visible))
            return;
        // Struck out before the work runs, so anything the work adds again stays waiting.
        done(*step);
        work(*step);
    }
}

bool RefreshBacklog::runSlice(TextRange visible, qint64 budgetNs, const std::function<void(TextRange)> &work,
                              const std::function<qint64()> &clock)
{
    const qint64 start = clock();
    while (const std::optional<TextRange> step = nextStep(visible)) {
        done(*step);
        work(*step);
        // The clock is read after the work, so even a spent budget gets one step done.
        if (clock() - start >= budgetNs)
            break;
    }
    return !isEmpty();
}

} // namespace velto
