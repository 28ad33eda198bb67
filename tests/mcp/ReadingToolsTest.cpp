// list_projects, get_binder and read_document.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "support/McpFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using velto::VeltoMCPWorkspace;
using mcptest::call;
using mcptest::doc;
using mcptest::folder;

namespace {

// Drives list_projects, get_binder and read_document through call on a small project written to
// disk, and compares the replies with expected text, mostly whole. The fixture writes a new
// project before each test, and a test that needs other content rewrites ch.md or adds a second
// project before it builds its workspace. A workspace is given the path of one project, of the
// folder that holds it, or nothing. Refusals come back as ordinary outcomes with isError set and a
// sentence as text, so both are checked.
const QString draftID = "10000000-0000-4000-8000-000000000000";
// Upper case here, while the replies show ids in lower case. The other documents share its first
// eight digits, so the short form 3f2a1b00 in the binder does not tell them apart.
const QString chapterID = "3F2A1B00-0000-4000-8000-000000000001";

// GoogleTest makes a new fixture object for each test, so each test has its own folder, which
// QTemporaryDir deletes at the end. `project` is the path writeProject returns, and the document
// files go below it.
class ReadingTools : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project;

    void SetUp() override
    {
        // Each item stands for a binder case: Missing names gone.md, which is not written,
        // Untitled card has no file name, and Photo is a resource in a subfolder. The expected
        // texts depend on the titles, order and word counts here, so a new item changes several of
        // them.
        const QJsonArray items{
            folder(draftID, "Draft",
                   {doc(chapterID, "Chapter", "ch.md",
                        {{"label", "Red"}, {"status", "Draft"}, {"synopsis", "  First line\nsecond line \n"}}),
                    doc("3F2A1B00-0000-4000-8000-000000000002", "Notes", "notes.md", {{"sectionType", "Notes"}}),
                    doc("3F2A1B00-0000-4000-8000-000000000003", "Aside", "aside.md", {{"includeInCompile", false}}),
                    doc("3F2A1B00-0000-4000-8000-000000000004", "Missing", "gone.md"),
                    doc("3F2A1B00-0000-4000-8000-000000000005", "Untitled card", QString())},
                   {{"status", "Done"}, {"includeInCompile", false}}),
            doc("3F2A1B00-0000-4000-8000-000000000006", "Refs", "refs.bib"),
            doc("3F2A1B00-0000-4000-8000-000000000007", "Photo", "img/photo.png", {{"isResource", true}}),
            folder("20000000-0000-4000-8000-000000000000", "Trash",
                   {doc("3F2A1B00-0000-4000-8000-000000000008", "Old", "old.md")}),
        };
        project = mcptest::writeProject(dir.path(), "Book.velto", "My Book", items, {{"authors", "A. Writer"}});
        // Accepted, this reads "One two three.", and in the original view "One threefour.". Both
        // are 15 characters with the line feed, so the body is needed to tell the views apart; as
        // stored it has 31.
        mcptest::writeFile(project + "/ch.md", "One {++two ++}three{--four--}.\n");
        mcptest::writeFile(project + "/notes.md", "a b c");
        mcptest::writeFile(project + "/aside.md", "x y");
        mcptest::writeFile(project + "/refs.bib", "@book{k, title={T}}");
        // Four words, more than the compiled total of 3, so a total that took in the Trash would
        // show.
        mcptest::writeFile(project + "/old.md", "old old old old");
    }
};

} // namespace

TEST_F(ReadingTools, ListProjectsCountsDocumentsAndMarksUnreadableOnes)
{
    // With e2ee set the project must still be listed, but by path and with a reason in place of
    // its title and count.
    mcptest::writeProject(dir.path(), "Sealed.velto", "x", {}, {{"e2ee", 1}});
    const VeltoMCPWorkspace workspace({dir.path()}, {});
    // The fixture has eight items that are not folders, and five of them count as documents here.
    EXPECT_EQ(call(workspace, "list_projects").text,
              QString::fromUtf8("- Book \u2014 \u201CMy Book\u201D, 5 documents \u2014 ") + project + "\n" +
                  QString::fromUtf8("- Sealed \u2014 ") + dir.path() +
                  "/Sealed.velto (can't be read: encrypted or not downloaded)");
    EXPECT_EQ(call(VeltoMCPWorkspace({}, {}), "list_projects").text,
              "No Velto projects are available. Start velto-mcp with the path of a .velto project, or of a folder "
              "that contains projects.");
}

