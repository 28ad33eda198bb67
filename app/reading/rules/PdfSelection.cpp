/*
 * Orders two text points into a selection and reads the text and line boxes it covers through a
 * page lookup. text() and lines() walk the pages from start to end and share rangeOnPage(), so
 * they cover the same characters. Both expect a start that is not after the end, as between()
 * provides.
 */
#include "app/reading/rules/PdfSelection.h"

namespace velto::PdfSelections {

namespace {

// Cuts the selection down to a half-open range on one page. A page between the two ends gives 0 to
// `length`; an index of 50 on a page of 40 characters becomes 40. The final max turns a backward
// range into an empty one.
std::pair<qint64, qint64> rangeOnPage(const PdfTextSelection &selection, int page, qint64 length)
{
    const qint64 from = page == selection.start.page ? std::clamp<qint64>(selection.start.index, 0, length) : 0;
    const qint64 to = page == selection.end.page ? std::clamp<qint64>(selection.end.index, 0, length) : length;
    return {from, std::max(from, to)};
}

} // namespace

// Points compare by page before index, so a drag from page 3 back to page 2 is swapped whatever
// the indexes are.
PdfTextSelection between(const PdfTextPoint &anchor, const PdfTextPoint &focus)
{
    return focus < anchor ? PdfTextSelection{focus, anchor} : PdfTextSelection{anchor, focus};
}

QString text(const PdfTextSelection &selection, const PageText &pages)
{
    QStringList parts;
    for (int page = selection.start.page; page <= selection.end.page; ++page) {
        const PdfPageText *pageText = pages ? pages(page) : nullptr;
        if (!pageText)
            continue;
        const auto [from, to] = rangeOnPage(selection, page, pageText->text().size());
        // An empty range adds no part, so a selection ending at index 0 of the next page gets no
        // trailing line break.
        if (to > from)
            parts.append(pageText->text().mid(from, to - from));
    }
    return parts.join(u'\n');
}

QList<SelectionLine> lines(const PdfTextSelection &selection, const PageText &pages)
{
    QList<SelectionLine> result;
    for (int page = selection.start.page; page <= selection.end.page; ++page) {
        const PdfPageText *pageText = pages ? pages(page) : nullptr;
        if (!pageText)
            continue;
        const auto [from, to] = rangeOnPage(selection, page, pageText->text().size());
        QRectF line;
        // Runs at each line break and once more after the loop, since the last line may end
        // without one. A null rectangle means no box was collected for the line.
        const auto flush = [&] {
            if (!line.isNull())
                result.append({page, line});
            line = QRectF();
        };
        for (qint64 i = from; i < to; ++i) {
            if (pageText->text().at(i) == u'\n') {
                flush();
                continue;
            }
            // Spaces have no box of their own; a line is its characters.
            if (const std::optional<QRectF> box = pageText->characterBounds(i))
                line = line.isNull() ? *box : line.united(*box);
        }
        flush();
    }
    return result;
}

int firstPage(const PdfTextSelection &selection)
{
    return selection.start.page + 1;
}

} // namespace velto::PdfSelections
