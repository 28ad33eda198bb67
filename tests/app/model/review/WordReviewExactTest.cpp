// A reviewer's changes come in exactly as the reviewer made them: the
// blanks at their edges where Word had them, changes inside and across
// emphasis placed as in plain text, paragraph marks inserted and deleted,
// and comment threads whose replies loop or lie on no passage. Each Word
// file is written as LibreOffice writes one, and pandoc converts it for
// real.

#include "ReviewTestSupport.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/review/ImportSummaryDocuments.h"
#include "app/model/review/WordReviewImport.h"
#include "tests/QStringPrinting.h"
#include "tests/app/model/review/WordTestPackages.h"

namespace velto::testing {
namespace {

// Runs of a paragraph as a word processor writes them.
QString run(const QString &text, const QString &properties = QString())
{
    // The xml:space attribute makes a reader keep blanks at the edges of the text; without it " a
    // little" could come through as "a little" and the cases about edge blanks would test nothing.
    // The text goes into the XML unescaped, so callers must pass none that holds "&" or "<".
    return u"<w:r>"_qs + (properties.isEmpty() ? QString() : u"<w:rPr>"_qs + properties + u"</w:rPr>"_qs)
        + u"<w:t xml:space=\"preserve\">"_qs + text + u"</w:t></w:r>"_qs;
}

// Gives a whole tracked deletion, run included, so it stands beside run() in a paragraph and is
// not passed to it.
QString deleted(const QString &text, const QString &properties = QString(), const QString &author = u"Ann"_qs)
{
    // Deleted text sits in w:delText where live text sits in w:t, which is why this builds its own
    // run instead of calling run(). The properties go on the run inside w:del, so a deletion can
    // itself be italic.
    return u"<w:del w:id=\"7\" w:author=\""_qs + author + u"\" w:date=\"2024-03-05T14:30:00Z\"><w:r>"_qs
        + (properties.isEmpty() ? QString() : u"<w:rPr>"_qs + properties + u"</w:rPr>"_qs)
        + u"<w:delText xml:space=\"preserve\">"_qs + text + u"</w:delText></w:r></w:del>"_qs;
}

QString inserted(const QString &text, const QString &properties = QString(), const QString &author = u"Ann"_qs)
{
    // Inserted text is an ordinary w:t run, so run() builds it and only the w:ins wrapper is
    // added.
    return u"<w:ins w:id=\"8\" w:author=\""_qs + author + u"\" w:date=\"2024-03-05T14:30:00Z\">"_qs
        + run(text, properties) + u"</w:ins>"_qs;
}

// The runs are joined as given, with nothing between them: each blank the paragraph needs must be
// in one of the runs.
QString paragraph(const QString &runs, const QString &markProperties = QString())
{
    // Properties inside w:pPr belong to the paragraph mark, not to the text. A w:ins or w:del put
    // here therefore tracks the break at the end of this paragraph and leaves its words unmarked.
    return u"<w:p>"_qs + (markProperties.isEmpty() ? QString() : u"<w:pPr><w:rPr>"_qs + markProperties + u"</w:rPr></w:pPr>"_qs)
        + runs + u"</w:p>"_qs;
}

// The emphasis constants are run properties, to be passed as the second argument of run(),
// deleted() or inserted().
const QString italic = u"<w:i/>"_qs;
const QString bold = u"<w:b/>"_qs;
// An empty element for the markProperties of paragraph(), unlike inserted(), which wraps text. It
// belongs on the paragraph before the new break: in "a paragraph split in two" the first half
// carries it.
const QString insertedMark = u"<w:ins w:id=\"9\" w:author=\"Ann\" w:date=\"2024-03-05T14:30:00Z\"/>"_qs;
// Put on the first of two paragraphs, this removes the break between them, so accepting it joins
// the second onto the first.
const QString deletedMark = u"<w:del w:id=\"9\" w:author=\"Ann\" w:date=\"2024-03-05T14:30:00Z\"/>"_qs;

class WordReviewExactTest : public ReviewFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the calls below use what it prepares.
        ReviewFixture::SetUp();
        tools = ToolContext::current(ToolSettings());
        // A skip here leaves SetUp at once and the test body does not run, so a machine without
        // pandoc reports skipped tests and not failures.
        if (!PandocService::pandocPath(tools))
            GTEST_SKIP() << "pandoc is not installed";
        // The chapter must exist before the folder that lists it. Its text does not matter, since
        // import() replaces it before each Word file is read.
        chapter = add(u"Chapter"_qs, u"Placeholder.\n"_qs);
        items = {folder(u"Draft"_qs, {chapter})};
        openItems();
    }

