// The client program against the cloud test server through a proxy that
// refuses, holds, cuts and resets connections at random, killed (SIGKILL)
// at random points and started again, over fixed seeds. Each seed reports
// the edits made, those on the server, in conflict copies, lost and
// applied twice; none may be lost or doubled, and with one writer there is
// no line two writers changed, so no conflict copy either.
#include "tests/QStringPrinting.h"
#include "ClientProcess.h"
#include "FaultTally.h"
#include "FaultyProxy.h"
#include "HeadlessHost.h"
#include "tests/cloud/support/CloudTestServer.h"
#include "tests/cloud/support/ServerProjectFixture.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

using namespace velto;
using namespace velto::synctest;

TEST(SyncProxyFaultTest, NetworkFaultsAndKillsOverTwentySeedsLoseAndDoubleNothing)
{
    cloudtest::CloudTestServer server;
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());
    QTemporaryDir folders;
    struct Row {
        std::uint32_t seed;
        Tally tally;
        FaultyProxy::Counts faults;
        qint64 ms;
    };
    std::vector<Row> rows;
    QElapsedTimer total;
    total.start();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        QElapsedTimer timer;
        timer.start();
        const QString id = QString("seed%1").arg(seed);
        const cloudtest::TestProject project = cloudtest::seedProject(server, id);
        cloudtest::putManifest(server, id, manifestWith({}));
        FaultyProxy proxy(quint16(server.port()), seed);
        ASSERT_NE(proxy.port(), 0);
        std::mt19937 random(seed * 7919u);
        ClientProcess::Setup setup;
        setup.folder = folders.filePath(id);
        setup.base = QString("http://127.0.0.1:%1").arg(proxy.port());
        setup.project = id;
        setup.key = project.owner;
        setup.documentsOnly = false;
        setup.timeScale = 0.05;
        QStringList made;
        for (std::uint32_t round = 0; round < 2; ++round) {
            setup.run = QString("seed-%1").arg(seed * 10 + round);
            setup.edits = 8;
            setup.seed = int(random() % 1000);
            ClientProcess client(setup);
            ASSERT_TRUE(client.started());
            client.waitAcknowledged(1 + qsizetype(random() % 8), 8000);
            client.pump(int(random() % 80));
            client.kill();
            made += client.acknowledged();
        }
        // The network heals; the program syncs what is left.
        proxy.setFaulty(false);
        setup.run = "final";
        setup.edits = 0;
        {
            ClientProcess last(setup);
            ASSERT_TRUE(last.started());
            ASSERT_TRUE(last.waitSynced(30000)) << "seed " << seed << ": " << qPrintable(last.errors());
        }
        const QJsonObject held = cloudtest::content(server, id);
        const QString text = held.value("docs").toObject().value("Draft/Chapter.md").toObject().value("text").toString();
        HeadlessHost reader(setup.folder);
        const Tally counted = tally(made, text, itemTitles(held.value("manifest").toString().toUtf8()),
                                    conflictTexts(reader), int(reader.conflictFiles().size()));
        EXPECT_EQ(counted.lost, 0) << "seed " << seed;
        EXPECT_EQ(counted.twice, 0) << "seed " << seed;
        EXPECT_EQ(counted.conflictCopies, 0) << "seed " << seed;
        // The working copy holds all the server holds. (It may hold more:
        // a line written to the file just before a kill, never queued.)
        const QString local = reader.localText("Draft/Chapter.md").value_or(QString());
        for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(local.contains(line)) << "seed " << seed << ": " << qPrintable(line);
        rows.push_back({seed, counted, proxy.counts(), timer.elapsed()});
    }

    std::printf("[ faults   ] seed  made  server  copies  in-copies  lost  twice | conns refused held cutReq reset cutAns | ms\n");
    Tally sum;
    for (const Row &row : rows) {
        std::printf("[ faults   ] %4u  %4d  %6d  %6d  %9d  %4d  %5d | %5d %7d %4d %6d %5d %6d | %lld\n", row.seed,
                    row.tally.made, row.tally.onServer, row.tally.conflictCopies, row.tally.inCopies, row.tally.lost,
                    row.tally.twice, row.faults.connections, row.faults.refused, row.faults.delayed,
                    row.faults.requestsCut, row.faults.reset, row.faults.answersCut, static_cast<long long>(row.ms));
        sum.made += row.tally.made;
        sum.onServer += row.tally.onServer;
        sum.conflictCopies += row.tally.conflictCopies;
        sum.lost += row.tally.lost;
        sum.twice += row.tally.twice;
    }
    std::printf("[ faults   ] all   %4d  %6d  %6d  %9s  %4d  %5d | %lld ms\n", sum.made, sum.onServer, sum.conflictCopies,
                "", sum.lost, sum.twice, static_cast<long long>(total.elapsed()));
    ::testing::Test::RecordProperty("editsMade", sum.made);
    ::testing::Test::RecordProperty("lost", sum.lost);
    ::testing::Test::RecordProperty("appliedTwice", sum.twice);
    EXPECT_GT(sum.made, 60);
}
