/*
 * Covers who made a change and how changes are settled. attribute puts an "{>>@name<<}" comment
 * directly behind a change, author reads it back from the span list, and resolve and resolveAt use
 * it to pick changes and remove it along with them. The last test holds the alternative function
 * names to the same results.
 */
#include "VeltoCore/text/review/CriticMarkup.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::CriticMarkup;

TEST(CriticMarkupResolution, AttributesEveryUnattributedChangeOnce)
{
    const QString text = "a{++b++}c{--d--}";
    // The name is trimmed before it is written.
    const QString once = attribute(text, "  reviewer \n");
    EXPECT_EQ(once, "a{++b++}{>>@reviewer<<}c{--d--}{>>@reviewer<<}");
    // A change that already names an author is left alone, even for another name, so repeating the
    // call alters nothing.
    EXPECT_EQ(attribute(once, "reviewer"), once);
    EXPECT_EQ(attribute(once, "someone else"), once);
    EXPECT_EQ(attribute(text, ""), text);
    EXPECT_EQ(attribute(text, " \t\n"), text);
    EXPECT_EQ(attribute("{~~a~>b~~}{>>@editor<<}", "reviewer"), "{~~a~>b~~}{>>@editor<<}");
    // A change nested in a highlight gets its comment inside the highlight, directly behind the
    // change; the highlight itself gets none.
    EXPECT_EQ(attribute("{==x {++y++}==}", "reviewer"), "{==x {++y++}{>>@reviewer<<}==}");
    EXPECT_EQ(attribute("plain", "reviewer"), "plain");
    EXPECT_EQ(attribute("x\r\n{++y++}\r\n", "r"), "x\r\n{++y++}{>>@r<<}\r\n");
}

TEST(CriticMarkupResolution, AnAuthorNameCannotEndItsCommentOrForgeAnother)
{
    // Taken as is, the "<<}" in this name would end the comment early and let the rest parse as a
    // new addition by someone else. A space is put in, giving "<< }", so the comment runs on to
    // the real closing mark.
    const QString forged = attribute("{++x++}", "mallory<<}{++evil++}{>>@boss");
    const QList<Span> s = spans(forged);
    // Two spans, the change and one comment reaching the end of the text, show that nothing in the
    // name became markup.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[1].kind, Kind::comment);
    EXPECT_EQ(s[1].nsRange.end(), forged.size());
    EXPECT_EQ(author(s[0], s), "mallory<< }{++evil++}{>>@boss");
    EXPECT_EQ(accept(forged), "x");
}

TEST(CriticMarkupResolution, AuthorOfAChange)
{
    struct Case {
        QString text;
        std::optional<QString> expected;
    };
    // An author counts only if the comment follows without a gap, starts with "@" and has a name
    // after it. Reading does not trim, so the leading space in the second case stays.
    const Case cases[] = {
        {"{++a++}{>>@reviewer<<}", QString("reviewer")},
        {"{++a++}{>>@ reviewer<<}", QString(" reviewer")},
        {"{++a++}{>>@<<}", std::nullopt},
        {"{++a++} {>>@reviewer<<}", std::nullopt},
        {"{++a++}{>>reviewer<<}", std::nullopt},
    };
    for (const Case &c : cases) {
        const QList<Span> s = spans(c.text);
        EXPECT_EQ(author(s[0], s), c.expected) << c.text.toStdString();
    }
}

