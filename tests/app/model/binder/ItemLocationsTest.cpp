/*
 * Checks how an item's file name becomes a path on disk, and how its place in the binder decides
 * which folder it belongs to. File lookups depend on what exists at that moment, so the order in
 * which the tests write files matters. Revealed paths are collected in a list instead of being
 * shown.
 */
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/binder/ItemLocations.h"

using namespace velto;
using namespace velto::testing;

class ItemLocationsTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        BinderItem paper = document("Paper", "paper.pdf");
        paper.isResource = true;
        // A plain folder that merely has the title "Journal". Its documents belong to Draft, while
        // those in the standard Journal folder belong to "Journal".
        BinderItem compiledJournal = folder("Journal", {document("Day")});
        open({folder("Manuscript", {folder("A/B: C", {document("Deep")}), document("Chapter", "chapter.md")}),
              compiledJournal, standardFolder("Journal", {document("Entry")}),
              standardFolder("Research", {folder("Papers", {folder("Older", {paper})})})});
        model->services().revealPath = [this](const QString &path) { revealed.append(path); };
    }
    QStringList revealed;
};

TEST_F(ItemLocationsTest, LegacyNamesResolveInDraftThenContent)
{
    const BinderItem chapter = item("Chapter");
    // A bare document name is looked for in Draft and then in Content. If neither has it, the
    // Draft path is the answer.
    EXPECT_EQ(model->fileURL(chapter), projectFolder + "/Draft/chapter.md"); // nothing there yet
    writeFile("Content/chapter.md", "old place");
    EXPECT_EQ(model->fileURL(chapter), projectFolder + "/Content/chapter.md");
    writeFile("Draft/chapter.md", "new place");
    EXPECT_EQ(model->fileURL(chapter), projectFolder + "/Draft/chapter.md");

    // A resource's bare name resolves in the project folder itself, not in Draft.
    EXPECT_EQ(model->fileURL(item("Paper")), projectFolder + "/paper.pdf");
    // Folder names are matched by case, so "draft" is taken as a subfolder of Draft.
    EXPECT_EQ(model->fileURL(document("Lower", "draft/x.md")), projectFolder + "/Draft/draft/x.md");
    EXPECT_TRUE(model->fileURL(item("Manuscript")).isEmpty());
}

TEST_F(ItemLocationsTest, AbsoluteNamesOnlyInTheirSingleFileWindow)
{
    const QString file = temp.filePath("notes.md");
    const BinderItem single = document("notes", file);
    EXPECT_TRUE(model->fileURL(single).isEmpty()); // a project confines it: outside
    // Having no project folder is not enough: an absolute name resolves only once it is set as the
    // window's single file, and then for that path alone.
    model->adoptProject(QString(), {single});
    EXPECT_TRUE(model->fileURL(single).isEmpty());
    model->setSingleFileURL(file);
    EXPECT_EQ(model->fileURL(single), file);
    EXPECT_TRUE(model->fileURL(document("Other", "/etc/hostname")).isEmpty());
    EXPECT_TRUE(model->fileURL(document("Relative", "x.md")).isEmpty());
}

TEST_F(ItemLocationsTest, FolderPathsFollowTheBinderPlace)
{
    EXPECT_EQ(ItemLocations::itemFolderPath(*model, id("Chapter")), QStringLiteral("Draft"));
    // "/" and ":" each become "-", so "A/B: C" gives "A-B- C" as one folder name.
    EXPECT_EQ(ItemLocations::itemFolderPath(*model, id("Deep")), QStringLiteral("Draft/A-B- C"));
    EXPECT_EQ(ItemLocations::itemFolderPath(*model, id("Paper")), QStringLiteral("Research/Papers/Older"));
    EXPECT_EQ(ItemLocations::itemFolderPath(*model, id("Day")), QStringLiteral("Draft"));
    EXPECT_EQ(ItemLocations::itemFolderPath(*model, id("Entry")), QStringLiteral("Journal"));
    EXPECT_EQ(ItemLocations::itemFolderPath(*model, QUuid::createUuid()), std::nullopt);
}

TEST_F(ItemLocationsTest, ProjectFoldersAndReveal)
{
    // The ending is enough, in any case, even if nothing exists there.
    EXPECT_TRUE(ItemLocations::isProjectFolder(temp.filePath("Missing.VELTO")));
    EXPECT_FALSE(ItemLocations::isProjectFolder(temp.path()));
    writeFile("velto.json", "{}");
    EXPECT_TRUE(ItemLocations::isProjectFolder(projectFolder));

    // Revealing a folder creates it on disk first, parents included.
    ItemLocations::revealInFinder(*model, id("Older"));
    EXPECT_EQ(revealed, QStringList{projectFolder + "/Research/Papers/Older"});
    EXPECT_TRUE(QFileInfo(projectFolder + "/Research/Papers/Older").isDir());
    ItemLocations::revealInFinder(*model, id("Chapter"));
    // A document shows its file path, here without the file having been written.
    EXPECT_EQ(revealed.last(), projectFolder + "/Draft/chapter.md");
}
