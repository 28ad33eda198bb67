#include "VeltoCore/live/DisplacedKeys.h"

#include "VeltoCore/live/LiveDocSession.h"

#include <utility>

namespace velto {

void DisplacedKeys::localEdit(qsizetype at, qsizetype removed, QStringView inserted)
{
    m_typedOnFrom.reset();
    if (m_keys && m_keys->displaced() && removed == 0 && at == m_keys->at + m_keys->text.size())
        m_typedOnFrom = m_keys;
    if (removed > 0 || inserted.isEmpty()) {
        m_keys.reset();
        return;
    }
    // Keys typed on from the last, while nothing went beside them.
    if (m_keys && !m_keys->displaced() && at == m_keys->at + m_keys->text.size()) {
        m_keys->text += inserted;
        return;
    }
    m_keys = Keys{at, inserted.toString()};
}

void DisplacedKeys::displaced(Keys keys)
{
    // The room's copy holds the earlier keys where the stretch was, so the
    // later ones look typed among them, beside the other writer's text.
    const std::optional<Keys> from = std::exchange(m_typedOnFrom, std::nullopt);
    if (from && keys.at == from->at + from->text.size() && keys.before == from->before + from->text
        && keys.after == from->after) {
        m_keys = *from;
        m_keys->text += keys.text;
        return;
    }
    m_keys = std::move(keys);
}

void DisplacedKeys::remoteEdit(qsizetype at, qsizetype removed, QStringView inserted, QStringView removedText)
{
    m_typedOnFrom.reset();
    if (!m_keys)
        return;
    Keys &keys = *m_keys;
    const qsizetype start = keys.at;
    const qsizetype end = start + keys.text.size();
    const bool told = removedText.size() == removed;
    // The other writer's removal (or typing-over) right beside the keys,
    // before they put anything in on that side: what they took out around
    // them.
    if (removed > 0 && told) {
        if (at + removed == start && !keys.changedBefore) {
            keys.before.prepend(removedText);
            keys.at = at + inserted.size();
            keys.changedBefore = !inserted.isEmpty();
            return;
        }
        if (at == end && !keys.changedAfter) {
            keys.after += removedText;
            keys.changedAfter = !inserted.isEmpty();
            return;
        }
    }
    if (at > end)
        return;
    if (at + removed < start) {
        keys.at += inserted.size() - removed;
        return;
    }
    // That writer put the stretch back with these very keys in it, where
    // they were typed (its window showed them there): its session keeps
    // one copy, taking its own out and putting its stretch around this
    // writer's. Moved in here as well, the keys would reach that writer as
    // gone and back once its text had settled.
    if (keys.displaced() && (at + removed == start || at == end)
        && inserted.contains(keys.before + keys.text + keys.after)) {
        m_keys.reset();
        return;
    }
    // Once they stand displaced, what the other writer puts in or takes out
    // right beside them (their typing-over there, their Undo putting the
    // stretch back) leaves them whole.
    if (keys.displaced() && at + removed == start) {
        keys.at += inserted.size() - removed;
        keys.changedBefore = true;
        return;
    }
    if (keys.displaced() && at == end) {
        keys.changedAfter = true;
        return;
    }
    m_keys.reset(); // the edit meets them, or puts text in right beside them
}

std::optional<qsizetype> DisplacedKeys::whereTheyGo(QStringView text) const
{
    if (!m_keys || !m_keys->displaced() || (!m_keys->changedBefore && !m_keys->changedAfter))
        return std::nullopt;
    const Keys &keys = *m_keys;
    const qsizetype at = keys.at;
    const qsizetype length = keys.before.size() + keys.after.size();
    if (at < 0 || at + keys.text.size() > text.size() || text.mid(at, keys.text.size()) != keys.text)
        return std::nullopt;
    const auto isTheStretch = [&](qsizetype from) {
        return from >= 0 && from + length <= text.size() && text.mid(from, keys.before.size()) == keys.before
               && text.mid(from + keys.before.size(), keys.after.size()) == keys.after;
    };
    // The stretch put back right before the keys, or right after them:
    // they go where they were typed, between what stood before them and
    // after them.
    if (isTheStretch(at - length))
        return at - length + keys.before.size();
    if (isTheStretch(at + keys.text.size()))
        return at + keys.before.size();
    return std::nullopt;
}

std::vector<PutBackEdit> DisplacedKeys::dueIn(QStringView text) const
{
    // Typed at the stretch's edge, they stand there already and nothing is
    // due: taken out and written again in place, they would reach the other
    // writer as keys gone and back, and set that writer's session writing
    // its own stretch out and in again the same way.
    const std::optional<qsizetype> to = whereTheyGo(text);
    if (!to || *to == m_keys->at)
        return {};
    return {{m_keys->at, m_keys->text.size(), {}}, {*to, 0, m_keys->text}};
}

bool DisplacedKeys::standWhereTyped(QStringView text) const
{
    const std::optional<qsizetype> to = whereTheyGo(text);
    return to && *to == m_keys->at;
}

void DisplacedKeys::forget()
{
    m_keys.reset();
    m_typedOnFrom.reset();
}

std::optional<DisplacedKeys::Keys> keysTypedInsideARemoval(const QString &base, const QString &wanted,
                                                           const QString &current, const QString &joined)
{
    const std::optional<LocalTextEdit> typed = LocalTextEdit::between(base, wanted);
    const std::optional<LocalTextEdit> taken = LocalTextEdit::between(base, current);
    const std::optional<LocalTextEdit> putIn = LocalTextEdit::between(current, joined);
    if (!typed || !taken || !putIn || typed->removed != 0 || typed->inserted.isEmpty() || taken->removed == 0
        || putIn->removed != 0 || putIn->inserted != typed->inserted)
        return std::nullopt;
    const qsizetype from = qsizetype(taken->position);
    const qsizetype to = from + qsizetype(taken->removed);
    const qsizetype at = qsizetype(typed->position);
    // The keys stand where the stretch was, before or after what the other
    // writer typed over it.
    const qsizetype joinedAt = qsizetype(putIn->position);
    if (at <= from || at >= to || (joinedAt != from && joinedAt != from + taken->inserted.size()))
        return std::nullopt;
    const bool typedOver = !taken->inserted.isEmpty();
    return DisplacedKeys::Keys{joinedAt, typed->inserted, base.mid(from, at - from), base.mid(at, to - at),
                               typedOver && joinedAt != from, typedOver && joinedAt == from};
}

} // namespace velto
