/*
 * Checks the marks that tie a rendered preview back to its source lines. marked() puts an empty
 * division with a zero-based line number before blocks of the Markdown text, pandoc renders the
 * result, and attached() moves the numbers onto the elements that follow them in the page. The way
 * back starts from such a line: place() finds the clicked word within its block, and
 * uniquePassage() turns that place into text which a plain search can find. Most checks compare
 * strings alone; one test needs pandoc, and the double-click test goes through PreviewPaneModel
 * with an open project.
 */
#include "app/model/preview/PreviewPaneModel.h"
#include "app/model/preview/PreviewRoutes.h"
#include "app/model/preview/PreviewSourceMarks.h"
#include "app/model/compile/tools/ToolLocations.h"

#include "tests/app/model/compile/support/CompileTestSupport.h"

using namespace velto;
using namespace velto::testing;
namespace M = PreviewSourceMarks;

namespace {

// The newline belongs to the mark, so the expected texts can join it straight to the block it
// stands for. The number counts lines of the unmarked source, so marks put in earlier do not shift
// it.
QString mark(int line) { return QStringLiteral("<div data-velto-line=\"%1\"></div>\n").arg(line); }

} // namespace

TEST(PreviewSourceMarksTest, BlocksAreMarkedWhereAMarkCannotChangeWhatTheyAre)
{
    const QString text = QStringLiteral("# Title\n\nFirst *para*\ngoes on.\n\n- one\n\n- two\n  more\n\n"
                                        "```\ncode\n\nstill code\n```\n\n$$\nx\n\ny\n$$\n\n"
                                        "Text {>>a comment\n\nover lines<<} ends.\n\nTerm\n\n:   Its definition\n\n"
                                        "    indented code\n\nLast.");
    const QString expected = QStringLiteral("# Title\n\n") + mark(2) + QStringLiteral("First *para*\ngoes on.\n\n")
        + QStringLiteral("- one\n\n- two\n  more\n\n") + mark(10)
        + QStringLiteral("```\ncode\n\nstill code\n```\n\n") + mark(16) + QStringLiteral("$$\nx\n\ny\n$$\n\n")
        + mark(22) + QStringLiteral("Text {>>a comment\n\nover lines<<} ends.\n\n") + mark(26)
        + QStringLiteral("Term\n\n:   Its definition\n\n    indented code\n\n") + mark(32) + QStringLiteral("Last.");
    EXPECT_EQ(M::marked(text, true), expected);
    // The flag decides about the opening heading: with true it stays bare, as in the text expected
    // above, and with false it gets mark(0).
    EXPECT_TRUE(M::marked(text, false).startsWith(mark(0) + QStringLiteral("# Title")));
    // Front matter stays as it is.
    EXPECT_EQ(M::marked(QStringLiteral("---\ntitle: x\n---\n\nBody."), false),
              QStringLiteral("---\ntitle: x\n---\n\n") + mark(4) + QStringLiteral("Body."));

    // pandoc's empty divisions become attributes of the next element.
    EXPECT_EQ(M::attached(QStringLiteral("<div data-velto-line=\"2\">\n\n</div>\n<p>First</p>\n"
                                         "<div data-velto-line=\"5\">\n\n</div>\n<ul>\n<li>one</li></ul>")),
              QStringLiteral("<p data-velto-line=\"2\">First</p>\n<ul data-velto-line=\"5\">\n<li>one</li></ul>"));
    // A block that gave no element (a note's text) leaves its mark to go.
    EXPECT_EQ(M::attached(QStringLiteral("<div data-velto-line=\"9\"></div>\n<div data-velto-line=\"11\">\n\n</div>\n"
                                         "<h2 id=\"s\">S</h2>")),
              QStringLiteral("<h2 data-velto-line=\"11\" id=\"s\">S</h2>"));
}

