// Joining a shared project in a window: the writer's Cancel during the
// download, and the window being taken while it joins; a large binder is
// read on a worker while the window goes on answering.

#include "tests/app/model/sync/support/SyncedProject.h"

#include "app/model/cloud/CloudAccountRules.h"
#include "app/model/storage/ProjectOpener.h"
#include "app/model/watch/ResearchReconcile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QTimer>

#include <functional>

namespace velto::testing {
namespace {

using ShareJoinTest = SyncedProjectFixture;

int documentCount(const BinderItem &folder)
{
    int count = 0;
    for (const BinderItem &child : folder.children)
        count += (child.isFolder ? 0 : 1) + documentCount(child);
    return count;
}

} // namespace

TEST_F(ShareJoinTest, CancellingTheDownloadOpensNothingAndTellsNothing)
{
    // The server is slow to hand out the project's binder, so the download
    // is still running when the writer cancels it.
    server->fail(QJsonObject{{"route", "GET /api/p/:id/manifest"}, {"delayMs", 20000}, {"count", 1}});
    SyncWindow &window = openWindow(QStringLiteral("second"));
    int changes = 0;
    QObject::connect(&window.host(), &ProjectSyncHost::shareDownloadChanged, [&changes] { ++changes; });
    window.model->openServerLink(link.shareURL());
    EXPECT_TRUE(window.host().isJoining());
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.host().isDownloadingShare(); }));
    EXPECT_EQ(changes, 1);
    // Cancelled once the slow request is under way: cancelled before it, the
    // download would never send it, and the join below would meet the delay.
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        for (const QJsonValue &entry : server->log()) {
            const QJsonObject request = entry.toObject();
            if (request.value("method") == "GET" && request.value("path").toString().endsWith("/manifest"))
                return true;
        }
        return false;
    }));
    window.host().cancelJoin();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !window.host().isJoining(); }, 10000));
    EXPECT_FALSE(window.host().isDownloadingShare());
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(window.model->isEmpty());
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
    EXPECT_FALSE(window.model->serverSync());

    // The same link joins afterwards.
    window.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(window)) << qPrintable(window.model->errorMessage());
    EXPECT_FALSE(window.host().isJoining());
    EXPECT_TRUE(QFileInfo::exists(QDir(window.model->projectURL()).filePath(QStringLiteral("velto.json"))));
}

TEST_F(ShareJoinTest, WithoutAKeyringTheJoinSaysSyncLastsThisSessionAndTheCopyIsPrivate)
{
    SyncWindow &window = openWindow(QStringLiteral("second"));
    ProjectSyncHost::Environment environment;
    environment.secrets = secrets;
    environment.secretsKeptForThisRunOnly = true;
    environment.workingCopiesRoot = root(QStringLiteral("second"));
    environment.pushDelayMs = 300;
    window.host().setEnvironment(environment);
    window.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(window)) << qPrintable(window.model->errorMessage());
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.model->transientNotice().has_value(); }, 5000));
    EXPECT_EQ(window.model->transientNotice()->text, CloudAccountRules::sharedProjectThisRunOnlyNotice());
    EXPECT_FALSE(window.model->isErrorPresented()) << "nothing modal stands in the writer's way";

    // The working copy is the writer's alone, folders and files.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QDir package(window.model->projectURL());
    const QString container = QFileInfo(package.absolutePath()).absolutePath();
    QStringList checked{container, package.absolutePath(), QDir(container).filePath(".velto-server-link.json")};
    // What the download wrote: the documents and the manifest, and their
    // folders (the project's own bookkeeping, written later, is not its).
    for (QDirIterator it(package.absolutePath(), {"*.md", "velto.json"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        checked << file << QFileInfo(file).absolutePath();
    }
    EXPECT_GT(checked.size(), 4);
    for (const QString &path : checked) {
        ASSERT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
        EXPECT_EQ(QFileInfo(path).permissions() & others, QFileDevice::Permissions()) << qPrintable(path);
    }
}

TEST_F(ShareJoinTest, AHugeBinderFromTheServerOpensWhileTheWindowAnswersAndThenSyncs)
{
    constexpr int documents = 100000;
    server->post(QStringLiteral("/__test/huge-manifest"), QJsonObject{{"id", link.projectID}, {"documents", documents}});
    SyncWindow &window = openWindow(QStringLiteral("second"));
    const ProjectOpener &opener = window.storage->opener();
    // The window's own timer goes on firing while the binder is read and
    // repaired: the work is not on its thread.
    int pulsesWhileArranging = 0;
    QTimer pulse;
    pulse.setInterval(5);
    QObject::connect(&pulse, &QTimer::timeout, [&] {
        if (opener.arrangingFolder())
            ++pulsesWhileArranging;
    });
    pulse.start();
    window.model->openServerLink(link.shareURL());
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !window.model->projectURL().isEmpty(); }, 60000))
        << qPrintable(window.model->errorMessage());
    EXPECT_GT(pulsesWhileArranging, 0);
    EXPECT_EQ(documentCount(window.model->root()), documents);
    // The sync starts once the window has taken the project.
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.model->serverSync() != nullptr; }, 30000));
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
}

