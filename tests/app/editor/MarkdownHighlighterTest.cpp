/*
 * Runs the highlighter on short literal texts and checks the style it gives at chosen characters.
 * A context is built first, with fixed sizes and a caret, then adjusted where a test needs another
 * document kind, setting or tracked change. The text goes through highlight, which returns style
 * runs together with the protected ranges, or through applyRules, which styles one given range and
 * returns runs alone. Positions are mostly found by searching for a piece of the text, so the
 * wording of each sample decides which character is looked at. The last tests cover the choice of
 * paragraphs to restyle, rules kept between calls, and paragraphs styled alone.
 */
#include "app/editor/rules/MarkdownHighlighter.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::MarkdownHighlighter;
using Palette::Role;

namespace {

// The expected sizes in the tests follow from these two: 28.8 for a top heading is 1.8 times the
// body size of 16, and 12 for a script is three quarters of it. The caret is an empty selection,
// at the start of the text unless a test places it, which matters because script markers change
// their look near it.
Context markdown(qint64 caret = 0)
{
    Context c;
    c.settings.bodySize = 16;
    c.settings.codeSize = 14;
    c.selection = TextRange(caret, 0);
    return c;
}

// Looks at one character: the first one of the first match of needle, moved on by offset. A needle
// is therefore often longer than the word it is about, as in "it*", which skips the "it" inside
// "Title". A needle that is not found fails the test by name but does not stop it.
TextStyle at(const StyleRuns &runs, const QString &text, const QString &needle, qsizetype offset = 0)
{
    const qsizetype i = text.indexOf(needle);
    EXPECT_GE(i, 0) << needle.toStdString();
    return runs.styleAt(i + offset);
}

// A style without a foreground counts as not having the role, so a false result can mean another
// colour or none. System colours such as green or red are compared through foreground->value
// instead.
bool colored(const TextStyle &style, Role role)
{
    return style.foreground && style.foreground->isPalette(role);
}

} // namespace

TEST(MarkdownHighlighterTest, EmphasisBoldAndDelimiters)
{
    const QString text = QStringLiteral("a **bold** and *it* and ***three*** x");
    const StyleRuns runs = highlight(text, markdown()).runs;
    EXPECT_TRUE(at(runs, text, "bold").font->bold);
    // The needle starts at the stars, so this reads the first delimiter, while "bold" above reads
    // the word between them.
    EXPECT_TRUE(colored(at(runs, text, "**bold"), Role::syntax));
    EXPECT_TRUE(at(runs, text, "it*").font->italic);
    EXPECT_FALSE(at(runs, text, "it*").font->bold);
    EXPECT_TRUE(colored(at(runs, text, "*it"), Role::syntax));
    // Three stars give bold without italics, and the stars keep the text colour, unlike the
    // delimiters of the double and single runs.
    const TextStyle three = at(runs, text, "three");
    EXPECT_TRUE(three.font->bold);
    EXPECT_FALSE(three.font->italic);
    EXPECT_TRUE(colored(at(runs, text, "***three"), Role::text)); // no star of the triple runs is coloured
    EXPECT_TRUE(colored(at(runs, text, "***three", 2), Role::text));
}

TEST(MarkdownHighlighterTest, HeadingsScaleByLevelWhenTheSettingIsOn)
{
    const QString text = QStringLiteral("# Title *it*\n- # listed\n####### seven\n    # indented\n");
    // Kept in a variable because the same text is highlighted a second time below, with only
    // scaleHeadings changed.
    Context context = markdown();
    StyleRuns runs = highlight(text, context).runs;
    const TextStyle title = at(runs, text, "Title");
    EXPECT_DOUBLE_EQ(title.font->pointSize, 28.8);
    EXPECT_TRUE(title.font->bold);
    EXPECT_TRUE(colored(title, Role::heading));
    EXPECT_TRUE(at(runs, text, "it*").font->italic); // keeps its italics
    EXPECT_TRUE(colored(at(runs, text, "# Title"), Role::syntax));
    // A heading inside a list item becomes bold but keeps the body size of 16 and the text colour,
    // even while headings are scaled.
    const TextStyle listed = at(runs, text, "listed");
    EXPECT_TRUE(listed.font->bold);
    EXPECT_DOUBLE_EQ(listed.font->pointSize, 16);
    EXPECT_TRUE(colored(listed, Role::text));
    // Seven hashes are one more than the deepest heading level, so the line stays ordinary text.
    EXPECT_FALSE(at(runs, text, "seven").font->bold);
    context.settings.scaleHeadings = false;
    runs = highlight(text, context).runs;
    // Turning the setting off takes away the size only: the title falls from 28.8 to 16 and is
    // still bold.
    EXPECT_DOUBLE_EQ(at(runs, text, "Title").font->pointSize, 16);
    EXPECT_TRUE(at(runs, text, "Title").font->bold);
}

