/*
 * Reads PDFs through poppler into plain values: pages with character boxes and annotations, a
 * short summary, or running text. PdfPageText keeps one optional box per UTF-16 unit of its text,
 * so an index into the text is also an index into the boxes, and its lookups rest on that.
 * Annotation geometry is scaled to points, the unit of the character boxes, so the areas of an
 * annotation can be compared with them. The three readers return nothing when the path is not a
 * file, poppler cannot load it, or it is locked.
 */
#include "app/model/pdfpages/PdfPages.h"

#include <QFileInfo>
#include <QPolygonF>

#include <poppler-annotation.h>
#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace velto {

// ---- Page text ------------------------------------------------------------------

PdfPageText::PdfPageText(const QList<Word> &words)
{
    // The box of the last character laid out so far; words without boxes leave it as it was.
    std::optional<QRectF> previous;
    for (qsizetype w = 0; w < words.size(); ++w) {
        const Word &word = words[w];
        if (word.text.isEmpty())
            continue;
        // With a previous box from y 100 to 112, a word whose top is at 106 or lower on the page
        // starts a new line, while one at 103, such as a slight subscript, stays on the line.
        const std::optional<QRectF> first =
            word.characters.isEmpty() ? std::nullopt : std::optional(word.characters.first());
        // A word that starts below the previous one's line begins a new line.
        if (previous && first && first->top() >= previous->center().y()) {
            // A trailing space gives way to the line break, and its entry in the boxes must go
            // with it or later indexes would be off by one.
            if (m_text.endsWith(u' ')) {
                m_text.chop(1);
                m_boxes.removeLast();
            }
            m_text += u'\n';
            m_boxes.append(std::nullopt);
        }
        for (qsizetype i = 0; i < word.text.size(); ++i) {
            m_text += word.text.at(i);
            // A unit without a box gets an empty entry, which keeps text and boxes the same
            // length.
            m_boxes.append(i < word.characters.size() ? std::optional(word.characters[i]) : std::nullopt);
        }
        if (!word.characters.isEmpty())
            previous = word.characters.last();
        if (word.spaceAfter) {
            m_text += u' ';
            m_boxes.append(std::nullopt);
        }
    }
}

// Gives nothing for an index out of range, and also for the spaces and line breaks added between
// words, which have no box.
std::optional<QRectF> PdfPageText::characterBounds(qint64 index) const
{
    if (index < 0 || index >= m_boxes.size())
        return std::nullopt;
    return m_boxes[index];
}

