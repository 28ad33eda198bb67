/*
 * Reads and writes tracked-change marks as character format properties of a QTextDocument. Reading
 * goes through one walk over blocks and fragments, which reports marked stretches in order; the
 * public readers merge them, shift them or stop at the first. Writing goes through setMark(),
 * which replaces the format of the pieces that don't yet carry the wanted stamp. Line breaks need
 * a step of their own in both directions, because a paragraph's fragments don't include its
 * separator.
 */
#include "app/editor/review/TrackedDocument.h"

#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/layout/StyleFormats.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace velto::TrackedDocument {

namespace {

using TrackedMarks::Mark;

// Deletion is looked for first, so a format holding both properties reads as deleted. A value that
// isn't a string still counts as a mark, with an empty author.
std::optional<Stamp> stampOf(const QTextFormat &format)
{
    for (const auto &[property, deletion] : {std::pair{EditorFormatProperty::trackDelete, true},
                                             std::pair{EditorFormatProperty::trackInsert, false}}) {
        if (!format.hasProperty(property))
            continue;
        const QVariant value = format.property(property);
        return Stamp{deletion, value.typeId() == QMetaType::QString ? value.toString() : QString()};
    }
    return std::nullopt;
}

// Whether a format carries just this stamp (or none, for none), as
// stamped() would leave it.
bool carries(const QTextFormat &format, const std::optional<Stamp> &stamp)
{
    const bool insertion = format.hasProperty(EditorFormatProperty::trackInsert);
    const bool deletion = format.hasProperty(EditorFormatProperty::trackDelete);
    if (!stamp)
        return !insertion && !deletion;
    // Exactly the one wanted property must be there: a deletion stamp on a format that also holds
    // an insertion doesn't count as carried, and setMark() then clears the extra one.
    if (stamp->deletion ? insertion || !deletion : deletion || !insertion)
        return false;
    const QVariant value =
        format.property(stamp->deletion ? EditorFormatProperty::trackDelete : EditorFormatProperty::trackInsert);
    return value.typeId() == QMetaType::QString && value.toString() == stamp->author;
}

// Formatting such as bold splits one change into several fragments; they are joined here again, so
// 10 to 14 and 14 to 20 by the same author become 10 to 20. This looks at the last mark alone, so
// stretches must come in ascending order.
void appendMark(QList<Mark> &marks, TextRange range, const Stamp &stamp)
{
    if (range.length <= 0)
        return;
    if (!marks.isEmpty() && marks.last().range.end() == range.location && marks.last().deletion == stamp.deletion
        && marks.last().author == stamp.author) {
        marks.last().range.length += range.length;
        return;
    }
    marks.append({range, stamp.deletion, stamp.author});
}

} // namespace

namespace {

// Walks the marked stretches of [from, to) in order until `visit` returns false.
void visitMarks(const QTextDocument *document, qint64 from, qint64 to,
                const std::function<bool(TextRange, const Stamp &)> &visit, bool lookFirst = true)
{
    // Most of the cost of a walk is saved for a document without marks, since its formats are few
    // beside its fragments.
    if (lookFirst && !mayHoldMarks(document))
        return;
    // characterCount() includes the final paragraph separator, which is no part of the buffer's
    // text.
    if (to < 0)
        to = document->characterCount() - 1;
    ScanProbe::report("TrackedDocument::marks", to - from);
    for (QTextBlock block = document->findBlock(int(from)); block.isValid() && block.position() < to;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The walk starts at the block holding `from`, so fragments before it in that block
            // are passed over here, and those reaching across either bound are clipped below.
            if (fragment.position() + fragment.length() <= from || fragment.position() >= to)
                continue;
            if (const auto stamp = stampOf(fragment.charFormat())) {
                const qint64 start = std::max<qint64>(from, fragment.position());
                const qint64 end = std::min<qint64>(to, fragment.position() + fragment.length());
                if (!visit(TextRange::fromBounds(start, end), *stamp))
                    return;
            }
        }
        // The line break after the paragraph: the next paragraph's
        // separator, whose format is that paragraph's character format.
        const QTextBlock next = block.next();
        // A block's length counts its separator: "abc" at position 0 has length 4, and its break
        // is at 3. The last block has no next one, so its separator is not reported.
        const qint64 breakAt = block.position() + block.length() - 1;
        if (next.isValid() && breakAt >= from && breakAt < to) {
            if (const auto stamp = stampOf(next.charFormat()))
                if (!visit(TextRange(breakAt, 1), *stamp))
                    return;
        }
    }
}

} // namespace

QList<Mark> marks(const QTextDocument *document, qint64 from, qint64 to)
{
    QList<Mark> out;
    visitMarks(document, from, to, [&out](TextRange range, const Stamp &stamp) {
        appendMark(out, range, stamp);
        return true;
    });
    return out;
}

QList<Mark> marksWithin(const QTextDocument *document, qint64 from, qint64 to)
{
    QList<Mark> out;
    if (to <= from)
        return out;
    visitMarks(
        document, from, to,
        [&out, from](TextRange range, const Stamp &stamp) {
            // Offsets are made relative to the stretch: with `from` at 100, a mark at 103 is
            // reported at 3.
            appendMark(out, TextRange(range.location - from, range.length), stamp);
            return true;
        },
        false);
    return out;
}

