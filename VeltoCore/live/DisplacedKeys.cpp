#include "VeltoCore/live/DisplacedKeys.h"

#include "VeltoCore/live/LiveDocSession.h"

#include <utility>

namespace velto {

void DisplacedKeys::localEdit(qsizetype at, qsizetype removed, QStringView inserted)
{
    m_due.clear();
    if (removed > 0 || inserted.isEmpty()) {
        m_keys.reset();
        return;
    }
    // Keys typed on from the last, while nothing went beside them.
    if (m_keys && m_keys->before.isEmpty() && m_keys->after.isEmpty() && at == m_keys->at + m_keys->text.size()) {
        m_keys->text += inserted;
        return;
    }
    m_keys = Keys{at, inserted.toString()};
}

void DisplacedKeys::remoteEdit(qsizetype at, qsizetype removed, QStringView inserted, QStringView removedText)
{
    // Due edits are for the text the put-back left: another edit after it
    // moves them (none are made then).
    m_due.clear();
    if (!m_keys)
        return;
    Keys &keys = *m_keys;
    const qsizetype start = keys.at;
    const qsizetype end = start + keys.text.size();
    const bool told = removedText.size() == removed;
    if (inserted.isEmpty() && removed > 0 && told) {
        if (at + removed == start) {
            keys.before.prepend(removedText);
            keys.at = at;
            return;
        }
        if (at == end) {
            keys.after += removedText;
            return;
        }
    }
    const bool displaced = !keys.before.isEmpty() || !keys.after.isEmpty();
    if (removed == 0 && displaced && (at == start || at == end)
        && inserted.size() == keys.before.size() + keys.after.size() && inserted.startsWith(keys.before)
        && inserted.endsWith(keys.after)) {
        // The stretch put back right beside the keys: they go where they
        // were typed, between what stood before them and after them.
        const qsizetype keysAt = at == start ? start + inserted.size() : start;
        m_due = {{keysAt, keys.text.size(), {}}, {start + keys.before.size(), 0, keys.text}};
        m_keys.reset();
        return;
    }
    if (at > end)
        return;
    if (at + removed < start) {
        keys.at += inserted.size() - removed;
        return;
    }
    m_keys.reset(); // the edit meets them, or puts text in right beside them
}

void DisplacedKeys::forget()
{
    m_keys.reset();
    m_due.clear();
}

std::optional<DisplacedKeys::Keys> keysTypedInsideARemoval(const QString &base, const QString &wanted,
                                                           const QString &current, const QString &joined)
{
    const std::optional<LocalTextEdit> typed = LocalTextEdit::between(base, wanted);
    const std::optional<LocalTextEdit> taken = LocalTextEdit::between(base, current);
    const std::optional<LocalTextEdit> putIn = LocalTextEdit::between(current, joined);
    if (!typed || !taken || !putIn || typed->removed != 0 || typed->inserted.isEmpty() || !taken->inserted.isEmpty()
        || putIn->removed != 0 || putIn->inserted != typed->inserted)
        return std::nullopt;
    const qsizetype from = qsizetype(taken->position);
    const qsizetype to = from + qsizetype(taken->removed);
    const qsizetype at = qsizetype(typed->position);
    if (at <= from || at >= to || qsizetype(putIn->position) != from)
        return std::nullopt;
    return DisplacedKeys::Keys{from, typed->inserted, base.mid(from, at - from), base.mid(at, to - at)};
}

} // namespace velto
