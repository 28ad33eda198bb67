#include "VeltoCore/text/review/CriticMarkup.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace velto;
using namespace velto::CriticMarkup;

namespace {

Span span(Kind kind, TextRange whole, QString oldText, TextRange oldRange, QString newText, TextRange newRange,
          qint64 depth = 0)
{
    // A span points into its text: give it one that holds the sides at their
    // ranges (spans compare by the texts at their ranges, not by the source).
    Span s;
    s.nsRange = whole;
    s.kind = kind;
    s.oldRange = oldRange;
    s.newRange = newRange;
    s.depth = depth;
    s.source = QString(whole.end(), u' ');
    if (!oldRange.isAbsent())
        s.source.replace(oldRange.location, oldRange.length, oldText);
    if (!newRange.isAbsent())
        s.source.replace(newRange.location, newRange.length, newText);
    return s;
}

const TextRange none = TextRange::absent();

// The markup rules read literally: a recursive scan that re-parses the
// content of every unclosed highlight. Exponential on nested openers, so it
// is only run on short texts, as the oracle for the linear parser.
std::pair<QList<Node>, qint64> oracle(const QString &t, qint64 start, qint64 end, qint64 depth, bool inHighlight)
{
    QList<Node> nodes;
    if (start >= end)
        return {nodes, -1};
    qint64 p = start;
    auto find = [&](const QString &mark, qint64 from) -> qint64 {
        const qint64 u = t.indexOf(mark, from);
        return (u >= 0 && u + mark.size() <= end) ? u : -1;
    };
    while (true) {
        if (inHighlight && p + 3 <= end && t.mid(p, 3) == QLatin1String("==}"))
            return {nodes, p};
        qint64 f = p + 1;
        if (t[p] == u'{' && p + 3 <= end) {
            const QString m = t.mid(p, 3);
            const QString closers[] = {"++}", "--}", "<<}"};
            const QString openers[] = {"{++", "{--", "{>>"};
            const Kind kinds[] = {Kind::addition, Kind::deletion, Kind::comment};
            for (int k = 0; k < 3; ++k) {
                if (m == openers[k] && p + 3 < end) {
                    const qint64 u = find(closers[k], p + 3);
                    if (u >= 0) {
                        const QString content = t.mid(p + 3, u - p - 3);
                        const TextRange inner(p + 3, u - p - 3);
                        Span s = kinds[k] == Kind::addition
                            ? span(kinds[k], {p, u + 3 - p}, "", none, content, inner, depth)
                            : span(kinds[k], {p, u + 3 - p}, content, inner, "", none, depth);
                        nodes.append(Node(s));
                        f = u + 3;
                    }
                }
            }
            if (m == "{~~" && p + 3 < end) {
                const qint64 u = find("~>", p + 3);
                if (u >= 0 && u + 2 < end) {
                    const qint64 w = find("~~}", u + 2);
                    if (w >= 0) {
                        nodes.append(Node(span(Kind::substitution, {p, w + 3 - p}, t.mid(p + 3, u - p - 3),
                                               {p + 3, u - p - 3}, t.mid(u + 2, w - u - 2), {u + 2, w - u - 2},
                                               depth)));
                        f = w + 3;
                    }
                }
            }
            if (m == "{==") {
                auto [children, c] = oracle(t, p + 3, end, depth + 1, true);
                if (c >= 0) {
                    const TextRange inner(p + 3, c - p - 3);
                    const QString content = t.mid(p + 3, c - p - 3);
                    nodes.append(
                        Node(span(Kind::highlight, {p, c + 3 - p}, content, inner, content, inner, depth), children));
                    f = c + 3;
                }
            }
        }
        if (f >= end)
            return {nodes, -1};
        p = f;
    }
}

} // namespace

TEST(CriticMarkupParse, PresenceTestCountsOnlyOpeners)
{
    EXPECT_FALSE(hasMarkup("plain ++} --} ==} <<} ~>"));
    for (const char *opener : {"{++", "{--", "{~~", "{==", "{>>"})
        EXPECT_TRUE(hasMarkup(QString("x") + opener)) << opener;
    EXPECT_TRUE(spans("a {++b").isEmpty());
    EXPECT_TRUE(spans("abc{++").isEmpty());
}

