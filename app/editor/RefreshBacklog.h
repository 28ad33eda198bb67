#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <functional>
#include <optional>

namespace velto {

// The stretches of a text whose paragraphs still wait for their formats to
// be built again after a pass changed what hides in them: a large text's
// paragraphs are rebuilt a step at a time between the window's events, the
// stretch on screen first, so no pass holds the window up. The stretches
// move with the edits made meanwhile. Doing a step twice does no harm: a
// paragraph whose formats already match its marks is left alone.
class RefreshBacklog {
public:
    // A step covers at most this many units (a few milliseconds of work).
    static constexpr qint64 stepUnits = 4096;

    // Adds a stretch (merged with those it touches).
    void add(TextRange range);
    void clear() { m_ranges.clear(); }
    bool isEmpty() const { return m_ranges.isEmpty(); }
    // Sorted, disjoint, none empty.
    const QList<TextRange> &ranges() const { return m_ranges; }

    // An edit, against the text before it: stretches after it move, one it
    // falls inside grows or shrinks with it.
    void edited(qint64 location, qint64 removed, qint64 added);

    // The next step: the first waiting part of `visible` if any, else the
    // start of the first stretch; at most stepUnits long.
    std::optional<TextRange> nextStep(TextRange visible) const;
    // Takes a step's stretch out of the backlog.
    void done(TextRange step);

    // Works through the steps inside `visible`, whatever they take.
    void runVisible(TextRange visible, const std::function<void(TextRange)> &work);
    // Works through steps, visible ones first, until none is left or
    // `budgetNs` has passed on `clock` (checked after each step). Answers
    // whether steps are left.
    bool runSlice(TextRange visible, qint64 budgetNs, const std::function<void(TextRange)> &work,
                  const std::function<qint64()> &clock);

private:
    QList<TextRange> m_ranges;
};

} // namespace velto
