/*
 * Swaps a document part's comment ranges for marks in its text when too many overlap, and later
 * turns those marks into comment spans in the converted Markdown. markPiledComments runs before
 * the conversion and returns the marked part with a hash of the comments; that hash has to be kept
 * and given to restoreCommentMarks once the Markdown is there. The two functions share no state,
 * just the form of a mark and the decoded id that keys the hash.
 */
#include "app/model/review/WordCommentMarks.h"

#include "app/model/review/WordReviewText.h"

#include <QRegularExpression>

namespace velto::WordReview {

namespace {

// A mark is markOpen, "S" or "E", the id, markClose. restoreCommentMarks finds the letter and the
// id by their offsets from markOpen, so the form has to change in both functions at once.
constexpr char16_t markOpen = 0xE000;
constexpr char16_t markClose = 0xE001;

// Group 1 is the kind, group 2 the attributes. rangeElementAt() has to accept the same elements,
// as its count decides whether those matched here are replaced.
const QRegularExpression &rangeElement()
{
    static const QRegularExpression pattern = dotAllPattern(QStringLiteral("<w:commentRange(Start|End)\\b([^>]*?)/?>"));
    return pattern;
}

// The end of the element rangeElement() matches at `at`, and whether it is
// a start; none when it matches none there.
std::optional<std::pair<qsizetype, bool>> rangeElementAt(QStringView xml, qsizetype at)
{
    const QStringView prefix(u"<w:commentRange");
    if (!startsWithAt(xml, at, prefix))
        return std::nullopt;
    const qsizetype kind = at + prefix.size();
    const bool start = startsWithAt(xml, kind, u"Start");
    if (!start && !startsWithAt(xml, kind, u"End"))
        return std::nullopt;
    // 5 and 3 are the lengths of "Start" and "End". For `<w:commentRangeEnd w:id="3"/>` at 0, kind
    // is 15, name 18 and the ">" is at 28, so the result is 29 and false.
    const qsizetype name = kind + (start ? 5 : 3);
    if (name < xml.size()) {
        const char16_t c = xml.at(name).unicode();
        // A word boundary: no ASCII letter, digit or "_" follows.
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_')
            return std::nullopt;
    }
    // Its attributes reach up to the first ">", a "/" before it or not.
    const qsizetype close = xml.indexOf(u'>', name);
    if (close < 0)
        return std::nullopt;
    return std::make_pair(close + 1, start);
}

// Markdown escapes for every ASCII punctuation mark: the review reader takes
// the backslash off each again.
QString escapedMarkdown(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        // Letters, digits, blanks and everything beyond ASCII stay bare: "a*b c" becomes "a\*b c".
        if (c.unicode() < 128 && c.isPrint() && !c.isLetterOrNumber() && !c.isSpace())
            out += u'\\';
        out += c;
    }
    return out;
}

// An attribute value as the Markdown attribute block holds it.
QString attributeValue(const QString &text)
{
    QString out = text;
    // Removed, not escaped: a quote left in would end the value early.
    out.remove(u'"').remove(u'\\').remove(u'}');
    return out;
}

} // namespace

