/*
 * Checks renaming of a project folder or a single file, from the typed name through to the file on
 * disk. One test covers the pure name rules; the others share a fixture whose hooks log what a
 * rename asks of the application, while the moves themselves happen in a temporary folder. A
 * rename that goes ahead logs a save step, then the close, then the open, and a refused one logs
 * nothing. Each test therefore compares the outcome, the log, the alert text and the disk.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/rename/FileMoves.h"
#include "app/model/rename/ProjectRename.h"

#include <cerrno>

using namespace velto;
using namespace velto::testing;
using Outcome = ProjectRename::Outcome;

namespace {

class ProjectRenameTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        // GoogleTest runs only the most derived SetUp, so the base has to be called by hand, and
        // before the model is used.
        ProjectFixture::SetUp();
        open({});
        hooks.writeManifest = [this] { steps.append("manifest"); };
        // Answers true in every test here, so each rename that gets as far as closing goes on to
        // the move.
        hooks.closeAllDocuments = [this] {
            steps.append("close");
            return true;
        };
        hooks.saveAll = [this] { steps.append("save"); };
        // Only the last path component is logged, which keeps the expectations free of the
        // temporary folder's name. Nothing is really opened, so a test that renames again points
        // the model at its next path itself.
        hooks.openProject = [this](const QString &path) { steps.append("open " + QFileInfo(path).fileName()); };
        hooks.openSingleFile = [this](const QString &path) { steps.append("open " + QFileInfo(path).fileName()); };
    }
    // The alert's text, dismissed as the writer would.
    QString takeError()
    {
        // The text is read before the alert is dismissed; with no alert up the result is empty, so
        // a later call can't pick up an old message.
        const QString message = model->isErrorPresented() ? model->errorMessage() : QString();
        model->setErrorPresented(false);
        return message;
    }
    RenameHooks hooks;
    QStringList steps;
};

} // namespace

TEST(ProjectRenameNames, TypedNamesAndTheirProblems)
{
    struct Case {
        const char *typed;
        const char *file;
    };
    // Known extensions are kept whatever their case; anything else after a dot counts as part of
    // the name. “Chapter 1.5” ends in “.5”, which is no known extension, so it becomes “Chapter
    // 1.5.md”.
    for (const Case &c : {Case{"Chapter", "Chapter.md"}, Case{"Chapter.txt", "Chapter.txt"},
                          Case{"Chapter 1.5", "Chapter 1.5.md"}, Case{"Notes.MARKDOWN", "Notes.MARKDOWN"},
                          Case{"paper.typ", "paper.typ"}, Case{"draft.docx", "draft.docx.md"}})
        EXPECT_EQ(ProjectRename::singleFileName(QString::fromUtf8(c.typed), "md"), QString::fromUtf8(c.file)) << c.typed;

    EXPECT_EQ(ProjectRename::nameProblem("a/b", true), QStringLiteral("A project name can’t contain “/” or “:”."));
    EXPECT_EQ(ProjectRename::nameProblem("a:b", false), QStringLiteral("A file name can’t contain “/” or “:”."));
    // The first name holds one null character and so isn't empty. Delete (0x7f) lies above the
    // printable ASCII range, where a test for characters below the space would miss it.
    for (const QString &bad : {QString(QChar(0)), QStringLiteral("tab\there"), QStringLiteral("line\nbreak"),
                               QStringLiteral("del\x7f")})
        EXPECT_EQ(ProjectRename::nameProblem(bad, true), QStringLiteral("A project name can’t contain control characters."));
    EXPECT_EQ(ProjectRename::nameProblem(".", true), QStringLiteral("A project name can’t be “.” or “..”."));
    EXPECT_EQ(ProjectRename::nameProblem("..", true), QStringLiteral("A project name can’t be “.” or “..”."));
    EXPECT_EQ(ProjectRename::nameProblem("...", true), std::nullopt);
    EXPECT_EQ(ProjectRename::nameProblem("Book 2", true), std::nullopt);
}

TEST_F(ProjectRenameTest, TheProjectFolderIsRenamedInPlaceAndReopened)
{
    // Names are trimmed before they are compared: the spaces leave nothing, and “ Book ” leaves
    // the name the folder already has.
    EXPECT_EQ(ProjectRename::renameProject(*model, "   ", hooks), Outcome::Unchanged);
    EXPECT_EQ(ProjectRename::renameProject(*model, " Book ", hooks), Outcome::Unchanged);
    EXPECT_EQ(ProjectRename::renameProject(*model, "..", hooks), Outcome::Refused);
    EXPECT_EQ(takeError(), QStringLiteral("A project name can’t be “.” or “..”."));
    EXPECT_TRUE(steps.isEmpty());

    // The clash is with the full folder name: “Taken” is typed, “Taken.velto” is looked for, and
    // the message shows the name as typed.
    QDir().mkpath(temp.filePath("Taken.velto"));
    EXPECT_EQ(ProjectRename::renameProject(*model, "Taken", hooks), Outcome::Refused);
    EXPECT_EQ(takeError(), QStringLiteral("“\u2068Taken\u2069” already exists in that folder."));
    EXPECT_TRUE(steps.isEmpty());

    writeFile("Draft/one.md", "One");
    EXPECT_EQ(ProjectRename::renameProject(*model, "  Second Book \n", hooks), Outcome::Renamed);
    // The whole log is compared. The manifest is written and the documents closed while the folder
    // is still at its old path.
    EXPECT_EQ(steps, QStringList({"manifest", "close", "open Second Book.velto"}));
    QFile moved(temp.filePath("Second Book.velto/Draft/one.md"));
    EXPECT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QFile::exists(projectFolder));

    // A folder without an extension takes exactly the name.
    const QString plain = temp.filePath("Plain");
    QDir().mkpath(plain);
    model->adoptProject(plain, {});
    steps.clear();
    EXPECT_EQ(ProjectRename::renameProject(*model, "Other", hooks), Outcome::Renamed);
    EXPECT_TRUE(QFileInfo(temp.filePath("Other")).isDir());
}

TEST_F(ProjectRenameTest, AFailedProjectMoveReopensTheOldFolder)
{
    // A dangling link takes the name as well and is never replaced.
    ASSERT_TRUE(QFile::link(temp.filePath("nowhere"), temp.filePath("Linked.velto")));
    EXPECT_EQ(ProjectRename::renameProject(*model, "Linked", hooks), Outcome::Refused);
    EXPECT_EQ(takeError(), QStringLiteral("“\u2068Linked\u2069” already exists in that folder."));

    // This folder was never created, so the move fails only after the manifest and close steps
    // have run. Opening the old path again is what brings the writer back.
    model->adoptProject(temp.filePath("Gone.velto"), {});
    EXPECT_EQ(ProjectRename::renameProject(*model, "Renamed", hooks), Outcome::Failed);
    EXPECT_EQ(steps, QStringList({"manifest", "close", "open Gone.velto"}));
    EXPECT_TRUE(takeError().startsWith(QStringLiteral("The project could not be renamed: ")));
}

TEST_F(ProjectRenameTest, ASingleFileKeepsItsExtensionAndMayChangeOnlyItsCase)
{
    model->adoptProject(QString(), {});
    const QString notes = temp.filePath("Notes.md");
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(notes).open(QIODevice::WriteOnly);
    model->setSingleFileURL(notes);
    EXPECT_EQ(ProjectRename::renameFile(*model, "Notes", hooks), Outcome::Unchanged);
    // Where the file system ignores case, “notes.md” already seems to exist, yet it is the file
    // being renamed and must not be refused as taken.
    EXPECT_EQ(ProjectRename::renameFile(*model, "notes", hooks), Outcome::Renamed);
    EXPECT_EQ(steps, QStringList({"save", "close", "open notes.md"}));
    EXPECT_TRUE(QFile::exists(temp.filePath("notes.md")));

    model->setSingleFileURL(temp.filePath("notes.md"));
    QFile(temp.filePath("Taken.txt")).open(QIODevice::WriteOnly);
    EXPECT_EQ(ProjectRename::renameFile(*model, "Taken.txt", hooks), Outcome::Refused);
    EXPECT_EQ(takeError(), QStringLiteral("“\u2068Taken.txt\u2069” already exists in that folder."));
    EXPECT_EQ(ProjectRename::renameFile(*model, "a/b", hooks), Outcome::Refused);
    EXPECT_EQ(takeError(), QStringLiteral("A file name can’t contain “/” or “:”."));

    steps.clear();
    EXPECT_EQ(ProjectRename::renameFile(*model, "Chapter 1.5", hooks), Outcome::Renamed);
    EXPECT_EQ(steps, QStringList({"save", "close", "open Chapter 1.5.md"}));
}

TEST_F(ProjectRenameTest, ARefusedFolderAsksForAccessOnce)
{
    const QString file = temp.filePath("Notes.md");
    QFile(file).open(QIODevice::WriteOnly);
    model->adoptProject(QString(), {});
    model->setSingleFileURL(file);
    int refusals = 1;
    hooks.move = [&](const QString &from, const QString &to, int *code) -> Status {
        // Counts down the refusals still to come. With 1, the first move is refused and the second
        // reaches the real one; the counter is then below zero, so it is set again before each
        // later rename.
        if (refusals-- > 0) {
            *code = EACCES;
            return Failure{QStringLiteral("Permission denied")};
        }
        return FileMoves::moveNoReplace(from, to, code);
    };
    QStringList asked;
    bool grant = false;
    hooks.requestFolderAccess = [&](const QString &folder) {
        asked.append(folder);
        return grant;
    };
    EXPECT_EQ(ProjectRename::renameFile(*model, "Chapter", hooks), Outcome::Failed);
    // Access is asked for the folder that holds the file, not for the file itself.
    EXPECT_EQ(asked, QStringList{temp.path()});
    EXPECT_EQ(takeError(), QString()); // the writer said no: no message
    // The log keeps growing over the three renames in this test, so only its last entry is
    // checked.
    EXPECT_EQ(steps.last(), QStringLiteral("open Notes.md"));

    // Granted: one more try, which succeeds.
    refusals = 1;
    grant = true;
    EXPECT_EQ(ProjectRename::renameFile(*model, "Chapter", hooks), Outcome::Renamed);
    EXPECT_EQ(steps.last(), QStringLiteral("open Chapter.md"));
    EXPECT_TRUE(QFile::exists(temp.filePath("Chapter.md")));

    // Granted but refused again: the message, and the old file reopened.
    model->setSingleFileURL(temp.filePath("Chapter.md"));
    // Two refusals use up the first try and the single retry. A third try would get through and
    // give Renamed, so Failed also shows that there is none.
    refusals = 2;
    EXPECT_EQ(ProjectRename::renameFile(*model, "Other", hooks), Outcome::Failed);
    EXPECT_EQ(takeError(), QStringLiteral("The file could not be renamed: Permission denied"));
    EXPECT_EQ(steps.last(), QStringLiteral("open Chapter.md"));
}
