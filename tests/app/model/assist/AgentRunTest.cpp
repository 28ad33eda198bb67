// The claude and codex command lines run as children of the program: fake
// scripts stand in for them (a JSON answer, an error, silence, a child that
// ignores SIGTERM), and the lookup that finds them.

#include "tests/QStringPrinting.h"
#include "support/AssistantTestSupport.h"

#include "app/model/assist/AgentLocator.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Signal 0 delivers nothing and just reports whether the process could be signalled. The check for
// a pid above 0 matters because kill() with 0 addresses the caller's own process group, so the 0
// that pidIn() gives for a missing file would look alive. An exited child that hasn't been reaped
// yet still counts as alive, hence the polling in the tests.
bool processAlive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

// Gives 0 both when the file can't be opened and when it holds no number, so 0 can be read as "not
// written yet". The trim takes off the newline that echo adds.
qint64 pidIn(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// A missing file and an empty one look the same here; a test that has to tell them apart asks
// QFile::exists().
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AgentRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Lookups are remembered for the whole process, so a path found by an earlier test could
        // otherwise answer for this one.
        AgentLocator::forgetLookups();
        bench = std::make_unique<AssistantBench>(nullptr, std::shared_ptr<SecretStore>(), [](AssistantService::Dependencies &d) {
            d.limits.agent = AgentRun::Limits{1500, 400, 2000};
        });
        AIProviders::makeCurrent(bench->prefs, AIProvider::claudeCode);
    }

    QString dir() const { return bench->temp.path(); }
    // A fake agent at a configured path.
    QString agent(AIProvider provider, const QByteArray &body)
    {
        // The path depends on the provider alone, so a second call for the same provider replaces
        // its script. That, together with the switch of the current provider below, lets one test
        // go through several agents in turn.
        const QString path = writeExecutable(dir() + (provider == AIProvider::codexCLI ? u"/bin/codex"_qs : u"/bin/claude"_qs),
                                             body);
        bench->prefs.set(provider == AIProvider::codexCLI ? Prefs::aiCodexPath : Prefs::aiClaudeCodePath, path);
        AIProviders::makeCurrent(bench->prefs, provider);
        return path;
    }

    std::unique_ptr<AssistantBench> bench;
};

TEST_F(AgentRunTest, ClaudeGetsTheInstructionsAsAnArgumentAndThePassageOnItsInput)
{
    // The scripts leave their traces beside themselves, in the folder taken from $0. printf
    // repeats its format for each argument, so the four arguments come out as "-p|Rewrite
    // it.|--output-format|json|", with a bar after the last one too.
    agent(AIProvider::claudeCode, "D=$(dirname \"$0\")\n"
                                  "printf '%s|' \"$@\" > \"$D/args\"\n"
                                  "cat > \"$D/input\"\n"
                                  "pwd > \"$D/where\"; printf '%s' \"$HOME\" > \"$D/home\"\n"
                                  "echo '{\"result\":\"A tighter passage.\",\"is_error\":false}'\n");
    const AIReply reply = bench->send(u"Rewrite it."_qs, u"The passage, in full."_qs);
    EXPECT_EQ(reply.text, u"A tighter passage."_qs) << reply.message().toStdString();
    EXPECT_EQ(contents(dir() + u"/bin/args"_qs), "-p|Rewrite it.|--output-format|json|");
    EXPECT_EQ(contents(dir() + u"/bin/input"_qs), "The passage, in full.");
    // The agent runs in the bench's workspace folder and with the bench's home, not with those of
    // whoever runs the tests. pwd ends its line with a newline, which is why this value is trimmed
    // and the home below isn't.
    EXPECT_EQ(contents(dir() + u"/bin/where"_qs).trimmed(), QFile::encodeName(dir() + u"/workspace"_qs));
    EXPECT_EQ(contents(dir() + u"/bin/home"_qs), QFile::encodeName(dir() + u"/home"_qs));
}

