#include "app/model/review/WordChangeEdges.h"

#include "app/model/review/WordReviewText.h"

#include <QRegularExpression>

namespace velto::WordReview {

namespace {

// The marks of the piled comments (WordCommentMarks.cpp) come first.
constexpr char16_t firstMark = 0xE002;
constexpr char16_t lastMark = 0xE0FF;

// The blanks at the start (or end) of the text elements of one change (or
// paragraph), read across elements that hold nothing else, marked.
void markEdge(QString &content, bool atStart, QChar mark)
{
    static const QRegularExpression textElement =
        dotAllPattern(QStringLiteral("<w:(t|delText)\\b[^>]*(?<!/)>([^<]*)</w:\\1>"));
    QList<std::pair<qsizetype, qsizetype>> texts; // content ranges of the elements
    QRegularExpressionMatchIterator it = textElement.globalMatch(content);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        texts.append({match.capturedStart(2), match.capturedLength(2)});
    }
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const auto [start, length] = texts.at(atStart ? k : texts.size() - 1 - k);
        qsizetype blanks = 0;
        while (blanks < length && content.at(atStart ? start + blanks : start + length - 1 - blanks) == u' ')
            ++blanks;
        for (qsizetype b = 0; b < blanks; ++b)
            content[atStart ? start + b : start + length - 1 - b] = mark;
        if (blanks < length)
            return;
    }
}

bool isDelimiter(QChar c) { return c == u'*' || c == u'~' || c == u'^'; }

} // namespace

std::optional<ProtectedEdges> protectChangeEdges(const QString &documentXml)
{
    if (!documentXml.contains(QLatin1StringView("<w:ins")) && !documentXml.contains(QLatin1StringView("<w:del")))
        return std::nullopt;
    char16_t free = firstMark;
    while (free <= lastMark && documentXml.contains(QChar(free)))
        ++free;
    if (free > lastMark)
        return std::nullopt;
    const QChar mark(free);
    static const QRegularExpression change =
        dotAllPattern(QStringLiteral("<w:(ins|del)\\b[^>]*(?<!/)>(.*?)</w:\\1>"));
    QString out;
    out.reserve(documentXml.size());
    qsizetype cursor = 0;
    bool marked = false;
    QRegularExpressionMatchIterator it = change.globalMatch(documentXml);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString content = match.captured(2);
        const QString before = content;
        markEdge(content, true, mark);
        markEdge(content, false, mark);
        if (content == before)
            continue;
        marked = true;
        out += QStringView(documentXml).sliced(cursor, match.capturedStart(2) - cursor);
        out += content;
        cursor = match.capturedEnd(2);
    }
    out += QStringView(documentXml).sliced(cursor);
    // A paragraph mark inserted or deleted: the converter drops the blanks
    // at the end of its paragraph and at the start of the next, which the
    // text before the change still has between them.
    static const QRegularExpression paragraph =
        dotAllPattern(QStringLiteral("<w:p(?:\\s[^>]*)?(?<!/)>(.*?)</w:p>"));
    static const QRegularExpression changedMark =
        dotAllPattern(QStringLiteral("^<w:pPr\\b[^>]*>(?:(?!</w:pPr>).)*<w:rPr\\b(?:(?!</w:rPr>).)*<w:(?:ins|del)\\b"));
    QList<std::pair<qsizetype, qsizetype>> paragraphs;
    QRegularExpressionMatchIterator p = paragraph.globalMatch(out);
    while (p.hasNext()) {
        const QRegularExpressionMatch match = p.next();
        paragraphs.append({match.capturedStart(1), match.capturedLength(1)});
    }
    for (qsizetype k = paragraphs.size() - 1; k >= 0; --k) {
        const auto [start, length] = paragraphs.at(k);
        if (!changedMark.match(QStringView(out).sliced(start, length)).hasMatch())
            continue;
        // Marking swaps blanks for marks one for one: nothing moves, and
        // only the two paragraphs need comparing, not the whole part.
        if (k + 1 < paragraphs.size()) {
            const QString original = out.mid(paragraphs.at(k + 1).first, paragraphs.at(k + 1).second);
            QString next = original;
            markEdge(next, true, mark);
            out.replace(paragraphs.at(k + 1).first, paragraphs.at(k + 1).second, next);
            marked = marked || next != original;
        }
        const QString original = out.mid(start, length);
        QString own = original;
        markEdge(own, false, mark);
        out.replace(start, length, own);
        marked = marked || own != original;
    }
    if (!marked)
        return std::nullopt;
    return ProtectedEdges{out, mark};
}

std::optional<QString> commentMarksOutOfChanges(const QString &documentXml)
{
    if (!documentXml.contains(QLatin1StringView("<w:comment")))
        return std::nullopt;
    static const QRegularExpression change =
        dotAllPattern(QStringLiteral("(<w:(ins|del)\\b[^>]*(?<!/)>)(.*?)</w:\\2>"));
    static const QRegularExpression commentMark = dotAllPattern(
        QStringLiteral("<w:commentRange(?:Start|End)\\b[^>]*/>|<w:r\\b[^>]*>(?:<w:rPr\\b[^>]*(?:/>|>.*?</w:rPr>))?"
                       "<w:commentReference\\b[^>]*/></w:r>"));
    QString out;
    out.reserve(documentXml.size() + 256);
    qsizetype cursor = 0;
    bool moved = false;
    QRegularExpressionMatchIterator it = change.globalMatch(documentXml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString content = m.captured(3);
        if (!commentMark.match(content).hasMatch())
            continue;
        const QString open = m.captured(1);
        const QString close = QStringLiteral("</w:") + m.captured(2) + u'>';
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
        out += QStringView(documentXml).sliced(cursor, m.capturedStart() - cursor);
        out += rewritten;
        cursor = m.capturedEnd();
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
