/*
 * Drives CloudAccountAPI against a running test server and checks both directions: the request
 * that leaves, read back from the server's log, and the outcome that a given answer turns into.
 * The fixture's tests pass a call to run(), which waits for its completion and returns the
 * outcome. Answers the server would not give by itself are injected before the call that takes
 * them. An injected answer serves the next request of its route, so the order of injection and
 * call matters. The TLS test at the end builds its own server and awaits its outcomes directly.
 */
#include "VeltoCore/cloud/CloudAccountAPI.h"

#include "support/Await.h"
#include "support/CloudTestServer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "VeltoCore/foundation/Unicode.h"

using namespace velto;
using cloudtest::await;

namespace {

// gtest builds a new fixture object for every test, so server, log and session start afresh each
// time. The server is declared first because members are initialised in that order and both the
// client and the session read its base URL.
class CloudAccountAPITest : public ::testing::Test {
protected:
    // The seeded token and account are the ones the session member carries, so calls with that
    // session are signed in from the start. The log is cleared last, which lets the tests count
    // requests from zero. If the server isn't running, the fatal assertion also keeps the test's
    // body from being run.
    void SetUp() override
    {
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        server.seed(QJsonObject{
            {"accounts", QJsonArray{QJsonObject{{"id", "u1"}, {"email", "w@example.org"}}}},
            {"sessions", QJsonArray{QJsonObject{{"token", "tok1"}, {"account", "u1"}}}}});
        server.clearLog();
    }

    template <typename T>
    using Done = CloudAccountAPI::Done<T>;

    // Turns a call with a completion into a plain return value. await() supplies the context
    // object and the completion, and comes back empty if no outcome arrived in time. That case
    // becomes a network error with a text of its own, so a test fails on a comparison instead of
    // reading an empty optional. Callers name T themselves, as it can't be deduced from a lambda.
    template <typename T>
    CloudOutcome<T> run(const std::function<void(QObject *, Done<T>)> &start)
    {
        auto result = await<CloudOutcome<T>>(start);
        if (!result)
            return CloudAccountError::network("no answer in time");
        return std::move(*result);
    }

    // Answers the next request of a route with an injected reply.
    void answer(const QString &route, int status, const QJsonValue &json)
    {
        server.fail(QJsonObject{{"route", route}, {"status", status}, {"json", json}});
    }
    // Sends the text as it is, for bodies that are not JSON: an HTML page or nothing at all.
    void answerText(const QString &route, int status, const QString &text)
    {
        server.fail(QJsonObject{{"route", route}, {"status", status}, {"text", text}});
    }

    // The base URL has a path of its own, so a client that built its routes from the host alone
    // would miss them. The tests name the routes without that path.
    cloudtest::CloudTestServer server{cloudtest::CloudTestServer::Options::underBasePath("/team")};
    CloudAccountAPI api{server.baseURL()};
    // The token has to match the one seeded in SetUp, and the base URL has to be the client's own:
    // a session of another server is refused before sending.
    CloudSession session{"tok1", "w@example.org", server.baseURL()};
};

// Header names are looked up in lower case. A missing header reads as an empty string, so the
// tests check absence with contains().
QJsonObject header(const QJsonValue &entry)
{
    return entry.toObject().value("headers").toObject();
}

} // namespace

