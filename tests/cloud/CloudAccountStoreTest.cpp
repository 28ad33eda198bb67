/*
 * Exercises CloudAccountStore through whole sessions: signing in by code, the project list and its
 * copy on disk, a change of server, signing out and deleting the account. The store talks to a
 * running test server, while its saved session and server setting are kept in memory and its cache
 * in a temporary folder, so a test can look at each side of a change. Operations report through
 * completions, which finish() and finishPlain() wait for. The server's projects are seeded for the
 * signed-in account, so signing in has to come before seeding.
 */
#include "VeltoCore/cloud/CloudAccountStore.h"
#include "VeltoCore/cloud/CloudSessionRelay.h"

#include "support/CloudTestServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace velto;
using cloudtest::waitUntil;

namespace {

// The store is declared last and so destroyed first, while the server and the folder it uses still
// exist. Tests that need a second store build it from the same dependencies. It then shares the
// saved session, the setting and the cache folder, as after a new start of the program.
class CloudAccountStoreTest : public ::testing::Test {
protected:
    // The dependencies are filled in before the store is made from them. The cache gets a folder
    // of its own below the temporary one, so tests can check that the store removed it.
    void SetUp() override
    {
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        deps.storage = storage;
        deps.setting = setting;
        deps.defaultBaseURL = server.baseURL();
        deps.cacheFolder = cache.filePath("CloudProjects");
        store = std::make_unique<CloudAccountStore>(deps);
    }

    // Runs an operation with a completion to its end.
    template <typename T>
    std::optional<T> finish(const std::function<void(std::function<void(T)>)> &start)
    {
        // An empty result means that the completion didn't run in time. With T itself an optional,
        // as in finish<std::optional<QString>>, the outer level says whether it ran and the inner
        // one whether it brought a message. Calling value() on the outer one throws after a
        // time-out, which gtest reports as a failure.
        std::optional<T> result;
        start([&result](T value) { result.emplace(std::move(value)); });
        waitUntil([&] { return result.has_value(); });
        return result;
    }
    // The same for completions without a value: false means that the wait ran out.
    bool finishPlain(const std::function<void(std::function<void()>)> &start)
    {
        bool done = false;
        start([&done] { done = true; });
        return waitUntil([&] { return done; });
    }

    // Takes both steps through the store itself, using the code that the store kept from the
    // server's answer, so no mail is involved. Returns false at the first step that fails or runs
    // out of time.
    bool signIn(const QString &email = "writer@example.org")
    {
        if (!finish<bool>([&](auto done) { store->requestSignInCode(email, done); }).value_or(false))
            return false;
        if (!store->devCode())
            return false;
        return finish<bool>([&](auto done) { store->verifySignInCode(*store->devCode(), done); }).value_or(false);
    }

    // Empty while nobody is signed in.
    QString accountID() const { return store->account() ? store->account()->id : QString(); }

    // Writes the current account's id into each project as its owner. The tests can't spell that
    // id out, as it is only known once the sign-in has gone through. Called before signing in,
    // this would seed projects with an empty owner.
    void seedProjects(const QJsonArray &projects)
    {
        QJsonArray owned;
        for (const QJsonValue &p : projects) {
            QJsonObject o = p.toObject();
            o.insert("owner", accountID());
            owned.append(o);
        }
        server.seed(QJsonObject{{"projects", owned}});
    }

    cloudtest::CloudTestServer server{cloudtest::CloudTestServer::Options::underBasePath("/team")};
    QTemporaryDir cache;
    std::shared_ptr<MemoryCloudSessionStorage> storage = std::make_shared<MemoryCloudSessionStorage>();
    std::shared_ptr<MemoryCloudServerSetting> setting = std::make_shared<MemoryCloudServerSetting>();
    CloudAccountStore::Dependencies deps;
    std::unique_ptr<CloudAccountStore> store;
};

// A missing list and an empty one look the same here; tests that need the difference ask
// projects() directly.
QStringList ids(const std::optional<QList<CloudProjectSummary>> &list)
{
    QStringList out;
    for (const auto &p : list.value_or(QList<CloudProjectSummary>()))
        out << p.id;
    return out;
}

} // namespace

