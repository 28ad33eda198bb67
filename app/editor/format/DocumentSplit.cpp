#include "app/editor/format/DocumentSplit.h"

#include <algorithm>

namespace velto::DocumentSplit {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
}

QString cleanedTitle(const QString &raw)
{
    QString title = raw.trimmed();
    while (title.startsWith(u'#'))
        title.remove(0, 1);
    qsizetype start = 0;
    qsizetype end = title.size();
    while (start < end && (title.at(start) == u' ' || title.at(start) == u'\t'))
        ++start;
    while (end > start && (title.at(end - 1) == u' ' || title.at(end - 1) == u'\t'))
        --end;
    return title.mid(start, end - start);
}

} // namespace

std::optional<Cut> cut(const QString &text, TextRange selection, bool withTitle)
{
    const qsizetype length = text.size();
    const qsizetype start = std::clamp<qsizetype>(selection.location, 0, length);
    qsizetype headEnd = start;
    qsizetype tailStart = start;
    QString title;
    if (withTitle && selection.length > 0) {
        tailStart = std::clamp<qsizetype>(start + selection.length, start, length);
        title = cleanedTitle(text.mid(start, tailStart - start));
    } else if (withTitle) {
        // The caret's line, the caret taken no further than the last character.
        const qsizetype caret = std::max<qsizetype>(0, std::min(start, length - 1));
        qsizetype lineStart = caret;
        while (lineStart > 0 && text.at(lineStart - 1) != u'\n')
            --lineStart;
        qsizetype lineEnd = caret;
        while (lineEnd < length && text.at(lineEnd) != u'\n')
            ++lineEnd;
        headEnd = lineStart;
        tailStart = std::min(length, lineEnd + 1);
        title = cleanedTitle(text.mid(lineStart, lineEnd - lineStart));
    }
    tailStart = std::max(tailStart, headEnd);
    QString head = text.left(headEnd);
    QString tail = text.mid(tailStart);
    if (tail.trimmed().isEmpty() && title.isEmpty())
        return std::nullopt;
    while (!head.isEmpty() && (isLineBreak(head.back()) || head.back() == u' '))
        head.chop(1);
    qsizetype lead = 0;
    while (lead < tail.size() && isLineBreak(tail.at(lead)))
        ++lead;
    tail.remove(0, lead);
    return Cut{head, tail, title};
}

QString withLineEnding(const QString &editorText, const QString &terminator)
{
    if (terminator == u"\n" || terminator.isEmpty() || !editorText.contains(u'\n'))
        return editorText;
    QString out = editorText;
    out.replace(u'\n', terminator);
    return out;
}

QString titleFromSelection(const QString &selected)
{
    QString title = selected;
    title.replace(u'\n', u' ');
    title.replace(u'\r', u' ');
    title.replace(QChar(QChar::ParagraphSeparator), u' ');
    title.replace(QChar(QChar::LineSeparator), u' ');
    return title.trimmed();
}

} // namespace velto::DocumentSplit
