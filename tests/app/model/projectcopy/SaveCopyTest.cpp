/*
 * Runs ProjectCopy::saveProjectCopy and DesktopTrash against real files in a temporary folder. The
 * fixture replaces the outside effects with hooks: the save panel answers with a preset choice,
 * opening and remembering a project only record the path, and a displaced package goes to a trash
 * folder under temp. A test sets choice, starts the copy, then checks the recorded calls, the
 * model's error state and what is on disk. The day used in proposed names comes from a fixed hook,
 * so the expected names are constant.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/projectcopy/DesktopTrash.h"
#include "app/model/projectcopy/ProjectCopy.h"

using namespace velto;
using namespace velto::testing;

namespace {

class SaveCopyTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        open({document(QStringLiteral("One"), QStringLiteral("one.md"))});
        // Written by hand so that a copy has a manifest to look for and a document whose bytes can
        // be compared.
        writeFile(QStringLiteral("velto.json"), "{}");
        writeFile(QStringLiteral("Draft/one.md"), "one");
        // Logs title, message and proposed name in that order; the tests read them back as indexes
        // 0, 1 and 2. The answer is read when the panel is shown, so choice must be set before
        // saveProjectCopy runs.
        hooks.chooseDestination = [this](const QString &title, const QString &message, const QString &name) {
            panels.append({title, message, name});
            return choice;
        };
        hooks.openProject = [this](const QString &path) { opened = path; };
        hooks.rememberRecentProject = [this](const QString &path) { recent = path; };
        trash = temp.filePath(QStringLiteral("Trash"));
        // The hook only reports success or failure, so the new path inside the trash is dropped. A
        // failure has to be passed on, because that is what stops the save from writing over the
        // destination.
        hooks.moveAside = [this](const QString &path) {
            const Result<QString> moved = DesktopTrash::moveToTrash(path, trash, clock.now());
            return moved.ok() ? Status::success() : Status(moved.failure());
        };
        // Independent of clock: proposed names carry 2025-03-05, while trash records made by this
        // fixture are dated 2024-05-06.
        hooks.todayUTC = [] { return QDate(2025, 3, 5); };
    }
    QString outside(const QString &name) const { return temp.filePath(name); }

    ProjectCopy::Hooks hooks;
    QList<QStringList> panels;
    // No value means the user cancelled the panel.
    std::optional<QString> choice;
    // Stays empty until the open hook runs, so isEmpty() proves that no project was opened; recent
    // works the same way for the recent list.
    QString opened;
    QString recent;
    QString trash;
};

TEST_F(SaveCopyTest, NamesAndExtensions)
{
    // The flag tells Save As (true) from Save a Copy (false). Only a copy gets the date, so
    // Novel.velto gives "Novel 2025-03-05" or plain "Novel". The trailing slash in the second path
    // must not lead to an empty name.
    EXPECT_EQ(ProjectCopy::proposedName(QStringLiteral("/x/Novel.velto"), false, QDate(2025, 3, 5)),
              QStringLiteral("Novel 2025-03-05"));
    EXPECT_EQ(ProjectCopy::proposedName(QStringLiteral("/x/Novel.velto/"), true, QDate(2025, 3, 5)),
              QStringLiteral("Novel"));
    // The suffix is compared without regard to case, so Book.VELTO is kept and does not become
    // Book.VELTO.velto.
    EXPECT_EQ(ProjectCopy::withProjectExtension(QStringLiteral("/x/Book")), QStringLiteral("/x/Book.velto"));
    EXPECT_EQ(ProjectCopy::withProjectExtension(QStringLiteral("/x/Book.VELTO")), QStringLiteral("/x/Book.VELTO"));
}

TEST_F(SaveCopyTest, SaveACopyStaysAndListsTheCopy)
{
    // Chosen without a suffix; the copy is still expected at Snapshot.velto, so the extension is
    // added after the panel has answered.
    choice = outside(QStringLiteral("Snapshot"));
    ProjectCopy::saveProjectCopy(*model, false, hooks);
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels[0], QStringList({"Save a Copy",
                                      "Snapshot this project to another location \u2014 you keep working in the "
                                      "current one.",
                                      "Book 2025-03-05"}));
    const QString copy = outside(QStringLiteral("Snapshot.velto"));
    EXPECT_EQ(recent, copy);
    // A plain copy is remembered but not opened. Save As, tested next, does open the new package.
    EXPECT_TRUE(opened.isEmpty());
    QFile file(copy + QStringLiteral("/Draft/one.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("one"));
    EXPECT_FALSE(model->isErrorPresented());
}

TEST_F(SaveCopyTest, SaveAsReplacesAnOldPackageByMovingItToTheTrash)
{
    const QString copy = outside(QStringLiteral("Other.velto"));
    // This file is a marker: if the copy were merged into the existing package instead of
    // replacing it, Old would still be there afterwards.
    QDir().mkpath(copy + QStringLiteral("/Old"));
    QFile stale(copy + QStringLiteral("/Old/stale.md"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    choice = copy;
    ProjectCopy::saveProjectCopy(*model, true, hooks);
    // value() yields an empty default when the index is missing, so a panel that never appeared
    // fails the comparison instead of reading out of range.
    EXPECT_EQ(panels.value(0).value(0), QStringLiteral("Save Project As"));
    EXPECT_EQ(panels.value(0).value(2), QStringLiteral("Book"));
    EXPECT_EQ(opened, copy);
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("/Old")));
    EXPECT_TRUE(QFileInfo::exists(copy + QStringLiteral("/velto.json")));
    // The old package is in the trash with its record.
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/files/Other.velto/Old/stale.md")));
    QFile record(trash + QStringLiteral("/info/Other.velto.trashinfo"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray info = record.readAll();
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath="));
    // Only the day is compared, which comes from clock; the time after the T is left open.
    EXPECT_TRUE(info.contains("DeletionDate=2024-05-06T"));
}

TEST_F(SaveCopyTest, InsideTheProjectIsRefusedAndTheProjectItselfIgnored)
{
    choice = projectFolder + QStringLiteral("/Draft/Inner");
    ProjectCopy::saveProjectCopy(*model, true, hooks);
    EXPECT_EQ(model->errorMessage(), QStringLiteral("The copy can't be saved inside the project itself."));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Inner.velto")));

    // Through a link that resolves into the project.
    model->setErrorPresented(false);
    ASSERT_TRUE(QFile::link(projectFolder + QStringLiteral("/Draft"), outside(QStringLiteral("alias"))));
    // As text this path lies outside the project. The refusal therefore depends on resolving
    // links, and Sneaky does not exist yet, so its existing parent, alias, has to be resolved.
    choice = outside(QStringLiteral("alias/Sneaky"));
    ProjectCopy::saveProjectCopy(*model, true, hooks);
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Sneaky.velto")));

    model->setErrorPresented(false);
    // Choosing the open project itself counts as nothing to do: no error and no reopening. The
    // last check on opened covers all three attempts.
    choice = projectFolder;
    ProjectCopy::saveProjectCopy(*model, true, hooks);
    EXPECT_FALSE(model->isErrorPresented());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SaveCopyTest, LinksAreCopiedAsLinks)
{
    QFile secret(outside(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    ASSERT_TRUE(QFile::link(QStringLiteral("../secret.txt"), projectFolder + QStringLiteral("/link.txt")));
    const QString copy = outside(QStringLiteral("Linked.velto"));
    ASSERT_TRUE(ProjectCopy::copyFolder(projectFolder, copy).ok());
    const QFileInfo link(copy + QStringLiteral("/link.txt"));
    // isSymLink() describes the entry itself, so this holds whether or not the relative target can
    // be reached from the copy.
    EXPECT_TRUE(link.isSymLink());
}

TEST_F(SaveCopyTest, AFailedMoveAsideLeavesTheDestinationAlone)
{
    const QString copy = outside(QStringLiteral("Busy.velto"));
    QDir().mkpath(copy);
    // The destination already exists, so the save needs this hook, and here it fails. The
    // failure's text must reach the user behind the general prefix, and nothing may be written or
    // remembered.
    hooks.moveAside = [](const QString &) { return Status(Failure{QStringLiteral("Trash unavailable.")}); };
    choice = copy;
    ProjectCopy::saveProjectCopy(*model, false, hooks);
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Could not save the project copy: Trash unavailable."));
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("/velto.json")));
    EXPECT_TRUE(recent.isEmpty());
}

TEST_F(SaveCopyTest, TrashKeepsEveryItemUnderItsOwnName)
{
    // The first move frees the path, so the second round can create the same item again. Its name
    // is then taken in the trash, and the number goes after the whole name, suffix included:
    // "Same.velto 2", with a matching record.
    for (int i = 0; i < 2; ++i) {
        const QString item = outside(QStringLiteral("Same.velto"));
        QDir().mkpath(item);
        const Result<QString> moved = DesktopTrash::moveToTrash(item, trash, clock.now());
        ASSERT_TRUE(moved.ok()) << moved.error().toStdString();
        EXPECT_FALSE(QFileInfo::exists(item));
    }
    EXPECT_TRUE(QFileInfo(trash + QStringLiteral("/files/Same.velto")).isDir());
    EXPECT_TRUE(QFileInfo(trash + QStringLiteral("/files/Same.velto 2")).isDir());
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/info/Same.velto 2.trashinfo")));
    EXPECT_FALSE(DesktopTrash::moveToTrash(outside(QStringLiteral("absent")), trash, clock.now()).ok());
}

// choice is left unset, so the hook returns no path: the panel appears once and nothing enters the
// recent list.
TEST_F(SaveCopyTest, CancelledPanelOnlySaves)
{
    ProjectCopy::saveProjectCopy(*model, false, hooks);
    EXPECT_EQ(panels.size(), 1);
    EXPECT_TRUE(recent.isEmpty());
}

} // namespace
