// The reference services' HTTP exchange against a loopback server: header
// lines without end stop at their bound and the connection closes there,
// and redirects are followed only as far as a request allows.

#include "tests/QStringPrinting.h"
#include "FakeReferenceServer.h"

#include "app/model/bibliography/ReferenceHttp.h"

using namespace velto;
using namespace velto::testing;

namespace {

class ReferenceHttpTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    HttpReply fetch(const HttpRequest &request)
    {
        std::optional<HttpReply> reply;
        QObject owner;
        HttpExchange::send(request, &owner, [&reply](const HttpReply &r) { reply = r; });
        EXPECT_TRUE(waitUntil([&] { return reply.has_value(); }, 30000));
        return reply.value_or(HttpReply{});
    }
};

} // namespace

TEST_F(ReferenceHttpTest, HeaderLinesWithoutEndAreCutAtTheirBoundAndTheConnectionCloses)
{
    FakeRoute endless(QStringLiteral("/endless"));
    endless.endlessHeaders = true;
    FakeReferenceServer server({endless});
    HttpRequest request;
    request.url = server.base(QStringLiteral("/endless"));
    request.timeoutMs = 60000;
    const HttpReply reply = fetch(request);
    EXPECT_EQ(reply.failure, HttpReply::Failure::transport);
    EXPECT_EQ(reply.status, 0);
    EXPECT_TRUE(reply.body.isEmpty());
    // The server finds the connection gone and stops writing, after no more
    // than the bound and what the sockets' buffers took.
    std::optional<qint64> written;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const RecordedRequest &recorded : server.requests()) {
                if (recorded.method == u"CLOSED")
                    written = recorded.body.toLongLong();
            }
            return written.has_value();
        },
        10000));
    EXPECT_LT(*written, 16LL * 1024 * 1024);
}

TEST_F(ReferenceHttpTest, RedirectsAreFollowedOnlyWhereAndAsFarAsTheRequestAllows)
{
    FakeRoute first(QStringLiteral("/a"), 303);
    first.location = QStringLiteral("/b");
    FakeRoute loop(QStringLiteral("/loop"), 302);
    loop.location = QStringLiteral("/loop");
    FakeReferenceServer server({first, FakeRoute(QStringLiteral("/b"), 200, QStringLiteral("arrived")), loop});
    HttpRequest request;
    request.url = server.base(QStringLiteral("/a"));
    EXPECT_EQ(fetch(request).status, 303);
    request.followRedirects = true;
    const HttpReply followed = fetch(request);
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");
    EXPECT_EQ(followed.url, server.base(QStringLiteral("/b")));
    // Five at most, then the last redirect is the answer.
    request.url = server.base(QStringLiteral("/loop"));
    EXPECT_EQ(fetch(request).status, 302);
    qsizetype loops = 0;
    for (const RecordedRequest &recorded : server.requests())
        loops += recorded.path == u"/loop";
    EXPECT_EQ(loops, 6);
}
