/*
 * Turns a Markdown document into a complete HTML page. render() splits off the front matter,
 * resolves citations and has extractMath() replace formulas by numbered placeholders, so that the
 * Markdown passes cannot touch TeX. blocks() then cuts the text into blocks and sends their text
 * through inlineHTML(), and restoreMath() puts the formulas back by number. inlineHTML() uses a
 * similar trick for its own tags. Both depend on their marks coming through the passes in between
 * unchanged. The TeX itself is typeset in the browser by the startup script.
 */
#include "VeltoCore/text/html/MarkdownHTML.h"

#include "VeltoCore/model/TextDirection.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/bibliography/Citations.h"
#include "VeltoCore/text/frontmatter/LineText.h"
#include "VeltoCore/text/html/FrontMatterHTML.h"
#include "VeltoCore/text/resources/StyleSheets.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <functional>

namespace velto::MarkdownHTML {

namespace {

// Block quotes render their inside with the block renderer again; past this
// depth the inside is shown as paragraph text, so a line of thousands of ">"
// cannot exhaust the stack.
constexpr int maxQuoteDepth = 32;

const QChar objectReplacement(0xFFFC);

// The closing mark ends the number, so fragment 1 followed by a typed "2" cannot be read as
// fragment 12.
QString placeholder(qsizetype index)
{
    return objectReplacement + QString::number(index) + objectReplacement;
}

// ---- Math extraction over grapheme clusters --------------------------------

class Graphemes {
public:
    // The text is held by reference and not copied, so it must outlive this object; do not pass a
    // temporary.
    explicit Graphemes(const QString &text) : m_text(text), m_ranges(Unicode::graphemeClusters(text)) {}

    qsizetype size() const { return m_ranges.size(); }
    QStringView at(qsizetype i) const
    {
        const TextRange &r = m_ranges.at(i);
        return QStringView(m_text).mid(r.location, r.length);
    }
    // True only for a cluster that is this single UTF-16 unit: a "$" with a combining accent is
    // another character and opens no math. An index outside the text gives false, so callers may
    // look at i - 1 or i + 2 without checking the range.
    bool is(qsizetype i, char16_t c) const
    {
        if (i < 0 || i >= size())
            return false;
        const TextRange &r = m_ranges.at(i);
        return r.length == 1 && m_text.at(r.location) == c;
    }
    // Unlike is(), this needs an index within the text. The first code point decides for the whole
    // cluster.
    bool isWhiteSpace(qsizetype i) const
    {
        const QStringView g = at(i);
        return !g.isEmpty() && Unicode::isWhiteSpace(Unicode::codePointAt(g, 0));
    }
    // Text of clusters [from, to).
    QStringView slice(qsizetype from, qsizetype to) const
    {
        // An empty range has no cluster to - 1 to read the end from, so it returns early. `to` may
        // equal size().
        if (from >= to)
            return {};
        const qsizetype start = m_ranges.at(from).location;
        const qsizetype end = m_ranges.at(to - 1).end();
        return QStringView(m_text).mid(start, end - start);
    }
    // Index of the first occurrence of the two-cluster sequence a, b (or of
    // a alone when b is 0) at or after `from`, or -1. Searches only move
    // forward, so the last answer is remembered per sequence: a text full of
    // unclosed openers is still scanned in linear time.
    qsizetype find(char16_t a, char16_t b, qsizetype from) const
    {
        Memo &memo = m_memo[(quint32(a) << 16) | b];
        // If a search from 5 found 40, one from 12 gets 40 without a scan, while one from 41 has
        // to look again. A stored -1 answers any later start, since what is missing after 5 is
        // missing after 12 too. A start before memo.from is scanned afresh.
        if (memo.valid && from >= memo.from && (memo.found < 0 || memo.found >= from))
            return memo.found;
        qsizetype found = -1;
        for (qsizetype i = from; i < size(); ++i) {
            if (is(i, a) && (b == 0 || is(i + 1, b))) {
                found = i;
                break;
            }
        }
        memo = Memo{true, from, found};
        return found;
    }
    qsizetype find(char16_t a, qsizetype from) const { return find(a, 0, from); }

private:
    // One finished search: where it began and what it found, with -1 for nothing.
    struct Memo {
        bool valid = false;
        qsizetype from = 0;
        qsizetype found = -1;
    };
    const QString &m_text;
    QList<TextRange> m_ranges;
    // Mutable because find() is const yet stores its answers. The key packs both characters, with
    // 0 as the second for a single one.
    mutable QHash<quint32, Memo> m_memo;
};

// ---- Links and images --------------------------------------------------------

// White space as the regular expressions of this renderer mean it ("\s").
bool isPatternSpace(QChar c)
{
    // ICU's "\s" is the White_Space property (vertical tab and U+0085 included).
    return Unicode::isWhiteSpace(c.unicode());
}

// ---- Generated markup ---------------------------------------------------------
//
// The inline passes run one after the other over the whole text, so the markup
// one pass writes must be out of reach of the next: a link pass that matched
// inside an <img> tag written before it, or an emphasis pass inside an href,
// would put the page's own quotes and tags where a document's text decides
// what they mean (an image's alt text could then carry a live onerror). So a
// pass writes each tag as a token, two noncharacters around a number, and the
// tags go in only at the end. A token that ends up inside an attribute value
// (a code span in a link target, say) stands there for the text it replaced.

const QChar tokenStart(0xFDD0);
const QChar tokenEnd(0xFDD1);

// Keeps two lists in step: the number in a token is the position in both. A token therefore means
// something only to the object that made it, and one object has to serve all passes over a text.
class GeneratedMarkup {
public:
    // The document's own noncharacters are written as character references,
    // so that no token can be forged.
    static QString guarded(const QString &escapedText)
    {
        if (!escapedText.contains(tokenStart) && !escapedText.contains(tokenEnd))
            return escapedText;
        QString out = escapedText;
        out.replace(tokenStart, QStringLiteral("&#xFDD0;"));
        out.replace(tokenEnd, QStringLiteral("&#xFDD1;"));
        return out;
    }

