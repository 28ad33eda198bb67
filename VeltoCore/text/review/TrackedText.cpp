/*
 * Turns review markup into a list of runs, edits or resolves the changes in that form, and writes
 * the runs back as markup. Operations take a list and return a new one; nothing is kept between
 * calls. Offsets into runs count the display text, which is all run texts joined, deleted text
 * included, while span maps tie each change's place in the markup to its place there. Highlight
 * marks and comments are no runs of their own but literal characters in plain text. Neighbouring
 * runs of one kind and author are merged as output is built, except by split, whose cuts must
 * survive until its caller has used them.
 */
#include "VeltoCore/text/review/TrackedText.h"

#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <vector>

namespace velto::TrackedText {

namespace {

using CriticMarkup::Kind;
using CriticMarkup::Node;

// The one way every operation builds its output: empty texts are skipped and
// a run continues the last one when kind and author agree.
void appendRun(QList<Run> &out, const QString &text, RunKind kind, const QString &author)
{
    if (text.isEmpty())
        return;
    const QString who = kind == RunKind::Plain ? QString() : author;
    // Merging here means that text typed on at the end of an insertion by the same author grows
    // that run instead of starting another change.
    if (!out.isEmpty() && out.last().kind == kind && out.last().author == who) {
        out.last().text += text;
        return;
    }
    out.append(Run(text, kind, who));
}

void appendRun(QList<Run> &out, const Run &run)
{
    appendRun(out, run.text, run.kind, run.author);
}

void appendPlain(QList<Run> &out, const QString &text)
{
    appendRun(out, text, RunKind::Plain, QString());
}

// With no author given, each run matches.
bool matches(const Run &run, const std::optional<QString> &author)
{
    return !author || CriticMarkup::attributionName(run.author) == CriticMarkup::attributionName(*author);
}

} // namespace

// A plain run drops the author it is given, so plain runs compare as equal in that respect and can
// merge.
Run::Run(QString text, RunKind kind, QString author)
    : text(std::move(text)), kind(kind), author(kind == RunKind::Plain ? QString() : std::move(author))
{
}

QList<Run> parse(const QString &markedUp)
{
    return parseWithMap(markedUp).first;
}

// Gives one map entry per change, covering its markup with the author tag, and the display text it
// stands for. "a{++b++}c" becomes plain "a", inserted "b" and plain "c"; the one entry ties markup
// 1 to 8 to display 1 to 2.
std::pair<QList<Run>, QList<SpanMap>> parseWithMap(const QString &markedUp)
{
    ScanProbe::report("TrackedText::parse", markedUp.size());
    QList<Run> runs;
    QList<SpanMap> maps;
    qsizetype d = 0; // the display text the runs hold so far
    // Walked with an explicit stack: highlights may nest arbitrarily deep.
    struct Frame {
        const QList<Node> *nodes;
        qsizetype index;
        qsizetype cursor; // text before it is already in the runs
        qsizetype end;
    };
    const QList<Node> tree = CriticMarkup::tree(markedUp);
    std::vector<Frame> stack{{&tree, 0, 0, markedUp.size()}};
    auto plain = [&](qsizetype from, qsizetype to) {
        if (to > from) {
            appendPlain(runs, markedUp.mid(from, to - from));
            d += to - from;
        }
    };
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.index >= frame.nodes->size()) {
            plain(frame.cursor, frame.end);
            // Frames above the first belong to highlights and still owe their closing mark. This
            // must be read before the pop changes the stack size.
            const bool inHighlight = stack.size() > 1;
            stack.pop_back();
            if (inHighlight) {
                appendPlain(runs, QStringLiteral("==}"));
                d += 3;
            }
            continue;
        }
        const Node &node = frame.nodes->at(frame.index++);
        const CriticMarkup::Span &span = node.span;
        plain(frame.cursor, span.nsRange.location);
        frame.cursor = span.nsRange.end();
        switch (span.kind) {
        case Kind::highlight:
            // The marks go in as plain characters, three on each side, and count in d, so later
            // offsets agree with the text the runs hold.
            appendPlain(runs, QStringLiteral("{=="));
            d += 3;
            // `frame` is not used past this point: the push may move it.
            stack.push_back({&node.children, 0, span.newRange.location, span.newRange.end()});
            break;
        case Kind::comment:
            // A comment that signs no change is kept whole, marks included, so that it comes back
            // when the runs are written out.
            plain(span.nsRange.location, span.nsRange.end());
            break;
        case Kind::addition:
        case Kind::deletion:
        case Kind::substitution: {
            QString author;
            if (frame.index < frame.nodes->size()) {
                // Only a tag that starts exactly where the change ends signs it. With any text in
                // between, it stays an ordinary comment.
                const CriticMarkup::Span &next = frame.nodes->at(frame.index).span;
                if (CriticMarkup::isAttribution(next) && next.nsRange.location == frame.cursor) {
                    // The whole tag, the date of a change that has one
                    // included, so writing the runs out again keeps it;
                    // runs are matched by the name alone.
                    author = next.oldView().mid(1).toString();
                    // Both the cursor and the index step past the tag; otherwise the loop would
                    // put it into the text once more as a comment.
                    frame.cursor = next.nsRange.end();
                    ++frame.index;
                }
            }
            const QString removed = span.oldText();
            const QString added = span.newText();
            // Deleted text goes before inserted text. Both changes and serializeWithMap join a
            // deletion only with an insertion that follows it, so the other order would break a
            // substitution in two.
            appendRun(runs, removed, RunKind::Delete, author);
            appendRun(runs, added, RunKind::Insert, author);
            const qsizetype shown = removed.size() + added.size();
            maps.append(SpanMap{span.nsRange.location, frame.cursor, d, d + shown});
            d += shown;
            break;
        }
        }
    }
    return {runs, maps};
}

