#include "VeltoCore/history/CharacterMerge.h"

#include "VeltoCore/history/CharacterDiff.h"

namespace velto::CharacterMerge {

namespace {

using CharacterDiff::Hunk;

struct MergeSide {
    const QString &text;
    QList<Hunk> hunks;
    qsizetype next = 0;

    const Hunk *current() const { return next < hunks.size() ? &hunks.at(next) : nullptr; }
    QStringView inserted(const Hunk &hunk) const { return QStringView(text).mid(hunk.insertedFrom, hunk.inserted); }
};

bool hunksOverlap(const Hunk &a, const Hunk &b)
{
    return a.location < b.end() && b.location < a.end();
}

} // namespace

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote)
{
    if (local == remote || base == remote)
        return local;
    if (base == local)
        return remote;

    MergeSide ours{local, CharacterDiff::hunks(base, local)};
    MergeSide theirs{remote, CharacterDiff::hunks(base, remote)};
    QString merged;
    merged.reserve(std::max(local.size(), remote.size()) + 16);
    qsizetype position = 0;
    const auto take = [&](const MergeSide &side, const Hunk &hunk) {
        merged.append(QStringView(base).mid(position, hunk.location - position));
        merged.append(side.inserted(hunk));
        position = hunk.end();
    };

    for (;;) {
        const Hunk *a = ours.current();
        const Hunk *b = theirs.current();
        if (!a && !b)
            break;
        if (a && b) {
            if (hunksOverlap(*a, *b) || (a->location == b->location && a->removed == 0 && b->removed == 0)) {
                const bool same = a->location == b->location && a->removed == b->removed
                                  && ours.inserted(*a) == theirs.inserted(*b);
                if (same) {
                    take(ours, *a);
                    ++ours.next;
                    ++theirs.next;
                    continue;
                }
                // Two insertions at one place keep both, the other side's
                // first; anything else here changed the same characters.
                if (a->removed != 0 || b->removed != 0)
                    return std::nullopt;
                take(theirs, *b);
                ++theirs.next;
                continue;
            }
            // Apart: the earlier first; at one place the insertion before
            // the replacement that starts there.
            const bool oursFirst =
                a->location < b->location || (a->location == b->location && a->removed == 0);
            if (oursFirst) {
                take(ours, *a);
                ++ours.next;
            } else {
                take(theirs, *b);
                ++theirs.next;
            }
            continue;
        }
        if (a) {
            take(ours, *a);
            ++ours.next;
        } else {
            take(theirs, *b);
            ++theirs.next;
        }
    }
    merged.append(QStringView(base).mid(position));
    // Two sides' changes next to each other must not leave half a character.
    if (!QStringView(merged).isValidUtf16() && QStringView(local).isValidUtf16() && QStringView(remote).isValidUtf16())
        return std::nullopt;
    return merged;
}

} // namespace velto::CharacterMerge