TEST_F(ShareJoinTest, CancellingTheOpeningAfterTheDownloadLeavesTheWindowAsItWas)
{
    SyncWindow &window = openWindow(QStringLiteral("second"));
    ProjectOpener &opener = window.storage->opener();
    // Every binder is read on the worker, so the writer can cancel it.
    opener.setWorkerArrangementBytes(0);
    bool cancelled = false;
    QObject::connect(&opener, &ProjectOpener::arrangingChanged, [&] {
        if (opener.arrangingFolder() && !cancelled) {
            cancelled = true;
            opener.cancelArranging();
        }
    });
    window.model->openServerLink(link.shareURL());
    ASSERT_TRUE(cloudtest::waitUntil([&] { return cancelled && !window.host().isJoining(); }, 30000));
    cloudtest::waitUntil([] { return false; }, 200);
    EXPECT_TRUE(window.model->isEmpty());
    EXPECT_FALSE(window.model->serverSync());
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());

    // The next opening takes the downloaded copy and syncs it.
    window.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(window)) << qPrintable(window.model->errorMessage());
    EXPECT_FALSE(window.model->projectURL().isEmpty());
}

TEST_F(ShareJoinTest, DocumentsRenamedElsewhereWhileTheProjectDownloadsArriveUnderTheirNewNames)
{
    // Another writer's program renames documents on the server before it
    // sends the binder that names the new files. The download reads the
    // binder first and the list of documents after, and here it falls in
    // between: the binder names the old files, the list holds the new ones.
    struct Rename {
        QUuid id;
        QString title;
        QString to;
        QString from;
        QString text;
    };
    QList<Rename> renames{{lettersID, QStringLiteral("Letters Home"), QStringLiteral("Draft/Letters Home.md"), {}, {}},
                          {QUuid(QStringLiteral("{5D6E7F80-91A2-43B4-C5D6-E7F8091A2B3C}")), QStringLiteral("Cast"),
                           QStringLiteral("Research/Cast.md"), {}, {}}};
    const QJsonObject before = cloudtest::content(*server, link.projectID);
    QJsonObject manifest = QJsonDocument::fromJson(before.value("manifest").toString().toUtf8()).object();
    QJsonArray items = manifest.value("items").toArray();
    for (qsizetype top = 0; top < items.size(); ++top) {
        QJsonObject folder = items[top].toObject();
        QJsonArray children = folder.value("children").toArray();
        for (qsizetype i = 0; i < children.size(); ++i) {
            QJsonObject child = children[i].toObject();
            for (Rename &rename : renames) {
                if (QUuid(child.value("id").toString()) != rename.id)
                    continue;
                rename.from = child.value("fileName").toString();
                rename.text = before.value("docs").toObject().value(rename.from).toObject().value("text").toString();
                child.insert("fileName", rename.to);
                child.insert("title", rename.title);
                children[i] = child;
            }
        }
        folder.insert("children", children);
        items[top] = folder;
    }
    manifest.insert("items", items);
    for (const Rename &rename : renames)
        ASSERT_FALSE(rename.text.isEmpty()) << qPrintable(rename.title);

    server->fail(QJsonObject{{"route", "GET /api/p/:id/state"}, {"hold", "state"}, {"count", 1}});
    SyncWindow &window = openWindow(QStringLiteral("second"));
    window.model->openServerLink(link.shareURL());
    const QString stateRoute = QStringLiteral("/api/p/") + link.projectID + QStringLiteral("/state");
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !cloudtest::requests(*server, "GET", stateRoute).isEmpty(); }));
    for (const Rename &rename : renames) {
        server->post(QStringLiteral("/__test/delete-file"), QJsonObject{{"id", link.projectID}, {"path", rename.from}});
        cloudtest::putDocument(*server, link.projectID, rename.to, rename.text);
    }
    cloudtest::putManifest(*server, link.projectID, QJsonDocument(manifest).toJson(QJsonDocument::Compact));
    // The sync's first look at the binder waits until the window has looked
    // through its Research folder with the old binder.
    server->fail(QJsonObject{{"route", "GET /api/p/:id/manifest"}, {"hold", "binder"}, {"count", 1}});
    server->post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "state"}});
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.model->serverSync() != nullptr; }))
        << qPrintable(window.model->errorMessage());
    ResearchReconcile::run(*window.model);
    server->post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "binder"}});

    // Once the binder arrives, each document is there under its new name
    // with its text and in one entry: the download's copies were neither
    // taken for unused files nor listed a second time.
    ASSERT_TRUE(waitSyncing(window)) << qPrintable(window.model->errorMessage());
    for (const Rename &rename : renames) {
        SCOPED_TRACE(rename.title.toStdString());
        ASSERT_TRUE(cloudtest::waitUntil([&] {
            const std::optional<BinderItem> item = window.model->itemWithID(rename.id);
            return item && item->title == rename.title;
        }));
        const BinderItem item = window.model->itemWithID(rename.id).value();
        EXPECT_TRUE(cloudtest::waitUntil([&] { return fileBytes(window.model->fileURL(item)) == rename.text.toUtf8(); },
                                         10000))
            << qPrintable(window.model->fileURL(item));
        int entries = 0;
        window.model->root().forEachDescendant([&](const BinderItem &other) {
            if (other.fileName && window.model->fileURL(other) == window.model->fileURL(item))
                ++entries;
        });
        EXPECT_EQ(entries, 1);
    }
    EXPECT_TRUE(QDir(QDir(window.model->projectURL()).filePath(QStringLiteral(".velto-trash"))).isEmpty());
}

} // namespace velto::testing