TEST(CriticMarkupResolution, ResolvesAllOrByAuthor)
{
    struct Case {
        QString text;
        // No value selects all changes, an empty string those without an author, and a name that
        // author's changes.
        std::optional<QString> author;
        bool accept;
        QString expected;
    };
    const QString attributed = "a{++b++}{>>@reviewer<<}c";
    const QString mixed = "{~~x~>y~~}{>>@reviewer<<} {--z--}";
    // An author comment goes away with its change, while an ordinary note stays. "{>>@<<}" names
    // nobody, so its change matches the empty author, yet it is removed too. Highlights stay in
    // place with the changes inside them settled.
    const Case cases[] = {
        {attributed, std::nullopt, true, "abc"},
        {attributed, std::nullopt, false, "ac"},
        {attributed, QString("reviewer"), true, "abc"},
        {attributed, QString("editor"), true, attributed},
        {attributed, QString(""), true, attributed},
        {mixed, std::nullopt, true, "y "},
        {mixed, QString(""), true, "{~~x~>y~~}{>>@reviewer<<} "},
        {mixed, QString(""), false, "{~~x~>y~~}{>>@reviewer<<} z"},
        {"{++a++}{>>note<<}", std::nullopt, true, "a{>>note<<}"},
        {"{++a++}{>>@<<}", QString(""), true, "a"},
        {"{==h {++i++}==}{>>c<<}", std::nullopt, false, "{==h ==}{>>c<<}"},
        {"x\r\n{--y\r\n--}z", std::nullopt, false, "x\r\ny\r\nz"},
        {"no markup", std::nullopt, true, "no markup"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resolve(c.text, c.author, c.accept), c.expected) << c.text.toStdString();
}

TEST(CriticMarkupResolution, ResolvesTheChangeAtAPosition)
{
    const QString text = "a{~~b~>c~~}{>>@r<<} {==d==}";
    const auto atEnd = resolveAt(11, text, true); // just after the closing mark
    ASSERT_TRUE(atEnd.has_value());
    // The change covers 1 to 11 and its author comment 11 to 19, so the range to replace starts at
    // 1 with length 18. Position 11 still belongs to the change although the comment begins there.
    EXPECT_EQ(*atEnd, (Resolution{{1, 18}, "c"}));
    EXPECT_EQ(resolveAt(3, text, false)->replacement, "b");
    EXPECT_FALSE(resolveAt(22, text, true).has_value()); // highlights are not changes
    EXPECT_FALSE(resolveAt(0, "plain", true).has_value());
}

TEST(CriticMarkupResolution, ReplacementTexts)
{
    // Spans are listed with the enclosing highlight first, then its children in text order: s[0]
    // is the highlight, s[1] the addition, s[2] the deletion.
    const QList<Span> s = spans("{==a{++b++}{--c--}==}");
    EXPECT_EQ(acceptedText(s[0]), "ab");
    EXPECT_EQ(rejectedText(s[0]), "ac");
    EXPECT_EQ(acceptedText(s[1]), "b");
    EXPECT_EQ(rejectedText(s[1]), "");
    EXPECT_EQ(acceptedText(s[2]), "");
    EXPECT_EQ(rejectedText(s[2]), "c");
}

TEST(CriticMarkupResolution, OtherNamesForTheSameOperations)
{
    const QString text = "a{++b++}{>>@r<<}{--c--}";
    EXPECT_TRUE(containsMarkup(text));
    // Most of these pairs are compared with each other, so they show that the names agree; the
    // values themselves are pinned by the other tests.
    EXPECT_EQ(acceptedText(text), accept(text));
    EXPECT_EQ(originalText(text), reject(text));
    EXPECT_EQ(resolveChanges(text, QString("r"), true), "ab{--c--}");
    EXPECT_EQ(attributeChanges(text, "x"), attribute(text, "x"));
    // With no old text the result is a pure addition and not a substitution with an empty side.
    EXPECT_EQ(suggestion("", "n"), "{++n++}");
    EXPECT_EQ(parse(text), tree(text));
    EXPECT_EQ(spanAt(2, text), span(2, text));
    EXPECT_EQ(markupRanges(text), protectedRanges(text));
    // Unlike accept, which leaves an unclosed mark in the text, this also drops the stray opener.
    EXPECT_EQ(plainAcceptedText("{++x"), "x");
    const QList<Span> s = spans(text);
    EXPECT_EQ(authorOfChange(s[0], s), "r");
    EXPECT_EQ(rawInline("x", "html"), "`x`{=html}");
}
