// What goes from the server is said, kept and brought back: a document
// another writer deleted for good, a large file the server deleted, and a
// file too large to send, which leaves the other writer a row with a reason.

#include "tests/app/model/sync/support/SyncedProject.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "VeltoCore/sync/SyncTrash.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/core/PreferenceKeys.h"
#include "app/model/sync/CloudTrash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace velto::testing {
namespace {

using CloudTrashTest = SyncedProjectFixture;


// Kept files are listed per sync folder. A window opened from a link has its own, so it is asked
// for here instead of taken from the fixture.
QString containerOf(const SyncWindow &window)
{
    return window.model->serverSync()->syncFolder();
}

// Two windows share one project on the test server. The first opens the working copy and must be
// syncing before the second joins by link. The deletion then travels from first to second, and the
// restored document from second to first.
TEST_F(CloudTrashTest, ADocumentDeletedForGoodElsewhereIsKeptToldAndPutBack)
{
    SyncWindow &first = openWindow();
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    SyncWindow &second = openWindow(QStringLiteral("second"));
    second.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(second)) << qPrintable(second.model->errorMessage());
    // A copy, because the item is gone from the second window's model by the time its title is
    // compared.
    const BinderItem letters = second.model->itemWithID(lettersID).value();
    const QString path = second.host().serverPath(letters).value();
    const QString file = second.model->fileURL(letters);
    const QByteArray text = fileBytes(file);
    ASSERT_FALSE(text.isEmpty());
    // Clears the error state first, so that an error seen later was raised by the deletion.
    second.model->setErrorPresented(false);

    // The first writer trashes the chapter and empties the Trash.
    BinderOperations binder(*first.model, nullptr, nullptr);
    // Plain removal replaces the system trash, so the test leaves nothing in the trash of the
    // account it runs under.
    binder.setSystemTrash([](const QString &path) { return QFile::remove(path); });
    binder.deletePermanently(lettersID);
    first.model->services().writeManifest();

    // The wait ends when the item leaves the binder, and the checks after it do not wait. The file
    // must by then be removed and kept, and the message shown.
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !second.model->itemWithID(lettersID); }, 30000));
    EXPECT_FALSE(QFile::exists(file));
    const QList<CloudTrash::Kept> kept = CloudTrash::list(containerOf(second));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].title, letters.title);
    EXPECT_FALSE(kept[0].resource);
    EXPECT_EQ(fileBytes(kept[0].file), text);
    EXPECT_TRUE(second.model->isErrorPresented());
    EXPECT_TRUE(second.model->errorMessage().contains(Unicode::quotedName(letters.title)))
        << qPrintable(second.model->errorMessage());
    // The message has to name the folder as the platform writes it, so that the writer can find
    // the kept file.
    EXPECT_TRUE(second.model->errorMessage().contains(QDir::toNativeSeparators(SyncTrash::folder(containerOf(second)))))
        << qPrintable(second.model->errorMessage());

    // Put back: in the binder and the folder again, and on the server.
    const Result<QUuid> restored = CloudTrash::restore(*second.model, containerOf(second), kept[0]);
    ASSERT_TRUE(restored) << qPrintable(restored.error());
    // Looked up by the id that restore returned, not by lettersID: the test does not assume that
    // the old id is used again.
    const std::optional<BinderItem> back = second.model->itemWithID(restored.value());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, letters.title);
    EXPECT_EQ(fileBytes(second.model->fileURL(*back)), text);
    EXPECT_TRUE(CloudTrash::list(containerOf(second)).isEmpty());
    // The server path is worked out anew from the restored item, since it may not lie where the
    // old one did.
    const QString backPath = second.host().serverPath(*back).value();
    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverText(backPath) == QString::fromUtf8(text); }, 30000))
        << qPrintable(backPath);
    EXPECT_TRUE(cloudtest::waitUntil([&] { return first.model->itemWithID(restored.value()).has_value(); }, 30000));
    Q_UNUSED(path);
}

