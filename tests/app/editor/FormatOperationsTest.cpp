/*
 * Checks the editor's text commands as functions from a text and a selection to an edit, with no
 * editor or widget involved. Most tests are tables: a row's command is run, its edit is applied to
 * the same text, and the resulting text, selection or both are compared. A command with nothing to
 * do returns no edit, which is tested as false. Finding a passage and splitting a document are
 * checked the same way, the split also against the rule that review marks stay whole in both
 * parts.
 */
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/format/DocumentSplit.h"
#include "app/editor/format/FormatOperations.h"
#include "app/editor/review/PassageReveal.h"

#include "support/LineEditSupport.h"

#include <gtest/gtest.h>

using namespace velto;
using velto::test::applied;
using namespace velto::FormatOperations;

// Only the resulting text is compared here; where the selection lands is the next test's subject.
// The rows also fix what happens to empty lines: headings and numbered lists mark them, so "a", an
// empty line and "b" become 1, 2 and 3, while line comments leave them bare.
TEST(FormatOperations, EachBlockCommandRewritesTheSelectedLines)
{
    struct Case {
        const char *name;
        QString text;
        // A location and a length; length 0 is a caret, which makes the command act on the line
        // that holds it.
        TextRange selection;
        std::function<LineEdit(const QString &, TextRange)> command;
        QString result;
    };
    // Binds the level and the dialect so that rows with different commands share one signature.
    // The values are captured by copy because the returned function outlives this call. Level 0
    // takes the heading marker away.
    const auto heading = [](int level, bool typst = false) {
        return [=](const QString &t, TextRange s) { return setHeadingLevel(t, s, level, typst); };
    };
    const auto list = [](ListKind kind, bool typst = false) {
        return [=](const QString &t, TextRange s) { return applyListStyle(t, s, kind, typst); };
    };
    // Quoting comes off only if each line with text is quoted. In "> a" followed by "b" one is
    // not, so both gain a marker and the first ends up with two.
    const auto quote = [](const QString &t, TextRange s) { return toggleBlockQuote(t, s, false); };
    // The comment goes after the indent, and taking it off accepts a marker with or without a
    // space behind it: "#x" becomes "x".
    const auto comment = [](const QString &t, TextRange s) { return toggleLineComment(t, s, QStringLiteral("#")); };
    const QList<Case> cases = {
        {"h2 replaces a list marker", QStringLiteral("1. Intro"), TextRange(3, 0), heading(2), QStringLiteral("## Intro")},
        {"h2 keeps the indent of a quote", QStringLiteral("  > quoted"), TextRange(0, 0), heading(2), QStringLiteral("  ## quoted")},
        {"body text", QStringLiteral("### Title"), TextRange(0, 0), heading(0), QStringLiteral("Title")},
        {"Typst heading", QStringLiteral("Title"), TextRange(0, 0), heading(2, true), QStringLiteral("== Title")},
        {"h1 over three lines, one empty", QStringLiteral("a\n\nb"), TextRange(0, 4), heading(1), QStringLiteral("# a\n# \n# b")},
        {"a marker without a space is text", QStringLiteral("#Title"), TextRange(0, 0), heading(2), QStringLiteral("## #Title")},
        {"numbered renumbers every line", QStringLiteral("a\n\nb\n"), TextRange(0, 4), list(ListKind::numbered),
         QStringLiteral("1. a\n2. \n3. b\n")},
        {"task replaces a checked box", QStringLiteral("- [x] done"), TextRange(0, 0), list(ListKind::task), QStringLiteral("- [ ] done")},
        {"Typst numbered", QStringLiteral("a"), TextRange(0, 0), list(ListKind::numbered, true), QStringLiteral("+ a")},
        {"quoted lines lose a marker", QStringLiteral("> a\n\n> b"), TextRange(0, 8), quote, QStringLiteral("a\n\nb")},
        {"a mixed block is quoted again", QStringLiteral("> a\nb"), TextRange(0, 5), quote, QStringLiteral("> > a\n> b")},
        {"line comments on", QStringLiteral("  key: v\n\nx"), TextRange(0, 11), comment, QStringLiteral("  # key: v\n\n# x")},
        {"line comments off", QStringLiteral("  # key: v\n#x"), TextRange(0, 12), comment, QStringLiteral("  key: v\nx")},
    };
    for (const Case &c : cases) {
        // Names the row in a failure message, as all rows fail at the same lines.
        SCOPED_TRACE(c.name);
        const auto [text, selection] = applied(c.text, c.command(c.text, c.selection));
        EXPECT_EQ(text, c.result);
    }
}

