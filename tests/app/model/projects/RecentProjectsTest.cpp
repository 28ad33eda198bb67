/*
 * Tests two lists kept in Preferences: recently used projects and folders remembered as bookmarks.
 * Both are checked against real folders and links in a temporary directory. Reading the recent
 * list hides projects whose manifest is gone but leaves them stored, whereas resolving a bookmark
 * can add a folder's new location to the store.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/projects/RecentProjects.h"
#include "app/model/projects/SecurityBookmarks.h"

using namespace velto;
using namespace velto::testing;

class RecentProjectsTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    // Creates a folder with an empty velto.json. The file must exist for the project to be listed,
    // but its content plays no part in these tests.
    QString project(const QString &name)
    {
        const QString path = temp.filePath(name);
        QDir().mkpath(path);
        QFile manifest(path + "/velto.json");
        EXPECT_TRUE(manifest.open(QIODevice::WriteOnly));
        return path;
    }
    QTemporaryDir temp;
    Preferences prefs{QString()};
};

TEST_F(RecentProjectsTest, OneEntryPerFolderMostRecentFirstAtMostEight)
{
    const QString book = project("Book.velto");
    RecentProjects::rememberRecentProject(prefs, book);
    // The same folder spelled differently, through a folder x that was never created, and then
    // through a link. Both must fold into the first entry, which keeps its direct path.
    RecentProjects::rememberRecentProject(prefs, temp.filePath("x/../Book.velto"));
    ASSERT_TRUE(QFile::link(book, temp.filePath("Alias.velto")));
    RecentProjects::rememberRecentProject(prefs, temp.filePath("Alias.velto"));
    EXPECT_EQ(RecentProjects::recentProjectPaths(prefs), QStringList{book});

    // Letter case names another folder on Linux.
    const QString upper = project("BOOK.velto");
    RecentProjects::rememberRecentProject(prefs, upper);
    EXPECT_EQ(RecentProjects::recentProjectPaths(prefs), (QStringList{upper, book}));

    // Two entries are stored already, so these eight make ten. The list keeps P7 down to P0 and
    // drops the two oldest, BOOK and Book.
    for (int i = 0; i < 8; ++i)
        RecentProjects::rememberRecentProject(prefs, project(QStringLiteral("P%1.velto").arg(i)));
    const QStringList recent = RecentProjects::recentProjectPaths(prefs);
    EXPECT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.first(), temp.filePath("P7.velto"));
    EXPECT_FALSE(recent.contains(book));
}

TEST_F(RecentProjectsTest, MissingProjectsAreHiddenUntilForgotten)
{
    const QString gone = project("Gone.velto");
    const QString kept = project("Kept.velto");
    RecentProjects::rememberRecentProject(prefs, gone);
    RecentProjects::rememberRecentProject(prefs, kept);
    // Only the manifest goes; the folder itself stays, and that is enough to hide the project.
    QFile::remove(gone + "/velto.json");
    EXPECT_EQ(RecentProjects::recentProjectPaths(prefs), QStringList{kept});
    // The stored list still has both entries, so reading it must not prune. Only
    // forgetRecentProject removes one, and it has to work for a project that is no longer
    // complete.
    EXPECT_EQ(prefs.stringList("recentProjectPaths")->size(), 2);
    EXPECT_EQ(RecentProjects::lastRecentProjectURL(prefs), kept);
    RecentProjects::forgetRecentProject(prefs, gone);
    EXPECT_EQ(prefs.stringList("recentProjectPaths"), QStringList{kept});
}

TEST_F(RecentProjectsTest, BookmarksCoverFilesInsideRememberedFolders)
{
    const QString folder = temp.filePath("Library");
    QDir().mkpath(folder + "/sub");
    QFile file(folder + "/sub/refs.bib");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_FALSE(SecurityBookmarks::hasSecurityBookmark(prefs, folder + "/sub/refs.bib"));
    SecurityBookmarks::saveSecurityBookmark(prefs, folder);
    SecurityBookmarks::saveSecurityBookmark(prefs, folder + "/sub");
    EXPECT_TRUE(SecurityBookmarks::hasSecurityBookmark(prefs, folder + "/sub/refs.bib"));
    // The path continues as "Libraryish", which begins with the same text as the remembered folder
    // but is a different one. Matching has to stop at a path separator.
    EXPECT_FALSE(SecurityBookmarks::hasSecurityBookmark(prefs, folder + "ish/refs.bib"));
    EXPECT_EQ(SecurityBookmarks::resolveBookmarkedURL(prefs, folder + "/sub/refs.bib"), folder + "/sub/refs.bib");
    // Lying inside a remembered folder isn't enough to resolve; the file must exist too.
    EXPECT_EQ(SecurityBookmarks::resolveBookmarkedURL(prefs, folder + "/sub/missing.bib"), std::nullopt);
    // The subfolder was already covered by its parent, yet it keeps an entry of its own.
    EXPECT_EQ(SecurityBookmarks::securityBookmarkPaths(prefs), (QStringList{folder, folder + "/sub"}));

    // A remembered folder that moved away behind a link is remembered
    // again at its new place.
    const QString shelf = temp.filePath("Shelf");
    QDir().mkpath(shelf);
    SecurityBookmarks::saveSecurityBookmark(prefs, shelf);
    // The rename must come first, since the link takes over the path that the folder leaves free.
    ASSERT_TRUE(QDir().rename(shelf, temp.filePath("Moved")));
    ASSERT_TRUE(QFile::link(temp.filePath("Moved"), shelf));
    EXPECT_EQ(SecurityBookmarks::resolveBookmarkedURL(prefs, shelf), temp.filePath("Moved"));
    EXPECT_TRUE(SecurityBookmarks::securityBookmarkPaths(prefs).contains(temp.filePath("Moved")));
}
