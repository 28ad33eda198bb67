#include "tests/QStringPrinting.h"
#include "SyncTestBed.h"
#include "TestFiles.h"

#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/sync/ControlEvent.h"
#include "VeltoCore/sync/ServerSyncMonitor.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::synctest;

namespace {

// A monitor for the lock and the pulse, talking to nobody.
struct OfflineMonitor {
    QTemporaryDir folder;
    QList<SyncPulse> pulses;
    std::shared_ptr<ServerSyncMonitor> monitor;
    OfflineMonitor()
    {
        SyncHooks hooks;
        hooks.localText = [](const QString &) { return std::optional<QString>(); };
        hooks.pulse = [this](const SyncPulse &pulse) { pulses.append(pulse); };
        auto api = std::make_shared<ServerAPI>(ServerProjectLink(QUrl("http://127.0.0.1:9"), "p1", "k", QString()),
                                               std::nullopt, "C");
        monitor = ServerSyncMonitor::create(api, folder.path(), hooks, std::make_shared<QtSyncSocketConnector>());
    }
};

Task<void> holdKey(ServerSyncMonitor *monitor, QString key, QStringList *order, QString name, bool *release)
{
    co_await monitor->acquire(key);
    order->append(name);
    while (!*release)
        (void)co_await SyncTasks::sleepFor(0.005);
    monitor->release(key);
}

Task<void> takeAll(ServerSyncMonitor *monitor, QStringList keys, QStringList *order)
{
    co_await monitor->acquireAll(keys);
    order->append("all");
    monitor->releaseAll(keys);
}

} // namespace

TEST(SyncMonitorTest, KeysAreHandedOverFirstComeFirstServed)
{
    OfflineMonitor offline;
    ServerSyncMonitor &monitor = *offline.monitor;
    QStringList order;
    bool first = false, second = false, third = false;
    holdKey(&monitor, "document:a", &order, "one", &first).start();
    holdKey(&monitor, "document:a", &order, "two", &second).start();
    holdKey(&monitor, "document:a", &order, "three", &third).start();
    cloudtest::waitUntil([&order] { return !order.isEmpty(); });
    cloudtest::waitUntil([] { return false; }, 50);
    EXPECT_EQ(order, QStringList{"one"});
    third = true; // waiting tasks keep their place whatever they want
    first = true;
    cloudtest::waitUntil([&order] { return order.size() == 2; });
    EXPECT_EQ(order.last(), "two");
    second = true;
    ASSERT_TRUE(cloudtest::waitUntil([&order] { return order.size() == 3; }));
    EXPECT_EQ(order.last(), "three");
    ASSERT_TRUE(waitQuiet());
    EXPECT_FALSE(monitor.isHeld("document:a"));

    // Two keys are always taken in ascending order.
    bool letGo = false;
    holdKey(&monitor, "document:a", &order, "a", &letGo).start();
    takeAll(&monitor, {"document:b", "document:a"}, &order).start();
    cloudtest::waitUntil([] { return false; }, 50);
    EXPECT_FALSE(monitor.isHeld("document:b")); // waits for a before taking b
    letGo = true;
    ASSERT_TRUE(waitQuiet());
    EXPECT_EQ(order.last(), "all");
    monitor.release("resource:nobody"); // harmless
    EXPECT_FALSE(monitor.isHeld("resource:nobody"));
}

TEST(SyncMonitorTest, ThePulseIsHandedOverOnlyWhenItChanges)
{
    OfflineMonitor offline;
    offline.monitor->publishPulse();
    offline.monitor->publishPulse();
    EXPECT_EQ(offline.pulses.size(), 1);
    // Two downloads that overlap: 1, 2, 1, 0 (a failed pull counts too).
    const bool pulledA = *finish(offline.monitor->pullResource("a.png"));
    EXPECT_FALSE(pulledA);
    cloudtest::waitUntil([&offline] { return offline.pulses.size() >= 3; });
    QList<qint64> downloading;
    for (const SyncPulse &pulse : offline.pulses)
        downloading.append(pulse.downloading);
    EXPECT_EQ(downloading, (QList<qint64>{0, 1, 0}));
    ASSERT_TRUE(waitQuiet());
}

