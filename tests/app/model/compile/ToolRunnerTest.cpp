#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/tools/ToolProbes.h"
#include "app/model/compile/tools/ToolRunLog.h"
#include "app/model/compile/tools/ToolRunner.h"

#include "VeltoCore/history/ReassertGate.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <thread>

using namespace velto;
using namespace velto::testing;

namespace {

bool processAlive(qint64 pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// Polls `done` until it holds or the time is up.
bool waitFor(const std::function<bool()> &done, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

class ToolRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(temp.isValid());
        context = contextWith({});
        // Generous limit: a failing test must end, not hang.
        context.limits.timeLimitSeconds = 60;
        context.limits.graceMilliseconds = 300;
    }

    QString script(const QString &name, const QByteArray &body) { return writeScript(temp.filePath(name), body); }

    ToolOutcome run(const QString &tool, const std::optional<QString> &input = std::nullopt,
                    const QStringList &arguments = {})
    {
        return PandocService::runTool({tool, arguments, input, temp.path(), {}}, context);
    }

    QTemporaryDir temp;
    ToolContext context;
};

} // namespace

TEST_F(ToolRunnerTest, BothPipesAreDrainedWhileTheToolWrites)
{
    // Two megabytes on each stream, interleaved line by line: a runner that
    // read one pipe to its end first would dead-lock on the other.
    const QString tool = script(QStringLiteral("chatty"),
                                "awk 'BEGIN { for (i = 0; i < 30000; i++) { printf \"out %060d\\n\", i; "
                                "printf \"err %060d\\n\", i > \"/dev/stderr\" } }'\n");
    const ToolOutcome outcome = run(tool);
    ASSERT_TRUE(outcome.isFinished()) << outcome.failureText().toStdString();
    EXPECT_EQ(outcome.result.exitCode, 0);
    EXPECT_EQ(outcome.result.standardOutput.size(), 30000 * 65);
    EXPECT_EQ(outcome.result.standardError.size(), 30000 * 65 - 1); // trimmed of its last line feed
    EXPECT_TRUE(outcome.result.standardOutput.endsWith(QByteArray("out ") + QByteArray::number(29999).rightJustified(60, '0') + '\n'));
}

TEST_F(ToolRunnerTest, InputIsFedAndWithoutInputStandardInputIsClosed)
{
    const QString cat = script(QStringLiteral("echoer"), "cat\necho done >&2\n");
    QString big;
    for (int i = 0; i < 40000; ++i)
        big += QStringLiteral("line %1 ünïcode\n").arg(i);
    const ToolOutcome fed = run(cat, big);
    ASSERT_TRUE(fed.isFinished());
    EXPECT_EQ(QString::fromUtf8(fed.result.standardOutput), big);
    EXPECT_EQ(fed.result.standardError, QStringLiteral("done"));

    // A tool that reads its input sees its end at once instead of waiting.
    context.limits.timeLimitSeconds = 20;
    const ToolOutcome empty = run(cat);
    ASSERT_TRUE(empty.isFinished()) << empty.failureText().toStdString();
    EXPECT_TRUE(empty.result.standardOutput.isEmpty());
}

TEST_F(ToolRunnerTest, CancellingStopsTheWholeProcessGroup)
{
    // The tool leaves a child that ignores SIGTERM: only SIGKILL of the
    // group after the grace period ends it.
    const QString pidFile = temp.filePath(QStringLiteral("child.pid"));
    const QString tool = script(QStringLiteral("hung"), QByteArray("(trap '' TERM; exec sleep 1000) &\necho $! > '")
                                                            + pidFile.toUtf8() + "'\nsleep 1000\n");
    PandocService::LocalToolRun handle;
    ToolOutcome outcome;
    std::thread runner([&] { outcome = PandocService::runTool({tool, {}, std::nullopt, QString(), {}}, context, handle); });
    ASSERT_TRUE(waitFor([&] { return !readBytes(pidFile).trimmed().isEmpty(); }));
    const qint64 child = readBytes(pidFile).trimmed().toLongLong();
    ASSERT_TRUE(processAlive(child));
    handle.cancel();
    runner.join();
    EXPECT_TRUE(outcome.isCancelled());
    EXPECT_TRUE(waitFor([&] { return !processAlive(child); }));
    // Cancelling a finished run does nothing.
    handle.cancel();
}

