/*
 * Checks how the preview of an export card is made from a project. Data moves in two steps:
 * collect takes what is needed from the model and the style and bibliography paths, and gather
 * reads the files and turns that into Facts. The drawings and the summary line are then made from
 * the card and those Facts alone. So the fixture tests open a project on disk, while the plain
 * tests fill in Facts by hand and need no model.
 */
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/cards/ExportCardPreview.h"

using namespace velto;
using namespace velto::testing;

namespace {

// The engine is fixed to xelatex, so the expected summaries that name it do not depend on the
// tools installed where the tests run.
ExportCardSpec builtIn(ExportCard card)
{
    return ExportCards::spec(card, QStringLiteral("xelatex"));
}

class ExportCardPreviewTest : public CompileFixture {
protected:
    // Runs both steps in one call with a recognisable title page. It dereferences model, so a test
    // has to call open() first.
    ExportCardPreview::Facts gatherFacts(const std::optional<QString> &csl = {}, const QStringList &bibs = {})
    {
        return ExportCardPreview::gather(ExportCardPreview::collect(*model, csl, bibs), QStringLiteral("<tp/>"));
    }
};

} // namespace

TEST_F(ExportCardPreviewTest, FactsComeFromTheEligibleDocumentsInBinderOrder)
{
    // The folder is excluded but its child is not, so the two have to be judged apart: being left
    // out as a chapter must not depend on the child, nor the child's reading on the folder.
    BinderItem excludedFolder = folder(QStringLiteral("Kept out"),
                                       {doc(QStringLiteral("Child"), QStringLiteral("### Inside child\n"))},
                                       excluded());
    BinderItem research = folder(QStringLiteral("Research"), {doc(QStringLiteral("Notes"), QStringLiteral("# Notes\n"))});
    // The first document mixes each kind of markup that is counted or ignored, and the second
    // holds more headings than the preview shows. The angle brackets and the ampersand in the
    // folder title have to reach the facts unescaped; escaping belongs to the drawing step.
    open({folder(QStringLiteral("Part <One> & Two"),
                 {doc(QStringLiteral("Intro"),
                      QStringLiteral("# Intro\n## Methods {#sec:methods}\n#### Too deep\nText {>>  <<} {>>@ana<<} "
                                     "{==marked==}{>>Check this wording please, it reads oddly to me<<} "
                                     "{--gone--} {++new++}\n")),
                  doc(QStringLiteral("Two"), QStringLiteral("# A\n# B\n# C\n# D\n# E\n"))}),
          excludedFolder, doc(QStringLiteral("Loose"), QStringLiteral("plain")), research});
    // The files are written with b before a, so the expected order a.svg, b.PNG cannot come from
    // the order of creation. The upper-case ending still counts as a figure, while the text file
    // and the dot file are passed over: four files, two figures.
    writeBytes(projectFolder + QStringLiteral("/Research/b.PNG"), QByteArray(1500, 'x'));
    writeBytes(projectFolder + QStringLiteral("/Research/a.svg"), "<svg/>");
    writeBytes(projectFolder + QStringLiteral("/Research/notes.txt"), "x");
    writeBytes(projectFolder + QStringLiteral("/Research/.hidden.png"), "x");

    // The style path ends in .csl twice and both endings have to go, leaving chicago. The
    // bibliography loses only its folder and keeps its ending.
    const ExportCardPreview::Facts facts =
        gatherFacts(QStringLiteral("/styles/chicago.csl.csl"), {QStringLiteral("/p/Bibliography/refs.bib")});
    EXPECT_EQ(facts.titlePage, QStringLiteral("<tp/>"));
    // The excluded folder's title is not a chapter, but its included child is read.
    EXPECT_EQ(facts.chapters, (QStringList{QStringLiteral("Part <One> & Two"), QStringLiteral("Loose")}));
    // The list stops at six. Intro and Methods come from the first document, A to D fill the other
    // four places, and E would be the seventh. The level-four heading "Too deep" is skipped and
    // takes no place.
    EXPECT_EQ(facts.headings, (QStringList{QStringLiteral("Intro"), QStringLiteral("Methods"), QStringLiteral("A"),
                                           QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    // Two comments, as the export writes them (the white-space one counts
    // but gives no text; a highlighted passage is part of its comment); the
    // author tag counts nothing.
    EXPECT_EQ(facts.comments, 2);
    // One deletion and one insertion. The highlight around the commented passage is not a change.
    EXPECT_EQ(facts.changes, 2);
    EXPECT_EQ(facts.firstComment, QStringLiteral("Check this wording please, it reads oddly to me"));
    // An assertion that ends the test, because the next lines dereference the optional.
    ASSERT_TRUE(facts.firstChange);
    EXPECT_EQ(facts.firstChange->oldText, QStringLiteral("gone"));
    // The first change in the text is a deletion, so there is no new text. Qt compares a null and
    // an empty string as equal, so either would pass.
    EXPECT_EQ(facts.firstChange->newText, QString());
    // Ends the test on a wrong count, since at() below needs both entries to exist.
    ASSERT_EQ(facts.figures.size(), 2);
    EXPECT_EQ(facts.figures.at(0).name, QStringLiteral("a.svg"));
    EXPECT_EQ(facts.figures.at(1).name, QStringLiteral("b.PNG"));
    EXPECT_TRUE(facts.figures.at(1).size.contains(QStringLiteral("1.5"))) << facts.figures.at(1).size.toStdString();
    EXPECT_EQ(facts.csl, QStringLiteral("chicago"));
    EXPECT_EQ(facts.bibs, QStringList{QStringLiteral("refs.bib")});
}

TEST_F(ExportCardPreviewTest, AnEmptyProjectGivesOnlyTheSheetAndOnePage)
{
    // No binder items at all: the counts and lists must come out empty, not fail.
    open({});
    const ExportCardPreview::Facts facts = gatherFacts();
    EXPECT_TRUE(facts.chapters.isEmpty());
    EXPECT_TRUE(facts.headings.isEmpty());
    EXPECT_EQ(facts.comments + facts.changes, 0);
    const ExportCardSpec card = builtIn(ExportCard::manuscriptPDF);
    // The whole markup is compared, so a change to any tag, class or blank line in this drawing
    // has to be made here too. With no headings the sheet holds the title page and three grey
    // lines, and with no counts the only badge is the one for numbered sections.
    EXPECT_EQ(ExportCardPreview::pagesMock(card, facts),
              QStringLiteral("<div class=\"row\"><div class=\"sheet page\"><tp/><p class=\"l\"></p><p class=\"l\"></p>"
                             "<p class=\"l s\"></p></div><div class=\"facts\"><h3>Manuscript PDF</h3><div class=\"sub\">"
                             "Clean PDF, changes accepted</div><span class=\"badge\">numbered sections</span></div></div>"));
    // Zero words still make one page, and parts with nothing to report, such as style, changes and
    // comments, are left out, not shown as zero.
    EXPECT_EQ(ExportCardPreview::summaryLine(card, facts), QStringLiteral("PDF via xelatex · ~1 page"));
}

// The kind of drawing is chosen from the card's settings and not only from its identity: the same
// built-in card appears with different results once a setting is changed.
TEST(ExportCardPreview, TheDrawingFollowsTheCard)
{
    using Kind = ExportCardPreview::MockKind;
    struct Case {
        ExportCard card;
        // May be empty, which means the card as built in. Calling an empty std::function throws,
        // so the loop tests it first.
        std::function<void(ExportCardSpec &)> change;
        Kind kind;
    };
    // The Word card is drawn as a review because it shows changes and has inline comments. Both
    // have to be switched off before it falls back to pages, while for the Quarto Word card
    // comments alone are enough to make it a review. A top-level division of chapter or part leads
    // to the contents drawing, which is why the manuscript card changes from pages once it is set
    // to part.
    const Case cases[] = {
        {ExportCard::journalSubmission, {}, Kind::folder},
        {ExportCard::web, {}, Kind::browser},
        {ExportCard::wordForReviewers, {}, Kind::review},
        {ExportCard::quartoWord, {}, Kind::pages},
        {ExportCard::wordForReviewers,
         [](ExportCardSpec &c) {
             c.trackedChanges = QStringLiteral("reject");
             c.profile.comments = QStringLiteral("none");
         },
         Kind::pages},
        {ExportCard::quartoWord, [](ExportCardSpec &c) { c.profile.comments = QStringLiteral("both"); }, Kind::review},
        {ExportCard::thesis, {}, Kind::contents},
        {ExportCard::manuscriptPDF, [](ExportCardSpec &c) { c.topLevelDivision = QStringLiteral("part"); },
         Kind::contents},
        {ExportCard::manuscriptPDF, {}, Kind::pages},
        {ExportCard::typst, {}, Kind::pages},
    };
    for (const Case &c : cases) {
        // A new card for each case, so that an edit made for one does not carry over to the next.
        ExportCardSpec card = builtIn(c.card);
        if (c.change)
            c.change(card);
        EXPECT_EQ(ExportCardPreview::mockKind(card), c.kind) << card.id.toStdString();
    }
}

TEST(ExportCardPreview, DrawingsAndSummaries)
{
    ExportCardPreview::Facts facts;
    // One word over a full page of 450. This value serves the drawings only; the summary cases
    // below set their own.
    facts.words = 451;
    facts.changes = 3;
    facts.comments = 1;
    facts.chapters = {QStringLiteral("One"), QStringLiteral("Two")};
    // A heading that would run as a script if it reached the page unescaped.
    facts.headings = {QStringLiteral("<script>")};
    facts.csl = QStringLiteral("apa");
    // Two more than the folder drawing lists, so that its closing "more" line appears.
    for (int i = 1; i <= 6; ++i)
        facts.figures.append({QStringLiteral("fig%1.png").arg(i), QStringLiteral("1 kB")});

    // Text from the project is escaped; the page is whole and carries no script.
    const QString page = ExportCardPreview::page(builtIn(ExportCard::manuscriptPDF), facts, QStringLiteral("PDF · A&B"));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><style>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<div class=\"kind\">PDF · A&amp;B</div>")));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;script&gt;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(page.contains(QStringLiteral(".titlepage")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</body></html>")));

    // The folder line gives the full count of 6, but only four names follow, so the last line
    // reads 6 - 4 = 2 more, with an empty size.
    const QString folder = ExportCardPreview::folderMock(builtIn(ExportCard::journalSubmission), facts);
    EXPECT_TRUE(folder.contains(QStringLiteral("📁 figures/</span><span class=\"sz\">6</span>")));
    // The indent is made of no-break spaces, since HTML would collapse ordinary ones.
    EXPECT_TRUE(folder.contains(QStringLiteral("\u00A0\u00A0\u00A0fig4.png")));
    EXPECT_FALSE(folder.contains(QStringLiteral("fig5.png")));
    EXPECT_TRUE(folder.contains(QStringLiteral("…and 2 more</span><span class=\"sz\"></span>")));
    EXPECT_TRUE(folder.contains(QStringLiteral("🎚 apa.csl")));

    const QString contents = ExportCardPreview::contentsMock(builtIn(ExportCard::thesis), facts);
    // The count is the number of chapters in the facts, here two.
    EXPECT_TRUE(contents.contains(QStringLiteral("Top level compiles as chapters · 2 at the top level")));
    EXPECT_TRUE(contents.contains(QStringLiteral("<span class=\"n\">2</span>Two<span class=\"dots\"></span>"
                                                 "<span class=\"n\">14</span>")));

    ExportCardSpec review = builtIn(ExportCard::wordForReviewers);
    // A deletion with nothing put in its place. No inserted text is drawn, but the spaces on both
    // sides of it stay, which is why the expected text below has two spaces after the closing del
    // tag.
    facts.firstChange = ExportCardPreview::Facts::Change{QStringLiteral("old"), QString()};
    const QString word = ExportCardPreview::reviewMock(review, facts);
    EXPECT_TRUE(word.contains(QStringLiteral("3 tracked changes as Word revisions")));
    EXPECT_TRUE(word.contains(QStringLiteral("1 comment as bubbles")));
    EXPECT_TRUE(word.contains(QStringLiteral("Lorem ipsum dolor sit amet, <del>old</del>  elit")));
    // firstComment was never set, so a stock sentence stands in the bubble although one comment is
    // counted.
    EXPECT_TRUE(word.contains(QStringLiteral("A reviewer's note appears here.")));

    struct Case {
        ExportCard card;
        std::function<void(ExportCardSpec &)> change;
        int words;
        // Held as UTF-8 bytes and decoded with fromUtf8, because the texts contain the middle dot.
        const char *summary;
    };
    // Parts keep a fixed order: format and engine, font, style, division and contents, changes,
    // comments, figures, pages. Pages are words divided by 450 and rounded up, with at least one:
    // 0, 1 and 450 give 1, while 451 and 900 give 2. One comment is written in the singular, and
    // where it goes follows the comments setting of the profile.
    const Case cases[] = {
        {ExportCard::manuscriptPDF, {}, 451, "PDF via xelatex · apa · 3 changes accepted · comments left out · ~2 pages"},
        {ExportCard::thesis,
         [](ExportCardSpec &c) {
             c.profile.pdfEngine = QStringLiteral("lualatex");
             c.profile.mainFont = QStringLiteral("Libertinus Serif");
         },
         450, "PDF via lualatex · Libertinus Serif · apa · chapters · contents · 3 changes accepted · comments left out · ~1 page"},
        {ExportCard::wordForReviewers, {}, 0,
         "Word (.docx) · apa · 3 tracked changes shown · 1 comment in the document · ~1 page"},
        {ExportCard::wordForReviewers, [](ExportCardSpec &c) { c.profile.comments = QStringLiteral("reviewDocument"); },
         0, "Word (.docx) · apa · 3 tracked changes shown · 1 comment in a separate review file · ~1 page"},
        {ExportCard::wordForReviewers, [](ExportCardSpec &c) { c.profile.comments = QStringLiteral("both"); }, 0,
         "Word (.docx) · apa · 3 tracked changes shown · 1 comment in the document and a review file · ~1 page"},
        {ExportCard::journalSubmission, {}, 900,
         "PDF via xelatex · apa · 3 changes accepted · comments left out · 6 figures + .bib in a folder · ~2 pages"},
        {ExportCard::typstPDF, {}, 1, "PDF via Typst · apa · 3 changes accepted · comments left out · ~1 page"},
    };
    for (const Case &c : cases) {
        ExportCardSpec card = builtIn(c.card);
        if (c.change)
            c.change(card);
        // The facts are shared by all cases; only the word count is set anew each time.
        facts.words = c.words;
        EXPECT_EQ(ExportCardPreview::summaryLine(card, facts), QString::fromUtf8(c.summary));
    }
}

// A closed document's file is found where it is read, off the window's
// thread, and stays confined there: one linked out of the project is not read.
TEST_F(ExportCardPreviewTest, AClosedDocumentsFileIsFoundWhereItIsReadAndALinkOutIsNotRead)
{
    const BinderItem inside = doc(QStringLiteral("Inside"), QStringLiteral("# Kept\n"));
    BinderItem away = doc(QStringLiteral("Away"));
    // Beside the project folder, not in it, so a link to this file leads out of the project.
    const QString outside = projectFolder + QStringLiteral("/../outside.md");
    writeBytes(outside, "# Outside\n");
    const QString awayFile = projectFolder + u'/' + *away.fileName;
    // QFile::link does not replace an existing file, so the name has to be free first. The result
    // is ignored because there may be nothing to remove.
    QFile::remove(awayFile);
    // The target is absolute: a relative one would be resolved from the folder that holds the
    // link.
    ASSERT_TRUE(QFile::link(QFileInfo(outside).absoluteFilePath(), awayFile));
    open({folder(QStringLiteral("Part"), {inside, away})});

    const ExportCardPreview::Sources sources = ExportCardPreview::collect(*model, std::nullopt, {});
    // The linked document is still listed here. Collecting does not check where files lead; that
    // is left to the reading step.
    ASSERT_EQ(sources.documents.size(), 2);
    // An empty path with a file name set means the file has yet to be looked up, which gather does
    // when it reads.
    EXPECT_TRUE(sources.documents.at(0).path.isEmpty());
    EXPECT_EQ(sources.documents.at(0).fileName, *inside.fileName);
    // Only the heading of the inside file comes back. The heading "Outside" would appear here if
    // the link had been followed.
    EXPECT_EQ(ExportCardPreview::gather(sources, QString()).headings, QStringList{QStringLiteral("Kept")});
}