TEST(SyncMonitorTest, PullsRecogniseEchoesAdoptMergeOrKeepAConflictCopy)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    HeadlessHost &host = *client.host;

    // New to the client: the server's text is adopted and becomes the base.
    bed.putDocument("Draft/a.md", "one\ntwo\nthree\n");
    ASSERT_TRUE(finish(monitor.pullDocument("Draft/a.md"))->ok());
    EXPECT_EQ(host.localText("Draft/a.md"), QString("one\ntwo\nthree\n"));
    EXPECT_EQ(monitor.state().baseHash("Draft/a.md"), ServerHash::hex("one\ntwo\nthree\n"));

    // The same server text again: one fetch, nothing sent.
    bed.clearLog();
    ASSERT_TRUE(finish(monitor.pullDocument("Draft/a.md"))->ok());
    EXPECT_EQ(bed.requestCount("GET", "/doc"), 1);
    EXPECT_EQ(bed.requestCount("PUT", "/doc"), 0);

    // Local edits on an unchanged server text: pushed once, with the base.
    host.adoptRemoteText("one\ntwo\nthree\nfour\n", "Draft/a.md");
    ASSERT_TRUE(finish(monitor.pullDocument("Draft/a.md"))->ok());
    const QJsonArray puts = cloudtest::requests(bed.server(), "PUT", "/api/p/p1/doc");
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(cloudtest::bodyOf(puts[0]).value("baseHash").toString(), ServerHash::hex("one\ntwo\nthree\n"));
    EXPECT_EQ(bed.serverText("Draft/a.md"), "one\ntwo\nthree\nfour\n");

    // Both sides changed other lines: merged, adopted, and sent back.
    bed.putDocument("Draft/a.md", "ONE\ntwo\nthree\nfour\n");
    host.adoptRemoteText("one\ntwo\nthree\nFOUR\n", "Draft/a.md");
    ASSERT_TRUE(finish(monitor.pullDocument("Draft/a.md"))->ok());
    EXPECT_EQ(host.localText("Draft/a.md"), QString("ONE\ntwo\nthree\nFOUR\n"));
    EXPECT_EQ(bed.serverText("Draft/a.md"), "ONE\ntwo\nthree\nFOUR\n");

    // Both changed the same line: the local text is kept as a conflict
    // copy, then the server's text is taken.
    bed.putDocument("Draft/a.md", "ONE\ntwo\nTHREE (server)\nFOUR\n");
    host.adoptRemoteText("ONE\ntwo\nTHREE (here)\nFOUR\n", "Draft/a.md");
    ASSERT_TRUE(finish(monitor.pullDocument("Draft/a.md"))->ok());
    EXPECT_EQ(host.conflictCopies, 1);
    EXPECT_EQ(host.localText("Draft/a.md"), QString("ONE\ntwo\nTHREE (server)\nFOUR\n"));
    ASSERT_EQ(host.conflictFiles().size(), 1);
    EXPECT_EQ(readBytes(QDir(host.workingCopy()).filePath(".velto-conflicts/" + host.conflictFiles()[0])),
              "ONE\ntwo\nTHREE (here)\nFOUR\n");
}

TEST(SyncMonitorTest, APullAfterALiveSessionMergesOnTheTextTheSessionAgreed)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    HeadlessHost &host = *client.host;
    const QString before = "Intro.\n\nThe keeper walked.\n";
    const QString session = "Intro.\n\nThe keeper walked. Gulls rose over the rocks.\n";
    const QString roomLater = "Intro.\n\nThe keeper walked. Gulls rose over the rocks. Then rain.\n";
    const QString revised = "Intro, revised.\n\nThe keeper walked. Gulls rose over the rocks.\n";
    // The other writer deleted words the room had after this side left.
    const QString roomDeleted = "Intro.\n\nThe keeper walked. Gulls rose.\n";
    // This side's last word, handed to the session after the room was last
    // heard from.
    const QString lastWord = session + "Storm.\n";
    struct Case {
        const char *name;
        std::optional<QString> agreed; // none: no session, another program's edit
        std::optional<QString> room;   // none: the session's end left it unsure
        QString local;
        QString server;
        bool conflictCopy;
        QString expected; // on both sides; with a copy, the server's text
    };
    const QList<Case> cases = {
        // The other writer typed on in the room after this side left it.
        {"room typed on", session, std::nullopt, session, roomLater, false, roomLater},
        // The writer edited elsewhere after leaving; the room typed on.
        {"both typed on", session, std::nullopt, revised, roomLater, false,
         "Intro, revised.\n\nThe keeper walked. Gulls rose over the rocks. Then rain.\n"},
        // The room never had this side's last word and nothing tells which
        // letters it had: the agreed text is no common ground for the word,
        // and the writer's text is kept aside.
        {"last word never sent", lastWord, std::nullopt, lastWord, roomLater, true, roomLater},
        // Another program changed the paragraph offline, not through a room.
        {"offline edit", std::nullopt, std::nullopt, session, "Intro.\n\nThe keeper ran home.\n", true,
         "Intro.\n\nThe keeper ran home.\n"},
        // With the room's text as last heard, its later deletions are the
        // other writer's, taken like any change of theirs.
        {"room deleted after this side left", session, session, session, roomDeleted, false, roomDeleted},
        {"room deleted, the writer edited elsewhere", session, session, revised, roomDeleted, false,
         "Intro, revised.\n\nThe keeper walked. Gulls rose.\n"},
        {"room deleted a word of this side's it had", lastWord, lastWord, lastWord, session, false, session},
        // A word the room was not heard to have is this side's alone: it
        // merges in beside the other writer's change, or stays in a copy.
        {"last word not heard back, room typed on", lastWord, session, lastWord, roomLater, false,
         roomLater + "Storm.\n"},
        {"last word not heard back, room deleted", lastWord, session, lastWord, roomDeleted, false,
         roomDeleted + "Storm.\n"},
        {"last word not heard back, in the room's paragraph", session.chopped(1) + " Storm.\n", session,
         session.chopped(1) + " Storm.\n", roomLater, true, roomLater},
        // The room had the word after all: taken once, not twice.
        {"last word reached the room, room deleted", lastWord, session, lastWord, roomDeleted + "Storm.\n", false,
         roomDeleted + "Storm.\n"},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString("live%1").arg(index++);
        const QString path = QString("Draft/%1.md").arg(name);
        bed.putDocument(path, before);
        ASSERT_TRUE(finish(monitor.pullDocument(path))->ok());
        ASSERT_EQ(host.localText(path), before);
        host.adoptRemoteText(c.local, path);
        if (c.agreed)
            monitor.noteLiveAgreedText(path, *c.agreed, c.room);
        bed.putDocument(path, c.server);
        const int copies = host.conflictCopies;
        ASSERT_TRUE(finish(monitor.pullDocument(path))->ok());
        EXPECT_EQ(host.conflictCopies - copies, c.conflictCopy ? 1 : 0);
        // Every word of both sides, once, on every copy; what the merge
        // could not take is in the conflict copy, whole.
        EXPECT_EQ(host.localText(path), c.expected);
        EXPECT_EQ(bed.serverText(path), c.expected);
        if (c.conflictCopy) {
            const QStringList kept = host.conflictFiles().filter(name + " ").filter(ServerHash::hex(c.local).left(8));
            EXPECT_EQ(kept.size(), 1) << qPrintable(host.conflictFiles().join(", "));
        }
    }
    ASSERT_TRUE(waitQuiet());
}