// A box that holds the point wins at once. Otherwise the closest centre in x counts: with centres
// at 10 and 20, a point at 14 beside the boxes picks the first. On a tie the earlier character
// stays.
qint64 PdfPageText::characterIndexAt(const QPointF &point) const
{
    qint64 nearest = -1;
    double best = std::numeric_limits<double>::max();
    for (qint64 i = 0; i < m_boxes.size(); ++i) {
        if (!m_boxes[i])
            continue;
        const QRectF &box = *m_boxes[i];
        if (box.contains(point))
            return i;
        // A box whose height does not span the point is passed over, so a point in the margin
        // beside a line finds that line, but one between two lines gives -1.
        if (point.y() < box.top() || point.y() > box.bottom())
            continue;
        const double distance = std::abs(box.center().x() - point.x());
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

std::optional<std::pair<qint64, qint64>> PdfPageText::selection(const QList<QRectF> &areas) const
{
    qint64 first = -1;
    qint64 last = -1;
    for (qint64 i = 0; i < m_boxes.size(); ++i) {
        if (!m_boxes[i])
            continue;
        const QPointF centre = m_boxes[i]->center();
        if (std::any_of(areas.begin(), areas.end(), [&](const QRectF &area) { return area.contains(centre); })) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return std::nullopt;
    // The end is one past the last hit, and what lies between hits is included: hits at 3, 4 and 9
    // give the range 3 to 10.
    return std::pair{first, last + 1};
}

namespace {

// Poppler reports the four text markups as one subtype and free text as a kind of text annotation,
// so a second type has to be asked to tell them apart.
QString typeName(const Poppler::Annotation &annotation)
{
    switch (annotation.subType()) {
    case Poppler::Annotation::AHighlight:
        switch (static_cast<const Poppler::HighlightAnnotation &>(annotation).highlightType()) {
        case Poppler::HighlightAnnotation::Highlight:
            return QStringLiteral("Highlight");
        case Poppler::HighlightAnnotation::Squiggly:
            return QStringLiteral("Squiggly");
        case Poppler::HighlightAnnotation::Underline:
            return QStringLiteral("Underline");
        case Poppler::HighlightAnnotation::StrikeOut:
            return QStringLiteral("StrikeOut");
        }
        break;
    case Poppler::Annotation::AText:
        return static_cast<const Poppler::TextAnnotation &>(annotation).textType() == Poppler::TextAnnotation::InPlace
            ? QStringLiteral("FreeText")
            : QStringLiteral("Text");
    case Poppler::Annotation::ACaret:
        return QStringLiteral("Caret");
    default:
        break;
    }
    return QStringLiteral("Other");
}

// Poppler gives annotation geometry as fractions of the page: x 0.25 on a page 600 points wide
// becomes 150. normalized() turns a negative width or height into a positive one.
QRectF scaled(const QRectF &normalized, const QSizeF &page)
{
    return QRectF(normalized.x() * page.width(), normalized.y() * page.height(), normalized.width() * page.width(),
                  normalized.height() * page.height())
        .normalized();
}

} // namespace

std::optional<QList<PdfPage>> readPdfPages(const QString &path, qsizetype longestText)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked())
        return std::nullopt;
    QList<PdfPage> pages;
    for (int p = 0; p < document->numPages(); ++p) {
        const std::unique_ptr<Poppler::Page> page = document->page(p);
        PdfPage read;
        // A page that cannot be read stays in the list as an empty one, so positions in the list
        // still match the page order.
        if (!page) {
            pages.append(read);
            continue;
        }
        QList<PdfPageText::Word> words;
        for (const std::unique_ptr<Poppler::TextBox> &box : page->textList()) {
            PdfPageText::Word word;
            word.text = box->text();
            for (int i = 0; i < word.text.size(); ++i)
                word.characters.append(box->charBoundingBox(i));
            word.spaceAfter = box->hasSpaceAfter();
            words.append(word);
        }
        read.text = PdfPageText(words);
        const QSizeF size = page->pageSizeF();
        for (const std::unique_ptr<Poppler::Annotation> &annotation : page->annotations()) {
            PdfAnnotation a;
            a.type = typeName(*annotation);
            a.contents = annotation->contents().left(longestText);
            a.userName = annotation->author().left(1000);
            // An invalid date leaves the field empty, so a caller can tell that none was given.
            if (annotation->modificationDate().isValid())
                a.modified = annotation->modificationDate();
            a.bounds = scaled(annotation->boundary(), size);
            // The subtype check is what makes the cast below valid; other annotations keep an
            // empty list of areas.
            if (annotation->subType() == Poppler::Annotation::AHighlight) {
                for (const Poppler::HighlightAnnotation::Quad &quad :
                     static_cast<const Poppler::HighlightAnnotation &>(*annotation).highlightQuads()) {
                    QPolygonF polygon;
                    for (const QPointF &corner : quad.points)
                        polygon << QPointF(corner.x() * size.width(), corner.y() * size.height());
                    // The upright rectangle around the four corners is kept, so a tilted mark gets
                    // a larger area than it covers.
                    a.areas.append(polygon.boundingRect());
                }
            }
            read.annotations.append(a);
        }
        pages.append(read);
    }
    return pages;
}

std::optional<PdfSummary> readPdfSummary(const QString &path, qsizetype firstPageLimit)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked())
        return std::nullopt;
    PdfSummary summary;
    summary.title = document->info(QStringLiteral("Title"));
    summary.author = document->info(QStringLiteral("Author"));
    summary.subject = document->info(QStringLiteral("Subject"));
    if (document->numPages() > 0) {
        // An empty rectangle asks poppler for the text of the whole page.
        if (const std::unique_ptr<Poppler::Page> page = document->page(0))
            summary.firstPageText = page->text(QRectF()).left(firstPageLimit);
    }
    return summary;
}

std::optional<QString> readPdfText(const QString &path, qsizetype atLeast)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked())
        return std::nullopt;
    QString text;
    // The length is tested before a page is read and whole pages are added, so the text can run
    // over: with atLeast 1000 and pages of 600 units, two pages are read and 1201 units returned.
    for (int index = 0; index < document->numPages() && text.size() < atLeast; ++index) {
        if (const std::unique_ptr<Poppler::Page> page = document->page(index)) {
            // Leading pages without text add no line break.
            if (!text.isEmpty())
                text += u'\n';
            text += page->text(QRectF());
        }
    }
    return text;
}

} // namespace velto
