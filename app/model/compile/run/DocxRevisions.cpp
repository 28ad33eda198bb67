/*
 * Reworks revision markup by matching patterns in the document's text, without building an XML
 * tree. finishedDocument runs two steps in a fixed order, moving paragraph marks first and
 * renumbering second. Each step copies the stretches between its matches unchanged and hands back
 * its input when it finds nothing to work on. A text with numbered revisions gets new numbers on
 * every run, so a second run changes it again.
 */
#include "app/model/compile/run/DocxRevisions.h"

#include <QRegularExpression>

#include <algorithm>

namespace velto::DocxRevisions {

namespace {

QString withParagraphMarks(const QString &xml)
{
    if (!xml.contains(QLatin1StringView("<w:ins")) && !xml.contains(QLatin1StringView("<w:del")))
        return xml;
    // The lookbehind refuses a self-closing paragraph with attributes, which would otherwise be
    // paired with the end tag of the next one. Requiring white space or the bracket after the name
    // keeps paragraph properties from matching.
    static const QRegularExpression paragraph(QStringLiteral("<w:p(?:\\s[^>]*)?(?<!/)>(.*?)</w:p>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    // Only self-closing elements match, so insertions and deletions that wrap runs stay where they
    // are.
    static const QRegularExpression mark(QStringLiteral("<w:(?:ins|del)\\b[^>]*/>"));
    static const QRegularExpression properties(QStringLiteral("^<w:pPr(?:\\s[^>]*)?>.*?</w:pPr>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QString out;
    out.reserve(xml.size());
    qsizetype cursor = 0;
    QRegularExpressionMatchIterator it = paragraph.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch p = it.next();
        QString content = p.captured(1);
        const QRegularExpressionMatch own = properties.match(content);
        const qsizetype runsStart = own.hasMatch() ? own.capturedEnd() : 0;
        QString marks;
        QString runs;
        qsizetype at = runsStart;
        // The search starts behind the paragraph's own properties, so marks already inside them
        // are not moved again.
        QRegularExpressionMatchIterator found = mark.globalMatch(content, runsStart);
        while (found.hasNext()) {
            const QRegularExpressionMatch m = found.next();
            runs += QStringView(content).sliced(at, m.capturedStart() - at);
            marks += m.captured();
            at = m.capturedEnd();
        }
        if (marks.isEmpty())
            continue;
        runs += QStringView(content).sliced(at);
        QString pPr = own.hasMatch() ? own.captured() : QStringLiteral("<w:pPr></w:pPr>");
        const qsizetype runProperties = pPr.indexOf(QLatin1StringView("</w:rPr>"));
        if (runProperties >= 0)
            pPr.insert(runProperties, marks);
        else
            pPr.insert(pPr.lastIndexOf(QLatin1StringView("</w:pPr>")), QStringLiteral("<w:rPr>") + marks + QStringLiteral("</w:rPr>"));
        // Copies up to and including the paragraph's opening tag. The cursor then stops before its
        // closing tag, which goes out with the next stretch.
        out += QStringView(xml).sliced(cursor, p.capturedStart(1) - cursor);
        out += pPr + runs;
        cursor = p.capturedEnd(1);
    }
    // A paragraph's content can't start at 0, as its opening tag comes first, so 0 means that no
    // paragraph was changed.
    if (cursor == 0)
        return xml;
    out += QStringView(xml).sliced(cursor);
    return out;
}

// Revisions get fresh numbers above the highest one in use, and other elements keep theirs, which
// the comments part refers to. With 7 as the highest, revisions numbered 1, 2 and 1 become 8, 9
// and 10.
QString withDistinctNumbers(const QString &xml)
{
    static const QRegularExpression revision(QStringLiteral("<w:(?:ins|del|rPrChange|pPrChange)\\b[^>]*?\\bw:id=\"(\\d+)\""));
    static const QRegularExpression anyNumber(QStringLiteral("\\bw:id=\"(\\d+)\""));
    if (!revision.match(xml).hasMatch())
        return xml;
    qint64 highest = 0;
    QRegularExpressionMatchIterator all = anyNumber.globalMatch(xml);
    while (all.hasNext())
        highest = std::max(highest, all.next().captured(1).toLongLong());
    QString out;
    out.reserve(xml.size() + 64);
    qsizetype cursor = 0;
    qint64 next = highest + 1;
    QRegularExpressionMatchIterator it = revision.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(xml).sliced(cursor, m.capturedStart(1) - cursor);
        out += QString::number(next++);
        cursor = m.capturedEnd(1);
    }
    out += QStringView(xml).sliced(cursor);
    return out;
}

} // namespace

QString finishedDocument(const QString &documentXml)
{
    // Numbering comes last, so the numbers rise in the order in which the moved marks finally
    // stand.
    return withDistinctNumbers(withParagraphMarks(documentXml));
}

} // namespace velto::DocxRevisions