TEST(SyncMonitorTest, APullGivesUpQuietlyWhileTheWriterKeepsTyping)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    HeadlessHost &host = *client.host;
    bed.putDocument("Draft/a.md", "server\n");
    int typed = 0;
    // Every read is followed by a keystroke before the engine can adopt.
    host.afterLocalText = [&host, &typed](const QString &relative) {
        host.adoptRemoteText(QString("typed %1\n").arg(++typed), relative);
    };
    bed.clearLog();
    ASSERT_TRUE(finish(client.coordinator->monitor().pullDocument("Draft/a.md"))->ok());
    EXPECT_EQ(bed.requestCount("GET", "/doc"), 3);
    EXPECT_FALSE(client.coordinator->knowsDocument("Draft/a.md"));
    EXPECT_EQ(host.localText("Draft/a.md").value_or("").left(6), "typed ");
}

TEST(SyncMonitorTest, PushesSendTheBaseAndTakeInWhatTheServerAnswers)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    HeadlessHost &host = *client.host;
    bed.putDocument("Draft/a.md", "a\nb\nc\n");
    ASSERT_TRUE(finish(monitor.pullDocument("Draft/a.md"))->ok());

    // The base itself is not sent again.
    bed.clearLog();
    ASSERT_TRUE(finish(monitor.pushDocument("a\nb\nc\n", "Draft/a.md"))->ok());
    EXPECT_EQ(bed.requestCount("PUT", "/doc"), 0);

    // Answered "merged": the server's merge becomes the base and the text.
    bed.putDocument("Draft/a.md", "A\nb\nc\n");
    host.adoptRemoteText("a\nb\nC\n", "Draft/a.md");
    ASSERT_TRUE(finish(monitor.pushDocument("a\nb\nC\n", "Draft/a.md"))->ok());
    EXPECT_EQ(host.localText("Draft/a.md"), QString("A\nb\nC\n"));
    EXPECT_EQ(monitor.state().baseHash("Draft/a.md"), ServerHash::hex("A\nb\nC\n"));
    EXPECT_EQ(host.conflictCopies, 0);

    // Answered "conflict" with texts that cannot merge: a conflict copy of
    // the writer's text, then the server's. (Merged against the pushed
    // text, as for a server's merge, the refused edit would simply vanish.)
    cloudtest::setModes(bed.server(), QJsonObject{{"merge", false}});
    bed.putDocument("Draft/a.md", "A\nB (server)\nC\n");
    host.adoptRemoteText("A\nB (here)\nC\n", "Draft/a.md");
    ASSERT_TRUE(finish(monitor.pushDocument("A\nB (here)\nC\n", "Draft/a.md"))->ok());
    EXPECT_EQ(host.conflictCopies, 1);
    EXPECT_EQ(host.localText("Draft/a.md"), QString("A\nB (server)\nC\n"));

    // A base file gone missing: sent without base.
    QDir(bed.folder("a") + "/bases").removeRecursively();
    host.adoptRemoteText("new\n", "Draft/a.md");
    bed.clearLog();
    ASSERT_TRUE(finish(monitor.pushDocument("new\n", "Draft/a.md"))->ok());
    const QJsonArray puts = cloudtest::requests(bed.server(), "PUT", "/api/p/p1/doc");
    ASSERT_EQ(puts.size(), 1);
    EXPECT_FALSE(cloudtest::bodyOf(puts[0]).contains("baseHash"));

    // The writer typed while a clean push was under way: the newer text
    // follows at once, on the first as its base.
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"delayMs", 300}});
    host.adoptRemoteText("first\n", "Draft/a.md");
    bool done = false;
    std::optional<ServerSyncMonitor::Outcome> outcome;
    struct Push {
        static Task<void> run(ServerSyncMonitor *m, std::optional<ServerSyncMonitor::Outcome> *out, bool *done)
        {
            out->emplace(co_await m->pushDocument("first\n", "Draft/a.md"));
            *done = true;
        }
    };
    Push::run(&monitor, &outcome, &done).start();
    cloudtest::waitUntil([] { return false; }, 100);
    host.adoptRemoteText("first\nsecond\n", "Draft/a.md");
    ASSERT_TRUE(cloudtest::waitUntil([&done] { return done; }));
    EXPECT_TRUE(outcome->ok());
    EXPECT_EQ(bed.serverText("Draft/a.md"), "first\nsecond\n");
    EXPECT_EQ(monitor.state().baseHash("Draft/a.md"), ServerHash::hex("first\nsecond\n"));
}

