// What one writer changes reaches the other without a keystroke or a scan:
// a document another program changed on disk, a research file imported
// into the binder; and a resource travels once, to the side that lacks it.

#include "tests/app/model/sync/support/SyncedProject.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/cloud/ServerKeychain.h"
#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "app/model/core/PreferenceKeys.h"
#include "app/model/live/LiveCoEditing.h"
#include "app/model/research/ResearchImport.h"
#include "app/model/storage/DocumentStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QUrlQuery>

namespace velto::testing {
namespace {

using SharedChangesTest = SyncedProjectFixture;

const QUuid researchFolderID{"{5A7D3B90-0000-4000-8000-000000000001}"};


// The downloads of one resource the server logged.
int downloadsOf(cloudtest::CloudTestServer &server, const QString &projectID, const QString &path)
{
    int count = 0;
    for (const QJsonValue &entry : cloudtest::requests(server, QStringLiteral("GET"),
                                                       QStringLiteral("/api/p/%1/resource").arg(projectID))) {
        const QUrlQuery query(entry.toObject().value("rawQuery").toString());
        if (query.queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded) == path)
            ++count;
    }
    return count;
}

TEST_F(SharedChangesTest, AnOutsideChangeToAnOpenDocumentGoesUpWithoutAKeystroke)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const std::optional<BinderItem> arrival = window.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString path = window.host().serverPath(*arrival).value();
    const QString file = window.model->fileURL(*arrival);
    const QString opened = window.model->documents().openDocumentText(arrival->id, file);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return serverText(path) == opened; }));

    // A shell appends a line; the window takes it in as it stands.
    QFile disk(file);
    ASSERT_TRUE(disk.open(QIODevice::Append));
    disk.write("Appended from a shell.\n");
    disk.close();
    const QString changed = opened + QStringLiteral("Appended from a shell.\n");
    window.storage->documentStore().checkForExternalChanges();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.model->documents().text(arrival->id) == changed; }));

    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverText(path) == changed; })) << qPrintable(serverText(path));
}

// Move to Velto Cloud… switches the window, with a document open, from the
// project on this computer to the published working copy. A line a shell
// then appends to the open document's new file goes up and reaches a
// second writer who joined by the Edit link, and the second writer's next
// change keeps it; the old project's files are watched no more.
TEST_F(SharedChangesTest, TheWindowThatJustPublishedSendsAnOutsideChangeToItsOpenDocument)
{
    SyncWindow &first = openWindow();
    const QString package = temp.filePath(QStringLiteral("Sample.velto"));
    first.storage->openProject(package);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return first.model->projectURL() == package; }));
    const std::optional<BinderItem> localArrival = first.model->itemWithID(arrivalID);
    ASSERT_TRUE(localArrival);
    const QString oldFile = first.model->fileURL(*localArrival);
    (void)first.model->documents().openDocumentText(arrivalID, oldFile);
    first.model->setEditorSelection({arrivalID});

    // The switch, as the window makes it once the copy is published.
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    const std::optional<BinderItem> arrival = first.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString file = first.model->fileURL(*arrival);
    ASSERT_NE(file, oldFile);
    const QString path = first.host().serverPath(*arrival).value();
    const QString opened = first.model->documents().openDocumentText(arrivalID, file);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return serverText(path) == opened; })) << qPrintable(serverText(path));

    const QJsonObject projects = server->get(QStringLiteral("/__test/state")).toObject().value("projects").toObject();
    ServerProjectLink editLink = link;
    editLink.key = projects.value(link.projectID).toObject().value("tokens").toObject().value("edit").toString();
    ASSERT_FALSE(editLink.key.isEmpty());
    SyncWindow &second = openWindow(QStringLiteral("second"));
    second.model->openServerLink(editLink.shareURL());
    ASSERT_TRUE(waitSyncing(second)) << qPrintable(second.model->errorMessage());
    ASSERT_TRUE(cloudtest::waitUntil([&] { return second.model->documentText(arrivalID) == opened; }));

    // A shell appends to the working copy's file, and to the old project's
    // (which the window no longer shows); nobody presses a key.
    cloudtest::waitUntil([] { return false; }, 1100); // past the date the opening read
    const auto append = [](const QString &name, const QByteArray &line) {
        QFile disk(name);
        ASSERT_TRUE(disk.open(QIODevice::Append));
        disk.write(line);
    };
    append(oldFile, "Written to the old copy.\n");
    append(file, "Appended from a shell.\n");
    const QString withLine = opened + QStringLiteral("Appended from a shell.\n");
    EXPECT_TRUE(cloudtest::waitUntil([&] { return first.model->documents().text(arrivalID) == withLine; }))
        << qPrintable(first.model->documents().text(arrivalID).value_or(QString()));
    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverText(path) == withLine; })) << qPrintable(serverText(path));
    EXPECT_TRUE(cloudtest::waitUntil([&] { return second.model->documentText(arrivalID) == withLine; }))
        << qPrintable(second.model->documentText(arrivalID));

    // The second writer's change comes back over it, keeping the line.
    const QString both = withLine + QStringLiteral("The second writer's line.\n");
    second.model->setDocumentText(both, arrivalID);
    EXPECT_TRUE(cloudtest::waitUntil([&] { return cloudtest::fileBytes(file) == both.toUtf8(); }))
        << cloudtest::fileBytes(file).constData();
    EXPECT_EQ(first.model->documents().text(arrivalID), both);
    EXPECT_FALSE(first.model->documents().text(arrivalID).value_or(QString()).contains(u"old copy"));
}