    // The review in a Word file with this body, imported into the chapter.
    QString import(const WordParts &parts, const QString &chapterText)
    {
        // The chapter gets its text before the import starts, as the reviewer's changes are placed
        // against it. This also wipes the marks left by the case before, so the cases of one test
        // can share a chapter.
        model->setDocumentText(chapterText, chapter.id);
        // Counting up gives each import of a test a file of its own, review-1.docx, review-2.docx
        // and so on.
        const QString path = temp.filePath(u"review-%1.docx"_qs.arg(++files));
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and
        // this one returns the text.
        EXPECT_TRUE(writeWordPackage(parts, path));
        // This local hides the free function run() for the rest of the method, so Word runs have
        // to be built by the caller.
        WordReviewImport run(*model, path, nullptr);
        run.start();
        // The message and the chapter are read only after the import reports that it has finished;
        // read sooner, they could still be those from before the changes.
        waitUntil([&] { return run.stage() == WordReviewImport::Stage::finished; }, 60000);
        // The model outlives this import, so the flag is lowered here and the next import of the
        // same test does not begin with it raised.
        model->setErrorPresented(false);
        // Kept in the fixture because the import object ends with this method, while the tests
        // check the message afterwards.
        message = run.message();
        return textOf(chapter);
    }

    // Searches the whole binder for the summary title, then takes the first entry under it that is
    // not a folder. A match without a document does not end the search, and nullopt means that no
    // summary document was found.
    std::optional<QString> summaryText()
    {
        for (const auto &[item, depth] : model->root().flattened(0))
            if (item.title == ImportSummaryDocuments::summaryTitle)
                for (const auto &[entry, d] : item.flattened(0))
                    if (!entry.isFolder)
                        return model->documentText(entry.id);
        return std::nullopt;
    }

    ToolContext tools;
    BinderItem chapter;
    // Holds the message of the latest import only; each call of import() overwrites it.
    QString message;
    int files = 0;
};

