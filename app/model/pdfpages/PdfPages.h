#pragma once

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace velto {

// The text of one PDF page as words laid out on it, with where each
// character lies (points, origin at the top left), and the questions the
// import asks of it: which text a rectangle selects, which character lies
// under a point.
class PdfPageText {
public:
    struct Word {
        QString text;
        QList<QRectF> characters; // one box per UTF-16 unit of `text`
        bool spaceAfter = false;
    };

    explicit PdfPageText(const QList<Word> &words = {});

    const QString &text() const { return m_text; }
    std::optional<QRectF> characterBounds(qint64 index) const;
    // The character under the point, else the nearest one on the same line;
    // -1 when there is none.
    qint64 characterIndexAt(const QPointF &point) const;
    // The characters whose centres lie inside any of the rectangles, as one
    // range from the first to the last; none when there are none.
    std::optional<std::pair<qint64, qint64>> selection(const QList<QRectF> &areas) const;

private:
    QString m_text;
    QList<std::optional<QRectF>> m_boxes;
};

// One annotation as the import reads it (strings trimmed).
struct PdfAnnotation {
    QString type; // "Highlight", "Underline", "Squiggly", "StrikeOut", "Caret", "Text", "FreeText", or another
    QString contents;
    QString userName;
    std::optional<QDateTime> modified;
    QRectF bounds;       // points on the page
    QList<QRectF> areas; // the marked lines of a text markup annotation
};

struct PdfPage {
    PdfPageText text;
    QList<PdfAnnotation> annotations;
};

// The pages of a PDF with their text and annotations, read with poppler;
// none when the file is not a PDF that can be opened (or it is locked).
// Annotation texts are cut at `longestText` units.
std::optional<QList<PdfPage>> readPdfPages(const QString &path, qsizetype longestText);

// What a PDF says of itself: its title, author and subject, and the text
// of its first page (at most `firstPageLimit` units). None when the file is
// not a PDF that can be opened.
struct PdfSummary {
    QString title;
    QString author;
    QString subject;
    QString firstPageText;
};
std::optional<PdfSummary> readPdfSummary(const QString &path, qsizetype firstPageLimit);

// The text of a PDF's pages in order, one line break between pages, read
// until it holds at least `atLeast` units (the caller cuts it to its
// measure). None when the file is not a PDF that can be opened.
std::optional<QString> readPdfText(const QString &path, qsizetype atLeast);

} // namespace velto
