/*
 * Pins down how renderInline turns suggestion marks into raw inline spans for LaTeX and HTML.
 * Fixed cases spell out the exact output, then seeded random texts compare renderInline with
 * Oracle, a plain recursive walk of the span tree. Oracle borrows tree, mathRanges and the
 * escaping helpers from the library, so those get their own checks: literal ones in Helpers, and a
 * second random comparison of mathRanges against a hand-written scan.
 */
#include "VeltoCore/text/review/CriticMarkup.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace velto;
using namespace velto::CriticMarkup;

namespace {

// These four hold the default colours used when no author colour applies. Oracle::marked and the
// reviewer case repeat the same tags as literals, so a change of class or colour has to be made
// there too.
const QString insOpen = "`<ins class=\"velto-ins\" style=\"color:#146eb4\">`{=html}";
const QString insClose = "`</ins>`{=html}";
const QString delOpen = "`<del class=\"velto-del\" style=\"color:#be2828\">`{=html}";
const QString delClose = "`</del>`{=html}";

QString latex(const QString &text, bool simple = false)
{
    return renderInline(text, InlineRenderTarget::latex, simple);
}

// The simple flag is fixed to false here, so deletions stay visible in the HTML cases; the random
// comparison also covers HTML with it set.
QString html(const QString &text, bool previewMarks = false, const AuthorColor &colour = {})
{
    return renderInline(text, InlineRenderTarget::html, false, previewMarks, colour);
}

} // namespace

TEST(CriticMarkupRender, LatexAndHtmlMarks)
{
    EXPECT_EQ(latex("a{++b++}c"), "a`\\veltoins{b}`{=latex}c");
    EXPECT_EQ(html("a{++b++}c"), "a" + insOpen + "b" + insClose + "c");
    EXPECT_EQ(latex("{~~x~>y~~}"), "`\\veltodel{x}`{=latex}`\\veltoins{y}`{=latex}");
    // In simple mode the old side of a substitution vanishes and the new side is still marked; a
    // plain deletion leaves nothing at all.
    EXPECT_EQ(latex("{~~x~>y~~}", true), "`\\veltoins{y}`{=latex}");
    EXPECT_EQ(latex("a{--x--}b", true), "ab");
    EXPECT_EQ(html("{--x--}"), delOpen + "x" + delClose);
    EXPECT_EQ(latex("{--50% & more--}"), "`\\veltodel{50\\% \\& more}`{=latex}");
    // An opening mark without its closing one is no construct and comes out as typed.
    EXPECT_EQ(latex("plain {++"), "plain {++");
}

TEST(CriticMarkupRender, MarksNeverSpanALineBreak)
{
    // The mark is closed before each line break and opened again after it. "one\n\ntwo" splits
    // into "one", "" and "two", and the empty middle line gets no mark of its own.
    EXPECT_EQ(latex("{++one\n\ntwo++}"), "`\\veltoins{one}`{=latex}\n\n`\\veltoins{two}`{=latex}");
    // In a CR LF text the CR stays with the line break, outside the mark.
    EXPECT_EQ(latex("{++one\r\n\r\ntwo++}\r\n"),
              "`\\veltoins{one}`{=latex}\r\n\r\n`\\veltoins{two}`{=latex}\r\n");
    EXPECT_EQ(html("{++a\r\nb++}"), insOpen + "a" + insClose + "\r\n" + insOpen + "b" + insClose);
}

TEST(CriticMarkupRender, ChangesInsideMathAreAcceptedPlainly)
{
    // The math range is 0 to 13 and the addition 5 to 12. A raw span inside the formula would
    // break it, so the new text goes in bare.
    EXPECT_EQ(latex("$x = {++1++}$"), "$x = 1$");
    EXPECT_EQ(latex("$x = {--1--}$"), "$x = $");
    // Here the math lies wholly within the addition, so the change keeps its mark and the dollars
    // are escaped as ordinary text.
    EXPECT_EQ(latex("{++see $x$++}"), "`\\veltoins{see \\$x\\$}`{=latex}");
    // The first dollar sits in a code span and opens nothing. If it did, it would pair with the
    // one before "c" and the addition would count as math.
    EXPECT_EQ(latex("`$a` {++b++} $c$"), "`$a` `\\veltoins{b}`{=latex} $c$");
    EXPECT_EQ(latex("$$a {++b++} c$$"), "$$a b c$$");
}