TEST_F(ToolRunnerTest, EveryRunHasAPrivateTemporaryFolderRemovedHoweverItEnds)
{
    // The tool writes the manuscript into $TMPDIR (as pandoc's tex2pdf
    // does), says where, and then succeeds, fails or waits to be stopped.
    const QString report = temp.filePath(QStringLiteral("tmpdir.txt"));
    const auto tool = [&](const QByteArray &ending) {
        QFile::remove(report);
        return script(QStringLiteral("tex2pdf"), QByteArray("mkdir \"$TMPDIR/tex2pdf.1\" && echo text > "
                                                            "\"$TMPDIR/tex2pdf.1/input.tex\"\nstat -c %a \"$TMPDIR\" > '")
                                                     + report.toUtf8() + "'\necho \"$TMPDIR\" >> '" + report.toUtf8()
                                                     + "'\n" + ending);
    };
    const auto reported = [&] { return QString::fromUtf8(readBytes(report)).split(u'\n', Qt::SkipEmptyParts); };
    for (const QByteArray &ending : {QByteArray("exit 0\n"), QByteArray("exit 43\n")}) {
        const ToolOutcome outcome = run(tool(ending));
        ASSERT_TRUE(outcome.isFinished());
        const QStringList lines = reported();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], QStringLiteral("700"));
        EXPECT_TRUE(lines[1].startsWith(QDir::tempPath() + QStringLiteral("/velto-run-"))) << lines[1].toStdString();
        EXPECT_FALSE(QFileInfo::exists(lines[1])) << ending.toStdString();
    }
    // Stopped while it runs: the folder goes with it.
    PandocService::LocalToolRun handle;
    ToolOutcome stopped;
    const QString waiting = tool("sleep 1000\n");
    std::thread runner([&] { stopped = PandocService::runTool({waiting, {}, std::nullopt, QString(), {}}, context, handle); });
    ASSERT_TRUE(waitFor([&] { return reported().size() == 2; }));
    const QString folder = reported()[1];
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/tex2pdf.1/input.tex")));
    handle.cancel();
    runner.join();
    EXPECT_TRUE(stopped.isCancelled());
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(ToolRunnerTest, TimeLimitStopsTheToolAndNamesIt)
{
    const QString pidFile = temp.filePath(QStringLiteral("child.pid"));
    const QString tool = script(QStringLiteral("xelatex"), QByteArray("sleep 1000 &\necho $! > '") + pidFile.toUtf8()
                                                               + "'\nwait\n");
    context.limits.timeLimitSeconds = 0.3;
    const ToolOutcome outcome = run(tool);
    ASSERT_EQ(outcome.status, ToolOutcome::Status::failed);
    EXPECT_TRUE(outcome.error.message.startsWith(QStringLiteral("xelatex ran for over 0 minutes and was stopped.")));
    const qint64 child = readBytes(pidFile).trimmed().toLongLong();
    ASSERT_GT(child, 0);
    EXPECT_TRUE(waitFor([&] { return !processAlive(child); }));

    EXPECT_TRUE(PandocService::timeoutMessage(QStringLiteral("xelatex"), ToolRunPolicy::timeLimit(QStringLiteral("xelatex")))
                    .startsWith(QStringLiteral("xelatex ran for over 15 minutes")));
    EXPECT_TRUE(PandocService::timeoutMessage(QStringLiteral("pandoc"), ToolRunPolicy::timeLimit(QStringLiteral("pandoc")))
                    .contains(QStringLiteral("over 5 minutes")));
    EXPECT_EQ(ToolRunPolicy::timeLimit(QStringLiteral("Quarto")), 1200);
}

TEST_F(ToolRunnerTest, CancelBeforeLaunchStopsTheToolAtItsStart)
{
    const QString tool = script(QStringLiteral("slow"), "sleep 1000\n");
    PandocService::LocalToolRun handle;
    handle.cancel();
    EXPECT_TRUE(PandocService::runToolUnlimited({tool, {}, std::nullopt, QString(), {}}, context, handle).isCancelled());
    EXPECT_TRUE(PandocService::runTool({tool, {}, std::nullopt, QString(), {}}, context, handle).isCancelled());
}

