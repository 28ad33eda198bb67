// The cloud views' flows against the cloud test server: publishing with
// its progress and Cancel, where each listed project stands on a computer,
// the share links by permission, the recovery passphrase set on one
// device and used on another, and the sentences of the failures.
#include "app/model/cloud/CloudCreate.h"
#include "app/model/cloud/CloudProjectsList.h"
#include "app/model/cloud/CloudPublishing.h"
#include "app/model/cloud/RecoveryUnlock.h"
#include "app/model/cloud/SharedProjectState.h"

#include "app/model/project/ProjectModel.h"

#include "VeltoCore/cloud/ServerProjectImporter.h"
#include "VeltoCore/history/ProjectTemplate.h"

#include "CloudViewsFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QUrlQuery>

using namespace velto;
using namespace velto::cloudtest;
using Kind = ServerProjectImporter::CloudProjectPresence::Kind;

namespace {

// Each call within a test needs a name not used before: cp -r into an existing folder would put
// the sample inside it instead of replacing it.
QString copySample(const QTemporaryDir &root, const QString &name)
{
    const QString target = root.filePath(name);
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(VELTO_SAMPLE_PROJECT), target});
    copy.waitForFinished(30000);
    return target;
}

// The download a window's join runs on its worker, with these services'
// keyring and working copies.
ServerOutcome<ServerProjectImporter::Imported> importOn(CloudServices &cloud, const ServerProjectLink &link,
                                                       const std::optional<QString> &passcode = std::nullopt)
{
    // The environment is taken on the calling thread before the worker starts, so the worker does
    // not reach into the services object itself.
    const ServerProjectImporter::Environment environment = cloud.environment();
    std::optional<ServerOutcome<ServerProjectImporter::Imported>> outcome;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { outcome.emplace(ServerProjectImporter::importProject(link, passcode, environment)); }));
    worker->start();
    EXPECT_TRUE(waitUntil([&] { return worker->isFinished(); }, 60000));
    // Joins the worker even if the wait above ran out. The worker writes outcome and reads the
    // link and passcode by reference, so this function must not read the result or return before
    // the thread has ended.
    worker->wait();
    return *outcome;
}

// True only for a failure the server itself reported with its password flag. A cancelled request
// or any other kind gives false, so a test cannot take it for a question about the passcode. The
// details are checked for presence before they are read.
bool needsPasscode(const ServerFailure &failure)
{
    return failure.kind == ServerFailure::Kind::server && failure.server && failure.server->needsPassword;
}

// Holds the steps the flows share: publishing a copy, waiting for a project's presence, refreshing
// the list and finding the link of a working copy. Each turns a callback or signal into a plain
// return by waiting for it.
class CloudFlowsTest : public CloudViewsFixture {
protected:
    // The outcome stays empty until the publication has finished, and the stages keep the order in
    // which they were announced.
    struct Publish {
        std::optional<ServerOutcome<ServerProjectPublisher::Published>> outcome;
        QStringList stages;
    };

    // Publishes a copy of the sample project into the signed-in account.
    Publish publish(CloudServices &cloud, bool encrypt, const std::function<void(CloudPublication &)> &during = {})
    {
        // Session and server address are read from the store at this point, so the services have
        // to be signed in before publishing.
        CloudPublication::Request request;
        request.package = copySample(root, QStringLiteral("Book-%1.velto").arg(++m_copies));
        request.session = cloud.store().session();
        request.server = cloud.store().activeBaseURL();
        request.encrypt = encrypt;
        CloudPublication publication(cloud, request);
        Publish result;
        // Both connections are made before start(), so no early stage is missed. The during
        // function runs inside the signal, once for each stage, so it may cancel a publication in
        // progress but has to guard itself against being called again.
        QObject::connect(&publication, &CloudPublication::stageChanged, [&](const QString &text) {
            result.stages << text;
            if (during)
                during(publication);
        });
        QObject::connect(&publication, &CloudPublication::finished,
                         [&](const ServerOutcome<ServerProjectPublisher::Published> &outcome) { result.outcome = outcome; });
        publication.start();
        EXPECT_TRUE(waitUntil([&] { return result.outcome.has_value(); }, 60000));
        return result;
    }

