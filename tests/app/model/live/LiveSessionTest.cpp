// Two windows' project models co-editing one document through the cloud
// test server's live rooms, plain and end to end encrypted.
#include "tests/cloud/support/CloudTestServer.h"
#include "tests/cloud/support/ServerProjectFixture.h"
#include "tests/QStringPrinting.h"
#include "tests/app/support/LiveReportHolder.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "VeltoCore/cloud/CloudLiveDoc.h"
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/live/LiveDoc.h"
#include "VeltoCore/live/QtWebSocketTransport.h"
#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/sync/ServerSyncState.h"
#include "VeltoCore/sync/SyncTask.h"
#include "app/model/core/PreferenceKeys.h"
#include "VeltoCore/foundation/TextDifference.h"
#include "app/model/live/LiveCoEditing.h"
#include "app/model/live/LiveColors.h"
#include "app/model/sync/ProjectSyncHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>
#include <chrono>
#include <thread>

using namespace velto;
using namespace velto::cloudtest;
using namespace velto::testing;

namespace {

// The sync engine's host; the live session asks the engine only for its
// link, what it knows of a document and the outbox.
class QuietHost final : public ServerSyncHost {
public:
    std::optional<QString> localText(const QString &) override { return std::nullopt; }
    void adoptRemoteText(const QString &, const QString &) override {}
    void archiveConflict(const QString &, const QString &) override {}
    void manifestDidChange(const QByteArray &, qint64, const std::shared_ptr<const ProjectManifest> &) override {}
    std::optional<QByteArray> mergeManifest(const std::optional<QByteArray> &, const QByteArray &,
                                            const QByteArray &) override
    {
        return std::nullopt;
    }
    void commentsDidChange() override {}
    void resourceDidChange(const QString &, const std::optional<QByteArray> &, bool) override {}
    void rosterDidChange(const Roster &) override {}
    void syncPhaseDidChange(const ServerSyncPhase &) override {}
    void syncActivityDidChange(const ServerSyncActivity &) override {}
    void reloadLink() override {}
};

// The connections of one window's live sessions, over which the document
// changes it sends can be lost on the way (a connection that goes as the
// writer leaves, a server that drops them): while `losing` is set, every
// update goes nowhere, as if sent.
class LosingConnector final : public WebSocketConnector {
public:
    std::unique_ptr<WebSocketTransport> connect(const QUrl &url, const WebSocketHeaders &headers) override
    {
        return std::make_unique<Transport>(m_qt.connect(url, headers), losing);
    }
    void openThrough(LiveCoEditing &live, const ServerProjectLink &link)
    {
        live.setOpener([this, link](LiveDocRequest request, QObject *context,
                                    std::function<void(std::shared_ptr<LiveDocSession>)> done) {
            LiveDocServices services = CloudLiveDoc::servicesFor(link, std::nullopt);
            services.connector = this;
            LiveDoc::open(std::move(request), std::move(services), context, std::move(done));
        });
    }
    std::shared_ptr<std::atomic<bool>> losing = std::make_shared<std::atomic<bool>>(false);

private:
    class Transport final : public WebSocketTransport {
    public:
        Transport(std::unique_ptr<WebSocketTransport> carrier, std::shared_ptr<std::atomic<bool>> losing)
            : m_carrier(std::move(carrier)), m_losing(std::move(losing))
        {
        }
        void send(const WebSocketFrame &frame, std::function<void(Status)> done) override
        {
            // A sync message (0) carrying an update (2).
            const bool update = frame.data.size() >= 2 && frame.data.at(0) == 0 && frame.data.at(1) == 2;
            if (update && m_losing->load()) {
                QTimer::singleShot(0, [done = std::move(done)] { done(Status::success()); });
                return;
            }
            m_carrier->send(frame, std::move(done));
        }
        void receive(std::function<void(Result<WebSocketFrame>)> done) override { m_carrier->receive(std::move(done)); }
        void close() override { m_carrier->close(); }

    private:
        std::unique_ptr<WebSocketTransport> m_carrier;
        std::shared_ptr<std::atomic<bool>> m_losing;
    };
    QtWebSocketConnector m_qt;
};

// The connections of one window's live sessions, whose messages from the
// room wait while `shut` is set and reach the session once it is not; the
// latest line can break meanwhile, what it held lost with it.
class BreakingConnector final : public WebSocketConnector {
public:
    std::unique_ptr<WebSocketTransport> connect(const QUrl &url, const WebSocketHeaders &headers) override
    {
        return std::make_unique<Transport>(m_qt.connect(url, headers), m_gate);
    }
    void openThrough(LiveCoEditing &live, const ServerProjectLink &link)
    {
        m_live = &live;
        live.setOpener([this, link](LiveDocRequest request, QObject *context,
                                    std::function<void(std::shared_ptr<LiveDocSession>)> done) {
            LiveDocServices services = CloudLiveDoc::servicesFor(link, std::nullopt);
            services.connector = this;
            LiveDoc::open(std::move(request), std::move(services), context, std::move(done));
        });
    }
    void shut(bool shut)
    {
        std::vector<Held> held;
        {
            const std::lock_guard lock(m_gate->mutex);
            m_gate->shut = shut;
            if (!shut)
                held = std::exchange(m_gate->held, {});
        }
        for (Held &each : held)
            if (each.line == latestLine())
                deliver([done = std::move(each.done), frame = std::move(each.frame)]() mutable {
                    done(std::move(frame));
                });
    }
    int linesOpened() const
    {
        const std::lock_guard lock(m_gate->mutex);
        return m_gate->lines;
    }
    bool latestHoldsFromTheRoom() const
    {
        const std::lock_guard lock(m_gate->mutex);
        return std::any_of(m_gate->held.cbegin(), m_gate->held.cend(),
                           [&](const Held &each) { return each.line == m_gate->latest; });
    }
    // The latest line breaks: the session hears of it instead of what the
    // line held.
    void breakLatest()
    {
        std::optional<Held> latest;
        {
            const std::lock_guard lock(m_gate->mutex);
            for (Held &each : m_gate->held)
                if (!latest && each.line == m_gate->latest)
                    latest = std::move(each);
            std::erase_if(m_gate->held, [&](const Held &each) { return each.line == m_gate->latest; });
        }
        if (latest)
            deliver([done = std::move(latest->done)] { done(Failure{QStringLiteral("The line broke.")}); });
        deliver([gate = m_gate] {
            const std::lock_guard lock(gate->mutex);
            if (gate->latest)
                gate->latest->close();
        });
    }

private:
    struct Held {
        std::function<void(Result<WebSocketFrame>)> done;
        Result<WebSocketFrame> frame;
        const WebSocketTransport *line = nullptr;
    };
    struct Gate {
        mutable std::mutex mutex;
        WebSocketTransport *latest = nullptr;
        int lines = 0;
        bool shut = false;
        std::vector<Held> held;
    };
    const WebSocketTransport *latestLine() const
    {
        const std::lock_guard lock(m_gate->mutex);
        return m_gate->latest;
    }
    // On the session's own thread, as the line would.
    void deliver(std::function<void()> call)
    {
        if (LiveDocSession *session = m_live ? m_live->liveDoc() : nullptr)
            QMetaObject::invokeMethod(session, std::move(call), Qt::QueuedConnection);
    }
    class Transport final : public WebSocketTransport {
    public:
        Transport(std::unique_ptr<WebSocketTransport> carrier, std::shared_ptr<Gate> gate)
            : m_carrier(std::move(carrier)), m_gate(std::move(gate))
        {
            const std::lock_guard lock(m_gate->mutex);
            m_gate->latest = m_carrier.get();
            ++m_gate->lines;
        }
        ~Transport() override
        {
            const std::lock_guard lock(m_gate->mutex);
            if (m_gate->latest == m_carrier.get())
                m_gate->latest = nullptr;
        }
        void send(const WebSocketFrame &frame, std::function<void(Status)> done) override
        {
            m_carrier->send(frame, std::move(done));
        }
        void receive(std::function<void(Result<WebSocketFrame>)> done) override
        {
            m_carrier->receive([gate = m_gate, line = m_carrier.get(),
                                done = std::move(done)](Result<WebSocketFrame> frame) mutable {
                std::unique_lock lock(gate->mutex);
                if (gate->shut) {
                    gate->held.push_back({std::move(done), std::move(frame), line});
                    return;
                }
                lock.unlock();
                done(std::move(frame));
            });
        }
        void close() override { m_carrier->close(); }