TEST_F(ToolRunnerTest, ResultsCarryStatusCleanedErrorsEnvironmentAndFolder)
{
    const QString tool = script(QStringLiteral("fails"),
                                "printf '\\033[33m[WARNING] w\\033[0m\\nError: %s\\n' \"$VELTO_TEST_VALUE\" >&2\n"
                                "pwd\nprintf '%s\\n' \"$@\"\nexit 3\n");
    const ToolOutcome outcome = PandocService::runTool(
        {tool, {QStringLiteral("a b"), QStringLiteral("--csl"), QStringLiteral("/x y.csl")}, std::nullopt, temp.path(),
         {{QStringLiteral("VELTO_TEST_VALUE"), QStringLiteral("given")}}},
        context);
    ASSERT_TRUE(outcome.isFinished());
    EXPECT_EQ(outcome.result.exitCode, 3);
    EXPECT_EQ(outcome.result.standardError, QStringLiteral("Error: given\n\n[WARNING] w"));
    // Arguments are passed as a list; reference paths are percent-encoded.
    EXPECT_EQ(QString::fromUtf8(outcome.result.standardOutput),
              QDir(temp.path()).canonicalPath() + QStringLiteral("\na b\n--csl\n/x%20y.csl\n"));

    const QString notExecutable = temp.filePath(QStringLiteral("plain"));
    writeBytes(notExecutable, "text");
    const ToolOutcome failed = run(notExecutable);
    ASSERT_EQ(failed.status, ToolOutcome::Status::failed);
    EXPECT_TRUE(failed.error.message.startsWith(QStringLiteral("Could not launch plain: ")));

    const ToolOutcome helper = run(QStringLiteral("velto-helper:pandoc"));
    ASSERT_EQ(helper.status, ToolOutcome::Status::failed);
    EXPECT_TRUE(helper.error.message.startsWith(QStringLiteral("pandoc is set to run through a helper")));
}

TEST_F(ToolRunnerTest, AHelperBackendRunsHelperPaths)
{
    struct Backend final : PandocService::ToolBackend {
        ToolOutcome run(const ToolRequest &request, const ToolContext &, PandocService::LocalToolRun &) override
        {
            ToolResult result;
            result.standardOutput = request.toolPath.toUtf8();
            return ToolOutcome::finished(result);
        }
    };
    PandocService::setHelperBackend(std::make_shared<Backend>());
    const ToolOutcome outcome = run(QStringLiteral("velto-helper:typst"));
    PandocService::setHelperBackend(nullptr);
    ASSERT_TRUE(outcome.isFinished());
    EXPECT_EQ(outcome.result.standardOutput, QByteArray("velto-helper:typst"));
    EXPECT_EQ(PandocService::toolNameOfPath(QStringLiteral("velto-helper:typst")), QStringLiteral("typst"));
    EXPECT_EQ(PandocService::toolNameOfPath(QStringLiteral("/usr/bin/pandoc")), QStringLiteral("pandoc"));
}

TEST_F(ToolRunnerTest, BackgroundRunsReportOnTheReceiversThread)
{
    const QString tool = script(QStringLiteral("quick"), "echo hi\n");
    QObject receiver;
    std::optional<ToolOutcome> received;
    Qt::HANDLE thread = nullptr;
    PandocService::startTool({tool, {}, std::nullopt, QString(), {}}, context, &receiver, [&](ToolOutcome outcome) {
        received = outcome;
        thread = QThread::currentThreadId();
    });
    QDeadlineTimer deadline(20000);
    while (!received && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->result.standardOutput, QByteArray("hi\n"));
    EXPECT_EQ(thread, QThread::currentThreadId());
}

TEST(ToolRunLog, KeepsTheNewestEightyRuns)
{
    PandocService::clearRunLog();
    for (int i = 0; i < 81; ++i)
        PandocService::recordRun(PandocService::makeRunRecord(QStringLiteral("pandoc"), QStringLiteral("/p"),
                                                              QString::number(i), 0, QString()));
    const QList<PandocService::RunRecord> log = PandocService::runLog();
    ASSERT_EQ(log.size(), 80);
    EXPECT_EQ(log.first().args, QStringLiteral("1"));
    EXPECT_EQ(log.last().args, QStringLiteral("80"));
    PandocService::clearRunLog();
    EXPECT_TRUE(PandocService::runLog().isEmpty());
}

TEST_F(ToolRunnerTest, LaunchProbesKeepTheirReasons)
{
    const QString bad = script(QStringLiteral("bad"), "echo bad >&2\nexit 1\n");
    const QString good = script(QStringLiteral("good"), "echo 'good 1.2'\n");
    const QString killed = script(QStringLiteral("killed"), "kill -9 $$\n");
    const QString unreadable = temp.filePath(QStringLiteral("missing"));
    EXPECT_FALSE(PandocService::canLaunch(bad));
    EXPECT_EQ(PandocService::launchFailureReason(bad), QStringLiteral("exit 1 — bad"));
    EXPECT_TRUE(PandocService::canLaunch(good));
    EXPECT_EQ(PandocService::launchFailureReason(good), std::nullopt);
    EXPECT_FALSE(PandocService::canLaunch(killed));
    EXPECT_EQ(PandocService::launchFailureReason(killed), QStringLiteral("killed by signal 9"));
    EXPECT_FALSE(PandocService::canLaunch(unreadable));
    EXPECT_EQ(PandocService::launchFailureReason(unreadable), std::nullopt);
    // Answers are kept for the life of the process.
    QFile::remove(good);
    EXPECT_TRUE(PandocService::canLaunch(good));
}

