// The engine against a server that fails the way servers do: killed and
// started again in the middle of a push, connections cut during an upload,
// storms of refusals, two writers at once, and the client itself killed at
// random moments. Every test counts the edits made, what the server holds
// at the end and the conflict copies the writers were told of; none may be
// lost, none applied twice. Seeded and bounded.
#include "tests/QStringPrinting.h"
#include "SyncTestBed.h"
#include "FaultTally.h"
#include "TestFiles.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <random>

using namespace velto;
using namespace velto::synctest;

namespace {

// Six filler lines and a heading separate the end of one section from the end of the next, so
// lines added by two owners are never adjacent and can be merged line by line.
QString sectioned(const QStringList &owners)
{
    QString text;
    for (const QString &owner : owners) {
        text += "## " + owner + "\n";
        for (int i = 0; i < 6; ++i)
            text += QString("filler %1 %2\n").arg(owner).arg(i);
    }
    return text;
}

// The text with `line` added at the end of the owner's section.
QString appendToSection(const QString &text, const QString &owner, const QString &line)
{
    // The owner's heading must be in the text: the search for its exact line gives the place from
    // which the end of the section is looked for.
    QStringList lines = text.split('\n');
    const qsizetype start = lines.indexOf("## " + owner);
    qsizetype at = start + 1;
    // The next heading ends a section, and so does an empty line. The latter matters for the last
    // section: splitting a text that ends in a newline leaves an empty last piece, and stopping
    // before it keeps that newline at the end.
    while (at < lines.size() && !lines[at].startsWith("## ") && !lines[at].isEmpty())
        ++at;
    lines.insert(at, line);
    return lines.join('\n');
}

// Another writer's client, the plain way: it reads the document, changes it
// and saves it on what it read, so the server merges when it moved on. (An
// unconditional overwrite would itself delete the first writer's work.)
// The calls block this thread, so nothing of the engine runs in between.
void editAsAnotherWriter(ServerAPI &api, const QString &path, const std::function<QString(QString)> &change)
{
    // Each attempt reads the document again, so a refused save is followed by one on a fresh base.
    // Twenty refusals in a row fail the test instead of looping for good.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const ServerOutcome<ServerDocument> current = cloudtest::waitFor(api.document(path));
        ASSERT_TRUE(current.ok());
        // The change is applied to the text just read, and that text and its hash go along as the
        // base. A refused attempt thus leaves no trace in the next, and the line is not added
        // twice.
        const ServerOutcome<ServerSaveOutcome> saved =
            cloudtest::waitFor(api.save(change(current->text), path, ServerAPI::Base{current->text, current->hash}));
        ASSERT_TRUE(saved.ok());
        // Any outcome but a conflict counts as saved, so a merge by the server ends the loop too.
        if (saved->kind != ServerSaveOutcome::Kind::conflict)
            return;
    }
    FAIL() << "the other writer's save kept being refused";
}

} // namespace

