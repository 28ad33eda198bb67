// The session in a real Secret Service: a private session bus and an
// unlocked gnome-keyring of a private home, started for this test.
#include "VeltoCore/cloud/CloudSessionStorage.h"
#include "VeltoCore/cloud/ServerKeychain.h"

#include "support/CloudTestServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace velto;
using cloudtest::waitUntil;

namespace {

// Whether any file under `folder` holds `needle`.
bool anyFileHolds(const QString &folder, const QByteArray &needle)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            return true;
    }
    return false;
}

void storesReadsAndDeletesInTheKeyring()
{
    auto keyring = std::make_shared<KeyringSecretStore>();
    KeychainCloudSessionStorage storage(keyring);
    QObject context;
    const CloudSession session{"keyring-token-8c1f", "writer@example.org", QUrl("https://cloud.example.org/team")};

    bool saved = false;
    storage.save(CloudSession{"older", "writer@example.org", QUrl("https://cloud.example.org")});
    storage.save(session, &context, [&] { saved = true; });
    ASSERT_TRUE(waitUntil([&] { return saved; }, 30000));

    std::optional<std::optional<CloudSession>> loaded;
    storage.load(&context, [&](std::optional<CloudSession> s) { loaded = s; });
    // The keyring is asked on the network thread; the caller never waits.
    EXPECT_FALSE(loaded.has_value());
    ASSERT_TRUE(waitUntil([&] { return loaded.has_value(); }, 30000));
    EXPECT_EQ(*loaded, session);
    // In the keyring, and in no file of the home in plain text.
    EXPECT_FALSE(anyFileHolds(QDir::homePath(), "keyring-token-8c1f"));

    const ServerProjectLink link(QUrl("https://cloud.example.org:8443"), "P1", "owner.e2e", "");
    ServerKeychain::storeKey(*keyring, link.keyText(), link);
    std::optional<std::optional<QString>> key;
    ServerKeychain::loadKey(*keyring, link, &context, [&](std::optional<QString> k) { key = k; });
    ASSERT_TRUE(waitUntil([&] { return key.has_value(); }, 30000));
    EXPECT_EQ(*key, QString("owner.e2e"));

    bool cleared = false;
    storage.clear(&context, [&] { cleared = true; });
    ASSERT_TRUE(waitUntil([&] { return cleared; }, 30000));
    loaded.reset();
    storage.load(&context, [&](std::optional<CloudSession> s) { loaded = s; });
    ASSERT_TRUE(waitUntil([&] { return loaded.has_value(); }, 30000));
    EXPECT_EQ(*loaded, std::nullopt);
    cleared = false;
    storage.clear(&context, [&] { cleared = true; }); // clearing twice is harmless
    ASSERT_TRUE(waitUntil([&] { return cleared; }, 30000));
}

// What the probe of a keyring finds, and where the secrets go after it.
void probesTheKeyring(bool keeps)
{
    auto keyring = std::make_shared<KeyringSecretStore>();
    QObject context;
    int toldMemory = 0;
    ProbedSecretStore probed(keyring, &context, [&] { ++toldMemory; });
    // Asked before the probe answered: it waits for the answer.
    bool written = false;
    probed.write("velto-cloud-account", "session", "probe-token-51a2", &context, [&](bool ok) { written = ok; });
    std::optional<std::optional<QByteArray>> read;
    probed.read("velto-cloud-account", "session", &context, [&](std::optional<QByteArray> secret) { read = secret; });
    ASSERT_TRUE(waitUntil([&] { return read.has_value(); }, 60000));
    EXPECT_TRUE(written);
    EXPECT_EQ(*read, QByteArray("probe-token-51a2"));
    EXPECT_EQ(probed.outcome(), keeps ? ProbedSecretStore::Outcome::keyring : ProbedSecretStore::Outcome::memory);
    EXPECT_EQ(toldMemory, keeps ? 0 : 1);
    // In the keyring itself only when it keeps items; the probe's item is
    // gone again.
    std::optional<std::optional<QByteArray>> direct;
    keyring->read("velto-cloud-account", "session", &context, [&](std::optional<QByteArray> secret) { direct = secret; });
    ASSERT_TRUE(waitUntil([&] { return direct.has_value(); }, 60000));
    EXPECT_EQ(*direct, keeps ? std::optional<QByteArray>("probe-token-51a2") : std::nullopt);
    std::optional<std::optional<QByteArray>> probe;
    keyring->read(ProbedSecretStore::probeService, ProbedSecretStore::probeAccount, &context,
                  [&](std::optional<QByteArray> secret) { probe = secret; });
    ASSERT_TRUE(waitUntil([&] { return probe.has_value(); }, 60000));
    EXPECT_EQ(*probe, std::nullopt);
    bool removed = false;
    probed.remove("velto-cloud-account", "session", &context, [&](bool ok) { removed = ok; });
    ASSERT_TRUE(waitUntil([&] { return removed; }, 60000));
}