// The writer's document is held by a live session (one opening while its
// text went by the ordinary push) when the server answers that push with
// another writer's words: merged by the server, or refused and merged
// here. The session takes them in; the engine records no base for a text
// the document never held, so the writer's next push, which still lacks
// them, never takes them out of the server's text.
TEST(SyncMonitorTest, APushAnsweredWhileALiveSessionHoldsTheDocumentLeavesTheOthersWordsInTheServersText)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    HeadlessHost &host = *client.host;
    const QString base = "one\n\ntwo\n\nthree\n";
    const QString theirs = "ONE (there)\n\ntwo\n\nthree\n";
    const QString mine = "one\n\ntwo\n\nthree\n\nfour (here)\n";
    const QString typedOn = mine + "\nfive (here)\n";
    int index = 0;
    for (const bool serverMerges : {true, false}) {
        SCOPED_TRACE(serverMerges ? "merged by the server" : "refused, merged here");
        cloudtest::setModes(bed.server(), QJsonObject{{"merge", serverMerges}});
        const QString path = QString("Draft/held%1.md").arg(index++);
        bed.putDocument(path, base);
        ASSERT_TRUE(finish(monitor.pullDocument(path))->ok());
        host.adoptRemoteText(mine, path);
        bed.putDocument(path, theirs);
        host.liveHeld.insert(path);
        const int copies = host.conflictCopies;
        ASSERT_TRUE(finish(monitor.pushDocument(mine, path))->ok());
        EXPECT_TRUE(bed.serverText(path).startsWith("ONE (there)")) << qPrintable(bed.serverText(path));
        EXPECT_NE(monitor.state().baseHash(path), ServerHash::hex(bed.serverText(path)));
        host.adoptRemoteText(typedOn, path);
        ASSERT_TRUE(finish(monitor.pushDocument(typedOn, path))->ok());
        EXPECT_TRUE(bed.serverText(path).startsWith("ONE (there)")) << qPrintable(bed.serverText(path));
        EXPECT_EQ(host.localText(path), typedOn);
        EXPECT_EQ(host.conflictCopies, copies);
        host.liveHeld.remove(path);
    }
    ASSERT_TRUE(waitQuiet());
}

