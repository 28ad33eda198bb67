#pragma once

#include "app/model/pdfpages/PdfPages.h"
#include "app/reading/rules/HighlightRules.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

// A place in a PDF's text: a zero-based page and a UTF-16 position in that
// page's text.
struct PdfTextPoint {
    int page = 0;
    qint64 index = 0;
    friend auto operator<=>(const PdfTextPoint &, const PdfTextPoint &) = default;
};

// A run of text from one place up to (not including) another, possibly
// over several pages.
struct PdfTextSelection {
    PdfTextPoint start;
    PdfTextPoint end;
    bool isEmpty() const { return !(start < end); }
    friend bool operator==(const PdfTextSelection &, const PdfTextSelection &) = default;
};

// What a selection is made of, read from the pages' texts.
namespace PdfSelections {

using PageText = std::function<const PdfPageText *(int page)>;

// The selection from `anchor` to `focus`, whichever comes first.
PdfTextSelection between(const PdfTextPoint &anchor, const PdfTextPoint &focus);

// The selected text as the pages hold it (a line break between pages);
// a page whose text is not known contributes nothing.
QString text(const PdfTextSelection &selection, const PageText &pages);

// One bounding box per line of the selection and per page it touches, in
// page points; a line holding no character box gives none.
QList<SelectionLine> lines(const PdfTextSelection &selection, const PageText &pages);

// The one-based page the selection begins on.
int firstPage(const PdfTextSelection &selection);

} // namespace PdfSelections
} // namespace velto