// The document went to the binder's Trash first and was emptied from it
// elsewhere. Put back, it is a new document to the server: created where it
// now lies, never renamed from the Trash path the server no longer has, and
// its live room starts from its text.
TEST_F(CloudTrashTest, ADocumentPutBackAfterItsTrashWasEmptiedElsewhereIsCreatedWhereItLies)
{
    SyncWindow &first = openWindow();
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    SyncWindow &second = openWindow(QStringLiteral("second"));
    // Turned on before the second window opens the link, because the end of the test looks at the
    // document's live room.
    prefs.set(Prefs::liveCoEditing, true);
    second.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(second)) << qPrintable(second.model->errorMessage());
    const QByteArray text = fileBytes(second.model->fileURL(second.model->itemWithID(lettersID).value()));
    ASSERT_FALSE(text.isEmpty());

    BinderOperations binder(*first.model, nullptr, nullptr);
    binder.setSystemTrash([](const QString &path) { return QFile::remove(path); });
    binder.moveToTrash(lettersID, true);
    first.model->services().writeManifest();
    // The second window must have seen the document in the Trash before it is deleted for good.
    // Without this wait the two steps could arrive as one, and the Trash path the test is about
    // would never be known there.
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        const std::optional<BinderItem> trashed = second.model->itemWithID(lettersID);
        return trashed && trashed->fileName && trashed->fileName->startsWith(u"Trash/");
    }, 30000));
    // Emptied from the Trash there.
    binder.deletePermanently(lettersID);
    first.model->services().writeManifest();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !second.model->itemWithID(lettersID); }, 30000));
    const QList<CloudTrash::Kept> kept = CloudTrash::list(containerOf(second));
    ASSERT_EQ(kept.size(), 1);
    second.model->setErrorPresented(false);

    // From here on the log holds only what follows the restore, so the renames examined below do
    // not include those of the first writer's move to the Trash.
    server->clearLog();
    const Result<QUuid> restored = CloudTrash::restore(*second.model, containerOf(second), kept[0]);
    ASSERT_TRUE(restored) << qPrintable(restored.error());
    const BinderItem back = second.model->itemWithID(restored.value()).value();
    const QString backPath = second.host().serverPath(back).value();
    EXPECT_FALSE(backPath.startsWith(u"Trash/")) << qPrintable(backPath);
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        // The item is fetched again at each try, because its path may still change while the
        // restore syncs.
        const std::optional<BinderItem> now = second.model->itemWithID(restored.value());
        return now && serverText(second.host().serverPath(*now).value()) == QString::fromUtf8(text);
    }, 30000));
    // The condition is never true, so this is a plain wait of 1.5 seconds. It gives a late rename
    // or an echo from the server time to do its damage before the state is checked.
    cloudtest::waitUntil([] { return false; }, 1500);
    const BinderItem settled = second.model->itemWithID(restored.value()).value();
    // The file and the model's text are compared separately: text lost or doubled when the live
    // room starts could show in either one.
    EXPECT_EQ(fileBytes(second.model->fileURL(settled)), text);
    EXPECT_EQ(second.model->documentText(settled.id), QString::fromUtf8(text));
    // Passes when there was no rename at all; what is ruled out is one that starts from a Trash
    // path.
    for (const QJsonValue &rename : cloudtest::requests(*server, QStringLiteral("POST"),
                                                        QStringLiteral("/api/p/%1/doc/rename").arg(link.projectID)))
        EXPECT_FALSE(cloudtest::bodyOf(rename).value("from").toString().startsWith(u"Trash/"))
            << qPrintable(cloudtest::bodyOf(rename).value("from").toString());
    EXPECT_FALSE(second.model->isErrorPresented()) << qPrintable(second.model->errorMessage());
    // Put back, it is the document in the editor: its room holds its text.
    const QString settledPath = second.host().serverPath(settled).value();
    // Asks the server afresh on each call, so it can be polled. The path is percent-encoded
    // because it travels inside a query string, where a space or an ampersand would break it.
    const auto room = [&] {
        return server->get(QStringLiteral("/__test/live?id=%1&path=%2")
                               .arg(link.projectID, QString::fromLatin1(QUrl::toPercentEncoding(settledPath))))
            .toObject();
    };
    EXPECT_TRUE(cloudtest::waitUntil([&] { return room().value("connections").toInt() == 1; })) << qPrintable(settledPath);
    EXPECT_TRUE(cloudtest::waitUntil([&] { return room().value("text").toString() == QString::fromUtf8(text); }))
        << qPrintable(room().value("text").toString());
}

