/*
 * Runs the commands for duplicating, splitting, reverting, renaming and revealing documents
 * against a small project. The fixture replaces the model's manifest and server-push services with
 * recorders, so a test can check the binder as well as the requests a command makes. Commands
 * without an explicit item take it from the model's selection, which depends on the view mode and
 * focus, so those are set first. Revert reaches the text through callbacks and rename only fills
 * in a request structure, so neither needs a window. The test of the desktop opener changes the
 * PATH and standard error of the whole process and has to put both back.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/commands/DesktopReveal.h"
#include "app/model/commands/DocumentCommands.h"
#include "tests/QStringPrinting.h"
#include "tests/app/support/WaitUntil.h"

#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

using namespace velto;
using namespace velto::testing;

namespace {

class DocumentCommandsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/Notes-aaaa.txt"), "my notes");
        // The item's file name carries no folder although the file lies in Draft/, while the
        // picture's name below includes Research/. The .txt ending lets the duplicate show that it
        // keeps the source's extension.
        notes = document(QStringLiteral("Notes"), QStringLiteral("Notes-aaaa.txt"));
        last = document(QStringLiteral("Last"), QStringLiteral("Last-bbbb.md"));
        image = document(QStringLiteral("Picture"), QStringLiteral("Research/picture.png"));
        image.isResource = true;
        part = folder(QStringLiteral("Part"), {notes, last});
        scenes = folder(QStringLiteral("Scenes"));
        research = folder(QStringLiteral("Research"), {image, scenes});
        open({part, research});
        model->services().writeManifest = [this] { ++manifestWrites; };
        model->services().scheduleServerPush = [this](const QUuid &id) { pushed.append(id); };
    }

    // Lists the direct children in binder order. An unknown parent gives an empty list, just like
    // a folder without children, so the tests compare the whole list or its exact size.
    QList<QUuid> childIDs(const QUuid &parent)
    {
        QList<QUuid> ids;
        model->rebuildTreeIndex();
        const BinderItem &root = model->root();
        const auto location = root.find(parent);
        if (!location)
            return ids;
        for (qsizetype i = 0; i < location->children.size(); ++i)
            ids.append(location->children.at(i).id);
        return ids;
    }

    BinderItem notes, last, image, part, research, scenes;
    int manifestWrites = 0;
    QList<QUuid> pushed;
};

} // namespace

TEST_F(DocumentCommandsTest, DuplicateStandsRightAfterWithACopyOfTheText)
{
    const auto copy = DocumentCommands::duplicateDocument(*model, notes.id);
    ASSERT_TRUE(copy.has_value());
    const BinderItem item = *model->itemWithID(*copy);
    EXPECT_EQ(item.title, QStringLiteral("Notes copy"));
    const QString fragment = copy->toString(QUuid::WithoutBraces).left(4).toLower();
    EXPECT_EQ(item.fileName, std::optional<QString>(QStringLiteral("Notes copy-") + fragment + QStringLiteral(".txt")));
    EXPECT_EQ(readFile(QStringLiteral("Draft/") + *item.fileName), QByteArray("my notes"));
    EXPECT_FALSE(item.onBoard);
    EXPECT_EQ(childIDs(part.id), (QList<QUuid>{notes.id, *copy, last.id}));
    EXPECT_EQ(model->editorSelection(), IdSet{*copy});
    EXPECT_EQ(manifestWrites, 1);
    EXPECT_EQ(pushed, QList<QUuid>{*copy});

    // Neither a folder nor a resource can be duplicated, and a selection made up of just these two
    // offers nothing to duplicate.
    EXPECT_FALSE(DocumentCommands::duplicateDocument(*model, part.id).has_value());
    EXPECT_FALSE(DocumentCommands::duplicateDocument(*model, image.id).has_value());
    model->setEditorSelection({part.id, image.id});
    EXPECT_FALSE(DocumentCommands::canDuplicateSelection(*model));
}

TEST_F(DocumentCommandsTest, DuplicatingASelectionInTheCorkboardSelectsTheCopies)
{
    model->setGroupViewMode(QStringLiteral("corkboard"));
    // In the corkboard the group selection decides what is duplicated, and the copies then take
    // its place. Two originals and two copies make the four children checked below.
    model->groupSelection().setIds({notes.id, last.id});
    ASSERT_TRUE(DocumentCommands::canDuplicateSelection(*model));
    ASSERT_TRUE(DocumentCommands::duplicateSelectedDocuments(*model));
    const IdSet copies = model->groupSelection().ids();
    EXPECT_EQ(copies.size(), 2);
    EXPECT_FALSE(copies.contains(notes.id));
    EXPECT_EQ(childIDs(part.id).size(), 4);
}

TEST_F(DocumentCommandsTest, SplitPlacesTheRestAfterTheDocumentEvenWhenLast)
{
    // The split document is the last child, at index 1, so the rest has to land at index 2, past
    // the old end. A title of nothing but white space counts as none and becomes Untitled.
    DocumentCommands::splitDocument(*model, last.id, QStringLiteral("the rest"), QStringLiteral("  \n "));
    const QList<QUuid> ids = childIDs(part.id);
    ASSERT_EQ(ids.size(), 3);
    const BinderItem half = *model->itemWithID(ids[2]);
    EXPECT_EQ(half.title, QStringLiteral("Untitled"));
    EXPECT_EQ(readFile(QStringLiteral("Draft/") + *half.fileName), QByteArray("the rest"));
    EXPECT_TRUE(half.fileName->endsWith(QStringLiteral(".md")));
}

TEST_F(DocumentCommandsTest, RevertTellsWhatHappenedAndReportsAFailedReread)
{
    bool dirty = false;
    bool readable = true;
    // Both callbacks capture the flags by reference, so changing a flag below changes what this
    // same object answers. The first tells whether there is anything to revert, the second whether
    // the reread succeeded.
    DocumentCommands::RevertAccess access{[&](const QUuid &) { return dirty; },
                                          [&](const QUuid &, const QString &) { return readable; }};
    DocumentCommands::revertToLastSave(*model, notes.id, access);
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Nothing to revert"));
    EXPECT_EQ(model->transientNotice()->systemImage, QStringLiteral("checkmark.circle"));

    dirty = true;
    const quint64 tick = model->editTicker().tick();
    DocumentCommands::revertToLastSave(*model, notes.id, access);
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Reverted to last save"));
    EXPECT_EQ(model->transientNotice()->systemImage, QStringLiteral("arrow.uturn.backward"));
    EXPECT_EQ(model->editTicker().tick(), tick + 1);

    readable = false;
    // A known notice is put up first: if it is still there afterwards, the failed revert raised
    // the error without also announcing a success.
    model->showNotice(QStringLiteral("before"), QStringLiteral("x"));
    DocumentCommands::revertToLastSave(*model, notes.id, access);
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_TRUE(model->errorMessage().contains(QStringLiteral("Notes")));
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("before"));
}

TEST_F(DocumentCommandsTest, RenameGoesToTheRightTitleField)
{
    RenameRequests requests;
    // While an inline rename is under way a new request is ignored, so none of the three ids is
    // set. The flag has to be cleared before the next call can get through.
    requests.isInlineRenaming = true;
    DocumentCommands::beginRename(*model, requests, notes.id);
    EXPECT_FALSE(requests.editorRenameID || requests.pendingRenameID || requests.inlineRenameID);
    requests.isInlineRenaming = false;

    DocumentCommands::beginRename(*model, requests, notes.id);
    EXPECT_EQ(requests.editorRenameID, notes.id);
    EXPECT_EQ(requests.renameText, QStringLiteral("Notes"));
    DocumentCommands::beginRename(*model, requests, scenes.id);
    EXPECT_EQ(requests.pendingRenameID, scenes.id);
    // A fresh structure is needed, because the earlier one still holds the pending id of Scenes
    // and could not show that this folder was refused.
    RenameRequests fixed;
    DocumentCommands::beginRename(*model, fixed, research.id); // a top-level standard folder
    EXPECT_FALSE(fixed.pendingRenameID.has_value());

    RenameRequests binder;
    // Without an id the target comes from the selection. When the binder has the focus its own
    // title field is used; the outline case further down clears this answer first and gets the
    // inline field of the row.
    model->binderOwnsFocus = [] { return true; };
    model->setEditorSelection({last.id});
    DocumentCommands::beginRename(*model, binder, std::nullopt);
    EXPECT_EQ(binder.binderRenameID, last.id);
    model->binderOwnsFocus = {};

    RenameRequests card;
    model->setGroupViewMode(QStringLiteral("outline"));
    model->groupSelection().setIds({last.id});
    DocumentCommands::beginRename(*model, card, std::nullopt);
    EXPECT_EQ(card.inlineRenameID, last.id);

    EXPECT_EQ(DocumentCommands::canRenameOrMove(*model, notes.id), true);
}

TEST_F(DocumentCommandsTest, RevealGoesThroughTheRevealService)
{
    QStringList revealed;
    model->services().revealPath = [&revealed](const QString &path) { revealed.append(path); };
    model->setEditorSelection({notes.id});
    DocumentCommands::revealCurrentInFileManager(*model);
    // A selected folder has no file of its own to show, so the project folder is revealed in its
    // place.
    model->setEditorSelection({part.id});
    DocumentCommands::revealCurrentInFileManager(*model);
    DocumentCommands::revealResearchFolder(*model);
    ASSERT_EQ(revealed.size(), 3);
    EXPECT_TRUE(revealed[0].endsWith(QStringLiteral("/Draft/Notes-aaaa.txt")));
    EXPECT_EQ(revealed[1], projectFolder);
    EXPECT_TRUE(QFileInfo(revealed[2]).isDir());
    // The comma is escaped as well as the space, because dbus-send separates the elements of an
    // array argument by commas.
    EXPECT_EQ(DesktopReveal::itemAddress(QStringLiteral("/tmp/a,b c.md")), QStringLiteral("file:///tmp/a%2Cb%20c.md"));
}

// A desktop without a file manager: the opener tried in its place says so
// on its standard error, which never reaches the program's terminal (a
// compile reveals its output every time).
TEST(DesktopRevealTest, AnOpenerWithNothingToOpenWithSaysNothingOnTheTerminal)
{
    QTemporaryDir bin;
    const QString ran = bin.filePath(QStringLiteral("ran"));
    writeBytes(bin.filePath(QStringLiteral("xdg-open")),
              "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\necho \"$1\" > '" + ran.toUtf8()
                  + "'\nexit 3\n");
    QFile::setPermissions(bin.filePath(QStringLiteral("xdg-open")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QTemporaryFile terminal;
    ASSERT_TRUE(terminal.open());
    // No dbus-send on this PATH: the opener is what is left.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());
    std::fflush(stderr);
    // Descriptor 2 belongs to the whole process and is inherited by its children, so the original
    // is kept here to be put back.
    const int saved = ::dup(2);
    ::dup2(terminal.handle(), 2);
    DesktopReveal::revealInFileManager(bin.path());
    // The size is tested and not mere existence, because the shell's redirection creates the file
    // empty before echo fills it.
    const bool opened = waitUntil([&ran] { return QFileInfo(ran).size() > 0; }, 10000);
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // PATH and standard error are restored before the first assertion that could leave the test,
    // so a failure here does not spill into later tests.
    qputenv("PATH", path);
    ASSERT_TRUE(opened);
    EXPECT_EQ(terminal.readAll(), QByteArray());
}

namespace {

TEST_F(DocumentCommandsTest, RevertDropsTheCachedWordCount)
{
    EXPECT_EQ(model->wordCount(notes.id), 2);
    model->setDocumentText(QStringLiteral("my notes grew longer"), notes.id);
    EXPECT_EQ(model->wordCount(notes.id), 4);
    // Here the callbacks work on the real documents. Closing first discards the edited text, so
    // that opening again brings back the saved one; the reread counts as successful only if that
    // text is "my notes".
    DocumentCommands::RevertAccess access{[&](const QUuid &) { return documents->hasUnsavedChanges(); },
                                          [&](const QUuid &id, const QString &path) {
                                              documents->close(id);
                                              return documents->openDocumentText(id, path) == "my notes";
                                          }};
    DocumentCommands::revertToLastSave(*model, notes.id, access);
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Reverted to last save"));
    // The count was 4 for the edited text, and a cached value that outlived the revert would still
    // say so.
    EXPECT_EQ(model->wordCount(notes.id), 2);
}

} // namespace