    // A token for `markup`, standing for `source` (escaped text) in attributes.
    QString token(const QString &markup, QStringView source)
    {
        m_markup.append(markup);
        // Tokens already inside the source are resolved now, so the stored text holds none and a
        // single substitution is enough later.
        m_source.append(plainSource(source));
        return tokenStart + QString::number(m_markup.size() - 1) + tokenEnd;
    }

    // The text with every token replaced by the text it stood for.
    QString plainSource(QStringView text) const { return substituted(text, m_source); }
    // The finished HTML: every token replaced by its markup.
    QString expanded(QStringView text) const { return substituted(text, m_markup); }

private:
    static QString substituted(QStringView text, const QStringList &values)
    {
        // Text without a token is returned as it is, which is the usual case for link targets.
        if (!text.contains(tokenStart))
            return text.toString();
        QString out;
        out.reserve(text.size());
        qsizetype i = 0;
        while (i < text.size()) {
            const qsizetype open = text.indexOf(tokenStart, i);
            if (open < 0)
                break;
            const qsizetype close = text.indexOf(tokenEnd, open + 1);
            out += text.mid(i, open - i);
            bool ok = false;
            const qsizetype index = close < 0 ? -1 : text.mid(open + 1, close - open - 1).toLongLong(&ok);
            if (ok && index >= 0 && index < values.size()) {
                // Inserted values are not searched for tokens again. Markup handed to token() must
                // therefore be free of them; the image pass sees to that by running its label and
                // target through plainSource().
                out += values.at(index);
                i = close + 1;
            } else {
                i = open + 1; // cannot happen: the document's own are guarded
            }
        }
        out += text.mid(i);
        return out;
    }

