#include "VeltoCore/desktopsearch/DesktopSearchStore.h"
#include "searchprovider/SearchProviderAdaptors.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace velto;

namespace {

const QString busName = QStringLiteral("app.velto.Writer.SearchProvider");

// The search provider program on a session bus of the test's own, as GNOME
// Shell and KRunner reach it, with an index written as the program writes it
// and a stand-in for Velto Writer that notes what it was started with.
void searchesTheIndexOverTheSessionBus()
{
    // Kept to the end of the program, as the test main's last steps use it.
    static int argc = 1;
    // QCoreApplication keeps a reference to argc and the argv pointers, so these are static and
    // must not become locals.
    static char name[] = "test_searchprovider";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString index = temp.filePath(u"index"_qs);
    const QString novel = temp.filePath(u"Novel.velto"_qs);
    // The identifier comes from the project's path and is used again for the removal near the end,
    // which has to address the same part of the index.
    const QString domain = DesktopSearch::domainIdentifier(novel);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const DesktopSearch::DocumentSource lighthouse{QUuid::createUuid(), u"The Lighthouse"_qs, {}, QString(),
                                                   u"# The Lighthouse\nThe keeper counted eleven ships at dawn."_qs};
    const DesktopSearch::DocumentSource letters{QUuid::createUuid(), u"Letters"_qs, {u"post"_qs}, QString(),
                                                u"Dear keeper, the ferry was late."_qs};
    const DesktopSearch::Item first = DesktopSearch::documentItem(novel, lighthouse, now);
    const DesktopSearch::Item second = DesktopSearch::documentItem(novel, letters, now);
    ASSERT_TRUE(DesktopSearch::Store(index).apply(domain, {DesktopSearch::projectItem(novel), first, second}, {}));

    const QString started = temp.filePath(u"started.txt"_qs);
    const QString writer = temp.filePath(u"velto"_qs);
    {
        // The block closes the file, so the script is completely on disk before it is made
        // executable and run.
        QFile script(writer);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Writes each argument on a line of its own, so an extra argument would show up in the
        // comparison below. Only %1 is filled in by arg; %s is left for the shell's printf.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(started).toUtf8());
    }
    QFile::setPermissions(writer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A failed ASSERT leaves this function early; the QProcess destructor then kills the provider,
    // so it does not outlive the test.
    QProcess provider;
    provider.setProcessChannelMode(QProcess::ForwardedChannels);
    provider.start(QStringLiteral(VELTO_SEARCH_PROVIDER), {u"--index"_qs, index, u"--program"_qs, writer});
    ASSERT_TRUE(provider.waitForStarted(10000));
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    // waitForStarted says only that the process runs. It claims its bus name some time later, so
    // the name is polled for up to 20 seconds.
    QDeadlineTimer deadline(20000);
    while (!bus.interface()->isServiceRegistered(busName) && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(bus.interface()->isServiceRegistered(busName).value());
    registerSearchProviderTypes();

    // GNOME Shell: results for a phrase of the text, what they show, and
    // opening one.
    QDBusInterface gnome(busName, u"/app/velto/Writer/SearchProvider"_qs, u"org.gnome.Shell.SearchProvider2"_qs, bus);
    ASSERT_TRUE(gnome.isValid()) << qPrintable(gnome.lastError().message());
    const QDBusReply<QStringList> results = gnome.call(u"GetInitialResultSet"_qs, QStringList{u"eleven"_qs, u"ships"_qs});
    ASSERT_TRUE(results.isValid()) << qPrintable(results.error().message());
    EXPECT_EQ(results.value(), QStringList{first.identifier});
    // The earlier results passed in hold only the first document, yet both are expected: the
    // provider searches the index anew and does not narrow that list. The capitals show that case
    // is ignored.
    const QDBusReply<QStringList> keeper = gnome.call(u"GetSubsearchResultSet"_qs, results.value(), QStringList{u"KEEPER"_qs});
    // Both hold the word in their text, not their title: either may come first.
    QStringList found = keeper.value();
    found.sort();
    QStringList wanted{first.identifier, second.identifier};
    wanted.sort();
    EXPECT_EQ(found, wanted);

    const QDBusReply<QList<QVariantMap>> metas = gnome.call(u"GetResultMetas"_qs, QStringList{first.identifier});
    ASSERT_TRUE(metas.isValid()) << qPrintable(metas.error().message());
    ASSERT_EQ(metas.value().size(), 1);
    EXPECT_EQ(metas.value().first().value(u"name"_qs).toString(), u"The Lighthouse"_qs);
    // The description is the project's name from Novel.velto, a dash and the body text; the
    // heading that repeats the title is left out.
    EXPECT_EQ(metas.value().first().value(u"description"_qs).toString(),
              u"Novel — The keeper counted eleven ships at dawn."_qs);
    EXPECT_EQ(metas.value().first().value(u"id"_qs).toString(), first.identifier);

    // The last argument is cast because D-Bus matches calls by type signature, and a plain int
    // would go out as a signed number.
    const QDBusMessage activated =
        gnome.call(u"ActivateResult"_qs, first.identifier, QStringList{u"eleven"_qs}, uint(0));
    EXPECT_NE(activated.type(), QDBusMessage::ErrorMessage) << qPrintable(activated.errorMessage());
    // The script runs in a process of its own and may write after the call has returned, hence the
    // polling.
    deadline.setRemainingTime(10000);
    while (!QFile::exists(started) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile notes(started);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(notes.readAll()).trimmed(), first.identifier);

    // KRunner: the same index through the runner interface.
    QDBusInterface runner(busName, u"/runner"_qs, u"org.kde.krunner1"_qs, bus);
    ASSERT_TRUE(runner.isValid()) << qPrintable(runner.lastError().message());
    // The text says "ferry was late", so the words match separately and need not stand side by
    // side.
    const QDBusReply<QList<RunnerMatch>> matches = runner.call(u"Match"_qs, u"ferry late"_qs);
    ASSERT_TRUE(matches.isValid()) << qPrintable(matches.error().message());
    ASSERT_EQ(matches.value().size(), 1);
    EXPECT_EQ(matches.value().first().id, second.identifier);
    EXPECT_EQ(matches.value().first().text, u"Letters"_qs);
    const QDBusReply<QList<RunnerAction>> actions = runner.call(u"Actions"_qs);
    EXPECT_TRUE(actions.isValid()) << qPrintable(actions.error().message());

    // The index changes under a running provider: the next search sees it.
    ASSERT_TRUE(DesktopSearch::Store(index).apply(domain, {}, {second.identifier}));
    const QDBusReply<QStringList> after = gnome.call(u"GetInitialResultSet"_qs, QStringList{u"ferry"_qs});
    EXPECT_TRUE(after.value().isEmpty());

    provider.terminate();
    provider.waitForFinished(5000);
}

} // namespace

TEST(SearchProvider, FindsAndOpensADocumentByAPhraseOverGnomeShellAndKRunner)
{
    if (!qEnvironmentVariableIsEmpty("VELTO_SEARCH_PROVIDER_CHILD"))
        return searchesTheIndexOverTheSessionBus();

    const QString bus = QStandardPaths::findExecutable(u"dbus-run-session"_qs);
    if (bus.isEmpty())
        GTEST_SKIP() << "the search provider test needs dbus-run-session (scripts/install-deps installs dbus-bin)";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"VELTO_SEARCH_PROVIDER_CHILD"_qs, u"1"_qs);
    // Takes out the address of the caller's own session bus, leaving the one that dbus-run-session
    // sets for its child.
    env.remove(u"DBUS_SESSION_BUS_ADDRESS"_qs);
    // The child runs its one test, whichever part of the program this is.
    env.remove(u"GTEST_TOTAL_SHARDS"_qs);
    env.remove(u"GTEST_SHARD_INDEX"_qs);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The link is resolved here, because inside the child /proc/self would mean dbus-run-session.
    // The filter repeats this test's name and must be changed along with it.
    child.start(bus, {u"--"_qs, QFileInfo(u"/proc/self/exe"_qs).canonicalFilePath(),
                      u"--gtest_filter=SearchProvider.FindsAndOpensADocumentByAPhraseOverGnomeShellAndKRunner"_qs});
    ASSERT_TRUE(child.waitForStarted(10000));
    // The inner part's explicit waits add up to 45 seconds (10, 20, 10 and 5), so this limit
    // leaves them time to fail with their own message.
    const bool ended = child.waitForFinished(90000);
    if (!ended)
        child.kill();
    // Read even after a timeout, so that the failure shows how far the child got.
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_TRUE(ended) << qPrintable(output);
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    // Exit code 0 is not enough: GoogleTest also ends with 0 when a filter matches nothing or the
    // test is skipped.
    EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_qs)) << qPrintable(output);
}
