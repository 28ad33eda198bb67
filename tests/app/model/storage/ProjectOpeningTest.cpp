/*
 * Opens a project model from a manifest and checks what opening restores and what later edits do.
 * Opening takes two steps, openManifest and then finishOpening, and the tests look at the restored
 * selection only after the second. The remembered selection is tied to the preferences, which a
 * test can fill in beforehand or carry over from one model to the next. One test puts a real
 * DocumentStore behind the model, so that its edits end up in files on disk.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/project/StoreDocuments.h"
#include "app/model/storage/DocumentStore.h"

using namespace velto;
using namespace velto::testing;

using ProjectOpeningTest = ProjectFixture;

TEST_F(ProjectOpeningTest, ManifestSettingsRoundTripAndOpeningRestoresTheWindow)
{
    BinderItem doc = document("Doc", "doc.md");
    BinderItem draft = folder("Draft", {doc});
    writeFile("Draft/doc.md", "three small words");
    ProjectManifest manifest;
    manifest.title = QStringLiteral("Book");
    manifest.authors = QStringLiteral("Ana");
    manifest.items = {draft};
    manifest.indexedNames = QStringList{"Ada"};
    manifest.csl = QStringLiteral("style.csl");
    // The key holds the canonical path, so a temporary folder reached through a link still gives
    // one and the same key.
    prefs.setString(QStringLiteral("lastDocument.") + QFileInfo(projectFolder).canonicalFilePath(),
                    doc.id.toString());
    model->openManifest(projectFolder, manifest);
    EXPECT_EQ(model->manuscriptTitle(), QStringLiteral("Book"));
    EXPECT_TRUE(model->finishOpening());
    EXPECT_EQ(model->editorSelection(), IdSet{doc.id});
    EXPECT_TRUE(model->expandedFolders().contains(draft.id));
    EXPECT_EQ(model->root().children.size(), 4); // Draft and the three standard folders
    // The count is not there as soon as opening returns, so the test waits for the stats file
    // before it reads the cache: "three small words" gives 3.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(projectFolder + "/.velto-stats.json"); }));
    EXPECT_EQ(model->wordCountCache().value(doc.id), 3);

    model->addIndexedName(QStringLiteral("Bo"));
    const ProjectManifest written = model->currentManifest();
    EXPECT_EQ(written.csl, QStringLiteral("style.csl"));
    EXPECT_EQ(written.indexedNames, (QStringList{"Ada", "Bo"}));
    // Names that were never set stay without a value, which is not the same as an empty list.
    EXPECT_FALSE(written.ignoredNames.has_value());
    EXPECT_EQ(written.items.size(), 4);
}

TEST_F(ProjectOpeningTest, TheWindowDocumentStoreServesTheModel)
{
    DocumentStore store;
    store.setProjectFolder(projectFolder);
    StoreDocuments::install(*model, store);
    BinderItem doc = document("Doc", "doc.md");
    writeFile("Draft/doc.md", "on disk");
    open({doc});
    int locks = 0;
    model->services().noteLocalEditForLocks = [&](const QUuid &) { ++locks; };
    EXPECT_EQ(model->documentText(doc.id), QStringLiteral("on disk"));
    // Asked for before the edit, so that a count of the old text could be in the cache; the edit
    // must leave none behind.
    model->wordCount(doc.id);
    model->setDocumentText(QStringLiteral("edited text here"), doc.id);
    // Reading the text and counting its words are no local edits; only the one setDocumentText is
    // noted.
    EXPECT_EQ(locks, 1);
    EXPECT_FALSE(model->wordCountCache().contains(doc.id));
    model->saveAll();
    EXPECT_EQ(readFile("Draft/doc.md"), QByteArray("edited text here"));

    model.reset();
    // A report after the model is gone does nothing.
    store.document(doc.id)->editText(QStringLiteral("later"));
    // Getting here without a crash is the whole check.
    SUCCEED();
}

// A writer who left a folder selected (its documents in one stack) finds it
// selected again when the project opens next; a folder since moved to the Trash gives way to the first document.
TEST_F(ProjectOpeningTest, TheFolderSelectedAtTheLastCloseIsSelectedAgainOnReopening)
{
    const BinderItem scene = document("Scene", "scene.md");
    const BinderItem part = folder("Part", {scene});
    const BinderItem draft = folder("Draft", {part});
    ProjectManifest manifest;
    manifest.items = {draft};
    // Assigning the new model destroys the previous one before the manifest is opened, so a
    // selection that comes back was not simply still in memory. The manifest is captured by
    // reference: a change made to it further down counts from the next call.
    const auto reopen = [&] {
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setClock(&clock);
        model->setCachesFolder(temp.filePath(QStringLiteral("caches")));
        model->setDocuments(documents);
        model->openManifest(projectFolder, manifest);
        return model->finishOpening();
    };
    const struct {
        const char *name;
        QUuid selected;
    } cases[] = {{"the draft", draft.id}, {"a folder inside it", part.id}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        model->selectItem(c.selected);
        EXPECT_TRUE(reopen());
        EXPECT_EQ(model->editorSelection(), IdSet{c.selected});
    }

    reopen();
    model->selectItem(part.id);
    manifest.items = {folder("Draft", {}), folder("Trash", {part})};
    // The new Draft gets the old id back, so it is still the same item, now empty, while the part
    // keeps its id under the Trash.
    manifest.items[0].id = draft.id;
    EXPECT_FALSE(reopen());
    EXPECT_NE(model->editorSelection(), IdSet{part.id});
}
