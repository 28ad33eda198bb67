// Outline-mode commands on single items: task boxes, joins, indent and
// outdent, moving past a sibling, and the ranges hidden by folds and zoom.
#include "VeltoCore/model/OutlineText.h"

#include <algorithm>

namespace velto::OutlineText {

// Takes the item at the caret through three states with one small edit per call: "- a" becomes "-
// [ ] a", then "- [x] a", then "- a" again. A line without a marker is refused.
std::optional<Edit> cycleTask(const QString &text, qint64 caret)
{
    caret = clampPosition(caret, text);
    const QList<Line> raw = lines(text);
    const Line &line = raw.at(lineIndex(caret, raw));
    if (!line.hasMarker())
        return std::nullopt;
    const qint64 n = line.contentStart;
    const QString content = text.mid(n, line.end - n);
    TextRange range;
    QString replacement;
    if (content.startsWith(u"[ ] ") || content == u"[ ]") {
        range = TextRange(n + 1, 1);
        replacement = QStringLiteral("x");
    } else if (content.startsWith(u"[x] ") || content.startsWith(u"[X] ") || content == u"[x]" || content == u"[X]") {
        // A box that ends the line has no space after it, so the length is capped by the content:
        // "[x]" alone loses 3 units, "[x] a" loses 4.
        range = TextRange(n, std::min<qint64>(4, content.size()));
    } else {
        range = TextRange(n, 0);
        replacement = QStringLiteral("[ ] ");
    }
    const qint64 r = replacement.size();
    // A caret at or past the end of the range moves by the change in length: in "- a" with the
    // caret at 3, inserting four units at 2 puts it at 7. An earlier caret is held within the
    // replacement.
    const qint64 newCaret = caret < range.end() ? std::clamp(caret, range.location, range.location + r)
                                                : caret + r - range.length;
    return Edit{range, replacement, newCaret};
}

// Needs the caret exactly at a line's end and a marker on the next line. In "- a\n- b" with the
// caret at 3, units 3 to 6 go (break, marker and space), which leaves "- ab" and the caret in
// place.
std::optional<Edit> joinWithNext(const QString &text, qint64 caret)
{
    caret = clampPosition(caret, text);
    const QList<Line> raw = lines(text);
    const qsizetype i = lineIndex(caret, raw);
    if (caret != raw.at(i).end || i + 1 >= raw.size() || !raw.at(i + 1).hasMarker())
        return std::nullopt;
    return Edit{TextRange::fromBounds(caret, raw.at(i + 1).contentStart), QString(), caret};
}

// Needs the caret exactly where the item's content starts, 6 in "- a\n- b". The caret then lands
// on the seam at 3. A blank line above is refused, as is the first line.
std::optional<Edit> joinWithPrevious(const QString &text, qint64 caret)
{
    caret = clampPosition(caret, text);
    const QList<Line> raw = lines(text);
    const qsizetype i = lineIndex(caret, raw);
    if (i == 0 || !raw.at(i).hasMarker() || caret != raw.at(i).contentStart || raw.at(i - 1).isBlank)
        return std::nullopt;
    const qint64 join = raw.at(i - 1).end;
    return Edit{TextRange::fromBounds(join, caret), QString(), join};
}

std::optional<Edit> shiftBlocks(const QString &text, qsizetype first, qsizetype last, qint64 caret, bool indent,
                                const QString &unit)
{
    const QList<Line> raw = lines(text);
    if (first < 0 || first > last || last >= raw.size())
        return std::nullopt;
    // Only the first line decides whether the shift is allowed; the other lines follow it.
    if (indent && !canIndent(first, raw))
        return std::nullopt;
    if (!indent && raw.at(first).indent == 0)
        return std::nullopt;
    // The caret is placed from its position in the unchanged text and the
    // shift of the lines before it, so it stays on its own line.
    const qint64 original = clampPosition(caret, text);
    caret = original;
    qint64 shiftBefore = 0;
    qsizetype e = last;
    // Descendants of a chosen line can lie below `last`. Taking them along keeps their depth
    // relative to their parent.
    for (qsizetype k = first; k <= last; ++k)
        e = std::max(e, subtreeEnd(k, raw));
    QStringList newLines;
    for (qsizetype k = first; k <= e; ++k) {
        const Line &line = raw.at(k);
        QString lineText = line.textIn(text);
        qint64 change = 0;
        if (!line.isBlank) {
            if (indent) {
                lineText.prepend(unit);
                change = unit.size();
            } else {
                qsizetype removed = 0;
                // Outdenting drops at most one unit of leading spaces, or what there is if the
                // line has fewer. A line that starts with a tab loses just that tab.
                while (removed < unit.size() && removed < lineText.size() && lineText.at(removed) == u' ')
                    ++removed;
                if (removed == 0 && lineText.startsWith(u'\t'))
                    removed = 1;
                lineText.remove(0, removed);
                change = -qint64(removed);
            }
        }
        if (change != 0) {
            // With a two-space unit and "- x\n- a\n- b", indenting the last two lines moves a
            // caret at 8 first to 10, for the line above it, then to 12 for its own line. The max
            // keeps an outdent from pulling the caret onto the line before.
            if (line.start <= original && original <= line.end)
                caret = std::max(line.start + shiftBefore, original + shiftBefore + change);
            else if (original > line.end)
                caret = original + shiftBefore + change;
        }
        shiftBefore += change;
        newLines.append(lineText);
    }
    const TextRange range = TextRange::fromBounds(raw.at(first).start, raw.at(e).end);
    return Edit{range, newLines.join(u'\n'), caret};
}

// Swaps the item and its subtree with the nearest sibling in the given direction, as one
// replacement over both. It works on outline indents, so a heading takes its whole section along.
std::optional<Edit> moveBlock(const QString &text, qsizetype index, qint64 caret, bool up)
{
    const QList<Line> out = outline(text);
    if (index < 0 || index >= out.size() || !out.at(index).isBlock)
        return std::nullopt;
    caret = clampPosition(caret, text);
    const qint64 depth = out.at(index).indent;
    qsizetype upper = -1, lower = -1;
    if (!up) {
        qsizetype j = subtreeEnd(index, out) + 1;
        while (j < out.size() && out.at(j).isBlank)
            ++j;
        // The first non-blank line after the subtree must be an item of equal depth; a shallower
        // one means this was the last child.
        if (j >= out.size() || !out.at(j).isBlock || out.at(j).indent != depth)
            return std::nullopt;
        upper = index;
        lower = j;
    } else {
        if (index == 0)
            return std::nullopt;
        for (qsizetype j = index - 1; j >= 0; --j) {
            const Line &line = out.at(j);
            if (line.isBlank || !line.isBlock)
                continue;
            // A shallower item is the parent, so no sibling lies above within it. Deeper items
            // belong to an earlier sibling and are passed over.
            if (line.indent < depth)
                return std::nullopt;
            if (line.indent == depth) {
                upper = j;
                lower = index;
                break;
            }
        }
        if (upper < 0)
            return std::nullopt;
    }
    const qint64 length = text.size();
    const qint64 aStart = out.at(upper).start;
    const qint64 aEnd = std::min(out.at(subtreeEnd(upper, out)).end + 1, length);
    const qint64 bStart = out.at(lower).start;
    const qint64 bEnd = std::min(out.at(subtreeEnd(lower, out)).end + 1, length);
    QString a = text.mid(aStart, aEnd - aStart);
    QString b = text.mid(bStart, bEnd - bStart);
    const QString gap = text.mid(aEnd, bStart - aEnd);
    // At the end of the text the lower block may lack a break. It then takes one and the upper
    // block gives its own up, so "- a\n- b" becomes "- b\n- a" with the same length.
    if (!b.endsWith(u'\n')) {
        b.append(u'\n');
        if (a.endsWith(u'\n'))
            a.chop(1);
    }
    // The caret keeps its offset inside the moved block. Moving up, that block now starts at
    // aStart; moving down, it starts after the other block and the gap.
    const qint64 newCaret = up ? aStart + (caret - bStart) : aStart + b.size() + gap.size() + (caret - aStart);
    return Edit{TextRange::fromBounds(aStart, bEnd), b + gap + a, newCaret};
}

HiddenRanges hiddenRanges(const QString &text, const QSet<qint64> &foldStarts, std::optional<qint64> zoomStart)
{
    const QList<Line> out = outline(text);
    HiddenRanges hidden;
    qsizetype from = 0, to = out.size() - 1;
    if (zoomStart) {
        for (qsizetype z = 0; z < out.size(); ++z) {
            if (out.at(z).start != *zoomStart)
                continue;
            if (!out.at(z).isBlank) {
                const qsizetype e = subtreeEnd(z, out);
                hidden.zoom = TextRange::fromBounds(out.at(z).start, out.at(e).end);
                if (out.at(z).start > 0)
                    hidden.ranges.append(TextRange(0, out.at(z).start));
                if (out.at(e).end < text.size())
                    hidden.ranges.append(TextRange::fromBounds(out.at(e).end, text.size()));
                // Folds are looked for only inside the zoomed subtree, because the rest is already
                // hidden.
                from = z;
                to = e;
            }
            break;
        }
    }
    for (qsizetype i = from; i <= to;) {
        if (foldStarts.contains(out.at(i).start)) {
            const qsizetype b = ownTextEnd(i, out), e = subtreeEnd(i, out);
            if (b < e) {
                // The range starts at the end of the item's own text, so the break before the
                // first child is hidden too. In "- a\n  - b\n- c" a fold at 0 hides 3 to 9.
                hidden.ranges.append(TextRange::fromBounds(out.at(b).end, out.at(e).end));
                // Skipping the whole subtree leaves out folds nested in it, which keeps the ranges
                // from overlapping.
                i = e + 1;
                continue;
            }
        }
        ++i;
    }
    // The range after the zoomed item was appended before the folds inside it, so the list needs
    // sorting by position.
    std::stable_sort(hidden.ranges.begin(), hidden.ranges.end(),
                     [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    return hidden;
}

} // namespace velto::OutlineText
