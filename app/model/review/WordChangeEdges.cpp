#include "app/model/review/WordChangeEdges.h"

#include "app/model/review/WordReviewText.h"

#include <QRegularExpression>

namespace velto::WordReview {

namespace {

// The marks of the piled comments (WordCommentMarks.cpp) come first.
constexpr char16_t firstMark = 0xE002;
constexpr char16_t lastMark = 0xE0FF;

bool isDelimiter(QChar c) { return c == u'*' || c == u'~' || c == u'^'; }

// A pattern's word character and blank (ASCII alone, as patterns read them
// without Unicode properties).
bool isPatternWordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

bool isPatternBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

// The content ranges (start, length) of the text elements in `xml`, front to
// back, as the pattern "<w:(t|delText)\\b[^>]*(?<!/)>([^<]*)</w:\\1>" finds
// them: a name, then up to the tag's first ">" (not after a "/"), the
// content up to the next "<", which must close the same name. Read with
// plain searches: a long review has tens of thousands of changes.
QList<std::pair<qsizetype, qsizetype>> textElements(QStringView xml)
{
    QList<std::pair<qsizetype, qsizetype>> found;
    const QStringView names[] = {u"t", u"delText"};
    for (qsizetype at = indexOfNear(xml, u"<w:", 0); at >= 0; at = indexOfNear(xml, u"<w:", at)) {
        const qsizetype nameAt = at + 3;
        const QStringView *name = std::find_if(std::begin(names), std::end(names), [&](QStringView n) {
            return startsWithAt(xml, nameAt, n)
                && (nameAt + n.size() == xml.size() || !isPatternWordCharacter(xml.at(nameAt + n.size())));
        });
        const qsizetype tagEnd = name == std::end(names) ? -1 : xml.indexOf(u'>', nameAt + name->size());
        const qsizetype contentEnd = tagEnd < 0 || xml.at(tagEnd - 1) == u'/' ? -1 : xml.indexOf(u'<', tagEnd + 1);
        if (contentEnd < 0 || !startsWithAt(xml, contentEnd, u"</w:") || !startsWithAt(xml, contentEnd + 4, *name)
            || !startsWithAt(xml, contentEnd + 4 + name->size(), u">")) {
            ++at;
            continue;
        }
        found.append({tagEnd + 1, contentEnd - tagEnd - 1});
        at = contentEnd + 5 + name->size();
    }
    return found;
}

// The blanks at the start (or end) of the text elements of one change (or
// paragraph), read across elements that hold nothing else, marked; whether
// any was.
bool markEdge(QString &content, bool atStart, QChar mark)
{
    bool marked = false;
    const QList<std::pair<qsizetype, qsizetype>> texts = textElements(content); // content ranges
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const auto [start, length] = texts.at(atStart ? k : texts.size() - 1 - k);
        qsizetype blanks = 0;
        while (blanks < length && content.at(atStart ? start + blanks : start + length - 1 - blanks) == u' ')
            ++blanks;
        for (qsizetype b = 0; b < blanks; ++b)
            content[atStart ? start + b : start + length - 1 - b] = mark;
        marked = marked || blanks > 0;
        if (blanks < length)
            return marked;
    }
    return marked;
}

// Whether a text element in the stretch may begin or end with a blank: its
// content follows a ">" and comes before a "</w:". Most changes have none,
// and are passed over without being copied.
bool mayHaveEdgeBlank(QStringView xml)
{
    return xml.contains(QLatin1StringView("> ")) || xml.contains(QLatin1StringView(" </w:"));
}




} // namespace

QList<ElementAt> changeElements(QStringView xml)
{
    QList<ElementAt> found;
    const QLatin1StringView opens[] = {QLatin1StringView("<w:ins"), QLatin1StringView("<w:del")};
    const QStringView closes[] = {u"</w:ins>", u"</w:del>"};
    // The next place each name opens at, from where the search stands.
    qsizetype next[] = {xml.indexOf(opens[0]), xml.indexOf(opens[1])};
    while (next[0] >= 0 || next[1] >= 0) {
        const int which = next[1] < 0 || (next[0] >= 0 && next[0] < next[1]) ? 0 : 1;
        const qsizetype at = next[which];
        next[which] = xml.indexOf(opens[which], at + 1);
        const qsizetype name = at + opens[which].size();
        if (name < xml.size() && isPatternWordCharacter(xml.at(name)))
            continue;
        const qsizetype tagEnd = xml.indexOf(u'>', name);
        if (tagEnd < 0)
            break;
        if (xml.at(tagEnd - 1) == u'/')
            continue;
        const qsizetype close = indexOfNear(xml, closes[which], tagEnd + 1);
        if (close < 0)
            continue;
        const qsizetype end = close + closes[which].size();
        found.append({at, tagEnd + 1, close, end});
        // The search goes on after the element.
        for (qsizetype &n : next)
            if (n >= 0 && n < end)
                n = xml.indexOf(opens[&n - next], end);
    }
    return found;
}

