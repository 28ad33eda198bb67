// A keyring that answers on the session bus but keeps nothing (gnome-keyring
// holding only its "session" collection) is taken for no keyring: the
// program's cloud services keep their secrets for this run, say so, and a
// project moved to the cloud syncs for the run and says that too. Run in a
// private home on a session bus of its own.

#include "tests/app/model/sync/support/SyncedProject.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/cloud/CloudAccountRules.h"
#include "app/model/cloud/CloudServices.h"

#include <QProcess>
#include <QStandardPaths>

namespace velto::testing {
namespace {

// Runs only in the child process that the test below starts. It returns nothing because a failed
// ASSERT leaves the function by a plain return.
void movesAProjectToTheCloudWithAKeyringThatKeepsNothing()
{
    ensureApplication();
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    CloudServices::Setup setup;
    setup.workingCopiesRoot = temp.filePath(QStringLiteral("copies"));
    setup.cacheFolder = temp.filePath(QStringLiteral("cache"));
    CloudServices::install(std::make_unique<CloudServices>(setup));
    CloudServices &services = *CloudServices::started();
    int told = 0;
    // Connected before the wait below, so that the count also shows the notice came once and not
    // again for a later secret.
    QObject::connect(&services.secretsStatus(), &CloudSecretsStatus::keptForThisRunOnly, [&told] { ++told; });
    ASSERT_TRUE(cloudtest::waitUntil([&] { return services.secretsKeptForThisRunOnly(); }, 60000));
    EXPECT_EQ(told, 1);

    // Published through the services' secrets, as Move to Velto Cloud… does.
    cloudtest::CloudTestServer server(cloudtest::CloudTestServer::Options::ofEdition("community"));
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());
    const QString package = temp.filePath(QStringLiteral("Sample.velto"));
    ASSERT_TRUE(copySampleProject(package));
    auto published = ServerProjectPublisher::publish(package, std::nullopt, server.baseURL(), false, false, {},
                                                     services.environment());
    ASSERT_TRUE(published) << qPrintable(published.failure().description());

    // The window opens the working copy and syncs it, saying for how long.
    Preferences prefs{QString()};
    // Off, so the chapter text goes by the ordinary sync and no live room takes part.
    prefs.set(Prefs::liveCoEditing, false);
    {
        auto model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setCachesFolder(temp.filePath(QStringLiteral("caches")));
        auto storage = std::make_unique<ProjectStorage>(*model);
        storage->openProject(published->workingCopy);
        EXPECT_TRUE(cloudtest::waitUntil([&] {
            return model->serverSync() && model->serverSync()->phase().kind == ServerSyncPhase::Kind::synced;
        }, 30000)) << qPrintable(model->errorMessage());
        // The notice may come after the phase turns to synced, so it is waited for by itself; the
        // ASSERT also keeps the next line from reading an empty optional.
        ASSERT_TRUE(cloudtest::waitUntil([&] { return model->transientNotice().has_value(); }, 5000));
        EXPECT_EQ(model->transientNotice()->text, CloudAccountRules::sharedProjectThisRunOnlyNotice());
        // Taken down in the reverse order of making: the sync first, then the storage, which was
        // built on a reference to the model, and the model last.
        model->syncHost().stopServerSync();
        storage.reset();
        model.reset();
    }
    // Tasks and file writes still under way are given time to end before the services go and the
    // temporary folder is deleted on return.
    cloudtest::waitUntil([] { return SyncTasks::running() == 0; }, 30000);
    ProjectModel::waitForBackgroundWrites();
    CloudServices::install(nullptr);
}

TEST(KeyringThatKeepsNothingTest, ItCountsAsNoKeyringAndAMovedProjectSyncsForTheRun)
{
    // The same test runs twice: the parent goes on to start this program again with the variable
    // set, and the child turns off here. Without this branch each child would start another.
    if (!qEnvironmentVariableIsEmpty("VELTO_KEYRING_CHILD"))
        return movesAProjectToTheCloudWithAKeyringThatKeepsNothing();
    const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (bus.isEmpty() || daemon.isEmpty())
        GTEST_SKIP() << "the keyring test needs dbus-run-session and gnome-keyring-daemon (scripts/install-deps installs "
                        "dbus-bin and gnome-keyring)";
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTO_KEYRING_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    // Set one by one, since an inherited XDG variable would win over the new HOME and lead back to
    // the person's real folders.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // An inherited shard setting would apply to the child's single test too: with 4 shards and
    // index 2, test 0 belongs to shard 0, so the child would run nothing.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    // Replaces any inherited options. With leak detection on, a leak report alone could turn the
    // child's exit code from 0 in a sanitizer build.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:intercept_tls_get_addr=0"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Started bare: no login keyring, only the "session" collection.
    const QString script =
        QStringLiteral("\"$1\" --start --components=secrets >/dev/null || exit 3; shift; exec \"$@\"");
    // The second "sh" only fills $0, so that the daemon's path lands in $1.
    child.start(bus, {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                      daemon, QCoreApplication::applicationFilePath(),
                      QStringLiteral("--gtest_filter=KeyringThatKeepsNothingTest.*")});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool ended = child.waitForFinished(110000);
    if (!ended)
        child.kill();
    const QString output = QString::fromUtf8(child.readAll());
    // Checked after the output is read, so that a child that ran out of time still shows how far
    // it got.
    ASSERT_TRUE(ended) << qPrintable(output);
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output.right(6000));
    // Exit code 0 is not enough: a child that skipped its test or matched none also ends with 0,
    // but does not report one test passed.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(output.right(6000));
}

} // namespace
} // namespace velto::testing
