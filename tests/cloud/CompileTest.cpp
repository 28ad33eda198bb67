/*
 * Checks what a compile request carries, how a reply becomes an output or an error, and how a
 * polled compile job ends. ScriptedJob gives CompileJobRunner::run lambdas in place of a network:
 * each poll takes the next scripted answer, waits are noted instead of slept through, and the
 * tests compare what was recorded. ServerCompileTest sends compiles through ServerAPI to a
 * CloudTestServer and reads the server's log to see what went out. Those tests need pandoc and are
 * skipped without it.
 */
#include "VeltoCore/cloud/CompileJobRunner.h"
#include "VeltoCore/cloud/CompileRecords.h"
#include "VeltoCore/cloud/ServerAPI.h"

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <deque>

using namespace velto;
using namespace velto::cloudtest;
using namespace std::chrono_literals;

namespace {

HttpAnswer reply(int status, const QByteArray &body, QList<QPair<QByteArray, QByteArray>> headers = {})
{
    HttpAnswer a;
    a.status = status;
    a.body = body;
    a.headers = std::move(headers);
    return a;
}

// `extra` is pasted in just before the closing brace, so it has to begin with a comma and hold
// whole JSON members, as in ,"error":"no fonts".
QByteArray report(const char *status, const char *extra = "")
{
    return QByteArray(R"({"job":"J1","status":")") + status + R"(","stage":"converting","elapsedSeconds":1)" + extra
           + "}";
}

// A job whose polls answer from a script, and what the runner did.
struct ScriptedJob {
    // Needs at least one answer before run, since poll takes the front without looking whether
    // there is one.
    std::deque<HttpAnswer> polls;
    HttpAnswer result = reply(200, "%PDF-1.7", {{"X-Velto-Renderer", "LaTeX"}});
    QList<std::chrono::milliseconds> waits;
    int fetches = 0;
    // Atomic, so the count holds whichever thread the runner calls cancel from.
    std::atomic<int> cancels{0};
    // The raw status words, not the labels shown to a writer.
    QList<QString> progress;

    // The lambdas hold `this`, so the ScriptedJob has to outlive the run that uses them.
    CompileJobRunner::Requests requests()
    {
        CompileJobRunner::Requests r;
        r.submit = [] { return ServerOutcome<HttpAnswer>(reply(200, R"({"job":"J1"})")); };
        r.poll = [this](const QString &) {
            // Copied before the pop, which would leave a reference dangling. The last answer is
            // never removed: a script of queued and done answers queued once and then done for
            // ever, and a script of one answer repeats it.
            HttpAnswer next = polls.front();
            if (polls.size() > 1)
                polls.pop_front();
            return ServerOutcome<HttpAnswer>(next);
        };
        r.fetchResult = [this](const QString &) {
            ++fetches;
            return ServerOutcome<HttpAnswer>(result);
        };
        r.cancel = [this](const QString &) { ++cancels; };
        return r;
    }

    // `cancelAfterWaits` counts from 1, and the default of -1 matches no count of waits. Without a
    // `cancel` the job can end only by what its polls say.
    ServerOutcome<CompileOutput> run(CloudCancellation *cancel = nullptr, int cancelAfterWaits = -1)
    {
        return CompileJobRunner::run(
            requests(), CompileFormat::pdf, "Book", [this](const CompileJobStatus &s) { progress.append(s.status); },
            cancel, [this, cancel, cancelAfterWaits](std::chrono::milliseconds wait) {
                // Returns at once, so a schedule of many seconds costs the test no time. The wait
                // is recorded before the cancel check, so the wait during which the job is
                // cancelled is counted too.
                waits.append(wait);
                if (cancel && waits.size() == cancelAfterWaits)
                    cancel->cancel();
                return cancel && cancel->isCancelled();
            });
    }
};

} // namespace

TEST(CompileRecordsTest, RequestFieldsStemsAndTexts)
{
    // The empty authors text is left out, and so are the renderer and the header includes, which
    // are set here but do not go with a Word file.
    CompileOptions docx{CompileFormat::docx, true, false, QString("T"), QString(""), PDFRenderer::latex, QString("\\x")};
    EXPECT_EQ(docx.requestFields(), (QJsonObject{{"format", "docx"}, {"toc", true}, {"numberSections", false},
                                                 {"syntax", "markdown"}, {"title", "T"}}));
    CompileOptions typst{CompileFormat::pdf, false, true, std::nullopt, QString("Ann"), PDFRenderer::typst, QString("\\x")};
    EXPECT_EQ(typst.requestFields(), (QJsonObject{{"format", "pdf"}, {"toc", false}, {"numberSections", true},
                                                  {"syntax", "markdown"}, {"authors", "Ann"}, {"renderer", "typst"}}));
    // The same options, with only the renderer changed: header includes go out for LaTeX, while
    // the Typst request above had to do without them.
    typst.renderer = PDFRenderer::latex;
    EXPECT_EQ(typst.requestFields().value("headerIncludes").toString(), "\\x");

    // The stem is trimmed first, then each slash, colon, backslash and quote becomes a hyphen. A
    // missing title and one of blanks both fall back to Manuscript, and letters outside ASCII
    // stay.
    const struct {
        std::optional<QString> title;
        const char *stem;
    } stems[] = {{std::nullopt, "Manuscript"}, {QString("   "), "Manuscript"},
                 {QString("  A/B: c\\d\"e  "), "A-B- c-d-e"}, {QString("Él"), "Él"}};
    for (const auto &s : stems) {
        CompileOptions o;
        o.title = s.title;
        EXPECT_EQ(o.fileStem(), QString::fromUtf8(s.stem));
    }
    CompileOptions blank;
    blank.title = QString("   ");
    EXPECT_EQ(blank.requestFields().value("title").toString(), "   ") << "a title of blanks is sent untrimmed";

    // Only m1 has a severity and only m2 a line. The text expected below calls a diagnostic
    // without a severity an error, names a line only where there is one, and stops after four, so
    // m5 and m6 do not show.
    QList<CompileDiagnostic> six;
    for (int i = 1; i <= 6; ++i)
        six.append({i == 1 ? std::optional<QString>("warning") : std::nullopt, QString("m%1").arg(i),
                    i == 2 ? std::optional<qint64>(7) : std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(CompileError::ofDiagnostics(six).errorDescription(),
              "warning: m1\nerror (line 7): m2\nerror: m3\nerror: m4");
    EXPECT_EQ(CompileError::ofDiagnostics({}).errorDescription(), "The document could not be compiled.");

    // The label follows the status here: the stage says typesetting, yet a queued job is still
    // waiting for a slot.
    const auto queued = CompileJobStatus::fromJson(R"({"job":"J","status":"queued","stage":"typesetting","elapsedSeconds":0})");
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->label(), "Waiting for a free compile slot…");
    // A report without its stage, or without its elapsed seconds, is no report at all rather than
    // one with defaults.
    EXPECT_FALSE(CompileJobStatus::fromJson(R"({"job":"J","status":"queued","elapsedSeconds":0})"));
    EXPECT_FALSE(CompileJobStatus::fromJson(R"({"job":"J","status":"queued","stage":"x"})"));
}

TEST(CompileRecordsTest, CompileRepliesBecomeOutputsOrErrors)
{
    // The header name is in lower case here and must be found all the same.
    auto out = CompileResponse::output(reply(200, "%PDF", {{"x-velto-renderer", "LaTeX"}}), CompileFormat::pdf, "Book");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->suggestedName, "Book.pdf");
    EXPECT_EQ(out->renderer, PDFRenderer::latex);
    EXPECT_FALSE(CompileResponse::output(reply(200, "PK", {{"X-Velto-Renderer", "pdflatex"}}), CompileFormat::docx, "B")->renderer);
    // Typst source comes wrapped in a JSON object and is taken from its text field. The bare
    // source in the next check is malformed, even with status 200.
    EXPECT_EQ(CompileResponse::output(reply(200, R"({"text":"= Hi"})"), CompileFormat::typ, "B")->data, "= Hi");
    EXPECT_EQ(CompileResponse::output(reply(200, "= Hi"), CompileFormat::typ, "B").failure().compile->kind,
              CompileError::Kind::malformed);

    // The status picks the kind of error and the body only fills it in. A 422 with an empty body
    // still counts as a compile failure, with no diagnostics, and a 502 with an empty body gets a
    // sentence made from its status.
    const struct {
        int status;
        QByteArray body;
        CompileError expected;
    } failures[] = {
        {422, "", CompileError::ofDiagnostics({})},
        {422, R"({"diagnostics":[{"message":"bad","line":3}]})",
         CompileError::ofDiagnostics({{std::nullopt, "bad", 3, std::nullopt, std::nullopt}})},
        {409, "", CompileError::superseded()},
        {401, "", CompileError::signInRequired()},
        {500, R"({"error":"down"})", CompileError::ofServer(500, "down")},
        {502, "", CompileError::ofServer(502, "The server answered HTTP 502.")},
    };
    for (const auto &f : failures)
        EXPECT_EQ(*CompileResponse::output(reply(f.status, f.body), CompileFormat::pdf, "B").failure().compile, f.expected)
            << f.status;

    const CompileOutput written{"bytes", CompileFormat::docx, "Book.docx", std::nullopt};
    const auto first = written.writeTemporary();
    const auto second = written.writeTemporary();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second) << "every output gets a folder of its own";
    QFile file(*first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "bytes");
    // Deletes the whole folder around each file, which is right only as long as writeTemporary
    // gives every output its own.
    for (const QString &path : {*first, *second})
        QDir(QFileInfo(path).path()).removeRecursively();
}