// Follows one sign-in from the first refusal to the cached list. The steps build on each other:
// the code and the pending email of one are what the next one works with.
TEST_F(CloudAccountStoreTest, SignsInByCodeAndListsTheProjects)
{
    // No code was requested yet, so there is no address to verify. The store must say so and must
    // not stay busy.
    EXPECT_FALSE(finish<bool>([&](auto done) { store->verifySignInCode("123", done); }).value());
    EXPECT_EQ(store->lastError(), QString("Enter your email first."));
    EXPECT_FALSE(store->isBusy());

    // The address is trimmed at both ends, here including a line break, and kept for the second
    // step.
    ASSERT_TRUE(finish<bool>([&](auto done) { store->requestSignInCode("  writer@example.org \n", done); }).value());
    EXPECT_EQ(store->pendingEmail(), QString("writer@example.org"));
    ASSERT_TRUE(store->devCode());
    EXPECT_FALSE(store->lastError());

    // A trailing line break is not trimmed from a code; spaces are.
    EXPECT_FALSE(finish<bool>([&](auto done) { store->verifySignInCode(*store->devCode() + "\n", done); }).value());
    EXPECT_EQ(store->lastError(), QString("Invalid code"));
    // A wrong code keeps the address, so the user can try again without asking for a new code.
    EXPECT_EQ(store->pendingEmail(), QString("writer@example.org"));

    // A double click sends one verification.
    server.clearLog();
    // A copy, so that both calls get the same code whatever the first one does to the store.
    const QString code = *store->devCode();
    std::optional<bool> first, second;
    store->verifySignInCode(" " + code + "\t", [&](bool ok) { first = ok; });
    store->verifySignInCode(code, [&](bool ok) { second = ok; });
    // Both completions must run, also that of the call that was turned away. It reports false but
    // leaves no error behind, as the first one is still doing the work.
    ASSERT_TRUE(waitUntil([&] { return first && second; }));
    EXPECT_TRUE(*first);
    EXPECT_FALSE(*second);
    EXPECT_EQ(server.requestsTo("/api/auth/verify-code").size(), 1);
    EXPECT_FALSE(store->lastError());
    ASSERT_TRUE(store->session());
    // The session has to arrive in three places: the store, the saved storage and the relay. The
    // relay gives the cookie for the server's own origin and none for its second one.
    EXPECT_EQ(storage->current(), store->session());
    EXPECT_EQ(CloudSessionRelay::cookie(server.origin()), "velto_session=" + store->session()->token.toUtf8());
    EXPECT_FALSE(CloudSessionRelay::cookie(server.secondaryOrigin()));
    ASSERT_TRUE(store->account());
    EXPECT_EQ(store->account()->email, "writer@example.org");
    EXPECT_FALSE(store->pendingEmail());
    EXPECT_FALSE(store->isBusy());
    EXPECT_EQ(ids(store->projects()), QStringList());

    // Seeded out of order to show the sorting: the newest creation date comes first, and "gone",
    // which is detached and has no date, comes last.
    seedProjects({QJsonObject{{"id", "old"}, {"title", "beta"}, {"created", "2025-01-01T00:00:00Z"}},
                  QJsonObject{{"id", "new"}, {"title", "Alpha"}, {"created", "2026-03-01T10:00:00Z"}},
                  QJsonObject{{"id", "gone"}, {"title", "Removed"}, {"created", ""}, {"attached", false}}});
    ASSERT_TRUE(finishPlain([&](auto done) { store->refreshProjects(done); }));
    EXPECT_EQ(ids(store->projects()), (QStringList{"new", "old", "gone"}));
    EXPECT_EQ(ids(store->attachedProjects()), (QStringList{"new", "old"}));
    EXPECT_EQ(ids(store->detachedProjects()), (QStringList{"gone"}));
    EXPECT_TRUE(store->projectsUpdatedAt());
    EXPECT_FALSE(store->projects()->first().ownerToken.isEmpty());

    // The copy on disk has no owner key.
    const auto cached = store->projectCache().read(accountID());
    ASSERT_TRUE(cached);
    EXPECT_EQ(ids(cached), ids(store->projects()));
    for (const auto &p : *cached)
        EXPECT_TRUE(p.ownerToken.isEmpty());
}

