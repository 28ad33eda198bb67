#pragma once

#include "VeltoCore/live/PutBackBeside.h"
#include "VeltoCore/live/crdt/Doc.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// This writer typed over a stretch its window showed while its session had
// already heard another writer take keys out of it: the session took out
// the rest. The writer's Undo puts the stretch back as the window saw it,
// those keys too, though they are the other's to put back (their Undo) or
// leave out. Followed here through both writers' edits: this writer's copy
// of them goes, and its put-back goes around the other's put-back of them
// should that come right beside it.
namespace velto {

class KeysTakenOutUnseen {
public:
    // After this writer's change made before hearing of the others' since
    // was joined with them (as PutBackWatch::joinedMadeBeforeHearing).
    void joined(const QString &base, const QString &wanted, const QString &current, const QString &joined);
    void localEdit(qsizetype at, qsizetype removed, QStringView inserted);
    void remoteEdit(qsizetype at, qsizetype removed, QStringView inserted);
    // Whether this writer's Undo just put those keys back: changes are due
    // without waiting for the room.
    bool due() const { return m_state && m_state->stage == Stage::putBack; }
    // The changes of this writer's own copy due in `shared`; applied() once
    // they are made.
    std::vector<PutBackEdit> dueIn(const crdt::Text &shared);
    void applied();
    void forget();

private:
    enum class Stage { typed, putBack, outAgain };
    struct State {
        Stage stage = Stage::typed;
        // Where this writer's keys stand (typed), or its put-back; and its
        // text: the keys, the stretch as the window saw it, or that without
        // the other's keys (outAgain).
        qsizetype at = 0;
        QString text;
        // The stretch as the window saw it; where in it the other's keys
        // stood, and those keys.
        QString seen;
        qsizetype keysAt = 0;
        QString keys;
        // Where the other's put-back of those keys lies, right beside.
        std::optional<qsizetype> theirs;
    };
    std::optional<State> m_state;
    std::optional<State> m_next;
};

} // namespace velto