TEST_F(WordReviewExactTest, ChangesComeInWithTheirBlanksAndAcrossEmphasisTable)
{
    // One field, text, serves twice: it is the chapter before the import and also what rejecting
    // all changes must give back. Blanks are kept, not tidied: taking "much" from "was much
    // smaller" leaves two blanks. Where "stung " and the italic "a" go from "it stung *a little*",
    // the blank before "little" moves out of the emphasis, giving "it  *little*", because an
    // asterisk followed by a blank opens no emphasis in Markdown. Joining two paragraphs likewise
    // adds no blank, so "stone." and "Exactly" meet as "stone.Exactly".
    struct Case {
        const char *name;
        QString body;
        QString text;
        QString accepted;
    } cases[] = {
        {"a deletion with its leading blank",
         paragraph(run(u"Nobody met her, and still it stung"_qs) + deleted(u" a little"_qs)
                   + run(u", the way cold water stings."_qs)),
         u"Nobody met her, and still it stung a little, the way cold water stings.\n"_qs,
         u"Nobody met her, and still it stung, the way cold water stings.\n"_qs},
        {"a deletion with its trailing blank",
         paragraph(run(u"The ferry left "_qs) + deleted(u"Orla "_qs) + run(u"on the quay with two suitcases."_qs)),
         u"The ferry left Orla on the quay with two suitcases.\n"_qs,
         u"The ferry left on the quay with two suitcases.\n"_qs},
        // A blank the reviewer's copy holds as a no-break space (pandoc
        // writes "[\\ a little]" so) stands for the chapter's own blank.
        {"a deletion with its leading no-break blank",
         paragraph(run(u"Nobody met her, and still it stung"_qs) + deleted(u"\u00A0a little"_qs)
                   + run(u", the way cold water stings."_qs)),
         u"Nobody met her, and still it stung a little, the way cold water stings.\n"_qs,
         u"Nobody met her, and still it stung, the way cold water stings.\n"_qs},
        {"a deletion with its trailing no-break blank",
         paragraph(run(u"The ferry left "_qs) + deleted(u"Orla\u00A0"_qs) + run(u"on the quay with two suitcases."_qs)),
         u"The ferry left Orla on the quay with two suitcases.\n"_qs,
         u"The ferry left on the quay with two suitcases.\n"_qs},
        {"a word deleted alone keeps both blanks",
         paragraph(run(u"The island was "_qs) + deleted(u"much"_qs) + run(u" smaller than the map had promised."_qs)),
         u"The island was much smaller than the map had promised.\n"_qs,
         u"The island was  smaller than the map had promised.\n"_qs},
        {"an insertion at a paragraph's end",
         paragraph(run(u"At the end of the day"_qs) + inserted(u" It was 1911."_qs))
             + paragraph(run(u"She sorted them by postmark."_qs)),
         u"At the end of the day\n\nShe sorted them by postmark.\n"_qs,
         u"At the end of the day It was 1911.\n\nShe sorted them by postmark.\n"_qs},
        {"an insertion at the document's end",
         paragraph(run(u"The key was under the third stone"_qs) + inserted(u", exactly there."_qs)),
         u"The key was under the third stone\n"_qs, u"The key was under the third stone, exactly there.\n"_qs},
        {"a deletion inside italic text",
         paragraph(run(u"Each bundle began with the same line: "_qs)
                   + run(u"If you are reading this, the light is "_qs, italic) + deleted(u"still "_qs, italic)
                   + run(u"dark."_qs, italic)),
         u"Each bundle began with the same line: *If you are reading this, the light is still dark.*\n"_qs,
         u"Each bundle began with the same line: *If you are reading this, the light is dark.*\n"_qs},
        {"an insertion inside italic text",
         paragraph(run(u"Each bundle began with the same line: "_qs) + run(u"If you are reading this, the "_qs, italic)
                   + inserted(u"lamp or the "_qs, italic) + run(u"light is still dark."_qs, italic)),
         u"Each bundle began with the same line: *If you are reading this, the light is still dark.*\n"_qs,
         u"Each bundle began with the same line: *If you are reading this, the lamp or the light is still dark.*\n"_qs},
        {"a deletion from plain text into italic text",
         paragraph(run(u"Nobody met her, and still it "_qs) + deleted(u"stung "_qs) + deleted(u"a"_qs, italic)
                   + run(u" little"_qs, italic) + run(u", the way cold water stings."_qs)),
         u"Nobody met her, and still it stung *a little*, the way cold water stings.\n"_qs,
         u"Nobody met her, and still it  *little*, the way cold water stings.\n"_qs},
        {"a deletion from italic text into plain text",
         paragraph(run(u"Nobody met her, and still it stung "_qs) + run(u"a "_qs, italic) + deleted(u"little"_qs, italic)
                   + deleted(u", the"_qs) + run(u" way cold water stings."_qs)),
         u"Nobody met her, and still it stung *a little*, the way cold water stings.\n"_qs,
         u"Nobody met her, and still it stung *a*  way cold water stings.\n"_qs},
        {"a replacement of a phrase holding emphasis",
         paragraph(run(u"It was "_qs) + deleted(u"the "_qs) + deleted(u"grey"_qs, italic) + deleted(u" water"_qs)
                   + inserted(u"the "_qs) + inserted(u"dark"_qs, bold) + inserted(u" water"_qs)
                   + run(u" that she saw first."_qs)),
         u"It was the *grey* water that she saw first.\n"_qs,
         u"It was the **dark** water that she saw first.\n"_qs},
        {"an inserted paragraph after a paragraph",
         paragraph(run(u"The key was under the third stone."_qs), insertedMark)
             + paragraph(inserted(u"It was 1911."_qs)) + paragraph(run(u"She sorted them by postmark."_qs)),
         u"The key was under the third stone.\n\nShe sorted them by postmark.\n"_qs,
         u"The key was under the third stone.\n\nIt was 1911.\n\nShe sorted them by postmark.\n"_qs},
        {"a paragraph split in two",
         paragraph(run(u"The key was under the third stone."_qs), insertedMark)
             + paragraph(run(u"Exactly where the letter said it would be."_qs)),
         u"The key was under the third stone. Exactly where the letter said it would be.\n"_qs,
         u"The key was under the third stone.\n\n Exactly where the letter said it would be.\n"_qs},
        {"two paragraphs joined",
         paragraph(run(u"The key was under the third stone."_qs), deletedMark)
             + paragraph(run(u"Exactly where the letter said it would be."_qs)),
         u"The key was under the third stone.\n\nExactly where the letter said it would be.\n"_qs,
         u"The key was under the third stone.Exactly where the letter said it would be.\n"_qs},
    };
    for (const Case &c : cases) {
        // The two empty strings are the comments and their reply links, which these cases do
        // without.
        const QString text = import({c.body, QString(), QString()}, c.text);
        // Accepting alone would also pass if the import simply wrote the reviewer's text over the
        // chapter. Rejecting as well proves that the changes came in as marks and that the
        // chapter's own text is still whole beneath them.
        EXPECT_EQ(CriticMarkup::accept(text), c.accepted) << c.name << "\n" << text.toStdString();
        EXPECT_EQ(CriticMarkup::reject(text), c.text) << c.name << "\n" << text.toStdString();
        // The number of edits is left open: the table fixes the resulting text, not how many marks
        // a change such as the "grey" to "dark" replacement is split into.
        EXPECT_TRUE(message.startsWith(u"Imported 0 comments and "_qs)) << c.name << ": " << message.toStdString();
        // An edit that found no place would be reported in the message, so this keeps a case from
        // passing with a change left aside.
        EXPECT_FALSE(message.contains(u"couldn't be matched"_qs)) << c.name << ": " << message.toStdString();
    }
}