TEST(MarkdownHighlighterTest, ThresholdBetweenFullRulesAndTheLargeDocumentPass)
{
    const QString head = QStringLiteral("# Heading\n**bold**\n```\n# not a heading\n```\n");
    // The two sizes sit on either side of the limit: 199999 still gets the full rules, 200000 is
    // the first to get the large pass.
    for (const qint64 size : {199999, 200000}) {
        QString text = head;
        // The head is 43 characters long, so 199956 or 199957 fillers bring the text to the exact
        // size. They follow the closing fence and leave the samples at the same positions in both
        // runs.
        text.append(QString(size - head.size(), u'x'));
        ASSERT_EQ(text.size(), size);
        const FullPass pass = highlight(text, markdown());
        const bool full = size < 200000;
        EXPECT_EQ(at(pass.runs, text, "bold").font->bold, full) << size;
        // The large pass reports no protected ranges although it knows the fence, as the check on
        // the line inside the code shows. Callers cannot take an empty list to mean that a text
        // holds no code.
        EXPECT_EQ(pass.protectedRanges.size(), full ? 1 : 0) << size;
        EXPECT_TRUE(at(pass.runs, text, "Heading").font->bold) << size;
        EXPECT_FALSE(at(pass.runs, text, "not a heading").font->bold) << size; // code, also in the large pass
    }
}

TEST(MarkdownHighlighterTest, ReviewMarkupLimitsWhereRulesApply)
{
    // The first bold pair lies wholly inside an insertion and is styled. The single stars open in
    // plain text and close inside the deletion, so they must not pair up across its edge.
    const QString text = QStringLiteral("{++**new**++} and *a {--b* c--} d");
    const StyleRuns runs = highlight(text, markdown()).runs;
    EXPECT_TRUE(at(runs, text, "new").font->bold);
    EXPECT_FALSE(at(runs, text, "a {--").font->italic); // runs from outside into a mark
}

TEST(MarkdownHighlighterTest, TaskBoxesScriptsAndTables)
{
    const QString text = QStringLiteral("- [X] done item\n- [ ] open item\nH~2~O and x^2^ end\n| a | b |\n|---|---|\n| 1 | 2 |\n");
    const StyleRuns runs = highlight(text, markdown()).runs;
    const qsizetype box = text.indexOf(QStringLiteral("[X]"));
    const TextStyle done = runs.styleAt(box);
    EXPECT_EQ(done.link, QStringLiteral("velto-check:"));
    // The ticked box is green and the open one below is orange. Both are system colours, not
    // palette roles, hence the comparison of values.
    EXPECT_EQ(done.foreground->value, int(Palette::SystemColor::green));
    // A paragraph's styles do not hang on the text above it: text typed
    // higher up leaves every box below styled as it was (else the pause's
    // full pass restyles them all, in every pane of the document).
    const QString typedAbove = QStringLiteral("Words typed above.\n") + text;
    // Compares the whole style, link included, at the same box after one more line was put above
    // it.
    EXPECT_EQ(highlight(typedAbove, markdown()).runs.styleAt(typedAbove.indexOf(QStringLiteral("[X]"))), done);
    const TextStyle doneWords = at(runs, text, "done item");
    EXPECT_TRUE(doneWords.strikethrough.value_or(false));
    EXPECT_TRUE(colored(doneWords, Role::syntax));
    EXPECT_EQ(at(runs, text, "[ ]").foreground->value, int(Palette::SystemColor::orange));
    EXPECT_FALSE(at(runs, text, "open item").strikethrough.value_or(false));

    const TextStyle tilde = at(runs, text, "~2~");
    EXPECT_EQ(tilde.font->family, FontSpec::Family::system); // hidden far from the caret
    // The "O" in the needle makes it start at the digit, not at a tilde. The lowered digit has a
    // negative baseline offset and the raised one a positive offset.
    const TextStyle two = at(runs, text, "2~O");
    EXPECT_DOUBLE_EQ(two.font->pointSize, 12);
    EXPECT_LT(*two.baselineOffset, 0);
    EXPECT_GT(*at(runs, text, "2^").baselineOffset, 0);

    // The needle begins with the space before the letter, so the padding of a header cell is shown
    // to carry the cell's bold, monospaced font too.
    const TextStyle header = at(runs, text, " a ");
    EXPECT_TRUE(header.font->bold);
    EXPECT_EQ(header.font->family, FontSpec::Family::mono);
    EXPECT_TRUE(colored(at(runs, text, "|---"), Role::syntax));
    EXPECT_FALSE(at(runs, text, " 1 ").font->bold);
    EXPECT_TRUE(colored(at(runs, text, "| 1"), Role::syntax));
}

