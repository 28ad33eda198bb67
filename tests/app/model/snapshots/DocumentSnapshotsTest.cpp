/*
 * Checks snapshots of a document's text: taking, restoring, relabelling and deleting them, sharing
 * them with a server, and writing them on worker threads. The fixture opens a small project on
 * disk with one chapter and puts the snapshot service on its model. The fake server queues each
 * request until answer is called, so a test can change the project or the server between a request
 * and its reply. Errors are read through takeError, which also clears them, so each check speaks
 * of the steps since the last one.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/snapshots/DocumentSnapshots.h"
#include "app/model/snapshots/SnapshotWrites.h"
#include "tests/app/support/WaitUntil.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QSet>

using namespace velto;
using namespace velto::testing;

namespace {

// A cloud service that answers only when told to, can fail, and hands out
// whatever identifiers and dates it was given.
class FakeSnapshotServer final : public SnapshotServer {
public:
    void createSnapshot(const QUuid &, const QString &text, const QString &label, const QUuid &id, const QDateTime &,
                        qint64, std::function<void(Status)> done) override
    {
        // The outcome is settled when the request is made: changing failing afterwards does not
        // alter a reply already waiting. The capture also copies the text, label and id, since the
        // caller's own may be gone when the reply is delivered.
        const bool fails = failing;
        replies.append([=, this] {
            if (fails) {
                done(Failure{QStringLiteral("The server is unreachable.")});
                return;
            }
            created.append(label + ": " + text + " " + id.toString(QUuid::WithoutBraces));
            done(Status::success());
        });
    }
    void listSnapshots(const QUuid &, std::function<void(Result<QList<Entry>>)> done) override
    {
        const bool fails = failing;
        // Success or failure is fixed at the request, but the entries are read when the reply is
        // delivered, so a list set in between is the one handed out.
        replies.append([=, this] {
            if (fails)
                done(Failure{QStringLiteral("offline")});
            else
                done(entries);
        });
    }
    void readSnapshot(const QUuid &, const QString &fileName, std::function<void(Result<QString>)> done) override
    {
        const bool fails = failing;
        replies.append([=, this] {
            // A file name the server has no text for fails in the same way as being offline.
            if (fails || !texts.contains(fileName))
                done(Failure{QStringLiteral("offline")});
            else
                done(texts.value(fileName));
        });
    }
    // Delivers every reply that is waiting.
    void answer()
    {
        // The queue is emptied before the replies run. A reply may lead to a new request, which
        // then waits for the next answer and does not change the list being walked.
        const auto waiting = std::exchange(replies, {});
        for (const auto &reply : waiting)
            reply();
    }

    // Applies to requests made from now on.
    bool failing = false;
    QList<Entry> entries;
    QHash<QString, QString> texts;
    QStringList created;
    QList<std::function<void()>> replies;
};

// Its project has a Draft folder holding the chapter, whose text on disk is "First text.", and a
// Research folder.
class DocumentSnapshotsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        chapter = document(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
        writeFile(QStringLiteral("Draft/chapter.md"), "First text.");
        BinderItem research = folder(QStringLiteral("Research"));
        // The fixed identifier lets a test name this folder without keeping the item.
        research.id = BinderItem::canonicalResearchFolderID();
        open({folder(QStringLiteral("Draft"), {chapter}), research});
        snapshots = std::make_unique<DocumentSnapshots>(*model);
        snapshots->installServices();
    }
    // Returns an empty string when no alert is up, and takes the alert down so that it is not
    // counted twice.
    QString takeError()
    {
        const QString message = model->isErrorPresented() ? model->errorMessage() : QString();
        model->setErrorPresented(false);
        return message;
    }
    QStringList labels() const
    {
        QStringList result;
        for (const Snapshot &snapshot : snapshots->snapshots(chapter.id))
            result.append(snapshot.label);
        return result;
    }

    BinderItem chapter;
    std::unique_ptr<DocumentSnapshots> snapshots;
    FakeSnapshotServer server;
};

} // namespace

TEST_F(DocumentSnapshotsTest, RestoringKeepsTheReplacedTextAsASnapshot)
{
    // The label is trimmed before it is kept.
    const auto first = snapshots->takeSnapshot(chapter.id, QStringLiteral("  Draft one "));
    ASSERT_TRUE(first);
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Snapshot taken"));
    model->setDocumentText(QStringLiteral("Second text."), chapter.id);

    // Restoring first saves the text about to be replaced, so nothing written since is lost: the
    // list then holds "First text." under its own label and "Second text." under "Before restore".
    snapshots->restoreSnapshot(*first, chapter.id);
    EXPECT_EQ(model->documentText(chapter.id), QStringLiteral("First text."));
    const QList<Snapshot> list = snapshots->snapshots(chapter.id);
    ASSERT_EQ(list.size(), 2);
    QStringList names = labels();
    // Sorted so that the check does not depend on the order of the list.
    names.sort();
    EXPECT_EQ(names, QStringList({"Before restore", "Draft one"}));
    for (const Snapshot &snapshot : list) {
        if (snapshot.label == QLatin1String("Before restore")) {
            EXPECT_EQ(snapshots->snapshotText(snapshot, chapter.id), QStringLiteral("Second text."));
        }
    }

    snapshots->relabelSnapshot(first->id, QStringLiteral("Renamed"), chapter.id);
    EXPECT_TRUE(labels().contains(QStringLiteral("Renamed")));
    // This copy still carries the label from before the renaming, yet the right snapshot goes: the
    // label is not what identifies it.
    snapshots->deleteSnapshot(*first, chapter.id);
    EXPECT_EQ(labels(), QStringList{"Before restore"});

    // Folders and resources have none, with no notice and no alert.
    model->setErrorPresented(false);
    EXPECT_FALSE(snapshots->takeSnapshot(BinderItem::canonicalResearchFolderID(), QStringLiteral("x")));
    EXPECT_EQ(takeError(), QString());
}

TEST_F(DocumentSnapshotsTest, ASingleFileWindowHasNoSnapshots)
{
    const auto taken = snapshots->takeSnapshot(chapter.id, QStringLiteral("x"));
    ASSERT_TRUE(taken);
    // An empty project folder makes this a single-file window. The chapter keeps its identifier,
    // so the empty list comes from the missing project and not from an unknown document.
    model->adoptProject(QString(), {chapter});
    EXPECT_TRUE(snapshots->snapshots(chapter.id).isEmpty());
    // A snapshot taken earlier can no longer be read, and restoring it raises an alert.
    snapshots->restoreSnapshot(*taken, chapter.id);
    EXPECT_EQ(takeError(), DocumentSnapshots::unreadableMessage);
}

TEST_F(DocumentSnapshotsTest, FailedUploadsWaitForTheNextTry)
{
    snapshots->setServer(&server);
    QStringList failures;
    QObject::connect(snapshots.get(), &DocumentSnapshots::uploadFailed,
                     [&](const QString &reason) { failures.append(reason); });
    server.failing = true;
    // The snapshot is taken even though its upload will fail. The failure arrives with the reply,
    // as a signal carrying the server's reason, and the upload stays pending.
    const auto taken = snapshots->takeSnapshot(chapter.id, QStringLiteral("Kept"));
    server.answer();
    EXPECT_EQ(failures, QStringList{"The server is unreachable."});
    EXPECT_EQ(snapshots->pendingUploads(), 1);

    server.failing = false;
    // The retry makes a new request, so the server has to be working again before this call and
    // not just before the answer. The upload still carries the id of the snapshot first taken.
    snapshots->retryUploads();
    server.answer();
    EXPECT_EQ(snapshots->pendingUploads(), 0);
    EXPECT_EQ(server.created, QStringList{"Kept: First text. " + taken->id.toString(QUuid::WithoutBraces)});
}

TEST_F(DocumentSnapshotsTest, TheServerListSkipsLocalOnesAndSortsOddDatesLast)
{
    snapshots->setServer(&server);
    const auto local = snapshots->takeSnapshot(chapter.id, QStringLiteral("Local"));
    // Delivers the upload of the local snapshot, so that later replies belong to the list and the
    // fetches alone.
    server.answer();
    // The first entry is the local snapshot with its id in lower case and must be left out. Of the
    // rest, March comes before February, and "yesterday", which is no date, goes last.
    server.entries = {
        {local->id.toString(QUuid::WithoutBraces).toLower(), "2024-01-01T00:00:00Z", "Same, other case", 2, "a.txt"},
        {"not-a-uuid", "yesterday", "Odd", 1, "odd.txt"},
        {"6F9619FF-8B86-D011-B42D-00C04FC964FF", "2024-03-01T10:00:00.250Z", "Newer", 3, "n.txt"},
        {"7F9619FF-8B86-D011-B42D-00C04FC964FF", "2024-02-01T10:00:00Z", "Older", 3, "o.txt"},
    };
    server.texts = {{"odd.txt", "Odd text"}, {"n.txt", "Newer text"}};
    QStringList listed;
    snapshots->loadSnapshotList(chapter.id, [&](const QList<SnapshotServer::Entry> &entries) {
        for (const auto &entry : entries)
            listed.append(entry.label);
    });
    server.answer();
    EXPECT_EQ(listed, QStringList({"Newer", "Older", "Odd"}));

    // A fetched entry with an id that is no UUID gets a fresh one and today.
    std::optional<Snapshot> fetched;
    snapshots->fetchServerSnapshot(server.entries[1], chapter.id, [&](std::optional<Snapshot> s) { fetched = s; });
    server.answer();
    ASSERT_TRUE(fetched);
    // The date comes from the fixture's clock, so it can be compared exactly.
    EXPECT_EQ(fetched->date, clock.now());
    EXPECT_EQ(snapshots->snapshotText(*fetched, chapter.id), QStringLiteral("Odd text"));
    snapshots->fetchServerSnapshot(server.entries[2], chapter.id, [&](std::optional<Snapshot> s) { fetched = s; });
    server.answer();
    // A valid id is kept, so the fetched snapshot remains the same one as on the server.
    EXPECT_EQ(fetched->id, QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")));

    // Offline: an empty list and no alert.
    server.failing = true;
    bool answered = false;
    snapshots->loadSnapshotList(chapter.id, [&](const QList<SnapshotServer::Entry> &entries) {
        // Starts as false, so it proves both that the callback ran and that its list was empty.
        answered = entries.isEmpty();
    });
    server.answer();
    EXPECT_TRUE(answered);
    EXPECT_EQ(takeError(), QString());
}

TEST_F(DocumentSnapshotsTest, ASlowRestoreChecksTheDocumentIsStillThere)
{
    snapshots->setServer(&server);
    server.texts = {{"n.txt", "Server text"}};
    const SnapshotServer::Entry entry{"6F9619FF-8B86-D011-B42D-00C04FC964FF", "2024-03-01T10:00:00Z", "N", 2, "n.txt"};

    snapshots->restoreServerSnapshot(entry, chapter.id);
    // The same folder is adopted again without the chapter while the request still waits.
    model->adoptProject(projectFolder, {folder(QStringLiteral("Draft"))}); // the document went away meanwhile
    server.answer();
    EXPECT_EQ(takeError(), QString()); // another opening: the late reply does nothing
    EXPECT_EQ(readFile("Draft/chapter.md"), QByteArray("First text."));

    // This request belongs to the present opening, so its reply is dealt with: the chapter is not
    // in the project, and the user is told.
    snapshots->restoreServerSnapshot(entry, chapter.id);
    server.answer();
    EXPECT_EQ(takeError(), DocumentSnapshots::goneMessage);

    // With the chapter back, the same entry is restored, and the text it replaces is kept as with
    // a local snapshot.
    open({folder(QStringLiteral("Draft"), {chapter})});
    snapshots->restoreServerSnapshot(entry, chapter.id);
    server.answer();
    EXPECT_EQ(model->documentText(chapter.id), QStringLiteral("Server text"));
    EXPECT_TRUE(labels().contains(QStringLiteral("Before restore")));

    server.failing = true;
    snapshots->restoreServerSnapshot(entry, chapter.id);
    server.answer();
    EXPECT_EQ(takeError(), DocumentSnapshots::unreadableMessage);
}

// A text handed to a worker is on disk, listed and readable, by the time
// its caller hears of it, and is told, listed and shared with the service
// as one taken here is; a worker's snapshot and one taken here at the same
// moment both stay in the index.
TEST_F(DocumentSnapshotsTest, ATextHandedToAWorkerIsOnDiskWhenTheCallerHearsOfIt)
{
    // Set before the snapshot is handed over, so that its upload is queued and can be checked
    // further down.
    snapshots->setServer(&server);
    int changes = 0;
    QObject::connect(snapshots.get(), &DocumentSnapshots::changed, [&] { ++changes; });
    QObject caller;
    std::optional<Result<Snapshot>> heard;
    std::optional<QString> onDisk;
    SnapshotWrites::of(*model).take(chapter.id, QStringLiteral("Before the long change"), QStringLiteral("Handed text."),
                                    &caller, [&](const Result<Snapshot> &taken) {
                                        heard = taken;
                                        // Read inside the callback and through a store of its own,
                                        // so the text must already be in the project folder at
                                        // that moment, not just in the memory of the object under
                                        // test.
                                        if (taken)
                                            onDisk = SnapshotStore(projectFolder).text(*taken, chapter.id);
                                    });
    ASSERT_TRUE(waitUntil([&] { return heard.has_value(); }, 20000));
    ASSERT_TRUE(heard->ok()) << heard->error().toStdString();
    EXPECT_EQ(onDisk, QStringLiteral("Handed text."));
    EXPECT_EQ(heard->value().label, QStringLiteral("Before the long change"));
    EXPECT_EQ(heard->value().wordCount, 2);
    EXPECT_EQ(labels(), QStringList{"Before the long change"});
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Snapshot taken"));
    // One snapshot gives one change signal, though the writing was done elsewhere.
    EXPECT_EQ(changes, 1);
    server.answer();
    EXPECT_EQ(server.created,
              QStringList{"Before the long change: Handed text. " + heard->value().id.toString(QUuid::WithoutBraces)});
    // The document's own text was not what was kept.
    EXPECT_EQ(model->documentText(chapter.id), QStringLiteral("First text."));

    // Many at once on workers while the window takes its own: every one is
    // listed once, with its own text.
    constexpr int each = 24;
    int answered = 0;
    for (int i = 0; i < each; ++i) {
        // Counts just the successes, so a single failed write leaves the count short of 24 and the
        // wait below runs out.
        SnapshotWrites::of(*model).take(chapter.id, QStringLiteral("Worker %1").arg(i), QStringLiteral("Text %1").arg(i),
                                        &caller, [&](const Result<Snapshot> &taken) { answered += taken.ok(); });
        ASSERT_TRUE(snapshots->takeSnapshot(chapter.id, QStringLiteral("Window %1").arg(i)));
    }
    ASSERT_TRUE(waitUntil([&] { return answered == each; }, 60000)) << answered;
    const QList<Snapshot> listed = snapshots->snapshots(chapter.id);
    QSet<QString> names;
    for (const Snapshot &snapshot : listed) {
        names.insert(snapshot.label);
        // The number follows the seven characters of "Worker ", so "Worker 5" must hold "Text 5";
        // a mix-up between writes would show here.
        if (snapshot.label.startsWith(QStringLiteral("Worker ")))
            EXPECT_EQ(snapshots->snapshotText(snapshot, chapter.id), QStringLiteral("Text ") + snapshot.label.mid(7));
    }
    // The length shows a lost or doubled entry; the set of names shows that all the labels differ.
    EXPECT_EQ(listed.size(), 1 + 2 * each);
    EXPECT_EQ(names.size(), 1 + 2 * each);
    EXPECT_EQ(takeError(), QString());

    // A caller gone by then hears nothing.
    bool late = false;
    {
        // Destroyed at the end of this block, before the events below are processed.
        QObject gone;
        SnapshotWrites::of(*model).take(chapter.id, QStringLiteral("Late"), QStringLiteral("Late text."), &gone,
                                        [&](const Result<Snapshot> &) { late = true; });
    }
    // Both steps are needed: the first lets the worker finish, the second delivers what it may
    // have posted. Without them the flag could be false merely because nothing had arrived yet.
    BackgroundWork::waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);

    // A window without a project keeps none, and says nothing of it.
    model->adoptProject(QString(), {chapter});
    std::optional<Result<Snapshot>> none;
    SnapshotWrites::of(*model).take(chapter.id, QStringLiteral("Nowhere"), QStringLiteral("Text."), &caller,
                                    [&](const Result<Snapshot> &taken) { none = taken; });
    ASSERT_TRUE(waitUntil([&] { return none.has_value(); }, 20000));
    EXPECT_FALSE(none->ok());
    EXPECT_EQ(takeError(), QString());
}