// Follows the list through a removal, a restore, local insertions and a final deletion, checking
// the order of the entries and what is sent to the server.
TEST_F(CloudAccountStoreTest, ProjectActionsChangeTheListAtOnceThenReload)
{
    ASSERT_TRUE(signIn());
    seedProjects({QJsonObject{{"id", "p1"}, {"title", "One"}, {"created", "2026-02-01T00:00:00Z"}},
                  QJsonObject{{"id", "p2"}, {"title", "Two"}, {"created", "2026-01-01T00:00:00Z"},
                              {"tokens", QJsonObject{{"owner", "ownerkey.e2ekey"}, {"edit", "e"}, {"view", "v"}}}}});
    ASSERT_TRUE(finishPlain([&](auto done) { store->refreshProjects(done); }));

    // The first change comes before the reloaded list (which would also
    // move the load's time).
    std::optional<bool> movedAtOnce;
    const auto loadedAt = store->projectsUpdatedAt();
    // Only the first signal is recorded. At that moment p1 must already be among the detached
    // projects while the time of the last load is unchanged, which tells the local change from the
    // reload that follows it.
    QObject::connect(store.get(), &CloudAccountStore::projectsChanged, store.get(), [&] {
        if (!movedAtOnce)
            movedAtOnce = store->detachedProjects().size() == 1 && store->projectsUpdatedAt() == loadedAt;
    });
    // An empty message means success. The outer value() only unwraps the wait.
    EXPECT_EQ(finish<std::optional<QString>>([&](auto done) { store->deleteProject("p1", done); }).value(), std::nullopt);
    EXPECT_EQ(movedAtOnce, true);
    EXPECT_EQ(ids(store->detachedProjects()), QStringList{"p1"});
    EXPECT_EQ(finish<std::optional<QString>>([&](auto done) { store->restoreProject("p1", done); }).value(), std::nullopt);
    EXPECT_TRUE(store->detachedProjects().isEmpty());
    // For a project the server doesn't know, its own message is passed on to the caller.
    EXPECT_EQ(finish<std::optional<QString>>([&](auto done) { store->restoreProject("nope", done); }).value(),
              QString("No such project."));

    CloudProjectSummary fresh{"p3", "Three", "k", false, 0, "2020-01-01T00:00:00Z", true, false};
    // The new entry goes to the front although its date is the oldest of the three. The second
    // call finds the same id and replaces the entry instead of adding another.
    store->upsertProject(fresh);
    fresh.title = "Three, renamed";
    store->upsertProject(fresh);
    EXPECT_EQ(ids(store->projects()), (QStringList{"p3", "p1", "p2"}));
    EXPECT_EQ(store->projects()->first().title, "Three, renamed");

    // Deleting for good goes through the project's own route under the base
    // path, with the part of the owner key before the first ".".
    server.clearLog();
    // A copy, since the deletion changes the list it comes from. The index 2 follows from the
    // order checked above.
    const CloudProjectSummary p2 = store->projects()->at(2);
    EXPECT_EQ(finish<std::optional<QString>>([&](auto done) { store->deleteFromCloud(p2, done); }).value(), std::nullopt);
    const auto deletion = server.requestsTo("/api/p/p2");
    ASSERT_EQ(deletion.size(), 1);
    EXPECT_EQ(deletion[0]["method"].toString(), "DELETE");
    // The owner key seeded for p2 is "ownerkey.e2ekey", so "ownerkey" is what the server may see;
    // the rest stays here.
    EXPECT_EQ(deletion[0]["headers"]["x-velto-key"].toString(), "ownerkey");
    EXPECT_EQ(deletion[0]["headers"]["cookie"].toString(), "velto_session=" + store->session()->token);
    // p3 is gone as well: it was only ever added locally, and the list loaded after the deletion
    // doesn't have it.
    EXPECT_EQ(ids(store->projects()), QStringList{"p1"});

    // A list from the disk knows no owner key: nothing is sent.
    CloudProjectSummary keyless = store->projects()->first();
    keyless.ownerToken.clear();
    server.clearLog();
    // True means that a message came back, so the deletion was reported as failed.
    EXPECT_TRUE(finish<std::optional<QString>>([&](auto done) { store->deleteFromCloud(keyless, done); }).value());
    EXPECT_TRUE(server.log().isEmpty());
}