TEST_F(AgentRunTest, FailuresOfTheAgentReachTheWriter)
{
    // The input is drained first so that the script doesn't exit while the passage is still being
    // written to it. The JSON carries no text of its own, so a general sentence stands in, and the
    // 0 is the script's exit status.
    agent(AIProvider::claudeCode, "cat > /dev/null; echo '{\"is_error\":true}'\n");
    EXPECT_EQ(bench->send().message(), u"The model replied with an error (0). Claude reported an error."_qs);
    // The exit status ends up in the error's status, while the words on stderr are turned into
    // advice to sign in.
    agent(AIProvider::codexCLI, "echo 'error: not logged in' >&2; exit 3\n");
    AIReply reply = bench->send();
    EXPECT_EQ(reply.error->status, 3);
    EXPECT_TRUE(reply.message().contains(u"Sign in to Codex first"_qs)) << reply.message().toStdString();
    agent(AIProvider::codexCLI, "exit 0\n");
    EXPECT_EQ(bench->send().message(), u"The model returned nothing."_qs);
    // A script whose interpreter may not run: the system refuses it.
    QFile interpreter(dir() + u"/interpreter"_qs);
    // The file is created without execute permission. It has to exist: a missing interpreter would
    // fail as "not found", which isn't the refusal wanted here.
    ASSERT_TRUE(interpreter.open(QIODevice::WriteOnly));
    interpreter.close();
    const QString refused = agent(AIProvider::claudeCode, "");
    QFile script(refused);
    // Truncating keeps the permissions writeExecutable() gave the script, so the script itself may
    // still be run and the refusal comes from its interpreter.
    script.open(QIODevice::WriteOnly | QIODevice::Truncate);
    script.write("#!" + QFile::encodeName(dir()) + "/interpreter\n");
    script.close();
    reply = bench->send();
    EXPECT_EQ(reply.error->kind, AIError::Kind::launchDenied) << reply.message().toStdString();
    EXPECT_TRUE(reply.message().startsWith(u"Linux refused to run "_qs + refused));
    // Nothing there.
    bench->prefs.set(Prefs::aiClaudeCodePath, dir() + u"/missing"_qs);
    EXPECT_EQ(bench->send().message(), u"The Claude Code command line doesn't seem to be installed on this computer. "
                                       "Install it, or choose another provider in Edit ▸ Preferences… ▸ Assistant."_qs);
}

TEST_F(AgentRunTest, AnAgentThatIgnoresTheStopSignalIsKilledWithEverythingItStarted)
{
    // An ignored signal stays ignored in child processes, so the background sleep outlives SIGTERM
    // just as the shell does. $$ is the shell's pid and $! that of the sleep.
    agent(AIProvider::codexCLI, "D=$(dirname \"$0\")\n"
                                "trap '' TERM\n"
                                "echo $$ > \"$D/pid\"\n"
                                "sleep 60 & echo $! > \"$D/child\"\n"
                                "while :; do sleep 1; done\n");
    const AIReply reply = bench->send();
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error->status, -1);
    // The sentence names 10 minutes although the fixture sets its own small limits, so its wording
    // doesn't follow them.
    EXPECT_EQ(reply.message(), u"The model replied with an error (-1). The codex command didn't answer within 10 "
                               "minutes, so it was stopped."_qs);
    const qint64 pid = pidIn(dir() + u"/bin/pid"_qs);
    const qint64 child = pidIn(dir() + u"/bin/child"_qs);
    // Without this, a pid file that was never written would give 0, which processAlive() calls
    // dead, and the wait below would prove nothing about the agent.
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitUntil([&] { return !processAlive(pid) && !processAlive(child); }, 5000));
}

TEST_F(AgentRunTest, ClosingTheViewStopsTheAgent)
{
    // exec replaces the shell, so the pid written is that of the sleep itself.
    agent(AIProvider::claudeCode, "D=$(dirname \"$0\")\necho $$ > \"$D/pid\"\nexec sleep 60\n");
    bool answered = false;
    {
        QObject view;
        bench->service->send(u"s"_qs, u"u"_qs, 1500, &view, [&answered](const AIReply &) { answered = true; });
        // The view may go only once the agent is running, or there would be no process to stop.
        // The view's destruction at the closing brace is what cancels the request.
        ASSERT_TRUE(waitUntil([&] { return pidIn(dir() + u"/bin/pid"_qs) > 0; }, 10000));
    }
    const qint64 pid = pidIn(dir() + u"/bin/pid"_qs);
    EXPECT_TRUE(waitUntil([&] { return !processAlive(pid); }, 5000));
    EXPECT_FALSE(answered);
}

