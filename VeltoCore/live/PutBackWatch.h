#pragma once

#include "VeltoCore/live/DisplacedKeys.h"
#include "VeltoCore/live/KeysAmongStruckWords.h"
#include "VeltoCore/live/KeysBeforeClosingMarks.h"
#include "VeltoCore/live/KeysTakenOutUnseen.h"
#include "VeltoCore/live/LiveDocSession.h"
#include "VeltoCore/live/PutBackBeside.h"
#include "VeltoCore/live/crdt/Doc.h"

#include <functional>
#include <optional>

// What a live session does around PutBackBeside, whatever carries its
// updates: it follows its own writer's last put-back through the writer's
// edits and the others', and once an update from the room has put another
// writer's put-back of shared keys right beside it, tells the changes of
// this writer's own copy (keepOnce) that leave every key in the text once.
namespace velto {

class PutBackWatch {
public:
    // Before this writer's edit is made on `shared`; `madeBeforeHearing`
    // where the writer made it before hearing of the others' edits since
    // (the session joined it with them): a put-back of the writer's then
    // meets another's put in at its place meanwhile, as keepOnce tells.
    void localEdit(const crdt::Text &shared, const LocalTextEdit &edit, bool madeBeforeHearing = false);
    // The others' edits of `shared`, as its edit observer tells them.
    void remoteEdits(const crdt::TextEdits &edits);
    // After an update from the room was applied to `shared`: where this
    // writer's keys stand before closing marks another writer put in at
    // their place at once, where another writer's keys typed unheard of
    // stand among words this writer struck, or where another writer's
    // put-back went in beside this writer's and the two removals shared
    // keys, makes the changes of this writer's own copy through `applyOwn`
    // (the session's way in for its writer's edits, which also sends them)
    // and tells true: the session's report then gives the whole text.
    bool keepOnce(const crdt::Text &shared, const std::function<void(const LocalTextEdit &)> &applyOwn);
    // After this writer's change made before hearing of the others' since
    // was joined with them: `base` what it was made on, `wanted` what the
    // writer made of it, `current` the shared text it was joined with into
    // `joined`. Keys typed inside a stretch another writer took out are
    // noted, to go back among it should that writer put it back.
    void joinedMadeBeforeHearing(const QString &base, const QString &wanted, const QString &current,
                                 const QString &joined);
    // Whether this writer's last edit put back a stretch another writer's
    // put-back stands beside: keepOnce is due without waiting for the room.
    // So it is where that Undo brought back keys another writer took out
    // before the writer's window knew.
    bool besideMine() const { return m_beside.has_value() || m_takenOutUnseen.due(); }
    void forget();

private:
    // This writer's own edits of its copy, sent as its own.
    static void applyEachOwn(const std::vector<PutBackEdit> &edits,
                             const std::function<void(const LocalTextEdit &)> &applyOwn);
    // The same, the watch then done with what it followed; false for none.
    bool applyOwnAndForget(const std::vector<PutBackEdit> &edits,
                           const std::function<void(const LocalTextEdit &)> &applyOwn);
    // Keys of this writer's that another writer's put-back left at its
    // edge go back among it, as this writer's own change.
    bool putDisplacedKeysBack(const crdt::Text &shared, const std::function<void(const LocalTextEdit &)> &applyOwn);

    struct SecondPutBack;
    // Another writer's put-back `beside` this writer's `mine`, where the
    // two removals shared keys: keepOnce's changes of this writer's copy.
    bool keepBesideOnce(const crdt::Text &shared, const SecondPutBack &beside, const PutBackBeside::Stretch &mine,
                        const std::function<void(const LocalTextEdit &)> &applyOwn);
    // Part of this writer's put-back another writer's put-back brought back
    // among the text around it, away from this one (keepPartOnce).
    bool keepPartOnce(const crdt::Text &shared, const PutBackBeside::Stretch &mine,
                      const std::function<void(const LocalTextEdit &)> &applyOwn);
    // Another writer's put-back of the very stretch this writer put back,
    // a few keys away from it: keys typed at the removal's edge, unheard of
    // by the other writer, stand between the two, each Undo having put its
    // copy back beside its own writer's keys. One removal undone twice: one
    // copy goes, as where the two lie right beside each other.
    bool keepAcrossKeysOnce(const crdt::Text &shared, const PutBackBeside::Stretch &mine,
                            const std::function<void(const LocalTextEdit &)> &applyOwn);

    PutBackBeside m_putBack;
    DisplacedKeys m_displaced;
    KeysBeforeClosingMarks m_beforeMarks;
    KeysAmongStruckWords m_amongStruck;
    KeysTakenOutUnseen m_takenOutUnseen;
    // Another writer's put-back that went in right beside this writer's:
    // before it or after it, and its text.
    struct SecondPutBack {
        bool before = false;
        QString text;
    };
    std::optional<SecondPutBack> m_beside;
    // Whether another writer put in text holding a key of this writer's
    // put-back since it.
    bool m_othersPutIn = false;
};

} // namespace velto