// Starts a load, changes the list while the answer is held back for 600 ms, and then lets the old
// answer arrive.
TEST_F(CloudAccountStoreTest, AnOlderListLoadNeverUndoesANewerChange)
{
    ASSERT_TRUE(signIn());
    seedProjects({QJsonObject{{"id", "p1"}, {"created", "2026-01-01T00:00:00Z"}}});
    server.fail(QJsonObject{{"route", "GET /api/account/projects"}, {"delayMs", 600}});
    bool loaded = false;
    store->refreshProjects([&] { loaded = true; });
    // Waits until the load is under way, so that the change below falls between its start and its
    // answer.
    ASSERT_TRUE(waitUntil([&] { return store->projectsLoading(); }));
    store->upsertProject({"published", "Just published", "k", false, 0, "2026-05-05T00:00:00Z", true, false});
    ASSERT_TRUE(waitUntil([&] { return loaded; }));
    // The loading state must end although the answer itself wasn't used.
    EXPECT_FALSE(store->projectsLoading());
    // The late answer contains p1. Its absence shows that the answer is dropped as a whole and not
    // merged into the newer list.
    EXPECT_EQ(ids(store->projects()), QStringList{"published"});
}

// Sets two failures of the same request against each other: a 503 says nothing about the session
// and keeps it, while a 401 ends it and clears all that belonged to it.
TEST_F(CloudAccountStoreTest, RefreshForgetsAnExpiredSessionAndKeepsTheListOffline)
{
    ASSERT_TRUE(signIn());
    seedProjects({QJsonObject{{"id", "p1"}}});
    ASSERT_TRUE(finishPlain([&](auto done) { store->refreshProjects(done); }));

    // A store started later, before the account is known, while the server fails.
    auto later = std::make_unique<CloudAccountStore>(deps);
    // The new store has only the saved session and the folder filled by the first one. With the
    // account request failing, its list can only come from the disk, which the missing owner key
    // confirms.
    server.fail(QJsonObject{{"route", "GET /api/auth/me"}, {"status", 503}, {"text", "<html>down</html>"}});
    ASSERT_TRUE(finishPlain([&](auto done) { later->restore(done); }));
    EXPECT_TRUE(later->session());
    EXPECT_EQ(later->lastError(), QString("The server answered HTTP 503."));
    EXPECT_EQ(ids(later->projects()), QStringList{"p1"});
    EXPECT_TRUE(later->projects()->first().ownerToken.isEmpty());

    server.fail(QJsonObject{{"route", "GET /api/auth/me"}, {"status", 401}, {"json", QJsonObject{{"signedIn", false}}}});
    ASSERT_TRUE(finishPlain([&](auto done) { later->refreshAccount(done); }));
    EXPECT_FALSE(later->session());
    EXPECT_FALSE(later->account());
    EXPECT_FALSE(later->projects());
    EXPECT_EQ(later->lastError(), QString("The server answered HTTP 503.")); // a 401 says nothing of its own
    // Forgetting the session reaches beyond the store's own state: the saved session, the whole
    // cache folder and the relay's cookie have to go too.
    EXPECT_FALSE(storage->current());
    EXPECT_FALSE(QDir(deps.cacheFolder).exists());
    EXPECT_FALSE(CloudSessionRelay::cookie(server.origin()));
}