TEST(CriticMarkupParse, FieldsOfEveryKind)
{
    EXPECT_EQ(spans("{++++}"), QList<Span>{span(Kind::addition, {0, 6}, "", none, "", {3, 0})});
    EXPECT_EQ(spans("{>><<}"), QList<Span>{span(Kind::comment, {0, 6}, "", {3, 0}, "", none)});
    EXPECT_EQ(spans("x{--old--}"), QList<Span>{span(Kind::deletion, {1, 9}, "old", {4, 3}, "", none)});
    EXPECT_EQ(spans("{~~ab~>c~~}"),
              QList<Span>{span(Kind::substitution, {0, 11}, "ab", {3, 2}, "c", {7, 1})});
    // The first "~>" after the opener is the separator, wherever it lies.
    const QList<Span> greedy = spans("{~~a~~} then {~~b~>c~~}");
    ASSERT_EQ(greedy.size(), 1);
    EXPECT_EQ(greedy[0].nsRange, TextRange(0, 23));
    EXPECT_EQ(greedy[0].oldText(), "a~~} then {~~b");
    EXPECT_EQ(greedy[0].newText(), "c");
}

TEST(CriticMarkupParse, ContentsOfLeavesAreNotParsed)
{
    const QList<Span> s = spans("{>>see {++x++}<<}");
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].kind, Kind::comment);
    EXPECT_EQ(s[0].oldText(), "see {++x++}");
}

TEST(CriticMarkupParse, NestedAndUnclosedHighlights)
{
    const QList<Node> t = tree("{==a {++b++} c==}");
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].span.kind, Kind::highlight);
    ASSERT_EQ(t[0].children.size(), 1);
    EXPECT_EQ(t[0].children[0].span.depth, 1);
    EXPECT_EQ(spans("{==a {++b++} c==}")[0].kind, Kind::highlight);

    const QList<Span> nested = spans("{==a {==b==} c==}");
    ASSERT_EQ(nested.size(), 2);
    EXPECT_EQ(nested[1].kind, Kind::highlight);
    EXPECT_EQ(nested[1].depth, 1);
    EXPECT_EQ(nested[1].oldText(), "b");

    // The addition's closing mark lies after "==}": the highlight is not closed.
    const QList<Span> unclosed = spans("{==a {++b==}c++}");
    ASSERT_EQ(unclosed.size(), 1);
    EXPECT_EQ(unclosed[0].kind, Kind::addition);
    EXPECT_EQ(unclosed[0].newText(), "b==}c");
    EXPECT_EQ(unclosed[0].depth, 0);

    const QList<Span> swallowed = spans("{==a {--b==}--} c==}");
    ASSERT_EQ(swallowed.size(), 2);
    EXPECT_EQ(swallowed[0].nsRange, TextRange(0, 20));
    EXPECT_EQ(swallowed[1].oldText(), "b==}");
}

TEST(CriticMarkupParse, LookupAndSurrogates)
{
    const QString text = "{==a {++b++} c==}";
    EXPECT_EQ(span(17, text)->kind, Kind::highlight); // just after the closing mark
    EXPECT_EQ(span(6, text)->kind, Kind::addition);
    EXPECT_FALSE(span(18, text + "  ").has_value());

    const QString emoji = QString::fromUtf8("\U0001F600\U0001F600{++x++}");
    const QList<Span> s = spans(emoji);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].nsRange, TextRange(4, 7));
    EXPECT_EQ(s[0].newRange, TextRange(7, 1));
}

TEST(CriticMarkupParse, CrLfIsPlainText)
{
    const QList<Span> s = spans("line\r\n{++two\r\nlines++}\r\n");
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].newText(), "two\r\nlines");
    EXPECT_EQ(s[0].nsRange, TextRange(6, 16));
}

TEST(CriticMarkupParse, MatchesTheLiteralRulesOnRandomTexts)
{
    const QStringList pieces = {"{++", "++}", "{--", "--}", "{~~", "~>", "~~}", "{==", "==}",
                                "{>>", "<<}", "a", " ", "{", "}", "=", "~", "\r\n", "+"};
    QRandomGenerator rng(20240611);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int count = int(rng.bounded(1, 18));
        for (int i = 0; i < count; ++i)
            text += pieces[int(rng.bounded(pieces.size()))];
        const QList<Node> expected = hasMarkup(text) ? oracle(text, 0, text.size(), 0, false).first : QList<Node>{};
        ASSERT_EQ(tree(text), expected) << text.toStdString();
    }
}