// Drops empty runs and merges like neighbours. Code that pairs a run with the next one needs this
// first, since a deletion cut in two would otherwise give two changes.
QList<Run> normalize(const QList<Run> &runs)
{
    QList<Run> out;
    for (const Run &run : runs)
        appendRun(out, run);
    return out;
}

QString bufferText(const QList<Run> &runs)
{
    QString out;
    for (const Run &run : runs)
        out += run.text;
    return out;
}

// For plain "a", deleted "b" and inserted "c" this gives "ac", and rejected gives "ab".
QString accepted(const QList<Run> &runs)
{
    QString out;
    for (const Run &run : runs) {
        if (run.kind != RunKind::Delete)
            out += run.text;
    }
    return out;
}

QString rejected(const QList<Run> &runs)
{
    QString out;
    for (const Run &run : runs) {
        if (run.kind != RunKind::Insert)
            out += run.text;
    }
    return out;
}

// Keeps an addition from spanning lines: inserted "x", line feed, "y" becomes inserted "x", a
// plain line feed and inserted "y". The total length stays the same, so display offsets still
// hold.
QList<Run> splitInsertLines(const QList<Run> &runs)
{
    QList<Run> out;
    for (const Run &run : runs) {
        if (run.kind != RunKind::Insert || !run.text.contains(QLatin1Char('\n'))) {
            appendRun(out, run);
            continue;
        }
        const QStringList pieces = run.text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                appendPlain(out, QStringLiteral("\n"));
            appendRun(out, pieces[i], RunKind::Insert, run.author);
        }
    }
    return out;
}

// Writes the runs as markup and maps each written change to its display text. The maps are in
// ascending order and do not overlap, which the offset functions below build on.
std::pair<QString, QList<SpanMap>> serializeWithMap(const QList<Run> &input)
{
    const QList<Run> runs = splitInsertLines(normalize(input));
    QString out;
    QList<SpanMap> maps;
    qsizetype d = 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const Run &run = runs[i];
        if (run.kind == RunKind::Plain) {
            out += run.text;
            d += run.length();
            continue;
        }
        QString written;
        qsizetype displayLength = run.length();
        const QString tag = CriticMarkup::authorTag(run.author);
        if (run.kind == RunKind::Insert) {
            written = CriticMarkup::changeMarkup(Kind::addition, {}, run.text, tag);
        } else if (i + 1 < runs.size() && runs[i + 1].kind == RunKind::Insert && runs[i + 1].author == run.author &&
                   !run.text.contains(QLatin1Char('\n'))) {
            // A deletion and the same author's insertion right after it become one substitution,
            // whose display length is that of both texts. The insertion has been written here, so
            // the index skips it.
            written = CriticMarkup::changeMarkup(Kind::substitution, run.text, runs[i + 1].text, tag);
            displayLength += runs[i + 1].length();
            ++i;
        } else {
            // A deletion holding a line feed also ends up here, even with an insertion after it;
            // that insertion is then written as an addition in the next round.
            written = CriticMarkup::changeMarkup(Kind::deletion, run.text, {}, tag);
        }
        const qsizetype s = out.size();
        maps.append(SpanMap{s, s + written.size(), d, d + displayLength});
        out += written;
        d += displayLength;
    }
    ScanProbe::report("TrackedText::serialize", d);
    return {out, maps};
}