// Covers the outcomes of a change of server in turn: no change, an unreachable address, a working
// server, the way back to the default, and which address a new store starts with.
TEST_F(CloudAccountStoreTest, SwitchingServersProbesFirstAndSignsOutOfTheOldOne)
{
    // The server in effect: nothing is asked, nothing gets busy.
    server.clearLog();
    bool everBusy = false;
    // Collects every change of the busy state, as a short one would be over by the time the
    // operation has finished.
    QObject::connect(store.get(), &CloudAccountStore::isBusyChanged, store.get(), [&] { everBusy |= store->isBusy(); });
    EXPECT_EQ(finish<std::optional<QString>>([&](auto done) { store->switchServer(server.baseURL(), done); }).value(),
              std::nullopt);
    EXPECT_FALSE(everBusy);
    EXPECT_TRUE(server.log().isEmpty());

    ASSERT_TRUE(signIn());
    const auto session = store->session();

    // Unreachable: a message, and nothing else changes.
    QTcpServer closed;
    // Listening on port 0 makes the system pick a free port. Once closed again, that port refuses
    // connections, which gives an address where nothing answers.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1/x").arg(closed.serverPort()));
    closed.close();
    const auto message = finish<std::optional<QString>>([&](auto done) { store->switchServer(nowhere, done); }).value();
    // The message names the address without its scheme and then the reason, and the same text is
    // left as the last error.
    EXPECT_EQ(message, QStringLiteral("Couldn't reach 127.0.0.1:%1/x: The server refused the connection.").arg(nowhere.port()));
    EXPECT_EQ(store->lastError(), message);
    // The session, the address in use and the saved setting must all be as before, so a mistyped
    // address costs the user nothing.
    EXPECT_EQ(store->session(), session);
    EXPECT_EQ(store->configuredBaseURL(), server.baseURL());
    EXPECT_FALSE(setting->savedBaseURL());
    EXPECT_FALSE(store->isBusy());

    // A community server: the old server hears the logout first.
    cloudtest::CloudTestServer community(cloudtest::CloudTestServer::Options::ofEdition("community"));
    ASSERT_TRUE(community.running());
    server.clearLog();
    EXPECT_EQ(finish<std::optional<QString>>([&](auto done) { store->switchServer(community.baseURL(), done); }).value(),
              std::nullopt);
    // The logout went to the server that issued the session. After that the session, the account
    // and the lists are gone on this side too, as they mean nothing to the new server.
    EXPECT_EQ(server.requestsTo("/api/auth/logout").size(), 1);
    EXPECT_FALSE(store->session());
    EXPECT_FALSE(storage->current());
    EXPECT_FALSE(store->account());
    EXPECT_FALSE(store->projects());
    EXPECT_FALSE(QDir(deps.cacheFolder).exists());
    EXPECT_EQ(store->configuredBaseURL(), community.baseURL());
    EXPECT_TRUE(store->isCommunityServer());
    EXPECT_TRUE(store->usesCustomServer());
    EXPECT_EQ(setting->savedBaseURL(), community.baseURL().toString());
    EXPECT_FALSE(store->lastError());

    // Back to the default one: the saved key goes.
    EXPECT_EQ(finish<std::optional<QString>>([&](auto done) { store->switchServer(std::nullopt, done); }).value(),
              std::nullopt);
    // Passing no address removes the saved one instead of saving the default in its place.
    EXPECT_FALSE(setting->savedBaseURL());
    EXPECT_FALSE(store->usesCustomServer());
    EXPECT_FALSE(store->isCommunityServer());

    // A store made now starts on the saved server, and a saved session's
    // own server wins over it.
    setting->setSavedBaseURL(community.baseURL().toString());
    // The saved address is in effect as soon as the store is built, without a call to restore().
    EXPECT_EQ(CloudAccountStore(deps).configuredBaseURL(), community.baseURL());
    // The setting names the community server and the session the first one, so the two disagree on
    // purpose. After restore() the session's server is in use, but the setting is left as it was.
    storage->save(CloudSession{"tok", "w@example.org", server.baseURL()});
    CloudAccountStore restored(deps);
    ASSERT_TRUE(finishPlain([&](auto done) { restored.restore(done); }));
    EXPECT_EQ(restored.configuredBaseURL(), server.baseURL());
    EXPECT_EQ(setting->savedBaseURL(), community.baseURL().toString());
}

