#include "app/model/review/WordChangeEdges.h"

#include "app/model/review/WordReviewText.h"

#include <QRegularExpression>

namespace velto::WordReview {

namespace {

// The marks of the piled comments (WordCommentMarks.cpp) come first.
constexpr char16_t firstMark = 0xE002;
constexpr char16_t lastMark = 0xE0FF;

// The blanks at the start (or end) of the text elements of one change,
// read across elements that hold nothing else, marked.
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

// A word character on that side of a delimiter run makes it an opener (after
// it) or a closer (before it).
bool wordCharacter(const QString &text, qsizetype at)
{
    return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
}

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
    if (!marked)
        return std::nullopt;
    out += QStringView(documentXml).sliced(cursor);
    return ProtectedEdges{out, mark};
}

QString restoreChangeEdges(const QString &text, QChar mark)
{
    if (mark.isNull() || !text.contains(mark))
        return text;
    QString out = text;
    // Each move takes a delimiter across a run of marks; a text holds fewer
    // delimiters than units, so this ends.
    for (qsizetype guard = out.size(); guard > 0; --guard) {
        bool moved = false;
        for (qsizetype i = 0; i < out.size() && !moved; ++i) {
            if (out.at(i) != mark || (i > 0 && out.at(i - 1) == mark))
                continue;
            qsizetype j = i;
            while (j < out.size() && out.at(j) == mark)
                ++j;
            // A closing run right after the blanks goes before them.
            qsizetype run = j;
            while (run < out.size() && isDelimiter(out.at(run)))
                ++run;
            if (run > j && !wordCharacter(out, run)) {
                out = out.left(i) + out.mid(j, run - j) + out.mid(i, j - i) + out.mid(run);
                moved = true;
                break;
            }
            if (out.mid(j, 2) == QLatin1StringView("]{")) {
                const qsizetype brace = out.indexOf(u'}', j + 2);
                if (brace > 0) {
                    out = out.left(i) + out.mid(j, brace + 1 - j) + out.mid(i, j - i) + out.mid(brace + 1);
                    moved = true;
                    break;
                }
            }
            // An opening run right before them goes after them.
            qsizetype open = i;
            while (open > 0 && isDelimiter(out.at(open - 1)))
                --open;
            if (open < i && !wordCharacter(out, open - 1)) {
                out = out.left(open) + out.mid(i, j - i) + out.mid(open, i - open) + out.mid(j);
                moved = true;
                break;
            }
            if (i > 0 && out.at(i - 1) == u'[') {
                out = out.left(i - 1) + out.mid(i, j - i) + u'[' + out.mid(j);
                moved = true;
                break;
            }
        }
        if (!moved)
            break;
    }
    out.replace(mark, u' ');
    return out;
}

} // namespace velto::WordReview
