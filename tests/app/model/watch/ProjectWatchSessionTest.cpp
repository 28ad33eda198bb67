// The folder watching a project model starts at every opening and stops at
// closing, with real inotify on temporary folders.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/watch/ProjectWatchSession.h"

using namespace velto;
using namespace velto::testing;

namespace {

class ProjectWatchSessionTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        session().setLatencies(20, 400);
        session().setManifestCheck([this] { ++manifestChecks; });
        model->services().scheduleBibliographyReload = [this] { ++bibliographyReloads; };
        QObject::connect(&session(), &ProjectWatchSession::researchReconciled, &counting,
                         [this](int added, int relinked) { reconciled.append({added, relinked}); });
    }
    ProjectWatchSession &session() const { return ProjectWatchSession::of(*model); }
    bool hasItemFor(const QString &fileName) const
    {
        const auto flat = model->root().flattened(0);
        return std::any_of(flat.cbegin(), flat.cend(), [&](const auto &entry) { return entry.first.fileName == fileName; });
    }

    int manifestChecks = 0;
    int bibliographyReloads = 0;
    QList<std::pair<int, int>> reconciled;
    QObject counting;
};

} // namespace

TEST_F(ProjectWatchSessionTest, ChangesOnDiskReachTheirFollowUps)
{
    writeFile(QStringLiteral("Research/paper.pdf"), "%PDF");
    // What an interrupted move left is cleared when the project opens.
    writeFile(QStringLiteral(".velto-staging/half-moved.pdf"), "half");
    open({folder(QStringLiteral("Research"), {resource(QStringLiteral("Paper"), QStringLiteral("Research/paper.pdf"))})});
    ASSERT_TRUE(session().isWatching());
    EXPECT_FALSE(QFile::exists(projectFolder + QStringLiteral("/.velto-staging/half-moved.pdf")));

    // Any "velto.json", at any depth, is a manifest change; hidden names are not.
    writeFile(QStringLiteral("deep/er/velto.json"), "{}");
    writeFile(QStringLiteral(".hidden-note"), "x");
    ASSERT_TRUE(waitUntil([&] { return manifestChecks > 0; }));
    spin(100);
    EXPECT_EQ(manifestChecks, 1);
    EXPECT_EQ(bibliographyReloads, 0);

    // Bibliography files, BibTeX or CSL JSON, anywhere.
    writeFile(QStringLiteral("Bibliography/refs.json"), "[]");
    ASSERT_TRUE(waitUntil([&] { return bibliographyReloads > 0; }));

    // A burst of Research files, one of them the moved paper: one
    // reconciliation after the burst, which relinks it and takes in the rest.
    ASSERT_TRUE(QDir(projectFolder).mkpath(QStringLiteral("Research/Moved")));
    ASSERT_TRUE(QFile::rename(projectFolder + QStringLiteral("/Research/paper.pdf"),
                              projectFolder + QStringLiteral("/Research/Moved/paper.pdf")));
    for (int i = 0; i < 5; ++i)
        writeFile(QStringLiteral("Research/Moved/page-%1.png").arg(i), "png");
    ASSERT_TRUE(waitUntil([&] { return !reconciled.isEmpty(); }));
    spin(600);
    ASSERT_EQ(reconciled.size(), 1);
    EXPECT_EQ(reconciled.first().second, 1);
    EXPECT_TRUE(hasItemFor(QStringLiteral("Research/Moved/paper.pdf")));
    EXPECT_TRUE(hasItemFor(QStringLiteral("Research/Moved/page-4.png")));
}

TEST_F(ProjectWatchSessionTest, OnlyTheProjectNowOpenIsWatchedAndClosingStopsIt)
{
    open({});
    const QString first = projectFolder;
    const QString other = temp.filePath(QStringLiteral("Other.velto"));
    QDir().mkpath(other);
    model->adoptProject(other, {});
    ASSERT_TRUE(session().isWatching());
    EXPECT_EQ(session().watchers().folderWatcher()->root(), other);

    // The previous project's changes reach nothing; the open one's do.
    writeFile(QStringLiteral("velto.json"), "{}");
    spin(200);
    EXPECT_EQ(manifestChecks, 0);
    QFile manifest(other + QStringLiteral("/velto.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write("{}");
    manifest.close();
    ASSERT_TRUE(waitUntil([&] { return manifestChecks == 1; }));

    // A window without a project, and a closed window, watch nothing.
    model->adoptProject(QString(), {});
    EXPECT_FALSE(session().isWatching());
    model->adoptProject(first, {});
    EXPECT_TRUE(session().isWatching());
    model->windowWillClose();
    EXPECT_FALSE(session().isWatching());
    writeFile(QStringLiteral("velto.json"), "{ }");
    spin(200);
    EXPECT_EQ(manifestChecks, 1);
}