// The same for the document the editor shows while it is live: the change
// goes into its room as a typed one would, and from there to the server.
TEST_F(SharedChangesTest, AnOutsideChangeToAnOpenLiveDocumentGoesIntoItsRoom)
{
    SyncWindow &window = openWindow();
    prefs.set(Prefs::liveCoEditing, true);
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const std::optional<BinderItem> arrival = window.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString path = window.host().serverPath(*arrival).value();
    const QString file = window.model->fileURL(*arrival);
    const QString opened = window.model->documents().openDocumentText(arrival->id, file);
    window.model->setEditorSelection({arrivalID});
    LiveCoEditing &live = LiveCoEditing::of(*window.model);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return live.liveDocReady(); }));
    const auto roomText = [&] {
        return server->get(QStringLiteral("/__test/live?id=%1&path=%2")
                               .arg(link.projectID, QString::fromLatin1(QUrl::toPercentEncoding(path))))
            .toObject()
            .value("text")
            .toString();
    };
    ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText() == opened; })) << qPrintable(roomText());

    QFile disk(file);
    ASSERT_TRUE(disk.open(QIODevice::Append));
    disk.write("Appended from a shell.\n");
    disk.close();
    const QString changed = opened + QStringLiteral("Appended from a shell.\n");
    window.storage->documentStore().checkForExternalChanges();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.model->documents().text(arrival->id) == changed; }));

    EXPECT_TRUE(cloudtest::waitUntil([&] { return roomText() == changed; })) << qPrintable(roomText());
    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverText(path) == changed; })) << qPrintable(serverText(path));
}

// A document no editor has open changes on disk, from a shell while the
// window is open, and while no program runs: the change goes up without
// the document being opened, noticed by the folder's watch and by the
// comparison of every document's file once the window has synced.
TEST_F(SharedChangesTest, AnOutsideChangeToADocumentThatIsNotOpenGoesUpToo)
{
    const QUuid lettersID{"{4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B}"};
    const QUuid lighthouseID{"{3B4C5D6E-7F80-4192-A3B4-C5D6E7F8091A}"};
    const auto append = [](const QString &file, const QByteArray &line) {
        QFile disk(file);
        ASSERT_TRUE(disk.open(QIODevice::Append));
        disk.write(line);
    };
    QString lighthouseFile;
    QString lighthousePath;
    {
        SyncWindow &window = openWindow();
        window.storage->openProject(workingCopy);
        ASSERT_TRUE(waitSyncing(window));
        const std::optional<BinderItem> letters = window.model->itemWithID(lettersID);
        ASSERT_TRUE(letters);
        const QString path = window.host().serverPath(*letters).value();
        const QString file = window.model->fileURL(*letters);
        ASSERT_FALSE(window.model->documents().text(lettersID));
        const QString before = serverText(path);
        ASSERT_EQ(cloudtest::fileBytes(file), before.toUtf8());
        append(file, "Appended from a shell while the window is open.\n");
        const QString changed = before + QStringLiteral("Appended from a shell while the window is open.\n");
        EXPECT_TRUE(cloudtest::waitUntil([&] { return serverText(path) == changed; })) << qPrintable(serverText(path));
        EXPECT_FALSE(window.model->documents().text(lettersID));
        const std::optional<BinderItem> lighthouse = window.model->itemWithID(lighthouseID);
        ASSERT_TRUE(lighthouse);
        lighthouseFile = window.model->fileURL(*lighthouse);
        lighthousePath = window.host().serverPath(*lighthouse).value();
        window.host().stopServerSync();
        window.storage.reset();
        window.model.reset();
        windows.clear();
    }
    cloudtest::waitUntil([] { return SyncTasks::running() == 0; }, 30000);

    // While no program runs (as after a kill right after the line went in).
    const QString before = serverText(lighthousePath);
    ASSERT_EQ(cloudtest::fileBytes(lighthouseFile), before.toUtf8());
    append(lighthouseFile, "Appended while no program ran.\n");
    const QString changed = before + QStringLiteral("Appended while no program ran.\n");
    server->clearLog();
    SyncWindow &again = openWindow();
    again.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(again));
    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverText(lighthousePath) == changed; }))
        << qPrintable(serverText(lighthousePath));
    // Only what changed went up.
    cloudtest::waitUntil([] { return false; }, 1000);
    EXPECT_EQ(cloudtest::requests(*server, QStringLiteral("PUT"), QStringLiteral("/api/p/%1/doc").arg(link.projectID)).size(), 1);
}

