/*
 * Checks which bracketed texts followed by a braced attribute list are read as spans, and with
 * which ranges and selectors. The tests call SpanStyles::parseSpans directly or through spansOf,
 * and outline flattens the returned tree into one string, so a nested result compares as a single
 * line. Ranges are a location and a length in QString units, counted from the start of the whole
 * text even when only a part of it is scanned.
 */
#include "app/model/spanstyles/SpanParser.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The spans of a text as "content{sorted selectors}(children)".
QString outline(const QString &text, const QList<SpanNode> &nodes)
{
    QStringList parts;
    for (const SpanNode &node : nodes) {
        // The selectors come as a set, which has no fixed order, so they are sorted to make the
        // output repeatable: `.x`, `y=ab` and `#z` print as `#z .x y=ab`.
        QStringList selectors(node.selectors.cbegin(), node.selectors.cend());
        selectors.sort();
        QString part = text.mid(node.contentRange.location, node.contentRange.length) + u'{' + selectors.join(u' ')
                       + u'}';
        // Children are cut from the same full text, not from the parent's content, because their
        // ranges count from its start too.
        if (!node.children.isEmpty())
            part += u'(' + outline(text, node.children) + u')';
        parts.append(part);
    }
    return parts.join(u" | ");
}

QString spansOf(const QString &text)
{
    return outline(text, SpanStyles::parseSpans(text, 0, text.size()));
}

} // namespace

TEST(SpanParserTest, RangesOfOneSpan)
{
    const QString text = QStringLiteral("[text]{.x}");
    const QList<SpanNode> nodes = SpanStyles::parseSpans(text, 0, text.size());
    ASSERT_EQ(nodes.size(), 1);
    // The brackets and content fill 0 to 5 and `{.x}` fills 6 to 9. The closing range is the `]`
    // alone; the braces count only towards the whole range.
    EXPECT_EQ(nodes[0].wholeRange, TextRange(0, 10));
    EXPECT_EQ(nodes[0].contentRange, TextRange(1, 4));
    EXPECT_EQ(nodes[0].openingRange, TextRange(0, 1));
    EXPECT_EQ(nodes[0].closingRange, TextRange(5, 1));
    EXPECT_EQ(nodes[0].selectors, QSet<QString>{QStringLiteral(".x")});
}

TEST(SpanParserTest, WhatIsAndIsNotASpan)
{
    struct Case {
        QString text;
        QString spans;
    };
    // An empty expectation means no span at all, while `x{}` is a span without selectors. One
    // backslash before `[` escapes it; two escape each other and leave the bracket live.
    const QList<Case> cases{
        {QStringLiteral("![alt]{.x}"), QString()},
        {QStringLiteral("[^1]{.x}"), QString()},
        {QStringLiteral("[@key]{.x}"), QString()},
        {QStringLiteral("\\[a]{.x}"), QString()},
        {QStringLiteral("\\\\[a]{.x}"), QStringLiteral("a{.x}")},
        {QStringLiteral("[a [b]{.i} c]{.b}"), QStringLiteral("a [b]{.i} c{.b}(b{.i})")},
        {QStringLiteral("[a \\] b]{.x}"), QStringLiteral("a \\] b{.x}")},
        {QStringLiteral("[text] {.x}"), QString()},
        {QStringLiteral("[text]{x}"), QString()},
        {QStringLiteral("[text]{.}"), QString()},
        {QStringLiteral("[te\nxt]{.x}"), QString()},
        {QStringLiteral("[text]{.x\n}"), QString()},
        {QStringLiteral("[text]{.x"), QString()},
        {QStringLiteral("[a]{x} [b]{.y}"), QStringLiteral("b{.y}")},
        {QStringLiteral("[t]{.x y='a b' #z}"), QStringLiteral("t{#z .x y=ab}")},
        {QStringLiteral("[t]{.a .a}"), QStringLiteral("t{.a}")},
        // A selector that sanitises to nothing still makes a span no style matches.
        {QStringLiteral("[x]{.!!}"), QStringLiteral("x{}")},
        // A failed outer candidate still lets the span inside it be found.
        {QStringLiteral("[a [b]{.i} c] d"), QStringLiteral("b{.i}")},
        {QStringLiteral("[😀]{.e} [z]{k=\"v w\"}"), QStringLiteral("😀{.e} | z{k=vw}")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(spansOf(c.text), c.spans) << c.text.toStdString();
}

TEST(SpanParserTest, OnlyTheGivenRangeIsScanned)
{
    // The first span fills 0 to 6, the space is 7 and the second span fills 8 to 14, so a length
    // of 6 from 0 stops just short of the first closing brace.
    const QString text = QStringLiteral("[a]{.x} [b]{.y}");
    EXPECT_EQ(outline(text, SpanStyles::parseSpans(text, 8, 7)), QStringLiteral("b{.y}"));
    // A span must close inside the range.
    EXPECT_TRUE(SpanStyles::parseSpans(text, 0, 6).isEmpty());
    // A range past the end is cut at the end.
    EXPECT_EQ(outline(text, SpanStyles::parseSpans(text, 8, 100)), QStringLiteral("b{.y}"));
    EXPECT_TRUE(SpanStyles::parseSpans(text, 40, 5).isEmpty());
}