TEST(MarkdownHighlighterTest, ScriptMarkersShowNearTheCaret)
{
    const QString text = QStringLiteral("H~2~O");
    // Position 4 lies between the closing tilde and the "O". With the caret there, the opening
    // tilde at position 1 is drawn in the body font and the syntax colour, instead of the system
    // font it has when the caret is far away.
    const StyleRuns runs = highlight(text, markdown(4)).runs;
    EXPECT_TRUE(colored(runs.styleAt(1), Role::syntax));
    EXPECT_EQ(runs.styleAt(1).font->family, FontSpec::Family::body);
}

TEST(MarkdownHighlighterTest, TagsLinksAndCitations)
{
    const QString text = QStringLiteral("see #idea-2 and #fig and a#b and [[ My Page ]] @doe2020 [see @x]\n/notes/a.md\n/x.pdf");
    const StyleRuns runs = highlight(text, markdown()).runs;
    // The tag is stored without its hash and runs on over the hyphen and the digit. The two checks
    // that follow show words that get no tag: "#fig", and a hash standing directly after a letter.
    EXPECT_EQ(at(runs, text, "#idea").tag, QStringLiteral("idea-2"));
    EXPECT_TRUE(at(runs, text, "#fig").tag.isNull());
    EXPECT_TRUE(at(runs, text, "#b").tag.isNull());
    // The spaces just inside the brackets are dropped, and the one within the name is
    // percent-encoded in the link.
    EXPECT_EQ(at(runs, text, "[[").link, QStringLiteral("velto-wiki:My%20Page"));
    EXPECT_TRUE(colored(at(runs, text, "@doe"), Role::accent));
    EXPECT_TRUE(colored(at(runs, text, "@x]"), Role::accent));
    EXPECT_TRUE(colored(at(runs, text, "[see"), Role::text)); // a bracket group starts with its key
    // A path on a line of its own is coloured when it names a Markdown file; the PDF path on the
    // next line stays plain text.
    EXPECT_TRUE(colored(at(runs, text, "/notes"), Role::math));
    EXPECT_TRUE(colored(at(runs, text, "/x.pdf"), Role::text));
}

TEST(MarkdownHighlighterTest, TrackedChangesFollowTheMarkupMode)
{
    const QString text = QStringLiteral("keep added gone");
    Context context = markdown();
    // The ranges are a start and a length: 5 and 5 cover "added", 11 and 4 cover "gone". The flag
    // tells a deletion from an insertion. Positions 6 and 12, read below, lie inside these words.
    context.tracked = {{TextRange(5, 5), false, QStringLiteral("Ann")}, {TextRange(11, 4), true, QString()}};
    StyleRuns runs = highlight(text, context).runs;
    EXPECT_TRUE(runs.styleAt(6).underline.value_or(false));
    EXPECT_TRUE(runs.styleAt(12).strikethrough.value_or(false));
    // The simple mode still underlines insertions but no longer strikes deletions through; the
    // clean mode below drops the underline as well.
    context.settings.markupMode = EditorPreferences::MarkupMode::simple;
    runs = highlight(text, context).runs;
    EXPECT_TRUE(runs.styleAt(6).underline.value_or(false));
    EXPECT_FALSE(runs.styleAt(12).strikethrough.value_or(false));
    context.settings.markupMode = EditorPreferences::MarkupMode::clean;
    runs = highlight(text, context).runs;
    EXPECT_FALSE(runs.styleAt(6).underline.value_or(false));
}