TEST(CompileJobRunnerTest, PollsOnTheWaitScheduleUntilTheJobIsDone)
{
    ScriptedJob job;
    job.polls = {reply(200, report("queued")), reply(200, report("queued")), reply(200, report("running")),
                 reply(200, report("done"))};
    const auto out = job.run();
    ASSERT_TRUE(out) << qPrintable(out.failure().description());
    // A wait comes before each poll, the first included, so four polls make four waits, each 500
    // ms longer than the last.
    EXPECT_EQ(job.waits, (QList<std::chrono::milliseconds>{1000ms, 1500ms, 2000ms, 2500ms}));
    // A status that repeats is told again, while the final done is not told as progress.
    EXPECT_EQ(job.progress, (QList<QString>{"queued", "queued", "running"}));
    EXPECT_EQ(job.fetches, 1);
    EXPECT_EQ(out->renderer, PDFRenderer::latex);

    // Seven polls show the ceiling: the waits grow to 3000 ms and stay there.
    ScriptedJob longer;
    longer.polls.assign(6, reply(200, report("running")));
    longer.polls.push_back(reply(200, report("done")));
    ASSERT_TRUE(longer.run());
    EXPECT_EQ(longer.waits, (QList<std::chrono::milliseconds>{1000ms, 1500ms, 2000ms, 2500ms, 3000ms, 3000ms, 3000ms}));
}