QList<ElementAt> paragraphElements(QStringView xml)
{
    QList<ElementAt> found;
    const QLatin1StringView open("<w:p");
    const QLatin1StringView close("</w:p>");
    for (qsizetype at = xml.indexOf(open); at >= 0;) {
        const qsizetype after = at + open.size();
        qsizetype tagEnd = -1;
        if (after < xml.size() && xml.at(after) == u'>') {
            tagEnd = after;
        } else if (after < xml.size() && isPatternBlank(xml.at(after))) {
            tagEnd = xml.indexOf(u'>', after + 1);
            if (tagEnd < 0)
                break;
            if (xml.at(tagEnd - 1) == u'/')
                tagEnd = -1;
        }
        const qsizetype closing = tagEnd < 0 ? -1 : xml.indexOf(close, tagEnd + 1);
        if (closing < 0) {
            at = xml.indexOf(open, at + 1);
            continue;
        }
        const qsizetype end = closing + close.size();
        found.append({at, tagEnd + 1, closing, end});
        at = xml.indexOf(open, end);
    }
    return found;
}

std::optional<ProtectedEdges> protectChangeEdges(const QString &documentXml)
{
    return protectChangeEdges(documentXml, changeElements(documentXml));
}

std::optional<ProtectedEdges> protectChangeEdges(const QString &documentXml, const QList<ElementAt> &changes)
{
    QString document = documentXml;
    const std::optional<QChar> mark = markChangeEdges(document, changes);
    if (!mark)
        return std::nullopt;
    return ProtectedEdges{document, *mark};
}

std::optional<QChar> markChangeEdges(QString &documentXml, const QList<ElementAt> &changes)
{
    if (!documentXml.contains(QLatin1StringView("<w:ins")) && !documentXml.contains(QLatin1StringView("<w:del")))
        return std::nullopt;
    char16_t free = firstMark;
    while (free <= lastMark && documentXml.contains(QChar(free)))
        ++free;
    if (free > lastMark)
        return std::nullopt;
    const QChar mark(free);
    // Marking swaps blanks for marks one for one: nothing moves, so the part
    // is marked where it stands, and a long one is not copied for a few
    // marks. The changes lie apart, front to back.
    bool marked = false;
    for (const ElementAt &change : changes) {
        const QStringView inside =
            QStringView(documentXml).sliced(change.contentStart, change.contentEnd - change.contentStart);
        if (!mayHaveEdgeBlank(inside))
            continue;
        QString content = inside.toString();
        const bool atStart = markEdge(content, true, mark);
        const bool atEnd = markEdge(content, false, mark);
        if (!atStart && !atEnd)
            continue;
        marked = true;
        documentXml.replace(change.contentStart, content.size(), content);
    }
    // A paragraph mark inserted or deleted: the converter drops the blanks
    // at the end of its paragraph and at the start of the next, which the
    // text before the change still has between them.
    static const QRegularExpression changedMark =
        dotAllPattern(QStringLiteral("^<w:pPr\\b[^>]*>(?:(?!</w:pPr>).)*<w:rPr\\b(?:(?!</w:rPr>).)*<w:(?:ins|del)\\b"));
    QList<std::pair<qsizetype, qsizetype>> paragraphs;
    for (const ElementAt &paragraph : paragraphElements(documentXml))
        paragraphs.append({paragraph.contentStart, paragraph.contentEnd - paragraph.contentStart});
    for (qsizetype k = paragraphs.size() - 1; k >= 0; --k) {
        const auto [start, length] = paragraphs.at(k);
        // The pattern reads the paragraph's properties, which come first:
        // most paragraphs have none and are passed over unread.
        const QStringView content = QStringView(documentXml).sliced(start, length);
        if (!startsWithAt(content, 0, u"<w:pPr") || !changedMark.match(content).hasMatch())
            continue;
        // Only the two paragraphs need comparing, not the whole part.
        if (k + 1 < paragraphs.size()) {
            const QString original = documentXml.mid(paragraphs.at(k + 1).first, paragraphs.at(k + 1).second);
            QString next = original;
            markEdge(next, true, mark);
            if (next != original) {
                documentXml.replace(paragraphs.at(k + 1).first, paragraphs.at(k + 1).second, next);
                marked = true;
            }
        }
        const QString original = documentXml.mid(start, length);
        QString own = original;
        markEdge(own, false, mark);
        if (own != original) {
            documentXml.replace(start, length, own);
            marked = true;
        }
    }
    if (!marked)
        return std::nullopt;
    return mark;
}

std::optional<QString> commentMarksOutOfChanges(const QString &documentXml)
{
    if (!documentXml.contains(QLatin1StringView("<w:comment")))
        return std::nullopt;
    return commentMarksOutOfChanges(documentXml, changeElements(documentXml));
}