TEST_F(AgentRunTest, LargeInputsArriveWholeAndArgumentsNearTheKernelsLimitAreHandledSafely)
{
    agent(AIProvider::claudeCode, "D=$(dirname \"$0\")\n"
                                  "cat > \"$D/input\"\n"
                                  "printf '%s' \"$2\" > \"$D/argument\"\n"
                                  "echo '{\"result\":\"ok\"}'\n");
    // More than a Linux pipe holds by default (64 KB), so the input can't be handed over in a
    // single write.
    const QString input(200000, u'x');
    // The limit counts bytes; with a plain ASCII letter, one character is one byte.
    const QString longest(AgentCommands::longestArgumentBytes, u'a');
    EXPECT_EQ(bench->send(longest, input).text, u"ok"_qs);
    EXPECT_EQ(contents(dir() + u"/bin/input"_qs).size(), 200000);
    EXPECT_EQ(contents(dir() + u"/bin/argument"_qs).size(), AgentCommands::longestArgumentBytes);
    // Removed so that its absence after the next send shows that the script wasn't started again.
    QFile::remove(dir() + u"/bin/argument"_qs);
    // One byte more and the kernel would refuse to start the agent at all.
    const AIReply tooLong = bench->send(longest + u"a"_qs, input);
    EXPECT_EQ(tooLong.message(), u"The instructions are too long to hand to the claude command (more than 128 KB). "
                                 "Shorten the instruction and try again."_qs);
    EXPECT_FALSE(QFile::exists(dir() + u"/bin/argument"_qs));
}

TEST(AgentLocator, TheSettingWinsThenTheHomeFoldersThenTheLoginShell)
{
    QTemporaryDir temp;
    AgentLocator::forgetLookups();
    AgentLocator::Environment environment;
    environment.home = temp.filePath(u"home"_qs);
    environment.shellTimeoutMs = 300;
    environment.shellGraceMs = 200;
    const QString atHome = writeExecutable(environment.home + u"/.local/bin/claude"_qs, "exit 0\n");
    EXPECT_EQ(AgentLocator::locate(AgentCommands::Agent::claude, QString(), environment), atHome);
    EXPECT_EQ(AgentLocator::locate(AgentCommands::Agent::claude, u"  "_qs + atHome + u"\t"_qs, environment), atHome);
    QFile notExecutable(temp.filePath(u"plain"_qs));
    notExecutable.open(QIODevice::WriteOnly);
    notExecutable.close();
    // A chosen path turns the search off, even when it cannot run.
    EXPECT_EQ(AgentLocator::locate(AgentCommands::Agent::claude, temp.filePath(u"plain"_qs), environment), std::nullopt);

    // The login shell is asked with a fixed command, once per 15 s.
    const QString answer = writeExecutable(temp.filePath(u"tools/codex"_qs), "exit 0\n");
    // The shell appends its arguments to a file, so each time it is asked adds a line. It greets
    // before it answers, as a login profile may, and the lookup has to pick the path out of that
    // output.
    environment.loginShell = writeExecutable(temp.filePath(u"shell"_qs),
                                             "echo \"$*\" >> \"" + QFile::encodeName(temp.filePath(u"asked"_qs)) + "\"\n"
                                             "echo 'Welcome to the profile'\n"
                                             "echo '" + QFile::encodeName(answer) + "'\n");
    EXPECT_EQ(AgentLocator::cachedLocate(AgentCommands::Agent::codex, QString(), environment), answer);
    EXPECT_EQ(AgentLocator::cachedLocate(AgentCommands::Agent::codex, QString(), environment), answer);
    // One line after two calls: the second answer came from the cache.
    EXPECT_EQ(contents(temp.filePath(u"asked"_qs)), "-lc command -v codex\n");

    // A shell that never answers is stopped after its time.
    AgentLocator::forgetLookups();
    // The ignored SIGTERM carries over through exec, so the sleep has to be killed.
    environment.loginShell = writeExecutable(temp.filePath(u"slow-shell"_qs), "trap '' TERM\nexec sleep 30\n");
    EXPECT_EQ(AgentLocator::locate(AgentCommands::Agent::codex, QString(), environment), std::nullopt);
}

TEST(AgentLocator, TheAgentsPathEndsWithTheUsualFolders)
{
    QProcessEnvironment base;
    base.insert(u"PATH"_qs, u"/usr/bin:/bin"_qs);
    // The base path keeps its order and its precedence; the usual folders follow even where that
    // repeats one, as /usr/bin does here.
    EXPECT_EQ(AgentLocator::childEnvironment(base, u"/home/w"_qs).value(u"PATH"_qs),
              u"/usr/bin:/bin:/home/w/.local/bin:/usr/local/bin:/usr/bin:/bin"_qs);
    // With no base path there is no leading colon, which would stand for an empty entry, meaning
    // the current folder.
    EXPECT_EQ(AgentLocator::childEnvironment(QProcessEnvironment(), u"/home/w"_qs).value(u"PATH"_qs),
              u"/home/w/.local/bin:/usr/local/bin:/usr/bin:/bin"_qs);
    EXPECT_EQ(AgentLocator::childEnvironment(base, u"/home/w"_qs).value(u"HOME"_qs), u"/home/w"_qs);
}

} // namespace
