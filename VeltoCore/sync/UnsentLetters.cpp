/*
 * Checks whether a merged text still holds the writer's letters, once as a plain subsequence test
 * and once by comparing two diffs that share positions in `local`.
 */
#include "VeltoCore/sync/UnsentLetters.h"

#include "VeltoCore/history/CharacterDiff.h"

namespace velto::UnsentLetters {

bool keepsEveryLetter(const QString &merged, const QString &local)
{
    qsizetype at = 0;
    for (const QChar letter : local) {
        // Taking the earliest match is enough: "abc" is found in "axbc", but "acb" is not.
        while (at < merged.size() && merged.at(at) != letter)
            ++at;
        if (at == merged.size())
            return false;
        ++at;
    }
    return true;
}

bool keepsLettersTheRoomLacks(const QString &merged, const QString &local, const QString &room)
{
    // Room "ac", local "abc" and merged "ac" give an insertion and a removal that both cover
    // position 1, so the answer is false.
    const QList<CharacterDiff::Hunk> added = CharacterDiff::hunks(room, local);
    const QList<CharacterDiff::Hunk> dropped = CharacterDiff::hunks(local, merged);
    qsizetype next = 0;
    for (const CharacterDiff::Hunk &drop : dropped) {
        if (drop.removed == 0)
            continue;
        while (next < added.size() && added.at(next).insertedFrom + added.at(next).inserted <= drop.location)
            ++next;
        for (qsizetype i = next; i < added.size() && added.at(i).insertedFrom < drop.end(); ++i) {
            if (added.at(i).inserted > 0)
                return false;
        }
    }
    return true;
}

} // namespace velto::UnsentLetters