    // The HTML to insert, by token number.
    QStringList m_markup;
    // The escaped text each token stands for, under the same number.
    QStringList m_source;
};

// Replaces every match of `pattern` by an opening tag, the first group left in
// the text for the passes after, and a closing tag.
QString wrapMatches(const QString &text, const Regex &pattern, const QString &open, const QString &close,
                    GeneratedMarkup &markup)
{
    // The pattern must have a first group that takes part in every match, because its range
    // decides where the two tags go.
    const QList<RegexMatch> matches = pattern.allMatches(text);
    if (matches.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() + matches.size() * 8);
    qsizetype copied = 0;
    for (const RegexMatch &m : matches) {
        const TextRange inner = m.range(1);
        out += QStringView(text).mid(copied, m.start() - copied);
        // The tokens stand for the delimiters alone. In "**a**" the match is 0 to 5 and the group
        // is at 2, so the opening token stands for the first "**", "a" stays in the text, and the
        // closing token stands for the last "**". Resolving the tokens gives back what was typed.
        out += markup.token(open, QStringView(text).mid(m.start(), inner.location - m.start()));
        out += QStringView(text).mid(inner.location, inner.length);
        out += markup.token(close, QStringView(text).mid(inner.end(), m.end() - inner.end()));
        copied = m.end();
    }
    out += QStringView(text).mid(copied);
    return out;
}

// Links "[label](target)" and images "![alt](target)", matched as the
// patterns \[([^\]]+)\]\(([^)\s]+)\) and !\[([^\]]*)\]\(([^)\s]+)\) would,
// leftmost first and without overlap, but in linear time: the label runs to
// the first "]" and the target to the first ")" or blank, so each candidate
// is decided by two precomputed look-ups instead of a backtracking search
// (a line of thousands of "[" would otherwise take seconds). Unsafe targets
// stay as typed. An image is one token; a link's label stays in the text
// between its two tags.
QString replaceLinks(const QString &text, bool images, GeneratedMarkup &markup)
{
    const qsizetype n = text.size();
    if (!text.contains(QStringLiteral("](")))
        return text;
    // One entry more than the text has characters, and n means "none". A label or target that
    // would start at the very end can then be looked up without a range check.
    QList<qsizetype> nextClose(n + 1, n);  // first "]" at or after p
    QList<qsizetype> nextStop(n + 1, n);   // first ")" or blank at or after p
    // Filled from the right, each entry taking over its neighbour's answer. For "[a](b)" nextClose
    // is 2 up to position 2 and 6 after it, and nextStop is 5 up to position 5.
    for (qsizetype p = n - 1; p >= 0; --p) {
        const QChar c = text.at(p);
        nextClose[p] = c == u']' ? p : nextClose[p + 1];
        nextStop[p] = (c == u')' || isPatternSpace(c)) ? p : nextStop[p + 1];
    }
    QString out;
    out.reserve(n + n / 8);
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < n) {
        qsizetype labelStart = -1;
        // The two modes look for different openers. In link mode the "[" of an image would match
        // as well, so images have to be replaced in an earlier call.
        if (images && text.at(i) == u'!' && i + 1 < n && text.at(i + 1) == u'[')
            labelStart = i + 2;
        else if (!images && text.at(i) == u'[')
            labelStart = i + 1;
        if (labelStart < 0) {
            ++i;
            continue;
        }
        const qsizetype close = nextClose[labelStart];
        // An image may have an empty alt text, but a link needs a label to click on.
        const bool labelOk = close < n && (images || close > labelStart);
        if (!labelOk || close + 1 >= n || text.at(close + 1) != u'(') {
            ++i;
            continue;
        }
        const qsizetype targetStart = close + 2;
        const qsizetype stop = nextStop[std::min(targetStart, n)];
        // The target must have at least one character and end at ")". In "[a](b c)" the blank
        // comes first, so the text stays as typed.
        if (stop >= n || stop == targetStart || text.at(stop) != u')') {
            ++i;
            continue;
        }
        const QStringView label = QStringView(text).mid(labelStart, close - labelStart);
        // The text was escaped before this pass, so the target goes into the attribute without
        // being escaped again; a second round would turn "&amp;" into "&amp;amp;".
        const QString target = markup.plainSource(QStringView(text).mid(targetStart, stop - targetStart));
        out += QStringView(text).mid(copied, i - copied);
        if (!isSafeTarget(target)) {
            // A refused target is copied whole and the scan goes on behind it, so nothing within
            // it is tried as a link.
            out += QStringView(text).mid(i, stop + 1 - i);
        } else if (images) {
            out += markup.token(QStringLiteral("<img alt=\"") + markup.plainSource(label) + QStringLiteral("\" src=\"")
                                    + target + QStringLiteral("\">"),
                                QStringView(text).mid(i, stop + 1 - i));
        } else {
            // The sources of the two tokens, "[" and "](target)", rebuild the typed link around
            // its label if the link ends up inside an attribute.
            out += markup.token(QStringLiteral("<a href=\"") + target + QStringLiteral("\">"), QStringView(text).mid(i, 1));
            out += label;
            out += markup.token(QStringLiteral("</a>"), QStringView(text).mid(close, stop + 1 - close));
        }
        i = stop + 1;
        copied = i;
    }
    out += QStringView(text).mid(copied);
    return out;
}

// Replaces every `needle` of a finished piece of HTML: by `outside` in text,
// by `inside` within a tag (an attribute value), where markup cannot go. Text
// has every "<" and ">" escaped, so any "<" opens a tag the renderer wrote.
QString replaceByContext(const QString &html, const QString &needle,
                         const std::function<QString(bool insideTag)> &replacement)
{
    if (!html.contains(needle))
        return html;
    QString out;
    out.reserve(html.size());
    // The state carries over from one needle to the next. The needle itself is not scanned, so it
    // must not contain "<" or ">".
    bool inTag = false;
    qsizetype i = 0;
    while (true) {
        const qsizetype found = html.indexOf(needle, i);
        const qsizetype upTo = found < 0 ? html.size() : found;
        for (qsizetype k = i; k < upTo; ++k) {
            if (html.at(k) == u'<')
                inTag = true;
            else if (html.at(k) == u'>')
                inTag = false;
        }
        out += QStringView(html).mid(i, upTo - i);
        if (found < 0)
            break;
        out += replacement(inTag);
        i = found + needle.size();
    }
    return out;
}

QString startupScript()
{
    // Waiting for the load event lets the deferred KaTeX script run first. Without KaTeX the
    // function returns and the TeX source stays readable on the page. textContent gives the TeX
    // with its entities already decoded, and the catch branch puts that text back if rendering
    // throws.
    return QStringLiteral(
        "window.addEventListener('load', function () {\n"
        "  if (typeof katex === 'undefined') { return; }\n"
        "  document.querySelectorAll('.math').forEach(function (el) {\n"
        "    var tex = el.textContent;\n"
        "    try {\n"
        "      katex.render(tex, el, {displayMode: el.classList.contains('math-display'), throwOnError: false, "
        "trust: false});\n"
        "    } catch (e) {\n"
        "      el.classList.add('math-error');\n"
        "      el.textContent = tex;\n"
        "    }\n"
        "  });\n"
        "});\n");
}

// ---- Blocks --------------------------------------------------------------------

class BlockRenderer {
public:
    explicit BlockRenderer(int quoteDepth) : m_quoteDepth(quoteDepth) {}

