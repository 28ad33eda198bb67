// Manifests decoded once are reused only while their file is the same file
// in the same, settled state.
#include "VeltoCore/mcp/ManifestCache.h"
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "support/McpFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>

using velto::VeltoMCPWorkspace;
using velto::WorkspaceFiles::FileIdentity;
using mcptest::call;
using mcptest::doc;

namespace {

FileIdentity identity(qint64 size, qint64 secondsAgo)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    FileIdentity id;
    id.inode = 42;
    id.size = size;
    id.modifiedNanoseconds = (qint64(now.tv_sec) - secondsAgo) * 1000000000;
    id.changedNanoseconds = id.modifiedNanoseconds;
    return id;
}

} // namespace

TEST(ManifestCache, KeepsOnlySettledFilesAndAnswersOnlyForTheSameState)
{
    velto::ManifestCache cache;
    velto::ProjectManifest manifest;
    manifest.title = "Kept";
    cache.store("/p/velto.json", identity(10, 60), manifest);
    ASSERT_TRUE(cache.find("/p/velto.json", identity(10, 60)).has_value());
    EXPECT_EQ(cache.find("/p/velto.json", identity(10, 60))->title, "Kept");
    EXPECT_FALSE(cache.find("/p/velto.json", identity(11, 60)).has_value());
    EXPECT_FALSE(cache.find("/p/velto.json", identity(10, 61)).has_value());
    EXPECT_FALSE(cache.find("/q/velto.json", identity(10, 60)).has_value());

    // Written a moment ago: a same-size rewrite in the same clock tick would
    // look identical, so it is not kept.
    cache.store("/r/velto.json", identity(10, 0), manifest);
    EXPECT_FALSE(cache.find("/r/velto.json", identity(10, 0)).has_value());
}

TEST(ManifestCache, AWorkspaceSeesEveryRewriteOfTheManifest)
{
    QTemporaryDir dir;
    const QJsonArray items{doc("A0000000-0000-4000-8000-000000000001", "One", "one.md")};
    const QString project = mcptest::writeProject(dir.path(), "M.velto", "First", items);
    const VeltoMCPWorkspace workspace({project}, {});
    EXPECT_TRUE(call(workspace, "get_binder").text.startsWith("Project: First\n"));
    // Same size, moments later, in place.
    mcptest::writeProject(dir.path(), "M.velto", "Other", items);
    EXPECT_TRUE(call(workspace, "get_binder").text.startsWith("Project: Other\n"));
    mcptest::writeProject(dir.path(), "M.velto", "Third", items);
    EXPECT_TRUE(call(workspace, "search_project", {{"query", "x"}}).text.endsWith(" in Third."));
}