TEST(CriticMarkupParse, ParsesASubrangeAtAGivenDepth)
{
    const QString text = "{++a++} x {--b--} y";
    const QList<Node> part = parseNodes(text, 7, text.size(), 2);
    ASSERT_EQ(part.size(), 1);
    EXPECT_EQ(part[0].span.kind, Kind::deletion);
    EXPECT_EQ(part[0].span.depth, 2);
    EXPECT_TRUE(parseNodes(text, 5, 3, 0).isEmpty());
}

TEST(CriticMarkupParse, PathologicalInputsStayLinearAndShallow)
{
    // 100,000 unclosed openers: each one would rescan the rest of the text.
    const QString openers = QString("{==").repeated(100000);
    EXPECT_TRUE(spans(openers).isEmpty());
    const QString additions = QString("{++").repeated(100000);
    EXPECT_TRUE(spans(additions).isEmpty());

    // Nested highlights, all closed: parsing, flattening, views and destruction
    // do not recurse. (Every span carries its content, so the memory of a
    // nest grows with the square of its depth; 2,000 levels keep it small.)
    const int depth = 2000;
    const QString deep = QString("{==").repeated(depth) + "x" + QString("==}").repeated(depth);
    const QList<Span> s = spans(deep);
    ASSERT_EQ(s.size(), depth);
    EXPECT_EQ(s.back().depth, depth - 1);
    EXPECT_EQ(s.back().oldText(), "x");
    EXPECT_EQ(accept(deep), "x");
    // Shared subtrees survive the iterative teardown of another owner.
    QList<Node> copy;
    {
        const QList<Node> original = tree(deep);
        copy = original;
    }
    Node inner = copy[0].children[0];
    copy.clear();
    EXPECT_EQ(flattenNodes({inner}).size(), depth - 1);
    EXPECT_EQ(inner, tree(deep)[0].children[0]);
    EXPECT_EQ(renderInline(deep, InlineRenderTarget::html, false, true).count("<mark"), depth);
}

TEST(CriticMarkupParse, SuggestedEdits)
{
    EXPECT_EQ(wrap("", ""), "");
    EXPECT_EQ(wrap("", "new"), "{++new++}");
    EXPECT_EQ(wrap("old", ""), "{--old--}");
    EXPECT_EQ(wrap("same", "same"), "same");
    EXPECT_EQ(wrap("teh", "the"), "{~~teh~>the~~}");
}

TEST(CriticMarkupParse, SuggestedTextCannotCloseItsConstructEarly)
{
    // A side holding its closing mark is written as several constructs, cut
    // inside the mark: the views are exactly the texts given and no comment,
    // change or author appears that the texts did not hold as plain text.
    struct Case {
        QString oldText, newText;
    };
    const Case cases[] = {
        {"", "a++}{>>@boss<<}"},        // addition closed early, forged author
        {"x--}{++y", ""},               // deletion closed early
        {"a~>b", "c"},                  // separator in the old side
        {"a", "b~~}{++c++}"},           // substitution closed early
        {"", "+++}"},                   // overlapping occurrences of the mark
        {"--}--}", "++}++}"},           // marks at both ends
        {"a~", "b~~"},                  // sides ending in part of a mark
    };
    for (const Case &c : cases) {
        const QString markup = wrap(c.oldText, c.newText);
        EXPECT_EQ(accept(markup), c.newText) << markup.toStdString();
        EXPECT_EQ(reject(markup), c.oldText) << markup.toStdString();
        for (const Span &s : spans(markup))
            EXPECT_NE(s.kind, Kind::comment) << markup.toStdString();
        const QString signed_ = attribute(markup, "Ann");
        const QList<Span> all = spans(signed_);
        for (const Span &s : all) {
            if (s.kind != Kind::comment) {
                EXPECT_EQ(author(s, all), "Ann") << signed_.toStdString();
            }
        }
    }
    EXPECT_EQ(wrap("", "a++}b"), "{++a++++}{++}b++}");
    EXPECT_EQ(neutralized(u"a<<}b<<}", QLatin1StringView("<<}")), "a<< }b<< }");
    EXPECT_EQ(neutralized(u"+++}", QLatin1StringView("++}")), "+++ }");
    EXPECT_EQ(neutralized(u"plain", QLatin1StringView("~>")), "plain");
}