    // Reads the lines once and tries the block kinds in a fixed order, with the paragraph as what
    // is left over. A branch that starts a block must call flush() first, so that the paragraph
    // before it comes out ahead of it, and must move i forward, or the loop would not end.
    QString render(const QString &text)
    {
        static const Regex heading(QStringLiteral("^#{1,6} "));
        // A "|" has to follow at least one other character of the set, so "|---|---|" is a
        // delimiter row and a plain "---" is not.
        static const Regex tableDelimiter(QStringLiteral("^\\|?[ :\\-|]+\\|[ :\\-|]*$"));
        static const Regex bullet(QStringLiteral("^[-*+] "));
        static const Regex ordered(QStringLiteral("^\\d+[.)] "));

        const QStringList lines = LineText::splitAtNewlines(text);
        qsizetype i = 0;
        while (i < lines.size()) {
            const QString &line = lines.at(i);
            const QString t = LineText::trimmed(line);

            if (t.startsWith(QStringLiteral("```"))) {
                flush();
                const QString language = LineText::trimmed(QStringView(t).mid(3));
                QStringList code;
                ++i;
                // The code ends at the next line that starts with three backticks or at the end of
                // the text, so an unclosed fence takes in all that follows. Code lines are escaped
                // but get no inline formatting.
                while (i < lines.size() && !LineText::trimmed(lines.at(i)).startsWith(QStringLiteral("```"))) {
                    code.append(escaped(lines.at(i)));
                    ++i;
                }
                if (i < lines.size())
                    ++i; // the closing fence
                m_blocks.append((language.isEmpty() ? QStringLiteral("<pre><code>")
                                                    : QStringLiteral("<pre><code class=\"language-") + escaped(language)
                                                        + QStringLiteral("\">"))
                                + code.join(u'\n') + QStringLiteral("</code></pre>"));
                continue;
            }
            if (t.isEmpty()) {
                flush();
                ++i;
                continue;
            }
            // figure() gets the untrimmed line and calls flush() itself, but only on success;
            // after false the line goes through the tests below.
            if (figure(line)) {
                ++i;
                continue;
            }
            // Three dashes right under a paragraph end it and draw a rule; they are not read as
            // the underline of a heading.
            if (t == u"---" || t == u"***" || t == u"___") {
                flush();
                m_blocks.append(QStringLiteral("<hr>"));
                ++i;
                continue;
            }
            if (const auto match = heading.firstMatch(t)) {
                flush();
                // The match covers the signs and one space, so "### Title" ends at 4 and gives
                // level 3.
                const QString level = QString::number(match->end() - 1);
                m_blocks.append(QStringLiteral("<h") + level + u'>' + inlineHTML(t.mid(match->end()))
                                + QStringLiteral("</h") + level + u'>');
                ++i;
                continue;
            }
            if (t.startsWith(u'>')) {
                flush();
                QStringList quoted;
                while (i < lines.size()) {
                    const QString q = LineText::trimmed(lines.at(i));
                    if (!q.startsWith(u'>'))
                        break;
                    // One ">" is taken off per line. Any further ones are left for the nested
                    // renderer, which sees them as a quote of its own.
                    quoted.append(LineText::trimmed(QStringView(q).mid(1)));
                    ++i;
                }
                const QString inside = quoted.join(u'\n');
                QString rendered;
                // Renderers at depths 0 to 31 start another one. The one at depth 32 still writes
                // its <blockquote>, but hands the quoted lines to flush() as a single paragraph,
                // where remaining ">" signs are escaped as text.
                if (m_quoteDepth < maxQuoteDepth) {
                    rendered = BlockRenderer(m_quoteDepth + 1).render(inside);
                } else {
                    BlockRenderer flat(m_quoteDepth);
                    flat.m_paragraph = quoted;
                    flat.flush();
                    rendered = flat.m_blocks.join(u'\n');
                }
                m_blocks.append(QStringLiteral("<blockquote>") + rendered + QStringLiteral("</blockquote>"));
                continue;
            }
            // A line with "|" is a table head only if the next line is a delimiter row; otherwise
            // it can end up as paragraph text.
            if (t.contains(u'|') && i + 1 < lines.size()
                && tableDelimiter.contains(LineText::trimmed(lines.at(i + 1)))) {
                flush();
                QString html = QStringLiteral("<table><thead><tr>");
                for (const QString &cell : tableCells(t))
                    html += QStringLiteral("<th>") + inlineHTML(cell) + QStringLiteral("</th>");
                html += QStringLiteral("</tr></thead><tbody>");
                // Steps over the head and the delimiter row. The body runs until a line without
                // "|", which is left for the outer loop.
                i += 2;
                while (i < lines.size()) {
                    const QString row = LineText::trimmed(lines.at(i));
                    if (!row.contains(u'|'))
                        break;
                    html += QStringLiteral("<tr>");
                    for (const QString &cell : tableCells(row))
                        html += QStringLiteral("<td>") + inlineHTML(cell) + QStringLiteral("</td>");
                    html += QStringLiteral("</tr>");
                    ++i;
                }
                m_blocks.append(html + QStringLiteral("</tbody></table>"));
                continue;
            }
            const bool isBullet = bullet.contains(t);
            if (isBullet || ordered.contains(t)) {
                flush();
                // The first line fixes the kind of list. "- a", "* b", "1. c" become a <ul> with
                // two items and then an <ol> with one. Lines are trimmed before the test, so
                // indented items land on the same level.
                const Regex &kind = isBullet ? bullet : ordered;
                QString items;
                while (i < lines.size()) {
                    const QString itemLine = LineText::trimmed(lines.at(i));
                    const auto match = kind.firstMatch(itemLine);
                    if (!match)
                        break;
                    items += listItem(itemLine.mid(match->end()));
                    ++i;
                }
                m_blocks.append(isBullet ? QStringLiteral("<ul>") + items + QStringLiteral("</ul>")
                                         : QStringLiteral("<ol>") + items + QStringLiteral("</ol>"));
                continue;
            }
            m_paragraph.append(t);
            ++i;
        }
        // Writes a paragraph that runs to the end of the text, which no following block has
        // flushed.
        flush();
        return m_blocks.join(u'\n');
    }

private:
    static QString listItem(const QString &text)
    {
        // The box needs a space, "x" or "X" between the brackets and a space behind them;
        // "[x]done" remains an ordinary item.
        static const Regex task(QStringLiteral("^\\[([ xX])\\] "));
        if (const auto match = task.firstMatch(text)) {
            const bool checked = match->captured(1) != u" ";
            return QStringLiteral("<li class=\"task\"><input type=\"checkbox\" disabled")
                + (checked ? QStringLiteral(" checked") : QString()) + QStringLiteral("> ")
                + inlineHTML(text.mid(match->end())) + QStringLiteral("</li>");
        }
        return QStringLiteral("<li>") + inlineHTML(text) + QStringLiteral("</li>");
    }