// Each mark becomes an attribute of the element after it, whatever lies
// between, and goes where none follows; what only looks like a mark stays.
TEST(PreviewSourceMarksTest, MarksAreAttachedOrDroppedWhereverTheyStand)
{
    const QString nbsp(QChar(0x00A0));
    // Of two marks in a row the nearer one wins, so 3 replaces 1 on the heading. Letter case
    // counts too: an empty <div> after a mark disappears with it, while an empty <DIV> is kept and
    // takes the 9. A value that is no number, or a further attribute such as class, makes a
    // division ordinary content.
    const struct {
        QString html;
        QString page;
    } cases[] = {
        {u"<div data-velto-line=\"1\"></div>\n<div data-velto-line=\"3\"></div>\n<h2 id=\"x\">X</h2>"_qs,
         u"<h2 data-velto-line=\"3\" id=\"x\">X</h2>"_qs},
        {u"<div data-velto-line=\"2\"></div>\n<p>a</p>\n<div data-velto-line=\"4\"></div>\n<ul>\n<li>b</li>\n</ul>"_qs,
         u"<p data-velto-line=\"2\">a</p>\n<ul data-velto-line=\"4\">\n<li>b</li>\n</ul>"_qs},
        // Nothing after it, text after it, a comment after it.
        {u"<p>a</p>\n<div data-velto-line=\"4\"></div>\n"_qs, u"<p>a</p>\n"_qs},
        {u"<div data-velto-line=\"4\"></div>\ntext"_qs, u"text"_qs},
        {u"<div data-velto-line=\"1\"></div>\n<!-- c -->\n<p>a</p>"_qs, u"<!-- c -->\n<p>a</p>"_qs},
        // Before a division: its attribute; an empty division goes with it.
        {u"<div data-velto-line=\"5\"></div>\n<div class=\"note\">\n<p>In</p>\n</div>"_qs,
         u"<div data-velto-line=\"5\" class=\"note\">\n<p>In</p>\n</div>"_qs},
        {u"<div data-velto-line=\"5\"></div>\n<div>\n</div>\n<p>x</p>"_qs, u"<p>x</p>"_qs},
        {u"<div data-velto-line=\"9\"></div><DIV>\n</DIV>"_qs, u"<DIV data-velto-line=\"9\">\n</DIV>"_qs},
        // A no-break space is a blank like any other.
        {u"<div data-velto-line=\"6\"></div>"_qs + nbsp + u"<p>y</p>"_qs, u"<p data-velto-line=\"6\">y</p>"_qs},
        {u"<p>k</p><div data-velto-line=\"7\">"_qs + nbsp + u"</div>"_qs, u"<p>k</p>"_qs},
        {u"<div data-velto-line=\"x\"></div><p>z</p><div data-velto-line=\"8\" class=\"k\"></div>"_qs,
         u"<div data-velto-line=\"x\"></div><p>z</p><div data-velto-line=\"8\" class=\"k\"></div>"_qs},
        {u"<p>No marks.</p>"_qs, u"<p>No marks.</p>"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(M::attached(c.html).toStdString(), c.page.toStdString()) << c.html.toStdString();
}

// Lines are kept exactly as they were, whatever ends or spaces them.
TEST(PreviewSourceMarksTest, MarkingKeepsEveryLineAsItWas)
{
    const QString text = u"First\r\n\r\nSecond\u2028still\n\n\u00A0\n\nThird {++new\n\nmore++} end\n\nFourth\n"_qs;
    const QString expected = mark(0) + u"First\r\n\r\n"_qs + mark(2) + u"Second\u2028still\n\n\u00A0\n\n"_qs + mark(6)
        + u"Third {++new\n\nmore++} end\n\n"_qs + mark(10) + u"Fourth\n"_qs;
    EXPECT_EQ(M::marked(text, false).toStdString(), expected.toStdString());
    EXPECT_EQ(M::marked(QString(), false), QString());
    EXPECT_EQ(M::marked(u"\n"_qs, false), u"\n"_qs);
}

// The marks as raw blocks give the page the divisions give, for every kind
// of block that takes a mark and those around them.
TEST(PreviewSourceMarksTest, RawBlockMarksGiveThePageOfDivisionMarks)
{
    ensureApplication();
    const ToolContext tools = ToolContext::current(ToolSettings());
    if (!PandocService::pandocPath(tools))
        GTEST_SKIP() << "pandoc is not installed";
    const QString text = QStringLiteral(
        "---\ntitle: A title\n---\n\n# Title\n\nFirst *para*\ngoes on.[^1]\n\n[^1]: A note.\n\n"
        "Setext heading\n--------------\n\n> A quote\n> goes on.\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n"
        "```python\nx = 1\n```\n\n~~~\ntilde\n~~~\n\n$$\nx^2\n$$\n\n- one\n\n- two\n\n1. first\n2. second\n\n"
        "Term\n\n:   Its definition\n\n| a line\n| block\n\n<!-- a comment -->\n\n<section>raw</section>\n\n"
        "::: {.note}\nInside a division.\n:::\n\n* * *\n\nText {==marked==} and ==high==.\n\n    indented code\n\nLast.");
    // Takes one form of mark through the whole path: marking, pandoc, attaching. The expectation
    // inside does not stop the test, so a failed run also shows up in the comparisons below.
    const auto page = [&](M::MarkForm form) {
        PandocService::LocalToolRun run;
        const PreviewRoutes::Outcome outcome =
            PreviewRoutes::pandocHTML(M::marked(text, true, form), PandocService::RenderSetup(), QString(), tools, run);
        EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
        return M::attached(outcome.value);
    };
    const QString divisions = page(M::MarkForm::division);
    EXPECT_EQ(page(M::MarkForm::rawBlock).toStdString(), divisions.toStdString());
    for (const QString &element : {u"<p data-velto-line=\"6\">First"_qs, u"<h2 data-velto-line=\"11\""_qs,
                                   u"<table data-velto-line=\"17\">"_qs, u"<dl data-velto-line=\"40\">"_qs,
                                   u"<p data-velto-line=\"61\">Last."_qs})
        EXPECT_TRUE(divisions.contains(element)) << element.toStdString();
}

TEST(PreviewSourceMarksTest, AClickedPlaceIsFoundAndSaidAsAPassageThatOccursOnce)
{
    const QString text = QStringLiteral("The cat sat.\n\nA dog, then the cat again and the cat ran off.\n");
    const auto second = M::place(text, 2, 1, QStringLiteral("Cat"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->location, text.indexOf(QStringLiteral("cat ran")));
    // The block holds only two appearances, so index 2 finds nothing, although the whole text has
    // three. A line past the end finds nothing either.
    EXPECT_FALSE(M::place(text, 2, 2, QStringLiteral("cat")));
    EXPECT_FALSE(M::place(text, 9, 0, QStringLiteral("cat")));
    // "cat" alone occurs three times, so the passage has to run on from the place until it occurs
    // once. The count ignores case, as the search for it does.
    const QString passage = M::uniquePassage(text, *second);
    EXPECT_TRUE(passage.startsWith(QStringLiteral("cat ran")));
    EXPECT_EQ(text.count(passage, Qt::CaseInsensitive), 1);
}

class PreviewDoubleClickTest : public CompileFixture {};

TEST_F(PreviewDoubleClickTest, ADoubleClickedWordReachesItsOwnAppearanceNotTheFirst)
{
    const BinderItem chapter = doc(u"Arrival"_qs, u"The cat sat.\n\nA dog, then the cat again and the cat ran off."_qs);
    open({folder(u"Draft"_qs, {chapter})});
    PreviewPaneModel pane(*model, prefs);
    QList<std::pair<QString, QString>> revealed;
    pane.setRevealSource([&](const QString &word, const QString &context) { revealed.append({word, context}); });
    pane.setDocument(chapter.id);
    // The second "cat" of the block that starts on line 2.
    pane.handleDoubleClick(u"cat"_qs, u"then the cat again and the cat ran off."_qs, QString(), 2, 1);
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed[0].first, u"cat"_qs);
    const QString source = model->documentText(chapter.id);
    // Searching the source for the passage must stop at the clicked word first. The context passed
    // in from the page starts earlier, at "then the cat again", and would lead to the wrong "cat".
    EXPECT_EQ(source.indexOf(revealed[0].second, 0, Qt::CaseInsensitive), source.indexOf(u"cat ran"_qs));
    // Without a source line it is what it was: the word and its context.
    pane.handleDoubleClick(u"cat"_qs, u"the cat sat"_qs, QString());
    EXPECT_EQ(revealed.last(), (std::pair{u"cat"_qs, u"the cat sat"_qs}));
}