// Covers three shapes of request: a POST with a JSON body and no session, a GET with the cookie
// and no body, and POSTs that have nothing to say but still carry an empty object.
TEST_F(CloudAccountAPITest, RoutesGoUnderTheBasePathWithTheirHeadersAndBodies)
{
    ASSERT_TRUE((run<CloudAccountAPI::CodeRequest>(
        [&](QObject *c, auto done) { api.requestCode("new@example.org", c, done); })));
    const auto request = server.requestsTo("/api/auth/request");
    ASSERT_EQ(request.size(), 1);
    EXPECT_EQ(header(request[0]).value("accept").toString(), "application/json");
    EXPECT_EQ(header(request[0]).value("content-type").toString(), "application/json");
    EXPECT_FALSE(header(request[0]).contains("cookie"));
    // The extra parentheses keep the preprocessor from splitting the braced object at its comma.
    EXPECT_EQ(QJsonDocument::fromJson(request[0]["body"].toString().toUtf8()).object(),
              (QJsonObject{{"email", "new@example.org"}}));

    const auto me = run<std::optional<CloudAccountInfo>>([&](QObject *c, auto done) { api.me(session, c, done); });
    // This checks only that the call succeeded. The outcome holds an optional account, which the
    // next line reads through value().
    ASSERT_TRUE(me);
    EXPECT_EQ(me.value()->id, "u1");
    const auto meRequest = server.requestsTo("/api/auth/me");
    ASSERT_EQ(meRequest.size(), 1);
    EXPECT_EQ(header(meRequest[0]).value("cookie").toString(), "velto_session=tok1");
    EXPECT_EQ(header(meRequest[0]).value("accept").toString(), "application/json");
    EXPECT_FALSE(header(meRequest[0]).contains("content-type"));
    EXPECT_TRUE(meRequest[0]["body"].toString().isEmpty());

    // The project is seeded as detached, the state a restore is meant for. The restore is sent
    // before the logout, while the session is still signed in. What counts below is the two
    // requests, not their outcomes.
    server.seed(QJsonObject{{"projects", QJsonArray{QJsonObject{{"id", "p1"}, {"owner", "u1"}, {"attached", false}}}}});
    run<QString>([&](QObject *c, auto done) { api.restoreProject(session, "p1", c, done); });
    run<CloudNothing>([&](QObject *c, auto done) { api.logout(session, c, done); });
    for (const char *route : {"/api/account/projects/p1/restore", "/api/auth/logout"}) {
        const auto sent = server.requestsTo(route);
        ASSERT_EQ(sent.size(), 1) << route;
        // Compared as text, so an empty body would fail here although it carries no less
        // information.
        EXPECT_EQ(sent[0]["body"].toString(), "{}") << route;
        EXPECT_EQ(header(sent[0]).value("cookie").toString(), "velto_session=tok1") << route;
    }
}

// Signs in once with a code the server issued, then replaces the answer of the same route with
// made-up cookies and bodies to pin down which of them give a session.
TEST_F(CloudAccountAPITest, SignInTakesTheTokenFromTheSessionCookieOnly)
{
    ASSERT_TRUE(run<CloudAccountAPI::CodeRequest>([&](QObject *c, auto done) { api.requestCode("a@example.org", c, done); }));
    const QString code = server.code("a@example.org");
    ASSERT_FALSE(code.isEmpty());
    // The server sends two Set-Cookie headers, the session's second.
    const auto signedIn = run<CloudSession>([&](QObject *c, auto done) { api.verifyCode("a@example.org", code, c, done); });
    ASSERT_TRUE(signedIn) << qPrintable(signedIn.error().description());
    EXPECT_EQ(signedIn->email, "a@example.org");
    EXPECT_EQ(signedIn->baseURL, server.baseURL());
    EXPECT_EQ(signedIn->token.size(), 32);
    // The received token is used for another call, which shows that the server accepts it and not
    // only that it has the right length.
    EXPECT_TRUE((run<std::optional<CloudAccountInfo>>([&](QObject *c, auto done) { api.me(*signedIn, c, done); })).value());

    const QString route = "POST /api/auth/verify-code";
    // An empty token means that the answer must be refused as malformed; the email is not looked
    // at then.
    struct Case {
        QJsonArray cookies;
        QJsonObject body;
        std::optional<QString> token;
        QString email;
    };
    const QList<Case> cases{
        {{}, {{"ok", true}, {"token", "from-body"}}, std::nullopt, {}},
        {{"velto_session=; Path=/", "velto_session=late"}, {{"ok", true}}, std::nullopt, {}},
        {{"VELTO_SESSION=abc"}, {{"ok", true}}, std::nullopt, {}},
        {{"velto_session=abc; Path=/"}, {{"ok", true}, {"email", "Other@Example.org"}}, QString("abc"), "Other@Example.org"},
        {{"velto_session=abc"}, {}, QString("abc"), "b@example.org"},
        {{"velto_session=abc"}, {{"ok", "yes"}}, std::nullopt, {}},
    };
    for (const Case &c : cases) {
        server.fail(QJsonObject{{"route", route}, {"status", 200}, {"json", c.body},
                                {"headers", QJsonObject{{"Set-Cookie", c.cookies}}}});
        const auto outcome = run<CloudSession>([&](QObject *ctx, auto done) { api.verifyCode("b@example.org", "1", ctx, done); });
        if (!c.token) {
            ASSERT_FALSE(outcome) << qPrintable(QJsonDocument(c.cookies).toJson());
            EXPECT_EQ(outcome.error().kind, CloudAccountError::Kind::malformed);
        } else {
            ASSERT_TRUE(outcome);
            EXPECT_EQ(outcome->token, *c.token);
            EXPECT_EQ(outcome->email, c.email);
        }
    }
}