// Leaves the client with pushes in all states when the server dies: answered, cut off and not yet
// sent. After the restart each of them must end up on the server exactly once.
TEST(SyncFaultTest, TheServerKilledAndStartedAgainInTheMiddleOfAPush)
{
    // Declared before the bed, so the directory is removed only after the bed and its server are
    // gone. It is handed to the server as its state directory and so is the same before the kill
    // and after the restart.
    QTemporaryDir state;
    cloudtest::CloudTestServer::Options options;
    options.stateDir = state.path();
    SyncTestBed bed("p1", options);
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const TimeScale fast(0.05);
    SyncTestBed::Client &client = bed.addClient("a");
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    // Slowed only after the first sync, so that the pushes below take long enough for the kill to
    // fall among them.
    bed.server().latency(40);
    QStringList made;
    // Every mark gets a document of its own, and later all texts are joined for counting, so a
    // mark missing or present twice shows up whichever document it was in.
    for (int i = 0; i < 20; ++i) {
        const QString mark = QString("kill-%1-0").arg(i);
        client.host->editDocument(QString("Draft/%1.md").arg(i), mark + "\n");
        made.append(mark);
    }
    // The binder change carries its mark as the item's title, which is where the tally looks for
    // it.
    client.host->editManifest(manifestWith({documentItem("A1B2C3D4-0000-4000-8000-000000000001", "kill-99-0", "Draft/0.md")}));
    made.append("kill-99-0");
    // Five of the twenty document pushes have reached the server by now; waiting for all of them
    // would leave little to interrupt.
    ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.requestCount("PUT", "/doc") >= 5; }));
    bed.server().kill();
    // The result is not checked: this only gives the client time to notice the failure. The list
    // is tested for emptiness first because last() needs an element.
    cloudtest::waitUntil([&client] {
        return !client.host->phases.isEmpty() && client.host->phases.last().kind == ServerSyncPhase::Kind::failed;
    });
    // A condition that never holds makes this a plain pause of 300 ms, during which the client
    // faces a dead server.
    cloudtest::waitUntil([] { return false; }, 300);
    ASSERT_TRUE(bed.server().restart()) << qPrintable(bed.server().startError());
    ASSERT_TRUE(SyncTestBed::waitSynced(client, 60000));

    QString texts;
    for (int i = 0; i < 20; ++i)
        texts += bed.serverText(QString("Draft/%1.md").arg(i));
    const Tally counted =
        tally(made, texts, itemTitles(bed.serverManifest()), conflictTexts(*client.host), client.host->conflictCopies);
    counted.report("server killed mid-push");
    EXPECT_EQ(counted.lost, 0);
    EXPECT_EQ(counted.twice, 0);
    // Stricter than losing nothing: a mark found only in a conflict copy would not count as lost,
    // but here all 21 must be on the server.
    EXPECT_EQ(counted.onServer, counted.made);
    EXPECT_EQ(counted.conflictCopies, 0);
}

TEST(SyncFaultTest, AConnectionCutDuringAnUploadIsSentAgainAndTakenOnce)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const TimeScale fast(0.05);
    SyncTestBed::Client &client = bed.addClient("a");
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    // Cut while the bytes arrive; and cut after the server stored the text,
    // so the client never hears that it did.
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/resource"}, {"drop", "during"}});
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"drop", "after"}});
    QByteArray picture(700'000, 'p');
    // A resource takes two steps, the file in the working copy and then the queueing with the
    // coordinator. The same bytes must go to both.
    client.host->writeResource("Images/big.png", picture);
    client.coordinator->queueResourceWrite(picture, "Images/big.png");
    client.host->editDocument("Draft/a.md", "cut-1-0\n");
    // Looks at the server's text and not at the client's state, because the client gets no answer
    // for this push. From here on the server is ahead of what the client knows.
    ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.serverText("Draft/a.md") == "cut-1-0\n"; }));
    // The writer goes on before the retry: the next push must not meet the
    // server's copy of its own text as a conflict.
    client.host->editDocument("Draft/a.md", "cut-1-0\ncut-2-0\n");
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    // One more full look at the server after everything is sent, so that a conflict which only a
    // later pull would raise still shows in the counts below.
    ASSERT_TRUE(finish(client.coordinator->monitor().sweep())->ok());

    // The full length shows that the upload cut halfway was not left as a partial file.
    EXPECT_EQ(cloudtest::heldResource(bed.server(), "p1", "Images/big.png").value("bytes").toInt(), picture.size());
    const Tally counted = tally({"cut-1-0", "cut-2-0"}, bed.serverText("Draft/a.md"), {}, conflictTexts(*client.host),
                                client.host->conflictCopies);
    counted.report("connection cut during an upload");
    EXPECT_EQ(counted.lost, 0);
    EXPECT_EQ(counted.twice, 0);
    EXPECT_EQ(counted.conflictCopies, 0);
    EXPECT_EQ(client.host->localText("Draft/a.md"), QString("cut-1-0\ncut-2-0\n"));
}