TEST(CompileJobRunnerTest, HowAJobEnds)
{
    // A 404 ends the job though its body is a readable queued report, and a 401 asks for sign-in
    // though its body is not one. A failed report becomes a 422 error: an empty diagnostics list
    // gives way to the error text, and with neither there is a fixed sentence.
    const struct {
        HttpAnswer poll;
        ServerFailure::Kind kind;
        std::optional<CompileError> error;
    } endings[] = {
        {reply(404, report("queued")), ServerFailure::Kind::compile,
         CompileError::ofServer(404, "The compile job expired on the server before it finished.")},
        {reply(200, "not a report"), ServerFailure::Kind::compile, CompileError::malformed()},
        {reply(401, "not a report"), ServerFailure::Kind::compile, CompileError::signInRequired()},
        {reply(200, report("failed")), ServerFailure::Kind::compile,
         CompileError::ofServer(422, "The document could not be compiled.")},
        {reply(200, report("failed", R"(,"diagnostics":[],"error":"no fonts")")), ServerFailure::Kind::compile,
         CompileError::ofServer(422, "no fonts")},
        {reply(200, report("failed", R"(,"diagnostics":[{"message":"m"}])")), ServerFailure::Kind::compile,
         CompileError::ofDiagnostics({{std::nullopt, "m", std::nullopt, std::nullopt, std::nullopt}})},
        {reply(200, report("cancelled")), ServerFailure::Kind::cancelled, std::nullopt},
    };
    for (const auto &e : endings) {
        ScriptedJob job;
        job.polls = {e.poll};
        const auto out = job.run();
        ASSERT_FALSE(out);
        EXPECT_EQ(out.failure().kind, e.kind);
        // A cancelled job carries no compile error to compare, only its kind.
        if (e.error) {
            EXPECT_EQ(*out.failure().compile, *e.error);
        }
        EXPECT_EQ(job.fetches, 0);
    }
    // A failing status with a report in its body is still a report.
    ScriptedJob lenient;
    lenient.polls = {reply(500, report("queued")), reply(200, report("done"))};
    EXPECT_TRUE(lenient.run());
}

TEST(CompileJobRunnerTest, CancellingDuringAWaitEndsTheJobOnTheServiceOnce)
{
    ScriptedJob job;
    // This one answer repeats, so the job would stay queued for ever and only the cancel can end
    // it.
    job.polls = {reply(200, report("queued"))};
    CloudCancellation cancel;
    const auto out = job.run(&cancel, 3);
    ASSERT_FALSE(out);
    EXPECT_EQ(out.failure().kind, ServerFailure::Kind::cancelled);
    // The third wait is the one that is cancelled, so no fourth may follow.
    EXPECT_EQ(job.waits.size(), 3);
    EXPECT_EQ(job.cancels, 1);
}