QString serialize(const QList<Run> &runs)
{
    return serializeWithMap(runs).first;
}

// Lists the changes by display range. With plain "ab", deleted "c" and inserted "de" by one
// author, the single change runs from 2 to 5. Inserted lines are not split here, so an insertion
// over two lines is one change although it is written as two constructs.
QList<Change> changes(const QList<Run> &input)
{
    const QList<Run> runs = normalize(input);
    QList<Change> out;
    qsizetype d = 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const Run &run = runs[i];
        if (run.kind == RunKind::Plain) {
            d += run.length();
            continue;
        }
        Change change;
        change.start = d;
        change.author = run.author;
        d += run.length();
        if (run.kind == RunKind::Delete) {
            change.hasDelete = true;
            if (i + 1 < runs.size() && runs[i + 1].kind == RunKind::Insert && runs[i + 1].author == run.author) {
                change.hasInsert = true;
                d += runs[i + 1].length();
                ++i;
            }
        } else {
            change.hasInsert = true;
        }
        change.end = d;
        out.append(change);
    }
    return out;
}

// Ranges exclude their end, so where two changes touch, the one that starts at the offset is
// found.
std::optional<Change> changeAt(const QList<Run> &runs, qsizetype offset)
{
    const QList<Change> all = changes(runs);
    for (const Change &change : all) {
        if (change.start <= offset && offset < change.end)
            return change;
    }
    // No range contains the end of the whole text, so an offset there is given to a change that
    // ends the text.
    const qsizetype length = bufferText(runs).size();
    for (const Change &change : all) {
        if (change.end == offset && offset == length)
            return change;
    }
    return std::nullopt;
}

namespace {

// Walks the entries that start before a: plain markup between them counts one to one, and each
// change counts as its display length. In "a{++b++}c", offset 8 gives 1 + 1 = 2, and offset 9
// gives 3.
qsizetype offsetOutsideEntries(const QList<SpanMap> &maps, qsizetype markedUpLength, qsizetype a)
{
    qsizetype d = 0;
    qsizetype s = 0;
    for (const SpanMap &map : maps) {
        if (map.sStart >= a)
            break;
        d += (map.sStart - s) + (map.bEnd - map.bStart);
        s = map.sEnd;
    }
    // An offset past the end counts as the end of the text.
    const qsizetype clamped = std::min(a, markedUpLength);
    return clamped > s ? d + (clamped - s) : d;
}

} // namespace

// Takes an offset into the markup that serialize writes for these runs. Any place within a change,
// its tag included, gives the change's start.
qsizetype bufferOffset(const QList<Run> &runs, qsizetype a)
{
    const auto [text, maps] = serializeWithMap(runs);
    for (const SpanMap &map : maps) {
        if (map.sStart <= a && a < map.sEnd)
            return map.bStart;
    }
    return offsetOutsideEntries(maps, text.size(), a);
}

// Unlike bufferOffset, this keeps the place inside a change's text.
qsizetype bufferOffsetInContent(const QList<Run> &runs, qsizetype a)
{
    const auto [text, maps] = serializeWithMap(runs);
    return bufferOffsetInContent(text, maps, a);
}