// Both writers edit one document in separate sections, so every refusal can be resolved by a merge
// and no conflict copy is justified.
TEST(SyncFaultTest, StormsOfRefusalsEndWithEveryEditKept)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const TimeScale fast(0.05);
    bed.putDocument("Draft/a.md", sectioned({"here", "there"}));
    bed.putManifest(manifestWith({documentItem("A1B2C3D4-0000-4000-8000-000000000000", "storm-0-0", "Draft/a.md")}));
    SyncTestBed::Client &client = bed.addClient("a");
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    // The fixed seed repeats the same series of merge modes and pauses. Both come from this one
    // generator, so an added draw would shift all later ones.
    std::mt19937 random(76);
    QStringList made{"storm-0-0"};
    // The other writer talks to the server directly, under its own client name and without a sync
    // engine, so its saves are not delayed by queues or retries.
    ServerAPI other(bed.link(), std::nullopt, "other-writer");
    for (int round = 1; round <= 12; ++round) {
        // The other writer keeps saving while this one pushes: each push
        // meets a newer server text, which the server merges in some rounds
        // and in others refuses outright with its current text (409).
        bed.server().post("/__test/modes", QJsonObject{{"merge", random() % 2 == 0}});
        const QString theirs = QString("storm-%1-1").arg(round);
        editAsAnotherWriter(other, "Draft/a.md",
                            [&theirs](QString text) { return appendToSection(text, "there", theirs); });
        made.append(theirs);
        const QString mine = QString("storm-%1-0").arg(round);
        // The local text can be read without a check because the first sync brought the document
        // in. The edit builds on whatever this client holds now, which may not yet include the
        // other writer's line.
        client.host->editDocument("Draft/a.md", appendToSection(*client.host->localText("Draft/a.md"), "here", mine));
        made.append(mine);
        // Pauses of 0 to 59 ms let some rounds start while the push of the one before is still
        // under way.
        cloudtest::waitUntil([] { return false; }, int(random() % 60));
    }
    // The manifest is refused five times running, with the server's own.
    const QByteArray serverManifest = bed.serverManifest();
    // The refusals are prepared answers: the manifest, the revision in the body and the one in the
    // header are all fixed at this moment, and all five repeat them.
    cloudtest::answerJson(bed.server(), "PUT /api/p/:id/manifest", 409,
                          QJsonObject{{"manifest", QJsonDocument::fromJson(serverManifest).object()}, {"rev", bed.serverRev()}},
                          QJsonObject{{"x-velto-rev", QString::number(bed.serverRev())}}, 5);
    // The new item is added to the client's current manifest. A manifest built from scratch would
    // drop the first item, whose title is itself a counted mark.
    QJsonObject manifest = QJsonDocument::fromJson(client.host->manifest()).object();
    QJsonArray items = manifest.value("items").toArray();
    items.append(documentItem("A1B2C3D4-0000-4000-8000-000000000099", "storm-99-0", "Draft/b.md"));
    manifest.insert("items", items);
    client.host->editManifest(QJsonDocument(manifest).toJson());
    made.append("storm-99-0");

    ASSERT_TRUE(SyncTestBed::waitSynced(client, 60000));
    ASSERT_TRUE(finish(client.coordinator->monitor().sweep())->ok());
    const QStringList titles = itemTitles(bed.serverManifest());
    // 26 marks in all: the first title, two for each of the twelve rounds, and the last item.
    // Document lines and titles are searched together.
    const Tally counted = tally(made, bed.serverText("Draft/a.md"), titles, conflictTexts(*client.host),
                                client.host->conflictCopies);
    counted.report("storms of refusals");
    EXPECT_EQ(counted.lost, 0);
    EXPECT_EQ(counted.twice, 0);
    EXPECT_EQ(counted.conflictCopies, 0);
    EXPECT_EQ(client.host->localText("Draft/a.md"), bed.serverText("Draft/a.md"));
}