// A single window is enough here: the other writer is played by a manifest built by hand and
// delivered straight to the sync host.
TEST_F(CloudTrashTest, ADocumentDeletedElsewhereWhileTheWritersOwnBinderChangeWaitsIsKeptToo)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const BinderItem letters = window.model->itemWithID(lettersID).value();
    const QString file = window.model->fileURL(letters);
    const QByteArray text = fileBytes(file);
    ASSERT_FALSE(text.isEmpty());
    // The server's binder once another writer deleted the chapter for good.
    const Result<ProjectManifest> onDisk = ProjectManifest::decode(fileBytes(QDir(workingCopy).filePath("velto.json")));
    ASSERT_TRUE(onDisk);
    // In this test the name stands for a manifest and hides the fixture's test server.
    ProjectManifest server = onDisk.value();
    // remove() works on an item's subtree, so the top-level items are hung under a temporary root
    // and copied back afterwards.
    BinderItem root;
    root.children = server.items;
    ASSERT_TRUE(root.remove(lettersID));
    server.items = root.children;
    // The manifest carries both signs of a deletion: the item is missing from the tree and its id
    // is listed with a time. The key is the id in upper case without braces.
    server.deletedIDs.insert(lettersID.toString(QUuid::WithoutBraces).toUpper(), QDateTime::currentDateTimeUtc());
    window.model->setErrorPresented(false);

    // It arrives while the writer's own change to the binder waits for its save.
    ASSERT_TRUE(window.model->mutateItem(arrivalID, [](BinderItem &item) { item.title = QStringLiteral("Arrival at Dusk"); }));
    // The save is only scheduled, and the server's manifest is delivered right after it with no
    // wait between. The writer's new title is thus still unsaved when the deletion arrives.
    window.model->services().scheduleManifestSave();
    window.host().manifestDidChange(server.encode().value(), -1);

    // Merged with the binder the opening queued, off the window's thread.
    EXPECT_TRUE(cloudtest::waitUntil([&] { return !window.model->itemWithID(lettersID); }));
    EXPECT_FALSE(QFile::exists(file));
    const QList<CloudTrash::Kept> kept = CloudTrash::list(container);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(fileBytes(kept[0].file), text);
    EXPECT_TRUE(window.model->isErrorPresented());
    EXPECT_TRUE(window.model->errorMessage().contains(Unicode::quotedName(letters.title)))
        << qPrintable(window.model->errorMessage());
    // The merge must take the deletion without losing the writer's own change: the new title is
    // still there.
    EXPECT_EQ(window.model->itemWithID(arrivalID)->title, QStringLiteral("Arrival at Dusk"));
}

