#pragma once

#include "VeltoCore/live/PutBackBeside.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Keys this writer typed inside a stretch another writer took out, each
// before hearing of the other's change, stand where the stretch was: the
// text they were typed among is gone. Where that writer puts the very
// stretch back (their Undo), the keys would stay at its edge; this writer's
// session moves them back among it, where they were typed. Only this
// writer's own keys move, never the other's text. A stretch that comes back
// with these keys in it is that writer's session's to settle.
namespace velto {

class DisplacedKeys {
public:
    struct Keys {
        qsizetype at = 0;
        QString text;
        // What another writer took out right before and right after them.
        QString before = {};
        QString after = {};
        // Whether that writer put text in right before them (after them)
        // since: what they take out there then is none of the stretch.
        bool changedBefore = false;
        bool changedAfter = false;
        bool displaced() const { return !before.isEmpty() || !after.isEmpty(); }
    };

    // This writer replaced `removed` units at `at` with `inserted`.
    void localEdit(qsizetype at, qsizetype removed, QStringView inserted);
    // This writer's keys, typed before hearing that another writer took
    // out the text around them, joined in at `keys.at`. Typed on right
    // after such keys of the writer's own, still unheard, they join them:
    // the stretch is the one the first of them were typed in.
    void displaced(Keys keys);
    // Another writer replaced `removed` units at `at` (which held
    // `removedText`, when told) with `inserted`.
    void remoteEdit(qsizetype at, qsizetype removed, QStringView inserted, QStringView removedText);
    // Where `text`, the shared text now, holds the stretch those keys stood
    // in put back right beside them (that writer's Undo, maybe of a
    // typing-over there): the changes of this writer's own copy that put
    // the keys back among it.
    std::vector<PutBackEdit> dueIn(QStringView text) const;
    // Whether `text` holds that stretch put back beside them where they
    // stand already, as typed at its edge: nothing is due, and they are
    // done with.
    bool standWhereTyped(QStringView text) const;
    const std::optional<Keys> &keys() const { return m_keys; }
    void forget();

private:
    // Where the keys go in `text`, once the stretch stands right beside them.
    std::optional<qsizetype> whereTheyGo(QStringView text) const;

    std::optional<Keys> m_keys;
    // The displaced keys the writer's last edit typed on from, until it is
    // told displaced too.
    std::optional<Keys> m_typedOnFrom;
};

// Where the change from `base` to `wanted` put keys inside a stretch that
// `current` (`base` with another writer's change) no longer holds, and the
// join `joined` of the two put them where that stretch was: the keys, with
// what was taken out on each side of them.
std::optional<DisplacedKeys::Keys> keysTypedInsideARemoval(const QString &base, const QString &wanted,
                                                           const QString &current, const QString &joined);

} // namespace velto