    // Asks for a fresh computation and waits until the project has the wanted kind. If the wait
    // runs out, the last known presence is returned, which may be of another kind or empty.
    std::optional<ServerProjectImporter::CloudProjectPresence> presenceOf(CloudProjectsList &list, const QString &id,
                                                                          Kind kind)
    {
        list.recomputePresence();
        waitUntil([&] { return list.presence(id) && list.presence(id)->kind == kind; });
        return list.presence(id);
    }

    void refreshList(CloudAccountStore &store)
    {
        bool done = false;
        store.refreshProjects([&done] { done = true; });
        // A fatal assertion leaves only this helper, not the test that called it. It is also why
        // the helper returns nothing.
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    std::shared_ptr<ServerAPI> apiOf(CloudServices &cloud, const QString &workingCopy)
    {
        // The outer optional tells whether the callback has come, the inner one whether a link was
        // found. Null is returned if either is missing, so callers check the API before using it.
        std::optional<std::optional<ServerProjectImporter::Reconnect>> found;
        QObject context;
        findWorkingCopyLink(cloud, workingCopy, &context, [&found](auto link) { found = link; });
        EXPECT_TRUE(waitUntil([&] { return found.has_value(); }));
        if (!found || !*found)
            return nullptr;
        return std::make_shared<ServerAPI>((*found)->link, (*found)->password, ServerAPI::newClientID());
    }

    // Numbers the copies within one test, so publishing twice gives Book-1.velto and Book-2.velto.
    int m_copies = 0;
};

} // namespace