TEST_F(CloudTrashTest, ALargeFileTheServerDeletedIsNamedWithItsFolderAndComesBack)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const QString figure = QString::fromLatin1(figurePath);
    const QString file = QDir(workingCopy).filePath(figure);
    QFile large(file);
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // Ten bytes above the threshold, so the file is just over the limit on which the sync trash
    // bases its choice.
    large.write(QByteArray(SyncTrash::archiveThreshold + 10, 'x'));
    large.close();
    // No content stands for a deletion. The checks below do not wait, so the file must be removed
    // and kept before this call returns.
    window.host().resourceDidChange(figure, std::nullopt, true);

    EXPECT_FALSE(QFile::exists(file));
    // The size in this sentence follows from archiveThreshold, so a change to that constant means
    // a change to the text expected here.
    EXPECT_TRUE(window.model->errorMessage().startsWith(Unicode::quotedName(QStringLiteral("fig.png"))
                                                        + QStringLiteral(" (5.2 MB) was deleted")))
        << qPrintable(window.model->errorMessage());
    const QList<CloudTrash::Kept> kept = CloudTrash::list(container);
    ASSERT_EQ(kept.size(), 1);
    // The origin is the path inside the project, which lets restore put the file back under the
    // same name. The title is the binder's "Figure", while the message above uses the file name.
    EXPECT_EQ(kept[0].origin, figure);
    EXPECT_EQ(kept[0].title, QStringLiteral("Figure"));
    EXPECT_TRUE(kept[0].resource);

    const Result<QUuid> restored = CloudTrash::restore(*window.model, container, kept[0]);
    ASSERT_TRUE(restored) << qPrintable(restored.error());
    const std::optional<BinderItem> back = window.model->itemWithID(restored.value());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isResource);
    EXPECT_EQ(back->fileName, figure);
    EXPECT_EQ(QFileInfo(file).size(), SyncTrash::archiveThreshold + 10);
    // The restored file must also go up again; the size the server holds is compared with the size
    // written at the start.
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return cloudtest::heldResource(*server, link.projectID, figure).value("bytes").toInt()
               == SyncTrash::archiveThreshold + 10;
    }, 30000));
}

TEST_F(CloudTrashTest, AFileTooLargeToSendIsExplainedOnBothSides)
{
    SyncWindow &first = openWindow();
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    SyncWindow &second = openWindow(QStringLiteral("second"));
    second.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(second)) << qPrintable(second.model->errorMessage());

    // A film of 120 MB (a sparse file) goes into Research.
    const QString name = QStringLiteral("Research/film.mov");
    QFile film(QDir(workingCopy).filePath(name));
    ASSERT_TRUE(film.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing 120 MB of data.
    ASSERT_TRUE(film.resize(120'000'000));
    film.close();
    BinderItem item = document(QStringLiteral("Film"), name);
    // The id is set here because both windows are asked about this item later.
    item.id = QUuid::createUuid();
    item.isResource = true;
    BinderOperations binder(*first.model, nullptr, nullptr);
    binder.insertItem(item, std::nullopt);
    first.model->services().writeManifest();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return first.model->isErrorPresented(); }));
    EXPECT_TRUE(first.model->errorMessage().contains(QStringLiteral("(120 MB) is larger than")))
        << qPrintable(first.model->errorMessage());

    // The list of files not on the server is read after a full sweep, in this window and in the
    // second one below.
    ASSERT_TRUE(sweepOnce(first));
    const QList<ProjectSyncHost::NotOnServer> here = first.host().resourcesNotOnServer();
    ASSERT_EQ(here.size(), 1);
    EXPECT_EQ(here[0].item, item.id);
    // The two sides get different reasons. This window has the file and is told that it stays
    // here; the other has only the row and is told that the file is missing.
    EXPECT_TRUE(here[0].sentence.contains(QStringLiteral("stays on this computer"))) << qPrintable(here[0].sentence);

    // The other writer gets the row, and the reason it has no file.
    ASSERT_TRUE(cloudtest::waitUntil([&] { return second.model->itemWithID(item.id).has_value(); }, 30000));
    ASSERT_TRUE(sweepOnce(second));
    EXPECT_EQ(second.host().notOnServerText(item.id), ProjectSyncHost::missingEverywhereText(QStringLiteral("film.mov")));
    // A figure that is on the server is not among them.
    EXPECT_EQ(second.host().resourcesNotOnServer().size(), 1);
}

} // namespace
} // namespace velto::testing