// The document another writer has open live changes on this computer while
// it is not open here: the change is saved on the server, reaches the room
// and the other writer, and stays when the other writer types on.
TEST_F(SharedChangesTest, AChangeToADocumentLiveElsewhereReachesItsRoomAndStays)
{
    const QUuid lettersID{"{4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B}"};
    SyncWindow &first = openWindow();
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    SyncWindow &second = openWindow(QStringLiteral("second"));
    prefs.set(Prefs::liveCoEditing, true);
    second.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(second)) << qPrintable(second.model->errorMessage());
    const BinderItem letters = second.model->itemWithID(lettersID).value();
    const QString path = second.host().serverPath(letters).value();
    const QString opened = second.model->documents().openDocumentText(lettersID, second.model->fileURL(letters));
    second.model->setEditorSelection({lettersID});
    ASSERT_TRUE(cloudtest::waitUntil([&] { return LiveCoEditing::of(*second.model).liveDocReady(); }));
    const auto roomText = [&] {
        return server->get(QStringLiteral("/__test/live?id=%1&path=%2")
                               .arg(link.projectID, QString::fromLatin1(QUrl::toPercentEncoding(path))))
            .toObject()
            .value("text")
            .toString();
    };
    ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText() == opened; }));

    // A shell appends to the first writer's copy, where Letters is not open.
    const QString file = first.model->fileURL(first.model->itemWithID(lettersID).value());
    ASSERT_FALSE(first.model->documents().text(lettersID));
    QFile disk(file);
    ASSERT_TRUE(disk.open(QIODevice::Append));
    disk.write("From the first writer's shell.\n");
    disk.close();
    const QString changed = opened + QStringLiteral("From the first writer's shell.\n");
    EXPECT_TRUE(cloudtest::waitUntil([&] { return roomText() == changed; })) << qPrintable(roomText());
    EXPECT_TRUE(cloudtest::waitUntil([&] { return second.model->documents().text(lettersID) == changed; }));

    // The second writer types on: both lines stay everywhere.
    const QString typed = changed + QStringLiteral("The second writer types on.\n");
    second.model->setDocumentText(typed, lettersID);
    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverText(path) == typed; })) << qPrintable(serverText(path));
    EXPECT_TRUE(sweepOnce(first));
    EXPECT_TRUE(cloudtest::waitUntil([&] { return cloudtest::fileBytes(file) == typed.toUtf8(); }))
        << cloudtest::fileBytes(file).constData();
}

