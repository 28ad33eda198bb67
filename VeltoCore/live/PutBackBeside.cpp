#include "VeltoCore/live/PutBackBeside.h"

namespace velto {

namespace {

// `outer` is `inner`, or begins or ends with it: the put-back of a removal
// that held the other at its start or its end.
bool holdsAtAnEdge(QStringView outer, QStringView inner)
{
    return !inner.isEmpty() && (outer.startsWith(inner) || outer.endsWith(inner));
}

} // namespace

void PutBackBeside::localEdit(qsizetype at, QStringView removed, QStringView inserted)
{
    const bool putsBack = removed.isEmpty() && !inserted.isEmpty() && m_removal && m_removal->at == at
                          && m_removal->text == inserted;
    m_putBack.reset();
    if (putsBack)
        m_putBack = std::move(*m_removal);
    if (!removed.isEmpty() && inserted.isEmpty()) {
        // Keys taken out one after the other (Backspace, Delete) are one
        // removal, as one Undo puts them back.
        if (m_removal && at + removed.size() == m_removal->at && m_removal->takenBefore.isEmpty())
            m_removal = Stretch{at, removed.toString() + m_removal->text, {}, m_removal->takenAfter};
        else if (m_removal && at == m_removal->at && m_removal->takenAfter.isEmpty())
            m_removal->text += removed;
        else
            m_removal = Stretch{at, removed.toString(), {}, {}};
    } else {
        m_removal.reset();
    }
}

void PutBackBeside::follow(std::optional<Stretch> &stretch, qsizetype width, qsizetype at, qsizetype removed,
                           qsizetype inserted, QStringView removedText)
{
    if (!stretch)
        return;
    const qsizetype start = stretch->at;
    const qsizetype end = start + width;
    const bool told = removedText.size() == removed;
    if (width == 0 && at <= start && at + removed >= start) {
        // An edit that reaches the place: where text was put in there an
        // Undo's text is no longer alone; where text around it went out
        // (another writer's removal that overlapped this one) the place is
        // where that removal was, and what it took out there is noted.
        if (inserted > 0 || !told) {
            stretch.reset();
            return;
        }
        stretch->takenBefore.prepend(removedText.first(start - at));
        stretch->takenAfter += removedText.mid(start - at);
        stretch->at = at;
        return;
    }
    if (at + removed <= start) {
        stretch->at += inserted - removed; // before it (text put in at its start too)
        if (at + removed == start && inserted == 0 && told)
            stretch->takenBefore.prepend(removedText);
    } else if (at < end) {
        stretch.reset(); // the edit meets it
    } else if (at == end && inserted == 0 && told) {
        stretch->takenAfter += removedText;
    }
}

std::optional<qsizetype> PutBackBeside::remoteEdit(qsizetype at, qsizetype removed, QStringView inserted,
                                                   QStringView removedText)
{
    std::optional<qsizetype> copy;
    if (m_putBack && removed == 0 && !inserted.isEmpty()
        && (at == m_putBack->at || at == m_putBack->at + m_putBack->text.size())
        && (holdsAtAnEdge(inserted, m_putBack->text) || holdsAtAnEdge(m_putBack->text, inserted)
            || !m_putBack->takenBefore.isEmpty() || !m_putBack->takenAfter.isEmpty()))
        copy = at;
    if (m_putBack)
        follow(m_putBack, m_putBack->text.size(), at, removed, inserted.size(), removedText);
    follow(m_removal, 0, at, removed, inserted.size(), removedText);
    return copy;
}

void PutBackBeside::forget()
{
    m_removal.reset();
    m_putBack.reset();
}

std::vector<PutBackEdit> keepOnce(const PutBackBeside::Stretch &mine, QStringView theirs, bool theirsBefore,
                                  bool mineIsHigher)
{
    const QStringView text(mine.text);
    const qsizetype n = text.size();
    const qsizetype m = theirs.size();
    const qsizetype p = mine.at;
    const std::vector<PutBackEdit> takeOutMine{{p, n, {}}};
    if (theirs == text) // one removal undone twice
        return mineIsHigher ? takeOutMine : std::vector<PutBackEdit>{};
    const QStringView before(mine.takenBefore);
    const QStringView after(mine.takenAfter);
    // The other's removal: what it took out beside this one, around the
    // keys both took out.
    const qsizetype k = m - before.size() - after.size();
    if (k <= 0 || !theirs.startsWith(before) || !theirs.endsWith(after))
        return {};
    const QStringView shared = theirs.mid(before.size(), k);
    if (before.isEmpty() && after.isEmpty()) {
        // Nothing was seen going beside this removal: where the other's
        // copy holds all of this one at an edge, that removal held this one
        // (its keys beyond it went out before this removal), and this copy
        // goes; otherwise this removal held all of the other's.
        if (holdsAtAnEdge(theirs, text))
            return takeOutMine;
        return {};
    }
    if (shared == text)
        return takeOutMine; // the other's removal held all of this one
    if (!before.isEmpty() && !after.isEmpty())
        return {};
    if (!mineIsHigher)
        return {};
    if (!before.isEmpty()) {
        // This removal went on from inside the other's: the shared keys end
        // theirs and begin mine, and the rest of mine comes after theirs.
        if (!text.startsWith(shared))
            return {};
        if (theirsBefore)
            return {{p, k, {}}};
        return {{p + n + m, 0, text.mid(k).toString()}, {p, n, {}}};
    }
    // This removal ran on into the other's: the shared keys end mine and
    // begin theirs, and the rest of mine comes before theirs.
    if (!text.endsWith(shared))
        return {};
    if (!theirsBefore)
        return {{p + n - k, k, {}}};
    return {{p, n, {}}, {p - m, 0, text.first(n - k).toString()}};
}

} // namespace velto