// A document the server holds whose base this side never recorded (made on
// another machine, its base lost): the push goes as a creation and is
// refused. Nothing this side recorded is common to the two texts, so
// neither may be taken for an addition to the other: a line merge on the
// empty text would put both in, whole, where one of them holds no empty
// line (here the writer's, its last line feed deleted). What a live session
// agreed on is common ground; without it the writer's text is kept aside.
TEST(SyncMonitorTest, ARefusedCreationIsMergedOnlyOnCommonGroundAndNeverHoldsBothTextsWhole)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    HeadlessHost &host = *client.host;
    const QString agreed = "The ferry left Orla on the quay.\n\nNobody met her.\n";
    const QString local = "The ferry left Orla on the quay. Nobody met her. She waited.";
    struct Case {
        const char *name;
        std::optional<QString> agreed; // none: no live session of it here
        QString server;
        bool conflictCopy;
        QString expected; // on both sides
    };
    const QList<Case> cases = {
        {"no common ground", std::nullopt, agreed, true, agreed},
        {"on the text a live session agreed", agreed, agreed, false, local},
        {"the other writer typed on after the session", agreed,
         "The ferry left Orla on the quay.\n\nNobody met her.\n\nThe key was under the stone.\n", false,
         "The ferry left Orla on the quay. Nobody met her. She waited.\nThe key was under the stone.\n"},
        {"the server's copy is empty", std::nullopt, QString(), false, local},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QString("Draft/refused%1.md").arg(index++);
        bed.putDocument(path, c.server);
        host.adoptRemoteText(local, path);
        ASSERT_FALSE(monitor.storedBase(path));
        if (c.agreed)
            monitor.noteLiveAgreedText(path, *c.agreed);
        const int copies = host.conflictCopies;
        ASSERT_TRUE(finish(monitor.pushDocument(local, path))->ok());
        EXPECT_EQ(host.conflictCopies - copies, c.conflictCopy ? 1 : 0);
        EXPECT_EQ(bed.serverText(path), c.expected);
        EXPECT_EQ(host.localText(path), c.expected);
        EXPECT_EQ(bed.serverText(path).count("The ferry left"), 1);
    }
    ASSERT_TRUE(waitQuiet());
}

TEST(SyncMonitorTest, ManifestsArePushedWithTheirRevisionAndMergedOnConflict)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    HeadlessHost &host = *client.host;
    const QByteArray first = manifestWith({documentItem("A1B2C3D4-0000-4000-8000-000000000001", "One", "Draft/1.md")});
    bed.putManifest(first);
    ASSERT_TRUE(finish(monitor.pullManifest())->ok());
    EXPECT_EQ(host.manifest(), first);
    const qint64 rev = monitor.manifestRev();
    EXPECT_EQ(rev, bed.serverRev());

    // Saved: recorded with the new revision; the owner is not called.
    const int adopted = host.manifestAdoptions;
    const QByteArray second = manifestWith({documentItem("A1B2C3D4-0000-4000-8000-000000000001", "One", "Draft/1.md"),
                                            documentItem("A1B2C3D4-0000-4000-8000-000000000002", "Two", "Draft/2.md")});
    ASSERT_TRUE(finish(monitor.pushManifest(second))->ok());
    EXPECT_EQ(monitor.manifestRev(), rev + 1);
    EXPECT_EQ(monitor.state().manifestBase(), second);
    EXPECT_EQ(host.manifestAdoptions, adopted);

    // Another writer added an item meanwhile: refused, merged by the
    // owner, saved again; both items are kept.
    const QByteArray theirs = manifestWith({documentItem("A1B2C3D4-0000-4000-8000-000000000001", "One", "Draft/1.md"),
                                            documentItem("A1B2C3D4-0000-4000-8000-000000000002", "Two", "Draft/2.md"),
                                            documentItem("A1B2C3D4-0000-4000-8000-000000000003", "Three", "Draft/3.md")});
    bed.putManifest(theirs);
    const QByteArray mine = manifestWith({documentItem("A1B2C3D4-0000-4000-8000-000000000001", "One", "Draft/1.md"),
                                          documentItem("A1B2C3D4-0000-4000-8000-000000000002", "Two", "Draft/2.md"),
                                          documentItem("A1B2C3D4-0000-4000-8000-000000000004", "Four", "Draft/4.md")});
    bed.clearLog();
    ASSERT_TRUE(finish(monitor.pushManifest(mine))->ok());
    EXPECT_EQ(bed.requestCount("PUT", "/manifest"), 2);
    QStringList held = itemFileNames(bed.serverManifest());
    held.sort();
    EXPECT_EQ(held, (QStringList{"Draft/1.md", "Draft/2.md", "Draft/3.md", "Draft/4.md"}));
    EXPECT_EQ(monitor.manifestRev(), bed.serverRev());
    EXPECT_EQ(host.manifest(), bed.serverManifest());

    // Refused twice: the server's manifest is taken; no third save.
    bed.clearLog();
    const QJsonObject current{{"manifest", QJsonDocument::fromJson(theirs).object()}, {"rev", 40}};
    cloudtest::answerJson(bed.server(), "PUT /api/p/:id/manifest", 409, current, {}, 2);
    ASSERT_TRUE(finish(monitor.pushManifest(mine))->ok());
    EXPECT_EQ(bed.requestCount("PUT", "/manifest"), 2);
    EXPECT_EQ(monitor.manifestRev(), 40);
    EXPECT_EQ(itemFileNames(host.manifest()), itemFileNames(theirs));
}

