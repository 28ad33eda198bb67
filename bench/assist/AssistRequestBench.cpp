// The time the assistant's request path adds to a server's reply: the same
// chat request sent to the loopback stand-in (tests/app/model/assist/server)
// through AssistantService (settings read, the keyring asked, the request
// built, the reply parsed) and as a bare QNetworkAccessManager POST of the
// same body, in alternating pairs.
//
//     AssistRequestBench [requests]
//
// Prints the median and 90th percentile of both and of the paired
// differences; the goal is a median added time under 5 ms.

#include "tests/app/model/assist/support/FakeAIServer.h"

#include "VeltoCore/cloud/SecretStore.h"
#include "app/model/assist/AssistantService.h"
#include "app/model/assist/HttpChatDialects.h"
#include "app/model/core/Preferences.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velto;

namespace {

// Takes a copy, because sorting would otherwise reorder the caller's samples, which are used for
// two percentiles each.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    // Picks an existing sample at the index rounded down, without interpolating: of 300 values the
    // median is index 149 and the 90th percentile index 269.
    return values.empty() ? 0 : values[size_t(fraction * double(values.size() - 1))];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // At least ten pairs are run; an argument that is not a number counts as 0 and so also gives
    // ten.
    const int count = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    testing::FakeAIServer server;
    if (!server.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.failure()));
        return 1;
    }
    Preferences prefs{QString()};
    prefs.set(Prefs::aiEnabled, true);
    AIProviders::makeCurrent(prefs, AIProvider::local);
    // The server has to be running by now, since its URL goes into the settings that the service
    // will read.
    prefs.set(Prefs::aiLocalEndpoint, server.url().toString());
    AssistantService::Dependencies dependencies;
    dependencies.preferences = &prefs;
    dependencies.secrets = std::make_shared<MemorySecretStore>();
    AssistantService service(dependencies);

    const QString system = QStringLiteral("You are assisting a working scholar. Reply briefly.");
    const QString user = QString(QStringLiteral("A passage of about a page. ")).repeated(80);
    // Uses the same endpoint, model, prompts and limit of 1500 as the service call, so both sides
    // send the same request. It is built once, off the clock, so the cost of building falls on the
    // service side alone.
    const auto built = HttpChatDialects::compatibleChat(server.url().toString(), prefs.get(Prefs::aiLocalModel),
                                                        std::nullopt, {system, user, 1500});
    // std::get throws if the result holds something other than a request, which ends the run
    // before anything is measured.
    const HttpChatDialects::ChatRequest chat = std::get<HttpChatDialects::ChatRequest>(built);
    QNetworkAccessManager bare;
    bare.setCookieJar(nullptr);

    const auto viaService = [&] {
        QElapsedTimer clock;
        clock.start();
        bool done = false;
        QEventLoop loop;
        service.send(system, user, 1500, &loop, [&](const AIReply &) {
            done = true;
            loop.quit();
        });
        // The callback may run before send() returns. Its quit() would then have no effect on a
        // loop not yet started, and exec() would wait for good, so the loop starts only while the
        // reply is outstanding.
        if (!done)
            loop.exec();
        return clock.nsecsElapsed() / 1e6;
    };
    const auto viaBare = [&] {
        QElapsedTimer clock;
        clock.start();
        QNetworkRequest request(chat.url);
        for (const auto &[name, value] : chat.headers)
            request.setRawHeader(name, value);
        QNetworkReply *reply = bare.post(request, chat.body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->readAll();
        // The manager would otherwise keep every reply until it is destroyed itself.
        reply->deleteLater();
        return clock.nsecsElapsed() / 1e6;
    };
    // Twenty unrecorded pairs take up the costs of first use, such as opening connections.
    for (int i = 0; i < 20; ++i) {
        viaService();
        viaBare();
    }
    std::vector<double> ours, theirs, added;
    for (int i = 0; i < count; ++i) {
        double a = 0;
        double b = 0;
        // Odd rounds run the bare request first and even rounds the service, so neither side
        // always gains from going second.
        if (i % 2) {
            b = viaBare();
            a = viaService();
        } else {
            a = viaService();
            b = viaBare();
        }
        ours.push_back(a);
        theirs.push_back(b);
        // Differences are taken pair by pair, so a slow moment that hits both requests largely
        // cancels out. A value is negative when the bare request took longer, and the median of
        // these need not equal the difference of the two medians.
        added.push_back(a - b);
    }
    std::printf("request path over a loopback server's reply, %d paired requests (ms)\n", count);
    std::printf("  AssistantService::send  median %6.3f  p90 %6.3f\n", percentile(ours, 0.5), percentile(ours, 0.9));
    std::printf("  bare QNetworkAccessManager median %6.3f  p90 %6.3f\n", percentile(theirs, 0.5),
                percentile(theirs, 0.9));
    std::printf("  added by the request path median %6.3f  p90 %6.3f  (goal: median under 5)\n",
                percentile(added, 0.5), percentile(added, 0.9));
    return 0;
}
