#include "VeltoCore/live/KeysTakenOutUnseen.h"

#include "VeltoCore/live/LiveDocSession.h"

#include <algorithm>
#include <utility>

namespace velto {

void KeysTakenOutUnseen::joined(const QString &base, const QString &wanted, const QString &current,
                                const QString &joined)
{
    const std::optional<LocalTextEdit> seenEdit = LocalTextEdit::between(base, wanted);
    const std::optional<LocalTextEdit> sharedEdit = LocalTextEdit::between(current, joined);
    if (!seenEdit || !sharedEdit || seenEdit->removed == 0 || seenEdit->inserted.isEmpty()
        || sharedEdit->inserted != seenEdit->inserted)
        return;
    const QString seen = base.mid(qsizetype(seenEdit->position), qsizetype(seenEdit->removed));
    const QString taken = current.mid(qsizetype(sharedEdit->position), qsizetype(sharedEdit->removed));
    const qsizetype size = seen.size() - taken.size();
    if (size <= 0 || taken.isEmpty())
        return;
    // The other's keys: what the window's stretch holds that the shared
    // one lacks, in one piece.
    qsizetype k = 0;
    while (k < taken.size() && seen.at(k) == taken.at(k))
        ++k;
    if (QStringView(seen).mid(k + size) != QStringView(taken).mid(k))
        return;
    m_state = State{Stage::typed, qsizetype(sharedEdit->position), seenEdit->inserted, seen, k,
                    seen.mid(k, size), std::nullopt};
}

void KeysTakenOutUnseen::localEdit(qsizetype at, qsizetype removed, QStringView inserted)
{
    if (!m_state)
        return;
    State &s = *m_state;
    if (s.stage == Stage::typed) {
        // The edit as it changes the keys, read whole (a comparison of
        // texts leaves out what they share at either end).
        const QStringView typed(s.text);
        const qsizetype from = at - s.at;
        const bool inside = from >= 0 && from + removed <= typed.size();
        const QString keys =
            inside ? typed.first(from).toString() + inserted.toString() + typed.mid(from + removed).toString()
                   : QString();
        if (!keys.isEmpty()) {
            // Keys typed on from them, or the Undo of them all.
            if (s.theirs && *s.theirs > s.at)
                *s.theirs += keys.size() - typed.size();
            if (keys == s.seen)
                s.stage = Stage::putBack;
            s.text = keys;
            return;
        }
    }
    m_state.reset(); // any other change of the writer's own
}

void KeysTakenOutUnseen::remoteEdit(qsizetype at, qsizetype removed, QStringView inserted)
{
    if (!m_state)
        return;
    State &s = *m_state;
    const qsizetype end = s.at + s.text.size();
    if (!s.theirs && s.stage != Stage::putBack && removed == 0 && inserted == s.keys && (at == s.at || at == end)) {
        s.theirs = at;
        if (at == s.at)
            s.at += inserted.size();
        return;
    }
    // Once this writer's copy went, only the other's next edit can be their
    // Undo: the same keys typed there later are new.
    if (s.stage == Stage::outAgain) {
        m_state.reset();
        return;
    }
    const qsizetype from = s.theirs ? std::min(s.at, *s.theirs) : s.at;
    const qsizetype to = s.theirs ? std::max(end, *s.theirs + s.keys.size()) : end;
    if (at + removed <= from) {
        const qsizetype moved = inserted.size() - removed;
        s.at += moved;
        if (s.theirs)
            *s.theirs += moved;
    } else if (at < to) {
        m_state.reset(); // the edit meets them
    }
}

std::vector<PutBackEdit> KeysTakenOutUnseen::dueIn(const crdt::Text &shared)
{
    m_next.reset();
    if (!m_state || m_state->stage == Stage::typed)
        return {};
    const State s = *m_state;
    const QString text = shared.toString();
    const qsizetype n = s.text.size();
    const qsizetype h = s.keys.size();
    const qsizetype k = s.keysAt;
    // The client whose hand put in all of [at, at + size).
    const auto hand = [&](qsizetype at, qsizetype size) -> std::optional<std::uint64_t> {
        const std::optional<std::uint64_t> first = shared.clientAt(std::uint64_t(at));
        for (qsizetype i = 1; i < size; ++i)
            if (shared.clientAt(std::uint64_t(at + i)) != first)
                return std::nullopt;
        return first;
    };
    const std::optional<std::uint64_t> own = hand(s.at, n);
    if (QStringView(text).mid(s.at, n) != s.text || !own) {
        forget();
        return {};
    }
    const bool after = s.theirs && *s.theirs == s.at + n;
    const bool before = s.theirs && *s.theirs + h == s.at;
    std::optional<std::uint64_t> other;
    if ((after || before) && QStringView(text).mid(*s.theirs, h) == s.keys)
        other = hand(*s.theirs, h);
    const bool theirsThere = other && *other != *own;
    std::vector<PutBackEdit> edits;
    if (s.stage == Stage::putBack && !theirsThere) {
        // Nobody put them back: this writer's Undo takes back only its own
        // removal, and its copy of them goes.
        State next = s;
        next.stage = Stage::outAgain;
        next.text = s.seen.first(k) + s.seen.mid(k + h);
        next.theirs.reset();
        m_next = std::move(next);
        edits.push_back({s.at + k, h, {}});
    } else if (theirsThere) {
        // The other's copy of them stays, this writer's keys around it.
        const QString &mine = s.text;
        const qsizetype rest = s.stage == Stage::putBack ? k + h : k; // after their keys in `mine`
        if (after)
            edits = {{s.at + k, n - k, {}}, {s.at + k + h, 0, mine.mid(rest)}};
        else
            edits = {{s.at, rest, {}}, {s.at - h, 0, mine.first(k)}};
        std::erase_if(edits, [](const PutBackEdit &edit) { return edit.removed == 0 && edit.inserted.isEmpty(); });
        m_state.reset();
    }
    return edits;
}

void KeysTakenOutUnseen::applied()
{
    m_state = std::exchange(m_next, std::nullopt);
}

void KeysTakenOutUnseen::forget()
{
    m_state.reset();
    m_next.reset();
}

} // namespace velto