    private:
        std::unique_ptr<WebSocketTransport> m_carrier;
        std::shared_ptr<Gate> m_gate;
    };
    QtWebSocketConnector m_qt;
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
    LiveCoEditing *m_live = nullptr;
};

// One window: its project (one chapter), its model and its sync engine.
struct Writer {
    // `base`: what the sync engine last agreed on with the server (kept in
    // its state folder from an earlier run of the program).
    Writer(const ServerProjectLink &link, const QString &name, const QString &text,
           const std::optional<QString> &base = std::nullopt)
    {
        ensureApplication();
        folder = temp.filePath(QStringLiteral("Book.velto"));
        writeBytes(folder + QStringLiteral("/Draft/chapter.md"), text.toUtf8());
        prefs.set(Prefs::collaboratorName, name);
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setCachesFolder(temp.filePath(QStringLiteral("caches")));
        model->setDocuments(std::make_shared<FileDocuments>());
        chapter = document(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
        notes = document(QStringLiteral("Notes"), QStringLiteral("notes.md"));
        writeBytes(folder + QStringLiteral("/Draft/notes.md"), "notes");
        model->adoptProject(folder, {chapter, notes});
        if (base)
            ServerSyncState::shared(temp.filePath(QStringLiteral("sync")))
                ->recordBase(*base, ServerHash::hex(*base), QStringLiteral("Draft/chapter.md"));
        sync = ServerSyncCoordinator::create(link, std::nullopt, temp.filePath(QStringLiteral("sync")), host, name,
                                             QStringLiteral("#10B981"));
        live = &LiveCoEditing::of(*model);
        LiveCoEditing::Hooks hooks = live->hooks();
        hooks.serverSync = [this] { return sync; };
        hooks.archiveConflict = [this](const QString &text, const QString &) { conflicts.append(text); };
        hooks.presentError = [this](const QString &message) { errors.append(message); };
        live->setHooks(hooks);
        LiveCoEditing::Timing timing;
        timing.reopenAfterCloseMs = 100;
        timing.retryFirstMs = 100;
        timing.retryCapMs = 400;
        timing.liveRestWriteMs = 200;
        live->setTiming(timing);
    }
    ~Writer()
    {
        model.reset();
        ProjectModel::waitForBackgroundWrites();
    }
    void show(const BinderItem &item) { model->setEditorSelection({item.id}); }
    QString text() const { return model->documentText(chapter.id); }
    void type(qsizetype at, const QString &keys)
    {
        QString now = text();
        now.insert(std::min(at, now.size()), keys);
        model->setDocumentText(now, chapter.id);
    }
    bool ready() const { return live->liveDocReady(); }

    // An editor of the chapter with a caret, as the window's is: it types
    // at the caret, and takes a collaborator's edits with the caret staying
    // before what is inserted right at it. A whole text that comes instead
    // moves the caret as a text replaced around it would.
    void showInEditor()
    {
        seen = text();
        caret = seen.size();
        model->services().applyRemoteTextEdits = [this](const QUuid &, const QString &before, const QString &after,
                                                        const QList<ChangedRange> &changes) {
            if (text() != before)
                return false;
            for (const ChangedRange &change : changes) {
                if (caret > change.location)
                    caret = caret <= change.location + change.oldLength ? change.location : caret - change.oldLength;
                if (caret > change.location)
                    caret += change.newLength;
            }
            ++editsTaken;
            seen = after;
            model->setDocumentText(after, chapter.id);
            return true;
        };
    }
    void typeAtCaret(const QString &key)
    {
        const QString before = text();
        if (before != seen) {
            const ChangedRange change = ProjectModel::changedRange(seen, before);
            if (caret >= change.location + change.oldLength)
                caret += change.newLength - change.oldLength;
            else if (caret > change.location)
                caret = change.location + change.newLength;
        }
        QString after = before;
        after.insert(caret, key);
        model->setDocumentText(after, chapter.id, KnownEnds{before, after, caret, before.size() - caret});
        caret += key.size();
        seen = text();
    }
    qsizetype caret = 0;
    QString seen;
    int editsTaken = 0;

    QTemporaryDir temp;
    QString folder;
    Preferences prefs{QString()};
    std::unique_ptr<ProjectModel> model;
    BinderItem chapter;
    BinderItem notes;
    QuietHost host;
    std::shared_ptr<ServerSyncCoordinator> sync;
    LiveCoEditing *live = nullptr;
    QStringList conflicts;
    QStringList errors;
};

class LiveSessionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.running()) << qPrintable(server.startError()); }

    TestProject publish(const QString &id, const QString &text, bool encrypted = false)
    {
        const TestProject project = seedProject(server, id, QStringLiteral("Book"), encrypted);
        if (!text.isNull())
            putDocument(server, id, QStringLiteral("Draft/chapter.md"), text);
        return project;
    }
    QString roomText(const QString &id)
    {
        return server.get(QStringLiteral("/__test/live?id=%1&path=%2").arg(id, QStringLiteral("Draft%2Fchapter.md")))
            .toObject()
            .value("text")
            .toString();
    }

    CloudTestServer server;
};

// Every key typed reaches the text once, wherever the other writer types.
void expectEveryKeyOnce(const QString &text, const QString &start, const QString &keys)
{
    for (const QChar key : keys)
        EXPECT_EQ(text.count(key), start.count(key) + 1) << "key " << qPrintable(QString(key)) << " in "
                                                         << qPrintable(text);
}

} // namespace