TEST(SyncMonitorTest, RenamesCarryTheBookkeepingOrMakeTheDocumentAnew)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    HeadlessHost &host = *client.host;
    bed.putDocument("Draft/a.md", "text\n");
    ASSERT_TRUE(finish(monitor.pullDocument("Draft/a.md"))->ok());

    ASSERT_TRUE(finish(monitor.pushDocumentRename("Draft/a.md", "Draft/b.md", "text\n"))->ok());
    EXPECT_FALSE(monitor.knowsDocument("Draft/a.md"));
    EXPECT_EQ(monitor.state().baseHash("Draft/b.md"), ServerHash::hex("text\n"));
    EXPECT_EQ(bed.serverText("Draft/b.md"), "text\n");

    // The new path is taken on the server by another text: that one is
    // kept as a conflict copy and the moved text saved over it.
    bed.putDocument("Draft/c.md", "other\n");
    host.adoptRemoteText("text\n", "Draft/c.md");
    ASSERT_TRUE(finish(monitor.pushDocumentRename("Draft/b.md", "Draft/c.md", "text\n"))->ok());
    EXPECT_EQ(host.conflictCopies, 1);
    EXPECT_EQ(bed.serverText("Draft/c.md"), "text\n");
    EXPECT_EQ(monitor.state().baseHash("Draft/c.md"), ServerHash::hex("text\n"));

    // A server without renames: the document is made at the new path.
    cloudtest::answerText(bed.server(), "POST /api/p/:id/doc/rename", 404, "gone");
    ASSERT_TRUE(finish(monitor.pushDocumentRename("Draft/c.md", "Draft/d.md", "text\n"))->ok());
    EXPECT_EQ(bed.serverText("Draft/d.md"), "text\n");
    EXPECT_TRUE(monitor.knowsDocument("Draft/d.md"));

    finishVoid(monitor.renameDocumentState("Draft/d.md", "Draft/e.md"));
    EXPECT_TRUE(monitor.knowsDocument("Draft/e.md"));
    EXPECT_FALSE(monitor.knowsDocument("Draft/d.md"));
}

TEST(SyncMonitorTest, AnIdleSweepCostsOneRequestAndAFirstSweepTakesEverythingIn)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    bed.putManifest(manifestWith({documentItem("A1B2C3D4-0000-4000-8000-000000000001", "One", "Draft/1.md")}));
    bed.putDocument("Draft/1.md", "one\n");
    bed.putDocument("Draft/2.md", "two\n");
    bed.putResource("Images/a.png", "png-1");

    bed.clearLog();
    EXPECT_TRUE(finish(monitor.sweep())->value());
    EXPECT_EQ(bed.requestCount("GET", "/manifest"), 1);
    EXPECT_EQ(bed.requestCount("GET", "/doc"), 2);
    EXPECT_EQ(bed.requestCount("GET", "/resource"), 0); // a baseline, nothing downloaded
    EXPECT_EQ(client.host->localText("Draft/2.md"), QString("two\n"));

    bed.clearLog();
    EXPECT_FALSE(finish(monitor.sweep())->value());
    EXPECT_EQ(cloudtest::projectRequests(bed.server(), "p1").size(), 1);

    // A changed file is downloaded; a deleted one goes from the working copy.
    bed.putResource("Images/a.png", "png-2");
    EXPECT_TRUE(finish(monitor.sweep())->value());
    EXPECT_EQ(client.host->fileBytes("Images/a.png"), QByteArray("png-2"));
    bed.putResource("Images/b.png", "keep");
    EXPECT_TRUE(finish(monitor.sweep())->value());
    bed.deleteFile("Images/a.png");
    EXPECT_TRUE(finish(monitor.sweep())->value());
    EXPECT_EQ(client.host->resourceDeletions, QStringList{"Images/a.png"});
    EXPECT_FALSE(client.host->fileBytes("Images/a.png"));

    // A failing pull stops the sweep there, its key given back.
    bed.putDocument("Draft/1.md", "one again\n");
    bed.putDocument("Draft/2.md", "two again\n");
    cloudtest::answerJson(bed.server(), "GET /api/p/:id/doc", 500, QJsonObject{{"error", "busy"}}, {}, 1);
    const ServerOutcome<bool> failed = *finish(monitor.sweep());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.failure().description(), "busy");
    EXPECT_FALSE(monitor.isHeld(ServerSyncMonitor::documentKey("Draft/1.md")));
    EXPECT_EQ(client.host->localText("Draft/2.md"), QString("two\n"));

    // A document the server keeps refusing holds back no other: the rest
    // are pulled, and the sweep still fails with that document's error.
    bed.server().fail(QJsonObject{{"route", "GET /api/p/:id/doc"},
                                  {"status", 422},
                                  {"json", QJsonObject{{"error", "That text cannot be read."}}},
                                  {"count", 5},
                                  {"path", "Draft/1.md"}});
    const ServerOutcome<bool> partly = *finish(monitor.sweep());
    ASSERT_FALSE(partly);
    EXPECT_EQ(partly.failure().description(), "That text cannot be read.");
    EXPECT_EQ(client.host->localText("Draft/1.md"), QString("one\n"));
    EXPECT_EQ(client.host->localText("Draft/2.md"), QString("two again\n"));
}