// A resource's upload is cut off by the end of the program: refused after
// the program went, or taken by the server with its answer lost. The next
// start sends it once, and never fetches back the bytes it sent.
TEST_F(SharedChangesTest, AnUploadTheProgramEndedDuringIsSentOnceAfterwardsAndNeverFetchedBack)
{
    const QString figure = QDir(workingCopy).filePath(QLatin1StringView(figurePath));
    const QString uploads = QStringLiteral("/api/p/%1/resource").arg(link.projectID);
    const QList<std::pair<const char *, QJsonObject>> endings{
        {"refused after the program went", QJsonObject{{"status", 503}}},
        {"stored, its answer lost", QJsonObject{{"drop", "after"}}},
    };
    for (const auto &[name, ending] : endings) {
        SCOPED_TRACE(name);
        QByteArray bytes(3 * 1024 * 1024, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + qsizetype(qstrlen(name))) % 251);
        {
            SyncWindow &window = openWindow();
            window.storage->openProject(workingCopy);
            ASSERT_TRUE(waitSyncing(window));
            QFile file(figure);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            server->clearLog();
            QJsonObject held = ending;
            held.insert("route", "PUT /api/p/:id/resource");
            held.insert("hold", "upload");
            held.insert("count", 1);
            server->fail(held);
            window.host().applicationBecameActive();
            ASSERT_TRUE(cloudtest::waitUntil([&] { return !cloudtest::requests(*server, "PUT", uploads).isEmpty(); }));
            // The program ends while the upload waits for its answer.
            window.host().stopServerSync();
            window.storage.reset();
            window.model.reset();
            windows.clear();
        }
        server->post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "upload"}});
        cloudtest::waitUntil([] { return SyncTasks::running() == 0; }, 30000);
        server->post(QStringLiteral("/__test/reset"), QJsonObject{});

        // The next start sends the upload it finds queued; the window comes
        // to the front meanwhile (as it does when it opens), and looks for
        // changed files while that upload is on its way.
        server->fail(QJsonObject{{"route", "PUT /api/p/:id/resource"}, {"hold", "again"}, {"count", 1}});
        SyncWindow &again = openWindow();
        again.storage->openProject(workingCopy);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return !cloudtest::requests(*server, "PUT", uploads).isEmpty(); }));
        again.host().applicationBecameActive();
        cloudtest::waitUntil([] { return false; }, 500);
        server->post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "again"}});
        ASSERT_TRUE(waitSyncing(again));
        EXPECT_TRUE(cloudtest::waitUntil([&] {
            return cloudtest::heldResource(*server, link.projectID, QString::fromLatin1(figurePath)).value("sha256")
                   == QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        }));
        // A few more looks at the server, and the window coming to the front.
        for (int sweep = 0; sweep < 3; ++sweep)
            ASSERT_TRUE(sweepOnce(again));
        again.host().applicationBecameActive();
        cloudtest::waitUntil([] { return false; }, 1500);
        ASSERT_TRUE(sweepOnce(again));
        EXPECT_EQ(cloudtest::requests(*server, "PUT", uploads).size(), 1);
        EXPECT_EQ(downloadsOf(*server, link.projectID, QString::fromLatin1(figurePath)), 0);
        EXPECT_EQ(cloudtest::fileBytes(figure), bytes);
        again.host().stopServerSync();
        again.storage.reset();
        again.model.reset();
        windows.clear();
        cloudtest::waitUntil([] { return SyncTasks::running() == 0; }, 30000);
    }
}