// From a caret a line's new marker leaves the caret among its words: the
// line selected, the next key (Return to go on with the list) took it.
// Selected lines stay selected.
TEST(FormatOperations, ABlockCommandFromACaretKeepsTheCaretInItsWords)
{
    // The caret moves by the difference between the new marker and the old one. "1. " and "## "
    // are both three characters, so a caret at 6 stays at 6; removing "### " takes it from 9 to 5.
    // A caret inside the old marker has no place in the words, so it goes to their start: from 1
    // to 2 after "# ". Selected lines grow with their markers, here from 3 characters to 7.
    const struct {
        const char *name;
        QString text;
        TextRange selection;
        std::function<LineEdit(const QString &, TextRange)> command;
        TextRange after;
    } cases[] = {
        {"bullet, caret at the end", QStringLiteral("Alpha line"), TextRange(10, 0),
         [](const QString &t, TextRange s) { return applyListStyle(t, s, ListKind::bullet, false); }, TextRange(12, 0)},
        {"bullet, caret at the start goes past the marker", QStringLiteral("Alpha line"), TextRange(0, 0),
         [](const QString &t, TextRange s) { return applyListStyle(t, s, ListKind::bullet, false); }, TextRange(2, 0)},
        {"heading over a list marker, caret in a word", QStringLiteral("x\n1. Intro\ny"), TextRange(6, 0),
         [](const QString &t, TextRange s) { return setHeadingLevel(t, s, 2, false); }, TextRange(6, 0)},
        {"body from a heading", QStringLiteral("### Title"), TextRange(9, 0),
         [](const QString &t, TextRange s) { return setHeadingLevel(t, s, 0, false); }, TextRange(5, 0)},
        {"a caret inside the old marker comes to the words", QStringLiteral("### Title"), TextRange(1, 0),
         [](const QString &t, TextRange s) { return setHeadingLevel(t, s, 1, false); }, TextRange(2, 0)},
        {"selected lines stay selected", QStringLiteral("a\nb"), TextRange(0, 3),
         [](const QString &t, TextRange s) { return applyListStyle(t, s, ListKind::bullet, false); }, TextRange(0, 7)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [text, selection] = applied(c.text, c.command(c.text, c.selection));
        EXPECT_EQ(selection, c.after) << text.toStdString();
    }
}

// The selection is compared as well as the text, so that the same words stay selected and a second
// toggle can undo the first.
TEST(FormatOperations, InlineMarkersWrapAndUnwrap)
{
    struct Case {
        const char *name;
        QString text;
        TextRange selection;
        QString marker;
        QString result;
        TextRange after;
    };
    // Markers are recognised both inside the selection and just around it. Wrapping shifts the
    // words by one marker: (2, 4) becomes (4, 4) with "**". In the last row a "*" does stand on
    // each side of the selection, but it is half of a "**", so treating it as italic would break
    // the bold; a third star is added instead.
    const QList<Case> cases = {
        {"empty selection: caret between the markers", QStringLiteral("ab"), TextRange(1, 0), QStringLiteral("**"),
         QStringLiteral("a****b"), TextRange(3, 0)},
        {"wrap", QStringLiteral("a word"), TextRange(2, 4), QStringLiteral("**"), QStringLiteral("a **word**"), TextRange(4, 4)},
        {"unwrap inside", QStringLiteral("**word**"), TextRange(0, 8), QStringLiteral("**"), QStringLiteral("word"), TextRange(0, 4)},
        {"unwrap around", QStringLiteral("a `code` b"), TextRange(3, 4), QStringLiteral("`"), QStringLiteral("a code b"), TextRange(2, 4)},
        {"italic inside bold is added, not removed", QStringLiteral("**bold**"), TextRange(2, 4), QStringLiteral("*"),
         QStringLiteral("***bold***"), TextRange(3, 4)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [text, selection] = applied(c.text, toggleInlineMarkers(c.text, c.selection, c.marker, c.marker));
        EXPECT_EQ(text, c.result);
        EXPECT_EQ(selection, c.after);
    }
}

TEST(FormatOperations, CommentsCodeLinksStylesAndCitations)
{
    // The caret's line alone is wrapped: the indent stays outside the comment, the spaces at the
    // line's end are dropped and the next line is untouched.
    EXPECT_EQ(applied(QStringLiteral("  note  \nx"), toggleHtmlComment(QStringLiteral("  note  \nx"), TextRange(3, 0))).first,
              QStringLiteral("  <!-- note -->\nx"));
    EXPECT_EQ(applied(QStringLiteral("<!-- note -->"), toggleHtmlComment(QStringLiteral("<!-- note -->"), TextRange(0, 0))).first,
              QStringLiteral("note"));
    // A line of spaces has no text to wrap, so there is no edit at all.
    EXPECT_FALSE(toggleHtmlComment(QStringLiteral("  \nx"), TextRange(0, 0)));

    auto [text, selection] = applied(QStringLiteral("ab"), insertCodeBlock(QStringLiteral("ab"), TextRange(1, 0)));
    EXPECT_EQ(text, QStringLiteral("a```\n\n```b"));
    // Offset 5 is past "a", the three backticks and the line break, so the caret waits on the
    // empty line between the fences.
    EXPECT_EQ(selection, TextRange(5, 0));

    std::tie(text, selection) = applied(QStringLiteral("see this"), insertLink(QStringLiteral("see this"), TextRange(4, 4), false));
    EXPECT_EQ(text, QStringLiteral("see [this](url)"));
    // The placeholder address is left selected, so the next typing replaces it.
    EXPECT_EQ(text.mid(selection.location, selection.length), QStringLiteral("url"));
    std::tie(text, selection) = applied(QStringLiteral("x"), insertLink(QStringLiteral("x"), TextRange(0, 1), true));
    EXPECT_EQ(text, QStringLiteral("#link(\"url\")[x]"));
    EXPECT_EQ(text.mid(selection.location, selection.length), QStringLiteral("url"));

    // A caret is enough: markers further along the line go too. The carets around "x" are not
    // among the styles cleared.
    EXPECT_EQ(applied(QStringLiteral("**b** _i_ ~~s~~ ==h== `c` ^x^"), clearInlineStyles(QStringLiteral("**b** _i_ ~~s~~ ==h== `c` ^x^"), TextRange(0, 0))).first,
              QStringLiteral("b i s h c ^x^"));
    EXPECT_FALSE(clearInlineStyles(QStringLiteral("plain"), TextRange(0, 0)));

    // Keys are split at semicolons, trimmed, and dropped when empty, so the doubled and the
    // trailing semicolon add no citation.
    EXPECT_EQ(citationText(QStringLiteral(" a ;b;; "), false), QStringLiteral("[@a; @b]"));
    EXPECT_EQ(citationText(QStringLiteral("a; b"), true), QStringLiteral("#cite(<a>) #cite(<b>)"));
    // With no key left there is no citation, rather than an empty pair of brackets.
    EXPECT_FALSE(citationText(QStringLiteral(" ; "), false));
}

TEST(FormatOperations, PassagesAreFoundByWordInContext)
{
    // "Hello" occurs twice, at 22 and at 45, so the context has to decide between them. It is
    // written with curly quotes here and looked for with straight ones.
    const QString text = QStringLiteral("First line.\nShe said \u201Chello there\u201D and left. Hello again.");
    // The word inside its context, quotes straightened, case ignored.
    EXPECT_EQ(PassageReveal::target(text, QStringLiteral("HELLO"), QStringLiteral(" said \"hello there\" ")),
              TextRange(22, 5));
    // A context without the word reveals the context.
    EXPECT_EQ(PassageReveal::target(text, QStringLiteral("zzz"), QStringLiteral("and left")), TextRange(35, 8));
    // A short or missing context falls back to the word.
    EXPECT_EQ(PassageReveal::target(text, QStringLiteral("again"), QStringLiteral("xy")), TextRange(51, 5));
    // The word is not in the text and there is no context to fall back on, so no range is
    // returned.
    EXPECT_FALSE(PassageReveal::target(text, QStringLiteral("ab"), QString()));
    EXPECT_FALSE(PassageReveal::target(text, QStringLiteral("absent"), QStringLiteral("nowhere")));
}

// Splitting a document: what stays, what leaves and the new document's title.
TEST(FormatOperations, DocumentSplitCutsAtTheCaretOrTakesATitle)
{
    struct Case {
        const char *text;
        TextRange selection;
        bool withTitle;
        // The fields are what stays, what leaves, the title, the marks that close the first part
        // and those that open the second. Whitespace at the cut is dropped from both parts. A line
        // or selection used as the title appears in neither part. Without a title an empty second
        // part means no cut, while "# End" as a title is accepted with an empty body.
        std::optional<DocumentSplit::Cut> expected;
    } cases[] = {
        {"one  \n\n\ntwo", TextRange(8, 0), false, DocumentSplit::Cut{"one", "two", "", {}, {}}},
        {"one two", TextRange(4, 3), false, DocumentSplit::Cut{"one", "two", "", {}, {}}}, // the selection stays
        {"Intro\n\n## Part Two\n\nBody", TextRange(9, 0), true, DocumentSplit::Cut{"Intro", "Body", "Part Two", {}, {}}},
        {"abc Title\n\ndef", TextRange(4, 5), true, DocumentSplit::Cut{"abc", "def", "Title", {}, {}}},
        {"a\n# End", TextRange(7, 0), true, DocumentSplit::Cut{"a", "", "End", {}, {}}}, // caret past the end
        {"all of it", TextRange(9, 0), false, std::nullopt},                     // nothing after the caret
        {"text\n\n  \n", TextRange(4, 0), false, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DocumentSplit::cut(QString::fromUtf8(c.text), c.selection, c.withTitle), c.expected) << c.text;

    // A title is a single line, so the break inside the selection becomes a space and the outer
    // whitespace goes.
    EXPECT_EQ(DocumentSplit::titleFromSelection(QStringLiteral(" one\ntwo\r\n")), QStringLiteral("one two"));
    EXPECT_TRUE(DocumentSplit::titleFromSelection(QStringLiteral(" \n\t ")).isEmpty());
}

// A split inside a comment's passage closes the highlight in the first
// part and opens it again in the second; one inside the comment or its
// marks goes past them, and one that would leave either part none of the
// passage goes around the whole comment: both documents read whole.
TEST(FormatOperations, DocumentSplitNeverCutsThroughAComment)
{
    const QString text = QStringLiteral("Nobody met her. {==still it stung a little==}{>>Why?<<}, the way.");
    // Puts the caret right after the first occurrence of a snippet. The length is counted in bytes
    // and the index in characters, so the snippets must be ASCII, and each must occur in the text.
    const auto at = [&](const char *before) { return TextRange(text.indexOf(QString::fromUtf8(before)) + qstrlen(before), 0); };
    const QString head = QStringLiteral("Nobody met her.");
    const QString whole = QStringLiteral("Nobody met her. {==still it stung a little==}{>>Why?<<}");
    // A caret at or inside the opening mark sends the whole comment to the second part; one at the
    // passage's end, after it or in the comment keeps it whole in the first. Only a caret with
    // passage text on both sides divides it, and then the added marks are returned apart from the
    // text.
    struct Case {
        const char *name;
        TextRange selection;
        DocumentSplit::Cut expected;
    } cases[] = {
        {"inside the passage", at("still it "),
         {QStringLiteral("Nobody met her. {==still it"), QStringLiteral("stung a little==}{>>Why?<<}, the way."), QString(),
          QStringLiteral("==}"), QStringLiteral("{==")}},
        {"inside a word of it", at("still it st"),
         {QStringLiteral("Nobody met her. {==still it st"), QStringLiteral("ung a little==}{>>Why?<<}, the way."),
          QString(), QStringLiteral("==}"), QStringLiteral("{==")}},
        {"inside the comment", at("{>>Wh"), {whole, QStringLiteral(", the way."), QString(), {}, {}}},
        {"inside the opening mark", at("her. {="), {head, QStringLiteral("{==still it stung a little==}{>>Why?<<}, the way."), QString(), {}, {}}},
        {"at the passage's start", at("her. {=="), {head, QStringLiteral("{==still it stung a little==}{>>Why?<<}, the way."), QString(), {}, {}}},
        {"at its end", at("a little"), {whole, QStringLiteral(", the way."), QString(), {}, {}}},
        {"between the passage and its comment", at("a little==}"), {whole, QStringLiteral(", the way."), QString(), {}, {}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DocumentSplit::Cut> cut = DocumentSplit::cut(text, c.selection, false);
        // The cut is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(cut);
        EXPECT_EQ(*cut, c.expected) << cut->head.toStdString() << " | " << cut->tail.toStdString();
        // Each part holds only whole constructs.
        EXPECT_TRUE(CriticMarkup::isSelfContained(cut->head + cut->headClosing));
        EXPECT_TRUE(CriticMarkup::isSelfContained(cut->tailOpening + cut->tail));
    }

    // Nested highlights close and open level by level; a title taken from
    // the caret's line is cut the same way at both of its ends.
    const QString nested = QStringLiteral("{==one {==two three==} four==}{>>Note<<}");
    // The first "t" is at 10, which puts the caret at 13, right after "two" and inside both
    // highlights.
    const std::optional<DocumentSplit::Cut> inner = DocumentSplit::cut(nested, TextRange(nested.indexOf(u't') + 3, 0), false);
    ASSERT_TRUE(inner);
    // Two highlights are open at the caret, so the first part needs two closing marks.
    EXPECT_EQ(inner->head + inner->headClosing, QStringLiteral("{==one {==two==}==}"));
    EXPECT_EQ(inner->tailOpening + inner->tail, QStringLiteral("{=={== three==} four==}{>>Note<<}"));
}
