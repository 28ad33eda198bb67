// A project of this computer compiled on the cloud service through the
// signed-in account: packed, uploaded once, compiled as a job, discarded;
// signed out, the route is not offered.

#include "app/model/cloud/CloudCompile.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"

#include "CloudViewsFixture.h"

#include <QProcess>

using namespace velto;
using namespace velto::cloudtest;

namespace {

using CloudCompileTest = CloudViewsFixture;

// Follows one project from the local copy to the finished file, then counts the requests in the
// server's log to show that the work was done once.
TEST_F(CloudCompileTest, AProjectOfThisComputerCompilesAsAPackageOfTheSignedInAccount)
{
    // The sample is copied into the fixture's folder, so opening it cannot change the original.
    const QString project = root.filePath(QStringLiteral("Sample.velto"));
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(VELTO_SAMPLE_PROJECT), project});
    ASSERT_TRUE(copy.waitForFinished(30000));
    ProjectModel model;
    ProjectStorage storage(model);
    storage.openProject(project);
    // A finished cp process may still have failed, so the test goes on only if a project is really
    // open.
    ASSERT_FALSE(model.projectURL().isEmpty());

    CloudCompile compile(model, services.get());
    // The same object answers none before the sign-in and package after it, so the route has to
    // follow the account's present state and not the state at construction.
    EXPECT_EQ(compile.route(), CloudCompile::Route::none);
    signIn(services->store());
    ASSERT_EQ(compile.route(), CloudCompile::Route::package);

    cloud::CompileOptions options;
    options.format = cloud::CompileFormat::docx;
    compile.start(options);
    ASSERT_TRUE(waitUntil([&] { return !compile.isRunning(); }, 60000));
    ASSERT_TRUE(compile.output()) << qPrintable(compile.failure().value_or(QString()));
    // A docx file is a ZIP archive, and those begin with the letters PK.
    EXPECT_TRUE(compile.output()->data.startsWith("PK"));
    EXPECT_EQ(compile.output()->suggestedName, QStringLiteral("Manuscript.docx"));

    // One upload, one job, and the package discarded after it.
    int uploads = 0;
    int jobs = 0;
    int discards = 0;
    for (const QJsonValue &entry : server.log()) {
        const QString method = entry.toObject().value("method").toString();
        const QString path = entry.toObject().value("path").toString();
        // Each comparison adds 0 or 1. The upload path ends in /package and the job path in /jobs,
        // so no request counts as both.
        uploads += method == u"POST" && path.endsWith(u"/api/compile/package");
        jobs += method == u"POST" && path.endsWith(u"/jobs");
        discards += method == u"DELETE" && path.contains(u"/api/compile/package/") && !path.contains(u"/jobs");
    }
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(jobs, 1);
    // The DELETE may reach the log after the compile has reported its end, so the log is read
    // afresh until it shows up.
    EXPECT_TRUE(waitUntil([&] {
        for (const QJsonValue &entry : server.log())
            if (entry.toObject().value("method").toString() == u"DELETE"
                && !entry.toObject().value("path").toString().contains(u"/jobs"))
                return true;
        return false;
    }));
    Q_UNUSED(discards);
}

} // namespace