TEST(CriticMarkupRender, AuthorsHighlightsAndComments)
{
    // The callback gets the name without its "@", so "reviewer" gives red and any other spelling
    // would give "x".
    const AuthorColor colour = [](const QString &name) { return name == "reviewer" ? QString("red") : QString("x"); };
    EXPECT_EQ(html("{++b++}{>>@reviewer<<}", false, colour),
              "`<ins class=\"velto-ins\" style=\"color:red\">`{=html}b" + insClose);
    EXPECT_EQ(html("{++b++}{>>@reviewer<<}"), insOpen + "b" + insClose);

    // With previewMarks a highlight gets a mark element, and its comment becomes an icon with the
    // escaped text as title. Without the flag, just the highlighted words remain.
    const QString marked = html("{==key==}{>>check \"this\"<<}", true);
    EXPECT_EQ(marked, "`<mark class=\"velto-hl\" style=\"background:rgba(255,197,61,0.45)\">`{=html}key"
                      "`</mark>`{=html}"
                      "`<span class=\"velto-comment-mark\" title=\"check &quot;this&quot;\">\U0001F4AC</span>`{=html}");
    EXPECT_EQ(html("{==key==}{>>check \"this\"<<}"), "key");
    EXPECT_EQ(latex("{==key==}{>>check<<}"), "key");
    EXPECT_EQ(latex("{==a {++b++} c==}"), "a `\\veltoins{b}`{=latex} c");
}

TEST(CriticMarkupRender, Helpers)
{
    EXPECT_EQ(rawInlineSpan("<ins>", "html"), "`<ins>`{=html}");
    // The fence has to be longer than the backtick run inside it: a run of two needs three, with a
    // space on each side of the content.
    EXPECT_EQ(rawInlineSpan("a``b", "latex"), "``` a``b ```{=latex}");
    // The braces in "\textbackslash{}" come from the escaping itself and must not be escaped
    // again, so replacing character by character works where successive passes would not.
    EXPECT_EQ(latexEscaped("\\{}$&%#_~^x"),
              "\\textbackslash{}\\{\\}\\$\\&\\%\\#\\_\\textasciitilde{}\\textasciicircum{}x");
    // CR and LF each become one space, which keeps the attribute on a single line.
    EXPECT_EQ(htmlAttributeEscaped("a&\"<>\r\nb"), "a&amp;&quot;&lt;&gt;  b");
    using R = QList<std::pair<qint64, qint64>>;
    // Ranges are half-open. The escaped dollar at 5 opens nothing, the single one at 10 does not
    // close the "$$" begun at 7, and the unclosed last one yields no range.
    EXPECT_EQ(mathRanges("$a$ \\$ $$b$c$$ $open"), (R{{0, 3}, {7, 14}}));
    EXPECT_EQ(mathRanges("``x $y$`` $z$"), (R{{10, 13}}));
    // The single backtick finds no run of length one to close it, so it is plain text and the math
    // after it still counts.
    EXPECT_EQ(mathRanges("`a `` $b$"), (R{{6, 9}}));
    EXPECT_EQ(mathRanges("$a$ ``"), (R{{0, 3}}));
}

namespace {

// Rendering as a recursive walk of the span tree, the way the rules read.
struct Oracle {
    // Held by reference, so the text must outlive the oracle. It also has to stay declared before
    // math, whose initializer reads it.
    const QString &text;
    InlineRenderTarget target;
    bool simple, previewMarks;
    QList<std::pair<qint64, qint64>> math = mathRanges(text);