// Goes through the calls by the kind of result they give: a value, nothing, an optional account,
// an optional key box and a list. Each injected answer is used up by the call after it, so the
// pairs must stay together.
TEST_F(CloudAccountAPITest, AnswersMapToErrorsAndResultsStrictly)
{
    auto requestCode = [&] {
        return run<CloudAccountAPI::CodeRequest>([&](QObject *c, auto done) { api.requestCode("x@example.org", c, done); });
    };
    answer("POST /api/auth/request", 400, QJsonObject{{"error", "Invalid code"}});
    EXPECT_EQ(requestCode().error(), CloudAccountError::http(400, "Invalid code"));
    // A body that isn't JSON gives no message, so the text is made from the status. A null "error"
    // below is treated the same way.
    answerText("POST /api/auth/request", 502, "<html><body>Bad gateway</body></html>");
    EXPECT_EQ(requestCode().error(), CloudAccountError::http(502, "The server answered HTTP 502."));
    answer("POST /api/auth/request", 502, QJsonObject{{"error", QJsonValue::Null}});
    EXPECT_EQ(requestCode().error(), CloudAccountError::http(502, "The server answered HTTP 502."));
    // An empty string is still a string: it is kept as the message and not replaced by the text
    // with the status.
    answer("POST /api/auth/request", 500, QJsonObject{{"error", ""}});
    EXPECT_EQ(requestCode().error(), CloudAccountError::http(500, ""));
    // A field of the wrong type fails the whole answer, even with "ok" set to true.
    answer("POST /api/auth/request", 200, QJsonObject{{"ok", true}, {"devCode", 5}});
    EXPECT_EQ(requestCode().error().kind, CloudAccountError::Kind::malformed);
    // The "ok" field may be absent, and the code is taken over although "emailed" is false.
    answer("POST /api/auth/request", 200, QJsonObject{{"emailed", false}, {"devCode", "123456"}});
    EXPECT_EQ(requestCode()->devCode, QString("123456"));

    auto removeFromList = [&] {
        return run<CloudNothing>([&](QObject *c, auto done) { api.deleteProject(session, "p1", c, done); });
    };
    // A call without a result still demands a JSON object. An empty body fails, {} passes, and
    // "ok" may be missing but not be a string.
    answerText("DELETE /api/account/projects/:id", 200, "");
    EXPECT_EQ(removeFromList().error(), CloudAccountError::malformed());
    answer("DELETE /api/account/projects/:id", 200, QJsonObject{});
    EXPECT_TRUE(removeFromList());
    answer("DELETE /api/account/projects/:id", 200, QJsonObject{{"ok", "yes"}});
    EXPECT_EQ(removeFromList().error(), CloudAccountError::malformed());
    // The same rule holds for a 204, which has no body by definition: the logout reports it as
    // malformed.
    answerText("POST /api/auth/logout", 204, "");
    EXPECT_EQ((run<CloudNothing>([&](QObject *c, auto done) { api.logout(session, c, done); })).error(),
              CloudAccountError::malformed());

    auto me = [&] { return run<std::optional<CloudAccountInfo>>([&](QObject *c, auto done) { api.me(session, c, done); }); };
    // What the answer leaves out is filled in: the email comes from the session, the third field
    // becomes "user" and the four numbers become 0.
    answer("GET /api/auth/me", 200, QJsonObject{{"signedIn", true}, {"id", "u1"}});
    EXPECT_EQ(me().value(), (CloudAccountInfo{"u1", "w@example.org", "user", 0, 0, 0, 0}));
    // An empty id is accepted where a missing one, further down, means that there is no account.
    answer("GET /api/auth/me", 200, QJsonObject{{"signedIn", true}, {"id", ""}, {"usage", QJsonObject{{"bytes", 7}}}});
    EXPECT_EQ(me().value()->bytes, 7);
    // Being signed out is a successful outcome with an empty optional, not an error. Otherwise
    // value() would have nothing to give here.
    answer("GET /api/auth/me", 200, QJsonObject{{"signedIn", false}});
    EXPECT_FALSE(me().value());
    answer("GET /api/auth/me", 200, QJsonObject{{"signedIn", true}});
    EXPECT_FALSE(me().value());
    // Apart from the first object, which lacks "signedIn", these have a field of the wrong type. A
    // number sent as the string "3" is not converted.
    for (const QJsonObject &bad : {QJsonObject{}, QJsonObject{{"signedIn", "true"}},
                                   QJsonObject{{"signedIn", true}, {"id", 1}},
                                   QJsonObject{{"signedIn", true}, {"id", "u"}, {"usage", QJsonObject{{"bytes", "3"}}}},
                                   QJsonObject{{"signedIn", true}, {"id", "u"}, {"usage", 3}}}) {
        answer("GET /api/auth/me", 200, bad);
        EXPECT_EQ(me().error(), CloudAccountError::malformed()) << qPrintable(QJsonDocument(bad).toJson());
    }

    // Two levels again: the outcome tells whether the call worked, the optional inside it whether
    // there is a box.
    auto box = [&] {
        return run<std::optional<CloudAccountAPI::KeyBox>>([&](QObject *c, auto done) { api.keyBox(session, "p1", c, done); });
    };
    EXPECT_FALSE(box().value()); // the seeded account has no project p1: the server answers 404
    // Unlike the 404 above, a 403 stays an error and keeps the server's message.
    answer("GET /api/account/projects/:id/keybox", 403, QJsonObject{{"error", "Not yours."}});
    EXPECT_EQ(box().error(), CloudAccountError::http(403, "Not yours."));
    answer("GET /api/account/projects/:id/keybox", 200, QJsonObject{{"box", "not a key box"}});
    EXPECT_EQ(box().error().description(), "The recovery key box couldn't be read.");
    // The box travels as a string that holds JSON and must come back character for character. The
    // answer has no hint, which reads as an empty one.
    const QString boxJson = R"({"v":1,"kdf":"pbkdf2-sha256","iter":600000,"salt":"c2FsdA","iv":"aXY","ct":"Y3Q"})";
    answer("GET /api/account/projects/:id/keybox", 200, QJsonObject{{"box", boxJson}});
    const auto found = box();
    ASSERT_TRUE(found && found.value());
    EXPECT_EQ(found.value()->boxJson, boxJson);
    EXPECT_EQ(found.value()->hint, "");

    auto list = [&] {
        return run<QList<CloudProjectSummary>>([&](QObject *c, auto done) { api.projects(session, c, done); });
    };
    // One entry without an id fails the whole list: "a" and "c" are not returned on their own.
    answer("GET /api/account/projects", 200, QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"title", "no id"}}, QJsonObject{{"id", "c"}}});
    EXPECT_EQ(list().error(), CloudAccountError::malformed());
    answer("GET /api/account/projects", 200, QJsonArray{});
    EXPECT_TRUE(list()->isEmpty());
}

