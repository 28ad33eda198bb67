/*
 * Works out the blanks at the seams between an assistant's text and the text around it; both
 * functions give an empty text back unchanged. A blank is whatever QChar::isSpace accepts, line
 * breaks included.
 */
#include "app/model/assist/ReplyPlacement.h"

namespace velto::ReplyPlacement {

namespace {

qsizetype leadingBlanks(QStringView text)
{
    qsizetype count = 0;
    while (count < text.size() && text.at(count).isSpace())
        ++count;
    return count;
}

qsizetype trailingBlanks(QStringView text)
{
    qsizetype count = 0;
    while (count < text.size() && text.at(text.size() - 1 - count).isSpace())
        ++count;
    return count;
}

// Characters that lean on the text before them, and those that open onto
// the text after them: no blank goes between them and a word.
bool leansBack(QChar c)
{
    static const QString marks = QStringLiteral(".,;:!?)]}\u201D\u2019\u00BB\u2026%");
    return marks.contains(c);
}

bool opensOnward(QChar c)
{
    static const QString marks = QStringLiteral("([{\u201C\u2018\u00AB/-");
    return marks.contains(c);
}

} // namespace

QString keepingEdges(QStringView passage, const QString &rewrite)
{
    if (rewrite.isEmpty())
        return rewrite;
    const qsizetype lead = leadingBlanks(passage);
    // In an all-blank passage, lead and trail would each cover the whole of it, and its blanks
    // would go in twice.
    if (lead == passage.size())
        return rewrite;
    const qsizetype trail = trailingBlanks(passage);
    QString kept = rewrite;
    // Each edge is judged alone, and a rewrite's own blanks win. Passage " word\n" with rewrite
    // "term" gives " term\n".
    if (leadingBlanks(kept) == 0)
        kept.prepend(passage.left(lead));
    if (trailingBlanks(kept) == 0)
        kept.append(passage.right(trail));
    return kept;
}

QString separated(QStringView before, const QString &reply, QStringView after)
{
    if (reply.isEmpty())
        return reply;
    QString out = reply;
    const QChar first = reply.front();
    const QChar last = reply.back();
    // After "be." the reply "The" gets a blank; after "(" it gets none, nor does a reply that
    // begins with a comma.
    if (!before.isEmpty() && !before.back().isSpace() && !opensOnward(before.back()) && !first.isSpace()
        && !leansBack(first))
        out.prepend(u' ');
    if (!after.isEmpty() && !after.front().isSpace() && !leansBack(after.front()) && !last.isSpace()
        && !opensOnward(last))
        out.append(u' ');
    return out;
}

} // namespace velto::ReplyPlacement
