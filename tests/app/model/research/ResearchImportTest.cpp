/*
 * Runs real files through the research import and checks three results: the binder outline, the
 * bytes on disk and the selection or notice left behind. Each test opens a project from hand-built
 * items, writes its outside files under the temporary folder, imports them through a helper that
 * waits for the background jobs, and then looks entries up again by file name. The tests cover
 * naming and version suffixes, duplicates, restored files, folders, pictures and where entries
 * land.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"
#include "tests/QStringPrinting.h"

#include "app/model/imports/ImportJobs.h"
#include "app/model/research/ResearchImport.h"
#include "app/model/research/ResearchPlacement.h"

#include <QImage>

using namespace velto;
using namespace velto::testing;

namespace {

class ResearchImportTest : public OperationsFixture {
protected:
    QString source(const QString &name, const QByteArray &bytes)
    {
        const QString path = temp.filePath(QStringLiteral("outside/") + name);
        velto::testing::writeBytes(path, bytes);
        return path;
    }

    // The import hands work to jobs, so this waits until they are idle. Without the wait, a check
    // could read the tree or the disk before the copy is finished.
    void importFiles(const QStringList &paths, const std::optional<QUuid> &target = {})
    {
        ResearchImport::importResearchFiles(*model, paths, target);
        ImportJobs::of(*model).waitForIdle();
    }

    QString notice() const { return model->transientNotice() ? model->transientNotice()->text : QString(); }

    // Returns a copy of the first match in tree order, so the value stays usable after a later
    // import changes the tree.
    std::optional<BinderItem> withFile(const QString &fileName) const
    {
        for (const auto &[item, depth] : model->root().flattened(0))
            if (item.fileName == fileName)
                return item;
        return std::nullopt;
    }
};

} // namespace

TEST_F(ResearchImportTest, NamesVersionsDuplicatesAndRestoredEntries)
{
    const BinderItem notes = resource(QStringLiteral("Notes"), QStringLiteral("Research/Notes.pdf"));
    open({folder(QStringLiteral("Draft")), standardFolder(QStringLiteral("Research"), {notes})});

    // The space and the capital extension matter: the disk name becomes Smith_2020.pdf while the
    // title stays "Smith 2020".
    const QString first = source(QStringLiteral("Smith 2020.PDF"), "one");
    importFiles({first});
    const std::optional<BinderItem> smith = withFile(QStringLiteral("Research/Smith_2020.pdf"));
    ASSERT_TRUE(smith);
    EXPECT_EQ(smith->title, QStringLiteral("Smith 2020"));
    EXPECT_TRUE(smith->isResource);
    EXPECT_EQ(model->editorSelection(), IdSet{smith->id});

    // Same name, different bytes, from two directories. Suffixes follow the order of the list, so
    // "two" becomes V2 and "three" becomes V3.
    importFiles({source(QStringLiteral("a/Smith 2020.pdf"), "two"), source(QStringLiteral("b/Smith 2020.pdf"), "three")});
    EXPECT_EQ(withFile(QStringLiteral("Research/Smith_2020_V2.pdf"))->title, QStringLiteral("Smith 2020 V2"));
    EXPECT_EQ(readFile(QStringLiteral("Research/Smith_2020_V3.pdf")), QByteArray("three"));

    // The same bytes again: nothing copied, the entry selected.
    importFiles({first});
    EXPECT_EQ(notice(), QStringLiteral("Already in Research as Smith_2020.pdf"));
    EXPECT_EQ(model->editorSelection(), IdSet{smith->id});
    // copy.pdf has a new name but holds the bytes of V2, so a duplicate is recognised by content.
    // With two of them the notice gives a count, not a name.
    importFiles({first, source(QStringLiteral("c/copy.pdf"), "two")});
    EXPECT_EQ(notice(), QStringLiteral("2 files were already in Research"));

    // A missing entry's own name takes the file back.
    importFiles({source(QStringLiteral("notes.pdf"), "new notes")});
    EXPECT_EQ(readFile(QStringLiteral("Research/Notes.pdf")), QByteArray("new notes"));
    EXPECT_TRUE(notice().startsWith(QStringLiteral("Restored the missing file for "))) << qPrintable(notice());
    EXPECT_EQ(outline(model->root().children),
              QStringLiteral("Draft,Research(Notes,Smith 2020,Smith 2020 V2,Smith 2020 V3)"));
}

TEST_F(ResearchImportTest, FoldersPicturesAndPlacement)
{
    const BinderItem chapter = document(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
    // The slash and the colon can't stay in the folder's disk name, so each becomes a dash: "a/b:
    // c" is stored as "a-b- c". The title keeps its own spelling.
    const BinderItem odd = folder(QStringLiteral("a/b: c"));
    open({folder(QStringLiteral("Draft"), {chapter}), standardFolder(QStringLiteral("Research"), {odd})});
    EXPECT_EQ(ResearchPlacement::researchFolderPath(*model, odd.id), QStringLiteral("Research/a-b- c"));
    EXPECT_EQ(ResearchPlacement::researchFolderPath(*model, chapter.id), QStringLiteral("Research"));

    const QString data = temp.filePath(QStringLiteral("outside/Data"));
    // Written out of order on purpose: the outline expects a2, a10, b, so digits compare as
    // numbers. The hidden file and Thumbs.db must not appear there.
    velto::testing::writeBytes(data + QStringLiteral("/b.csv"), "b");
    velto::testing::writeBytes(data + QStringLiteral("/a10.csv"), "a10");
    velto::testing::writeBytes(data + QStringLiteral("/a2.csv"), "a2");
    velto::testing::writeBytes(data + QStringLiteral("/.hidden"), "h");
    velto::testing::writeBytes(data + QStringLiteral("/Thumbs.db"), "junk");
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString tiff = temp.filePath(QStringLiteral("outside/Scan.tiff"));
    ASSERT_TRUE(picture.save(tiff, "TIFF"));
    // These bytes can't be read as a picture, so the file is kept under its own extension instead
    // of being turned into a PNG like Scan.
    const QString broken = source(QStringLiteral("Broken.tif"), "not a picture");
    const QString heic = QStringLiteral(VELTO_SOURCE_DIR "/tests/fixtures/images/red-blue.heic");
    importFiles({data, tiff, broken, heic}, odd.id);

    EXPECT_EQ(outline({model->root().children[1]}),
              QStringLiteral("Research(a/b: c(Data(a2,a10,b),Scan,Broken,red-blue))"));
    EXPECT_EQ(readFile(QStringLiteral("Research/a-b- c/Data/a10.csv")), QByteArray("a10"));
    EXPECT_TRUE(QImage(projectFolder + QStringLiteral("/Research/a-b- c/Scan.png")).size() == QSize(3, 2));
    EXPECT_EQ(readFile(QStringLiteral("Research/a-b- c/Broken.tif")), QByteArray("not a picture"));
    EXPECT_FALSE(QImage(projectFolder + QStringLiteral("/Research/a-b- c/red-blue.png")).isNull());
    // After a mixed import the selection holds just the entry of the last path in the list.
    EXPECT_EQ(model->editorSelection(), IdSet{withFile(QStringLiteral("Research/a-b- c/red-blue.png"))->id});

    // Dropped on a document of the manuscript: filed beside it, the file in
    // the top-level disk folder.
    importFiles({source(QStringLiteral("loose.txt"), "l")}, chapter.id);
    EXPECT_EQ(outline({model->root().children[0]}), QStringLiteral("Draft(Chapter,loose)"));
    EXPECT_EQ(readFile(QStringLiteral("Research/loose.txt")), QByteArray("l"));
}

TEST_F(ResearchImportTest, AProjectWithoutResearchGetsTheFolderAtTheEnd)
{
    open({folder(QStringLiteral("Draft")), standardFolder(QStringLiteral("Trash"))});
    importFiles({source(QStringLiteral("paper.pdf"), "p")});
    // The new folder goes after the last top-level item, even when that is the Trash.
    EXPECT_EQ(outline(model->root().children), QStringLiteral("Draft,Trash,Research(paper)"));
}
