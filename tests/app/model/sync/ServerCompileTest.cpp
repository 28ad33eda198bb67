// A shared project's manuscript compiled on the cloud service through its
// own route, as a polled job, with the window's Cancel reaching the job.

#include "tests/app/model/sync/support/SyncedProject.h"

#include "app/model/cloud/CloudCompile.h"

namespace velto::testing {
namespace {

using ServerCompileTest = SyncedProjectFixture;

// One CloudCompile object serves both runs, so the cancelled second run also shows that the first
// run's document doesn't linger as its output.
TEST_F(ServerCompileTest, ASharedProjectCompilesOnTheServerAndCanBeCancelled)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    CloudCompile compile(*window.model);
    ASSERT_EQ(compile.route(), CloudCompile::Route::project);
    EXPECT_TRUE(CloudCompile::manuscript(*window.model).contains(QStringLiteral("Arrival")));

    cloud::CompileOptions options;
    options.format = cloud::CompileFormat::docx;
    options.title = QStringLiteral("The Harbour");
    compile.start(options);
    EXPECT_TRUE(compile.isRunning());
    // The job goes on after start() returns, so its result is read only once isRunning() turns
    // false, within a minute.
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !compile.isRunning(); }, 60000));
    ASSERT_TRUE(compile.output()) << qPrintable(compile.failure().value_or(QString()));
    EXPECT_EQ(compile.output()->suggestedName, QStringLiteral("The Harbour.docx"));
    // A docx is a ZIP archive, which begins with the bytes PK; an error page or JSON body would
    // fail here.
    EXPECT_TRUE(compile.output()->data.startsWith("PK"));
    const QString jobs = QStringLiteral("/api/p/%1/compile/jobs").arg(link.projectID);
    // Polling must not submit the job again. This is counted before the second start, which posts
    // one more.
    EXPECT_EQ(cloudtest::requests(*server, QStringLiteral("POST"), jobs).size(), 1);

    // A job the service keeps waiting: Cancel ends it here and there.
    server->post(QStringLiteral("/__test/job-script"), QJsonObject{{"statuses", QJsonArray{"queued"}}});
    compile.start(options);
    // Cancelling only after the queued state shows means the service already has a job for the
    // DELETE to name.
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return compile.progressText() == QStringLiteral("Waiting for a free compile slot\u2026");
    }, 20000)) << qPrintable(compile.progressText());
    compile.cancel();
    // These checks don't wait: cancel() must settle the local state before it returns, and it
    // counts as a failure.
    EXPECT_FALSE(compile.isRunning());
    EXPECT_FALSE(compile.output());
    EXPECT_TRUE(compile.failure());
    // The request reaches the server later, so its log is polled. The added slash matches a single
    // job's path, not the collection's.
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        for (const QJsonValue &entry : server->log())
            if (entry.toObject().value("method").toString() == QStringLiteral("DELETE")
                && entry.toObject().value("path").toString().startsWith(jobs + u'/'))
                return true;
        return false;
    }));
}

} // namespace
} // namespace velto::testing
