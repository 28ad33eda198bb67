/*
 * Works out what one Return key press does to a list item and answers with a Change for the caller
 * to carry out; nothing is kept between calls. onReturn first finds the item that owns the caret,
 * then tries its cases in order, and the first match wins. The order matters: Shift comes before
 * the zoom test, and that before the tests for an empty item and for children.
 */
#include "app/editor/outline/OutlineNewline.h"

#include "VeltoCore/model/OutlineText.h"

#include <limits>

namespace velto::OutlineNewline {

namespace OT = OutlineText;

namespace {

Change typedAt(qint64 at, const QString &inserted)
{
    Change change;
    change.range = TextRange(at, 0);
    change.replacement = inserted;
    change.caret = at + inserted.size();
    return change;
}

// The characters before the marker of the first line after `after`, up to
// `last`, that has a marker.
std::optional<QString> firstMarkedIndent(const QString &text, const QList<OT::Line> &lines, qsizetype after,
                                         qsizetype last)
{
    for (qsizetype j = after + 1; j <= last && j < lines.size(); ++j) {
        const OT::Line &line = lines.at(j);
        if (line.hasMarker())
            return text.mid(line.start, line.markerRange.location - line.start);
    }
    return std::nullopt;
}

} // namespace

std::optional<Change> onReturn(const QString &text, TextRange selection, bool shift,
                               std::optional<qint64> zoomStart, const QSet<qint64> &foldStarts)
{
    if (selection.length != 0)
        return std::nullopt;
    const qint64 caret = OT::clampPosition(selection.location, text);
    const QList<OT::Line> lines = OT::outline(text);
    qsizetype e = OT::lineIndex(caret, lines);
    if (e < 0 || e >= lines.size())
        return std::nullopt;
    // A continuation line belongs to the item whose own text reaches it.
    if (!lines.at(e).hasMarker() && !lines.at(e).isBlank && e > 0) {
        // The nearest earlier marked line with a smaller indent is the one candidate. If its own
        // text stops short of the caret's line, e stays on a line without a marker and the check
        // below answers nothing.
        for (qsizetype j = e - 1; j >= 0; --j) {
            const OT::Line &candidate = lines.at(j);
            if (candidate.hasMarker() && candidate.indent < lines.at(e).indent) {
                if (OT::ownTextEnd(j, lines) >= e)
                    e = j;
                break;
            }
        }
    }
    const OT::Line &line = lines.at(e);
    if (!line.hasMarker() || !line.isBlock)
        return std::nullopt;
    const QString indentText = text.mid(line.start, line.markerRange.location - line.start);
    const qsizetype ownEnd = OT::ownTextEnd(e, lines);
    const QString markerText = text.mid(line.markerRange.location, line.markerRange.length);

    // One space per marker character plus one lines the text up: "-" gives two spaces, "10." gives
    // four.
    if (shift)
        return typedAt(caret, u'\n' + indentText + QString(line.markerRange.length + 1, u' '));

    // A sibling would land outside the zoomed item, so the new line becomes its first child, with
    // the indent of an existing child or two spaces more than its own.
    if (zoomStart && *zoomStart == line.start) {
        const QString childIndent = firstMarkedIndent(text, lines, ownEnd, OT::subtreeEnd(e, lines))
                                        .value_or(indentText + QStringLiteral("  "));
        Change change = typedAt(caret, u'\n' + childIndent + QStringLiteral("- "));
        change.unfold = line.start;
        return change;
    }

    bool markedEmpty = false;
    const QStringView content = QStringView(text).mid(line.contentStart, std::max<qint64>(0, line.end - line.contentStart));
    if (ownEnd == e && (content.trimmed().isEmpty() || line.contentStart >= line.end)) {
        if (line.markerRange.location != line.start) {
            if (const std::optional<OT::Edit> edit =
                    OT::shiftBlocks(text, e, e, caret, false, QStringLiteral("  "))) {
                Change change;
                change.range = edit->range;
                change.replacement = edit->replacement;
                change.caret = edit->caret;
                change.typed = false;
                return change;
            }
        }
        // Acted on further down, so that an empty item with children gets a new item when the
        // caret is at its end.
        markedEmpty = true;
    }

    QString nextMarker = markerText;
    bool numbered = false;
    if (markerText.size() >= 2) {
        bool ok = false;
        // "9." continues as "10.", keeping the last character; the upper bound stops n + 1 from
        // overflowing.
        const qlonglong n = markerText.left(markerText.size() - 1).toLongLong(&ok);
        if (ok && n >= 0 && n < std::numeric_limits<qlonglong>::max()) {
            nextMarker = QString::number(n + 1) + markerText.back();
            numbered = true;
        }
    }

    if (caret == lines.at(ownEnd).end && OT::hasChildren(e, lines)) {
        if (!foldStarts.contains(line.start)) {
            const std::optional<QString> childIndent = firstMarkedIndent(text, lines, ownEnd, lines.size() - 1);
            if (!childIndent)
                return std::nullopt;
            return typedAt(caret, u'\n' + *childIndent + QStringLiteral("- "));
        }
        // Inserted at the caret, the new item would come between the folded item and its children
        // and take them over.
        return typedAt(lines.at(OT::subtreeEnd(e, lines)).end, u'\n' + indentText + nextMarker + u' ');
    }

    if (markedEmpty) {
        Change change;
        change.range = TextRange(line.start, line.end - line.start);
        // For "- a\n- " the range 4 to 6 becomes one line break and the caret goes to 5, leaving a
        // blank line after the list.
        change.replacement = e == 0 || lines.at(e - 1).isBlank ? QString() : QStringLiteral("\n");
        change.caret = line.start + change.replacement.size();
        return change;
    }

    Change change = typedAt(caret, u'\n' + indentText + nextMarker + u' ');
    change.renumber = numbered;
    return change;
}

} // namespace velto::OutlineNewline