// Two sets of services with separate folders play two computers of one account. The first
// publishes and seals the key with a passphrase, the second gets the key back with that passphrase
// and downloads the project, and the first then removes the box again.
TEST_F(CloudFlowsTest, AnEncryptedProjectIsSharedByRoleAndUnlockedOnAnotherComputerWithItsPassphrase)
{
    signIn(services->store());
    const Publish published = publish(*services, true);
    ASSERT_TRUE(published.outcome && published.outcome->ok()) << published.outcome->failure().description().toStdString();
    const ServerProjectPublisher::Published &result = published.outcome->value();
    EXPECT_EQ(published.stages.first(), u"Creating the project on Velto Cloud\u2026");
    EXPECT_TRUE(published.stages.filter(QStringLiteral("Uploading documents (")).size() > 0);
    EXPECT_EQ(published.stages.last(), u"Finishing\u2026");
    // Later steps dereference this key to compare links with it, so the test cannot go on without
    // it.
    ASSERT_TRUE(result.link.encKey.has_value());
    // The new project is put into the store by hand, as no refresh from the server runs on this
    // computer in the test.
    services->store().upsertProject(result.summary);

    // This computer has the working copy.
    CloudProjectsList list(*services, prompts, {});
    const auto here = presenceOf(list, result.summary.id, Kind::onThisDevice);
    ASSERT_TRUE(here && here->kind == Kind::onThisDevice);
    // The list is searched with a cleaned path, so a doubled or trailing slash in the published
    // path makes no difference.
    EXPECT_TRUE(list.localCopies().contains(QDir::cleanPath(result.workingCopy)));

    // The owner's links, owner first, each carrying the project key.
    SharedProjectState shared(*services, apiOf(*services, result.workingCopy));
    ASSERT_TRUE(shared.api());
    shared.loadShareLinks();
    ASSERT_TRUE(waitUntil([&] { return shared.loaded(); }));
    const QList<SharedProjectState::RoleLink> links = shared.roleLinks();
    ASSERT_EQ(links.size(), 3);
    EXPECT_EQ(links[0].role, SharedLinkRole::owner);
    EXPECT_EQ(links[2].role, SharedLinkRole::view);
    for (const SharedProjectState::RoleLink &link : links) {
        // The fragment has to end in a dot and the project key, whatever the role.
        EXPECT_TRUE(link.url.fragment().endsWith(u'.' + *result.link.encKey)) << link.url.toString().toStdString();
        // Read back, the link gives the role's token and the project key
        // once, as the collaborator's program takes them.
        const std::optional<ServerProjectLink> read = ServerProjectLink::parse(link.url);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->encKey, result.link.encKey) << link.url.toString().toStdString();
        // One dot means one token and one key, as in "token.key". A key appended twice would give
        // "token.key.key" and a count of 2.
        EXPECT_EQ(link.url.fragment().count(u'.'), 1) << link.url.toString().toStdString();
        EXPECT_EQ(read->projectID, result.link.projectID);
        // Building the link again from its parsed parts has to give the same address, so nothing
        // is lost or added in reading it.
        EXPECT_EQ(read->shareURL(), link.url);
    }
    ASSERT_TRUE(shared.showsRecoveryControls());
    EXPECT_EQ(shared.setButtonTitle(), u"Set Recovery Passphrase\u2026");

    // A cancelled prompt sends nothing; a passphrase seals the key and stores the box.
    shared.setRecoveryPassphrase(prompts, E2EE::KeyBox::minimumIterations);
    EXPECT_FALSE(shared.escrowBusy());
    prompts.newPassphrase = std::pair{QStringLiteral("correct horse battery"), QStringLiteral("the horse")};
    shared.setRecoveryPassphrase(prompts, E2EE::KeyBox::minimumIterations);
    // Busy has to be set before the call returns. Otherwise the wait below could end before the
    // work had begun.
    EXPECT_TRUE(shared.escrowBusy());
    ASSERT_TRUE(waitUntil([&] { return !shared.escrowBusy(); }));
    EXPECT_EQ(shared.escrowNote(), QString());
    EXPECT_EQ(shared.keyBox(), (SharedProjectState::KeyBoxState{true, QStringLiteral("the horse"), true}));
    EXPECT_EQ(shared.recoveryStatusText(), u"Recovery passphrase set (hint: the horse) \u2014 the key can be unlocked "
                                           u"from your account on any device.");

    // Another computer of the same account lacks the key until it is unlocked.
    std::unique_ptr<CloudServices> other = makeServices(root.filePath(QStringLiteral("other")));
    signIn(other->store());
    refreshList(other->store());
    CloudProjectsList otherList(*other, prompts, {});
    ASSERT_TRUE(presenceOf(otherList, result.summary.id, Kind::needsKey));
    // The iterator points into the other store's own list, so that list must not be refreshed
    // while the summary is in use.
    const auto summary = std::find_if(other->store().projects()->cbegin(), other->store().projects()->cend(),
                                      [&](const CloudProjectSummary &p) { return p.id == result.summary.id; });
    ASSERT_TRUE(summary->hasKeyBox);
    // The answers are handed out in order: the first fails to open the box, and the second is the
    // passphrase set above.
    prompts.unlockAnswers = {QStringLiteral("wrong horse"), QStringLiteral("correct horse battery")};
    // The outer optional shows that the unlock has ended, the inner one that it gave a link. An
    // unlock that ended without a link would still end the wait.
    std::optional<std::optional<ServerProjectLink>> unlocked;
    QObject context;
    unlockWithRecoveryPassphrase(*other, *summary, prompts, &context,
                                 [&unlocked](std::optional<ServerProjectLink> link) { unlocked = link; });
    ASSERT_TRUE(waitUntil([&] { return unlocked.has_value(); }, 60000));
    ASSERT_TRUE(unlocked->has_value());
    EXPECT_EQ((*unlocked)->encKey, result.link.encKey);
    // The prompt was shown twice, and only the second time as a retry. A wrong passphrase leads
    // back to the prompt, so no alert is expected either.
    EXPECT_EQ(prompts.unlockRetries, (QList<bool>{false, true}));
    EXPECT_EQ(prompts.unlockHints.first(), u"the horse");
    EXPECT_TRUE(prompts.alerts.isEmpty());
    // With the key unlocked the project moves from needing its key to merely not being downloaded,
    // as there is still no working copy here.
    ASSERT_TRUE(presenceOf(otherList, result.summary.id, Kind::notDownloaded));

    // Its link opens as a working copy there, with the documents readable.
    const ServerOutcome<ServerProjectImporter::Imported> imported = importOn(*other, **unlocked);
    ASSERT_TRUE(imported.ok()) << imported.failure().description().toStdString();
    EXPECT_TRUE(QFileInfo::exists(imported.value().workingCopy + QStringLiteral("/velto.json")));
    // The copy has to lie under the second computer's folder. The first computer's copy would not
    // prove that the download worked.
    EXPECT_TRUE(imported.value().workingCopy.startsWith(root.filePath(QStringLiteral("other"))));

    // Removing the box: asked first; "Cancel" sends nothing.
    prompts.confirmAnswer = false;
    shared.removeRecoveryPassphrase(prompts);
    EXPECT_FALSE(shared.escrowBusy());
    prompts.confirmAnswer = true;
    shared.removeRecoveryPassphrase(prompts);
    ASSERT_TRUE(waitUntil([&] { return !shared.escrowBusy(); }));
    // The button is back to the title it had before a passphrase was set, so the state follows the
    // removal without a new load.
    EXPECT_EQ(shared.setButtonTitle(), u"Set Recovery Passphrase\u2026");
}