TEST_F(LiveSessionTest, TwoWritersTypingAtOnceEndWithOneText)
{
    const QString start = QStringLiteral("Once upon a time.\n");
    const TestProject project = publish(QStringLiteral("P1"), start);
    const ServerProjectLink link = ownerLink(server, project);
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    EXPECT_TRUE(ann.live->isLiveDocumentPath(QStringLiteral("Draft/chapter.md")));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));

    // Ann types at the end, Bo at the start, key by key, without waiting
    // for each other.
    const QString annKeys = QStringLiteral("abcdefghijklmnopqrst");
    const QString boKeys = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const quint64 remoteTicks = ann.model->remoteTextTicker().tick();
    for (qsizetype i = 0; i < annKeys.size(); ++i) {
        ann.type(ann.text().size(), annKeys.mid(i, 1));
        bo.type(i, boKeys.mid(i, 1));
        if (i % 3 == 0)
            QCoreApplication::processEvents();
    }
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return ann.text() == bo.text() && roomText(project.id) == ann.text() && ann.text().size() == start.size() + 40;
    })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
    EXPECT_TRUE(ann.text().startsWith(boKeys));
    EXPECT_TRUE(ann.text().endsWith(annKeys));
    expectEveryKeyOnce(ann.text(), start, annKeys + boKeys);
    // Bo's keys came to Ann as remote edits, which are not sent back.
    EXPECT_GT(ann.model->remoteTextTicker().tick(), remoteTicks);
    // The service keeps the live text as the document's text.
    EXPECT_TRUE(cloudtest::waitUntil([&] { return heldDocument(server, project.id, "Draft/chapter.md").value("text") == ann.text(); }));
    EXPECT_TRUE(ann.conflicts.isEmpty());
}

// Both carets at the end, both writers typing words at once, key for key:
// each writer's next key follows that writer's own last letter, so every
// word of both stays whole.
TEST_F(LiveSessionTest, TwoWritersTypingAtOneSpotKeepTheirWordsWhole)
{
    const QString start = QStringLiteral("Both at the end: ");
    const TestProject project = publish(QStringLiteral("P7"), start);
    const ServerProjectLink link = ownerLink(server, project);
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    ann.showInEditor();
    bo.showInEditor();

    // Keys that repeat, as digits and doubled letters do, where a
    // comparison of texts cannot tell whose a key was.
    const QString annWords = QStringLiteral("mab000011 kaa00022 ");
    const QString boWords = QStringLiteral("mkb000011 kbb00022 ");
    for (qsizetype i = 0; i < annWords.size(); ++i) {
        ann.typeAtCaret(annWords.mid(i, 1));
        bo.typeAtCaret(boWords.mid(i, 1));
        ASSERT_TRUE(cloudtest::waitUntil([&] {
            return ann.text() == bo.text() && ann.text().size() == start.size() + 2 * (i + 1);
        })) << qPrintable(ann.text() + " | " + bo.text());
    }
    EXPECT_TRUE(ann.text().contains(annWords)) << qPrintable(ann.text());
    EXPECT_TRUE(ann.text().contains(boWords)) << qPrintable(ann.text());
    EXPECT_TRUE(ann.text().startsWith(start));
    EXPECT_TRUE(cloudtest::waitUntil([&] { return roomText(project.id) == ann.text(); }));
    // The collaborator's keys came as edits. Not every one: a report of the
    // room that comes before this writer's own key reached the session is
    // left for the next, which then comes as the whole text, and how often
    // the two keys of a step cross so depends on the machine's load (on a
    // loaded one, half the keys or more).
    EXPECT_GT(ann.editsTaken, 0);
    EXPECT_GT(bo.editsTaken, 0);
}

TEST_F(LiveSessionTest, CursorsTravelAndStayWithTheLiveDocument)
{
    const TestProject project = publish(QStringLiteral("P2"), QStringLiteral("0123456789abcdef"));
    const ServerProjectLink link = ownerLink(server, project);
    Writer ann(link, QStringLiteral("Ann"), QStringLiteral("0123456789abcdef"));
    Writer bo(link, QStringLiteral("Bo"), QStringLiteral("0123456789abcdef"));
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));

    // A backward selection is announced forward.
    bo.live->publishLiveCursor(7, 4, bo.chapter.id);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !ann.live->liveCursors().isEmpty(); }));
    const LiveCursorState cursor = ann.live->liveCursors().front();
    EXPECT_EQ(cursor.name, "Bo");
    EXPECT_EQ(cursor.anchor, 7);
    EXPECT_EQ(cursor.head, 11);
    EXPECT_EQ(ann.live->remoteCursors(ann.chapter.id).size(), 1);
    EXPECT_TRUE(ann.live->remoteCursors(ann.notes.id).isEmpty());

    // Ann's own edit in front moves Bo's cursor with the words.
    ann.type(0, QStringLiteral("xyz"));
    EXPECT_EQ(ann.live->liveCursors().front().anchor, 10);
    EXPECT_EQ(ann.live->liveCursors().front().head, 14);

    // Bo's window goes: the server tells, the cursor goes.
    bo.model->setEditorSelection({bo.notes.id});
    EXPECT_FALSE(bo.live->liveDoc());
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.live->liveCursors().isEmpty(); }));

    // Ann shows another document: the session and its cursors end.
    ann.show(ann.notes);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.live->liveDoc() != nullptr; }));
    EXPECT_EQ(ann.live->liveDoc()->relative(), "Draft/notes.md");
    ann.model->setEditorSelection({});
    EXPECT_FALSE(ann.live->liveDoc());
    EXPECT_FALSE(ann.live->isLiveDocumentPath(QStringLiteral("Draft/notes.md")));
}

TEST_F(LiveSessionTest, FirstTextsAreReconciledWithWhatWasTypedMeanwhile)
{
    // Typed while the session opened, on the text the service holds: sent
    // once the session is there.
    const TestProject project = publish(QStringLiteral("P3"), QStringLiteral("Chapter one.\n"));
    const ServerProjectLink link = ownerLink(server, project);
    Writer ann(link, QStringLiteral("Ann"), QStringLiteral("Chapter one.\n"));
    ann.show(ann.chapter);
    ann.type(0, QStringLiteral("# "));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText(project.id) == "# Chapter one.\n"; })) << qPrintable(roomText(project.id));

    // A document the service never had is seeded from this side.
    const TestProject fresh = publish(QStringLiteral("P4"), QString());
    Writer bo(ownerLink(server, fresh), QStringLiteral("Bo"), QStringLiteral("Mine alone.\n"));
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText(fresh.id) == "Mine alone.\n"; })) << qPrintable(roomText(fresh.id));
    EXPECT_EQ(bo.text(), "Mine alone.\n");

    // Changed on the service while this side, knowing no common base, had
    // words of its own: the service's text is shown, this side's kept aside.
    Writer cy(link, QStringLiteral("Cy"), QStringLiteral("Something else entirely.\n"));
    cy.show(cy.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return cy.text() == "# Chapter one.\n"; }))
        << qPrintable(cy.text() + QString::number(cy.ready()) + QString::number(cy.live->liveDocConnecting())
                      + QString::number(cy.live->liveDoc() != nullptr) + cy.conflicts.join(u'|'));
    EXPECT_EQ(cy.conflicts, QStringList{QStringLiteral("Something else entirely.\n")});

    // Switched off, no session opens.
    Writer dee(link, QStringLiteral("Dee"), QStringLiteral("# Chapter one.\n"));
    dee.prefs.set(Prefs::liveCoEditing, false);
    dee.show(dee.chapter);
    EXPECT_FALSE(dee.live->liveDocConnecting());
    EXPECT_FALSE(dee.live->isLiveDocumentPath(QStringLiteral("Draft/chapter.md")));
}

