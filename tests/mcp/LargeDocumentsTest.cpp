// A document over the size limit costs a stat, never its size: every tool
// names it with its size and carries on with the rest of the project.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "support/McpFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velto::VeltoMCPWorkspace;
using mcptest::call;
using mcptest::doc;

namespace {

// Sets up a project with one small document and two files that are over the limit, then checks the
// exact reply of each tool. Listings and searches must still give what they found in the small
// document and name the files they passed over; reading or commenting on a large one must be
// refused. The last test makes the manifest itself too large, so that the project cannot be opened
// at all.
class LargeDocuments : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project;

    void SetUp() override
    {
        const QJsonArray items{
            doc("A0000000-0000-4000-8000-000000000001", "Small", "small.md"),
            doc("B0000000-0000-4000-8000-000000000002", "Huge", "huge.md"),
            doc("C0000000-0000-4000-8000-000000000003", "Refs", "refs.bib"),
        };
        project = mcptest::writeProject(dir.path(), "L.velto", "L", items);
        mcptest::writeFile(project + "/small.md", "The harbour {==lamp==}{>>Ed (2024-01-01 10:00): which?<<} shone.\n");
        // Sparse: 65 MiB on paper, nothing on disk, and never read.
        for (const char *name : {"huge.md", "refs.bib"}) {
            QFile file(project + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The size is taken from the limit, 64 MiB plus 1 MiB (1 << 20 bytes), so the files
            // stay over it if the limit moves; the sizes spelled out in the expected texts would
            // then need changing.
            ASSERT_TRUE(file.resize(VeltoMCPWorkspace::maxDocumentBytes + (qint64(1) << 20)));
        }
    }
};

// Shared by the binder's lines and the refusals, which must word the size and the limit in the
// same way.
const QString detail = "65.0 MB; the limit for one document is 64.0 MB";

} // namespace

TEST_F(LargeDocuments, ListingsNameItWithItsSizeAndGoOn)
{
    const VeltoMCPWorkspace workspace({project}, {});
    const auto binder = call(workspace, "get_binder");
    ASSERT_FALSE(binder.isError) << binder.text.toStdString();
    // The count of 4 is "The harbour lamp shone": neither the marks nor the comment's words are
    // counted, and the large files add nothing.
    EXPECT_EQ(binder.text, "Project: L\nWords in compiled documents: 4\n\n"
                           "- [doc] Small  (id a0000000, 4 words)\n"
                           "- [doc] Huge  (id b0000000, huge.md: too large to read, " + detail + ")\n"
                           "- [doc] Refs  (id c0000000, refs.bib: too large to read, " + detail + ")");

    const auto found = call(workspace, "search_project", {{"query", "harbour"}});
    // The match is shown without its markup. Both large files are named after it, so that a reader
    // does not take the result as complete.
    EXPECT_EQ(found.text, "1 match(es) in 1 document(s):\n\nSmall (id a0000000, line 1): The harbour lamp shone.\n\n"
                          "Not searched, too large to read (the limit for one document is 64.0 MB): "
                          "Huge (id b0000000, 65.0 MB); Refs (id c0000000, 65.0 MB).");

    const auto comments = call(workspace, "list_comments");
    // Only Huge is named here: the bibliography file is not among the documents this listing looks
    // through, so its size makes no difference.
    EXPECT_EQ(comments.text, "## Small (id a0000000)\n- Comment by Ed, 2024-01-01 10:00 on \u201Clamp\u201D: which?\n\n"
                             "Not examined, too large to read (the limit for one document is 64.0 MB): "
                             "Huge (id b0000000, 65.0 MB).");

    const auto references = call(workspace, "search_bibliography");
    // The reverse case: only the .bib file is named, since no other kind is read for references.
    // The note keeps "no entries" from being taken as certain.
    EXPECT_EQ(references.text, "This project has no bibliography (.bib) entries.\n\n"
                               "Not read, too large to read (the limit for one document is 64.0 MB): "
                               "Refs (id c0000000, 65.0 MB).");
}

TEST_F(LargeDocuments, ReadingAndWritingItAreRefusedWithItsSize)
{
    const VeltoMCPWorkspace workspace({project}, {});
    const QString refusal = "\u201CHuge\u201D is too large to read here (" + detail + ").";
    const auto read = call(workspace, "read_document", {{"document", "Huge"}});
    EXPECT_TRUE(read.isError);
    EXPECT_EQ(read.text, refusal);
    // The quote "x" is not in the file, yet the reply is about the size: that check comes before
    // the search for the passage.
    const auto comment = call(workspace, "add_comment", {{"document", "Huge"}, {"quote", "x"}, {"comment", "y"}});
    EXPECT_TRUE(comment.isError);
    EXPECT_EQ(comment.text, refusal);
    // The refused comment must leave the file at its full length.
    EXPECT_EQ(QFile(project + "/huge.md").size(), VeltoMCPWorkspace::maxDocumentBytes + (qint64(1) << 20));
}

TEST_F(LargeDocuments, AManifestOverTheLimitIsRefusedAndListedAsUnreadable)
{
    QFile manifest(project + "/velto.json");
    // The manifest written by SetUp is lengthened in place, so its valid beginning is still there
    // and the size alone decides.
    ASSERT_TRUE(manifest.resize(VeltoMCPWorkspace::maxDocumentBytes + (qint64(1) << 20)));
    const VeltoMCPWorkspace workspace({project}, {});
    const auto binder = call(workspace, "get_binder");
    EXPECT_TRUE(binder.isError);
    EXPECT_EQ(binder.text, "velto.json in L is too large to read here (" + detail + ").");
    // One project that cannot be read does not stop the list: it keeps its line, with a reason at
    // the end.
    EXPECT_TRUE(call(workspace, "list_projects").text.endsWith("(can't be read: encrypted or not downloaded)"));
}
