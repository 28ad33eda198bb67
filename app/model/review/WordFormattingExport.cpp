/*
 * Recognises a replacement that changes how words look but not the words, and writes it as Word
 * runs that record their former look. pieces() reads one side's Markdown into texts with one look
 * each, formattingOnly() lays the two sides over each other and cuts them into stretches, and
 * formattingChangeMarkup() turns each stretch into a run. Reading gives up at the first markup it
 * does not know, and the empty optional that follows means that the change cannot be written this
 * way.
 */
#include "app/model/review/WordFormattingExport.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/WordMarkup.h"

#include <QStringList>

#include <algorithm>

namespace velto::WordFormattingExport {

namespace {

// Deeper nesting than any look needs is not read.
constexpr int nestingLimit = 8;

// Characters that start markup other than emphasis (code, links, spans,
// raw HTML, entities, maths, citations, escapes): a side holding one is not
// plain emphasised text.
bool startsOtherMarkup(QChar c)
{
    // "[" is listed too, but read() handles it before it asks here, so underline and mark spans
    // still get through.
    static const QString characters = QStringLiteral("\\`<>[]{}$@&");
    return characters.contains(c);
}

qsizetype runLength(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && text.at(end) == text.at(at))
        ++end;
    return end - at;
}

// The next run of exactly `length` characters `c` after `from`.
qsizetype closingRun(QStringView text, qsizetype from, QChar c, qsizetype length)
{
    // Longer and shorter runs are skipped whole. In "*a **b** c*" the search for one "*" passes
    // the pairs at 3 and 6 and stops at 10; in "*a **b***" the last run is three long, so nothing
    // closes and the side is refused.
    for (qsizetype at = from; at < text.size();) {
        if (text.at(at) != c) {
            ++at;
            continue;
        }
        const qsizetype run = runLength(text, at);
        if (run == length)
            return at;
        at += run;
    }
    return -1;
}

// Walks the text recursively, handing the look down by value, so that leaving an emphasis needs no
// undoing. All levels append to the same list, in text order. After a failure that list may hold
// part of the text, and pieces() discards it.
class EmphasisReader {
public:
    explicit EmphasisReader(QList<Piece> &out) : m_out(out) {}

    // "**bold _it_**" gives "bold " in bold, then "it" in bold and italic: the outer call finds
    // the "**" pair and reads its content one level deeper, where the "_" pair adds italic to the
    // look it was given.
    bool read(QStringView text, const Look &look, int depth)
    {
        // The whole side is depth 0, so eight levels of markup are read and a ninth refuses the
        // side.
        if (depth > nestingLimit)
            return false;
        qsizetype at = 0;
        while (at < text.size()) {
            const QChar c = text.at(at);
            if (c == u'[') {
                // The first "]" ends the content. A span inside a span therefore leaves an
                // unclosed "[" in the content, and the side is refused.
                const qsizetype close = text.indexOf(u']', at + 1);
                if (close < 0)
                    return false;
                const QStringView rest = text.mid(close);
                Look inner = look;
                qsizetype after = 0;
                if (rest.startsWith(QLatin1StringView("]{.underline}"))) {
                    inner.underline = true;
                    // close is the position of the "]", and 13 is the length of the matched text
                    // from there; the 8 below is the same for the mark span.
                    after = close + 13;
                } else if (rest.startsWith(QLatin1StringView("]{.mark}"))) {
                    inner.highlight = true;
                    after = close + 8;
                } else {
                    return false;
                }
                if (!read(text.mid(at + 1, close - at - 1), inner, depth + 1))
                    return false;
                at = after;
                continue;
            }
            if (startsOtherMarkup(c))
                return false;
            if (c != u'*' && c != u'_' && c != u'~' && c != u'^' && c != u'=') {
                append(QString(c), look);
                ++at;
                continue;
            }
            const qsizetype run = runLength(text, at);
            // A single "=" is ordinary text and two are highlight; applies() turns down three or
            // more.
            if (c == u'=' && run == 1) {
                append(QString(c), look);
                ++at;
                continue;
            }
            Look inner = look;
            if (!applies(c, run, inner))
                return false;
            // An underscore inside a word is a character, as pandoc reads it;
            // it could as well be emphasis elsewhere, so the side is not read.
            if (c == u'_' && at > 0 && text.at(at - 1).isLetterOrNumber())
                return false;
            const qsizetype close = closingRun(text, at + run, c, run);
            if (close < 0)
                return false;
            const QStringView content = text.mid(at + run, close - at - run);
            // Emptiness is tested first because front() and back() need a character. A delimiter
            // next to a blank does not count as emphasis here.
            if (content.isEmpty() || content.front().isSpace() || content.back().isSpace())
                return false;
            // Raised and lowered text holds no spaces.
            if ((c == u'^' || (c == u'~' && run == 1)) && content.contains(u' '))
                return false;
            if (!read(content, inner, depth + 1))
                return false;
            at = close + run;
        }
        return true;
    }

private:
    // Adds the delimiter's look to the one around it: one "*" or "_" is italic, two bold, three
    // both, and what is already set stays set. Raised or lowered text replaces an outer vertical
    // position. Any other length, such as "****" or "~~~", returns false and so refuses the side.
    static bool applies(QChar c, qsizetype run, Look &look)
    {
        if ((c == u'*' || c == u'_') && run >= 1 && run <= 3) {
            look.italic = look.italic || run != 2;
            look.bold = look.bold || run >= 2;
            return true;
        }
        if (c == u'~' && run == 2) {
            look.strike = true;
            return true;
        }
        if ((c == u'~' || c == u'^') && run == 1) {
            look.vertical = c == u'^' ? 1 : -1;
            return true;
        }
        if (c == u'=' && run == 2) {
            look.highlight = true;
            return true;
        }
        return false;
    }