TEST(SyncMonitorTest, ASweepPullsDocumentsSideBySideSoASlowOneHoldsBackNoOther)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    bed.putDocument("Draft/a-first.md", "first\n");
    bed.putDocument("Draft/b-slow.md", "slow\n");
    for (int k = 0; k < 6; ++k)
        bed.putDocument(QString("Draft/c-%1.md").arg(k), QString("quick %1\n").arg(k));
    // Held at the server until the others have arrived: pulled one after
    // another, none after it would arrive at all.
    bed.server().fail(QJsonObject{{"route", "GET /api/p/:id/doc"}, {"path", "Draft/b-slow.md"}, {"hold", "slow"}});

    struct Sweep {
        static Task<void> run(std::shared_ptr<ServerSyncMonitor> m, std::optional<ServerOutcome<bool>> *out)
        {
            out->emplace(co_await m->sweep());
        }
    };
    std::optional<ServerOutcome<bool>> swept;
    Sweep::run(monitor.shared_from_this(), &swept).start();
    ASSERT_TRUE(cloudtest::waitUntil(
        [&client] {
            for (int k = 0; k < 6; ++k) {
                if (client.host->localText(QString("Draft/c-%1.md").arg(k)) != QString("quick %1\n").arg(k))
                    return false;
            }
            return true;
        },
        20000));
    EXPECT_FALSE(swept.has_value());
    EXPECT_FALSE(client.host->localText("Draft/b-slow.md"));
    bed.server().post("/__test/release", QJsonObject{{"hold", "slow"}});
    ASSERT_TRUE(cloudtest::waitUntil([&swept] { return swept.has_value(); }, 30000));
    EXPECT_TRUE(swept->ok());
    EXPECT_EQ(client.host->localText("Draft/b-slow.md"), QString("slow\n"));
    EXPECT_EQ(client.host->localText("Draft/a-first.md"), QString("first\n"));
}

// A notice's pull takes another writer's new copy of a resource while a
// sweep that read the project state before that upload is still under way
// (held here by a document it pulls first): the sweep, reaching the file
// with its older listing, fetches the bytes no second time, and leaves the
// copy taken recorded, so the next sweep fetches nothing either.
TEST(SyncMonitorTest, ASweepNeverFetchesAgainTheResourceANoticeFetchedSinceItReadTheState)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    bed.putDocument("Draft/1.md", "one\n");
    bed.putResource("Images/a.png", "png-1");
    ASSERT_TRUE(finish(monitor.sweep())->ok());

    bed.putDocument("Draft/1.md", "one again\n");
    bed.server().fail(QJsonObject{{"route", "GET /api/p/:id/doc"}, {"hold", "doc"}});
    bed.clearLog();
    struct Sweep {
        static Task<void> run(std::shared_ptr<ServerSyncMonitor> m, std::optional<ServerOutcome<bool>> *out)
        {
            out->emplace(co_await m->sweep());
        }
    };
    std::optional<ServerOutcome<bool>> swept;
    Sweep::run(monitor.shared_from_this(), &swept).start();
    ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.requestCount("GET", "/doc") == 1; }));

    bed.putResource("Images/a.png", "png-2");
    ASSERT_TRUE(finishVoid(monitor.handleControlEvent(ControlEvent::fileChanged("Images/a.png", false))));
    ASSERT_EQ(client.host->fileBytes("Images/a.png"), QByteArray("png-2"));
    ASSERT_EQ(bed.requestCount("GET", "/resource"), 1);

    bed.server().post("/__test/release", QJsonObject{{"hold", "doc"}});
    ASSERT_TRUE(cloudtest::waitUntil([&swept] { return swept.has_value(); }));
    EXPECT_TRUE(swept->ok());
    EXPECT_EQ(client.host->localText("Draft/1.md"), QString("one again\n"));
    EXPECT_EQ(bed.requestCount("GET", "/resource"), 1);

    EXPECT_TRUE(finish(monitor.sweep())->ok());
    EXPECT_EQ(bed.requestCount("GET", "/resource"), 1);
    EXPECT_EQ(client.host->fileBytes("Images/a.png"), QByteArray("png-2"));
}

