// Putting a finished output in place, and the writer's post-process command.

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/run/OutputPlacement.h"
#include "app/model/compile/tools/ToolRunner.h"

#include <QElapsedTimer>
#include <sys/stat.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Each test gets its own temporary folder. It holds the files a test makes and is also the working
// folder of post-process commands, so a relative name such as copy.pdf in a command can be read
// back through path().
class OutputPlacementTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    QString path(const QString &name) const { return temp.filePath(name); }
    // The limit is in seconds. The default of 60 leaves ordinary commands room to finish, and a
    // test that wants the limit to strike passes a small one.
    ToolOutcome post(const QString &command, const QString &file, double limit = 60)
    {
        ToolContext context = contextWith({});
        context.limits.timeLimitSeconds = limit;
        context.limits.graceMilliseconds = 500;
        PandocService::LocalToolRun run;
        return OutputPlacement::runPostProcessCommand(command, file, temp.path(), context, run);
    }
    QTemporaryDir temp;
};

} // namespace

TEST_F(OutputPlacementTest, TheNewFileReplacesTheOldOneWholeAndKeepsItsPermissions)
{
    writeBytes(path(u"new"_qs), "new");
    // The folder out does not exist yet, and moveIntoPlace does not create it. The failed move
    // must leave the finished file where it was, because the same file is moved again once the
    // folder is there.
    ASSERT_TRUE(OutputPlacement::moveIntoPlace(path(u"new"_qs), path(u"out/a.pdf"_qs)).ok() == false);
    QDir().mkpath(path(u"out"_qs));
    ASSERT_TRUE(OutputPlacement::moveIntoPlace(path(u"new"_qs), path(u"out/a.pdf"_qs)).ok());
    EXPECT_FALSE(QFile::exists(path(u"new"_qs)));
    EXPECT_EQ(readBytes(path(u"out/a.pdf"_qs)), "new");

    ::chmod(QFile::encodeName(path(u"out/a.pdf"_qs)).constData(), 0640);
    // The old output now has mode 0640. The replacement is a different file with its own mode, so
    // the old permissions have to be carried over to it.
    writeBytes(path(u"newer"_qs), "newer");
    ASSERT_TRUE(OutputPlacement::moveIntoPlace(path(u"newer"_qs), path(u"out/a.pdf"_qs)).ok());
    EXPECT_EQ(readBytes(path(u"out/a.pdf"_qs)), "newer");
    struct stat info {};
    ::stat(QFile::encodeName(path(u"out/a.pdf"_qs)).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Hidden files are listed too, so a temporary file left beside the output would raise the
    // count above the one expected a.pdf.
    EXPECT_EQ(QDir(path(u"out"_qs)).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A missing finished file leaves the previous output alone.
    const Status missing = OutputPlacement::moveIntoPlace(path(u"gone"_qs), path(u"out/a.pdf"_qs));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains(QLatin1String("previous file there is unchanged")));
    EXPECT_EQ(readBytes(path(u"out/a.pdf"_qs)), "newer");
}

TEST_F(OutputPlacementTest, TheCommandReadsTheOutputFromFileAndFailuresSayTheirStatus)
{
    // Both lower-case spellings become $FILE, and the path itself is not pasted into the command.
    // The shell expands the variable when it runs, so quotes around it are enough for a name with
    // a space such as My Book.pdf.
    EXPECT_EQ(OutputPlacement::postProcessCommandText(u"cp ${file} x; echo $file $FILE"_qs),
              u"cp $FILE x; echo $FILE $FILE"_qs);
    const QString output = path(u"My Book.pdf"_qs);
    writeBytes(output, "pdf");
    // The second half writes the PATH the command sees to a file, which lets the test check that
    // it begins with /usr/local/bin.
    const ToolOutcome copied = post(u"cp \"${file}\" copy.pdf && printf '%s' \"$PATH\" > path.txt"_qs, output);
    ASSERT_TRUE(copied.isFinished()) << copied.error.message.toStdString();
    EXPECT_EQ(copied.result.exitCode, 0);
    EXPECT_EQ(readBytes(path(u"copy.pdf"_qs)), "pdf");
    EXPECT_TRUE(readBytes(path(u"path.txt"_qs)).startsWith("/usr/local/bin:"));

    // A nonzero exit still counts as finished: the tool ran to its end, and the failure is read
    // from its result. The message joins the exit code and the error output without its final line
    // break.
    const ToolOutcome failed = post(u"echo oops >&2; exit 2"_qs, output);
    ASSERT_TRUE(failed.isFinished());
    EXPECT_EQ(OutputPlacement::postProcessFailure(failed.result), u"Post-process command failed (exit 2): oops"_qs);
}

// A command that writes far more than a pipe holds, or never ends, cannot
// hang the compile.
TEST_F(OutputPlacementTest, AChattyOrEndlessCommandNeverHangs)
{
    const QString output = path(u"a.pdf"_qs);
    writeBytes(output, "pdf");
    QElapsedTimer timer;
    timer.start();
    // The command writes 1 MiB to standard output and then 1 MiB to standard error. Both have to
    // be drained while it runs: a reader that waited for the end of one stream first would leave
    // the command blocked on the other.
    const ToolOutcome chatty = post(u"head -c 1048576 /dev/zero; head -c 1048576 /dev/zero >&2"_qs, output);
    ASSERT_TRUE(chatty.isFinished()) << chatty.error.message.toStdString();
    EXPECT_EQ(chatty.result.exitCode, 0);
    EXPECT_LT(timer.elapsed(), 60000);

    // With a limit of 1 second the sleep is cut off, which gives the status failed instead of a
    // finished run with an exit code. The timer was not restarted, so both commands together have
    // to stay under a minute.
    const ToolOutcome endless = post(u"sleep 600"_qs, output, 1);
    EXPECT_EQ(endless.status, ToolOutcome::Status::failed);
    EXPECT_TRUE(endless.error.message.contains(QLatin1String("was stopped"))) << endless.error.message.toStdString();
    EXPECT_LT(timer.elapsed(), 60000);
}