// The server answers the logout with an error. The session still ends on this side, and no error
// is shown, since the user has nothing to do about it.
TEST_F(CloudAccountStoreTest, SignOutAlwaysEndsLocally)
{
    ASSERT_TRUE(signIn());
    server.fail(QJsonObject{{"route", "POST /api/auth/logout"}, {"status", 500}, {"text", "boom"}});
    ASSERT_TRUE(finishPlain([&](auto done) { store->signOut(done); }));
    EXPECT_FALSE(store->session());
    EXPECT_FALSE(store->lastError());
    EXPECT_FALSE(storage->current());
}

// Deleting takes a second code of its own. A wrong one must stop before the deletion is requested
// and leave the user signed in.
TEST_F(CloudAccountStoreTest, AccountDeletionNeedsAFreshCode)
{
    ASSERT_TRUE(signIn("leaving@example.org"));
    ASSERT_TRUE(finish<bool>([&](auto done) { store->requestReverification(done); }).value());
    ASSERT_TRUE(store->devCode());
    server.clearLog();
    EXPECT_FALSE(finish<bool>([&](auto done) { store->deleteAccount("000000", done); }).value());
    EXPECT_EQ(store->lastError(), QString("Invalid code"));
    // The refusal comes from checking the code; the deletion's own route hasn't been called yet.
    EXPECT_TRUE(server.requestsTo("/api/account/delete").isEmpty());
    EXPECT_TRUE(store->session() && store->account());

    // Read from the server, which keeps this code apart from the one used for signing in. Spaces
    // around it are trimmed below, as they are at sign-in.
    const QString code = server.reverifyCode("leaving@example.org");
    ASSERT_FALSE(code.isEmpty());
    EXPECT_TRUE(finish<bool>([&](auto done) { store->deleteAccount(" " + code + " ", done); }).value());
    const auto deletion = server.requestsTo("/api/account/delete");
    ASSERT_EQ(deletion.size(), 1);
    // The request names the account's address and nothing else; the code isn't repeated in it.
    EXPECT_EQ(QJsonDocument::fromJson(deletion[0]["body"].toString().toUtf8()).object(),
              (QJsonObject{{"email", "leaving@example.org"}}));
    EXPECT_FALSE(store->session());
    // The code must go together with the session, so that none is left for whoever signs in next.
    EXPECT_FALSE(store->devCode());
    EXPECT_FALSE(store->lastError());
    EXPECT_FALSE(storage->current());
}

// Captures what Qt logs while the store signs in, fails to load, fails to delete and signs out,
// then searches the messages for the token, the port, the cookie's name and the address.
TEST_F(CloudAccountStoreTest, NoAddressTokenOrCodeIsEverLogged)
{
    // Static because the handler is a plain function pointer, so its lambda can't capture
    // anything. It is cleared for the case that the test runs more than once in a process.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        messages << m;
    });
    // Debug messages are turned on so that the quietest ones are caught as well; Qt's own are left
    // out.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));

    // Kept for later instead of asserted here: a fatal assertion returns at once and would leave
    // the handler and the filter rules in place for other tests.
    const bool signedIn = signIn("quiet@example.org");
    const QString token = store->session() ? store->session()->token : QString("unset");
    // An error page with a body of its own, to go through the path where a failed answer might be
    // logged.
    server.fail(QJsonObject{{"route", "GET /api/account/projects"}, {"status", 500}, {"text", "<html>secret page</html>"}});
    finishPlain([&](auto done) { store->refreshProjects(done); });
    finish<std::optional<QString>>([&](auto done) { store->deleteProject("p-none", done); });
    finishPlain([&](auto done) { store->signOut(done); });

    // Both are put back before anything is checked, so the loop below works on a list that no
    // longer grows.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    ASSERT_TRUE(signedIn);
    for (const QString &m : messages) {
        EXPECT_FALSE(m.contains(token)) << qPrintable(m);
        EXPECT_FALSE(m.contains(QString::number(server.port()))) << qPrintable(m);
        EXPECT_FALSE(m.contains("velto_session")) << qPrintable(m);
        EXPECT_FALSE(m.contains("quiet@example.org")) << qPrintable(m);
    }
}
