/*
 * Pins how a typed server address becomes a base URL, how routes are joined to it, and which URLs
 * may be used without encryption. Normalizing either gives a URL without a trailing slash or gives
 * nothing, in which case addressProblem() explains why. Plain http is accepted for loopback hosts
 * alone, and the typed address and the transport share the same refusal text.
 */
#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/CloudServer.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(CloudServerAddress, NormalizesWhatTheWriterTypes)
{
    struct Case {
        const char *typed;
        const char *expected; // nullptr: no base URL
    };
    const Case cases[] = {
        {"host:8443", "https://host:8443"},
        {"  Cloud.Example.ORG  ", "https://cloud.example.org"},
        {"HTTPS://USER:pw@Host.Example/team/?q=1#frag", "https://host.example/team"},
        {"https://h/team/p/ID#key", "https://h/team"},
        {"https://h/a//b/", "https://h/a/b"},
        {"https://h/", "https://h"},
        {"https://h/p/x/p/y", "https://h"},
        {"http://127.0.0.1:8080/x", "http://127.0.0.1:8080/x"},
        {"http://localhost:3000", "http://localhost:3000"},
        {"http://[::1]:3000", "http://[::1]:3000"},
        // Plain http leaves this computer only over https.
        {"http://cloud.example.org", nullptr},
        {"http://10.0.0.5", nullptr},
        {"ftp://x", nullptr},
        {"   ", nullptr},
        {"", nullptr},
        {"https://", nullptr},
    };
    for (const Case &c : cases) {
        const auto url = CloudServer::normalizeBaseURL(QString::fromUtf8(c.typed));
        if (!c.expected) {
            EXPECT_FALSE(url) << c.typed;
            // A refused address must come with a text to show the writer.
            EXPECT_FALSE(CloudServer::addressProblem(QString::fromUtf8(c.typed)).isEmpty()) << c.typed;
        } else {
            ASSERT_TRUE(url) << c.typed;
            EXPECT_EQ(url->toString(), QString::fromUtf8(c.expected)) << c.typed;
            // Routes begin with a slash, so a base ending in one would double it.
            EXPECT_TRUE(url->path().isEmpty() || !url->path().endsWith(u'/')) << c.typed;
        }
    }
    EXPECT_EQ(CloudServer::addressProblem("http://cloud.example.org"), CloudTransport::plainHttpRefusal());
}

TEST(CloudServerAddress, DisplayNamesAndRoutes)
{
    // The scheme and the trailing slash go; the port and the base path stay.
    EXPECT_EQ(CloudServer::displayName(QUrl("https://h:8443/base/")), "h:8443/base");
    EXPECT_EQ(CloudServer::displayName(QUrl("https://h/")), "h");
    EXPECT_EQ(CloudServer::displayName(QUrl("https://h")), "h");

    EXPECT_EQ(CloudServer::joinRoute(QUrl("https://h/team"), "/api/auth/me").toString(), "https://h/team/api/auth/me");
    EXPECT_EQ(CloudServer::joinRoute(QUrl("https://h"), "/api/auth/me").toString(), "https://h/api/auth/me");
    // A character a path may not carry is escaped, so it cannot start a
    // query or a fragment.
    EXPECT_EQ(CloudServer::joinRoute(QUrl("https://h"), "/api/account/projects/a?b#c%d").toString(QUrl::FullyEncoded),
              "https://h/api/account/projects/a%3Fb%23c%25d");
}

TEST(CloudTransport, PlainHttpOnlyToThisComputer)
{
    // The whole 127.x.x.x range counts, localhost matches in any case, and IPv6 works with or
    // without brackets.
    for (const char *host : {"127.0.0.1", "127.8.9.10", "localhost", "LOCALHOST", "::1", "[::1]"})
        EXPECT_TRUE(CloudTransport::isLoopbackHost(host)) << host;
    for (const char *host : {"0.0.0.0", "10.0.0.1", "example.org", "localhost.example.org", "128.0.0.1", ""})
        EXPECT_FALSE(CloudTransport::isLoopbackHost(host)) << host;
    EXPECT_TRUE(CloudTransport::isAllowedURL(QUrl("https://example.org")));
    EXPECT_TRUE(CloudTransport::isAllowedURL(QUrl("wss://example.org")));
    EXPECT_FALSE(CloudTransport::isAllowedURL(QUrl("http://example.org")));
    EXPECT_FALSE(CloudTransport::isAllowedURL(QUrl("ws://example.org")));
    // Loopback does not excuse the scheme: ftp is refused even there.
    EXPECT_FALSE(CloudTransport::isAllowedURL(QUrl("ftp://127.0.0.1")));
}