// A writer's last keys went to the session but never reached the room
// (lost on the way as the writer left the chapter), and the other writer
// typed and deleted meanwhile. Coming back, the room's text lacks those
// keys: that is no deletion of the other writer's, and they stay, once,
// everywhere; a word the room had and the other writer deleted stays
// deleted; nothing is set aside.
TEST_F(LiveSessionTest, KeysTheRoomNeverGotBeforeTheWriterLeftStayWhenTheyComeBack)
{
    const QString start = QStringLiteral("The ferry left.\n");
    const TestProject project = publish(QStringLiteral("P9"), start);
    const ServerProjectLink link = ownerLink(server, project);
    LosingConnector connector;
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    connector.openThrough(*ann.live, link);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    ann.type(ann.text().size() - 1, QStringLiteral(" Orla waved."));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return bo.text() == "The ferry left. Orla waved.\n"; })) << qPrintable(bo.text());
    // The room is heard holding those words with the other writer's.
    bo.type(0, QStringLiteral("Dawn. "));
    const QString heard = QStringLiteral("Dawn. The ferry left. Orla waved.\n");
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.text() == heard && roomText(project.id) == heard; }))
        << qPrintable(ann.text());

    connector.losing->store(true);
    ann.type(ann.text().size() - 1, QStringLiteral(" Gulls."));
    cloudtest::waitUntil([] { return false; }, 300);
    ASSERT_EQ(roomText(project.id), heard);
    ann.show(ann.notes);
    // The chapter's session is over once the notes' has its first text
    // (the moment between the two, neither ready nor connecting, can pass
    // within one turn of the event loop on a loaded machine).
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return ann.ready() && ann.live->liveDoc() && ann.live->liveDoc()->relative() == "Draft/notes.md"
            && !ann.live->isLiveDocumentPath(QStringLiteral("Draft/chapter.md"));
    }));
    connector.losing->store(false);

    QString later = bo.text();
    later.remove(QStringLiteral(" waved"));
    later.prepend(QStringLiteral("Late. "));
    bo.model->setDocumentText(later, bo.chapter.id);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText(project.id) == later; })) << qPrintable(roomText(project.id));

    ann.show(ann.chapter);
    const QString joined = QStringLiteral("Late. Dawn. The ferry left. Orla. Gulls.\n");
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return ann.ready() && ann.text() == joined && bo.text() == joined && roomText(project.id) == joined;
    })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
    EXPECT_TRUE(ann.conflicts.isEmpty()) << qPrintable(ann.conflicts.join(u'|'));
    EXPECT_TRUE(ann.errors.isEmpty()) << qPrintable(ann.errors.join(u'|'));
}


// A writer leaves the chapter and comes back, typing at once, before the
// session is there again; meanwhile the other writer typed over a stretch
// where those keys go. The first text the session takes joins both as
// the room would have, had the session stayed open: every word of both,
// nothing set aside.
TEST_F(LiveSessionTest, KeysTypedWhileTheSessionReopensJoinTheOthersTypedOverThem)
{
    const QString start =
        QStringLiteral("She had expected that, and still it stung. By the time she reached the cottage it was dark.\n");
    struct Case {
        const char *name;
        QString annTypesOver; // the stretch Ann types "QR" over
        QString boTypesBefore; // where Bo types "WXY"
        QString expected;
    };
    const Case cases[] = {
        {"inside the stretch", QStringLiteral(" still it stung. By the time she reached the cottage"),
         QStringLiteral(" reached"), QStringLiteral("She had expected that, andQRWXY it was dark.\n")},
        {"inside a sentence typed over", QStringLiteral("still it stung."), QStringLiteral("stung."),
         QStringLiteral("She had expected that, and QRWXY By the time she reached the cottage it was dark.\n")},
    };
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TestProject project = publish(QStringLiteral("PR%1").arg(round++), start);
        const ServerProjectLink link = ownerLink(server, project);
        Writer ann(link, QStringLiteral("Ann"), start);
        Writer bo(link, QStringLiteral("Bo"), start);
        ann.show(ann.chapter);
        bo.show(bo.chapter);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
        bo.show(bo.notes);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return !bo.live->liveDoc(); }));
        QString over = ann.text();
        over.replace(over.indexOf(c.annTypesOver), c.annTypesOver.size(), QStringLiteral("QR"));
        ann.model->setDocumentText(over, ann.chapter.id);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText(project.id) == over; }));
        bo.show(bo.chapter);
        QString typed = bo.text();
        ASSERT_EQ(typed, start);
        typed.insert(typed.indexOf(c.boTypesBefore), QStringLiteral("WXY"));
        bo.model->setDocumentText(typed, bo.chapter.id);
        ASSERT_TRUE(cloudtest::waitUntil([&] {
            return bo.ready() && ann.text() == bo.text() && roomText(project.id) == ann.text()
                   && (ann.text() != over || !bo.conflicts.isEmpty());
        })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
        EXPECT_EQ(ann.text(), c.expected);
        EXPECT_TRUE(bo.conflicts.isEmpty()) << qPrintable(bo.conflicts.join(u'|'));
        EXPECT_TRUE(bo.errors.isEmpty()) << qPrintable(bo.errors.join(u'|'));
    }
}