// The limit counts what a reader sees as characters, not code units, and the cut must not fall
// inside one of them.
TEST_F(CloudAccountAPITest, CreatingAProjectCutsTheNameToTwoHundredCharacters)
{
    // 250 characters, some of them several code units long.
    QString name;
    // Every three characters take 2 + 5 + 1 = 8 code units. Cutting at 200 code units would
    // therefore leave only 75 characters, which the count below would show.
    for (int i = 0; i < 250; ++i)
        name += i % 3 == 0 ? QString::fromUtf8("e\u0301") : i % 3 == 1 ? QString::fromUtf8("\U0001F469\u200D\U0001F4BB") : QString("a");
    // Checks the premise: the accent and the joined emoji must each count as part of one
    // character, or the numbers below would mean nothing.
    ASSERT_EQ(Unicode::graphemeCount(name), 250);
    const auto created = run<CloudAccountAPI::CreatedProject>(
        [&](QObject *c, auto done) { api.createProject(session, name, "blank", true, c, done); });
    ASSERT_TRUE(created) << qPrintable(created.error().description());
    const auto sent = server.requestsTo("/api/projects");
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(sent[0]["body"].toString().toUtf8()).object();
    EXPECT_EQ(Unicode::graphemeCount(body.value("name").toString()), 200);
    // The count alone would also accept a changed name; this shows that the sent one is the
    // untouched beginning.
    EXPECT_TRUE(name.startsWith(body.value("name").toString()));
    EXPECT_EQ(body.value("template").toString(), "blank");
    EXPECT_EQ(body.value("encrypted"), QJsonValue(true));
    EXPECT_FALSE(created->ownerToken.isEmpty());
    EXPECT_TRUE(created->editToken && created->viewToken);

    const QString route = "POST /api/projects";
    answer(route, 200, QJsonObject{{"id", "p9"}, {"tokens", QJsonObject{{"owner", "o"}}}});
    // Without a session the call is still made, only without a cookie. The answer has no name, so
    // the result carries the one passed in, uncut at 250 characters, and the two missing tokens
    // stay empty.
    const auto untitled = run<CloudAccountAPI::CreatedProject>(
        [&](QObject *c, auto done) { api.createProject(std::nullopt, name, "blank", false, c, done); });
    ASSERT_TRUE(untitled);
    EXPECT_EQ(*untitled, (CloudAccountAPI::CreatedProject{"p9", name, "o", std::nullopt, std::nullopt}));
    EXPECT_FALSE(header(server.requestsTo("/api/projects").last()).contains("cookie"));
    // A created project needs an id and an owner token that isn't empty. The id "../p9" is refused
    // as well, since ids become part of request paths.
    for (const QJsonObject &bad : {QJsonObject{{"id", "p9"}}, QJsonObject{{"id", "p9"}, {"tokens", QJsonObject{{"owner", ""}}}},
                                   QJsonObject{{"tokens", QJsonObject{{"owner", "o"}}}},
                                   QJsonObject{{"id", "../p9"}, {"tokens", QJsonObject{{"owner", "o"}}}}}) {
        answer(route, 200, bad);
        EXPECT_EQ((run<CloudAccountAPI::CreatedProject>(
                      [&](QObject *c, auto done) { api.createProject(session, "x", "blank", false, c, done); }))
                      .error(),
                  CloudAccountError::malformed());
    }
}