// Cancels from within the first announced stage, then asks the server what is left.
TEST_F(CloudFlowsTest, ACancelledPublicationLeavesNoProjectBehind)
{
    signIn(services->store());
    // Slow answers leave time for the cancel to arrive while requests are still under way. The
    // delay is taken off again before the list is refreshed.
    server.latency(150);
    bool cancelled = false;
    const Publish published = publish(*services, false, [&cancelled](CloudPublication &publication) {
        // The function is called for every stage, and the flag lets only the first call cancel.
        if (!cancelled) {
            cancelled = true;
            publication.cancel();
        }
    });
    server.latency(0);
    ASSERT_TRUE(published.outcome.has_value());
    ASSERT_FALSE(published.outcome->ok());
    EXPECT_EQ(published.outcome->failure().kind, ServerFailure::Kind::cancelled);
    refreshList(services->store());
    // An absent list would mean it was never loaded. Only a list that is present and empty shows
    // that the server holds no project.
    ASSERT_TRUE(services->store().projects().has_value());
    EXPECT_TRUE(services->store().projects()->isEmpty());
}

// The alerts pile up in the prompts through the whole test, so each step checks the next index,
// from 0 to 3. A step that raised one alert too many would shift the ones after it.
TEST_F(CloudFlowsTest, FailuresOfTheListsActionsAreToldWithTheirSentence)
{
    // Signed out, the unlock asks for a sign-in.
    CloudProjectSummary project;
    project.id = QStringLiteral("nobox");
    project.title = QStringLiteral("Novel");
    project.encrypted = true;
    std::optional<std::optional<ServerProjectLink>> unlocked;
    QObject context;
    unlockWithRecoveryPassphrase(*services, project, prompts, &context, [&](auto link) { unlocked = link; });
    // There is no wait here: signed out, the callback has to come before the call returns.
    ASSERT_TRUE(unlocked.has_value());
    EXPECT_FALSE(unlocked->has_value());
    EXPECT_EQ(prompts.alerts.value(0), u"Sign in to your Velto Cloud account first.");

    signIn(services->store());
    const Publish published = publish(*services, false);
    ASSERT_TRUE(published.outcome && published.outcome->ok());
    const ServerProjectPublisher::Published &result = published.outcome->value();
    refreshList(services->store());

    // A project without a recovery box offers nothing to unlock.
    unlocked.reset();
    unlockWithRecoveryPassphrase(*services, result.summary, prompts, &context, [&](auto link) { unlocked = link; });
    ASSERT_TRUE(waitUntil([&] { return unlocked.has_value(); }));
    EXPECT_EQ(prompts.alerts.value(1), u"This project has no recovery passphrase \u2014 open its share link on this "
                                       u"computer once instead.");

    // Deleting a project whose working copy is open is refused before any question.
    bool open = true;
    CloudProjectsList::Host host;
    // The variable is captured by reference, so the same project can be open now and closed
    // further down.
    host.isProjectOpen = [&open](const QString &) { return open; };
    CloudProjectsList list(*services, prompts, host);
    ASSERT_TRUE(presenceOf(list, result.summary.id, Kind::onThisDevice));
    list.confirmDeleteFromCloud(result.summary);
    // The refusal comes before the question, so the writer is not asked to confirm something that
    // cannot be done.
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(prompts.alerts.value(2), QStringLiteral("Close \u201C%1\u201D before deleting it from Velto Cloud.")
                                           .arg(result.summary.displayTitle()));

    // The server refuses to take the project off the list: told, and the row is free again.
    server.fail(QJsonObject{{"route", "DELETE /api/account/projects/:id"}, {"status", 500},
                            {"json", QJsonObject{{"error", "The list is locked."}}}});
    list.removeFromCloudList(result.summary);
    // The row is marked busy before the call returns and is freed when the answer comes, also when
    // that answer is a failure.
    EXPECT_EQ(list.busyID(), result.summary.id);
    ASSERT_TRUE(waitUntil([&] { return !list.busyID(); }));
    EXPECT_EQ(prompts.alerts.value(3), u"Couldn't remove the project from your Cloud list: The list is locked.");

    // Closed, the project goes from the server and from this computer.
    open = false;
    std::optional<QString> forgotten;
    host.forgetRecent = [&forgotten](const QString &folder) { forgotten = folder; };
    // The host is handed over again because forgetRecent was added after the list had been built.
    list.setHost(host);
    list.confirmDeleteFromCloud(result.summary);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].destructive);
    // Both are awaited, the end of the work on the row and the call that forgets the folder, so
    // their order does not matter.
    ASSERT_TRUE(waitUntil([&] { return !list.busyID() && forgotten.has_value(); }, 30000));
    // Still the four alerts from before: a deletion that succeeds raises none.
    EXPECT_EQ(prompts.alerts.size(), 4);
    EXPECT_FALSE(QFileInfo::exists(result.workingCopy));
    EXPECT_EQ(*forgotten, result.workingCopy);
}