std::optional<QString> commentMarksOutOfChanges(const QString &documentXml, const QList<ElementAt> &changes)
{
    if (!documentXml.contains(QLatin1StringView("<w:comment")))
        return std::nullopt;
    static const QRegularExpression commentMark = dotAllPattern(
        QStringLiteral("<w:commentRange(?:Start|End)\\b[^>]*/>|<w:r\\b[^>]*>(?:<w:rPr\\b[^>]*(?:/>|>.*?</w:rPr>))?"
                       "<w:commentReference\\b[^>]*/></w:r>"));
    QString out;
    out.reserve(documentXml.size() + 256);
    qsizetype cursor = 0;
    bool moved = false;
    for (const ElementAt &change : changes) {
        // Every comment mark starts so; most changes hold none.
        const QStringView inside = QStringView(documentXml).sliced(change.contentStart, change.contentEnd - change.contentStart);
        if (!inside.contains(QLatin1StringView("<w:commentR")))
            continue;
        const QString content = inside.toString();
        if (!commentMark.match(content).hasMatch())
            continue;
        const QString open = documentXml.mid(change.start, change.contentStart - change.start);
        const QString close = documentXml.mid(change.contentEnd, change.end - change.contentEnd);
        QString rewritten;
        qsizetype at = 0;
        const auto piece = [&](QStringView part) {
            // A half with no run of its own is no change.
            if (part.contains(QLatin1StringView("<w:r")))
                rewritten += open + part.toString() + close;
            else
                rewritten += part;
        };
        QRegularExpressionMatchIterator marks = commentMark.globalMatch(content);
        while (marks.hasNext()) {
            const QRegularExpressionMatch mark = marks.next();
            piece(QStringView(content).sliced(at, mark.capturedStart() - at));
            rewritten += mark.captured();
            at = mark.capturedEnd();
        }
        piece(QStringView(content).sliced(at));
        out += QStringView(documentXml).sliced(cursor, change.start - cursor);
        out += rewritten;
        cursor = change.end;
        moved = true;
    }
    if (!moved)
        return std::nullopt;
    out += QStringView(documentXml).sliced(cursor);
    return out;
}

QString restoreChangeEdges(const QString &text, QChar mark)
{
    if (mark.isNull() || !text.contains(mark))
        return text;
    QString out = text;
    // Each move takes a delimiter run across a run of marks; the runs keep
    // their order, so this ends.
    for (qsizetype guard = out.size(); guard > 0; --guard) {
        // Which delimiter runs open and which close: a run closes the one
        // open last when it is the same, else opens one (the converter
        // writes emphasis that pairs up within a change).
        struct Run {
            qsizetype start;
            qsizetype end;
            bool opens;
        };
        QList<Run> runs;
        QStringList open;
        for (qsizetype i = 0; i < out.size();) {
            if (!isDelimiter(out.at(i))) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < out.size() && isDelimiter(out.at(end)))
                ++end;
            const QString run = out.mid(i, end - i);
            const bool closes = !open.isEmpty() && open.last() == run;
            if (closes)
                open.removeLast();
            else
                open.append(run);
            runs.append({i, end, !closes});
            i = end;
        }
        bool moved = false;
        for (const Run &run : std::as_const(runs)) {
            if (!run.opens) {
                // Marks right before a closing run go after it.
                qsizetype from = run.start;
                while (from > 0 && out.at(from - 1) == mark)
                    --from;
                if (from < run.start) {
                    out = out.left(from) + out.mid(run.start, run.end - run.start) + out.mid(from, run.start - from)
                        + out.mid(run.end);
                    moved = true;
                    break;
                }
            } else {
                // Marks right after an opening run go before it.
                qsizetype to = run.end;
                while (to < out.size() && out.at(to) == mark)
                    ++to;
                if (to > run.end) {
                    out = out.left(run.start) + out.mid(run.end, to - run.end) + out.mid(run.start, run.end - run.start)
                        + out.mid(to);
                    moved = true;
                    break;
                }
            }
        }
        // A bracketed span's text ("[grey ]{.underline}") likewise.
        if (!moved) {
            for (qsizetype i = 0; i + 1 < out.size() && !moved; ++i) {
                if (out.at(i) == mark && out.mid(i + 1, 2) == QLatin1StringView("]{")) {
                    qsizetype from = i;
                    while (from > 0 && out.at(from - 1) == mark)
                        --from;
                    const qsizetype brace = out.indexOf(u'}', i + 3);
                    if (brace > 0) {
                        out = out.left(from) + out.mid(i + 1, brace - i) + out.mid(from, i + 1 - from) + out.mid(brace + 1);
                        moved = true;
                    }
                } else if (out.at(i) == u'[' && out.at(i + 1) == mark) {
                    qsizetype to = i + 1;
                    while (to < out.size() && out.at(to) == mark)
                        ++to;
                    out = out.left(i) + out.mid(i + 1, to - i - 1) + u'[' + out.mid(to);
                    moved = true;
                }
            }
        }
        if (!moved)
            break;
    }
    out.replace(mark, u' ');
    return out;
}

} // namespace velto::WordReview
