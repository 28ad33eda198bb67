/*
 * Works out where a document is divided and what text goes to each side, without touching the
 * editor. cut() first picks the raw places from the selection or the caret's line, then has
 * placeOutsideMarks() move them away from review markup, and finally trims the blanks around the
 * gap. Head and tail stay plain pieces of the given text; the marks that close and reopen a
 * highlight are returned separately, so callers can still relate the pieces to buffer positions.
 */
#include "app/editor/format/DocumentSplit.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/bridge/BufferBridge.h"

#include <algorithm>

namespace velto::DocumentSplit {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
}

// Drops every leading "#", whether or not a space follows: "## Plan" gives "Plan" and "#Plan" does
// too. A line of markers alone gives an empty title.
QString cleanedTitle(const QString &raw)
{
    QString title = raw.trimmed();
    while (title.startsWith(u'#'))
        title.remove(0, 1);
    qsizetype start = 0;
    qsizetype end = title.size();
    while (start < end && (title.at(start) == u' ' || title.at(start) == u'\t'))
        ++start;
    while (end > start && (title.at(end - 1) == u' ' || title.at(end - 1) == u'\t'))
        --end;
    return title.mid(start, end - start);
}

// A place to cut the text at, and what closes the highlights it goes
// through before it and opens them again after it.
struct CutPlace {
    qsizetype at = 0;
    QString closing;
    QString opening;
};

constexpr qsizetype markLength = 3; // "{==", "==}"

bool holdsNothingShown(QStringView text)
{
    return text.trimmed().isEmpty();
}

// Past the comments that start at `at` (a highlight's remarks follow it).
qsizetype pastRemarks(const QList<CriticMarkup::Span> &spans, qsizetype at)
{
    // Scans again until a whole pass moves nothing, so adjoining comments are passed in whatever
    // order they are listed. Empty spans are ignored, since they would never advance the place.
    for (bool moved = true; moved;) {
        moved = false;
        for (const CriticMarkup::Span &span : spans) {
            if (span.kind == CriticMarkup::Kind::comment && span.nsRange.location == at && span.nsRange.length > 0) {
                at = span.nsRange.end();
                moved = true;
            }
        }
    }
    return at;
}

// Where to cut near `at` so that no comment and no mark is cut through,
// and a highlight is cut only where both sides keep some of its passage.
CutPlace placeOutsideMarks(const QString &text, qsizetype at)
{
    if (!CriticMarkup::hasMarkup(text))
        return {at, {}, {}};
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
    using CriticMarkup::Kind;
    // Each move can land inside another span, so the scan starts over from the new place. The
    // limit on rounds guarantees an end should the moves keep leading back to each other.
    for (int round = 0; round < 64; ++round) {
        bool moved = false;
        const CriticMarkup::Span *innermost = nullptr;
        int depth = 0;
        for (const CriticMarkup::Span &span : spans) {
            const TextRange range = span.nsRange;
            // Remarks directly after a highlight stay with it on the head's side.
            if (span.kind == Kind::highlight && range.end() == at) {
                const qsizetype past = pastRemarks(spans, at);
                moved = past != at;
                at = past;
            } else if (range.location < at && at < range.end()) {
                if (span.kind == Kind::comment) {
                    at = pastRemarks(spans, range.location);
                    moved = true;
                } else if (span.kind != Kind::highlight) {
                    continue;
                } else if (at < range.location + markLength) {
                    // For a highlight at 10, a cut at 11 or 12 is inside the opening mark and goes
                    // back to 10; 13 is already the passage.
                    at = range.location;
                    moved = true;
                } else if (at > range.end() - markLength) {
                    at = pastRemarks(spans, range.end());
                    moved = true;
                } else {
                    // The last match is taken as the innermost, which relies on outer highlights
                    // being listed before inner ones. The depth counts the highlights open here:
                    // two need "==}==}" before the cut and "{=={==" after it.
                    innermost = &span;
                    ++depth;
                    continue;
                }
            }
            if (moved)
                break;
        }
        if (moved)
            continue;
        if (!innermost)
            return {at, {}, {}};
        // Nothing of the passage on one side: the cut leaves it whole.
        const TextRange range = innermost->nsRange;
        const qsizetype contentStart = range.location + markLength;
        const qsizetype contentEnd = range.end() - markLength;
        if (holdsNothingShown(QStringView(text).mid(contentStart, at - contentStart))) {
            at = range.location;
            continue;
        }
        if (holdsNothingShown(QStringView(text).mid(at, contentEnd - at))) {
            at = pastRemarks(spans, range.end());
            continue;
        }
        return {at, QStringLiteral("==}").repeated(depth), QStringLiteral("{==").repeated(depth)};
    }
    return {at, {}, {}};
}

} // namespace