TEST(SyncFaultTest, DocumentsSentSideBySideSomeFailingArriveOnceAndTheManifestAfterThem)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const TimeScale fast(0.05);
    SyncTestBed::Client &client = bed.addClient("a");
    // Parts 6 to 11 exist before the first sync, so changing them later is an edit with a known
    // base, while parts 0 to 5 will be new to the server.
    for (int k = 6; k < 12; ++k)
        bed.putDocument(QString("Draft/part-%1.md").arg(k), QString("old %1\n").arg(k));
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    // Among twelve pushes at once, new documents and edits: two refused by a
    // failing server, two stored but their answers lost (a conditional
    // creation sent again then meets its own document).
    const auto failOne = [&bed](int k, const QJsonObject &how) {
        // The description is copied and narrowed to one path, so each failure hits its own
        // document whatever order the parallel pushes arrive in.
        QJsonObject failure = how;
        failure.insert("route", "PUT /api/p/:id/doc");
        failure.insert("path", QString("Draft/part-%1.md").arg(k));
        bed.server().fail(failure);
    };
    // Each kind of failure hits one new document and one edited one: 2 and 8 are refused, 1 and 7
    // lose their answer.
    failOne(2, {{"status", 503}});
    failOne(8, {{"status", 503}});
    failOne(1, {{"drop", "after"}});
    failOne(7, {{"drop", "after"}});
    // Drops the requests of the first sync, so that the order check at the end sees only this
    // pass.
    bed.clearLog();
    QStringList made;
    QJsonArray items;
    for (int k = 0; k < 12; ++k) {
        const QString path = QString("Draft/part-%1.md").arg(k);
        const QString line = QString("part-%1-0").arg(k);
        made.append(line);
        if (k < 6)
            client.host->createDocument(path, line + "\n");
        else
            client.host->editDocument(path, QString("old %1\n").arg(k) + line + "\n");
        // The title differs from the mark in the document ("Part 3" against "part-3-0"), so
        // finding the item cannot count the text a second time.
        items.append(documentItem(QString("ID-%1").arg(k), QString("Part %1").arg(k), path));
    }
    client.host->editManifest(manifestWith(items));
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    QString held;
    for (int k = 0; k < 12; ++k)
        held += bed.serverText(QString("Draft/part-%1.md").arg(k));
    const Tally counted = tally(made, held, itemTitles(bed.serverManifest()), conflictTexts(*client.host),
                                client.host->conflictCopies);
    counted.report("parallel pushes, some failing");
    EXPECT_EQ(counted.lost, 0);
    EXPECT_EQ(counted.twice, 0);
    EXPECT_EQ(counted.conflictCopies, 0);
    // The manifest went only once every document of the pass had its answer.
    const QJsonArray log = bed.server().log();
    // Counts document pushes up to the first manifest push, passing over requests of other
    // methods.
    qsizetype documentsBefore = 0;
    for (const QJsonValue &entry : log) {
        const QJsonObject request = entry.toObject();
        const QString path = request.value("path").toString();
        if (request.value("method").toString() != "PUT")
            continue;
        if (path.endsWith("/manifest"))
            break;
        if (path.endsWith("/doc"))
            ++documentsBefore;
    }
    // A lower limit, since repeated pushes of the failing documents count as well and can raise
    // the number above twelve.
    EXPECT_GE(documentsBefore, 12);
}

// Six quick documents must get through while one push stays unanswered, which shows that the
// engine keeps several requests under way at once.
TEST(SyncFaultTest, ASlowPushDoesNotHoldBackTheOtherDocuments)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    // The first document queued is held at the server until the others
    // have arrived; one push after another would deliver none of them.
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"path", "Draft/slow.md"}, {"hold", "slow"}});
    client.host->createDocument("Draft/slow.md", "slow\n");
    for (int k = 0; k < 6; ++k)
        client.host->createDocument(QString("Draft/quick-%1.md").arg(k), QString("quick %1\n").arg(k));
    ASSERT_TRUE(cloudtest::waitUntil(
        [&bed] {
            for (int k = 0; k < 6; ++k) {
                if (bed.serverText(QString("Draft/quick-%1.md").arg(k)) != QString("quick %1\n").arg(k))
                    return false;
            }
            return true;
        },
        20000));
    // Proves that the hold was still in force when the others arrived; without it, their arrival
    // would say nothing about waiting.
    EXPECT_NE(bed.serverText("Draft/slow.md"), QString("slow\n"));
    // The name must be the one given with the hold. Until the release the slow push has no answer,
    // so the client could not finish syncing.
    bed.server().post("/__test/release", QJsonObject{{"hold", "slow"}});
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    EXPECT_EQ(bed.serverText("Draft/slow.md"), QString("slow\n"));
}

