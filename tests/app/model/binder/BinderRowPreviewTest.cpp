/*
 * Checks which text a binder row shows for an untitled document: its synopsis, its opening words
 * or its plain title. The rows are picked by their position among the root's children, so the
 * order in `SetUp` matters.
 */
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/binder/BinderRowPreview.h"

using namespace velto;
using namespace velto::testing;

class BinderRowPreviewTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        writeFile("Draft/front.md", "---\ntitle: x\n---\n\n# A heading\n");
        writeFile("Draft/closed.md", "Closed text");
        // No file is written for this document, so its row text can only come from the synopsis.
        BinderItem synopsis = document("Untitled", "Draft/syn.md");
        synopsis.synopsis = QStringLiteral("\n\n   Lines with spaces  \nsecond");
        open({folder("Untitled"), synopsis, document("", "Draft/front.md"), document("Untitled", "Draft/closed.md"),
              document("Named", "Draft/front.md")});
        prefs.setBool(QStringLiteral("binderPreviewUntitled"), true);
    }
    // Reading a document's text opens nothing; the window opens it to edit.
    void openDocument(int index)
    {
        const BinderItem &item = model->root().children.at(index);
        model->documents().openDocumentText(item.id, model->fileURL(item));
    }
    BinderRowPreview::RowText row(int index)
    {
        return BinderRowPreview::binderPreviewText(*model, model->root().children.at(index));
    }
};

TEST_F(BinderRowPreviewTest, UntitledDocumentsShowTheirSynopsisOrOpeningWords)
{
    EXPECT_EQ(row(0), (BinderRowPreview::RowText{"Untitled", false}));
    // The first line that isn't blank is used, without its outer spaces. True marks a preview,
    // false the item's own title.
    EXPECT_EQ(row(1), (BinderRowPreview::RowText{"Lines with spaces", true}));
    EXPECT_EQ(row(4), (BinderRowPreview::RowText{"Named", false}));

    openDocument(2);
    // The front matter and the "#" of the heading are left out.
    EXPECT_EQ(row(2), (BinderRowPreview::RowText{"A heading", true}));

    prefs.setBool(QStringLiteral("binderPreviewUntitled"), false);
    EXPECT_EQ(row(1), (BinderRowPreview::RowText{"Untitled", false}));
}

TEST_F(BinderRowPreviewTest, ClosedDocumentsWaitForTheCacheAndAskOnce)
{
    // The first request answers with the title and schedules the cache, without reading the file
    // itself. Once the cache is warm, the same call gives the text.
    EXPECT_EQ(row(3), (BinderRowPreview::RowText{"Untitled", false}));
    EXPECT_TRUE(model->wordCountWarmScheduled());
    EXPECT_EQ(documents->fileReads(), 0);
    ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }));
    EXPECT_EQ(row(3), (BinderRowPreview::RowText{"Closed text", true}));
}

TEST_F(BinderRowPreviewTest, LongOpeningsAreCut)
{
    // The first 80 characters are 79 letters and a space. The space is dropped before the ellipsis
    // is added.
    const QString line = QString(79, u'a') + QStringLiteral("  b") + QString(20, u'c');
    writeFile("Draft/closed.md", line.toUtf8());
    openDocument(3);
    EXPECT_EQ(BinderRowPreview::binderExcerpt(*model, model->root().children.at(3), 80),
              QString(79, u'a') + QStringLiteral("…"));
}
