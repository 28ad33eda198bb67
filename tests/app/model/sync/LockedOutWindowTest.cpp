// A second window on a working copy another window syncs (as a second
// program on the same home finds it): it syncs nothing, so it opens no live
// room and sends nothing, and what is typed in it stays in the working
// copy, from where the window that syncs takes it to the server.

#include "tests/app/model/sync/support/SyncedProject.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "app/model/core/PreferenceKeys.h"
#include "app/model/live/LiveCoEditing.h"
#include "app/model/storage/DocumentStore.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace velto::testing {
namespace {

using LockedOutWindowTest = SyncedProjectFixture;

TEST_F(LockedOutWindowTest, AWindowLockedOutOfAWorkingCopyOpensNoRoomSendsNothingAndKeepsItsWords)
{
    SyncWindow &first = openWindow();
    SyncWindow &second = openWindow();
    prefs.set(Prefs::liveCoEditing, true);
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    const std::optional<BinderItem> arrival = first.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString path = first.host().serverPath(*arrival).value();
    const QString file = first.model->fileURL(*arrival);
    (void)first.model->documents().openDocumentText(arrivalID, file);
    first.model->setEditorSelection({arrivalID});
    LiveCoEditing &firstLive = LiveCoEditing::of(*first.model);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return firstLive.liveDocReady(); }));
    const auto room = [&] {
        return server->get(QStringLiteral("/__test/live?id=%1&path=%2")
                               .arg(link.projectID, QString::fromLatin1(QUrl::toPercentEncoding(path))))
            .toObject();
    };
    ASSERT_TRUE(cloudtest::waitUntil([&] { return room().value("connections").toInt() == 1; }));

    second.storage->openProject(workingCopy);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return second.host().serverSync() != nullptr; }));
    ASSERT_TRUE(second.host().serverSync()->isLockedOut());
    // To the rest of the window the project is not synced.
    EXPECT_EQ(second.model->serverSync(), nullptr);
    server->clearLog();
    second.model->setEditorSelection({arrivalID});
    LiveCoEditing &secondLive = LiveCoEditing::of(*second.model);
    cloudtest::waitUntil([] { return false; }, 1500);
    EXPECT_FALSE(secondLive.liveDoc());
    EXPECT_FALSE(secondLive.isLiveDocumentPath(path));
    EXPECT_EQ(room().value("connections").toInt(), 1);

    // The second window's words go to the working copy only.
    const QString opened = second.model->documents().openDocumentText(arrivalID, second.model->fileURL(*arrival));
    const QString typed = opened + QStringLiteral("A line typed in the second window.\n");
    second.model->setDocumentText(typed, arrivalID);
    second.model->saveAll();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return cloudtest::fileBytes(file) == typed.toUtf8(); }));
    cloudtest::waitUntil([] { return false; }, 1000);
    EXPECT_TRUE(cloudtest::requests(*server, QStringLiteral("GET"), QStringLiteral("/api/p/%1/meta").arg(link.projectID))
                    .isEmpty());
    EXPECT_TRUE(cloudtest::requests(*server, QStringLiteral("PUT"), QStringLiteral("/api/p/%1/doc").arg(link.projectID))
                    .isEmpty());
    EXPECT_EQ(room().value("connections").toInt(), 1);

    // The window that syncs takes them from the file into its room, and
    // its own next key keeps them there, in the file and on the server.
    first.storage->documentStore().checkForExternalChanges();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return first.model->documents().text(arrivalID) == typed; }))
        << qPrintable(first.model->documents().text(arrivalID).value_or(QString()));
    const QString both = typed + QStringLiteral("!");
    first.model->setDocumentText(both, arrivalID);
    EXPECT_TRUE(cloudtest::waitUntil([&] { return room().value("text").toString() == both; }))
        << qPrintable(room().value("text").toString());
    first.model->saveAll();
    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverText(path) == both; })) << qPrintable(serverText(path));
    second.storage->documentStore().checkForExternalChanges();
    EXPECT_TRUE(cloudtest::waitUntil([&] { return second.model->documents().text(arrivalID) == both; }))
        << qPrintable(second.model->documents().text(arrivalID).value_or(QString()));
    EXPECT_EQ(room().value("connections").toInt(), 1);

    // The window that syncs writes the same line the second window is
    // changing and has not saved: the second window's words are kept, in
    // its text or in a conflict copy beside the project.
    second.model->setDocumentText(both + QStringLiteral("Second's ending."), arrivalID);
    first.model->setDocumentText(both + QStringLiteral("First's ending."), arrivalID);
    first.model->saveAll();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return cloudtest::fileBytes(file).endsWith("First's ending."); }));
    second.storage->documentStore().checkForExternalChanges();
    const auto keptSomewhere = [&](const QString &words) {
        if (second.model->documents().text(arrivalID).value_or(QString()).contains(words))
            return true;
        QDirIterator copies(QFileInfo(workingCopy).absoluteFilePath(), QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
        while (copies.hasNext()) {
            const QString copy = copies.next();
            if ((copy.contains(u"/.velto-conflicts/") || copy.contains(u"/.velto-history/"))
                && cloudtest::fileBytes(copy).contains(words.toUtf8()))
                return true;
        }
        return false;
    };
    cloudtest::waitUntil([] { return false; }, 1500);
    second.model->saveAll();
    EXPECT_TRUE(cloudtest::waitUntil([&] { return keptSomewhere(QStringLiteral("Second's ending.")); }));
    EXPECT_TRUE(cloudtest::requests(*server, QStringLiteral("GET"), QStringLiteral("/api/p/%1/meta").arg(link.projectID))
                    .isEmpty());
}

} // namespace
} // namespace velto::testing