// A writer types while the chapter's session opens and leaves before it
// is ready: those keys go to the server by the ordinary push, which is
// slow to land. Back again, the next session reports its first text
// before the push landed, and the push lands while that report still
// waits in the window's queue: the session holds the keys by then, as the
// server's edit. Joined with that first text, they are still in the
// chapter once, not once from the push and once from the join.
TEST_F(LiveSessionTest, KeysPushedAsTheWriterLeftThatLandWhileTheFirstTextWaitsAreThereOnce)
{
    const QString start = QStringLiteral("The ferry left.\n");
    const TestProject project = publish(QStringLiteral("PL"), start);
    const ServerProjectLink link = ownerLink(server, project);
    ReportHolder reports;
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    reports.openThrough(*bo.live, link);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    const auto atTheNotes = [&] { return bo.ready() && bo.live->liveDoc()->relative() == u"Draft/notes.md"; };
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil(atTheNotes));

    // Back to the chapter, typing at once, and away before it is ready.
    server.fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"hold", "pushed"}, {"path", "Draft/chapter.md"}});
    bo.show(bo.chapter);
    ASSERT_FALSE(bo.ready());
    bo.type(bo.text().size() - 1, QStringLiteral(" QQ"));
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil(atTheNotes));
    ASSERT_FALSE(roomText(project.id).contains(u"QQ"));

    // Back once more: the first text comes before the push lands, and
    // waits while it does.
    reports.hold();
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return reports.holdsReports(); }));
    ASSERT_FALSE(reports.holdsReportWith(u"QQ"));
    server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "pushed"}});
    ASSERT_TRUE(cloudtest::waitUntil([&] { return reports.holdsReportWith(u"QQ"); })) << qPrintable(roomText(project.id));
    reports.release();

    const QString once = QStringLiteral("The ferry left. QQ\n");
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return bo.ready() && ann.text() == bo.text() && roomText(project.id) == bo.text() && bo.text() == once;
    })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
    EXPECT_TRUE(bo.conflicts.isEmpty()) << qPrintable(bo.conflicts.join(u'|'));
    EXPECT_TRUE(bo.errors.isEmpty()) << qPrintable(bo.errors.join(u'|'));
}

// Keys typed at two places while the chapter's session opens, the writer
// away before it is ready: the ordinary push takes them to the room. Back
// again, and before the next session is ready, the writer types on after
// the first keys and deletes the second. Joined with the room's first
// text, which holds the push, the first keys are there once, followed by
// what was typed after them, and the second stay deleted.
TEST_F(LiveSessionTest, PushedKeysTheWriterPartlyDeletedOnComingBackAreThereOnce)
{
    const QString start = QStringLiteral("The ferry left. She waved.\n");
    const TestProject project = publish(QStringLiteral("PD"), start);
    const ServerProjectLink link = ownerLink(server, project);
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    const auto atTheNotes = [&] { return bo.ready() && bo.live->liveDoc()->relative() == u"Draft/notes.md"; };
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil(atTheNotes));

    const QString pushed = QStringLiteral("The ferry left QQ. She waved RR.\n");
    bo.show(bo.chapter);
    ASSERT_FALSE(bo.ready());
    bo.model->setDocumentText(pushed, bo.chapter.id);
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil(atTheNotes));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText(project.id) == pushed && ann.text() == pushed; }))
        << qPrintable(roomText(project.id));

    bo.show(bo.chapter);
    ASSERT_FALSE(bo.ready());
    const QString typed = QStringLiteral("The ferry left QQSS. She waved.\n");
    bo.model->setDocumentText(typed, bo.chapter.id);
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return bo.ready() && ann.text() == bo.text() && roomText(project.id) == bo.text();
    })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
    EXPECT_EQ(bo.text(), typed);
    EXPECT_TRUE(bo.conflicts.isEmpty()) << qPrintable(bo.conflicts.join(u'|'));
    EXPECT_TRUE(bo.errors.isEmpty()) << qPrintable(bo.errors.join(u'|'));
}

// As above, but the writer deletes one of the pushed keys while the next
// session opens, the other writer types, and the writer is away again
// before that session is ready. Back a third time, the session carries on
// from the one before the pushes: the keys are in the chapter once, the
// deleted one gone, the other writer's words there.
TEST_F(LiveSessionTest, PushedKeysPartlyDeletedWhileASecondSessionOpenedAreThereOnce)
{
    const QString start = QStringLiteral("The ferry left. She waved.\n");
    const TestProject project = publish(QStringLiteral("PW"), start);
    const ServerProjectLink link = ownerLink(server, project);
    ReportHolder reports;
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    reports.openThrough(*bo.live, link);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    const auto atTheNotes = [&] { return bo.ready() && bo.live->liveDoc()->relative() == u"Draft/notes.md"; };
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil(atTheNotes));

    bo.show(bo.chapter);
    ASSERT_FALSE(bo.ready());
    bo.type(bo.text().indexOf(u". She"), QStringLiteral(" QRS"));
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return atTheNotes() && ann.text().contains(u"QRS"); }))
        << qPrintable(roomText(project.id));

    reports.hold();
    bo.show(bo.chapter);
    bo.model->setDocumentText(QString(bo.text()).replace(QStringLiteral("QRS"), QStringLiteral("QR")), bo.chapter.id);
    ann.type(ann.text().indexOf(u"waved"), QStringLiteral("AA "));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText(project.id).contains(u"AA"); }));
    ASSERT_FALSE(bo.ready());
    bo.show(bo.notes);
    reports.release();
    ASSERT_TRUE(cloudtest::waitUntil(atTheNotes));

    bo.show(bo.chapter);
    const QString joined = QStringLiteral("The ferry left QR. She AA waved.\n");
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return bo.ready() && ann.text() == bo.text() && roomText(project.id) == bo.text() && bo.text() == joined;
    })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
    EXPECT_TRUE(bo.conflicts.isEmpty()) << qPrintable(bo.conflicts.join(u'|'));
    EXPECT_TRUE(bo.errors.isEmpty()) << qPrintable(bo.errors.join(u'|'));
}

// Keys typed while the chapter's session opens, and its line breaks before
// the first text: the ordinary push takes them to the room. The session
// opened again hears the room (its first text from before the push landed)
// only after the push did, and meanwhile the writer deletes the last of
// the keys. Joined on what was agreed before that session, with the push,
// every key is there once and nothing of the writer's is set aside.
TEST_F(LiveSessionTest, KeysPushedAsAnOpeningSessionBrokeAndPartlyDeletedAreThereOnce)
{
    const QString start = QStringLiteral("The ferry left. She waved.\n");
    const TestProject project = publish(QStringLiteral("PB"), start);
    const ServerProjectLink link = ownerLink(server, project);
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    BreakingConnector line;
    line.openThrough(*bo.live, link);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return bo.ready() && bo.live->liveDoc()->relative() == u"Draft/notes.md"; }));

    line.shut(true);
    const int before = line.linesOpened();
    bo.show(bo.chapter);
    const QString pushed = QStringLiteral("The ferry left QRX. She waved.\n");
    bo.model->setDocumentText(pushed, bo.chapter.id);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return line.linesOpened() > before && line.latestHoldsFromTheRoom(); }));
    ASSERT_FALSE(bo.ready());
    server.fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"hold", "pushed"}, {"path", "Draft/chapter.md"}});
    line.breakLatest();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return line.linesOpened() > before + 1 && bo.live->liveDoc(); }));
    server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "pushed"}});
    ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText(project.id) == pushed && ann.text() == pushed; }))
        << qPrintable(roomText(project.id));
    ASSERT_FALSE(bo.ready());

    bo.model->setDocumentText(QStringLiteral("The ferry left QR. She waved.\n"), bo.chapter.id);
    line.shut(false);
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return bo.ready() && ann.text() == bo.text() && roomText(project.id) == bo.text();
    })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
    // (A first text that lacked the keys lets the push bring the deleted
    // one back; it is never there twice.)
    EXPECT_EQ(bo.text().count(u"QR"), 1) << qPrintable(bo.text());
    EXPECT_LE(bo.text().count(u'X'), 1) << qPrintable(bo.text());
    EXPECT_TRUE(bo.conflicts.isEmpty()) << qPrintable(bo.conflicts.join(u'|'));
}