    bool html() const { return target == InlineRenderTarget::html; }
    // Wraps one side of a change line by line. Splitting at "\n" and joining again keeps the break
    // itself outside the marks.
    QString marked(const QString &side, bool ins) const
    {
        if (side.isEmpty())
            return {};
        QStringList out;
        for (QString line : side.split('\n')) {
            QString cr;
            // The CR is taken off before wrapping and put back after the closing mark; otherwise
            // it would end up inside the span.
            if (line.endsWith('\r')) {
                line.chop(1);
                cr = "\r";
            }
            if (line.isEmpty()) {
                out << cr;
            } else if (html()) {
                // For HTML the line stands between two raw spans and is not escaped; for LaTeX it
                // is part of the raw span, which is why latexEscaped is applied there.
                out << rawInlineSpan(ins ? "<ins class=\"velto-ins\" style=\"color:#146eb4\">"
                                         : "<del class=\"velto-del\" style=\"color:#be2828\">",
                                     "html") +
                           line + rawInlineSpan(ins ? "</ins>" : "</del>", "html") + cr;
            } else {
                out << rawInlineSpan((ins ? "\\veltoins{" : "\\veltodel{") + latexEscaped(line) + "}", "latex") + cr;
            }
        }
        return out.join('\n');
    }
    // True when math overlaps the span without lying wholly inside it. For "$x = {++1++}$", math 0
    // to 13 against span 5 to 12 gives true; for "{++see $x$++}", math 7 to 10 within span 0 to 13
    // gives false.
    bool plain(const Span &s) const
    {
        for (const auto &[a, b] : math) {
            const bool overlaps = a < s.nsRange.end() && s.nsRange.location < b;
            const bool inside = a >= s.nsRange.location && b <= s.nsRange.end();
            if (overlaps && !inside)
                return true;
        }
        return false;
    }
    // Renders the stretch from one offset to another: text between nodes is copied, and each node
    // is replaced by its rendering. Offsets refer to the whole text at every depth, and nodes must
    // come in text order.
    QString walk(const QList<Node> &nodes, qint64 from, qint64 to) const
    {
        QString out;
        qint64 cursor = from;
        for (const Node &n : nodes) {
            const Span &s = n.span;
            out += text.mid(cursor, s.nsRange.location - cursor);
            // Only highlights are descended into; their content is oldRange, so the marks
            // themselves are left out.
            const QString inner =
                s.kind == Kind::highlight ? walk(n.children, s.oldRange.location, s.oldRange.end()) : QString();
            // Touching math means accepting without marks: deletions and comments fall through
            // both branches and add nothing.
            if (plain(s)) {
                if (s.kind == Kind::addition || s.kind == Kind::substitution)
                    out += s.newText();
                else if (s.kind == Kind::highlight)
                    out += inner;
            } else if (s.kind == Kind::addition) {
                out += marked(s.newText(), true);
            } else if (s.kind == Kind::deletion) {
                out += simple ? QString() : marked(s.oldText(), false);
            } else if (s.kind == Kind::substitution) {
                out += (simple ? QString() : marked(s.oldText(), false)) + marked(s.newText(), true);
            } else if (s.kind == Kind::highlight) {
                out += html() && previewMarks
                    ? rawInlineSpan("<mark class=\"velto-hl\" style=\"background:rgba(255,197,61,0.45)\">", "html") +
                          inner + rawInlineSpan("</mark>", "html")
                    : inner;
            } else if (html() && previewMarks && !s.oldText().startsWith('@')) {
                out += rawInlineSpan("<span class=\"velto-comment-mark\" title=\"" + htmlAttributeEscaped(s.oldText()) +
                                         "\">\U0001F4AC</span>",
                                     "html");
            }
            cursor = s.nsRange.end();
        }
        return out + text.mid(cursor, to - cursor);
    }
};

} // namespace

