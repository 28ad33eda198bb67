/*
 * Finds keys that other writers typed into the middle of words this writer has just struck, and
 * works out the edits that move them behind the suggestion. Local edits supply the struck words,
 * and remote edits supply the ranges the others inserted, kept in step with the text as it
 * changes. The final query consumes those ranges, checks them against the shared text's ownership,
 * and returns edits that must be applied in the order given. The struck words and the last keys
 * moved outlast a query; the ranges do not.
 */
#include "VeltoCore/live/KeysAmongStruckWords.h"

#include "VeltoCore/foundation/StandInMarks.h"

#include <algorithm>
#include <utility>

namespace velto {

namespace {

// The words the suggestions in `text` strike, noted in `struck` (the latest
// few).
void noteStruck(QStringView text, QStringList &struck)
{
    constexpr qsizetype kept = 16;
    // A cheap test first, so that ordinary typing is not parsed for suggestions.
    if (!text.contains(u"{--") && !text.contains(u"{~~"))
        return;
    for (const UnitRange &construct : reviewConstructs(text, true)) {
        // The sign after the brace tells the kind: '-' in "{--old--}", '~' in a replacement. The
        // length test guards the index.
        const QChar kind = construct.second - construct.first > 3 ? text[construct.first + 1] : QChar();
        const UnitRange words = baseWordsOf(text, construct);
        if ((kind == u'-' || kind == u'~') && words.second > words.first)
            struck.append(text.mid(words.first, words.second - words.first).toString());
    }
    if (struck.size() > kept)
        struck.remove(0, struck.size() - kept);
}

} // namespace

void KeysAmongStruckWords::localEdit(const LocalTextEdit &edit)
{
    // The ranges are offsets into the text before this edit, so they no longer hold.
    m_inserted.clear();
    noteStruck(edit.inserted, m_struck);
}

void KeysAmongStruckWords::remoteEdits(const crdt::TextEdits &edits)
{
    // Without a list of edits the ranges cannot be carried along, so they are forgotten.
    if (!edits) {
        m_inserted.clear();
        return;
    }
    for (const crdt::TextEdit &edit : *edits) {
        const qsizetype at = qsizetype(edit.position);
        const qsizetype removed = qsizetype(edit.removed);
        const qsizetype added = edit.inserted.size();
        QList<std::pair<qsizetype, qsizetype>> kept;
        bool joined = false;
        for (const auto &[from, to] : std::as_const(m_inserted)) {
            // Must come before the "at >= to" case, which would also match. With a range 4 to 6,
            // three units put in at 6 make it 4 to 9, and two put in at 1 shift it to 6 to 8. An
            // edit that reaches inside the range drops it.
            if (removed == 0 && at == to && added > 0) {
                kept.append({from, to + added}); // typed on from them
                joined = true;
            } else if (at + removed <= from) {
                kept.append({from + added - removed, to + added - removed});
            } else if (at >= to) {
                kept.append({from, to});
            }
        }
        m_inserted = kept;
        if (added > 0 && !joined)
            m_inserted.append({at, at + added});
    }
}

void KeysAmongStruckWords::joinedMadeBeforeHearing(const QString &base, const QString &wanted,
                                                   const QString &joined)
{
    m_inserted.clear();
    if (const std::optional<LocalTextEdit> made = LocalTextEdit::between(base, wanted))
        noteStruck(made->inserted, m_struck);
    // What separates the wanted text from the joined one is the others' work. Only a pure
    // insertion is noted: "{--old--}" joined as "{--olxd--}" gives the range 5 to 6.
    const std::optional<LocalTextEdit> theirs = LocalTextEdit::between(wanted, joined);
    if (theirs && theirs->removed == 0 && !theirs->inserted.isEmpty())
        m_inserted.append({qsizetype(theirs->position), qsizetype(theirs->position) + theirs->inserted.size()});
}

std::vector<PutBackEdit> KeysAmongStruckWords::dueIn(const crdt::Text &shared)
{
    // Taken out at once, so each range is looked at in one query, even when that returns early.
    const QList<std::pair<qsizetype, qsizetype>> inserted = std::exchange(m_inserted, {});
    // Nothing struck by this writer lately, nothing to move: the whole text
    // is not read for every key the others type.
    if (inserted.isEmpty() || m_struck.isEmpty())
        return {};
    const QString text = shared.toString();
    const QList<UnitRange> constructs = reviewConstructs(text, true);
    std::vector<PutBackEdit> edits;
    // Last construct first: edits to a later one leave the offsets of those before it valid.
    for (auto construct = constructs.crbegin(); construct != constructs.crend(); ++construct) {
        const QChar kind = construct->second - construct->first > 3 ? text[construct->first + 1] : QChar();
        if (kind != u'-' && kind != u'~')
            continue;
        // Struck by this writer: its opening marks and the ones that end
        // the struck words are its own.
        const UnitRange words = baseWordsOf(text, *construct);
        if (words.second <= words.first || !shared.ownAt(std::uint64_t(construct->first))
            || !shared.ownAt(std::uint64_t(words.second)))
            continue;
        QList<UnitRange> among;
        for (const auto &[from, to] : inserted) {
            // Strictly inside the struck words; keys that touch either end are left alone.
            if (from <= words.first || to >= words.second)
                continue;
            const QStringView keys = QStringView(text).mid(from, to - from);
            // Keys carrying such marks could break up the markup if moved.
            if (keys.contains(u'{') || keys.contains(u'}') || keys.contains(u"~>"))
                continue;
            bool theirs = true;
            for (qsizetype unit = from; unit < to && theirs; ++unit)
                theirs = !shared.ownAt(std::uint64_t(unit));
            if (theirs)
                among.append({from, to});
        }
        if (among.isEmpty())
            continue;
        std::sort(among.begin(), among.end());
        QString without = text.mid(words.first, words.second - words.first);
        for (auto range = among.crbegin(); range != among.crend(); ++range)
            without.remove(range->first - words.first, range->second - range->first);
        // With their keys taken out, the words must be exactly some that this writer struck:
        // "olxd" without "x" is "old". Any other change left in the words stops the move.
        if (!m_struck.contains(without))
            continue;
        // Past the suggestion (a deletion's words put in right after it
        // are part of it) and the remarks that follow it.
        qsizetype end = construct->second;
        // The search starts past the opening marks, so that the "++}" within "{++}" is not taken
        // for the close. Without a close, the end stays where it was.
        if (kind == u'-' && QStringView(text).mid(end).startsWith(u"{++")) {
            const qsizetype close = text.indexOf(u"++}", end + 3);
            if (close >= 0)
                end = close + 3;
        }
        while (QStringView(text).mid(end).startsWith(u"{>>")) {
            const qsizetype close = text.indexOf(u"<<}", end);
            if (close < 0)
                break;
            end = close + 3;
        }
        QString keys;
        for (const UnitRange &range : std::as_const(among))
            keys += text.mid(range.first, range.second - range.first);
        // Past those of their keys moved out of it before: typed on from
        // them, the room put these where they had been.
        if (!m_moved.isEmpty() && QStringView(text).mid(end).startsWith(m_moved) && shared.ownAt(std::uint64_t(end))) {
            end += m_moved.size();
            m_moved += keys;
        } else {
            m_moved = keys;
        }
        // Removed from the last range to the first, so that the earlier offsets still hold.
        for (auto range = among.crbegin(); range != among.crend(); ++range)
            edits.push_back({range->first, range->second - range->first, {}});
        // The removals have already shortened the text before this point. In "{--olxd--}" the end
        // is 10, so "x" goes in at 9, giving "{--old--}x".
        edits.push_back({end - keys.size(), 0, keys});
    }
    return edits;
}

} // namespace velto