// Keys typed while the chapter's session opens, the writer away before it
// is ready: the ordinary push takes them, and is slow to land. Meanwhile
// the other writer types, and the writer comes back: the next session
// waits for that push's answer before it takes the room's text up, and the
// writer types on there. The push, answered at last, was queued before all
// of that: whatever it does, every word typed since stays, then and once
// the writer has left and come back again.
TEST_F(LiveSessionTest, APushThatLandsLateKeepsWhatWasTypedSinceItWasQueued)
{
    const QString start = QStringLiteral("The ferry left. She waved.\n\nNobody met her.\n");
    const TestProject project = publish(QStringLiteral("PT"), start);
    const ServerProjectLink link = ownerLink(server, project);
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    const auto atTheNotes = [&] { return bo.ready() && bo.live->liveDoc()->relative() == u"Draft/notes.md"; };
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil(atTheNotes));

    server.fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"hold", "pushed"}, {"path", "Draft/chapter.md"}});
    bo.show(bo.chapter);
    ASSERT_FALSE(bo.ready());
    bo.type(bo.text().indexOf(u". She"), QStringLiteral(" QQ"));
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil(atTheNotes));
    ASSERT_TRUE(bo.sync->pushWorkerRunning());

    ann.type(ann.text().indexOf(u"met"), QStringLiteral("AA "));
    // The other writer's session writes the room's text to the server's
    // document, which the push is merged with.
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return server.get(QStringLiteral("/__test/content?id=%1").arg(project.id))
            .toObject()
            .value("docs")
            .toObject()
            .value("Draft/chapter.md")
            .toObject()
            .value("text")
            .toString()
            .contains(u"AA");
    }));
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return bool(bo.live->liveDoc()); }));
    bo.type(bo.text().indexOf(u"waved") + 5, QStringLiteral(" ZZ"));
    ASSERT_FALSE(bo.ready());

    const QString typed = QStringLiteral("The ferry left QQ. She waved ZZ.\n\nNobody AA met her.\n");
    server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "pushed"}});
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return bo.ready() && !bo.sync->pushWorkerRunning() && ann.text() == bo.text() && roomText(project.id) == typed;
    })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
    bo.show(bo.notes);
    ASSERT_TRUE(cloudtest::waitUntil(atTheNotes));
    bo.show(bo.chapter);
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return bo.ready() && ann.text() == bo.text() && roomText(project.id) == bo.text() && bo.text() == typed;
    })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
    EXPECT_TRUE(bo.conflicts.isEmpty()) << qPrintable(bo.conflicts.join(u'|'));
    EXPECT_TRUE(bo.errors.isEmpty()) << qPrintable(bo.errors.join(u'|'));
}

// A key that reaches the document while a collaborator's edit is being
// written into it (an editor publishing what the writer typed as it takes
// the edit) goes to the room once, and the next edit from the room joins
// it instead of writing over it.
TEST_F(LiveSessionTest, AKeyTakenWhileTheRoomsEditIsWrittenReachesTheRoom)
{
    const QString start = QStringLiteral("Start.\n");
    const TestProject project = publish(QStringLiteral("PK"), start);
    const ServerProjectLink link = ownerLink(server, project);
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    bool typedMeanwhile = false;
    bo.model->services().applyRemoteTextEdits = [&](const QUuid &, const QString &before, const QString &after,
                                                    const QList<ChangedRange> &) {
        if (bo.text() != before)
            return false;
        bo.model->setDocumentText(after, bo.chapter.id);
        if (!std::exchange(typedMeanwhile, true))
            bo.model->setDocumentText(bo.text() + QStringLiteral("b"), bo.chapter.id);
        return true;
    };
    ann.type(0, QStringLiteral("a"));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return typedMeanwhile; }));
    ann.type(0, QStringLiteral("c"));
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return ann.text() == bo.text() && roomText(project.id) == ann.text() && ann.text().startsWith(u'c');
    })) << qPrintable(ann.text() + " | " + bo.text() + " | " + roomText(project.id));
    EXPECT_EQ(ann.text(), QStringLiteral("caStart.\nb"));
}

TEST_F(LiveSessionTest, EncryptedWritersShareTheTextAndStoreItSealed)
{
    const E2EE::Key key = E2EE::Key::generate();
    const TestProject project = publish(QStringLiteral("E1"), QString(), true);
    const ServerProjectLink link = ownerLink(server, project, key.fragment);
    Writer ann(link, QStringLiteral("Ann"), QStringLiteral("Sealed words.\n"));
    Writer bo(link, QStringLiteral("Bo"), QStringLiteral("Sealed words.\n"));
    ann.show(ann.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready(); }));
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return bo.ready(); }));
    for (const QChar key : QStringLiteral("12345"))
        ann.type(0, QString(key));
    bo.type(bo.text().size(), QStringLiteral("xyz"));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.text() == bo.text() && ann.text() == "54321Sealed words.\nxyz"; }))
        << qPrintable(ann.text() + " | " + bo.text());
    // The relay holds only sealed frames, and the live text also goes to
    // the server after a pause, sealed. (The outbox it goes through is
    // empty again once pushed: on a loaded machine that was over before
    // the texts met, so waiting to see it waited for nothing.)
    const QJsonObject room = server.get(QStringLiteral("/__test/live?id=E1&path=Draft%2Fchapter.md")).toObject();
    EXPECT_FALSE(room.value("log").toArray().isEmpty());
    EXPECT_FALSE(QJsonDocument(room).toJson().contains("Sealed"));
    QString stored;
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        stored = heldDocument(server, project.id, QStringLiteral("Draft/chapter.md")).value("text").toString();
        const Result<QString> opened = E2EE::openString(stored, key);
        return E2EE::isSealedString(stored) && opened && *opened == ann.text();
    })) << qPrintable(stored);
    // A push of either writer may still be under way: it ends before the
    // writers go, so no pass of it is left waiting.
    ann.sync->stop();
    bo.sync->stop();
    EXPECT_TRUE(cloudtest::waitUntil([] { return SyncTasks::running() == 0; }, 30000));
}

