#pragma once

#include <optional>

namespace velto {

// Whether a list that grows at its end (the assistant's chat) keeps its
// newest row in view. It follows from the start, after a row is added and
// when a turn starts (its progress line and Cancel come last); a writer who
// scrolls up to read lets go, and one who scrolls back to the bottom is
// followed again. Rows lay themselves out a moment after they are added,
// so the list's height keeps changing after the row came: every change of
// the scroll range is answered while following. Plain positions of a
// vertical scroll bar.
class NewestRowFollow {
public:
    // A row was added or a turn began: back to the newest row.
    void follow() { m_following = true; }
    bool following() const { return m_following; }

    // The scroll bar's range changed; the position to scroll to, none to
    // stay where the writer is.
    std::optional<int> rangeChanged(int maximum) const
    {
        return m_following ? std::optional<int>(maximum) : std::nullopt;
    }
    // The scroll bar moved (the writer, or the list following).
    void moved(int value, int maximum) { m_following = value >= maximum; }

private:
    bool m_following = true;
};

} // namespace velto
