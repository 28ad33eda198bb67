// One walk of a project's document folders, and what it can and cannot say.

#include "tests/app/support/DocumentTestSupport.h"

#include "app/model/storage/ProjectFolderScan.h"

#include <QTemporaryDir>

using namespace velto;
using namespace velto::testing;

namespace {

using Seen = ProjectFolderScan::Seen;
using Kind = ProjectFolderScan::Kind;

class ProjectFolderScanTest : public DocumentFixture {
protected:
    QString at(const QString &relative) const { return project + '/' + relative; }
    void put(const QString &relative) { ASSERT_TRUE(writeFile(at(relative), "x")); }
};

TEST_F(ProjectFolderScanTest, TellsWhatIsThereWhatIsNotAndWhatItCannotKnow)
{
    QTemporaryDir outside;
    ASSERT_TRUE(writeFile(outside.filePath("secret.md"), "outside"));
    put("Draft/Part/Scene.md");
    put("Draft/Top.md");
    put("Research/Source.md");
    ASSERT_TRUE(QFile::link(outside.filePath("secret.md"), at("Draft/Link.md")));
    ASSERT_TRUE(QFile::link(outside.path(), at("Draft/Away")));
    ASSERT_TRUE(QDir().mkpath(at("Content")));
    ASSERT_TRUE(QFile::link(outside.path(), at("Linked")));

    ProjectFolderScan scan(project, {"Draft", "Content", "Linked", "Missing"});
    EXPECT_TRUE(scan.walked("Draft"));
    EXPECT_TRUE(scan.walked("Content"));
    EXPECT_FALSE(scan.walked("Linked")); // a folder that is a link is never walked
    EXPECT_FALSE(scan.walked("Missing"));

    struct Case {
        QString relative;
        Seen seen;
        Kind kind = Kind::Other;
    };
    const QList<Case> cases{
        {"Draft/Part/Scene.md", Seen::Present, Kind::File},
        {"Draft/Part", Seen::Present, Kind::Folder},
        {"Draft/Link.md", Seen::Present, Kind::Link},
        {"Draft/Away", Seen::Present, Kind::Link},
        {"Draft/Part/Gone.md", Seen::Absent},
        {"Content/Scene.md", Seen::Absent},
        // In folders that a walked folder does not hold (a binder sent
        // without its files), or below a file.
        {"Draft/Nowhere/Scene.md", Seen::Absent},
        {"Draft/Nowhere/Deeper/Scene.md", Seen::Absent},
        {"Draft/Top.md/Scene.md", Seen::Absent},
        // Below a folder given that is not there at all.
        {"Missing/Scene.md", Seen::Absent},
        {"Missing/Part/Scene.md", Seen::Absent},
        // Below a link, in a folder not walked, or spelled another way: the
        // file system must be asked.
        {"Draft/Away/secret.md", Seen::Unknown},
        {"Draft/Away/Deeper/secret.md", Seen::Unknown},
        {"Research/Nowhere/Source.md", Seen::Unknown},
        {"Research/Source.md", Seen::Unknown},
        {"Linked/secret.md", Seen::Unknown},
        {"Draft/./Top.md", Seen::Unknown},
        {"Draft//Top.md", Seen::Unknown},
        {"Draft/Part/../Top.md", Seen::Unknown},
        {"/Draft/Top.md", Seen::Unknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.relative.toStdString());
        ProjectFolderScan::Entry entry;
        EXPECT_EQ(scan.look(c.relative, &entry), c.seen);
        if (c.seen == Seen::Present) {
            EXPECT_EQ(entry.kind, c.kind);
        }
        EXPECT_EQ(scan.lookPath(at(c.relative), nullptr), c.seen);
    }
    EXPECT_EQ(scan.lookPath(outside.filePath("secret.md")), Seen::Unknown);

    // Regular files only: no link, whatever it leads to.
    QStringList files = scan.files();
    files.sort();
    EXPECT_EQ(files, (QStringList{"Draft/Part/Scene.md", "Draft/Top.md"}));
    // Each file's entry knows its place in the list.
    for (const QString &file : scan.files()) {
        ProjectFolderScan::Entry entry;
        ASSERT_EQ(scan.look(file, &entry), Seen::Present);
        EXPECT_EQ(scan.files().value(entry.file), file);
    }

    // A path a pass changed is the file system's to answer from then on.
    scan.forgetPath(at("Draft/Top.md"));
    scan.forget("Draft/Part/New.md");
    EXPECT_EQ(scan.look("Draft/Top.md"), Seen::Unknown);
    EXPECT_EQ(scan.look("Draft/Part/New.md"), Seen::Unknown);
    EXPECT_EQ(scan.look("Draft/Part/Scene.md"), Seen::Present);
    // A folder a pass made or moved, and everything below it, too.
    EXPECT_EQ(scan.look("Draft/Nowhere/Scene.md"), Seen::Absent);
    scan.forget("Draft/Nowhere");
    EXPECT_EQ(scan.look("Draft/Nowhere/Scene.md"), Seen::Unknown);
    EXPECT_EQ(scan.look("Draft/Nowhere/Deeper/Scene.md"), Seen::Unknown);
    EXPECT_EQ(scan.look("Draft/Elsewhere/Scene.md"), Seen::Absent);
}

TEST_F(ProjectFolderScanTest, DeeplyNestedFoldersAreWalkedWhole)
{
    // Each level's folder is closed before the next is read: depth costs
    // neither open files nor stack.
    QString relative = "Draft";
    for (int level = 0; level < 400; ++level)
        relative += "/d";
    ASSERT_TRUE(QDir().mkpath(at(relative)));
    put(relative + "/deep.md");
    ProjectFolderScan scan(project, {"Draft"});
    EXPECT_EQ(scan.look(relative + "/deep.md"), Seen::Present);
    EXPECT_EQ(scan.files(), QStringList{relative + "/deep.md"});
}

} // namespace