// The file of a document of the working copy, as its manifest names it.
QString fileNamedByManifest(const QString &package, const QUuid &id)
{
    QFile file(QDir(package).filePath(QStringLiteral("velto.json")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const Result<ProjectManifest> manifest = ProjectManifest::decode(file.readAll());
    if (!manifest)
        return QString();
    QString found;
    const std::function<void(const QList<BinderItem> &)> look = [&](const QList<BinderItem> &items) {
        for (const BinderItem &item : items) {
            if (item.id == id && item.fileName)
                found = QDir(package).filePath(*item.fileName);
            look(item.children);
        }
    };
    look(manifest->items);
    return found;
}

// The program the next test kills: it syncs the working copy it is given
// (the link's key comes on its standard input, its caches are the test's)
// until then. Only that test runs it.
TEST(KilledProgram, SyncsAWorkingCopyUntilKilled)
{
    const QString copy = qEnvironmentVariable("VELTO_KILLED_COPY");
    if (copy.isEmpty())
        GTEST_SKIP() << "run only as the program SharedChangesTest kills";
    ensureApplication();
    QFile sidecar(QDir(QFileInfo(copy).absolutePath()).filePath(QLatin1StringView(ServerLinkSidecar::fileName)));
    ASSERT_TRUE(sidecar.open(QIODevice::ReadOnly));
    const std::optional<ServerProjectLink> link = ServerLinkSidecar::decode(sidecar.readAll());
    ASSERT_TRUE(link);
    QFile input;
    ASSERT_TRUE(input.open(stdin, QIODevice::ReadOnly));
    auto secrets = std::make_shared<MemorySecretStore>();
    ServerKeychain::storeKey(*secrets, QString::fromUtf8(input.readLine()).trimmed(), *link);
    Preferences prefs{QString()};
    prefs.set(Prefs::liveCoEditing, false);
    ProjectModel model;
    model.setPreferences(&prefs);
    model.setCachesFolder(qEnvironmentVariable("VELTO_KILLED_CACHES"));
    ProjectStorage storage(model);
    ProjectSyncHost::Environment environment;
    environment.secrets = secrets;
    environment.workingCopiesRoot = qEnvironmentVariable("VELTO_KILLED_ROOT");
    environment.pushDelayMs = 300;
    model.syncHost().setEnvironment(environment);
    storage.openProject(copy);
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return model.serverSync() && model.serverSync()->phase().kind == ServerSyncPhase::Kind::synced;
    }));
    std::fputs("synced\n", stdout);
    std::fflush(stdout);
    // The window comes to the front now and then, and looks for changed files.
    QTimer front;
    QObject::connect(&front, &QTimer::timeout, [&model] { model.syncHost().applicationBecameActive(); });
    front.start(300);
    cloudtest::waitUntil([] { return false; }, 100000);
}

// The program is killed (SIGKILL) while a 3 MiB upload waits for its
// answer, just after a shell appended a line to a document that is not
// open: the next start sends the upload once, never fetches it back, and
// sends the line; the dead program's lock on the working copy holds no one.
TEST_F(SharedChangesTest, AfterAKillTheNextStartSendsTheUploadOnceAndTheLastLine)
{
    const QString figure = QDir(workingCopy).filePath(QLatin1StringView(figurePath));
    const QString uploads = QStringLiteral("/api/p/%1/resource").arg(link.projectID);
    QByteArray bytes(3 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + 5) % 251);
    server->clearLog();
    server->fail(QJsonObject{{"route", "PUT /api/p/:id/resource"}, {"hold", "upload"}, {"status", 503}});

    QProcess killed;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTO_KILLED_COPY"), workingCopy);
    env.insert(QStringLiteral("VELTO_KILLED_CACHES"), temp.filePath(QStringLiteral("caches")));
    env.insert(QStringLiteral("VELTO_KILLED_ROOT"), root(QStringLiteral("publisher")));
    // What the killed program leaves (its private home) goes with the test's folder.
    const QString killedTemp = temp.filePath(QStringLiteral("killed"));
    ASSERT_TRUE(QDir().mkpath(killedTemp));
    env.insert(QStringLiteral("TMPDIR"), killedTemp);
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    killed.setProcessEnvironment(env);
    killed.setProcessChannelMode(QProcess::MergedChannels);
    killed.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=KilledProgram.SyncsAWorkingCopyUntilKilled")});
    ASSERT_TRUE(killed.waitForStarted(10000));
    killed.write(link.keyText().toUtf8() + '\n');
    killed.closeWriteChannel();
    QByteArray output;
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        output += killed.readAll();
        return output.contains("synced\n") || killed.state() == QProcess::NotRunning;
    }, 60000));
    ASSERT_EQ(killed.state(), QProcess::Running) << output.constData();
    {
        QFile file(figure);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const bool uploading = cloudtest::waitUntil([&] {
        output += killed.readAll();
        return !cloudtest::requests(*server, "PUT", uploads).isEmpty() || killed.state() == QProcess::NotRunning;
    }, 60000);
    ASSERT_TRUE(uploading && killed.state() == QProcess::Running) << output.constData();

    // A line a shell appends to a document no window has open, and the kill.
    const QString lighthouseFile = fileNamedByManifest(workingCopy, lighthouseID);
    ASSERT_FALSE(lighthouseFile.isEmpty());
    const QByteArray before = cloudtest::fileBytes(lighthouseFile);
    {
        QFile file(lighthouseFile);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("Written just before the kill.\n");
    }
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(10000));
    server->post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "upload"}});
    server->post(QStringLiteral("/__test/reset"), QJsonObject{});

    // The next start sends the upload it finds queued, and the window comes
    // to the front (looking for changed files) while it is on its way.
    server->fail(QJsonObject{{"route", "PUT /api/p/:id/resource"}, {"hold", "again"}, {"count", 1}});
    SyncWindow &again = openWindow();
    again.storage->openProject(workingCopy);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !cloudtest::requests(*server, "PUT", uploads).isEmpty(); }));
    ASSERT_FALSE(again.host().serverSync()->isLockedOut());
    again.host().applicationBecameActive();
    cloudtest::waitUntil([] { return false; }, 500);
    server->post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "again"}});
    ASSERT_TRUE(waitSyncing(again)) << qPrintable(again.model->errorMessage());
    const std::optional<BinderItem> lighthouse = again.model->itemWithID(lighthouseID);
    ASSERT_TRUE(lighthouse);
    const QString path = again.host().serverPath(*lighthouse).value();
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return serverText(path).toUtf8() == before + "Written just before the kill.\n";
    })) << qPrintable(serverText(path));
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return cloudtest::heldResource(*server, link.projectID, QString::fromLatin1(figurePath)).value("sha256")
               == QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }));
    for (int sweep = 0; sweep < 3; ++sweep)
        ASSERT_TRUE(sweepOnce(again));
    again.host().applicationBecameActive();
    cloudtest::waitUntil([] { return false; }, 1500);
    ASSERT_TRUE(sweepOnce(again));
    EXPECT_EQ(cloudtest::requests(*server, "PUT", uploads).size(), 1);
    EXPECT_EQ(downloadsOf(*server, link.projectID, QString::fromLatin1(figurePath)), 0);
    EXPECT_EQ(cloudtest::fileBytes(figure), bytes);
}