    // Text comes in one character at a time and joins the last piece while the look stays the
    // same. So no piece is empty and neighbouring pieces differ in look; formattingOnly() relies
    // on the first to move forward.
    void append(const QString &text, const Look &look)
    {
        if (!m_out.isEmpty() && m_out.last().look == look)
            m_out.last().text += text;
        else
            m_out.append({text, look});
    }

    QList<Piece> &m_out;
};

// Just the properties, without the w:rPr around them, since the caller places them once as the new
// look and once as the old. A plain look gives an empty string.
QString runPropertiesXml(const Look &look)
{
    QString xml;
    // In the order WordprocessingML lists a run's properties.
    if (look.bold)
        xml += QStringLiteral("<w:b/>");
    if (look.italic)
        xml += QStringLiteral("<w:i/>");
    if (look.strike)
        xml += QStringLiteral("<w:strike/>");
    if (look.highlight)
        xml += QStringLiteral("<w:highlight w:val=\"yellow\"/>");
    if (look.underline)
        xml += QStringLiteral("<w:u w:val=\"single\"/>");
    if (look.vertical != 0)
        xml += look.vertical > 0 ? QStringLiteral("<w:vertAlign w:val=\"superscript\"/>")
                                 : QStringLiteral("<w:vertAlign w:val=\"subscript\"/>");
    return xml;
}

// A w:t element does not hold a line break, so "a\nb" becomes two of them with a w:br between.
// xml:space keeps the blanks at the edges, which matter where a stretch ends beside a space.
QString runTextXml(const QString &text)
{
    QStringList pieces;
    for (const QString &line : text.split(u'\n'))
        pieces.append(QStringLiteral("<w:t xml:space=\"preserve\">") + WordMarkup::xmlEscapedWithApostrophe(line)
                      + QStringLiteral("</w:t>"));
    return pieces.join(QStringLiteral("<w:br/>"));
}

} // namespace

// Empty Markdown gives an empty list, not an empty optional, so formattingOnly() checks for both.
std::optional<QList<Piece>> pieces(QStringView markdown)
{
    QList<Piece> out;
    EmphasisReader reader(out);
    if (!reader.read(markdown, Look{}, 0))
        return std::nullopt;
    return out;
}

// For "**ab**c" and "a*bc*" the pieces are "ab" bold, "c" plain and "a" plain, "bc" italic. The
// stretches become "a" from bold to plain, "b" from bold to italic and "c" from plain to italic.
std::optional<QList<Stretch>> formattingOnly(const QString &oldText, const QString &newText)
{
    const std::optional<QList<Piece>> before = pieces(oldText);
    const std::optional<QList<Piece>> after = pieces(newText);
    if (!before || !after || before->isEmpty() || after->isEmpty())
        return std::nullopt;
    QList<Stretch> stretches;
    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype inBefore = 0; // units of the current pieces already taken
    qsizetype inAfter = 0;
    bool changed = false;
    while (i < before->size() && j < after->size()) {
        const Piece &a = before->at(i);
        const Piece &b = after->at(j);
        // Up to the nearer end of the two current pieces. Both offsets lie inside non-empty
        // pieces, so this is at least 1 and the loop ends.
        const qsizetype length = std::min(a.text.size() - inBefore, b.text.size() - inAfter);
        const QString text = a.text.mid(inBefore, length);
        if (text != b.text.mid(inAfter, length))
            return std::nullopt;
        changed = changed || a.look != b.look;
        if (!stretches.isEmpty() && stretches.last().before == a.look && stretches.last().after == b.look)
            stretches.last().text += text;
        else
            stretches.append({text, a.look, b.look});
        inBefore += length;
        inAfter += length;
        if (inBefore == a.text.size()) {
            ++i;
            inBefore = 0;
        }
        if (inAfter == b.text.size()) {
            ++j;
            inAfter = 0;
        }
    }
    // Text left over on one side means that the words differ. Equal looks throughout mean there is
    // nothing to record, as with "*a*" and "_a_", which are both italic.
    if (i < before->size() || j < after->size() || !changed)
        return std::nullopt;
    return stretches;
}

// `n` is the next free revision number: each stretch uses one and the caller's counter moves on
// with it, so later changes continue from there.
QString formattingChangeMarkup(const QList<Stretch> &stretches, const QString &author, const QDateTime &date, int &n)
{
    const QString name = WordMarkup::xmlEscapedWithApostrophe(author.isEmpty() ? QStringLiteral("Velto") : author);
    const QString when = WordMarkup::wordDate(date);
    QString xml;
    for (const Stretch &stretch : stretches) {
        // The run's own properties are the new look, and the w:rPr nested in w:rPrChange holds the
        // old one. Name and date go in with a single arg() call, so a "%3" in an author's name is
        // not taken for a placeholder.
        xml += QStringLiteral("<w:r><w:rPr>") + runPropertiesXml(stretch.after)
            + QStringLiteral("<w:rPrChange w:id=\"%1\" w:author=\"%2\" w:date=\"%3\"><w:rPr>").arg(n).arg(name, when)
            + runPropertiesXml(stretch.before) + QStringLiteral("</w:rPr></w:rPrChange></w:rPr>") + runTextXml(stretch.text)
            + QStringLiteral("</w:r>");
        ++n;
    }
    return CriticMarkup::rawInline(xml, QStringLiteral("openxml"));
}

} // namespace velto::WordFormattingExport
