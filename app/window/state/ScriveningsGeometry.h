#pragma once

#include <QList>
#include <QUuid>
#include <QtGlobal>
#include <optional>

#include <utility>

namespace velto {

// Where the sections of a stack of documents lie in its scrolled column,
// top to bottom: each section's height (measured once it was built, else
// estimated from the length of its text), their tops, the sections a stretch
// of the column meets, and the place the writer looks at (a section and the
// distance into it) that stays put when heights above it change. Plain
// arithmetic: the stack builds only the sections this names.
class ScriveningsGeometry {
public:
    // Starts over with one estimated height per section.
    void reset(const QList<int> &estimates);
    // For each document of `now`, its index in `before` (-1 for one not
    // there), when `now` is `before` with documents inserted and removed
    // only, the others in their order and none twice, and at least one
    // kept; else nothing (a new list).
    static std::optional<QList<int>> keptInOrder(const QList<QUuid> &before, const QList<QUuid> &now);
    // Starts over for such a list (`kept` as keptInOrder gives it): a kept
    // section keeps its height, measured or not, a new one takes its
    // estimate, and the place looked at stays on its section (on the next
    // kept one below when that one went, at its top).
    void carryOver(const QList<int> &kept, const QList<int> &estimates);
    int count() const { return int(m_heights.size()); }

    int height(int index) const { return m_heights.at(index); }
    bool isMeasured(int index) const { return m_measured.at(index); }
    // A built section's own height; answers whether it changed.
    bool setMeasured(int index, int height);
    // A section's estimate, kept only while it was never measured.
    bool setEstimate(int index, int height);
    // Back to an estimate (a section that is no longer built keeps its last
    // measured height, which is the best guess there is).
    void forgetMeasure(int index) { m_measured[index] = false; }

    int top(int index) const;
    int bottom(int index) const { return top(index) + height(index); }
    int total() const;
    // The section at `y` (the last one below the end, the first above 0);
    // -1 when there are none.
    int indexAt(int y) const;
    // The first and last sections that meet [from, to); first > last when
    // none does.
    std::pair<int, int> sectionsMeeting(int from, int to) const;

    // The place looked at: `y` becomes a section and the distance into it.
    void anchorAt(int y);
    int anchorIndex() const { return m_anchorIndex; }
    int anchorOffset() const { return m_anchorOffset; }
    // The scroll position that shows the anchor where it was, held inside
    // [0, total - viewportHeight].
    int anchoredPosition(int viewportHeight) const;

    // The height a section with a text of `characters` UTF-16 units will
    // likely take: its fixed part (header and separator) plus `perUnit`
    // pixels a unit (learned from the sections measured so far).
    static int estimate(qint64 characters, int fixedPart, double perUnit);

    // A stretch of the column in the viewport's coordinates: [top, bottom).
    struct Span {
        int top = 0;
        int bottom = 0;
    };
    // The scroll position, from `position`, that brings `wanted` into a
    // viewport of `page` pixels, `margin` inside its edges, moving as little
    // as possible, and `along` with it when the two fit together (the caret
    // marking a match and the find field the writer types in: neither goes
    // out of sight while both can be seen).
    static int positionShowing(int position, int page, int margin, Span wanted, std::optional<Span> along = {});

private:
    void ensureTops() const;

    QList<int> m_heights;
    QList<bool> m_measured;
    mutable QList<int> m_tops; // prefix sums, rebuilt after a height changed
    mutable bool m_topsValid = false;
    int m_anchorIndex = 0;
    int m_anchorOffset = 0;
};

} // namespace velto