TEST_F(ReadingTools, BinderOutline)
{
    const VeltoMCPWorkspace workspace({project}, {});
    // The total of 3 has room for one three-word document, so Chapter and Notes can't both be in
    // it, and Aside and Refs with 2 words each add nothing. Draft's own includeInCompile of false
    // does not shut out the documents inside it. A document whose file can't be read shows the
    // file name in place of a word count, and the line break in the synopsis becomes a space.
    const QString expected =
        "Project: My Book\nAuthors: A. Writer\nWords in compiled documents: 3\n\n"
        "- [folder] Draft  {status: Done}\n"
        "  - [doc] Chapter  (id 3f2a1b00, 3 words)  {label: Red, status: Draft}\n"
        "    synopsis: First line second line\n"
        "  - [doc] Notes  (id 3f2a1b00, 3 words)\n"
        "  - [doc] Aside  (id 3f2a1b00, 2 words)  {not compiled}\n"
        "  - [doc] Missing  (id 3f2a1b00, gone.md)\n"
        "  - [doc] Untitled card  (id 3f2a1b00)\n"
        "- [doc] Refs  (id 3f2a1b00, 2 words)\n"
        "- [file] Photo  (id 3f2a1b00, photo.png)";
    EXPECT_EQ(call(workspace, "get_binder").text, expected);

    // The Trash comes last and its words stay out of the total.
    const QString withTrash = call(workspace, "get_binder", {{"include_trash", true}}).text;
    EXPECT_TRUE(withTrash.endsWith("\n- [folder] Trash\n  - [doc] Old  (id 3f2a1b00, 4 words)"));
    EXPECT_TRUE(withTrash.contains("Words in compiled documents: 3\n"));
}

TEST_F(ReadingTools, ReadDocumentViewsAndRefusals)
{
    const VeltoMCPWorkspace workspace({project}, {});
    // The heading gives the folder path, and the id is the full one in lower case. The character
    // count that follows is that of the chosen view.
    const QString head = "# Draft / Chapter\n(id 3f2a1b00-0000-4000-8000-000000000001, view: ";
    EXPECT_EQ(call(workspace, "read_document", {{"document", "chapter"}}).text,
              head + "accepted, 15 characters)\n\nOne two three.\n");
    EXPECT_EQ(call(workspace, "read_document", {{"document", "3f2a1b00-0000-4000-8000-000000000001"}, {"view", "original"}}).text,
              head + "original, 15 characters)\n\nOne threefour.\n");
    // The count in the header is that of the whole view, 31, even though the page holds 3
    // characters.
    EXPECT_EQ(call(workspace, "read_document", {{"document", "Chapter"}, {"view", "raw"}, {"max_chars", 3}}).text,
              head + "raw, 31 characters)\n\nOne\n\n[Truncated at character 3 of 31. Call again with offset 3 for the rest.]");

    // Offsets count from 0, so in a document of 15 characters 14 is the last one allowed and 15 is
    // refused. View names are matched with their case, unlike titles.
    const struct {
        QJsonObject arguments;
        QString message;
    } refusals[] = {
        {{{"document", "Chapter"}, {"view", "Raw"}}, "`view` must be \"accepted\", \"original\" or \"raw\"."},
        {{{"document", "Chapter"}, {"offset", 15}}, "`offset` 15 is past the end of the document (15 characters)."},
        {{{"document", "Photo"}}, QString::fromUtf8("\u201CPhoto\u201D is not a text document (img/photo.png).")},
        {{{"document", "Untitled card"}}, QString::fromUtf8("\u201CUntitled card\u201D is not a text document (no file).")},
        {{{"document", "Missing"}}, QString::fromUtf8("Couldn't read \u201CMissing\u201D. If the project is in a cloud folder, the "
                                                      "file may not be downloaded to this computer yet.")},
        {{{"document", "Chapter"}, {"project", "Nope"}}, QString::fromUtf8("No project named \u201CNope\u201D. Available: Book")},
    };
    for (const auto &refusal : refusals) {
        const auto outcome = call(workspace, "read_document", refusal.arguments);
        EXPECT_TRUE(outcome.isError);
        EXPECT_EQ(outcome.text, refusal.message);
    }
}