// Tries a redirect, a session of another server, a token with a line break and an identifier with
// path steps. The log's size is a running total: only the first of these may add a request.
TEST_F(CloudAccountAPITest, TheCookieNeverLeavesItsServer)
{
    // A redirect to another loopback origin is not followed.
    QUrl elsewhere = server.secondaryOrigin();
    elsewhere.setPath("/api/auth/me");
    // The other origin belongs to the same test server, whose log marks such entries as
    // "secondary", so a followed redirect would show up below.
    server.fail(QJsonObject{{"route", "GET /api/auth/me"}, {"status", 302}, {"location", elsewhere.toString()}});
    const auto redirected = run<std::optional<CloudAccountInfo>>([&](QObject *c, auto done) { api.me(session, c, done); });
    EXPECT_EQ(redirected.error(), CloudAccountError::http(302, "The server answered HTTP 302."));

    // A session another server issued is not sent here at all.
    const CloudSession foreign{"tok1", "w@example.org", QUrl("https://other.example")};
    EXPECT_EQ((run<std::optional<CloudAccountInfo>>([&](QObject *c, auto done) { api.me(foreign, c, done); })).error(),
              CloudAccountError::signedOut());
    // A line break inside the token would end the cookie header and start another one. The session
    // counts as signed out instead.
    const CloudSession split{"tok1\r\nX-Injected: 1", "w@example.org", server.baseURL()};
    EXPECT_EQ((run<std::optional<CloudAccountInfo>>([&](QObject *c, auto done) { api.me(split, c, done); })).error(),
              CloudAccountError::signedOut());

    // The single entry is the request that was answered with the redirect; the two refused
    // sessions have left none.
    const QJsonArray log = server.log();
    EXPECT_EQ(log.size(), 1);
    for (const QJsonValue &entry : log)
        EXPECT_NE(entry["listener"].toString(), "secondary");

    // An identifier that would leave its route is never sent.
    EXPECT_EQ((run<CloudNothing>([&](QObject *c, auto done) { api.deleteProject(session, "../../auth/logout", c, done); }))
                  .error(),
              CloudAccountError::malformed());
    EXPECT_EQ(server.log().size(), 1);
}

