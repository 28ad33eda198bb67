/*
 * Checks how bracketed spans such as [x]{.bold} turn a style list into text attributes. Most
 * checks go through a helper that lays one empty style over the text, lets the rules add to it and
 * returns text and runs together, so a position that still reads as empty got nothing from the
 * rules. The drop cap position is also checked directly on parsed span nodes, without any styling.
 */
#include "app/editor/rules/SpanStyleRules.h"

#include <gtest/gtest.h>

using namespace velto;
namespace Rules = velto::SpanStyleRules;

namespace {

SpanStyle styleOf(const char *selector, SpanStyle::Look look, qint64 colour = 0x2B4C7E)
{
    // A fresh id for each call keeps two styles with the same selector distinct, which the
    // combining checks need.
    return {QUuid::createUuid(), QString::fromLatin1(selector), look, colour};
}

struct Styled {
    QString text;
    StyleRuns runs;
    const TextStyle &at(qint64 position) const { return runs.styleAt(position); }
    // Looks up the first occurrence only, so a piece must be unique in the text or come first in
    // it.
    const TextStyle &in(const char *piece) const { return runs.styleAt(text.indexOf(QString::fromUtf8(piece))); }
};

// A negative length in the range, the default, stands for the whole text; other ranges are passed
// on uncut.
Styled styled(const QString &text, const QList<SpanStyle> &styles, TextRange range = {0, -1})
{
    MarkdownHighlighter::Settings settings;
    // The drop cap measurements expected below depend on this size.
    settings.bodySize = 16;
    Styled result{text, StyleRuns(TextRange(0, text.size()), TextStyle{})};
    Rules::applySpanStyles(result.runs, text, range.length < 0 ? TextRange(0, text.size()) : range, styles,
                           settings);
    return result;
}

const ColorSpec markup = ColorSpec::palette(Palette::Role::syntax);

} // namespace

TEST(SpanStyleRulesTest, NestedSpansAddUpTheirLooksAndKeepTheirMarkupPlain)
{
    const Styled s = styled(QStringLiteral("[a [b]{.italic} c]{.bold}"), SpanStyles::defaultStyles());
    ASSERT_TRUE(s.in("a ").font);
    EXPECT_TRUE(s.in("a ").font->bold);
    EXPECT_FALSE(s.in("a ").font->italic);
    EXPECT_TRUE(s.in(" c").font->bold);
    EXPECT_TRUE(s.in("b]").font->bold);
    EXPECT_TRUE(s.in("b]").font->italic);
    EXPECT_TRUE(s.in("{.italic}").isEmpty());
    EXPECT_TRUE(s.in("{.bold}").isEmpty());
    // The square brackets of "[a [b]{.italic} c]{.bold}": the outer pair at 0 and 17, the inner at
    // 3 and 5. The braces get no colour here.
    for (const qint64 bracket : {0, 3, 5, 17})
        EXPECT_EQ(s.at(bracket).foreground, markup) << bracket;
}

TEST(SpanStyleRulesTest, WhatEachListGives)
{
    // No list: nothing at all, not even the brackets.
    EXPECT_TRUE(styled(QStringLiteral("[a]{.bold}"), {}).at(0).isEmpty());
    // No matching style: only the brackets.
    const Styled none = styled(QStringLiteral("[a]{.nothing}"), SpanStyles::defaultStyles());
    EXPECT_EQ(none.at(0).foreground, markup);
    EXPECT_TRUE(none.at(1).isEmpty());
    // Styles of one selector combine; the later colour wins.
    const QList<SpanStyle> warn{styleOf(".warn", SpanStyle::Look::bold), styleOf("warn", SpanStyle::Look::tint, 0xFF0000)};
    const Styled red = styled(QStringLiteral("[x]{.warn}"), warn);
    EXPECT_TRUE(red.at(1).font->bold);
    EXPECT_EQ(red.at(1).foreground, ColorSpec::rgb(0xFF0000));
    EXPECT_EQ(styled(QStringLiteral("[x]{.warn}"), warn + QList{styleOf("warn", SpanStyle::Look::tint, 0x00FF00)})
                  .at(1)
                  .foreground,
              ColorSpec::rgb(0x00FF00));
    // The highlight at 28 % over the text; matching is case-sensitive.
    EXPECT_EQ(styled(QStringLiteral("[x]{.highlight}"), SpanStyles::defaultStyles()).at(1).background,
              ColorSpec::rgb(0xF3C969, 0.28f));
    EXPECT_TRUE(styled(QStringLiteral("[t]{.bold}"), {styleOf("Bold", SpanStyle::Look::bold)}).at(1).isEmpty());
    // Small capitals, underline and strikethrough.
    const Styled marks = styled(QStringLiteral("[x]{.sc .underline .strike}"), SpanStyles::defaultStyles());
    EXPECT_TRUE(marks.at(1).font->smallCaps);
    EXPECT_EQ(marks.at(1).underline, true);
    EXPECT_EQ(marks.at(1).strikethrough, true);
}

TEST(SpanStyleRulesTest, TheDropCapFallsOnTheFirstVisibleLetter)
{
    struct Case {
        QString text;
        qint64 letter; // -1: none
    };
    // Leading spaces and a nested opening bracket are passed over, so "[[A]" gives 2. Emphasis
    // marks are not: in "[**T**he]" the first asterisk, at 1, is taken.
    const QList<Case> cases{
        {QStringLiteral("[ T]{.dropcap}"), 2},
        {QStringLiteral("[[A]{.x}ll]{.dropcap}"), 2},
        {QStringLiteral("[   ]{.dropcap}"), -1},
        {QStringLiteral("[**T**he]{.dropcap}"), 1},
    };
    for (const Case &c : cases) {
        const QList<SpanNode> nodes = SpanStyles::parseSpans(c.text, 0, c.text.size());
        // A nested span must not show up as a second top-level node; the check also guards the
        // access to the first one.
        ASSERT_EQ(nodes.size(), 1) << c.text.toStdString();
        const std::optional<TextRange> letter = Rules::dropCapRange(nodes[0], c.text);
        EXPECT_EQ(letter ? letter->location : -1, c.letter) << c.text.toStdString();
    }
    const Styled s = styled(QStringLiteral("[The [end]{.x}]{.dropcap}"), SpanStyles::defaultStyles());
    ASSERT_TRUE(s.at(1).font);
    // At body size 16 these are 2.9, -0.62 and 0.025 times the size.
    EXPECT_DOUBLE_EQ(s.at(1).font->pointSize, 46.4);
    EXPECT_DOUBLE_EQ(*s.at(1).baselineOffset, -9.92);
    EXPECT_DOUBLE_EQ(*s.at(1).kern, 0.4);
    // The drop cap never passes to nested spans.
    EXPECT_TRUE(s.in("end").isEmpty());
    // A combining mark stays with its letter.
    const QString accented = QStringLiteral("[e\u0301t\u00e9]{.dropcap}");
    EXPECT_EQ(Rules::dropCapRange(SpanStyles::parseSpans(accented, 0, accented.size()).at(0), accented),
              TextRange(1, 2));
}

TEST(SpanStyleRulesTest, RangesAreCutAtTheTextsEnd)
{
    // Ten units long: the range of 500 is cut to all of it, while the one starting at 10 has
    // nothing left to style.
    const QString text = QStringLiteral("[a]{.bold}");
    EXPECT_TRUE(styled(text, SpanStyles::defaultStyles(), {0, 500}).at(1).font->bold);
    EXPECT_TRUE(styled(text, SpanStyles::defaultStyles(), {10, 5}).at(1).isEmpty());
}
