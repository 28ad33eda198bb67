#include "VeltoCore/live/PutBackWatch.h"

#include <algorithm>
#include <utility>

namespace velto {

void PutBackWatch::localEdit(const crdt::Text &shared, const LocalTextEdit &edit, bool madeBeforeHearing)
{
    // The whole text is read only for a removal: a key typed needs none of
    // it, and building it walks the whole document.
    const qsizetype at = qsizetype(edit.position);
    const QString text = edit.removed > 0 ? shared.toString() : QString();
    const QString removed = text.mid(at, qsizetype(edit.removed));
    m_beside.reset();
    m_beforeMarks.localEdit();
    m_amongStruck.localEdit(edit);
    m_takenOutUnseen.localEdit(at, qsizetype(edit.removed), edit.inserted);
    m_displaced.localEdit(at, qsizetype(edit.removed), edit.inserted);
    if (const std::optional<PutBackBeside::Beside> theirs =
            madeBeforeHearing ? m_putBack.localEditMadeBeforeHearing(at, removed, edit.inserted)
                              : m_putBack.localEdit(at, removed, edit.inserted))
        m_beside = SecondPutBack{theirs->at != m_putBack.putBack()->at + m_putBack.putBack()->text.size(),
                                 theirs->text};
    if (!removed.isEmpty()) {
        constexpr qsizetype side = 16;
        const qsizetype from = std::max(qsizetype(0), at - side);
        m_putBack.noteSurroundings(at, removed.size(), QStringView(text).mid(from, at - from),
                                   QStringView(text).mid(at + removed.size(), side));
    }
}

void PutBackWatch::remoteEdits(const crdt::TextEdits &edits)
{
    m_beforeMarks.remoteEdits(edits);
    m_amongStruck.remoteEdits(edits);
    if (!edits) {
        m_putBack.forget();
        m_displaced.forget();
        m_takenOutUnseen.forget();
        return;
    }
    for (const crdt::TextEdit &edit : *edits) {
        m_takenOutUnseen.remoteEdit(qsizetype(edit.position), qsizetype(edit.removed), edit.inserted);
        m_displaced.remoteEdit(qsizetype(edit.position), qsizetype(edit.removed), edit.inserted, edit.removedText);
        // Where this writer's put-back ends: a copy found anywhere else lies
        // before it.
        const std::optional<qsizetype> end =
            m_putBack.putBack() ? std::optional<qsizetype>(m_putBack.putBack()->at + m_putBack.putBack()->text.size())
                                : std::nullopt;
        // Text holding a key of this writer's put-back: maybe another's
        // put-back of part of it, looked for once the update is in.
        if (m_putBack.putBack()
            && std::any_of(edit.inserted.cbegin(), edit.inserted.cend(),
                           [&](QChar c) { return m_putBack.putBack()->text.contains(c); }))
            m_othersPutIn = true;
        if (const std::optional<qsizetype> copy = m_putBack.remoteEdit(
                qsizetype(edit.position), qsizetype(edit.removed), edit.inserted, edit.removedText,
                edit.besideUnseenText))
            m_beside = SecondPutBack{end && *copy != *end, edit.inserted};
    }
}

bool PutBackWatch::keepOnce(const crdt::Text &shared, const std::function<void(const LocalTextEdit &)> &applyOwn)
{
    if (const std::vector<PutBackEdit> out = m_beforeMarks.dueIn(shared); !out.empty()) {
        applyEachOwn(out, applyOwn);
        return true;
    }
    if (const std::vector<PutBackEdit> out = m_amongStruck.dueIn(shared); !out.empty()) {
        applyEachOwn(out, applyOwn);
        return true;
    }
    if (const std::vector<PutBackEdit> out = m_takenOutUnseen.dueIn(shared); !out.empty()) {
        applyEachOwn(out, applyOwn);
        // What the other pieces followed no longer stands as they saw it.
        m_putBack.forget();
        m_displaced.forget();
        m_beside.reset();
        m_othersPutIn = false;
        m_takenOutUnseen.applied();
        return true;
    }
    // Another's put-back of keys both took out goes first: this writer's
    // own put-back is no keys displaced by it.
    const std::optional<SecondPutBack> beside = std::exchange(m_beside, std::nullopt);
    const std::optional<PutBackBeside::Stretch> mine = m_putBack.putBack();
    if (beside && mine && keepBesideOnce(shared, *beside, *mine, applyOwn))
        return true;
    if (mine && (beside || m_othersPutIn) && keepAcrossKeysOnce(shared, *mine, applyOwn))
        return true;
    if (putDisplacedKeysBack(shared, applyOwn))
        return true;
    if (!beside && mine && std::exchange(m_othersPutIn, false))
        return keepPartOnce(shared, *mine, applyOwn);
    return false;
}

bool PutBackWatch::keepBesideOnce(const crdt::Text &shared, const SecondPutBack &beside,
                                  const PutBackBeside::Stretch &mine,
                                  const std::function<void(const LocalTextEdit &)> &applyOwn)
{
    const qsizetype length = beside.text.size();
    const qsizetype theirs = beside.before ? mine.at - length : mine.at + mine.text.size();
    const QString text = shared.toString();
    if (theirs < 0 || QStringView(text).mid(theirs, length) != beside.text
        || QStringView(text).mid(mine.at, mine.text.size()) != mine.text)
        return false;
    // Whose each copy is: a session's id can change after its writer's
    // Undo, the id its copy carries does not.
    const std::optional<std::uint64_t> own = shared.clientAt(std::uint64_t(mine.at));
    const std::optional<std::uint64_t> other = shared.clientAt(std::uint64_t(theirs));
    if (!own || !other || *other == *own || shared.clientAt(std::uint64_t(theirs + length - 1)) != other
        || shared.clientAt(std::uint64_t(mine.at + mine.text.size() - 1)) != own)
        return false;
    // Only this writer's own copy changes, never the other's text (which may
    // be keys typed there); both sessions decide the same, so one copy of
    // each key stays whichever of the two sees it first.
    const std::vector<PutBackEdit> edits = velto::keepOnce(mine, beside.text, beside.before, *own > *other);
    return applyOwnAndForget(edits, applyOwn);
}

bool PutBackWatch::keepPartOnce(const crdt::Text &shared, const PutBackBeside::Stretch &mine,
                                const std::function<void(const LocalTextEdit &)> &applyOwn)
{
    const QString text = shared.toString();
    const std::optional<std::uint64_t> own = shared.clientAt(std::uint64_t(mine.at));
    if (!own || QStringView(text).mid(mine.at, mine.text.size()) != mine.text)
        return false;
    for (qsizetype i = 1; i < mine.text.size(); ++i)
        if (shared.clientAt(std::uint64_t(mine.at + i)) != own)
            return false;
    const auto othersAt = [&](qsizetype at, qsizetype size) {
        const std::optional<std::uint64_t> other = shared.clientAt(std::uint64_t(at));
        if (!other || *other == *own)
            return false;
        for (qsizetype i = 1; i < size; ++i)
            if (shared.clientAt(std::uint64_t(at + i)) != other)
                return false;
        return true;
    };
    const std::vector<PutBackEdit> edits = velto::keepPartOnce(mine, text, othersAt);
    return applyOwnAndForget(edits, applyOwn);
}

bool PutBackWatch::keepAcrossKeysOnce(const crdt::Text &shared, const PutBackBeside::Stretch &mine,
                                      const std::function<void(const LocalTextEdit &)> &applyOwn)
{
    // A few keys typed at one place: farther away, the other copy is text of
    // its own.
    constexpr qsizetype widestGap = 16;
    const QStringView own(mine.text);
    const qsizetype n = own.size();
    // A typing-over undone is told apart from the other's text beside it
    // only right beside it (keepBesideOnce). White space or a mark alone
    // could be anybody's.
    if (n == 0 || mine.typingUndone
        || std::none_of(own.cbegin(), own.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        return false;
    const QString text = shared.toString();
    const auto oneHand = [&](qsizetype at) -> std::optional<std::uint64_t> {
        const std::optional<std::uint64_t> hand = shared.clientAt(std::uint64_t(at));
        for (qsizetype i = 1; hand && i < n; ++i)
            if (shared.clientAt(std::uint64_t(at + i)) != hand)
                return std::nullopt;
        return hand;
    };
    const std::optional<std::uint64_t> ownHand = oneHand(mine.at);
    if (!ownHand || QStringView(text).mid(mine.at, n) != own)
        return false;
    for (const bool theirsBefore : {true, false}) {
        const qsizetype from = theirsBefore ? std::max(qsizetype(0), mine.at - widestGap - n) : mine.at + n;
        const qsizetype to = theirsBefore ? mine.at : std::min(text.size(), mine.at + n + widestGap + n);
        if (to - from <= n)
            continue;
        const QStringView near = QStringView(text).mid(from, to - from);
        const qsizetype found = theirsBefore ? near.lastIndexOf(own) : near.indexOf(own);
        if (found < 0)
            continue;
        const qsizetype theirs = from + found;
        const QStringView gap = theirsBefore ? QStringView(text).mid(theirs + n, mine.at - theirs - n)
                                             : QStringView(text).mid(mine.at + n, theirs - mine.at - n);
        // Right beside it, or the two sharing a key: not this case.
        if (gap.isEmpty() || std::any_of(gap.cbegin(), gap.cend(), [&](QChar c) { return own.contains(c); }))
            continue;
        const std::optional<std::uint64_t> otherHand = oneHand(theirs);
        if (!otherHand || *otherHand == *ownHand)
            continue;
        // Keys of the two writers alone stand between: text that was there
        // before parts copies that are no one removal's.
        const qsizetype gapAt = theirsBefore ? theirs + n : mine.at + n;
        bool keysBetween = true;
        for (qsizetype i = 0; keysBetween && i < gap.size(); ++i) {
            const std::optional<std::uint64_t> hand = shared.clientAt(std::uint64_t(gapAt + i));
            keysBetween = hand == ownHand || hand == otherHand;
        }
        if (!keysBetween)
            continue;
        // Both sessions see the two copies alike: the one with the higher id
        // takes its own out, the other leaves the text as it is.
        if (*ownHand < *otherHand)
            return false;
        return applyOwnAndForget({{mine.at, n, {}}}, applyOwn);
    }
    return false;
}

bool PutBackWatch::putDisplacedKeysBack(const crdt::Text &shared,
                                        const std::function<void(const LocalTextEdit &)> &applyOwn)
{
    const std::optional<DisplacedKeys::Keys> &displaced = m_displaced.keys();
    if (!displaced || !displaced->displaced() || (!displaced->changedBefore && !displaced->changedAfter))
        return false;
    const QString text = shared.toString();
    // Back where they were typed as the stretch came back: the watch is done
    // with them, as once it put them back.
    if (m_displaced.standWhereTyped(text)) {
        forget();
        return false;
    }
    const std::vector<PutBackEdit> due = m_displaced.dueIn(text);
    if (due.size() != 2)
        return false;
    // Still this writer's keys, in one writer's hand.
    const PutBackEdit &out = due.front();
    const QString &keys = due.back().inserted;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (shared.clientAt(std::uint64_t(out.at + i)) != shared.clientAt(std::uint64_t(out.at)))
            return false;
    }
    return applyOwnAndForget(due, applyOwn);
}

void PutBackWatch::joinedMadeBeforeHearing(const QString &base, const QString &wanted, const QString &current,
                                           const QString &joined)
{
    if (std::optional<DisplacedKeys::Keys> keys = keysTypedInsideARemoval(base, wanted, current, joined))
        m_displaced.displaced(std::move(*keys));
    m_takenOutUnseen.joined(base, wanted, current, joined);
    m_amongStruck.joinedMadeBeforeHearing(base, wanted, joined);
}

void PutBackWatch::applyEachOwn(const std::vector<PutBackEdit> &edits,
                                const std::function<void(const LocalTextEdit &)> &applyOwn)
{
    for (const PutBackEdit &edit : edits)
        applyOwn(LocalTextEdit{std::uint64_t(edit.at), std::uint64_t(edit.removed), edit.inserted});
}

bool PutBackWatch::applyOwnAndForget(const std::vector<PutBackEdit> &edits,
                                     const std::function<void(const LocalTextEdit &)> &applyOwn)
{
    if (edits.empty())
        return false;
    applyEachOwn(edits, applyOwn);
    forget();
    return true;
}

void PutBackWatch::forget()
{
    m_displaced.forget();
    m_putBack.forget();
    m_beside.reset();
    m_othersPutIn = false;
    m_takenOutUnseen.forget();
}

} // namespace velto