bool holdsMark(const QTextDocument *document)
{
    bool found = false;
    visitMarks(document, 0, -1, [&found](TextRange, const Stamp &) {
        found = true;
        // Returning false ends the walk, so an early mark spares reading the rest of the document.
        return false;
    });
    return found;
}

bool mayHoldMarks(const QTextDocument *document)
{
    // The list can still hold a format whose characters have since gone, so a match is a hint and
    // the text has to be read to confirm it.
    const QList<QTextFormat> formats = document->allFormats();
    return std::any_of(formats.begin(), formats.end(), [](const QTextFormat &format) {
        return format.hasProperty(EditorFormatProperty::trackInsert)
            || format.hasProperty(EditorFormatProperty::trackDelete);
    });
}

ShownText::Text shownText(const QTextDocument *document, const QString &bufferText, std::optional<TextRange> range)
{
    if (!mayHoldMarks(document))
        return ShownText::of(bufferText, {}, range);
    const QList<Mark> found = range ? marks(document, range->location, range->location + range->length) : marks(document);
    return ShownText::of(bufferText, found, range);
}

ShownText::Text searchedText(const QTextDocument *document, const QString &bufferText)
{
    // Markup is parsed only when an opening mark of a highlight or comment occurs, which spares
    // plain text the parse on every search.
    const QList<TextRange> hidden = bufferText.contains(QLatin1String("{==")) || bufferText.contains(QLatin1String("{>>"))
                                        ? CriticMarkup::protectedRanges(bufferText)
                                        : QList<TextRange>();
    return ShownText::of(bufferText, mayHoldMarks(document) ? marks(document) : QList<Mark>(), std::nullopt, hidden);
}

QString markedUpText(const QTextDocument *document, const QString &bufferText)
{
    return TrackedMarks::markedUp(bufferText, marks(document));
}

QTextCharFormat stamped(QTextCharFormat format, const std::optional<Stamp> &stamp)
{
    // Both properties go before one is set, so a format leaves here with one mark at most, and the
    // new stamp replaces the old instead of joining it.
    format.clearProperty(EditorFormatProperty::trackInsert);
    format.clearProperty(EditorFormatProperty::trackDelete);
    if (stamp)
        format.setProperty(stamp->deletion ? EditorFormatProperty::trackDelete : EditorFormatProperty::trackInsert,
                           stamp->author);
    return format;
}

void setMark(QTextDocument *document, TextRange range, const std::optional<Stamp> &stamp)
{
    const qint64 length = document->characterCount() - 1;
    const qint64 start = std::clamp<qint64>(range.location, 0, length);
    const qint64 end = std::clamp<qint64>(range.end(), start, length);
    if (end <= start)
        return;
    // Fragment by fragment, so each keeps its other properties; collected
    // first, since setting a format splits fragments. A fragment that
    // already carries the stamp is left alone: every format set is a change
    // the layout and the highlighting hear of, and clearing the marks of a
    // long chapter would otherwise touch each of its thousands of runs.
    struct Piece {
        qint64 from;
        qint64 to;
        QTextCharFormat format;
    };
    QList<Piece> pieces;
    for (QTextBlock block = document->findBlock(int(start)); block.isValid() && block.position() < end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const qint64 from = std::max<qint64>(start, fragment.position());
            const qint64 to = std::min<qint64>(end, fragment.position() + fragment.length());
            if (to <= from)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (!carries(format, stamp))
                pieces.append({from, to, stamped(format, stamp)});
        }
        // The break's format is kept as the next paragraph's character format, so it is read from
        // there, while the piece to change is the one separator character.
        const QTextBlock next = block.next();
        const qint64 breakAt = block.position() + block.length() - 1;
        if (next.isValid() && breakAt >= start && breakAt < end) {
            const QTextCharFormat format = next.charFormat();
            if (!carries(format, stamp))
                pieces.append({breakAt, breakAt + 1, stamped(format, stamp)});
        }
    }
    QTextCursor cursor(document);
    // The positions collected above stay good throughout, since setting a format moves no text.
    // setCharFormat() replaces the whole format, which is why a piece carries its full format;
    // merging could not take a property away.
    for (const Piece &piece : std::as_const(pieces)) {
        cursor.setPosition(int(piece.from));
        cursor.setPosition(int(piece.to), QTextCursor::KeepAnchor);
        cursor.setCharFormat(piece.format);
    }
}

void loadMarks(QTextDocument *document, const QList<Mark> &marks)
{
    // Asked before anything changes: a load without marks, old or new, returns here and leaves the
    // document untouched.
    const bool hadMarks = mayHoldMarks(document);
    if (!hadMarks && marks.isEmpty())
        return;
    // Part of the load: not an undo step (the load has no undo either).
    const bool undo = document->isUndoRedoEnabled();
    // Switching undo off also empties the undo history, so this belongs to a load and not to an
    // edit of the writer's.
    document->setUndoRedoEnabled(false);
    // The loaded text took the format of the text it replaced.
    if (hadMarks)
        setMark(document, TextRange(0, document->characterCount() - 1), std::nullopt);
    // Applied in order, so where two marks overlap the later one holds.
    for (const Mark &mark : marks)
        setMark(document, mark.range, Stamp{mark.deletion, mark.author});
    // Puts back the earlier setting, so a document that had undo switched off keeps it off.
    document->setUndoRedoEnabled(undo);
}

} // namespace velto::TrackedDocument