TEST(MarkdownHighlighterTest, CodeBlocksAndTheirLanguages)
{
    // Five blocks, one protected range each: a short language name, tildes without a language, a
    // braced header with options, a header with an extra word, and a fence of four backticks that
    // holds a line of three.
    const QString text = QStringLiteral("```py\nx = 1 # True\nTrue \"s 2\"\n```\n~~~~\nplain\n~~~~\n```{.python, echo}\n#| label: a\nif x\n```\n```python title\nif\n```\n````\nx\n```\nstill\n````\n");
    const FullPass pass = highlight(text, markdown());
    EXPECT_EQ(pass.protectedRanges.size(), 5);
    const StyleRuns &runs = pass.runs;
    EXPECT_TRUE(colored(at(runs, text, "1 #"), Role::math));
    EXPECT_TRUE(colored(at(runs, text, "# True"), Role::syntax)); // keyword in a comment
    EXPECT_TRUE(colored(at(runs, text, "True \""), Role::accent));
    EXPECT_EQ(at(runs, text, "2\"").foreground->value, int(Palette::SystemColor::red)); // number in a string
    EXPECT_TRUE(colored(at(runs, text, "plain"), Role::code));
    // A "#|" line is coloured as an option, not as the comment that a plain hash starts in the
    // first block.
    EXPECT_TRUE(colored(at(runs, text, "#| label"), Role::accent));
    // The accent colour on "if" shows that the language was read from the braced header, past the
    // dot and the comma.
    EXPECT_TRUE(colored(at(runs, text, "if x"), Role::accent));
    // The needle runs on into the next fence because "if" alone would find the earlier block,
    // where it is a keyword.
    EXPECT_TRUE(colored(at(runs, text, "if\n```\n````"), Role::code)); // "python title" names nothing
    EXPECT_TRUE(colored(at(runs, text, "still"), Role::code));          // four backticks close only on four
}

TEST(MarkdownHighlighterTest, UnclosedFenceProtectsTheRest)
{
    const QString text = QStringLiteral("a\n```\ncode\nmore **x**");
    const FullPass pass = highlight(text, markdown());
    // Stops the test when the count is wrong, since first() below needs a list that is not empty.
    ASSERT_EQ(pass.protectedRanges.size(), 1);
    EXPECT_EQ(pass.protectedRanges.first().end(), text.size());
    EXPECT_FALSE(at(pass.runs, text, "x**").font->bold);
}

TEST(MarkdownHighlighterTest, FrontMatterOnlyAtTheStart)
{
    const QString yaml = QStringLiteral("---\ntitle: \"A\"\ndraft: true\ndate: 2024-01-02 # c\n---\nText");
    FullPass pass = highlight(yaml, markdown());
    ASSERT_EQ(pass.protectedRanges.size(), 1);
    EXPECT_TRUE(colored(at(pass.runs, yaml, "title"), Role::accent));
    // Looks at the colon after the key, which is coloured apart from both the key and the quoted
    // value.
    EXPECT_TRUE(colored(at(pass.runs, yaml, ": \"A"), Role::syntax));
    EXPECT_TRUE(colored(at(pass.runs, yaml, "true"), Role::math));
    EXPECT_TRUE(colored(at(pass.runs, yaml, "\"A\""), Role::string));
    EXPECT_TRUE(colored(at(pass.runs, yaml, "# c"), Role::syntax));
    // The offset comes to 0, so this reads the line break before "draft": characters that no front
    // matter rule colours keep the code colour.
    EXPECT_TRUE(colored(at(pass.runs, yaml, "\ndraft", 1 - 1), Role::code));
    Context metadata = markdown();
    metadata.kind = DocumentKind::metadata;
    // The same text as a metadata document: its strings are coloured as they are in front matter.
    // This needle starts at the letter, so it reads inside the quotes.
    pass = highlight(yaml, metadata);
    EXPECT_TRUE(colored(at(pass.runs, yaml, "A\""), Role::string));
    // One empty line before the dashes is enough: they no longer open the text, so nothing is
    // protected.
    const QString late = QStringLiteral("\n---\ntitle: x\n---\n");
    EXPECT_TRUE(highlight(late, markdown()).protectedRanges.isEmpty());
}