TEST(SyncFaultTest, TwoWritersEditTheSameDocumentAndTheManifestAtOnce)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const TimeScale fast(0.05);
    // Nobody writes in the "end" section: it keeps bob's added lines apart from the shared last
    // line, so that only the deliberate clash there can conflict.
    bed.putDocument("Draft/shared.md", sectioned({"ada", "bob", "end"}) + "the same line\n");
    bed.putManifest(manifestWith({}));
    SyncTestBed::Client &ada = bed.addClient("ada");
    SyncTestBed::Client &bob = bed.addClient("bob");
    ada.coordinator->start();
    bob.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(ada));
    ASSERT_TRUE(SyncTestBed::waitSynced(bob));

    std::mt19937 random(1976);
    QStringList made;
    // The number becomes the last part of the item's ID, padded to twelve digits. Callers pass
    // round * 10 plus 1 for ada or 2 for bob, so round 3 gives 31 and 32 and the two never create
    // the same ID.
    const auto addItem = [&made](SyncTestBed::Client &client, const QString &mark, int n) {
        QJsonObject manifest = QJsonDocument::fromJson(client.host->manifest()).object();
        QJsonArray items = manifest.value("items").toArray();
        items.append(documentItem(QString("A1B2C3D4-0000-4000-8000-%1").arg(n, 12, 10, QChar('0')), mark,
                                  "Draft/" + mark + ".md"));
        manifest.insert("items", items);
        client.host->editManifest(QJsonDocument(manifest).toJson());
        made.append(mark);
    };
    for (int round = 0; round < 10; ++round) {
        for (SyncTestBed::Client *client : {&ada, &bob}) {
            const QString owner = client == &ada ? "ada" : "bob";
            const QString mark = QString("%1-%2-0").arg(owner).arg(round);
            client->host->editDocument("Draft/shared.md",
                                       appendToSection(*client->host->localText("Draft/shared.md"), owner, mark));
            made.append(mark);
            // Adds a binder item in about a third of the turns. Its mark ends in 9 where the
            // document's ends in 0, so the two are counted apart.
            if (random() % 3 == 0)
                addItem(*client, QString("%1-%2-9").arg(owner).arg(round), round * 10 + (client == &ada ? 1 : 2));
        }
        cloudtest::waitUntil([] { return false; }, int(random() % 80));
    }
    // Once both have sent their work, both change the one line they share
    // at the same moment.
    ASSERT_TRUE(cloudtest::waitUntil(
        [&] { return !ada.coordinator->pendingOutbox() && !bob.coordinator->pendingOutbox(); }, 30000));
    // There is no wait between the two edits, so the second writer changes the line before the
    // first one's version can come in.
    for (SyncTestBed::Client *client : {&ada, &bob}) {
        const QString owner = client == &ada ? "ada" : "bob";
        const QString mark = QString("%1-99-0").arg(owner);
        client->host->editDocument("Draft/shared.md",
                                   client->host->localText("Draft/shared.md")->replace("the same line", mark));
        made.append(mark);
    }

    // Both reach the server, then each takes in the other's work.
    const auto settled = [&] {
        // Empty outboxes alone are not enough, as a client may still lack the other's work.
        // Binders are compared by item count, which suffices because this test only adds items.
        return !ada.coordinator->pendingOutbox() && !bob.coordinator->pendingOutbox()
               && ada.host->localText("Draft/shared.md") == bob.host->localText("Draft/shared.md")
               && ada.host->localText("Draft/shared.md") == bed.serverText("Draft/shared.md")
               && itemIDs(ada.host->manifest()).size() == itemIDs(bed.serverManifest()).size()
               && itemIDs(bob.host->manifest()).size() == itemIDs(bed.serverManifest()).size();
    };
    // What one client sends in its sweep may be news to the other, so they take turns until
    // nothing differs, for at most 40 rounds. A single failed sweep is ignored, since the next
    // round tries again.
    for (int i = 0; i < 40 && !settled(); ++i) {
        (void)finish(ada.coordinator->monitor().sweep());
        (void)finish(bob.coordinator->monitor().sweep());
        cloudtest::waitUntil([] { return false; }, 100);
    }
    // The loop also ends when its rounds run out, so the state has to be checked once more here.
    ASSERT_TRUE(settled());
    const QStringList titles = itemTitles(bed.serverManifest());
    // Either writer may be the one whose shared line is refused, so the conflict copies of both
    // are put together.
    const Tally counted = tally(made, bed.serverText("Draft/shared.md"), titles,
                                conflictTexts(*ada.host) + conflictTexts(*bob.host),
                                ada.host->conflictCopies + bob.host->conflictCopies);
    counted.report("two writers at once");
    EXPECT_EQ(counted.lost, 0);
    EXPECT_EQ(counted.twice, 0);
    // The shared line is the one edit that cannot merge: it is kept as a
    // conflict copy, and only there.
    EXPECT_GE(counted.conflictCopies, 1);
    // One of "ada-99-0" and "bob-99-0" is on the server and the other only in a conflict copy. As
    // nothing is lost, exactly one mark is missing from the server.
    EXPECT_EQ(counted.onServer, counted.made - 1);
}