TEST_F(CloudAccountAPITest, PlainHttpElsewhereIsRefusedBeforeAnythingIsSent)
{
    // 0.0.0.0 reaches this computer's listeners, yet it is no loopback
    // name: a client that sent anything would show in the log.
    CloudAccountAPI unsafe(QUrl(QStringLiteral("http://0.0.0.0:%1/team").arg(server.port())));
    const auto outcome = run<CloudAccountAPI::CodeRequest>([&](QObject *c, auto done) { unsafe.requestCode("a@b.c", c, done); });
    // The expected text is taken from the transport itself, so this compares the reason for the
    // refusal and not its wording.
    EXPECT_EQ(outcome.error(), CloudAccountError::network(CloudTransport::plainHttpRefusal()));
    EXPECT_TRUE(server.log().isEmpty());
}

// The server holds its answer for 4000 ms, far beyond both limits set here, so the client has to
// give up by itself.
TEST_F(CloudAccountAPITest, ASlowAnswerEndsAsANetworkError)
{
    CloudNetworkOptions options;
    options.idleTimeoutMs = 300;
    options.requestTimeoutMs = 1500;
    CloudAccountAPI impatient(server.baseURL(), options);
    server.fail(QJsonObject{{"route", "GET /api/auth/me"}, {"delayMs", 4000}});
    QElapsedTimer clock;
    clock.start();
    const auto outcome = run<std::optional<CloudAccountInfo>>([&](QObject *c, auto done) { impatient.me(session, c, done); });
    EXPECT_EQ(outcome.error(), CloudAccountError::network("The server took too long to answer."));
    // The bound lies between the request limit of 1500 ms and the delay of 4000 ms. It leaves two
    // seconds for a slow machine and still shows that the answer wasn't waited for.
    EXPECT_LT(clock.elapsed(), 3500);
}

TEST(CloudAccountAPIOverTls, CertificatesAreCheckedAgainstTheTrustedAuthorities)
{
    // Declared before the server and so removed after it, as the certificate files live in this
    // folder.
    QTemporaryDir dir;
    const auto certificates = cloudtest::makeTestCertificates(dir.path());
    ASSERT_TRUE(certificates.error.isEmpty()) << qPrintable(certificates.error);
    cloudtest::CloudTestServer server(
        cloudtest::CloudTestServer::Options::overTls(certificates.serverCert, certificates.serverKey));
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());

    CloudNetworkOptions trusting;
    trusting.trustedCertificates = QSslCertificate::fromPath(certificates.caCert);
    // fromPath() gives an empty list for a file it can't read, and the first client would then
    // fail for the wrong reason.
    ASSERT_EQ(trusting.trustedCertificates.size(), 1);
    CloudAccountAPI trusted(server.baseURL(), trusting);
    const auto ok = await<CloudOutcome<CloudAccountAPI::CodeRequest>>(
        [&](QObject *c, auto done) { trusted.requestCode("tls@example.org", c, done); });
    // The optional tells whether an answer came in time, the outcome inside it whether the call
    // succeeded.
    ASSERT_TRUE(ok && ok->ok()) << (ok ? qPrintable(ok->error().description()) : "no answer");

    // The same server and the same call, but without the test authority among the trusted
    // certificates.
    CloudAccountAPI untrusted(server.baseURL());
    const auto refused = await<CloudOutcome<CloudAccountAPI::CodeRequest>>(
        [&](QObject *c, auto done) { untrusted.requestCode("tls@example.org", c, done); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error().kind, CloudAccountError::Kind::network);
    // Still the one request of the first client: the refused one ended before its request, and
    // with it the address, reached the server.
    EXPECT_EQ(server.requestsTo("/api/auth/request").size(), 1);
}