std::optional<Cut> cut(const QString &text, TextRange selection, bool withTitle)
{
    const qsizetype length = text.size();
    // Without a title both places remain here, so a selection's text goes to the tail.
    const qsizetype start = std::clamp<qsizetype>(selection.location, 0, length);
    qsizetype headEnd = start;
    qsizetype tailStart = start;
    QString title;
    if (withTitle && selection.length > 0) {
        tailStart = std::clamp<qsizetype>(start + selection.length, start, length);
        title = cleanedTitle(text.mid(start, tailStart - start));
    } else if (withTitle) {
        // The caret's line, the caret taken no further than the last character.
        const qsizetype caret = std::max<qsizetype>(0, std::min(start, length - 1));
        qsizetype lineStart = caret;
        while (lineStart > 0 && text.at(lineStart - 1) != u'\n')
            --lineStart;
        qsizetype lineEnd = caret;
        while (lineEnd < length && text.at(lineEnd) != u'\n')
            ++lineEnd;
        headEnd = lineStart;
        tailStart = std::min(length, lineEnd + 1);
        title = cleanedTitle(text.mid(lineStart, lineEnd - lineStart));
    }
    const CutPlace headPlace = placeOutsideMarks(text, headEnd);
    const CutPlace tailPlace = tailStart == headEnd ? headPlace : placeOutsideMarks(text, tailStart);
    headEnd = headPlace.at;
    // The two places are moved separately; the tail must not start before the head ends, or text
    // would be in both.
    tailStart = std::max(tailPlace.at, headEnd);
    QString head = text.left(headEnd);
    QString tail = text.mid(tailStart);
    // A title alone is enough to split off, even with an empty tail.
    if (tail.trimmed().isEmpty() && title.isEmpty())
        return std::nullopt;
    // The head also loses trailing spaces, but the tail gives up just line breaks, so the
    // indentation of its first line survives.
    while (!head.isEmpty() && (isLineBreak(head.back()) || head.back() == u' '))
        head.chop(1);
    qsizetype lead = 0;
    while (lead < tail.size() && isLineBreak(tail.at(lead)))
        ++lead;
    tail.remove(0, lead);
    // The opening marks belong to the exact place found for the tail and are dropped if the tail
    // had to start later.
    return Cut{head, tail, title, headPlace.closing, tailStart == tailPlace.at ? tailPlace.opening : QString()};
}

QString withLineEnding(const QString &editorText, const QString &terminator)
{
    return BufferBridge::leavingText(editorText, terminator);
}

QString titleFromSelection(const QString &selected)
{
    // Qt's selectedText() separates paragraphs with U+2029 rather than "\n", so the Unicode
    // separators are replaced as well.
    QString title = selected;
    title.replace(u'\n', u' ');
    title.replace(u'\r', u' ');
    title.replace(QChar(QChar::ParagraphSeparator), u' ');
    title.replace(QChar(QChar::LineSeparator), u' ');
    title.replace(QChar(BufferBridge::commentBreak), u' ');
    return title.trimmed();
}

} // namespace velto::DocumentSplit