// Runs one test of this program again in a private home, on a session bus
// of its own with a gnome-keyring: unlocked with a login keyring (its
// default collection), or started bare, holding only its "session"
// collection, which keeps nothing for others.
void runWithKeyring(const QString &test, bool withLogin)
{
    const QString bus = QStandardPaths::findExecutable("dbus-run-session");
    const QString daemon = QStandardPaths::findExecutable("gnome-keyring-daemon");
    if (bus.isEmpty() || daemon.isEmpty())
        GTEST_SKIP() << "the keyring test needs dbus-run-session and gnome-keyring-daemon (scripts/install-deps installs "
                        "dbus-bin and gnome-keyring)";

    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("run"));
    QFile::setPermissions(home.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELTO_KEYRING_CHILD", "1");
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    // No desktop to ask for a keyring to be made.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // The child runs its one test, whichever part of the program this is.
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    // The desktop libraries the keyring brings keep caches for the whole
    // process; their leaks are not this test's.
    env.insert("ASAN_OPTIONS", "detect_leaks=0:intercept_tls_get_addr=0");

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString script =
        withLogin ? QStringLiteral("printf 'velto-test' | \"$1\" --unlock --components=secrets >/dev/null || exit 3; "
                                   "shift; exec \"$@\"")
                  : QStringLiteral("\"$1\" --start --components=secrets >/dev/null || exit 3; shift; exec \"$@\"");
    child.start(bus, {"--", "sh", "-c", script, "sh", daemon, QCoreApplication::applicationFilePath(),
                      "--gtest_filter=" + test});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool ended = child.waitForFinished(100000);
    if (!ended)
        child.kill();
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_TRUE(ended) << qPrintable(output);
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << qPrintable(output);
}

} // namespace

TEST(KeyringSession, StoresReadsAndDeletesASessionInTheSecretService)
{
    if (!qEnvironmentVariableIsEmpty("VELTO_KEYRING_CHILD"))
        return storesReadsAndDeletesInTheKeyring();
    runWithKeyring(QStringLiteral("KeyringSession.StoresReadsAndDeletesASessionInTheSecretService"), true);
}

// A keyring with a default collection is probed and used; one holding only
// its "session" collection answers on the bus but keeps nothing, so the
// secrets stay in this run's memory and the owner is told once.
TEST(KeyringSession, AProbeTellsAKeyringThatKeepsFromOneThatKeepsNothing)
{
    if (!qEnvironmentVariableIsEmpty("VELTO_KEYRING_CHILD"))
        return probesTheKeyring(qEnvironmentVariable("VELTO_KEYRING_KEEPS") == u"1");
    qputenv("VELTO_KEYRING_KEEPS", "1");
    runWithKeyring(QStringLiteral("KeyringSession.AProbeTellsAKeyringThatKeepsFromOneThatKeepsNothing"), true);
    qputenv("VELTO_KEYRING_KEEPS", "0");
    runWithKeyring(QStringLiteral("KeyringSession.AProbeTellsAKeyringThatKeepsFromOneThatKeepsNothing"), false);
    qunsetenv("VELTO_KEYRING_KEEPS");
}