TEST_F(SharedChangesTest, AnImportedResearchFileGoesUpWithTheBinderRow)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const QString outside = temp.filePath(QStringLiteral("Harbour chart.pdf"));
    const QByteArray bytes("%PDF-1.4 a chart of the harbour");
    QFile chart(outside);
    ASSERT_TRUE(chart.open(QIODevice::WriteOnly));
    chart.write(bytes);
    chart.close();

    ResearchImport::importResearchFiles(*window.model, {outside}, researchFolderID);
    QString imported;
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        for (const auto &[item, depth] : window.model->root().flattened(0))
            if (item.isResource && item.fileName && item.fileName->endsWith(QStringLiteral(".pdf")))
                imported = *item.fileName;
        return !imported.isEmpty();
    }));

    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return cloudtest::heldResource(*server, link.projectID, imported).value("bytes").toInt() == bytes.size();
    })) << qPrintable(imported);
}

TEST_F(SharedChangesTest, AResourceIsFetchedOnceByTheOtherWriterAndNeverByItsUploader)
{
    SyncWindow &first = openWindow();
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    SyncWindow &second = openWindow(QStringLiteral("second"));
    second.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(second)) << qPrintable(second.model->errorMessage());
    const QString figure = QString::fromLatin1(figurePath);
    const QString secondFigure = QDir(second.model->projectURL()).filePath(figure);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return QFile::exists(secondFigure); }));
    server->clearLog();

    const QByteArray changed(300'000, 'f');
    QFile file(QDir(workingCopy).filePath(figure));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(changed);
    file.close();
    setModifiedDate(file.fileName(), QDateTime::currentDateTimeUtc().addSecs(-30));
    ASSERT_EQ(first.host().pushChangedResources(false), 1);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return fileBytes(secondFigure) == changed; }));
    // Both notices handled, and a full sweep on each side after them.
    cloudtest::waitUntil([] { return false; }, 1000);
    ASSERT_TRUE(sweepOnce(first));
    ASSERT_TRUE(sweepOnce(second));
    EXPECT_EQ(downloadsOf(*server, link.projectID, figure), 1);

    // The same bytes stored again on the server (another client sending
    // them unchanged): neither side fetches what it holds.
    server->clearLog();
    cloudtest::putResource(*server, link.projectID, figure, changed);
    cloudtest::waitUntil([] { return false; }, 1500);
    ASSERT_TRUE(sweepOnce(first));
    ASSERT_TRUE(sweepOnce(second));
    EXPECT_EQ(downloadsOf(*server, link.projectID, figure), 0);
    EXPECT_EQ(fileBytes(secondFigure), changed);
}

} // namespace
} // namespace velto::testing
