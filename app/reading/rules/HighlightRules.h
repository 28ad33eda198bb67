#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace velto {

// One highlight annotation of a PDF as the reading pane keeps it: a note
// when it carries a text, else a plain highlight. Bounds are page points
// with the origin at the page's top left. Identifiers are the session's.
struct PdfHighlight {
    qint64 id = 0;
    int page = 0; // zero-based
    QRectF bounds;
    QString contents; // trimmed
    QString textUnder; // the page text the bounds cover, trimmed
    bool isNote() const { return !contents.isEmpty(); }
    friend bool operator==(const PdfHighlight &, const PdfHighlight &) = default;
};

// One line of a text selection on one page.
struct SelectionLine {
    int page = 0;
    QRectF bounds;
    friend bool operator==(const SelectionLine &, const SelectionLine &) = default;
};

// One row of the notes list.
struct NoteRow {
    int page = 1; // one-based
    QString text;
    bool isNote = false;
    qint64 annotation = 0;
    friend bool operator==(const NoteRow &, const NoteRow &) = default;
};

namespace HighlightRules {

// The highlight button: the plain highlights (no text) that any line of
// the selection overlaps are removed; only when there are none, each line
// becomes a highlight. One click never does both, and a note is never
// removed by it.
struct Toggle {
    QList<qint64> remove;
    QList<SelectionLine> add;
};
Toggle toggle(const QList<SelectionLine> &lines, const QList<PdfHighlight> &existing);

// The lines that get an annotation: more than 1 point wide and high.
QList<SelectionLine> annotatable(const QList<SelectionLine> &lines);

// The notes list: highlights and notes in page order and, within a page,
// in annotation order; a note spanning several lines of a page is listed
// once for that page.
QList<NoteRow> rows(const QList<PdfHighlight> &highlights);

// What removing a row removes: for a note every annotation with its text
// on every page, for a highlight only its own annotation.
QList<qint64> removedBy(const NoteRow &row, const QList<PdfHighlight> &highlights);

// The list's height in points: 56 a row and 12 more, at most 360.
int listHeight(qsizetype rows);

} // namespace HighlightRules
} // namespace velto
