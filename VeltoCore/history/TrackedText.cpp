/*
 * Turns review markup into a list of runs, edits that list and writes it back as markup. Two kinds
 * of offset are in use: buffer offsets count the text of the runs, deleted text included, while
 * marked-up offsets count characters of the serialized form with its marks and author tags.
 * serializeWithMap produces the table that links the two, and bufferOffset and
 * bufferOffsetInContent read it. The editing functions leave their input alone and return a new
 * list, put together through appendRun so that equal neighbours merge. That merging matters,
 * because a replacement is recognised by a Delete standing directly before an Insert of the same
 * author.
 */
#include "VeltoCore/history/TrackedText.h"

#include "VeltoCore/history/ReviewMarkupScan.h"

namespace velto::TrackedText {

namespace {

using ReviewMarkupScan::Kind;
using ReviewMarkupScan::Node;

// The one way every operation builds its output: empty texts are skipped and
// a run continues the last one when kind and author agree.
void appendRun(QList<Run> &out, const QString &text, RunKind kind, const QString &author)
{
    if (text.isEmpty())
        return;
    // Plain text carries no author, so plain pieces from different sources still merge.
    const QString who = kind == RunKind::Plain ? QString() : author;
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

// Without a filter every run matches; an empty author string matches just the runs that have no
// author.
bool matches(const Run &run, const std::optional<QString> &author)
{
    return !author || run.author == *author;
}

} // namespace

Run::Run(QString text, RunKind kind, QString author)
    : text(std::move(text)), kind(kind), author(kind == RunKind::Plain ? QString() : std::move(author))
{
}

// Walks the nodes in order, with a as the first position not yet emitted: the gap before a node
// becomes plain text, then the node itself is turned into runs. "a{++b++}c" gives Plain "a",
// Insert "b", Plain "c". Child nodes are read against the same full text, so the recursion narrows
// start and end but passes text unchanged.
void parseRuns(const QList<Node> &nodes, qsizetype start, qsizetype end, QList<Run> &runs, const QString &text)
{
    qsizetype a = start;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const Node &node = nodes[i];
        appendPlain(runs, text.mid(a, node.range.location - a));
        a = node.range.end();
        switch (node.kind) {
        case Kind::Highlight:
            // The highlight marks stay in the buffer as plain text, so that changes inside the
            // highlight can still become runs of their own.
            appendPlain(runs, QStringLiteral("{=="));
            parseRuns(node.children, node.newRange.location, node.newRange.end(), runs, text);
            appendPlain(runs, QStringLiteral("==}"));
            break;
        case Kind::Comment:
            appendPlain(runs, text.mid(node.range.location, node.range.length));
            break;
        case Kind::Addition:
        case Kind::Deletion:
        case Kind::Substitution: {
            QString author;
            if (i + 1 < nodes.size()) {
                const Node &next = nodes[i + 1];
                const QString comment = next.oldText(text);
                // A comment that starts with "@" and touches the change is its author tag. It is
                // consumed here, by moving both a and i past it, or it would appear again as plain
                // text. With a space between them it remains an ordinary comment.
                if (next.kind == Kind::Comment && comment.startsWith(QLatin1Char('@')) && next.range.location == a) {
                    author = comment.mid(1);
                    a = next.range.end();
                    ++i;
                }
            }
            // Delete goes before Insert, the order in which serializeWithMap and changes look for
            // a replacement. An empty side is dropped by appendRun.
            appendRun(runs, node.oldText(text), RunKind::Delete, author);
            appendRun(runs, node.newText(text), RunKind::Insert, author);
            break;
        }
        }
    }
    appendPlain(runs, text.mid(a, end - a));
}

QList<Run> parse(const QString &markedUp)
{
    QList<Run> runs;
    parseRuns(ReviewMarkupScan::parse(markedUp), 0, markedUp.size(), runs, markedUp);
    return runs;
}

// Merges neighbours and drops empty runs, so code that looks at runs[i + 1] sees the whole
// following insertion and not a fragment of it.
QList<Run> normalize(const QList<Run> &runs)
{
    QList<Run> out;
    for (const Run &run : runs)
        appendRun(out, run);
    return out;
}

// Holds deleted and inserted text side by side; its length is the upper end of the buffer offsets.
QString bufferText(const QList<Run> &runs)
{
    QString out;
    for (const Run &run : runs)
        out += run.text;
    return out;
}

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

// Cuts insertions at line breaks and emits the breaks as plain text, so no insertion mark spans
// two lines. Insert "a\nb" becomes Insert "a", Plain "\n", Insert "b". The buffer text stays the
// same, which keeps buffer offsets valid.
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

// Writes the runs as markup and notes for each change where it lies in both texts. Plain "ab" and
// Insert "c" give "ab{++c++}" with one entry, 2 to 9 in the markup and 2 to 3 in the buffer.
// Entries come out in ascending order.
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
        if (run.kind == RunKind::Insert) {
            // A deletion and the insertion after it share one mark when the author agrees and the
            // deletion has no line break: "a" and "b" become "{~~a~>b~~}" with a display length of
            // 2. Of an insertion with several lines, just the first line can pair, since the rest
            // was split off above.
            written = QStringLiteral("{++") + run.text + QStringLiteral("++}");
        } else if (i + 1 < runs.size() && runs[i + 1].kind == RunKind::Insert && runs[i + 1].author == run.author &&
                   !run.text.contains(QLatin1Char('\n'))) {
            written = QStringLiteral("{~~") + run.text + QStringLiteral("~>") + runs[i + 1].text + QStringLiteral("~~}");
            displayLength += runs[i + 1].length();
            ++i;
        } else {
            written = QStringLiteral("{--") + run.text + QStringLiteral("--}");
        }
        // The tag is added before the entry is measured, so an offset within the tag still belongs
        // to the change.
        if (!run.author.isEmpty())
            written += QStringLiteral("{>>@") + run.author + QStringLiteral("<<}");
        const qsizetype s = out.size();
        maps.append(SpanMap{s, s + written.size(), d, d + displayLength});
        out += written;
        d += displayLength;
    }
    return {out, maps};
}

