// A writer's text survives what goes wrong around it: a save that fails, a
// window that closes or switches projects with edits pending, a reload that
// removes the document being typed into; and reading texts never opens (and
// watches) documents.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "app/model/links/RevealInProject.h"
#include "app/model/templates/LuaFilters.h"
#include "VeltoCore/history/ConflictStore.h"

#include <QDir>
#include <QFileInfo>

namespace velto::testing {
namespace {

class KeepingTextTest : public OpenedProjectFixture {};

TEST_F(KeepingTextTest, AFailedAutosaveIsShownAndItsTextKeptInTheProject)
{
    const QString path = pathOf(arrivalID);
    const QString text = QStringLiteral("The ferry left without her; the letters stayed behind.\n");
    model->setDocumentText(text, arrivalID);
    // The document's folder is moved away underneath the window.
    ASSERT_TRUE(QDir().rename(QFileInfo(path).absolutePath(), temp.filePath(QStringLiteral("Moved Away"))));
    // Saved twice because a folder that has gone may be repaired silently the first time; the
    // second save finds the trouble again.
    model->saveAll();
    model->saveAll();
    runtime.runDue();

    // Told above the text, never in an alert that would take the next keys.
    EXPECT_FALSE(model->isErrorPresented());
    EXPECT_TRUE(toldOfFailure().contains(QStringLiteral("Arrival"))) << toldOfFailure().toStdString();
    // The copy that was kept does not count as a save: the document stays dirty, so a later save
    // still has something to write.
    EXPECT_TRUE(store().isDirty(arrivalID));
    EXPECT_EQ(store().text(arrivalID), text);
    // Only the document's own folder was moved, so the project can still take the copy.
    EXPECT_FALSE(filesHolding(project + "/.velto-conflicts", text).isEmpty());
}

TEST_F(KeepingTextTest, WithTheProjectFolderGoneTheTextIsKeptInTheUsersDataFolder)
{
    const QString text = QStringLiteral("Written while the drive was unplugged.\n");
    model->setDocumentText(text, lighthouseID);
    // The whole project goes, its conflicts folder included, so the copy has to land outside it.
    ASSERT_TRUE(QDir().rename(project, temp.filePath(QStringLiteral("Unplugged.velto"))));
    model->saveAll();
    model->saveAll();
    runtime.runDue();

    EXPECT_FALSE(toldOfFailure().isEmpty());
    EXPECT_EQ(store().text(lighthouseID), text);
    const QStringList kept = filesHolding(dataHome, text);
    // Exactly one file, although the save was tried twice: repeated failures with the same text do
    // not pile up copies.
    ASSERT_EQ(kept.size(), 1);
    // Named so the writer can tell what it is.
    EXPECT_TRUE(kept.first().contains(QStringLiteral("Sample"))) << kept.first().toStdString();
    // The file name starts with the document's title, while the project's name may stand anywhere
    // in the path.
    EXPECT_TRUE(QFileInfo(kept.first()).fileName().startsWith(QStringLiteral("The Lighthouse")))
        << kept.first().toStdString();
}

TEST_F(KeepingTextTest, ClosingNeverDropsTextThatCouldNotBeSaved)
{
    const QString text = QStringLiteral("Lines that must outlive the window.\n");
    model->setDocumentText(text, arrivalID);
    ASSERT_TRUE(QDir().rename(QFileInfo(pathOf(arrivalID)).absolutePath(), temp.filePath(QStringLiteral("Away"))));
    // Nothing has tried to save yet, so the close itself must attempt it and keep the text.
    // Whether the window really closed is left open here; what counts is that the words are on
    // disk somewhere.
    storage->closeWindow();
    EXPECT_FALSE(toldOfFailure().isEmpty());
    EXPECT_FALSE(placesHolding(text).isEmpty());
}

TEST_F(KeepingTextTest, SwitchingProjectsNeverDropsTextThatCouldNotBeSaved)
{
    const QString other = temp.filePath(QStringLiteral("Other.velto"));
    // The other project is whole; the failure lies in the one being left, whose edits must be
    // dealt with during the switch.
    ASSERT_TRUE(copySampleProject(other));
    const QString text = QStringLiteral("Lines that must survive a switch of projects.\n");
    model->setDocumentText(text, arrivalID);
    ASSERT_TRUE(QDir().rename(QFileInfo(pathOf(arrivalID)).absolutePath(), temp.filePath(QStringLiteral("Away"))));
    storage->openProject(other);
    runtime.runDue();
    EXPECT_FALSE(toldOfFailure().isEmpty());
    EXPECT_FALSE(placesHolding(text).isEmpty());
}

TEST_F(KeepingTextTest, ClosingWritesPendingEditsAndTheManifestFirst)
{
    const QString text = QStringLiteral("Typed a moment before the window closed.\n");
    model->setDocumentText(text, arrivalID);
    // Makes sure the edit is still unsaved; otherwise finding it in the file afterwards would
    // prove nothing about closing.
    ASSERT_TRUE(store().isDirty(arrivalID));
    ASSERT_TRUE(model->mutateItem(lettersID, [](BinderItem &item) { item.title = QStringLiteral("Letters Home"); }));
    model->services().scheduleManifestSave();
    // The clock is not advanced from here on, so the debounced manifest save cannot come due by
    // itself: closing has to write it.
    ASSERT_TRUE(storage->manifestPersistence().hasPendingSave());

    storage->closeWindow();
    EXPECT_EQ(fileBytes(pathOf(arrivalID)), text.toUtf8());
    const auto letters = findItem(manifestOnDisk().items, lettersID);
    ASSERT_TRUE(letters);
    EXPECT_EQ(letters->title, QStringLiteral("Letters Home"));
    EXPECT_FALSE(model->isErrorPresented()) << model->errorMessage().toStdString();
}

TEST_F(KeepingTextTest, GoingAwayWithoutClosingFlushesToo)
{
    const QString text = QStringLiteral("Typed a moment before the storage went.\n");
    model->setDocumentText(text, arrivalID);
    // Taken while the storage still exists, since the file is read after it has gone.
    const QString path = pathOf(arrivalID);
    ASSERT_TRUE(model->mutateItem(lettersID, [](BinderItem &item) { item.title = QStringLiteral("Letters Home"); }));
    model->services().scheduleManifestSave();

    // Destroys the storage without closeWindow: its destruction alone must write both the text and
    // the manifest.
    storage.reset();
    EXPECT_EQ(fileBytes(path), text.toUtf8());
    const auto letters = findItem(manifestOnDisk().items, lettersID);
    ASSERT_TRUE(letters);
    EXPECT_EQ(letters->title, QStringLiteral("Letters Home"));
}

TEST_F(KeepingTextTest, AReloadThatRemovesTheEditedItemRepairsTheSelectionAndKeepsLateEdits)
{
    model->selectItem(arrivalID);
    model->setDocumentText(QStringLiteral("Orla's first lines.\n"), arrivalID);

    // Another computer moved the document out of the project.
    ProjectManifest theirs = manifestOnDisk();
    // removeFirst below takes out whatever comes first, so this makes sure that it is Arrival.
    ASSERT_EQ(theirs.items[0].children[0].id, arrivalID);
    theirs.items[0].children.removeFirst();
    // Deletions are keyed by the id in upper case and without braces, with the time of deletion as
    // the value.
    theirs.deletedIDs.insert(arrivalID.toString(QUuid::WithoutBraces).toUpper(), model->now());
    // The bytes are handed over directly; velto.json itself is not rewritten by the test.
    storage->manifestPersistence().applyManifestFromDisk(theirs.encode().value(), false);
    ASSERT_FALSE(model->itemWithID(arrivalID));
    EXPECT_FALSE(model->editorSelection().contains(arrivalID));

    // The editor hands over what was typed while the binder changed.
    const QString late = QStringLiteral("Orla's first lines, and those typed while the binder changed.\n");
    // The id no longer belongs to any binder item, so the text has no file of its own to go to. It
    // must still end up on disk, and here an alert is expected, unlike after a failed autosave.
    model->setDocumentText(late, arrivalID);
    runtime.advance(10 * 1000);
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_FALSE(placesHolding(late).isEmpty());
}

TEST_F(KeepingTextTest, ReadingTextsOpensAndWatchesNoDocument)
{
    for (int round = 0; round < 10; ++round) {
        for (const auto &[item, depth] : model->root().flattened(0))
            if (!item.isFolder)
                (void)model->documentText(item.id);
    }
    EXPECT_TRUE(store().openIDs().isEmpty());

    // A reveal that finds nothing reads every document and opens none.
    RevealInProject reveal(*model, {});
    reveal.revealPreviewSource(QStringLiteral("words in no document at all"), QString());
    EXPECT_TRUE(store().openIDs().isEmpty());
}

TEST_F(KeepingTextTest, OpeningWithoutARememberedDocumentSelectsTheFirstDocument)
{
    // The test selects nothing itself; the selection comes from the fixture opening the project.
    EXPECT_EQ(model->editorSelection(), IdSet{arrivalID});
}

TEST_F(KeepingTextTest, ACreatedLuaFilterIsListedInTheManifest)
{
    ProjectLuaFilters filters;
    ASSERT_TRUE(filters.create(*model, QStringLiteral("gloss")));
    const QString entry = QStringLiteral("Templates/Lua Filters/gloss.lua");
    // The entry must be both on disk and in the model's own manifest. A manifest without a filter
    // list counts as an empty one, so the check fails instead of reading an empty optional.
    EXPECT_TRUE(manifestOnDisk().luaFilters.value_or(QStringList{}).contains(entry));
    EXPECT_TRUE(model->currentManifest().luaFilters.value_or(QStringList{}).contains(entry));
}

TEST_F(KeepingTextTest, AcceptedOutsideManifestsKeepABoundedNumberOfCopies)
{
    for (int i = 0; i < 30; ++i) {
        ProjectManifest theirs = manifestOnDisk();
        // A new title each round makes every manifest differ from the one before.
        theirs.title = QStringLiteral("Title %1").arg(i);
        const QByteArray bytes = theirs.encode().value();
        // Put on disk before it is applied, as when another program has replaced the file.
        ASSERT_TRUE(AtomicFile::write(project + "/velto.json", bytes));
        storage->manifestPersistence().applyManifestFromDisk(bytes, false);
        // Lets a save that the change may have scheduled come due before the next round reads the
        // manifest again.
        runtime.advance(ManifestPersistence::saveDebounceMs);
        ASSERT_EQ(model->manuscriptTitle(), theirs.title);
    }
    const int copies = int(ConflictStore(project).copies(QStringLiteral("velto.json")).size());
    EXPECT_GT(copies, 0);
    // With 30 rounds, keeping a copy from each one without dropping old ones would exceed this
    // bound.
    EXPECT_LE(copies, 20);
}

} // namespace
} // namespace velto::testing