    bool figure(const QString &line)
    {
        // The groups are the caption, the target and the text in braces. A title in quotes is
        // accepted but not used.
        static const Regex pattern(
            QStringLiteral("^[ \\t]*!\\[([^\\]\\n]*)\\]\\(\\s*<?([^)<>\\s]+)>?(?:\\s+\"[^\"\\n]*\")?\\s*\\)"
                           "(?:\\{([^}\\n]*)\\})?[ \\t]*$"),
            Regex::AnchorsMatchLines);
        const auto match = pattern.firstMatch(line);
        // The anchors may match at inner line ends, so the match is also held to the whole line;
        // an image with text beside it is left to the inline pass.
        if (!match || match->start() != 0 || match->end() != line.size())
            return false;
        const QString source = match->captured(2);
        // The line stays untouched when the target is refused. It then becomes paragraph text,
        // where replaceLinks() applies the same test and leaves it as typed.
        if (!isSafeTarget(source))
            return false;
        flush();
        // Counted only after the checks, so a refused line uses up no number.
        ++m_figureCount;
        const QString caption = LineText::trimmed(match->captured(1));
        // The captured text is raw, unlike in the inline passes, so it is escaped here. The
        // caption is used twice: plain in the alt text, and with inline formatting in the
        // figcaption.
        m_blocks.append(QStringLiteral("<figure><img alt=\"") + escaped(caption) + QStringLiteral("\" src=\"")
                        + escaped(source) + u'"' + figureWidthStyle(match->captured(3))
                        + QStringLiteral("><figcaption><span class=\"figlabel\">Figure ")
                        + QString::number(m_figureCount) + QStringLiteral(".</span>")
                        + (caption.isEmpty() ? QString() : u' ' + inlineHTML(caption))
                        + QStringLiteral("</figcaption></figure>"));
        return true;
    }

    void flush()
    {
        if (m_paragraph.isEmpty())
            return;
        QString marker = QStringLiteral("\uE000velto-hard-break\uE001");
        const QString plain = m_paragraph.join(u' ');
        // The marker grows until the paragraph does not contain it, so no text of the document can
        // turn into a line break. It has none of the characters the inline passes look for and
        // comes through them whole.
        while (plain.contains(marker))
            marker += QChar(0xE001);

        // The lines are joined before the inline passes so that emphasis or a link label can run
        // across a line end. A backslash at the end of one line becomes a marker in front of the
        // next: "a\" and "b" end as "a<br>" and "b".
        QString joined;
        for (qsizetype i = 0; i < m_paragraph.size(); ++i) {
            const QString &line = m_paragraph.at(i);
            if (i > 0)
                joined += endsWithHardBreak(m_paragraph.at(i - 1)) ? marker : QStringLiteral(" ");
            const bool hardBreak = endsWithHardBreak(line);
            joined += hardBreak ? line.left(line.size() - 1) : line;
            // No next line is there to write the marker for a hard break on the last line, so it
            // is added here.
            if (hardBreak && i == m_paragraph.size() - 1)
                joined += marker;
        }
        // A marker within an attribute, such as an alt text spread over two lines, becomes a space
        // because a <br> cannot stand there.
        const QString html = replaceByContext(inlineHTML(joined), marker, [](bool insideTag) {
            return insideTag ? QStringLiteral(" ") : QStringLiteral("<br>\n");
        });
        m_blocks.append(QStringLiteral("<p>") + html + QStringLiteral("</p>"));
        m_paragraph.clear();
    }

    // How many block quotes surround this text.
    int m_quoteDepth = 0;
    int m_figureCount = 0;
    QStringList m_blocks;
    // Trimmed lines waiting for flush() to turn them into one paragraph.
    QStringList m_paragraph;
};

} // namespace