// The text and the maps must come from the same serialization; a caller asking for many offsets
// then serializes only once. In "a{++bc++}", offset 5 stands between "b" and "c" and gives 2.
qsizetype bufferOffsetInContent(const QString &text, const QList<SpanMap> &maps, qsizetype a)
{
    for (const SpanMap &map : maps) {
        if (!(map.sStart <= a && a < map.sEnd))
            continue;
        // One change may have been written as several constructs (a text
        // holding a closing mark is cut), each followed by its author tag:
        // walk them, counting the display text each one stands for.
        const QString piece = text.mid(map.sStart, map.sEnd - map.sStart);
        // The piece is parsed by itself, so the spans count from its start and the offset must do
        // so too.
        const qsizetype k = a - map.sStart;
        qsizetype d = map.bStart;
        for (const Node &node : CriticMarkup::tree(piece)) {
            const CriticMarkup::Span &span = node.span;
            if (k < span.nsRange.location)
                return d; // between the constructs
            if (span.kind == Kind::comment) {
                if (k < span.nsRange.end())
                    return d; // inside an author tag: after the change it signs
                continue;
            }
            const bool hasOld = !span.oldRange.isAbsent();
            const bool hasNew = !span.newRange.isAbsent();
            const qsizetype o = span.oldRange.location, ol = hasOld ? span.oldRange.length : 0;
            const qsizetype n = span.newRange.location, nl = hasNew ? span.newRange.length : 0;
            // The end is included: a place right after the last deleted character still belongs to
            // the deleted text, not to the mark that follows.
            if (hasOld && o <= k && k <= o + ol)
                return d + (k - o);
            const qsizetype afterOld = d + ol;
            if (hasNew && n <= k && k <= n + nl)
                return afterOld + (k - n);
            if (k < span.nsRange.location + 3)
                return d;
            // Inside a mark. Before the new text begins, that is the end of the old text; in the
            // closing mark, it is the end of the whole change.
            if (k < span.nsRange.end())
                return (!hasNew || k >= n) ? afterOld + nl : afterOld;
            // The next construct's text starts after both sides of this one.
            d = afterOld + nl;
        }
        return d;
    }
    return offsetOutsideEntries(maps, text.size(), a);
}

// Cuts the one run that has the offset strictly inside it: "abc" at 2 becomes "ab" and "c". On a
// run's edge or outside the text nothing is cut. The halves are alike, so normalizing the result
// would join them again.
QList<Run> split(const QList<Run> &runs, qsizetype offset)
{
    QList<Run> out;
    qsizetype d = 0;
    for (const Run &run : runs) {
        const qsizetype end = d + run.length();
        if (d < offset && offset < end) {
            out.append(Run(run.text.left(offset - d), run.kind, run.author));
            out.append(Run(run.text.mid(offset - d), run.kind, run.author));
        } else {
            out.append(run);
        }
        d = end;
    }
    return out;
}

QList<Run> insertText(const QList<Run> &runs, qsizetype p, const QString &text, const QString &author, bool tracked)
{
    if (text.isEmpty())
        return normalize(runs);
    // After the cut, an offset inside the text is the start of some piece, which the loop finds by
    // d == p. Typing inside a deletion thus leaves deleted, inserted and deleted text.
    const QList<Run> pieces = split(normalize(runs), p);
    const RunKind kind = tracked ? RunKind::Insert : RunKind::Plain;
    QList<Run> out;
    qsizetype d = 0;
    bool inserted = false;
    for (const Run &run : pieces) {
        if (!inserted && d == p) {
            appendRun(out, text, kind, author);
            inserted = true;
        }
        appendRun(out, run);
        d += run.length();
    }
    // No piece starts at the end of the text, so an insertion there, or past it, is added last.
    if (!inserted)
        appendRun(out, text, kind, author);
    return out;
}

