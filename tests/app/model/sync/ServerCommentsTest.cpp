// Comments the cloud service keeps (posted on the web, announced on the
// control channel) are listed with the document's comments, and resolving
// or deleting one there changes it on the server.

#include "tests/app/model/sync/support/SyncedProject.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/cloud/ServerAPI.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"

namespace velto::testing {
namespace {

using ServerCommentsTest = SyncedProjectFixture;

std::optional<DocComment> serverComment(ProjectModel &model, const QUuid &document)
{
    for (const DocComment &comment : ProjectReview::of(model).comments().commentList(document, true))
        if (comment.source == DocComment::Source::server)
            return comment;
    return std::nullopt;
}

TEST_F(ServerCommentsTest, ACommentPostedOnTheServerIsListedAndActedOnThere)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    // The notice comes on the control channel.
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.model->serverSync()->activity().connected; }));
    const QString document = arrivalID.toString(QUuid::WithoutBraces).toUpper();

    // Someone on the web comments on a passage of the chapter.
    ServerAPI web(link, std::nullopt, ServerAPI::newClientID());
    const ServerOutcome<ServerComment> posted =
        cloudtest::waitFor(web.addComment(document, QStringLiteral("island"), 12, QStringLiteral("Which island?"),
                                          QStringLiteral("Editor on the web")));
    ASSERT_TRUE(posted) << qPrintable(posted.failure().description());

    ASSERT_TRUE(cloudtest::waitUntil([&] { return serverComment(*window.model, arrivalID).has_value(); }));
    const DocComment listed = *serverComment(*window.model, arrivalID);
    EXPECT_EQ(listed.body, QStringLiteral("Which island?"));
    EXPECT_EQ(listed.author, QStringLiteral("Editor on the web"));
    EXPECT_EQ(listed.quote, QStringLiteral("island"));
    EXPECT_FALSE(listed.resolved);
    EXPECT_TRUE(listed.created.isValid());
    EXPECT_EQ(ProjectReview::of(*window.model).comments().openCommentCount() >= 1, true);

    // Resolved here: resolved on the server.
    ProjectComments &comments = ProjectReview::of(*window.model).comments();
    comments.toggleSidecarCommentResolved(listed, true);
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        const QJsonArray held = cloudtest::content(*server, link.projectID).value("comments").toArray();
        return held.size() == 1 && held[0].toObject().value("resolved").toBool();
    }));
    EXPECT_TRUE(serverComment(*window.model, arrivalID)->resolved);

    // Deleted here: gone from the server and from the list.
    comments.deleteSidecarComment(*serverComment(*window.model, arrivalID), [] { return true; });
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return cloudtest::content(*server, link.projectID).value("comments").toArray().isEmpty();
    }));
    EXPECT_TRUE(cloudtest::waitUntil([&] { return !serverComment(*window.model, arrivalID).has_value(); }));
}

} // namespace
} // namespace velto::testing