TEST_F(CloudFlowsTest, ANewCloudProjectFromATemplateOpensItsWorkingCopyAndLeavesNoTemporaryFolder)
{
    ProjectModel model;
    std::optional<QString> opened;
    CloudCreate create(model, *services, prompts, [&opened](const QString &copy) { opened = copy; });

    // Signed out, with no self-hosted server: told to sign in, nothing asked.
    create.createCloudProject(ProjectTemplate::all().first());
    // This message comes through the project model and not through the prompts used for the list's
    // actions.
    EXPECT_TRUE(model.isErrorPresented());
    EXPECT_TRUE(model.errorMessage().startsWith(u"Sign in to your Velto Cloud account first"));

    signIn(services->store());
    // The system's temporary folder is shared and may hold folders from elsewhere, so the names
    // are compared before and after and not expected to be none.
    const QStringList before = QDir(QDir::tempPath()).entryList({QStringLiteral("velto-cloud-new-*")}, QDir::Dirs);
    prompts.options = CloudProjectOptions{QStringLiteral("Field: Notes/2026"), true};
    create.createCloudProject(ProjectTemplate::all().first());
    // The publication exists while it runs and is gone once the working copy has been opened.
    ASSERT_TRUE(create.publication());
    ASSERT_TRUE(waitUntil([&] { return opened.has_value(); }, 60000));
    EXPECT_FALSE(create.publication());
    // The colon and the slash each become a hyphen and the spaces stay, so "Field: Notes/2026"
    // gives "Field- Notes-2026.velto".
    EXPECT_EQ(QFileInfo(*opened).fileName(), u"Field- Notes-2026.velto");
    EXPECT_TRUE(QFileInfo::exists(*opened + QStringLiteral("/velto.json")));
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({QStringLiteral("velto-cloud-new-*")}, QDir::Dirs), before);
    ASSERT_TRUE(services->store().projects().has_value());
    // The options asked for encryption, and this shows that the choice reached the project in the
    // account's list.
    EXPECT_TRUE(std::any_of(services->store().projects()->cbegin(), services->store().projects()->cend(),
                            [](const CloudProjectSummary &p) { return p.encrypted; }));
}

// Tries one link three times from a computer that is not signed in: without a passcode, with a
// wrong one and with the right one.
TEST_F(CloudFlowsTest, AProtectedShareLinkOpensOnlyWithItsPasscode)
{
    signIn(services->store());
    const Publish published = publish(*services, false);
    ASSERT_TRUE(published.outcome && published.outcome->ok());
    const ServerProjectLink link = published.outcome->value().link;
    // The passcode is set on the server after the link was taken, so the link itself carries no
    // trace of it.
    server.post(QStringLiteral("/__test/project"), QJsonObject{{"id", link.projectID}, {"password", "letmein"}});

    std::unique_ptr<CloudServices> other = makeServices(root.filePath(QStringLiteral("other")));
    auto open = [&](std::optional<QString> passcode) { return importOn(*other, link, passcode); };
    const auto refused = open(std::nullopt);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(needsPasscode(refused.failure())) << refused.failure().description().toStdString();
    // A wrong passcode has to give the same kind of failure as a missing one, so the caller can
    // simply ask again.
    const auto wrong = open(QStringLiteral("guess"));
    ASSERT_FALSE(wrong.ok());
    EXPECT_TRUE(needsPasscode(wrong.failure()));
    const auto opened = open(QStringLiteral("letmein"));
    ASSERT_TRUE(opened.ok()) << opened.failure().description().toStdString();
    EXPECT_TRUE(QFileInfo::exists(opened.value().workingCopy + QStringLiteral("/velto.json")));
}