TEST(MarkdownHighlighterTest, OtherDocumentKinds)
{
    Context bib = markdown();
    bib.kind = DocumentKind::bibtex;
    const QString entry = QStringLiteral("@article{doe2020,\n  year = 2020,\n  title = {X}\n}\n% note\n");
    const FullPass bibPass = highlight(entry, bib);
    EXPECT_TRUE(bibPass.protectedRanges.isEmpty());
    EXPECT_TRUE(at(bibPass.runs, entry, "article").font->bold);
    EXPECT_TRUE(colored(at(bibPass.runs, entry, "doe2020"), Role::math));
    EXPECT_TRUE(colored(at(bibPass.runs, entry, "2020,"), Role::math));
    EXPECT_TRUE(colored(at(bibPass.runs, entry, "year"), Role::accent));
    EXPECT_TRUE(at(bibPass.runs, entry, "% note").font->italic);

    Context lua = markdown();
    lua.kind = DocumentKind::lua;
    // The sample ends in three backticks, which would open a fence in Markdown and protect the
    // rest. The empty range list shows that they mean nothing in Lua; the Typst sample does the
    // same.
    const QString filter = QStringLiteral("function Para(el) return \"--x\" end -- done\n```\n");
    const FullPass luaPass = highlight(filter, lua);
    EXPECT_TRUE(luaPass.protectedRanges.isEmpty());
    EXPECT_TRUE(colored(at(luaPass.runs, filter, "function"), Role::accent));
    EXPECT_TRUE(at(luaPass.runs, filter, "Para(").font->bold);
    EXPECT_TRUE(colored(at(luaPass.runs, filter, "\"--x\""), Role::string));
    // The space in the needle picks the real comment, as the dashes inside the string are followed
    // by "x".
    EXPECT_TRUE(colored(at(luaPass.runs, filter, "-- done"), Role::syntax));

    Context typst = markdown();
    typst.kind = DocumentKind::typst;
    const QString source = QStringLiteral("= Title\n*strong* text // note *x*\n#let x = 1 <lab> @ref\n```\n");
    const FullPass typstPass = highlight(source, typst);
    EXPECT_TRUE(typstPass.protectedRanges.isEmpty());
    EXPECT_TRUE(at(typstPass.runs, source, "Title").font->bold);
    EXPECT_TRUE(colored(at(typstPass.runs, source, "*strong"), Role::syntax));
    EXPECT_TRUE(at(typstPass.runs, source, "strong*").font->bold);
    EXPECT_FALSE(at(typstPass.runs, source, "x*").font->bold); // a comment resets to the plain font
    EXPECT_TRUE(at(typstPass.runs, source, "#let").font->bold);
    EXPECT_TRUE(colored(at(typstPass.runs, source, "<lab>"), Role::math));
}

TEST(MarkdownHighlighterTest, PartialPassesPickTheirParagraphs)
{
    const QString text = QStringLiteral("one\n```\ncode\n```\nH~2~O\nlast");
    const FullPass pass = highlight(text, markdown());
    // The range includes the line break: three letters and the break make a length of 4. A
    // position inside the fence, or an empty text, gives no paragraph at all.
    EXPECT_EQ(editedParagraph(text, 1, pass.protectedRanges), TextRange(0, 4));
    EXPECT_FALSE(editedParagraph(text, text.indexOf(QStringLiteral("code")), pass.protectedRanges));
    EXPECT_FALSE(editedParagraph(QString(), 0, {}));

    // caretParagraphs reads the paragraph of the previous call from this range and writes the new
    // one back. The four calls below therefore depend on their order, and each count is right only
    // after the call before it.
    TextRange last;
    const qint64 script = text.indexOf(QStringLiteral("H~"));
    EXPECT_EQ(caretParagraphs(text, 1, pass.protectedRanges, last).size(), 1); // from none to the first paragraph
    EXPECT_TRUE(caretParagraphs(text, 2, pass.protectedRanges, last).isEmpty()); // same paragraph, no scripts
    // Two paragraphs: the one the caret leaves, whose look may depend on the caret, and the one it
    // enters.
    EXPECT_EQ(caretParagraphs(text, script, pass.protectedRanges, last).size(), 2);
    EXPECT_EQ(caretParagraphs(text, script + 1, pass.protectedRanges, last).size(), 1); // scripts: refreshed

    // The paragraph being typed in grows and stays the same paragraph: the
    // typing's own pass has styled it.
    TextRange typed;
    // Called only to record the first paragraph in typed; its result is not needed. The insertion
    // then lengthens that paragraph from 4 to 5 characters, and the caret moves on with it from 2
    // to 3.
    caretParagraphs(text, 2, pass.protectedRanges, typed);
    const QString longer = QString(text).insert(2, u'x');
    EXPECT_TRUE(caretParagraphs(longer, 3, pass.protectedRanges, typed).isEmpty());
}