QString serialize(const QList<Run> &runs)
{
    return serializeWithMap(runs).first;
}

// Lists the changes with their buffer ranges. Plain "ab", Delete "c", Insert "d" give a single
// change from 2 to 4 with both flags set. Unlike serializeWithMap, this pairs deletions that
// contain line breaks and keeps an insertion of several lines whole.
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

// The end of a change is exclusive, so where two changes touch, the later one is found.
std::optional<Change> changeAt(const QList<Run> &runs, qsizetype offset)
{
    const QList<Change> all = changes(runs);
    for (const Change &change : all) {
        if (change.start <= offset && offset < change.end)
            return change;
    }
    // At the very end of the buffer no character follows, so a change that ends there is accepted
    // for that offset. Elsewhere an offset right behind a change does not select it.
    const qsizetype length = bufferText(runs).size();
    for (const Change &change : all) {
        if (change.end == offset && offset == length)
            return change;
    }
    return std::nullopt;
}

namespace {

// Converts a marked-up offset that lies in no entry: plain text counts one for one, and each
// earlier entry counts with its buffer length. In "ab{++c++}d", offset 10 gives 2 + 1 + 1 = 4. An
// offset past the end gives the buffer's end.
qsizetype offsetOutsideEntries(const QList<SpanMap> &maps, qsizetype markedUpLength, qsizetype a)
{
    qsizetype d = 0;
    qsizetype s = 0;
    for (const SpanMap &map : maps) {
        // Stopping here relies on the entries being in ascending order.
        if (map.sStart >= a)
            break;
        d += (map.sStart - s) + (map.bEnd - map.bStart);
        s = map.sEnd;
    }
    const qsizetype clamped = std::min(a, markedUpLength);
    return clamped > s ? d + (clamped - s) : d;
}

} // namespace

// Takes an offset into the output of serialize for these runs. Anywhere within a change's markup
// it snaps to the start of the change: in "ab{++c++}d", offset 6 gives 2.
qsizetype bufferOffset(const QList<Run> &runs, qsizetype a)
{
    const auto [text, maps] = serializeWithMap(runs);
    for (const SpanMap &map : maps) {
        if (map.sStart <= a && a < map.sEnd)
            return map.bStart;
    }
    return offsetOutsideEntries(maps, text.size(), a);
}