// Runs the client as a separate program, because a kill inside the test's own process would end
// the test too. What the program printed as acknowledged is the promise that is checked in the
// end.
TEST(SyncFaultTest, TheClientKilledAtRandomPointsOfItsPushesLosesNoAcknowledgedEdit)
{
    const QString program = QStringLiteral(VELTO_SYNC_CLIENT);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << qPrintable(program);
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putManifest(manifestWith({}));
    // A little delay on each request makes it likelier that a kill falls while one is on its way.
    bed.server().latency(8);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child program only: a client built with the address sanitizer then skips its
    // leak check on exit. The rest of the environment is passed on unchanged.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0:intercept_tls_get_addr=0");

    // Kill points, pauses and the seeds given to the client all come from this generator, so the
    // choices repeat from run to run while the exact timing does not.
    std::mt19937 random(7676);
    QStringList acknowledged;
    const auto launch = [&](const QString &run, int edits) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(program, {"--folder", bed.folder("client"), "--base", bed.server().baseURL().toString(),
                                 "--project", "p1", "--key", bed.project().owner, "--run", run, "--edits",
                                 QString::number(edits), "--seed", QString::number(random() % 1000)});
        return process;
    };
    // Holds the start of a line whose end has not been read yet; it lives outside the function so
    // that the next call can complete it.
    QByteArray pending;
    // Takes whatever output is there and handles complete lines only. From a line such as "ack 1
    // abc" it keeps everything from the third word on, "abc". The result tells whether "synced"
    // was among the lines of this call, not of earlier ones.
    const auto collect = [&](QProcess &process) {
        pending += process.readAllStandardOutput();
        qsizetype end;
        bool synced = false;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line.startsWith("ack "))
                acknowledged.append(line.section(' ', 2));
            synced = synced || line == "synced";
        }
        return synced;
    };

    // Every round uses the same folder, so each run starts from what the killed one left on the
    // disk.
    for (int round = 0; round < 6; ++round) {
        const int killAt = 1 + int(random() % 24);
        std::unique_ptr<QProcess> client = launch(QString("run-%1").arg(round), 24);
        ASSERT_TRUE(client->waitForStarted(10000));
        const qsizetype before = acknowledged.size();
        const QDeadlineTimer deadline(20000);
        // Ends at the chosen number of acknowledgements, after 20 seconds, or when the program
        // stops by itself. One read can bring several lines, so the count may pass killAt before
        // the kill.
        while (acknowledged.size() - before < killAt && !deadline.hasExpired() && client->state() == QProcess::Running) {
            client->waitForReadyRead(100);
            collect(*client);
        }
        // Somewhere inside a push: a moment after an acknowledgement.
        client->waitForReadyRead(int(random() % 60));
        collect(*client);
        client->kill();
        client->waitForFinished(5000);
        // Acknowledgements written just before the kill may still be in the pipe. They are
        // promises like the others and must be counted.
        collect(*client);
        // A line cut short by the kill is dropped, or it would run into the first line of the next
        // round.
        pending.clear();
    }
    // Makes no edits of its own; it only has to send what the killed runs left behind.
    std::unique_ptr<QProcess> last = launch("final", 0);
    bool synced = false;
    const QDeadlineTimer deadline(60000);
    while (!synced && !deadline.hasExpired() && last->state() != QProcess::NotRunning) {
        last->waitForReadyRead(200);
        synced = collect(*last);
    }
    // The program may print its last line and exit between the read and the state check, so the
    // output is read once more after the loop.
    synced = synced || collect(*last);
    ASSERT_TRUE(synced) << qPrintable(QString::fromUtf8(last->readAllStandardError()).right(2000));
    last->waitForFinished(10000);

    const QStringList titles = itemTitles(bed.serverManifest());
    HeadlessHost reader(bed.folder("client"));
    // This host only reads the folder, so conflict copies are counted from the files on disk,
    // which include those of all the killed runs.
    const Tally counted = tally(acknowledged, bed.serverText("Draft/Chapter.md"), titles, conflictTexts(reader),
                                int(reader.conflictFiles().size()));
    counted.report("client killed at random points of a push");
    // With no acknowledgements at all the checks below would hold trivially, so a fair number of
    // edits must have been made.
    EXPECT_GT(counted.made, 20);
    EXPECT_EQ(counted.lost, 0);
    EXPECT_EQ(counted.twice, 0);
    EXPECT_EQ(counted.onServer, counted.made);
    EXPECT_EQ(counted.conflictCopies, 0);
}