// The rules are built once for the settings they read and again when any
// of them changes: after each step, back to earlier values too, bold text
// has the body size, code the code size and a highlight its colour.
TEST(MarkdownHighlighterTest, TheRulesFollowEachChangeOfTheirSettings)
{
    const QString text = QStringLiteral("a **bold** and `code` and ==mark== end\n");
    struct Step {
        double body;
        double code;
        const char *color;
        Palette::SystemColor expected;
    };
    // The order of the steps matters. The first changes touch one setting at a time: body size,
    // code size, then colour. Later ones go back to values used before, and the last shows that
    // half a point survives. A rule kept from the step before would show its old value, such as 16
    // where 20 is expected in the second step.
    const QList<Step> steps{
        {16, 14, "Yellow", Palette::SystemColor::yellow}, {20, 14, "Yellow", Palette::SystemColor::yellow},
        {20, 11, "Yellow", Palette::SystemColor::yellow}, {20, 11, "Pink", Palette::SystemColor::pink},
        {16, 14, "Pink", Palette::SystemColor::pink},     {16, 14, "Yellow", Palette::SystemColor::yellow},
        {16.5, 14, "Green", Palette::SystemColor::green},
    };
    for (const Step &step : steps) {
        // A new context for each step, so nothing but what the highlighter itself keeps between
        // calls can carry over.
        Context context = markdown();
        context.settings.bodySize = step.body;
        context.settings.codeSize = step.code;
        context.settings.highlightColorName = QString::fromLatin1(step.color);
        const StyleRuns runs = applyRules(text, TextRange(0, text.size()), context);
        EXPECT_DOUBLE_EQ(at(runs, text, "bold").font->pointSize, step.body) << step.body << step.color;
        EXPECT_DOUBLE_EQ(at(runs, text, "code").font->pointSize, step.code) << step.code;
        const TextStyle mark = at(runs, text, "mark");
        // The background must be there before it is read through the pointer syntax below, so a
        // missing one ends the test.
        ASSERT_TRUE(mark.background) << step.color;
        EXPECT_EQ(*mark.background, ColorSpec::system(step.expected, 0.35f)) << step.color;
    }
}

// A rule is not searched in a paragraph holding none of the characters its
// matches need: each paragraph of every construct, highlighted alone as
// typing does, is styled as the pass over the whole text styles it.
TEST(MarkdownHighlighterTest, AParagraphAloneIsStyledAsInTheWholePass)
{
    // Besides complete constructs there are near misses, such as a lone star, an unclosed "**" and
    // an escaped dollar: they hold the characters a rule looks for without giving it a match. The
    // last paragraph is plain words. An entry added here must not also occur inside an earlier
    // one, because its place is found by searching for its text.
    const QStringList paragraphs{
        QStringLiteral("# Heading one"),
        QStringLiteral("- ## Listed heading"),
        QStringLiteral("Some **bold** and __bold__ and *it* and _it_ words"),
        QStringLiteral("A lone * star and a_snake_word and **open"),
        QStringLiteral("- item\n+ plus\n* star\n1. first\n2) second"),
        QStringLiteral("> quoted text"),
        QStringLiteral("A [link](http://x.org) and ![image](a.png) here"),
        QStringLiteral("A note[^1] and a [@doe2020, p. 3] and -@ann2019 there"),
        QStringLiteral("Attributes {#id .class key=value} after"),
        QStringLiteral("A ==highlight== in it"),
        QStringLiteral("Math $x^2$ and $$y$$ and an escaped \\$ dollar"),
        QStringLiteral("Some `code` in it"),
        QStringLiteral("A <!-- comment --> inside"),
        QStringLiteral("/path/to/chapter.md"),
        QStringLiteral("A [[Wiki Page]] link"),
        QStringLiteral("Plain words with nothing special at all"),
    };
    // Blank lines keep the samples apart as paragraphs of their own. The caret goes to the very
    // end, after the last line break and outside all samples, and both passes share this context,
    // so a difference cannot come from the caret.
    const QString text = paragraphs.join(QStringLiteral("\n\n")) + u'\n';
    const Context context = markdown(text.size());
    const StyleRuns whole = applyRules(text, TextRange(0, text.size()), context);
    for (const QString &paragraph : paragraphs) {
        const TextRange range(text.indexOf(paragraph), paragraph.size());
        // Receives the whole text and only a narrower range, so positions in the result count from
        // the start of the text, as in the full pass. The range ends before the blank line that
        // follows the sample.
        const StyleRuns alone = applyRules(text, range, context);
        // Compares character by character instead of run by run, so two passes that split equal
        // styles into different runs still agree. Inside this loop the name at is the position,
        // not the helper function.
        for (qint64 at = range.location; at < range.end(); ++at)
            ASSERT_TRUE(alone.styleAt(at) == whole.styleAt(at))
                << qPrintable(paragraph) << " at " << (at - range.location);
    }
}
