// list_comments: open comments with their replies, and suggested changes.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "support/McpFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using velto::VeltoMCPWorkspace;
using mcptest::call;
using mcptest::doc;
using mcptest::folder;

namespace {

// Writes a small project into a temporary folder before each test and compares the text that
// list_comments returns for it, in most cases the whole reply. SetUp puts the files on disk first,
// then each test opens its own workspace on `project` and calls the tool with or without a
// document. The last test replaces the chapter before its call, to reach the limit on one reply.
class CommentListing : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project;

    void SetUp() override
    {
        // Replies show the first eight digits of an id in lower case, so A0000000-0000-... is
        // listed as a0000000. The three documents besides Chapter are there for what a call
        // without `document` leaves out.
        const QJsonArray items{
            doc("A0000000-0000-4000-8000-000000000001", "Chapter", "ch.md"),
            doc("B0000000-0000-4000-8000-000000000002", "Only highlight", "hl.md"),
            doc("C0000000-0000-4000-8000-000000000003", "Paper", "paper.tex"),
            folder("10000000-0000-4000-8000-000000000000", "Trash",
                   {doc("20000000-0000-4000-8000-000000000004", "Binned", "binned.md")}),
        };
        project = mcptest::writeProject(dir.path(), "C.velto", "C", items);
        // Longer than the 200 characters of a change that the listing quotes: the expected text
        // holds 200 x's and then the closing quotation mark, with no sign of the cut.
        const QString longText(250, QChar('x'));
        mcptest::writeFile(
            project + "/ch.md",
            ("{==The harbour was quiet==}{>>Ed (2024-05-01 10:00): Lovely. \u21A9 Ann (2024-05-02 11:00): Agreed.<<}\n"
             "{>>Ed (2024-05-01 10:05) [resolved]: Done.<<}\n"
             "{>>No head at all<<}\n"
             "{==a {--very --}long quote==}{>>Ed (2024-05-03 09:00): Trim?<<}\n"
             "{~~old~>new~~}{>>@Editor<<} and {++" + longText + "++} and {--gone--}\n").toUtf8());
        mcptest::writeFile(project + "/hl.md", "{==just a highlight==}");
        mcptest::writeFile(project + "/paper.tex", "{++tex++}");
        mcptest::writeFile(project + "/binned.md", "{++binned++}");
    }
};

} // namespace

TEST_F(CommentListing, CommentsRepliesAndChanges)
{
    const VeltoMCPWorkspace workspace({project}, {});
    // Only Chapter appears, although Paper and Binned each hold an insertion; the next test gets
    // those by naming them. Comments come before changes, and the deletion inside the last
    // highlight counts twice: its word is dropped from the quote ("a long quote") and it has an
    // entry of its own.
    const QString expected = QString::fromUtf8(
        "## Chapter (id a0000000)\n"
        "- Comment by Ed, 2024-05-01 10:00 on \u201CThe harbour was quiet\u201D: Lovely.\n"
        "    \u21A9 Ann (2024-05-02 11:00): Agreed.\n"
        "- Comment by unknown: No head at all\n"
        "- Comment by Ed, 2024-05-03 09:00 on \u201Ca long quote\u201D: Trim?\n"
        "- Suggested deletion: \u201Cvery \u201D\n"
        "- Suggested change by Editor: \u201Cold\u201D \u2192 \u201Cnew\u201D\n"
        "- Suggested insertion: \u201C") + QString(200, QChar('x')) + QString::fromUtf8("\u201D\n"
        "- Suggested deletion: \u201Cgone\u201D");
    EXPECT_EQ(call(workspace, "list_comments").text, expected);

    // The line breaks on both sides make sure the resolved comment is a full line between other
    // entries, not a part of one.
    const QString resolved = call(workspace, "list_comments", {{"include_resolved", true}}).text;
    EXPECT_TRUE(resolved.contains("\n- Comment by Ed, 2024-05-01 10:05 [resolved]: Done.\n"));
}

TEST_F(CommentListing, NamedDocumentsAndNothingFound)
{
    const VeltoMCPWorkspace workspace({project}, {});
    // A highlight with no comment attached is not an entry, so the reply is the one for a document
    // with nothing open.
    EXPECT_EQ(call(workspace, "list_comments", {{"document", "Only highlight"}}).text,
              "No open comments or suggested changes.");
    EXPECT_EQ(call(workspace, "list_comments", {{"document", "Paper"}}).text,
              QString::fromUtf8("## Paper (id c0000000)\n- Suggested insertion: \u201Ctex\u201D"));
    EXPECT_EQ(call(workspace, "list_comments", {{"document", "Binned"}}).text,
              QString::fromUtf8("## Trash / Binned (id 20000000)\n- Suggested insertion: \u201Cbinned\u201D"));
    // A name of spaces alone is treated like a missing one and gives an error, not a listing of
    // the whole project.
    const auto blank = call(workspace, "list_comments", {{"document", "  "}});
    EXPECT_TRUE(blank.isError);
    EXPECT_EQ(blank.text, "Pass `document`: a document's id (from get_binder) or its exact title.");
}

TEST_F(CommentListing, ALongListingStopsAtItsBoundAndCountsTheRest)
{
    // 700 comments and 700 changes: the reply lists the first 1000 entries
    // in document order and says how many more there are.
    QByteArray text;
    for (int i = 0; i < 700; ++i)
        text += "Line {==p" + QByteArray::number(i) + "==}{>>Ed (2024-05-01 10:00): r" + QByteArray::number(i) +
                "<<} and {++a" + QByteArray::number(i) + "++}{>>@Rev<<}.\n";
    mcptest::writeFile(project + "/ch.md", text);
    const QString result = call(VeltoMCPWorkspace({project}, {}), "list_comments", {{"document", "Chapter"}}).text;
    const QStringList lines = result.split('\n');
    // One heading, 1000 entries, then an empty line and the closing notice: 1003 lines.
    ASSERT_EQ(lines.size(), 1 + 1000 + 2);
    EXPECT_EQ(lines[0], "## Chapter (id a0000000)");
    EXPECT_EQ(lines[1], QString::fromUtf8("- Comment by Ed, 2024-05-01 10:00 on \u201Cp0\u201D: r0"));
    // The heading takes index 0, so an index is also the number of its entry. All 700 comments
    // come first, although the text alternates comments and insertions; that leaves room for 300
    // changes, a0 to a299, and 1400 - 1000 = 400 for the notice.
    EXPECT_EQ(lines[700], QString::fromUtf8("- Comment by Ed, 2024-05-01 10:00 on \u201Cp699\u201D: r699"));
    EXPECT_EQ(lines[701], QString::fromUtf8("- Suggested insertion by Rev: \u201Ca0\u201D"));
    EXPECT_EQ(lines[1000], QString::fromUtf8("- Suggested insertion by Rev: \u201Ca299\u201D"));
    EXPECT_EQ(lines[1001], "");
    EXPECT_EQ(lines[1002], "[400 more comments and suggested changes are not listed: one reply holds at most 1000 "
                           "entries or 400000 characters. Pass `document` to list one document at a time.]");
}
