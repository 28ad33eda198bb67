// Two writers on one document: each write holds the document's lock across
// its read, check and write, so no reported success is ever lost; a writer
// that cannot get the lock, or finds the file changed behind its back,
// reports a failure and writes nothing.
#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "VeltoCore/mcp/WorkspaceFiles.h"
#include "VeltoCore/mcp/WorkspaceSaving.h"
#include "support/McpFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using velto::VeltoMCPWorkspace;
using mcptest::call;
using mcptest::doc;

namespace {

// One word per suggestion or comment: "w000 w001 ...", each unique.
QByteArray words(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray("w") + QByteArray::number(i).rightJustified(3, '0') + (i % 10 == 9 ? "\n" : " ");
    return text;
}

class ConcurrentWriters : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project;

    void SetUp() override
    {
        project = mcptest::writeProject(dir.path(), "C.velto", "C",
                                        {doc("A0000000-0000-4000-8000-000000000001", "Shared", "shared.md")});
        mcptest::writeFile(project + "/shared.md", words(200));
    }
    QByteArray file() const { return mcptest::readFile(project + "/shared.md"); }
};

} // namespace

TEST_F(ConcurrentWriters, EveryReportedSuccessIsInTheFile)
{
    // Two workspaces (as two server processes would be) on two threads, each
    // taking every other word: comments on one half, suggestions on the other.
    struct Writer {
        QStringList succeeded;
        QStringList failed;
    } writers[2];
    auto run = [&](int which) {
        const VeltoMCPWorkspace workspace({project}, {{"VELTO_MCP_AUTHOR", which == 0 ? "One" : "Two"}});
        for (int i = which; i < 200; i += 2) {
            const QString word = QString("w%1").arg(i, 3, 10, QChar('0'));
            const auto outcome = i % 4 < 2
                ? call(workspace, "add_comment", {{"document", "Shared"}, {"quote", word}, {"comment", "c-" + word}})
                : call(workspace, "suggest_edit", {{"document", "Shared"}, {"find", word}, {"replace", "zz"}});
            (outcome.isError ? writers[which].failed : writers[which].succeeded).append(word + ": " + outcome.text);
        }
    };
    std::thread first(run, 0);
    std::thread second(run, 1);
    first.join();
    second.join();

    const QString text = QString::fromUtf8(file());
    for (const Writer &writer : writers) {
        EXPECT_TRUE(writer.failed.isEmpty()) << writer.failed.join('\n').toStdString();
        for (const QString &success : writer.succeeded) {
            const QString word = success.section(':', 0, 0);
            const int i = word.mid(1).toInt();
            const QString written = i % 4 < 2 ? "{==" + word + "==}" : "{~~" + word + "~>zz~~}";
            EXPECT_TRUE(text.contains(written)) << success.toStdString();
        }
    }
    EXPECT_EQ(writers[0].succeeded.size() + writers[1].succeeded.size(), 200);
}

TEST_F(ConcurrentWriters, AWriterThatCannotGetTheLockReportsFailure)
{
    const QByteArray before = file();
    auto held = velto::DocumentWriteLock::acquire(project + "/shared.md");
    ASSERT_TRUE(held.ok());
    VeltoMCPWorkspace workspace({project}, {});
    workspace.setWriteLockTimeout(std::chrono::milliseconds(50));
    for (const auto &[tool, arguments] :
         {std::pair{QString("add_comment"), QJsonObject{{"document", "Shared"}, {"quote", "w001"}, {"comment", "c"}}},
          std::pair{QString("suggest_edit"), QJsonObject{{"document", "Shared"}, {"find", "w001"}, {"replace", "x"}}}}) {
        const auto outcome = call(workspace, tool, arguments);
        EXPECT_TRUE(outcome.isError) << tool.toStdString();
        EXPECT_EQ(outcome.text, "Couldn't save the document: \u201C\u2068shared.md\u2069\u201D is being written by another program; "
                                "try again in a moment.");
    }
    EXPECT_EQ(file(), before);
    EXPECT_THROW(workspace.saveDocument("new", project + "/shared.md", QString::fromUtf8(before), {},
                                        workspace.resolveProject(std::nullopt)),
                 velto::ToolError);
    EXPECT_EQ(file(), before);
}

TEST_F(ConcurrentWriters, AWriteBehindTheLocksBackIsCaughtByItsText)
{
    // A writer that takes no lock (an outside editor) changes the file
    // between an edit's read and its write.
    const QString path = project + "/shared.md";
    const auto read = velto::WorkspaceFiles::readRegularFile(path, VeltoMCPWorkspace::maxDocumentBytes);
    ASSERT_TRUE(read.ok());
    const QString original = QString::fromUtf8(read.bytes);
    const QString changed = velto::WorkspaceSaving::changedOnDiskMessage();

    mcptest::writeFile(path, "changed by someone else\n");
    try {
        velto::WorkspaceSaving::writeLocked("mine", path, original, read.identity, project);
        ADD_FAILURE() << "a changed file was overwritten";
    } catch (const velto::ToolError &error) {
        EXPECT_EQ(error.message, changed);
    }
    EXPECT_EQ(file(), "changed by someone else\n");

    // Rewritten with the very same text: a new state of the file, but
    // nothing is lost by writing over it.
    mcptest::writeFile(path, original.toUtf8());
    velto::WorkspaceSaving::writeLocked("mine", path, original, read.identity, project);
    EXPECT_EQ(file(), "mine");

    // Unchanged since it was read: written without reading it again.
    const auto again = velto::WorkspaceFiles::readRegularFile(path, VeltoMCPWorkspace::maxDocumentBytes);
    velto::WorkspaceSaving::writeLocked("mine again", path, "mine", again.identity, project);
    EXPECT_EQ(file(), "mine again");
}
