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
// writer's own keys move, never the other's text.
namespace velto {

class DisplacedKeys {
public:
    struct Keys {
        qsizetype at = 0;
        QString text;
        // What another writer took out right before and right after them.
        QString before = {};
        QString after = {};
    };

    // This writer replaced `removed` units at `at` with `inserted`.
    void localEdit(qsizetype at, qsizetype removed, QStringView inserted);
    // This writer's keys, typed before hearing that another writer took
    // out the text around them, joined in at `keys.at`.
    void displaced(Keys keys) { m_keys = std::move(keys); }
    // Another writer replaced `removed` units at `at` (which held
    // `removedText`, when told) with `inserted`.
    void remoteEdit(qsizetype at, qsizetype removed, QStringView inserted, QStringView removedText);
    // The changes of this writer's own copy that put its keys back among
    // the stretch another writer just put back beside them, once.
    std::vector<PutBackEdit> takeDue() { return std::exchange(m_due, {}); }
    const std::optional<Keys> &keys() const { return m_keys; }
    void forget();

private:
    std::optional<Keys> m_keys;
    std::vector<PutBackEdit> m_due;
};

// Where the change from `base` to `wanted` put keys inside a stretch that
// `current` (`base` with another writer's change) no longer holds, and the
// join `joined` of the two put them where that stretch was: the keys, with
// what was taken out on each side of them.
std::optional<DisplacedKeys::Keys> keysTypedInsideARemoval(const QString &base, const QString &wanted,
                                                           const QString &current, const QString &joined);

} // namespace velto