TEST_F(ReadingTools, PagingCountsCharacters)
{
    // 100 characters, every one a letter with a combining mark (two UTF-16 units).
    QString text;
    // Character k starts at UTF-16 unit 2k, which is where the positions in the expected texts
    // come from. Code that counted units would see 200 characters.
    for (int i = 0; i < 100; ++i)
        text += QChar(u'a' + i % 26) + QString(QChar(0x0301));
    mcptest::writeFile(project + "/ch.md", text.toUtf8());
    const VeltoMCPWorkspace workspace({project}, {});
    // Takes a QJsonValue so that a test can pass an int, a double, or Undefined to leave max_chars
    // out of the call.
    auto page = [&](int offset, QJsonValue maxChars) {
        QJsonObject arguments{{"document", "Chapter"}, {"offset", offset}};
        if (!maxChars.isUndefined())
            arguments.insert("max_chars", maxChars);
        const QString result = call(workspace, "read_document", arguments).text;
        // Drops the header: the first blank line ends it, and the text itself has no line feed.
        return result.mid(result.indexOf("\n\n") + 2);
    };
    // Characters 40 to 89 are units 80 to 179, and the next page starts at 90.
    EXPECT_EQ(page(40, 50), text.mid(80, 100) +
                                "\n\n[Truncated at character 90 of 100. Call again with offset 90 for the rest.]");
    // 40 + 60 reaches the end exactly, so no truncation note follows.
    EXPECT_EQ(page(40, 60), text.mid(80));
    EXPECT_EQ(page(99, QJsonValue::Undefined), text.mid(198));
    // A double without a fraction passes as a whole number; 1.5 is refused in the next test.
    EXPECT_EQ(page(0, 40.0), text.left(80) + "\n\n[Truncated at character 40 of 100. Call again with offset 40 for the rest.]");
}

// Arguments of a type or a value the schema does not allow are refused with
// a sentence, never taken for another value or left out in silence.
TEST_F(ReadingTools, ArgumentsTheSchemaRefusesAreRefused)
{
    const VeltoMCPWorkspace workspace({project}, {});
    // No value is converted: the text "10" is not a number, true is not 1 and 1 is not true. The
    // lowest value is 1 for `max_chars` and `limit`, but 0 for `offset`.
    const struct {
        const char *tool;
        QJsonObject arguments;
        QString message;
    } cases[] = {
        {"read_document", {{"document", "Chapter"}, {"max_chars", -1}}, "`max_chars` must be a whole number of at least 1."},
        {"read_document", {{"document", "Chapter"}, {"max_chars", 0}}, "`max_chars` must be a whole number of at least 1."},
        {"read_document", {{"document", "Chapter"}, {"max_chars", "10"}}, "`max_chars` must be a whole number of at least 1."},
        {"read_document", {{"document", "Chapter"}, {"max_chars", 1.5}}, "`max_chars` must be a whole number of at least 1."},
        {"read_document", {{"document", "Chapter"}, {"offset", -5}}, "`offset` must be a whole number of at least 0."},
        {"read_document", {{"document", "Chapter"}, {"offset", true}}, "`offset` must be a whole number of at least 0."},
        {"read_document", {{"document", "Chapter"}, {"project", 5}}, "`project` must be a text."},
        {"get_binder", {{"include_trash", "yes"}}, "`include_trash` must be true or false."},
        {"list_comments", {{"include_resolved", 1}}, "`include_resolved` must be true or false."},
        {"search_project", {{"query", "one"}, {"limit", 0}}, "`limit` must be a whole number of at least 1."},
        {"search_bibliography", {{"query", 3}}, "`query` must be a text."},
    };
    for (const auto &c : cases) {
        const auto outcome = call(workspace, c.tool, c.arguments);
        EXPECT_TRUE(outcome.isError) << c.tool;
        EXPECT_EQ(outcome.text, c.message) << c.tool;
    }
    // A null stands for an argument not given.
    EXPECT_FALSE(call(workspace, "read_document", {{"document", "Chapter"}, {"max_chars", QJsonValue::Null}}).isError);
}

TEST_F(ReadingTools, EmptyDocumentWithAnOffsetReturnsTheHeader)
{
    mcptest::writeFile(project + "/ch.md", "");
    const VeltoMCPWorkspace workspace({project}, {});
    // An offset past the end is refused for a document with text, but an empty one gives its
    // header and an empty body.
    const auto outcome = call(workspace, "read_document", {{"document", "Chapter"}, {"offset", 5}});
    EXPECT_FALSE(outcome.isError);
    EXPECT_TRUE(outcome.text.endsWith("accepted, 0 characters)\n\n"));
}