TEST(SyncMonitorTest, FailedSweepsBackOffAndThreeRefusalsInARowStopLiveSync)
{
    EXPECT_EQ(ServerSyncMonitor::failureDelay(1), 60);
    EXPECT_EQ(ServerSyncMonitor::failureDelay(4), 480);
    EXPECT_EQ(ServerSyncMonitor::failureDelay(5), 600);
    EXPECT_EQ(ServerSyncMonitor::failureDelay(9), 600);

    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    const ServerFailure refusal = ServerFailure::ofServer(ServerError{401, "This link was withdrawn.", false});
    EXPECT_FALSE(*finish(monitor.handleSweepError(refusal)));
    EXPECT_FALSE(*finish(monitor.handleSweepError(ServerFailure::ofServer(ServerError{500, "down", false}))));
    EXPECT_EQ(monitor.authFailures(), 0); // the count starts again
    EXPECT_FALSE(*finish(monitor.handleSweepError(refusal)));
    EXPECT_FALSE(*finish(monitor.handleSweepError(refusal)));
    EXPECT_EQ(monitor.nextSweepDelay(), 480);
    EXPECT_TRUE(*finish(monitor.handleSweepError(refusal)));
    EXPECT_EQ(client.coordinator->phase(),
              ServerSyncPhase::stopped("Sync stopped — This link was withdrawn. Reopen the project to reconnect."));
    EXPECT_EQ(client.coordinator->activity().lastError, QString("This link was withdrawn."));

    SyncTestBed::Client &other = bed.addClient("b");
    const ServerFailure passcode = ServerFailure::ofServer(ServerError{401, "Passcode", true});
    for (int i = 0; i < 6; ++i)
        (void)finish(other.coordinator->monitor().handleSweepError(passcode));
    EXPECT_EQ(other.coordinator->phase(), ServerSyncPhase::passcodeChanged());
    EXPECT_EQ(other.coordinator->phase().message, QString("Passcode changed — enter the new one to reconnect."));
    EXPECT_EQ(other.host->reloadLinkCalls, 1);
}

// A push of a document is on its way from its request until the server's
// answer is taken in, the push of what the writer typed meanwhile that the
// answer leads to included; whoever waits for it hears once all of that is
// answered, with the last text the server took noted. A push the server
// did not take notes nothing.
TEST(SyncMonitorTest, APushIsOnItsWayUntilAnsweredAndWhatTheServerTookIsNoted)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    HeadlessHost &host = *client.host;
    const QString path = "Draft/a.md";
    bed.putDocument(path, "a\n");
    ASSERT_TRUE(finish(monitor.pullDocument(path))->ok());

    struct Push {
        static Task<void> run(ServerSyncMonitor *m, QString text, QString path, bool *done)
        {
            (void)co_await m->pushDocument(text, path);
            *done = true;
        }
    };
    const struct {
        const char *hold;
        std::optional<int> failure;
        quint64 taken;
        std::optional<QString> lastTaken;
    } cases[] = {
        {"taken", std::nullopt, 2, QString("a\nb\nc\n")},
        {"refused", 503, 2, QString("a\nb\nc\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hold);
        QJsonObject failure{{"route", "PUT /api/p/:id/doc"}, {"hold", c.hold}};
        if (c.failure)
            failure.insert("status", *c.failure);
        bed.server().fail(failure);
        bed.clearLog();
        host.adoptRemoteText(c.failure ? "a\nd\n" : "a\nb\n", path);
        bool done = false;
        Push::run(&monitor, *host.localText(path), path, &done).start();
        ASSERT_TRUE(cloudtest::waitUntil([&] { return bed.requestCount("PUT", "/doc") == 1; }));
        EXPECT_TRUE(monitor.documentPushes(path).onItsWay);
        int settled = 0;
        monitor.whenDocumentPushesSettled(path, [&] {
            ++settled;
            EXPECT_FALSE(monitor.documentPushes(path).onItsWay);
            EXPECT_EQ(monitor.documentPushes(path).lastTaken, c.lastTaken);
        });
        if (!c.failure)
            host.adoptRemoteText("a\nb\nc\n", path);
        EXPECT_EQ(settled, 0);
        bed.server().post("/__test/release", QJsonObject{{"hold", c.hold}});
        ASSERT_TRUE(cloudtest::waitUntil([&] { return done; }));
        EXPECT_EQ(settled, 1);
        const ServerSyncMonitor::DocumentPushes pushes = monitor.documentPushes(path);
        EXPECT_FALSE(pushes.onItsWay);
        EXPECT_EQ(pushes.taken, c.taken);
        EXPECT_EQ(pushes.lastTaken, c.lastTaken);
    }
    // None on its way: at once.
    int settled = 0;
    monitor.whenDocumentPushesSettled(path, [&] { ++settled; });
    EXPECT_EQ(settled, 1);
}
