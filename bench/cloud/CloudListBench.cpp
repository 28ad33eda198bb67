// Lists an account of many cloud projects as the welcome window does:
// the account store loads the list from the cloud test server (request,
// decoding, sorting; its copy on disk is written on a worker), where each project stands on this
// computer is worked out on a worker, and the rows' status lines are made.
// Reports the median of each step, the longest time the main thread went
// without turning its event loop while the list loaded, and beside them curl fetching
// the same list and jq sorting it.
//
//   CloudListBench [--projects N] [--runs N]
#include "app/model/cloud/CloudProjectRows.h"

#include "VeltoCore/cloud/CloudAccountStore.h"
#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerProjectImporter.h"

#include "support/CloudTestServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace velto;

namespace {

// Takes the word after the first occurrence of `name`. The fallback stands in when the name is
// absent or is the last argument, but not for a value that is no number: `--runs` alone gives 5,
// `--runs abc` gives 0.
int option(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

// Sorts its own copy, so the caller's list keeps the order of the runs. An even count yields the
// upper of the two middle values: of 4 values it returns the third smallest. An empty list gives
// 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// The longest gap between turns of the main thread's event loop while
// `running` holds.
class StallWatch {
public:
    StallWatch()
    {
        // The timer can fire only when the event loop turns, so a late tick means that something
        // held the main thread. Ticks at 1, 2 and 40 ms leave a longest gap of 38 ms. Gaps near
        // the 1 ms interval are just the timer's own pace.
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    // Sets both marks back so that one watch serves every run. `m_last` of 0 is the moment the
    // clock starts, which makes the wait for the first tick count as a gap too.
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_tick.start();
    }
    // Counts the stretch since the last tick as well. Work that blocks right up to this call has
    // had no tick after it, and would be missed if only `m_longest` were returned. Needs a
    // `start()` before it, since the clock has no valid time until then.
    double stopMs()
    {
        m_tick.stop();
        return double(std::max(m_longest, m_clock.nsecsElapsed() - m_last)) / 1e6;
    }

private:
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Turns the event loop until `done` holds, which lets callbacks and timers of the main thread run
// meanwhile. The time limit is looked at between turns, so one long handler can overrun it.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 120000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asks once more, so a condition met in the very last turn still counts as success.
    return done();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int count = option(arguments, QStringLiteral("--projects"), 10000);
    const int runs = option(arguments, QStringLiteral("--runs"), 5);
    QTemporaryDir scratch;

    cloudtest::CloudTestServer server;
    if (!server.running()) {
        std::fprintf(stderr, "the cloud test server did not start: %s\n", qPrintable(server.startError()));
        return 1;
    }
    const QString token = QStringLiteral("bench-session");
    QJsonArray projects;
    // A fixed starting time keeps the generated creation times the same from one launch to the
    // next.
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    // With the default 10000 projects each title occurs four times, since 2500 titles repeat.
    // Every third project is encrypted, and every fiftieth is not attached, which leaves 9800
    // attached. Ids are padded to six digits: 42 becomes `p000042`.
    for (int i = 0; i < count; ++i) {
        projects.append(QJsonObject{{"id", QStringLiteral("p%1").arg(i, 6, 10, QLatin1Char('0'))},
                                    {"title", QStringLiteral("Manuscript %1").arg(i % 2500)},
                                    {"owner", "u-bench"},
                                    {"encrypted", i % 3 == 0},
                                    {"created", start.addSecs(i * 37).toString(Qt::ISODate)},
                                    {"attached", i % 50 != 0}});
    }
    // The ids tie the three lists together: the session's token leads to the account `u-bench`,
    // which owns every project. The token must equal the one saved in the session storage below.
    server.seed(QJsonObject{{"accounts", QJsonArray{QJsonObject{{"id", "u-bench"}, {"email", "bench@example.com"}}}},
                            {"sessions", QJsonArray{QJsonObject{{"token", token}, {"account", "u-bench"}}}},
                            {"projects", projects}});

    // The session is stored before the store exists, so `restore` can find it and no sign-in has
    // to be played through.
    auto storage = std::make_shared<MemoryCloudSessionStorage>();
    storage->save(CloudSession{token, QStringLiteral("bench@example.com"), server.baseURL()});
    CloudAccountStore::Dependencies dependencies;
    dependencies.storage = storage;
    dependencies.cacheFolder = scratch.filePath(QStringLiteral("cache"));
    CloudAccountStore store(dependencies, server.baseURL());
    bool restored = false;
    store.restore([&restored] { restored = true; });
    // The callback tells only that restoring has ended, so whether it led to a signed-in account
    // is asked separately.
    if (!waitFor([&] { return restored; }) || !store.isSignedIn()) {
        std::fprintf(stderr, "the store did not sign in\n");
        return 1;
    }

    // Nothing in this program adds a secret or a working copy, so presence is asked against a
    // store and a folder that start out empty.
    MemorySecretStore secrets;
    ServerProjectImporter::Environment environment;
    environment.secrets = &secrets;
    environment.root = scratch.filePath(QStringLiteral("copies"));

    StallWatch stalls;
    QList<double> loads, presences, rows, longestStalls;
    for (int run = 0; run < runs; ++run) {
        bool loaded = false;
        QElapsedTimer clock;
        stalls.start();
        clock.start();
        store.refreshProjects([&loaded] { loaded = true; });
        waitFor([&] { return loaded; });
        // Read before the watch is stopped, so that stopping it adds nothing to the load time.
        loads << clock.nsecsElapsed() / 1e6;
        longestStalls << stalls.stopMs();
        // Checks the count before anything else is timed, so a failed or partial load ends the run
        // instead of passing as a fast one. A list that is not there at all is printed as -1.
        if (!store.projects() || store.projects()->size() != count) {
            std::fprintf(stderr, "the list holds %lld projects, not %d\n",
                         store.projects() ? qlonglong(store.projects()->size()) : -1LL, count);
            return 1;
        }
        // Where each stands, on a worker, as the list does.
        const QList<CloudProjectSummary> list = *store.projects();
        // The list and the address are copied on the main thread first; the worker reads these
        // copies and does not touch the store.
        const QUrl url = store.activeBaseURL();
        bool computed = false;
        int notDownloaded = 0;
        clock.restart();
        QThreadPool::globalInstance()->start([&] {
            // Counted in a variable of the worker's own. Each comparison adds 0 or 1, and the sum
            // is handed over by value at the end.
            int found = 0;
            for (const CloudProjectSummary &project : list)
                found += ServerProjectImporter::presence(project, url, environment).kind
                         == ServerProjectImporter::CloudProjectPresence::Kind::notDownloaded;
            // `app` lives in the main thread, so this call is queued there. Both results are
            // therefore written by the thread that polls `computed`, and no lock is needed.
            QMetaObject::invokeMethod(&app, [&, found] {
                notDownloaded = found;
                computed = true;
            });
        });
        waitFor([&] { return computed; });
        // Includes handing the job to the pool and the way back through the event loop, not just
        // the presence checks.
        presences << clock.nsecsElapsed() / 1e6;
        // The menu's rows.
        clock.restart();
        // The twins are worked out once for the whole list and then passed to each row; their cost
        // is part of the time measured.
        const std::optional<QList<CloudProjectSummary>> attached = store.attachedProjects();
        const CloudProjectRows::TitleTwins twins = CloudProjectRows::titleTwins(*attached);
        qsizetype characters = 0;
        for (const CloudProjectSummary &project : *attached)
            characters += CloudProjectRows::statusLine(project, std::nullopt, twins).size()
                          + CloudProjectRows::iconName(project, std::nullopt).size();
        rows << clock.nsecsElapsed() / 1e6;
        // The data are the same in every run, so the counts are printed once.
        if (run == 0)
            std::printf("%d projects (%lld attached, %d downloadable, %lld characters of status)\n", count,
                        qlonglong(attached->size()), notDownloaded, qlonglong(characters));
    }

    // The yardstick: the same request by curl, sorted by jq.
    QList<double> reference;
    const QString url = server.baseURL().toString() + QStringLiteral("/api/account/projects");
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        QProcess shell;
        // A shell is needed for the pipe, and its start and those of curl and jq are part of the
        // time. `arg(token, url)` fills both places in one pass, so a percent sign in the address
        // is not taken for another place. ISO times in UTC sort as text in order of time, and
        // `reverse` puts the newest first.
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                           QStringLiteral("curl -s -H 'Cookie: velto_session=%1' '%2' | jq -c "
                                                          "'sort_by(.created) | reverse' > /dev/null")
                                               .arg(token, url)});
        shell.waitForFinished(120000);
        reference << clock.nsecsElapsed() / 1e6;
    }

    // All figures are in milliseconds, converted from nanoseconds where they were taken.
    std::printf("list load (request, decoding, sorting):            median %.1f ms\n", median(loads));
    std::printf("presence of every project (worker):                 median %.1f ms\n", median(presences));
    std::printf("status lines and icons of the rows:                 median %.1f ms\n", median(rows));
    std::printf("longest main-thread stall while the list loads:     median %.1f ms\n", median(longestStalls));
    std::printf("curl + jq sort of the same list:                    median %.1f ms\n", median(reference));
    return 0;
}
