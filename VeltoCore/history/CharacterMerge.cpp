#include "VeltoCore/history/CharacterMerge.h"

#include "VeltoCore/foundation/MovedText.h"
#include "VeltoCore/foundation/PassagePutBack.h"
#include "VeltoCore/history/CharacterDiff.h"

#include <QHash>

#include <algorithm>

namespace velto::CharacterMerge {

namespace {

using CharacterDiff::Hunk;

// How far an insertion is tried to either side of where the diff put it.
constexpr qsizetype slideLimit = 256;

// An insertion of one side that goes `offset` units into what a hunk of the
// other side inserted.
struct Graft {
    qsizetype offset = 0;
    QStringView text;
};

struct MergeSide {
    const QString &text;
    QList<Hunk> hunks;
    // Per hunk: at a place where the other side inserted too, this side's
    // text goes first (otherwise after the other side's).
    QList<bool> goesFirst = QList<bool>(hunks.size(), false);
    // The other side's insertions that go into what a hunk of this side
    // inserted, by where that hunk's text starts.
    QHash<qsizetype, QList<Graft>> grafts = {};
    qsizetype next = 0;

    const Hunk *current() const { return next < hunks.size() ? &hunks.at(next) : nullptr; }
    bool currentGoesFirst() const { return goesFirst.at(next); }
    QStringView inserted(const Hunk &hunk) const { return QStringView(text).mid(hunk.insertedFrom, hunk.inserted); }
};

bool hunksOverlap(const Hunk &a, const Hunk &b)
{
    return a.location < b.end() && b.location < a.end();
}

bool splitsPair(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

// One way to place an insertion: moved by `shift` units, before or after
// what the other side inserted at that place, landing at `remote` in the
// other side's text.
struct Placement {
    qsizetype shift = 0;
    bool first = false;
    qsizetype remote = 0;
};

// Chooses, for each of this side's plain insertions that could go at more
// than one place with the same result, the place nearest the diff's that
// falls inside no stretch the other side enclosed.
class InsertionPlacer {
public:
    InsertionPlacer(const QString &base, const MergeSide &theirs, const QString &remote, const Enclosures &enclosures)
        : m_base(base), m_theirs(theirs), m_remote(remote), m_enclosures(enclosures)
    {
    }

    void place(MergeSide &ours)
    {
        for (qsizetype i = 0; i < ours.hunks.size(); ++i) {
            Hunk &hunk = ours.hunks[i];
            if (hunk.removed != 0 || hunk.inserted == 0)
                continue;
            // The neighbours' characters stay where they are, and two of
            // this side's insertions never share a place.
            const Hunk *before = i > 0 ? &ours.hunks.at(i - 1) : nullptr;
            const Hunk *after = i + 1 < ours.hunks.size() ? &ours.hunks.at(i + 1) : nullptr;
            const qsizetype lowest = before ? before->end() + (before->removed == 0 ? 1 : 0) : 0;
            const qsizetype highest = after ? after->location - (after->removed == 0 ? 1 : 0) : m_base.size();
            const QString &local = ours.text;
            const qsizetype from = hunk.insertedFrom;
            const qsizetype length = hunk.inserted;
            qsizetype left = 0;
            while (left < slideLimit && hunk.location - left - 1 >= lowest
                   && local.at(from - left - 1) == local.at(from + length - left - 1))
                ++left;
            qsizetype right = 0;
            while (right < slideLimit && hunk.location + right + 1 <= highest
                   && local.at(from + right) == local.at(from + length + right))
                ++right;
            if (!touchesTheirs(hunk.location - left, hunk.location + right))
                continue;
            const std::optional<Placement> chosen = choose(hunk, local, left, right);
            if (!chosen)
                continue;
            hunk.location += chosen->shift;
            hunk.insertedFrom += chosen->shift;
            ours.goesFirst[i] = chosen->first;
        }
    }

private:
    // Whether the other side changed anything at or between the two places.
    bool touchesTheirs(qsizetype from, qsizetype to) const
    {
        const auto it = std::lower_bound(m_theirs.hunks.cbegin(), m_theirs.hunks.cend(), from,
                                         [](const Hunk &h, qsizetype at) { return h.end() < at; });
        return it != m_theirs.hunks.cend() && it->location <= to;
    }

    // The places an insertion at `at` may take in the other side's text, in
    // the order the merge prefers them; none inside a stretch they removed.
    QList<Placement> placesAt(qsizetype at, qsizetype shift) const
    {
        const auto it = std::lower_bound(m_theirs.hunks.cbegin(), m_theirs.hunks.cend(), at,
                                         [](const Hunk &h, qsizetype position) { return h.end() < position; });
        qsizetype remote = at;
        if (it != m_theirs.hunks.cbegin()) {
            const Hunk &earlier = *(it - 1);
            remote = earlier.insertedFrom + earlier.inserted + (at - earlier.end());
        }
        if (it == m_theirs.hunks.cend() || it->location > at)
            return {{shift, false, remote}};
        if (it->location < at && at < it->end())
            return {};
        if (it->removed == 0) // their insertion here: after it, as the merge does, or before
            return {{shift, false, remote + it->inserted}, {shift, true, remote}};
        if (it->location == at)
            return {{shift, false, remote}};
        return {{shift, false, it->insertedFrom + it->inserted}};
    }

    std::optional<Placement> choose(const Hunk &hunk, const QString &local, qsizetype left, qsizetype right)
    {
        const auto fits = [&](qsizetype shift) {
            const qsizetype at = hunk.location + shift;
            const qsizetype start = hunk.insertedFrom + shift;
            return !splitsPair(m_base, at) && !splitsPair(local, start) && !splitsPair(local, start + hunk.inserted);
        };
        QList<Placement> candidates;
        // Where the diff put it first, then ever further away, the earlier
        // place before the later one.
        if (fits(0))
            candidates += placesAt(hunk.location, 0);
        for (qsizetype distance = 1; distance <= std::max(left, right); ++distance) {
            for (const qsizetype shift : {-distance, distance}) {
                if (shift >= -left && shift <= right && fits(shift))
                    candidates += placesAt(hunk.location + shift, shift);
            }
        }
        if (candidates.isEmpty())
            return std::nullopt;
        for (const Placement &candidate : candidates) {
            if (outsideTheirStretches(candidate.remote))
                return candidate;
        }
        return std::nullopt; // inside wherever it goes: where the diff put it
    }

    bool outsideTheirStretches(qsizetype remote)
    {
        if (!m_theirStretches)
            m_theirStretches = theirStretches();
        return std::none_of(m_theirStretches->cbegin(), m_theirStretches->cend(), [remote](const TextRange &range) {
            return range.location < remote && remote < range.end();
        });
    }

    // The enclosing stretches of their text whose opening or closing end
    // they wrote.
    QList<TextRange> theirStretches() const
    {
        const auto wrote = [this](qsizetype position) {
            const auto it = std::lower_bound(m_theirs.hunks.cbegin(), m_theirs.hunks.cend(), position,
                                             [](const Hunk &h, qsizetype at) { return h.insertedFrom + h.inserted <= at; });
            return it != m_theirs.hunks.cend() && it->insertedFrom <= position;
        };
        QList<TextRange> stretches;
        for (const TextRange &range : m_enclosures(m_remote)) {
            if (range.length > 0 && (wrote(range.location) || wrote(range.end() - 1)))
                stretches.append(range);
        }
        return stretches;
    }

    const QString &m_base;
    const MergeSide &m_theirs;
    const QString &m_remote;
    const Enclosures &m_enclosures;
    std::optional<QList<TextRange>> m_theirStretches;
};

// This side's removals cut at every place strictly inside them where the
// other side only inserted (and changed nothing else of them): the pieces
// go, what the other side wrote stays between them. What this side wrote
// instead goes with the first piece.
QList<Hunk> cutAroundInsertions(const QList<Hunk> &ours, const QList<Hunk> &theirs)
{
    QList<Hunk> cut;
    cut.reserve(ours.size());
    for (const Hunk &hunk : ours) {
        if (hunk.removed < 2) {
            cut.append(hunk);
            continue;
        }
        auto it = std::lower_bound(theirs.cbegin(), theirs.cend(), hunk.location,
                                   [](const Hunk &h, qsizetype at) { return h.end() <= at; });
        QList<qsizetype> places;
        bool conflicting = false;
        for (; it != theirs.cend() && it->location < hunk.end(); ++it) {
            if (it->removed != 0 && it->location < hunk.end() && hunk.location < it->end())
                conflicting = true;
            else if (it->removed == 0 && it->location > hunk.location)
                places.append(it->location);
        }
        if (conflicting || places.isEmpty()) {
            cut.append(hunk);
            continue;
        }
        qsizetype from = hunk.location;
        bool first = true;
        for (const qsizetype place : std::as_const(places) + QList<qsizetype>{hunk.end()}) {
            if (place <= from)
                continue;
            cut.append(Hunk{from, place - from, first ? hunk.insertedFrom : hunk.insertedFrom + hunk.inserted,
                            first ? hunk.inserted : 0});
            first = false;
            from = place;
        }
    }
    return cut;
}

// A side's insertions that a diff put strictly inside a stretch the other
// side only took out, where they could as well stand at its edge (a remark
// written before a suggestion the other side took out, found as typed after
// the suggestion's first mark, the same character it ends with): slid to
// that edge, so what was typed stays whole beside the stretch and the
// stretch goes whole, never cut around it.
void slidToRemovalEdges(QList<Hunk> &hunks, const QString &text, const QList<Hunk> &theirs)
{
    for (qsizetype i = 0; i < hunks.size(); ++i) {
        Hunk &hunk = hunks[i];
        if (hunk.removed != 0 || hunk.inserted == 0)
            continue;
        const auto removal = std::find_if(theirs.cbegin(), theirs.cend(), [&](const Hunk &each) {
            return each.inserted == 0 && each.location < hunk.location && hunk.location < each.end();
        });
        if (removal == theirs.cend())
            continue;
        const Hunk *before = i > 0 ? &hunks.at(i - 1) : nullptr;
        const Hunk *after = i + 1 < hunks.size() ? &hunks.at(i + 1) : nullptr;
        const qsizetype lowest = before ? before->end() + (before->removed == 0 ? 1 : 0) : 0;
        const qsizetype highest = after ? after->location - (after->removed == 0 ? 1 : 0) : removal->end();
        const qsizetype from = hunk.insertedFrom;
        const qsizetype length = hunk.inserted;
        const qsizetype toStart = hunk.location - removal->location;
        const qsizetype toEnd = removal->end() - hunk.location;
        qsizetype left = 0;
        while (left < toStart && left < slideLimit && hunk.location - left - 1 >= lowest
               && text.at(from - left - 1) == text.at(from + length - left - 1))
            ++left;
        qsizetype right = 0;
        while (right < toEnd && right < slideLimit && hunk.location + right + 1 <= highest
               && text.at(from + right) == text.at(from + length + right))
            ++right;
        const qsizetype shift = left == toStart ? -left : right == toEnd ? right : 0;
        if (shift == 0 || splitsPair(text, from + shift) || splitsPair(text, from + length + shift))
            continue;
        hunk.location += shift;
        hunk.insertedFrom += shift;
    }
}

// This side's insertions at the end of or inside a stretch the other side
// took out and put back at one other place go on after the same text there,
// inside what the other side inserted, as the rebase of a writer's change
// moves them: the diff reads the stretch as moved where what went is the
// text beside it (another hand's keys taken out and put back, by an Undo
// and a Redo), and keys typed on at a burst stay with it. A piece of a
// stretch this side enclosed (one end of markup it wrote) stays with the
// rest of it, and none is followed into a stretch the other side encloses.
void followMovedText(const QString &base, MergeSide &ours, MergeSide &theirs, const Enclosures &enclosures)
{
    QList<ChangedUnits> changes;
    changes.reserve(theirs.hunks.size());
    for (const Hunk &hunk : std::as_const(theirs.hunks))
        changes.append({{hunk.location, hunk.end()}, {hunk.insertedFrom, hunk.insertedFrom + hunk.inserted}});
    std::optional<QList<TextRange>> ourStretches;
    std::optional<QList<TextRange>> theirStretches;
    const auto enclosed = [&](const Hunk &hunk, qsizetype at) {
        if (!enclosures)
            return false;
        if (!ourStretches) {
            ourStretches = enclosures(ours.text);
            theirStretches = enclosures(theirs.text);
        }
        const qsizetype from = hunk.insertedFrom;
        const qsizetype to = hunk.insertedFrom + hunk.inserted;
        return std::any_of(ourStretches->cbegin(), ourStretches->cend(),
                           [&](const TextRange &range) {
                               return range.location < to && from < range.end()
                                      && (range.location < from || range.end() > to);
                           })
               || std::any_of(theirStretches->cbegin(), theirStretches->cend(),
                              [&](const TextRange &range) { return range.location < at && at < range.end(); });
    };
    QList<Hunk> kept;
    QList<bool> keptFirst;
    for (qsizetype i = 0; i < ours.hunks.size(); ++i) {
        const Hunk &hunk = ours.hunks.at(i);
        const std::optional<qsizetype> at = hunk.removed == 0 && hunk.inserted > 0
                                                ? placeOfMovedText(base, theirs.text, changes, hunk.location)
                                                : std::nullopt;
        const auto into = at ? std::find_if(theirs.hunks.cbegin(), theirs.hunks.cend(),
                                            [&](const Hunk &h) {
                                                return h.insertedFrom < *at && *at <= h.insertedFrom + h.inserted;
                                            })
                             : theirs.hunks.cend();
        if (into == theirs.hunks.cend() || splitsPair(theirs.text, *at) || enclosed(hunk, *at)) {
            kept.append(hunk);
            keptFirst.append(ours.goesFirst.at(i));
            continue;
        }
        theirs.grafts[into->insertedFrom].append({*at - into->insertedFrom, ours.inserted(hunk)});
    }
    for (QList<Graft> &grafts : theirs.grafts)
        std::stable_sort(grafts.begin(), grafts.end(),
                         [](const Graft &a, const Graft &b) { return a.offset < b.offset; });
    ours.hunks = std::move(kept);
    ours.goesFirst = std::move(keptFirst);
}

// A passage of words one side put in that lies whole inside what the
// other side put in, the base lacking it (each writer's Undo of a removal
// both made put it back), is put in once: the insertion holding it stays,
// the other goes, and what that one's hunk took out still goes.
void putInPassagesOnce(const QString &base, const QString &local, QList<Hunk> &ours, const QString &remote,
                       QList<Hunk> &theirs)
{
    const auto dropInside = [&](QList<Hunk> &hunks, const QString &text, const QList<Hunk> &others,
                                const QString &otherText) {
        for (Hunk &hunk : hunks) {
            const QStringView passage = QStringView(text).mid(hunk.insertedFrom, hunk.inserted);
            if (hunk.inserted > 0 && std::any_of(others.cbegin(), others.cend(), [&](const Hunk &other) {
                    const QStringView inserted = QStringView(otherText).mid(other.insertedFrom, other.inserted);
                    return PassagePutBack::within(inserted, passage, base).has_value();
                }))
                hunk.inserted = 0;
        }
        hunks.removeIf([](const Hunk &hunk) { return hunk.removed == 0 && hunk.inserted == 0; });
    };
    dropInside(ours, local, theirs, remote);
    dropInside(theirs, remote, ours, local);
}

std::optional<QString> mergeHunks(const QString &base, const QString &local, const QString &remote,
                                  const Enclosures &enclosures, QList<TextRange> *localEdits, QList<Hunk> theirHunks,
                                  QList<Hunk> ourHunks, Overlaps overlaps, bool followMoved)
{
    if (localEdits)
        localEdits->clear();
    putInPassagesOnce(base, local, ourHunks, remote, theirHunks);
    if (enclosures) {
        slidToRemovalEdges(ourHunks, local, theirHunks);
        slidToRemovalEdges(theirHunks, remote, ourHunks);
    }
    MergeSide theirs{remote, std::move(theirHunks)};
    if (enclosures)
        ourHunks = cutAroundInsertions(ourHunks, theirs.hunks);
    MergeSide ours{local, std::move(ourHunks)};
    if (enclosures)
        InsertionPlacer(base, theirs, remote, enclosures).place(ours);
    if (followMoved)
        followMovedText(base, ours, theirs, enclosures);
    QString merged;
    merged.reserve(std::max(local.size(), remote.size()) + 16);
    qsizetype position = 0;
    // A hunk that starts before the merge got to (one side changed
    // characters of a stretch the other side's change already took in):
    // the same characters changed, and nothing is made of them, least of
    // all the rest of the text a second time.
    bool overlapped = false;
    // What a hunk inserted, with this side's insertions that go into it.
    const auto append = [&](const MergeSide &side, const Hunk &hunk) {
        if (localEdits && &side == &ours)
            localEdits->append(TextRange(merged.size(), hunk.inserted));
        const QStringView text = side.inserted(hunk);
        const auto grafts = side.grafts.constFind(hunk.insertedFrom);
        if (hunk.inserted == 0 || grafts == side.grafts.cend()) {
            merged.append(text);
            return;
        }
        qsizetype from = 0;
        for (const Graft &graft : *grafts) {
            merged.append(text.mid(from, graft.offset - from));
            if (localEdits)
                localEdits->append(TextRange(merged.size(), graft.text.size()));
            merged.append(graft.text);
            from = graft.offset;
        }
        merged.append(text.mid(from));
    };
    const auto take = [&](const MergeSide &side, const Hunk &hunk) {
        if (hunk.location < position) {
            overlapped = true;
            return;
        }
        merged.append(QStringView(base).mid(position, hunk.location - position));
        append(side, hunk);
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
                if (same) { // both wrote it: the other side's as much as this one's
                    take(theirs, *b);
                    ++ours.next;
                    ++theirs.next;
                    continue;
                }
                // Characters one side only took out, inside a stretch the
                // other side took out and wrote over (a writer typed where
                // the other deleted): both took them out, and what the other
                // wrote there stays.
                const auto deletionWithin = [](const Hunk &deletion, const Hunk &change) {
                    return deletion.removed > 0 && deletion.inserted == 0 && change.location <= deletion.location
                           && deletion.end() <= change.end();
                };
                if (deletionWithin(*b, *a) || deletionWithin(*a, *b)) {
                    MergeSide &wide = deletionWithin(*b, *a) ? ours : theirs;
                    MergeSide &narrow = &wide == &ours ? theirs : ours;
                    const Hunk taken = *wide.current();
                    take(wide, taken);
                    ++wide.next;
                    while (narrow.current() && deletionWithin(*narrow.current(), taken))
                        ++narrow.next;
                    // Typing into one text, a stretch the other side took
                    // out from inside this one to past its end (a
                    // suggestion accepted on one side, rejected on the
                    // other): what lies past it goes too.
                    if (overlaps == Overlaps::keepEveryWord && narrow.current()) {
                        Hunk &next = narrow.hunks[narrow.next];
                        if (next.inserted == 0 && next.location < taken.end() && next.end() > taken.end()) {
                            next.removed = next.end() - taken.end();
                            next.location = taken.end();
                        }
                    }
                    continue;
                }
                // What one side typed inside a stretch the other side only
                // took out stays, where it was typed; the rest of the
                // stretch goes.
                const auto insertionInside = [](const Hunk &insertion, const Hunk &deletion) {
                    return insertion.removed == 0 && deletion.inserted == 0 && deletion.location < insertion.location
                           && insertion.location < deletion.end();
                };
                if (insertionInside(*a, *b) || insertionInside(*b, *a)) {
                    MergeSide &deleting = insertionInside(*a, *b) ? theirs : ours;
                    MergeSide &inserting = &deleting == &ours ? theirs : ours;
                    const Hunk deletion = *deleting.current();
                    ++deleting.next;
                    if (deletion.location < position)
                        return std::nullopt; // as in take()
                    merged.append(QStringView(base).mid(position, deletion.location - position));
                    while (inserting.current() && insertionInside(*inserting.current(), deletion)) {
                        position = inserting.current()->location;
                        take(inserting, *inserting.current());
                        ++inserting.next;
                    }
                    position = deletion.end();
                    continue;
                }
                // Both changed the same characters, typing into one text:
                // every change that meets the stretch joins it, what any of
                // them took out goes, and what each wrote stays where it
                // was written.
                if ((a->removed != 0 || b->removed != 0) && overlaps == Overlaps::keepEveryWord) {
                    qsizetype from = std::min(a->location, b->location);
                    qsizetype to = std::max(a->end(), b->end());
                    struct Written {
                        qsizetype at;
                        bool ours;
                        Hunk hunk;
                    };
                    QList<Written> written;
                    for (bool grew = true; grew;) {
                        grew = false;
                        for (MergeSide *side : {&theirs, &ours}) {
                            while (const Hunk *hunk = side->current()) {
                                const bool meets = hunk->removed > 0 ? hunk->location < to && hunk->end() > from
                                                                     : hunk->location > from && hunk->location < to;
                                if (!meets)
                                    break;
                                written.append({hunk->location, side == &ours, *hunk});
                                from = std::min(from, hunk->location);
                                to = std::max(to, hunk->end());
                                ++side->next;
                                grew = true;
                            }
                        }
                    }
                    std::stable_sort(written.begin(), written.end(), [](const Written &x, const Written &y) {
                        return x.at < y.at || (x.at == y.at && !x.ours && y.ours);
                    });
                    // A change that starts inside a stretch already taken
                    // (the other side's, which took out what this one took
                    // out too) goes on from where that one ended: the base
                    // before it is written over, never written again.
                    merged.append(QStringView(base).mid(position, std::max<qsizetype>(0, from - position)));
                    for (const Written &each : std::as_const(written))
                        append(each.ours ? ours : theirs, each.hunk);
                    position = std::max(position, to);
                    continue;
                }
                // Two insertions at one place keep both, the other side's
                // first unless this one was placed before it; anything else
                // here changed the same characters.
                if (a->removed != 0 || b->removed != 0)
                    return std::nullopt;
                if (ours.currentGoesFirst()) {
                    take(ours, *a);
                    ++ours.next;
                } else {
                    take(theirs, *b);
                    ++theirs.next;
                }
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
    if (overlapped)
        return std::nullopt;
    merged.append(QStringView(base).mid(position));
    // Two sides' changes next to each other must not leave half a character.
    if (!QStringView(merged).isValidUtf16() && QStringView(local).isValidUtf16() && QStringView(remote).isValidUtf16())
        return std::nullopt;
    return merged;
}

} // namespace

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote,
                             const Enclosures &enclosures, QList<TextRange> *localEdits, Overlaps overlaps,
                             const Changes &changes)
{
    if (localEdits)
        localEdits->clear();
    if (local == remote || base == remote) {
        if (localEdits && base == remote) {
            for (const Hunk &hunk : CharacterDiff::hunks(base, local))
                localEdits->append(TextRange(hunk.insertedFrom, hunk.inserted));
        }
        return local;
    }
    if (base == local)
        return remote;
    const QList<Hunk> theirs = changes ? changes(base, remote) : CharacterDiff::hunks(base, remote);
    const QList<Hunk> ours = changes ? changes(base, local) : CharacterDiff::hunks(base, local);
    // Copies typed into at once follow a burst of keys into the other
    // copy's text moved past it; copies of a file keep what the diff reads.
    const bool followMoved = overlaps == Overlaps::keepEveryWord;
    // The diff may have cut an insertion in two around a character it could
    // as well stand beside, one piece inside a stretch the other side
    // replaced, or one side's insertion where the other side's diff of the
    // same words is one piece (the same comment written into both copies):
    // joined again, the two sides' changes stand apart, or are seen to be
    // one change of both and taken once.
    const QList<Hunk> joinedTheirs = CharacterDiff::joinedHunks(theirs, base, remote);
    const QList<Hunk> joinedOurs = CharacterDiff::joinedHunks(ours, base, local);
    if (joinedTheirs != theirs || joinedOurs != ours) {
        if (std::optional<QString> merged = mergeHunks(base, local, remote, enclosures, localEdits, joinedTheirs,
                                                       joinedOurs, Overlaps::conflict, followMoved))
            return merged;
    }
    if (std::optional<QString> merged =
            mergeHunks(base, local, remote, enclosures, localEdits, theirs, ours, Overlaps::conflict, followMoved))
        return merged;
    // Only where the changes truly meet does the way of their overlaps
    // decide.
    if (overlaps == Overlaps::conflict)
        return std::nullopt;
    return mergeHunks(base, local, remote, enclosures, localEdits, joinedTheirs, joinedOurs, overlaps, followMoved);
}

} // namespace velto::CharacterMerge