// 0, 1 and 2 answer each other in a ring (the link of 1 met first), 3
// answers itself, 4 answers 1, 5 answers 3 and 6 answers 5; only 0 is on a
// passage of the document.
TEST_F(WordReviewExactTest, AReplyLoopIsRootedAtTheCommentOnAPassageAndNoThreadIsDropped)
{
    QString comments;
    // The position in this list is the comment's id, which the links and the expected replies
    // below rely on.
    const QStringList bodies{u"Lovely image; keep it."_qs, u"Agreed."_qs,     u"Me too."_qs,   u"Check the date."_qs,
                             u"Later."_qs,                 u"It is 1911."_qs, u"Thanks."_qs};
    // The first arg() fills every %1 with the index, so comment 3 gets id 3, author "Reader 3",
    // minute 03 and paragraph id C3. The minute is written as a zero and the index, which holds
    // for ids up to 9.
    for (int i = 0; i < bodies.size(); ++i)
        comments += u"<w:comment w:id=\"%1\" w:author=\"Reader %1\" w:date=\"2024-03-05T14:0%1:00Z\"><w:p "
                    "w14:paraId=\"C%1\"><w:r><w:t>%2</w:t></w:r></w:p></w:comment>"_qs.arg(i).arg(bodies.at(i));
    QString extended;
    // Each pair is a child and the comment it answers, tied by the paragraph ids given above and
    // not by the comment ids. The pair 0 and 2 closes the ring, so following parents from 1 goes
    // to 0, 2 and back to 1 without meeting a root.
    for (const auto &[child, parent] :
         {std::pair{1, 0}, std::pair{2, 1}, std::pair{0, 2}, std::pair{3, 3}, std::pair{4, 1}, std::pair{5, 3},
          std::pair{6, 5}})
        extended += u"<w15:commentEx w15:paraId=\"C%1\" w15:paraIdParent=\"C%2\"/>"_qs.arg(child).arg(parent);
    // The range around "a box of seed packets" has id 0 alone, so the other six comments can reach
    // the chapter only through their links.
    const QString body = paragraph(run(u"The ferry left Orla on the quay with "_qs)
                                   + u"<w:commentRangeStart w:id=\"0\"/>"_qs + run(u"a box of seed packets"_qs)
                                   + u"<w:commentRangeEnd w:id=\"0\"/><w:r><w:commentReference w:id=\"0\"/></w:r>"_qs
                                   + run(u" she had not meant to bring."_qs));
    const QString text =
        import({body, comments, extended}, u"The ferry left Orla on the quay with a box of seed packets she had not "
                                           "meant to bring.\n"_qs);
    // Comments 1, 2 and 4 hang on 0 and make the three replies. Comments 3, 5 and 6 are not in
    // these counts, as their thread has no passage to go to.
    EXPECT_TRUE(message.startsWith(u"Imported 1 comment, 3 replies, and 0 suggested edits."_qs)) << message.toStdString();
    const QList<InlineComment> placed = InlineComments::parse(text);
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(placed.size(), 1) << text.toStdString();
    EXPECT_EQ(placed[0].body, u"Lovely image; keep it."_qs);
    EXPECT_EQ(placed[0].quote(), u"a box of seed packets"_qs);
    QStringList replies;
    for (const InlineComment::Reply &reply : placed[0].replies)
        replies.append(reply.text);
    // The replies form one flat list: "Later." answers comment 1, not 0, yet stands beside the
    // others and after them.
    EXPECT_EQ(replies, (QStringList{u"Agreed."_qs, u"Me too."_qs, u"Later."_qs}));
    // The thread on no passage is listed with its replies.
    const std::optional<QString> summary = summaryText();
    // Fatal, since the optional is dereferenced next.
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->contains(u"Check the date."_qs)) << summary->toStdString();
    EXPECT_TRUE(summary->contains(u"It is 1911."_qs)) << summary->toStdString();
    // This comment answers a reply, not the root, so it shows that the whole chain from 6 through
    // 5 to 3 is listed.
    EXPECT_TRUE(summary->contains(u"Thanks."_qs)) << summary->toStdString();
}

} // namespace
} // namespace velto::testing