TEST_F(LiveSessionTest, TypingGoesOnWhileTheServerIsAwayAndMeetsAgain)
{
    CloudTestServer::Options options;
    QTemporaryDir state;
    options.stateDir = state.path();
    CloudTestServer durable(options);
    ASSERT_TRUE(durable.running());
    const TestProject project = seedProject(durable, QStringLiteral("P5"), QStringLiteral("Book"));
    putDocument(durable, project.id, QStringLiteral("Draft/chapter.md"), QStringLiteral("Start.\n"));
    const ServerProjectLink link = ownerLink(durable, project);
    Writer ann(link, QStringLiteral("Ann"), QStringLiteral("Start.\n"));
    Writer bo(link, QStringLiteral("Bo"), QStringLiteral("Start.\n"));
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    ann.type(0, QStringLiteral("a"));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return bo.text() == "aStart.\n"; }));
    cloudtest::waitUntil([] { return false; }, 300); // the room stores what it has
    // From the server's going until a session carries on, the chapter stays
    // the session's: at no moment may the sync engine take it up (it would
    // push it on an old base and put the server's text into the editor).
    QStringList freed;
    for (Writer *writer : {&ann, &bo})
        QObject::connect(writer->live, &LiveCoEditing::sessionChanged, writer->live, [&freed, writer] {
            if (!writer->live->isLiveDocumentPath(QStringLiteral("Draft/chapter.md")))
                freed << writer->prefs.stringValue(Prefs::collaboratorName.key());
        });

    durable.kill();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !ann.ready() && !bo.ready(); }));
    ann.type(0, QStringLiteral("b"));
    bo.type(bo.text().size(), QStringLiteral("c"));
    ASSERT_TRUE(durable.restart());
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.text() == bo.text() && ann.ready() && bo.ready(); }, 30000))
        << qPrintable(ann.text() + " | " + bo.text());
    expectEveryKeyOnce(ann.text(), QStringLiteral("Start.\n"), QStringLiteral("abc"));
    EXPECT_TRUE(ann.text().contains(QStringLiteral("Start.")));
    EXPECT_TRUE(freed.isEmpty()) << qPrintable(freed.join(u','));
}

// The keys typed just before the server went reached it and the other
// writer, but not its disk: the server that comes back holds an older
// text. Each writer's session carries on from its own document, so those
// keys reach the room again, once, with what was typed while it was away;
// plain and sealed alike.
TEST_F(LiveSessionTest, KeysTheServerLostInARestartReachItAgainOnce)
{
    for (const bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        CloudTestServer::Options options;
        QTemporaryDir state;
        options.stateDir = state.path();
        CloudTestServer durable(options);
        ASSERT_TRUE(durable.running());
        const E2EE::Key key = E2EE::Key::generate();
        const TestProject project = seedProject(durable, QStringLiteral("P6"), QStringLiteral("Book"), encrypted);
        const QString start = QStringLiteral("Start.\n");
        if (!encrypted) // a sealed project's first writer gives the room the text
            putDocument(durable, project.id, QStringLiteral("Draft/chapter.md"), start);
        const ServerProjectLink link = encrypted ? ownerLink(durable, project, key.fragment) : ownerLink(durable, project);
        Writer ann(link, QStringLiteral("Ann"), start);
        Writer bo(link, QStringLiteral("Bo"), start);
        ann.show(ann.chapter);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready(); }));
        bo.show(bo.chapter);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return bo.ready(); }));
        ann.type(0, QStringLiteral("a"));
        ASSERT_TRUE(cloudtest::waitUntil([&] { return bo.text() == "aStart.\n"; })) << qPrintable(bo.text());
        cloudtest::waitUntil([] { return false; }, 300); // the room stores what it has

        durable.post(QStringLiteral("/__test/live/hold"), QJsonObject{{"hold", true}});
        const QString annKeys = QStringLiteral("bcd");
        const QString boKeys = QStringLiteral("BCD");
        for (qsizetype i = 0; i < annKeys.size(); ++i) {
            ann.type(0, annKeys.mid(i, 1));
            bo.type(bo.text().size(), boKeys.mid(i, 1));
            QCoreApplication::processEvents();
        }
        const QString before = QStringLiteral("dcbaStart.\nBCD");
        ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.text() == before && bo.text() == before; }))
            << qPrintable(ann.text() + " | " + bo.text());

        durable.kill();
        // The sessions see the server go before this side hears of it: a key
        // typed now still goes to a session that has closed.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ann.type(0, QStringLiteral("e"));
        ASSERT_TRUE(cloudtest::waitUntil([&] { return !ann.ready() && !bo.ready(); }));
        ann.type(0, QStringLiteral("f"));
        bo.type(bo.text().size(), QStringLiteral("E"));
        ASSERT_TRUE(durable.restart());
        const QString after = QStringLiteral("fedcbaStart.\nBCDE");
        ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready() && ann.text() == after && bo.text() == after; },
                                         30000))
            << qPrintable(ann.text() + " | " + bo.text());
        if (!encrypted) {
            EXPECT_TRUE(cloudtest::waitUntil([&] {
                return durable.get(QStringLiteral("/__test/live?id=P6&path=Draft%2Fchapter.md")).toObject().value("text") == after;
            }));
        }
        EXPECT_TRUE(ann.conflicts.isEmpty()) << qPrintable(ann.conflicts.join(u'|'));
        EXPECT_TRUE(bo.conflicts.isEmpty()) << qPrintable(bo.conflicts.join(u'|'));
        ann.sync->stop();
        bo.sync->stop();
        EXPECT_TRUE(cloudtest::waitUntil([] { return SyncTasks::running() == 0; }, 30000));
    }
}

// A program that ended without a word (killed) and starts again: its sync
// engine's base is from before both writers typed, the room has gone on
// with the other writer's words. The room's text is adopted, once: when
// every letter of this side's is in the room, nothing else happens; when
// this side held keys the room never got, its text is kept as a conflict
// copy and the writer told.
TEST_F(LiveSessionTest, AProgramStartedAgainAfterACrashAdoptsTheRoomOnce)
{
    const QString start = QStringLiteral("# Arrival\n\nThe first paragraph.\n\nThe second paragraph.\n");
    struct Case {
        const char *name;
        QString lostKeys; // typed on the killed side, never sent
        bool kept;
    };
    const QList<Case> cases = {{"every key sent", QString(), false}, {"keys never sent", QStringLiteral("LOST "), true}};
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = QStringLiteral("R%1").arg(++round);
        const TestProject project = publish(id, start);
        const ServerProjectLink link = ownerLink(server, project);
        Writer ann(link, QStringLiteral("Ann"), start);
        auto bo = std::make_unique<Writer>(link, QStringLiteral("Bo"), start);
        ann.show(ann.chapter);
        bo->show(bo->chapter);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo->ready(); }));
        bo->type(0, QStringLiteral("Bo wrote this. "));
        ann.type(ann.text().size(), QStringLiteral("Ann wrote this."));
        ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.text() == bo->text() && roomText(id) == ann.text(); }))
            << qPrintable(ann.text() + " | " + bo->text());
        const QString atCrash = QString(bo->text()).insert(0, c.lostKeys);
        bo.reset();
        ann.type(ann.text().size(), QStringLiteral(" And went on."));
        const QString wanted = QStringLiteral("Bo wrote this. ") + start + QStringLiteral("Ann wrote this. And went on.");
        ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText(id) == wanted; })) << qPrintable(roomText(id));

        Writer again(link, QStringLiteral("Bo"), atCrash, start);
        again.show(again.chapter);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return again.ready() && again.text() == wanted; }))
            << qPrintable(again.text());
        // Nothing of it goes into the room twice.
        cloudtest::waitUntil([] { return false; }, 300);
        EXPECT_EQ(roomText(id), wanted);
        EXPECT_EQ(ann.text(), wanted);
        if (c.kept) {
            EXPECT_EQ(again.conflicts, QStringList{atCrash});
            EXPECT_EQ(again.errors, QStringList{LiveCoEditing::unsentEditsKeptText(QStringLiteral("Chapter"))});
        } else {
            EXPECT_TRUE(again.conflicts.isEmpty()) << qPrintable(again.conflicts.join(u'|'));
            EXPECT_TRUE(again.errors.isEmpty());
        }
    }
}

