/*
 * Works out what the highlight button and the notes list should do, as plain functions that keep
 * no state and change no PDF. The results are identifiers to remove, lines to add or rows to show,
 * which the caller has to apply. A row from rows() carries the identifier and text that
 * removedBy() needs later.
 */
#include "app/reading/rules/HighlightRules.h"

#include <QSet>

#include <algorithm>

namespace velto::HighlightRules {

Toggle toggle(const QList<SelectionLine> &lines, const QList<PdfHighlight> &existing)
{
    Toggle result;
    for (const PdfHighlight &highlight : existing) {
        if (highlight.isNote())
            continue;
        // QRectF::intersects needs a shared area, so boxes that only touch along an edge do not
        // overlap.
        const bool overlapped = std::any_of(lines.begin(), lines.end(), [&](const SelectionLine &line) {
            return line.page == highlight.page && line.bounds.intersects(highlight.bounds);
        });
        if (overlapped)
            result.remove.append(highlight.id);
    }
    if (result.remove.isEmpty())
        result.add = annotatable(lines);
    return result;
}

QList<SelectionLine> annotatable(const QList<SelectionLine> &lines)
{
    QList<SelectionLine> kept;
    for (const SelectionLine &line : lines) {
        if (line.bounds.width() > 1 && line.bounds.height() > 1)
            kept.append(line);
    }
    return kept;
}

QList<NoteRow> rows(const QList<PdfHighlight> &highlights)
{
    QList<PdfHighlight> ordered = highlights;
    // The sort must be stable: annotation order within a page comes only from the input order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const PdfHighlight &a, const PdfHighlight &b) { return a.page < b.page; });
    QList<NoteRow> result;
    int page = -1;
    QSet<QString> seen;
    for (const PdfHighlight &highlight : std::as_const(ordered)) {
        if (highlight.page != page) {
            page = highlight.page;
            // Texts are remembered for one page at a time: a note on two lines of page 0 and one
            // line of page 1 gives two rows, numbered 1 and 2.
            seen.clear();
        }
        if (highlight.isNote()) {
            if (seen.contains(highlight.contents))
                continue;
            seen.insert(highlight.contents);
            result.append({highlight.page + 1, highlight.contents, true, highlight.id});
        } else {
            result.append({highlight.page + 1, highlight.textUnder, false, highlight.id});
        }
    }
    return result;
}

QList<qint64> removedBy(const NoteRow &row, const QList<PdfHighlight> &highlights)
{
    if (!row.isNote)
        return {row.annotation};
    QList<qint64> removed;
    // A note over several lines is several annotations sharing one text, so the text is matched
    // and not the row's identifier. Plain highlights have empty contents and cannot match a note's
    // text.
    for (const PdfHighlight &highlight : highlights) {
        if (highlight.contents == row.text)
            removed.append(highlight.id);
    }
    return removed;
}

// Six rows give 348 and seven would give 404, so the limit applies from the seventh row on.
int listHeight(qsizetype rows)
{
    return int(std::min<qsizetype>(360, 56 * rows + 12));
}

} // namespace velto::HighlightRules
