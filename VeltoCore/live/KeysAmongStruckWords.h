#pragma once

#include "VeltoCore/live/LiveDocSession.h"
#include "VeltoCore/live/PutBackBeside.h"
#include "VeltoCore/live/crdt/Doc.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// This writer struck words through (a deletion, or a suggestion's old
// words) while another writer, not having heard of it, typed among those
// very words: the room puts their keys inside the marks, where an accept
// would take them. Only the writer who struck knows that its marks came
// before it heard of the keys (the shared text reads the same as keys it
// saw and meant to strike), so its session, on hearing them, moves them out
// past the suggestion and the remarks after it, as an edit of its own copy.
// Keys it had heard before striking were never put in after its marks, and
// stay.
namespace velto {

class KeysAmongStruckWords {
public:
    // This writer's edit: the places noted are the update's, now gone by.
    // The words its suggestions strike are noted.
    void localEdit(const LocalTextEdit &edit);
    // The others' edits of the shared text, as its edit observer tells them.
    void remoteEdits(const crdt::TextEdits &edits);
    // This writer's change of `wanted`'s words, made before hearing of the
    // others' since, joined with them into `joined` (the shared text now):
    // keys of theirs it put among those words are theirs typed unheard of.
    void joinedMadeBeforeHearing(const QString &base, const QString &wanted, const QString &joined);
    // After the update that brought those edits: the changes of this
    // writer's own copy that take the others' keys out from among the words
    // this writer struck and put them after the suggestion, the last first.
    // The places noted are then done with.
    std::vector<PutBackEdit> dueIn(const crdt::Text &shared);

private:
    // Where text the others put in stands, in the text as the update left it.
    QList<std::pair<qsizetype, qsizetype>> m_inserted;
    // The keys last moved out, which those typed on from them follow.
    QString m_moved;
    // The words this writer's latest suggestions struck: the others' keys
    // are moved out only where the words read so without them (a letter
    // they took out meanwhile and put back with Undo belongs in the word).
    QStringList m_struck;
};

} // namespace velto