// Accepts targets without a scheme and those with one of three listed schemes; anything else is
// refused, an empty scheme as in ":x" included.
bool isSafeTarget(const QString &target)
{
    // Browsers drop control characters and blanks from a URL before they read
    // its scheme, so the check does too.
    QString bare;
    bare.reserve(target.size());
    for (QChar c : target) {
        if (c.unicode() > 0x20 && c.unicode() != 0x7F)
            bare += c;
    }
    qsizetype end = bare.size();
    // A colon belongs to a scheme only if it comes before the first "/", "?" or "#". In
    // "img/a:b.png" the slash ends the search, so the target counts as relative, whereas "C:/x"
    // has the scheme "c" and is refused.
    for (QChar stop : {u'/', u'?', u'#'}) {
        const qsizetype at = bare.indexOf(stop);
        if (at >= 0)
            end = std::min(end, at);
    }
    const qsizetype colon = bare.left(end).indexOf(u':');
    if (colon < 0)
        return true; // a relative path or an anchor
    // Lower case makes "HTTPS:" and "https:" equal.
    const QString scheme = bare.left(colon).toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

// Replaces character by character in one pass, so written entities are not escaped again. In
// contrast to FrontMatterHTML::escape() the apostrophe is replaced too.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString inlineHTML(const QString &text)
{
    static const Regex code(QStringLiteral("`([^`]+)`"));
    static const Regex strongStars(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
    static const Regex strongUnderscores(QStringLiteral("__([^_]+)__"));
    static const Regex emStars(QStringLiteral("(?<![*\\w])\\*([^*]+)\\*(?![*\\w])"));
    // The look-around keeps underscores within words as they are: "snake_case_name" gets no
    // emphasis.
    static const Regex emUnderscores(QStringLiteral("(?<![_\\w])_([^_]+)_(?![_\\w])"));
    static const Regex strike(QStringLiteral("~~([^~]+)~~"));

    GeneratedMarkup markup;
    // Escaping has to come before the first token, since from then on the passes add finished
    // markup. Guarding must also precede it, or the real tokens would be rewritten.
    QString html = GeneratedMarkup::guarded(escaped(text));
    html = wrapMatches(html, code, QStringLiteral("<code>"), QStringLiteral("</code>"), markup);
    // Images go first because "![a](b)" contains "[a](b)", which the link pass would take. It also
    // lets an image serve as a link's label: by then it is one token between the brackets.
    html = replaceLinks(html, true, markup);
    html = replaceLinks(html, false, markup);
    // Strong runs before emphasis so that both can nest. In "***a***" this pass takes the inner
    // "**a**" and leaves one star on each side, which the emphasis pass then matches.
    html = wrapMatches(html, strongStars, QStringLiteral("<strong>"), QStringLiteral("</strong>"), markup);
    html = wrapMatches(html, strongUnderscores, QStringLiteral("<strong>"), QStringLiteral("</strong>"), markup);
    html = wrapMatches(html, emStars, QStringLiteral("<em>"), QStringLiteral("</em>"), markup);
    html = wrapMatches(html, emUnderscores, QStringLiteral("<em>"), QStringLiteral("</em>"), markup);
    html = wrapMatches(html, strike, QStringLiteral("<del>"), QStringLiteral("</del>"), markup);
    // All passes are done, so the tags can go in; nothing may parse the result as Markdown after
    // this.
    return markup.expanded(html);
}

QStringList tableCells(const QString &row)
{
    // One pipe is dropped at each end, or "|a|b|" would get an empty cell on both sides. Empty
    // cells in the middle are kept.
    QString inner = row;
    if (inner.startsWith(u'|'))
        inner.remove(0, 1);
    if (inner.endsWith(u'|'))
        inner.chop(1);
    QStringList cells;
    for (const QString &cell : inner.split(u'|'))
        cells.append(LineText::trimmed(cell));
    return cells;
}

// Builds the style attribute from a parsed number and a listed unit, so none of the typed text is
// copied beyond these. The result starts with a space because it is appended right behind the src
// attribute, and is empty when there is no usable width, as for "1.2.3".
QString figureWidthStyle(const QString &attributes)
{
    static const Regex width(QStringLiteral("\\bwidth\\s*=\\s*\"?([0-9.]+)\\s*(%|in|cm|mm|px|pt|em)?"));
    if (attributes.isEmpty())
        return QString();
    const auto match = width.firstMatch(attributes);
    if (!match)
        return QString();
    bool ok = false;
    double value = match->captured(1).toDouble(&ok);
    if (!ok)
        return QString();
    // A bare number counts as pixels: "width=50" gives "width:50.0px".
    const QString unit = match->hasGroup(2) ? match->captured(2) : QStringLiteral("px");
    // Percentages are held between 5 and 100, so "150%" becomes 100; other units are taken as
    // given.
    if (unit == u"%")
        value = std::clamp(value, 5.0, 100.0);
    QString number = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!number.contains(u'.') && !number.contains(u'e'))
        number += QStringLiteral(".0");
    return QStringLiteral(" style=\"width:") + number + unit + u'"';
}

bool endsWithHardBreak(const QString &line)
{
    // Backslashes pair up as escapes, so only an odd number leaves one over for the break: "a\"
    // breaks and "a\\" does not.
    qsizetype backslashes = 0;
    while (backslashes < line.size() && line.at(line.size() - 1 - backslashes) == u'\\')
        ++backslashes;
    if (backslashes % 2 == 0)
        return false;
    // An odd number of backticks before the backslash means it stands in an open code span, where
    // it is plain text.
    return QStringView(line).left(line.size() - 1).count(u'`') % 2 == 0;
}

// Walks the text once and copies all but the math, which goes to the list and leaves a placeholder
// behind. Fences, code spans and "\$" are handled before the math openers, so dollars inside them
// are left alone. An opener without a partner falls through to the end of the loop and is copied
// as text.
std::pair<QString, QList<Math>> extractMath(const QString &text)
{
    const Graphemes g(text);
    QList<Math> math;
    QString out;
    out.reserve(text.size());
    bool inFence = false;
    const qsizetype n = g.size();
    qsizetype i = 0;

    // Stores the clusters from contentStart up to but not including contentEnd and moves i behind
    // the closing delimiter. Callers must `continue` afterwards, since i has changed.
    auto take = [&](qsizetype contentStart, qsizetype contentEnd, qsizetype resumeAt, bool display) {
        math.append(Math{g.slice(contentStart, contentEnd).toString(), display});
        out += placeholder(math.size() - 1);
        i = resumeAt;
    };

    while (i < n) {
        const bool lineStart = i == 0 || g.is(i - 1, u'\n');
        if (lineStart && g.is(i, u'`') && g.is(i + 1, u'`') && g.is(i + 2, u'`')) {
            // Opening and closing fences are treated alike. The line is copied up to its line
            // feed, which the next round copies.
            inFence = !inFence;
            qsizetype j = i;
            while (j < n && !g.is(j, u'\n'))
                ++j;
            out += g.slice(i, j);
            i = j;
            continue;
        }
        if (inFence) {
            out += g.at(i);
            ++i;
            continue;
        }
        if (g.is(i, u'`')) {
            const qsizetype close = g.find(u'`', i + 1);
            // Without a closing backtick the rest of the text is copied, and no math is looked for
            // in it.
            const qsizetype end = close < 0 ? n : close + 1;
            out += g.slice(i, end);
            i = end;
            continue;
        }
        if (g.is(i, u'\\') && g.is(i + 1, u'$')) {
            out += g.slice(i, i + 2);
            i += 2;
            continue;
        }
        if (g.is(i, u'\\') && g.is(i + 1, u'[')) {
            const qsizetype close = g.find(u'\\', u']', i + 2);
            if (close >= 0) {
                take(i + 2, close, close + 2, true);
                continue;
            }
        }
        if (g.is(i, u'\\') && g.is(i + 1, u'(')) {
            const qsizetype close = g.find(u'\\', u')', i + 2);
            if (close >= 0) {
                take(i + 2, close, close + 2, false);
                continue;
            }
        }
        // Must be tried before the single "$". For "$$a$$" the search from 2 finds 3, the content
        // is "a" and the scan goes on at 5.
        if (g.is(i, u'$') && g.is(i + 1, u'$')) {
            const qsizetype close = g.find(u'$', u'$', i + 2);
            if (close >= 0) {
                take(i + 2, close, close + 2, true);
                continue;
            }
        }
        if (g.is(i, u'$') && i + 1 < n && !g.isWhiteSpace(i + 1)) {
            const qsizetype close = g.find(u'$', i + 1);
            // The blank tests keep prices as text: in "$5 and $6" the second "$" follows a space,
            // so it closes nothing. Requiring close > i + 1 rejects an empty pair, such as an
            // unclosed "$$".
            if (close > i + 1 && !g.isWhiteSpace(close - 1)) {
                bool lineFeed = false;
                bool allWhite = true;
                for (qsizetype k = i + 1; k < close; ++k) {
                    lineFeed = lineFeed || g.is(k, u'\n');
                    allWhite = allWhite && g.isWhiteSpace(k);
                }
                if (!lineFeed && !allWhite) {
                    take(i + 1, close, close + 1, false);
                    continue;
                }
            }
        }
        out += g.at(i);
        ++i;
    }
    return {out, math};
}

QString blocks(const QString &text)
{
    return BlockRenderer(0).render(text);
}

QString restoreMath(const QString &html, const QList<Math> &math)
{
    if (math.isEmpty())
        return html;
    // One pass over the page: every placeholder of a known fragment is
    // replaced, which is what replacing them one fragment at a time gives.
    // A placeholder inside a tag (an image's alt text, a link target) takes
    // the TeX source as text: a span there would break the attribute open.
    QString out;
    out.reserve(html.size() + math.size() * 40);
    qsizetype position = 0;
    // Kept apart from `position` so that tag tracking covers the input once, however many marks
    // turn out not to be placeholders.
    qsizetype scanned = 0;
    bool inTag = false;
    while (true) {
        const qsizetype open = html.indexOf(objectReplacement, position);
        if (open < 0)
            break;
        for (; scanned < open; ++scanned) {
            if (html.at(scanned) == u'<')
                inTag = true;
            else if (html.at(scanned) == u'>')
                inTag = false;
        }
        qsizetype j = open + 1;
        while (j < html.size() && html.at(j).unicode() >= u'0' && html.at(j).unicode() <= u'9')
            ++j;
        bool ok = false;
        const qsizetype index = j > open + 1 && j < html.size() && html.at(j) == objectReplacement
            ? QStringView(html).mid(open + 1, j - open - 1).toLongLong(&ok)
            : -1;
        // Comparing the digits with the printed number refuses forms like "007", which
        // placeholder() does not write. On a refusal only the mark itself is copied, so the next
        // one may still open a real placeholder.
        if (!ok || index < 0 || index >= math.size() || QString::number(index) != QStringView(html).mid(open + 1, j - open - 1)) {
            out += QStringView(html).mid(position, open + 1 - position);
            position = open + 1;
            continue;
        }
        out += QStringView(html).mid(position, open - position);
        const Math &m = math.at(index);
        if (inTag)
            out += escaped(m.tex);
        else
            out += (m.display ? QStringLiteral("<span class=\"math math-display\">")
                              : QStringLiteral("<span class=\"math math-inline\">"))
                + escaped(m.tex) + QStringLiteral("</span>");
        // Continues behind the closing mark, which must not be taken for the opening of another
        // placeholder.
        position = j + 1;
    }
    out += QStringView(html).mid(position);
    return out;
}

QString titleBlock(const std::optional<FrontMatter> &frontMatter, bool bodyIsEmpty)
{
    if (!frontMatter)
        return QString();
    const FrontMatter &fm = *frontMatter;
    // A front matter that counts as empty is still shown if the body is blank and there are extra
    // fields, since the page would otherwise have nothing of the document on it.
    if (fm.isEmpty() && (!bodyIsEmpty || fm.extra.isEmpty()))
        return QString();
    const QString today = Dates::formatLongDate(QDate::currentDate());
    return QStringLiteral("<header class=\"title-block\">")
        + FrontMatterHTML::titlePage(fm, bodyIsEmpty, std::nullopt, today) + QStringLiteral("</header>");
}

QString referencesSection(const QStringList &citedKeys, const QList<BibEntry> &bibliography, const QString &body)
{
    // Looks for a heading the document already has for its references, in any case and with
    // optional attributes in braces, as in "## bibliography {.x}". The list then goes without its
    // own heading.
    static const Regex ownHeading(
        QStringLiteral("(?m)^#{1,6}[ \\t]+(References|Bibliography|Works Cited)[ \\t]*(\\{[^}\\n]*\\})?[ \\t]*$"),
        Regex::CaseInsensitive | Regex::AnchorsMatchLines);
    if (citedKeys.isEmpty())
        return QString();
    const QSet<QString> cited(citedKeys.cbegin(), citedKeys.cend());
    QString items;
    // Going through the bibliography gives the list its order, not the order of citation. Cited
    // keys without an entry add nothing, and with no items at all the section is left out.
    for (const BibEntry &entry : bibliography) {
        if (cited.contains(entry.key))
            items += QStringLiteral("<li>") + escaped(Citations::referenceLine(entry)) + QStringLiteral("</li>");
    }
    if (items.isEmpty())
        return QString();
    return QStringLiteral("<section class=\"references\">")
        + (ownHeading.contains(body) ? QString() : QStringLiteral("<h2>References</h2>")) + QStringLiteral("<ol>")
        + items + QStringLiteral("</ol></section>");
}

const QString &baseCSS()
{
    // Joined once and then reused. The order matters where selectors are equally specific, as the
    // later sheet wins.
    static const QString css = StyleSheets::named(QStringLiteral("preview-base")) + u'\n' + FrontMatterHTML::css()
        + u'\n' + StyleSheets::named(QStringLiteral("preview-math"));
    return css;
}

QString render(const QString &document, bool katex, const QList<BibEntry> &bibliography, MarkdownPreviewStyle style)
{
    auto [yaml, body] = FrontMatter::splitRaw(document);
    std::optional<FrontMatter> frontMatter;
    if (yaml)
        frontMatter = FrontMatter::fromLines(LineText::splitAtNewlines(*yaml));

    QStringList cited;
    // With no bibliography the body keeps its citations as typed, and `cited` stays empty, which
    // also leaves out the references section.
    if (!bibliography.isEmpty()) {
        const Citations::Resolved resolved = Citations::resolved(body, Citations::map(bibliography));
        body = resolved.text;
        cited = resolved.cited;
    }
    const bool bodyIsEmpty = LineText::trimmedWhiteSpaceAndNewlines(body).isEmpty();
    // Runs after the citations are resolved, so the placeholders go into the final text. The list
    // must be handed to restoreMath() unchanged, as the placeholders are positions in it.
    const auto [mathFree, math] = extractMath(body);
    QString bodyHTML = titleBlock(frontMatter, bodyIsEmpty) + blocks(mathFree);
    bodyHTML = restoreMath(bodyHTML, math);
    // Added after the math is restored, so entry text is not searched for placeholders. It is
    // given the body from before the extraction, in which it looks for a heading.
    bodyHTML += referencesSection(cited, bibliography, body);
    const bool rightToLeft = TextDirection::dominantRTL(body, false).has_value();

    QString page = QStringLiteral("<!doctype html><html");
    if (rightToLeft)
        page += QStringLiteral(" dir=\"rtl\"");
    page += QStringLiteral("><head><meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    // The file names are relative, so KaTeX loads only if the page's base location holds these
    // files. The startup script goes in either way and does nothing without them.
    if (katex)
        page += QStringLiteral("<link rel=\"stylesheet\" href=\"katex.min.css\">\n"
                               "<script defer src=\"katex.min.js\"></script>");
    // The chosen style follows the base sheet so that it can override it, and the text direction
    // rules come last.
    page += QStringLiteral("\n<style>") + baseCSS() + u'\n' + MarkdownPreviewStyles::css(style) + u'\n'
        + TextDirection::bidiCSS() + QStringLiteral("</style></head><body>") + bodyHTML
        + QStringLiteral("\n<script>") + startupScript() + QStringLiteral("</script></body></html>");
    return page;
}

} // namespace velto::MarkdownHTML