std::optional<CommentMarks> markPiledComments(const QString &documentXml, const std::optional<QString> &commentsXml)
{
    // How deep the ranges pile, counted with plain searches: the part of a
    // long review is read whole for it, and most pile up nowhere.
    int open = 0;
    int deepest = 0;
    const QStringView opener(u"<w:commentRange");
    for (qsizetype at = documentXml.indexOf(opener); at >= 0; at = documentXml.indexOf(opener, at)) {
        const std::optional<std::pair<qsizetype, bool>> element = rangeElementAt(documentXml, at);
        if (!element) {
            ++at;
            continue;
        }
        // 65 starts before the first end bring deepest to 65 and the part is marked; with 64 it is
        // left to the converter as it is.
        open += element->second ? 1 : -1;
        deepest = std::max(deepest, open);
        at = element->first;
    }
    if (deepest <= maximumOpenCommentRanges)
        return std::nullopt;

    CommentMarks marks;
    marks.document.reserve(documentXml.size());
    // The end of what is already dealt with: text between two range elements is copied unchanged,
    // the elements themselves are not.
    qsizetype cursor = 0;
    QRegularExpressionMatchIterator it = rangeElement().globalMatch(documentXml);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString id = attributes(match.capturedView(2)).value(QStringLiteral("id"));
        marks.document += QStringView(documentXml).sliced(cursor, match.capturedStart() - cursor);
        cursor = match.capturedEnd();
        // The cursor is already past the element, so a range without an id disappears and leaves
        // no mark.
        if (id.isEmpty())
            continue;
        // The mark gets a run of its own so that it is document text to the converter. The
        // escaping of the id is undone when the XML is read, and restoreCommentMarks decodes the
        // result once more to meet the decoded key in the hash.
        marks.document += QStringLiteral("<w:r><w:t>") + QChar(markOpen) + (match.capturedView(1) == u"Start" ? u'S' : u'E')
            + id.toHtmlEscaped() + QChar(markClose) + QStringLiteral("</w:t></w:r>");
    }
    marks.document += QStringView(documentXml).sliced(cursor);
    static const QRegularExpression reference = dotAllPattern(QStringLiteral("<w:commentReference\\b[^>]*?/>"));
    marks.document.remove(reference);

    if (commentsXml) {
        // The word boundary keeps the root element w:comments from matching.
        static const QRegularExpression commentElement =
            dotAllPattern(QStringLiteral("<w:comment\\b([^>]*)>(.*?)</w:comment>"));
        // The boundary keeps w:pPr out, and the first alternative takes a self-closing paragraph,
        // which would otherwise run on to the end tag of the next one.
        static const QRegularExpression paragraph = dotAllPattern(QStringLiteral("<w:p\\b([^>]*?)(?:/>|>(.*?)</w:p>)"));
        for (const QStringList &match : regexMatches(commentElement, *commentsXml)) {
            const QHash<QString, QString> a = attributes(match.at(1));
            if (!a.contains(QStringLiteral("id")))
                continue;
            QStringList paragraphs;
            for (const QStringList &p : regexMatches(paragraph, match.at(2)))
                paragraphs.append(escapedMarkdown(paragraphText(p.at(2))));
            MarkedComment comment;
            // Decoded first, so that a quote written as an entity is removed as well.
            comment.author = attributeValue(decodeEntities(a.value(QStringLiteral("author"))));
            comment.date = attributeValue(a.value(QStringLiteral("date")));
            // The converter joins a comment's paragraphs so.
            comment.text = paragraphs.join(QStringLiteral(" \u00B6 "));
            // A later comment with the same id replaces the earlier one.
            marks.comments.insert(decodeEntities(a.value(QStringLiteral("id"))), comment);
        }
    }
    return marks;
}

QString restoreCommentMarks(const QString &markdown, const QHash<QString, MarkedComment> &comments)
{
    QString out;
    out.reserve(markdown.size() + comments.size() * 80);
    qsizetype cursor = 0;
    for (qsizetype at = markdown.indexOf(QChar(markOpen)); at >= 0; at = markdown.indexOf(QChar(markOpen), cursor)) {
        const qsizetype close = markdown.indexOf(QChar(markClose), at + 1);
        out += QStringView(markdown).sliced(cursor, at - cursor);
        // Without a markClose, or with nothing between the two characters, markOpen alone is
        // dropped and the text after it is kept.
        if (close < 0 || close < at + 2) {
            cursor = at + 1;
            continue;
        }
        const QString id = WordReview::decodeEntities(markdown.mid(at + 2, close - at - 2));
        const auto comment = comments.constFind(id);
        // An end needs nothing but its id, while a start takes its text, author and date from the
        // hash and is written when the id is found there.
        if (markdown.at(at + 1) == u'E') {
            out += QStringLiteral("[]{.comment-end id=\"") + attributeValue(id) + QStringLiteral("\"}");
        } else if (comment != comments.cend()) {
            // The text was escaped when the comment was read, so its brackets cannot end the span.
            out += u'[' + comment->text + QStringLiteral("]{.comment-start id=\"") + attributeValue(id) + u'"';
            if (!comment->author.isEmpty())
                out += QStringLiteral(" author=\"") + comment->author + u'"';
            if (!comment->date.isEmpty())
                out += QStringLiteral(" date=\"") + comment->date + u'"';
            out += u'}';
        }
        // Moves past the whole mark even when nothing was written for it, so no private-use
        // character of it stays in the Markdown.
        cursor = close + 1;
    }
    out += QStringView(markdown).sliced(cursor);
    return out;
}

} // namespace velto::WordReview