// A View link: the program follows the room and writes nothing into it, and
// the room takes nothing from a view key even from a program that tries
// (one that does not know it only views).
TEST_F(LiveSessionTest, AViewLinkFollowsTheRoomAndWritesNothing)
{
    for (const bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        const E2EE::Key key = E2EE::Key::generate();
        const QString id = encrypted ? QStringLiteral("V2") : QStringLiteral("V1");
        const QString start = QStringLiteral("Read me.\n");
        const TestProject project = publish(id, encrypted ? QString() : start, encrypted);
        const ServerProjectLink link = encrypted ? ownerLink(server, project, key.fragment) : ownerLink(server, project);
        const ServerProjectLink viewLink = link.withKey(project.view);
        ASSERT_EQ(viewLink.encKey, link.encKey);
        Writer ann(link, QStringLiteral("Ann"), start);
        ann.show(ann.chapter);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready(); }));
        Writer reader(viewLink, QStringLiteral("Reader"), start);
        reader.show(reader.chapter);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return reader.ready(); }));
        EXPECT_TRUE(reader.model->syncHost().viewOnly());
        EXPECT_TRUE(reader.model->syncHost().viewOnlyText().has_value());
        EXPECT_FALSE(ann.model->syncHost().viewOnly());

        // What the reader's program holds of its own never goes out; the
        // room's changes come in.
        reader.type(0, QStringLiteral("Mine? "));
        ann.type(ann.text().size(), QStringLiteral("More."));
        const QString wanted = start + QStringLiteral("More.");
        ASSERT_TRUE(cloudtest::waitUntil([&] { return reader.text() == wanted; })) << qPrintable(reader.text());
        EXPECT_EQ(ann.text(), wanted);
        if (!encrypted) {
            EXPECT_EQ(roomText(id), wanted);
        }
        EXPECT_TRUE(reader.conflicts.isEmpty());
        EXPECT_FALSE(reader.sync->pendingOutbox().has_value());

        // A program that writes anyway: the room drops it.
        Writer stranger(viewLink, QStringLiteral("Stranger"), wanted);
        LiveCoEditing::Hooks hooks = stranger.live->hooks();
        hooks.viewOnly = [] { return false; };
        hooks.setServerRole = [](const QString &) {};
        stranger.live->setHooks(hooks);
        stranger.show(stranger.chapter);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return stranger.ready(); }));
        const auto refused = [&] {
            return server.get(QStringLiteral("/__test/live?id=%1&path=Draft%2Fchapter.md").arg(id))
                .toObject()
                .value("refusedWrites")
                .toInt();
        };
        const int refusedBefore = refused();
        stranger.type(0, QStringLiteral("Forced. "));
        ASSERT_TRUE(cloudtest::waitUntil([&] { return refused() > refusedBefore; }));
        ann.type(ann.text().size(), QStringLiteral(" End."));
        ASSERT_TRUE(cloudtest::waitUntil([&] { return reader.text() == wanted + QStringLiteral(" End."); }))
            << qPrintable(reader.text());
        EXPECT_EQ(ann.text(), wanted + QStringLiteral(" End."));
        if (!encrypted) {
            EXPECT_EQ(roomText(id), wanted + QStringLiteral(" End."));
        }
        ann.sync->stop();
        reader.sync->stop();
        stranger.sync->stop();
        EXPECT_TRUE(cloudtest::waitUntil([] { return SyncTasks::running() == 0; }, 30000));
    }
}

// Show Authorship Colours: the server tells who wrote each stretch of the
// live text, as each writer's program attributed it, and the writer sees
// each author's stretches in that author's colour.
TEST_F(LiveSessionTest, AuthorshipColoursShowWhoWroteWhatOnTheServer)
{
    const QString start = QStringLiteral("Start.\n");
    const TestProject project = publish(QStringLiteral("A1"), start);
    const ServerProjectLink link = ownerLink(server, project);
    Writer ann(link, QStringLiteral("Ann"), start);
    Writer bo(link, QStringLiteral("Bo"), start);
    ann.show(ann.chapter);
    bo.show(bo.chapter);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.ready() && bo.ready(); }));
    ann.type(0, QStringLiteral("Ann's words. "));
    bo.type(bo.text().size(), QStringLiteral("Bo's words."));
    const QString wanted = QStringLiteral("Ann's words. ") + start + QStringLiteral("Bo's words.");
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.text() == wanted && bo.text() == wanted; }));

    ann.live->setShowAuthorship(true);
    ann.live->scheduleAuthorshipFetch();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return ann.live->authorshipRuns().size() >= 3; }));
    const QList<ServerAuthorRun> runs = ann.live->authorshipRuns();
    qint64 at = 0;
    QHash<QString, QString> written;
    for (const ServerAuthorRun &run : runs) {
        written[run.author.value_or(QStringLiteral("?"))] += wanted.mid(at, run.length);
        at += run.length;
    }
    EXPECT_EQ(at, wanted.size());
    EXPECT_EQ(written.value(QStringLiteral("Ann")), QStringLiteral("Ann's words. "));
    EXPECT_EQ(written.value(QStringLiteral("Bo")), QStringLiteral("Bo's words."));
    // Each author's stretches in the author's own colour, the two apart.
    const QList<AuthorshipMark> marks = ann.live->authorshipMarks(ann.chapter.id);
    const auto colourAt = [&](qint64 position) {
        for (const AuthorshipMark &mark : marks) {
            if (position >= mark.location && position < mark.location + mark.length)
                return std::optional<QColor>(mark.color);
        }
        return std::optional<QColor>();
    };
    ASSERT_TRUE(colourAt(0));
    ASSERT_TRUE(colourAt(wanted.size() - 1));
    EXPECT_EQ(*colourAt(0), LiveColors::authorColor(QStringLiteral("Ann")));
    EXPECT_EQ(*colourAt(wanted.size() - 1), LiveColors::authorColor(QStringLiteral("Bo")));
    EXPECT_FALSE(colourAt(wanted.indexOf(start)).has_value()) << "the published text has no known author";
}