// Like bufferOffset, but keeps the position within the changed text: in "ab{++c++}d", offset 6,
// right after the "c", gives 3.
qsizetype bufferOffsetInContent(const QList<Run> &runs, qsizetype a)
{
    const auto [text, maps] = serializeWithMap(runs);
    for (const SpanMap &map : maps) {
        if (!(map.sStart <= a && a < map.sEnd))
            continue;
        // The entry is parsed on its own, so the node's ranges count from the entry's start, as k
        // does.
        const QString piece = text.mid(map.sStart, map.sEnd - map.sStart);
        const QList<Node> spans = ReviewMarkupScan::flatten(ReviewMarkupScan::parse(piece));
        if (spans.isEmpty())
            return map.bStart;
        const Node &span = spans.first();
        const qsizetype k = a - map.sStart;
        const bool hasOld = !span.oldRange.isAbsent();
        const bool hasNew = !span.newRange.isAbsent();
        const qsizetype o = span.oldRange.location, ol = span.oldRange.length;
        const qsizetype n = span.newRange.location, nl = span.newRange.length;
        // In the buffer the new text follows the old, so positions in it are shifted by the old
        // length. In "{~~ab~>cd~~}", k = 8 lies one into the new text at 7 and gives bStart + 2 +
        // 1.
        const qsizetype oldLength = hasOld ? ol : 0;
        if (hasOld && o <= k && k <= o + ol)
            return map.bStart + (k - o);
        if (hasNew && n <= k && k <= n + nl)
            return map.bStart + oldLength + (k - n);
        // The opening mark is three characters long; an offset within it goes to the start of the
        // change.
        if (k < span.range.location + 3)
            return map.bStart;
        // Behind the content lie the closing mark and the author tag, which go to the end of the
        // change. What is left after this test is the "~>" between old and new text.
        if (!hasNew || k >= n)
            return map.bEnd;
        return map.bStart + oldLength;
    }
    return offsetOutsideEntries(maps, text.size(), a);
}

// Cuts the run that strictly contains offset; on a run boundary nothing changes. The halves are
// appended directly, because appendRun would join them again at once.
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

// Splitting at p first puts a run boundary there, so the text can go in between two runs. Tracked
// text typed at 1 into the same author's Insert "ac" merges back into one run; within another
// author's insertion it stands as a run of its own.
QList<Run> insertText(const QList<Run> &runs, qsizetype p, const QString &text, const QString &author, bool tracked)
{
    if (text.isEmpty())
        return normalize(runs);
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
    // No run starts at the end of the buffer, so text for that position is added here, as is text
    // for a p outside the buffer.
    if (!inserted)
        appendRun(out, text, kind, author);
    return out;
}

// Returns the new runs and the caret. Untracked, the range simply disappears. Tracked, plain text
// becomes Delete, deleted text stays, and inserted text vanishes whoever wrote it. With Plain "ab"
// and Insert "cd", deleting 1 to 4 leaves Plain "a", Delete "b" and the caret at 4 - 2 = 2.
std::pair<QList<Run>, qsizetype> deleteRange(const QList<Run> &runs, qsizetype a, qsizetype b, const QString &author,
                                             bool tracked)
{
    const QList<Run> normal = normalize(runs);
    if (a >= b)
        return {normal, a};
    // After both cuts a piece lies either wholly inside the range or wholly outside it.
    const QList<Run> pieces = split(split(normal, a), b);
    QList<TextRange> hidden;
    if (tracked) {
        const QString display = bufferText(pieces);
        if (display.contains(QLatin1StringView("{==")) || display.contains(QLatin1StringView("{>>")))
            hidden = ReviewMarkupScan::protectedRanges(display);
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
        if (!tracked)
            continue;
        if (run.kind == RunKind::Insert) {
            droppedInsertions += run.length();
            continue;
        }
        if (run.kind == RunKind::Delete) {
            appendRun(out, run);
            continue;
        }
        // Plain text becomes deleted text, except hidden markup (comments,
        // highlight marks), which is never marked as deleted.
        qsizetype pos = start;
        // Each pass takes the stretch up to the next border of a hidden range: to its end when pos
        // is inside one, otherwise to the nearest start ahead. The ranges need no particular order
        // for this.
        while (pos < end) {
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
    const qsizetype caret = tracked ? b - droppedInsertions : a;
    return {normalize(out), caret};
}

// For matching changes, inserted text becomes plain and deleted text is dropped by falling through
// both branches. Changes of other authors stay tracked.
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

// Settles the one change at offset. When there is none, the runs come back merely normalized.
QList<Run> resolveChange(const QList<Run> &runs, qsizetype offset, bool acceptChange)
{
    const QList<Run> normal = normalize(runs);
    const auto change = changeAt(normal, offset);
    if (!change)
        return normal;
    QList<Run> out;
    qsizetype d = 0;
    for (const Run &run : normal) {
        const qsizetype start = d;
        const qsizetype end = d + run.length();
        d = end;
        // A change covers whole runs, so this test picks out its one or two runs. For Delete "a"
        // and Insert "b", accepting leaves Plain "b" and rejecting leaves Plain "a".
        if (run.kind == RunKind::Plain || start < change->start || end > change->end) {
            appendRun(out, run);
            continue;
        }
        const bool keepAsPlain = acceptChange ? run.kind == RunKind::Insert : run.kind == RunKind::Delete;
        if (keepAsPlain)
            appendPlain(out, run.text);
    }
    return out;
}

} // namespace velto::TrackedText