namespace {

class ServerCompileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        // Skipping leaves SetUp here, before the project is seeded, and the test body does not
        // run.
        if (QStandardPaths::findExecutable("pandoc").isEmpty())
            GTEST_SKIP() << "pandoc is missing";
        project = seedProject(server, "P1");
    }
    CloudTestServer server;
    TestProject project;
};

} // namespace

TEST_F(ServerCompileTest, ProjectCompilesDirectlyAndAsJobs)
{
    const ServerAPI api(ownerLink(server, project), std::nullopt, ServerAPI::newClientID());
    CompileOptions options{CompileFormat::docx, false, false, QString("My Book"), std::nullopt, PDFRenderer::typst, {}};
    const auto direct = std::move(api.compile("# One\n\nText.\n", options)).wait();
    ASSERT_TRUE(direct) << qPrintable(direct.failure().description());
    // PK opens every ZIP archive, and a docx file is one.
    EXPECT_TRUE(direct->data.startsWith("PK")) << "a Word file from pandoc";
    EXPECT_EQ(direct->suggestedName, "My Book.docx");
    const QJsonObject sent = bodyOf(requests(server, "POST", "/api/p/P1/compile")[0]);
    EXPECT_EQ(sent.value("markdown").toString(), "# One\n\nText.\n");
    // The options name Typst, but a Word request must not mention a renderer.
    EXPECT_FALSE(sent.contains("renderer"));

    server.post("/__test/job-script", QJsonObject{{"statuses", QJsonArray{"queued", "done"}}});
    QList<QString> seen;
    const auto viaJob = api.compileViaJob("# Two\n", options, [&](const CompileJobStatus &s) { seen.append(s.label()); });
    ASSERT_TRUE(viaJob) << qPrintable(viaJob.failure().description());
    EXPECT_TRUE(viaJob->data.startsWith("PK"));
    // One label for two polls, because done is not reported as progress.
    EXPECT_EQ(seen, QList<QString>{"Waiting for a free compile slot…"});

    // The writer cancels while the job waits: one DELETE ends it.
    server.post("/__test/job-script", QJsonObject{{"statuses", QJsonArray{"queued"}}});
    CloudCancellation cancel;
    // compileViaJob blocks this thread, so the cancel has to come from another one. At 300 ms it
    // falls within the first wait of 1000 ms.
    std::unique_ptr<QThread> canceller(QThread::create([&] {
        QThread::msleep(300);
        cancel.cancel();
    }));
    canceller->start();
    const auto cancelled = api.compileViaJob("# Three\n", options, {}, &cancel);
    // Joined before the assertions: a failed ASSERT returns at once, and the thread still refers
    // to `cancel` on this stack.
    canceller->wait();
    ASSERT_FALSE(cancelled);
    EXPECT_EQ(cancelled.failure().kind, ServerFailure::Kind::cancelled);
    // The DELETE may reach the log after compileViaJob has returned, so the log is read again
    // until it shows one.
    ASSERT_TRUE(waitUntil([&] {
        QJsonArray deletes;
        for (const QJsonValue &entry : server.log()) {
            if (entry["method"].toString() == "DELETE" && entry["path"].toString().contains("/compile/jobs/"))
                deletes.append(entry);
        }
        return deletes.size() == 1;
    }, 5000));
}

// A job identifier from the server is one path segment, whatever it holds.
TEST_F(ServerCompileTest, AJobIdentifierNeverLeavesItsSegment)
{
    const ServerAPI api(ownerLink(server, project), std::nullopt, ServerAPI::newClientID());
    answerJson(server, "POST /api/p/:id/compile/jobs", 200, QJsonObject{{"job", "../../x"}});
    CompileOptions options{CompileFormat::docx, false, false, std::nullopt, std::nullopt, PDFRenderer::typst, {}};
    const auto out = api.compileViaJob("# One\n", options, {});
    ASSERT_FALSE(out);
    EXPECT_EQ(out.failure().compile->message, CompileJobRunner::expiredMessage());
    // Left unescaped, the path would resolve to /api/p/P1/x, another route of the project. With
    // its slashes as %2F the identifier names a job the server does not know, which ends as
    // expired.
    EXPECT_EQ(server.log().last()["rawPath"].toString(), "/api/p/P1/compile/jobs/..%2F..%2Fx");
}