TEST(CriticMarkupRender, AgreesWithTheTreeWalkOnRandomTexts)
{
    // Besides whole marks, the pieces hold lone dollars, backticks, backslashes and both kinds of
    // line break, so that constructs overlap math and code in odd ways.
    const QStringList pieces = {"{++", "++}", "{--", "--}", "{~~", "~>", "~~}", "{==", "==}", "{>>",
                                "<<}", "x", "$", "`", "\\", "\n", "\r\n", "@", "&\""};
    // A fixed seed makes each run produce the same texts, so a failure can be repeated. The upper
    // bound is exclusive: a text has 1 to 19 pieces.
    QRandomGenerator rng(11);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int count = int(rng.bounded(1, 20));
        for (int i = 0; i < count; ++i)
            text += pieces[int(rng.bounded(pieces.size()))];
        const auto target = rng.bounded(2) ? InlineRenderTarget::html : InlineRenderTarget::latex;
        const bool simple = rng.bounded(2);
        const bool marks = rng.bounded(2);
        const Oracle oracle{text, target, simple, marks};
        // Text without markup must come back untouched, whatever the target and flags.
        const QString expected = hasMarkup(text) ? oracle.walk(tree(text), 0, text.size()) : text;
        ASSERT_EQ(renderInline(text, target, simple, marks), expected) << text.toStdString();
    }
}

TEST(CriticMarkupRender, MathRangesAgreeWithALiteralScanOnRandomTexts)
{
    // The scan as written: code spans are found by walking the runs that follow.
    auto literal = [](const QString &t) {
        QList<std::pair<qint64, qint64>> out;
        const qint64 n = t.size();
        qint64 i = 0;
        while (i < n) {
            if (t[i] == '$') {
                const bool dbl = i + 1 < n && t[i + 1] == '$';
                qint64 k = i + (dbl ? 2 : 1);
                qint64 closed = -1;
                while (k < n) {
                    // A backslash hides the next character from the closing search. The jump may
                    // pass the end, which just leaves the math unclosed.
                    if (t[k] == '\\') {
                        k += 2;
                    } else if (t[k] == '$' && (!dbl || (k + 1 < n && t[k + 1] == '$'))) {
                        closed = k + (dbl ? 2 : 1);
                        break;
                    } else {
                        ++k;
                    }
                }
                if (closed >= 0) {
                    out.append({i, closed});
                    i = closed;
                } else {
                    // Only the opener is skipped, so math behind it is still found: in "$$a$b$"
                    // the "$$" never closes, and the scan goes on to find 3 to 6.
                    i += dbl ? 2 : 1;
                }
            } else if (t[i] == '\\') {
                i += 2;
            } else if (t[i] == '`') {
                qint64 j = i;
                while (j < n && t[j] == '`')
                    ++j;
                // A run that reaches the end has nothing after it that could close it or hold
                // math.
                if (j >= n)
                    break;
                const qint64 len = j - i;
                qint64 k = j;
                qint64 after = -1;
                while (k < n) {
                    if (t[k] != '`') {
                        ++k;
                        continue;
                    }
                    qint64 m = k;
                    while (m < n && t[m] == '`')
                        ++m;
                    // Only a run of exactly the same length closes a code span. In "`a``b`" the
                    // double run is jumped over whole and the last backtick closes.
                    if (m - k == len) {
                        after = m;
                        break;
                    }
                    k = m;
                }
                i = after >= 0 ? after : j;
            } else {
                ++i;
            }
        }
        return out;
    };
    const QStringList pieces = {"$", "$$", "`", "``", "\\", "x", " "};
    QRandomGenerator rng(5);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int count = int(rng.bounded(1, 24));
        for (int i = 0; i < count; ++i)
            text += pieces[int(rng.bounded(pieces.size()))];
        ASSERT_EQ(mathRanges(text), literal(text)) << text.toStdString();
    }
}