TEST_F(ToolRunnerTest, AStandbyProcessTakesOnlyTheNextRunOfItsOwnRequest)
{
    // Each process notes its start, then echoes its input with its process
    // id and whether its private folder exists; it ends at once while a
    // "quit" file exists.
    const QString starts = temp.filePath(QStringLiteral("starts.txt"));
    const QString quit = temp.filePath(QStringLiteral("quit"));
    const QString tool = script(QStringLiteral("standby"),
                                QByteArray("echo $$ >> '") + starts.toUtf8() + "'\n[ -f '" + quit.toUtf8()
                                    + "' ] && exit 3\ncat\necho \" pid $$\"\n[ -d \"$TMPDIR\" ] && echo folder\n");
    const auto startCount = [&] { return QString::fromUtf8(readBytes(starts)).split(u'\n', Qt::SkipEmptyParts).size(); };
    const auto lastStart = [&] { return QString::fromUtf8(readBytes(starts)).split(u'\n', Qt::SkipEmptyParts).last(); };
    const auto runWith = [&](const QString &input, const QStringList &arguments, bool standby = true) {
        return PandocService::runTool({tool, arguments, input, temp.path(), {}, standby}, context);
    };
    const auto pidOf = [](const ToolOutcome &outcome) {
        const QString text = QString::fromUtf8(outcome.result.standardOutput);
        return text.section(QStringLiteral(" pid "), 1).section(u'\n', 0, 0);
    };
    PandocService::dropStandby();

    ToolOutcome first = runWith(QStringLiteral("one"), {QStringLiteral("-a")});
    ASSERT_TRUE(first.isFinished());
    EXPECT_EQ(startCount(), 1);

    // Started ahead, the process waits for the next run and gets its input.
    PandocService::prepareStandby();
    ASSERT_TRUE(waitFor([&] { return startCount() == 2; }));
    const QString waiting = lastStart();
    PandocService::prepareStandby(); // one waits already: nothing starts
    ToolOutcome second = runWith(QStringLiteral("two"), {QStringLiteral("-a")});
    ASSERT_TRUE(second.isFinished());
    EXPECT_EQ(second.result.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(second.result.standardOutput), QStringLiteral("two pid ") + waiting + QStringLiteral("\nfolder\n"));
    EXPECT_EQ(startCount(), 2);

    // Other arguments, or a run that asks for no standby, start their own.
    PandocService::prepareStandby();
    ASSERT_TRUE(waitFor([&] { return startCount() == 3; }));
    const QString forA = lastStart();
    ToolOutcome other = runWith(QStringLiteral("three"), {QStringLiteral("-b")});
    EXPECT_EQ(pidOf(other), lastStart());
    EXPECT_NE(pidOf(other), forA);
    ToolOutcome plain = runWith(QStringLiteral("four"), {QStringLiteral("-a")}, false);
    EXPECT_NE(pidOf(plain), forA);
    EXPECT_EQ(startCount(), 5);
    // The request for "-b" was the last to ask: its process replaces the
    // one waiting for "-a", which ends.
    PandocService::prepareStandby();
    ASSERT_TRUE(waitFor([&] { return startCount() == 6; }));
    EXPECT_FALSE(processAlive(forA.toLongLong()));

    // A standby that ended before its run is not used.
    PandocService::dropStandby();
    runWith(QStringLiteral("five"), {QStringLiteral("-c")});
    ASSERT_TRUE(writeBytes(quit, "x"));
    PandocService::prepareStandby();
    ASSERT_TRUE(waitFor([&] { return startCount() == 8; }));
    QFile::remove(quit);
    ToolOutcome afterEnded = runWith(QStringLiteral("six"), {QStringLiteral("-c")});
    ASSERT_TRUE(afterEnded.isFinished());
    EXPECT_EQ(afterEnded.result.exitCode, 0);
    EXPECT_EQ(pidOf(afterEnded), lastStart());
    EXPECT_EQ(startCount(), 9);

    // Dropped, the waiting process ends and the next run starts its own.
    PandocService::prepareStandby();
    ASSERT_TRUE(waitFor([&] { return startCount() == 10; }));
    const QString dropped = lastStart();
    PandocService::dropStandby();
    EXPECT_FALSE(processAlive(dropped.toLongLong()));
    runWith(QStringLiteral("seven"), {QStringLiteral("-c")});
    EXPECT_EQ(startCount(), 11);
}