// Returns the new runs and where the caret goes. Tracked deletion of 1 to 4 in plain "ab",
// inserted "cd", plain "e" marks "b" as deleted and drops "cd"; the caret is 4 - 2 = 2, right
// after the deleted "b".
std::pair<QList<Run>, qsizetype> deleteRange(const QList<Run> &runs, qsizetype a, qsizetype b, const QString &author,
                                             bool tracked)
{
    const QList<Run> normal = normalize(runs);
    if (a >= b)
        return {normal, a};
    // With cuts at both ends each piece lies wholly inside or wholly outside the range, so the
    // loop never has to divide one for that reason.
    const QList<Run> pieces = split(split(normal, a), b);
    QList<TextRange> hidden;
    if (tracked) {
        const QString display = bufferText(pieces);
        // Looked up in the whole display text, as a mark's two ends may stand in different runs.
        // The cheap search first spares a text without such marks the scan.
        if (display.contains(QLatin1StringView("{==")) || display.contains(QLatin1StringView("{>>")))
            hidden = CriticMarkup::protectedRanges(display);
    }
    QList<Run> out;
    qsizetype d = 0;
    qsizetype droppedInsertions = 0;
    for (const Run &run : pieces) {
        const qsizetype start = d;
        const qsizetype end = d + run.length();
        d = end;
        if (end <= a || start >= b) {
            appendRun(out, run);
            continue;
        }
        // Untracked, all text in the range goes, deleted runs included.
        if (!tracked)
            continue;
        if (run.kind == RunKind::Insert) {
            // Text that was only suggested disappears without a trace, whoever inserted it. Its
            // length is counted because the display text gets shorter by it.
            droppedInsertions += run.length();
            continue;
        }
        if (run.kind == RunKind::Delete) {
            // Already deleted text keeps its first author.
            appendRun(out, run);
            continue;
        }
        // Plain text becomes deleted text, except hidden markup (comments,
        // highlight marks), which is never marked as deleted.
        qsizetype pos = start;
        while (pos < end) {
            // Each round takes the stretch up to the nearest edge of a hidden range, so it is
            // either all hidden or all visible.
            qsizetype next = end;
            bool inHidden = false;
            for (const TextRange &range : hidden) {
                if (range.contains(pos)) {
                    inHidden = true;
                    next = std::min(end, qsizetype(range.end()));
                    break;
                }
                if (range.location > pos)
                    next = std::min(next, qsizetype(range.location));
            }
            const QString part = run.text.mid(pos - start, next - pos);
            if (inHidden)
                appendPlain(out, part);
            else
                appendRun(out, part, RunKind::Delete, author);
            pos = next;
        }
    }
    // Tracked, the caret goes behind the range, whose deleted text still shows; untracked, the
    // text has closed up at a.
    const qsizetype caret = tracked ? b - droppedInsertions : a;
    return {normalize(out), caret};
}

// Settles only the matching author's changes: insertions become plain text, deletions fall away.
// Other authors' changes stay open.
QList<Run> accept(const QList<Run> &runs, const std::optional<QString> &author)
{
    QList<Run> out;
    for (const Run &run : runs) {
        if (run.kind == RunKind::Plain || !matches(run, author))
            appendRun(out, run);
        else if (run.kind == RunKind::Insert)
            appendPlain(out, run.text);
    }
    return out;
}

// The mirror of accept: deletions become plain text again and insertions fall away.
QList<Run> reject(const QList<Run> &runs, const std::optional<QString> &author)
{
    QList<Run> out;
    for (const Run &run : runs) {
        if (run.kind == RunKind::Plain || !matches(run, author))
            appendRun(out, run);
        else if (run.kind == RunKind::Delete)
            appendPlain(out, run.text);
    }
    return out;
}

QList<Run> resolveChange(const QList<Run> &runs, qsizetype offset, bool acceptChange)
{
    const QList<Run> normal = normalize(runs);
    // The change's range comes from the same normalized runs that the loop walks, so each run is
    // either fully inside it or fully outside.
    const auto change = changeAt(normal, offset);
    if (!change)
        return normal;
    QList<Run> out;
    qsizetype d = 0;
    for (const Run &run : normal) {
        const qsizetype start = d;
        const qsizetype end = d + run.length();
        d = end;
        if (run.kind == RunKind::Plain || start < change->start || end > change->end) {
            appendRun(out, run);
            continue;
        }
        // Of a substitution one side stays: deleted "a" with inserted "b" leaves plain "b" when
        // accepted and plain "a" when rejected.
        const bool keepAsPlain = acceptChange ? run.kind == RunKind::Insert : run.kind == RunKind::Delete;
        if (keepAsPlain)
            appendPlain(out, run.text);
    }
    return out;
}

} // namespace velto::TrackedText
