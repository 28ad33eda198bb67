/*
 * Checks how a project link is read, written and stored, mostly without a server.
 * ServerProjectLink splits the text after "#" at its first dot into an access key and an
 * encryption key. ServerLinkSidecar saves the address without either, and ServerKeychain keeps the
 * keys under an account made from host, port and project id. CloudProjectID decides which ids may
 * be part of a route or a folder name, and links and side files with a climbing id are refused.
 */
#include "VeltoCore/cloud/CloudProjectID.h"
#include "VeltoCore/cloud/ServerKeychain.h"
#include "VeltoCore/cloud/ServerProjectLink.h"

#include "support/CloudTestServer.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(ServerProjectLink, ReadsShareLinks)
{
    // One link and the parts expected from it. With a null origin the link must be refused and the
    // other fields are not read. encKey tells a link without a dot (nullopt) from one that ends in
    // a dot (an empty string).
    struct Case {
        const char *text;
        const char *origin; // nullptr: refused
        const char *basePath;
        const char *id;
        const char *key;
        std::optional<QString> encKey;
    };
    const Case cases[] = {
        {"https://h/p/ID#key", "https://h", "", "ID", "key", std::nullopt},
        {"  https://H:8443//team//sub/p/ID#k.e2e  \n", "https://h:8443", "/team/sub", "ID", "k", QString("e2e")},
        {"https://h/p/ID#k.", "https://h", "", "ID", "k", QString("")},
        {"https://h/p/ID#k.a.b", "https://h", "", "ID", "k", QString("a.b")},
        {"http://127.0.0.1:9/p/ID#k", "http://127.0.0.1:9", "", "ID", "k", std::nullopt},
        {"VELTO://open?x=1&u=https%3A%2F%2Fh%2Fp%2FID%23k&u=https%3A%2F%2Fother%2Fp%2FZ%23z", "https://h", "", "ID", "k",
         std::nullopt},
        {"HTTPS://h/p/ID#k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"https://h/p/ID", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"https://h/p/ID#", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"https://h/p#k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"https://h/q/ID#k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"ftp://h/p/ID#k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"https:///p/ID#k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"http://h.example/p/ID#k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"https://h/p/..#k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"https://h/p/a%2Fb#k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"velto://open?v=https%3A%2F%2Fh%2Fp%2FID%23k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
        {"velto://open?u=HTTPS%3A%2F%2Fh%2Fp%2FID%23k", nullptr, nullptr, nullptr, nullptr, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto link = ServerProjectLink::parseText(QString::fromUtf8(c.text));
        if (!c.origin) {
            EXPECT_FALSE(link) << c.text;
            continue;
        }
        ASSERT_TRUE(link) << c.text;
        EXPECT_EQ(link->baseURL.toString(), c.origin) << c.text;
        EXPECT_EQ(link->basePath, c.basePath) << c.text;
        EXPECT_EQ(link->projectID, c.id) << c.text;
        EXPECT_EQ(link->key, c.key) << c.text;
        EXPECT_EQ(link->encKey, c.encKey) << c.text;
    }
}

TEST(ServerProjectLink, WritesShareLinksAndSplitsServers)
{
    const auto link = ServerProjectLink::parseText("https://h:8443/team/p/ID#key");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->shareURL().toString(), "https://h:8443/team/p/ID#key");
    // Reading back what was written must give an equal link, base path and port included.
    EXPECT_EQ(ServerProjectLink::parse(link->shareURL()), link);

    const ServerProjectLink sealed(QUrl("https://h"), "ID", "owner.e2e", "");
    EXPECT_EQ(sealed.keyText(), "owner.e2e");
    // A key without a dot replaces only the access key and keeps "e2e", so a view link to a sealed
    // project can still be opened.
    EXPECT_EQ(sealed.withKey("view").keyText(), "view.e2e");
    const ServerProjectLink plain(QUrl("https://h"), "ID", "owner", "");
    // A key with a dot brings its own encryption key: "a.b" sets both parts.
    EXPECT_EQ(plain.withKey("a.b").key, "a");
    EXPECT_EQ(plain.withKey("a.b").encKey, QString("b"));

    // The base path loses its trailing slash and a bare "/" becomes empty, so that "/p/ID" can be
    // appended without doubling the slash.
    EXPECT_EQ(ServerProjectLink::splitBase(QUrl("https://h:8443/team/")).origin.toString(), "https://h:8443");
    EXPECT_EQ(ServerProjectLink::splitBase(QUrl("https://h:8443/team/")).basePath, "/team");
    EXPECT_EQ(ServerProjectLink::splitBase(QUrl("https://h/")).basePath, "");
    EXPECT_EQ(ServerProjectLink::splitBase(QUrl("https://h")).basePath, "");
}

TEST(ServerProjectLink, SideFileHoldsNoSecret)
{
    const ServerProjectLink link(QUrl("https://h:8443"), "ID", "owner.e2e", "/team");
    const QByteArray json = ServerLinkSidecar::encode(link);
    EXPECT_FALSE(json.contains("owner"));
    EXPECT_FALSE(json.contains("e2e"));
    const auto back = ServerLinkSidecar::decode(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->baseURL, link.baseURL);
    EXPECT_EQ(back->basePath, "/team");
    EXPECT_EQ(back->projectID, "ID");
    // Decoding gives a link without a key; whoever needs one has to fetch it from the secret
    // store.
    EXPECT_TRUE(back->key.isEmpty());
    // A side file without "basePath" is still valid and means the server's root. The two other
    // fields are required, as the cases below show.
    EXPECT_EQ(ServerLinkSidecar::decode(R"({"baseURL":"https://h","projectID":"P"})")->basePath, "");
    for (const char *bad : {R"({"projectID":"P"})", R"({"baseURL":"https://h"})", R"({"baseURL":"x","projectID":"P"})",
                            R"({"baseURL":"https://h","projectID":"../../etc"})"})
        EXPECT_FALSE(ServerLinkSidecar::decode(bad)) << bad;
}

TEST(CloudProjectID, OnlyHarmlessSegmentsNameRoutesAndFolders)
{
    // 128 characters is the longest id allowed, and 129 is refused below. Spaces and letters
    // beyond ASCII are allowed.
    for (const QString &id : {QString("p1"), QString("a-b_C.9"), QString("x").repeated(128), QString("Projekt \u00e9")})
        EXPECT_TRUE(CloudProjectID::isSafe(id)) << qPrintable(id);
    // The null character is appended as a QChar because a C string would end at it, leaving a
    // harmless "a". "..hidden" is refused although it does not climb.
    for (const QString &id : {QString(), QString("."), QString(".."), QString("a/../b"), QString("a/b"),
                              QString("a\\b"), QString("a") + QChar(u'\0'), QString("x").repeated(129),
                              QString("a\nb"), QString("..hidden")})
        EXPECT_FALSE(CloudProjectID::isSafe(id)) << qPrintable(id);
}

TEST(ServerKeychain, AccountsAndTheLegacyFallback)
{
    const auto ported = *ServerProjectLink::parseText("https://h:8443/p/ID#k");
    const auto plain = *ServerProjectLink::parseText("https://h/p/ID#k");
    const ServerProjectLink explicitDefault(QUrl("https://h:443"), "ID", "k", "");
    // A port written in the link becomes part of the account; the legacy form leaves it out, so
    // all ports of one host share "h-ID" there.
    EXPECT_EQ(ServerKeychain::account(ported), "h-p8443-ID");
    EXPECT_EQ(ServerKeychain::account(plain), "h-ID");
    EXPECT_EQ(ServerKeychain::legacyAccount(ported), "h-ID");
    // Without a host the word "server" takes its place, so the account does not begin with a
    // hyphen.
    EXPECT_EQ(ServerKeychain::account(ServerProjectLink(QUrl(), "ID", "k", "")), "server-ID");

    MemorySecretStore store;
    // The link has no port, so this lands under "h-ID", which is also the legacy account of every
    // other port on that host.
    ServerKeychain::storeKey(store, "secret-for-443", plain);
    ServerKeychain::storeKey(store, "owner.e2e", ported);
    EXPECT_EQ(store.peek("velto-server", "h-p8443-ID"), QByteArray("owner.e2e"));

    QObject context;
    std::map<QString, std::optional<QString>> found;
    // The answer comes through a callback, so the name is captured by value: it may be needed
    // after lookUp() has returned.
    auto lookUp = [&](const QString &name, const ServerProjectLink &link) {
        ServerKeychain::loadKey(store, link, &context, [&found, name](std::optional<QString> text) { found[name] = text; });
    };
    lookUp("ported", ported);
    lookUp("explicitDefault", explicitDefault);
    // Its legacy account "h-ID" does hold a key, but one that belongs to port 443. Returning it
    // would send that key to another server on the same host.
    const ServerProjectLink otherPort(QUrl("https://h:9999"), "ID", "", "");
    lookUp("otherPort", otherPort);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return found.size() == 3; }));
    EXPECT_EQ(found["ported"], QString("owner.e2e"));
    // The key of https://h is found for https://h:443 (the same origin),
    // never for another port of that host.
    EXPECT_EQ(found["explicitDefault"], QString("secret-for-443"));
    EXPECT_EQ(found["otherPort"], std::nullopt);

    // These two bytes are not valid UTF-8; the loader must report no key, not a string of
    // replacement characters.
    store.write("velto-server", "h-p1-ID", QByteArray("\xff\xfe"), nullptr, {});
    // The outer optional records that the callback ran, the inner one what it delivered, so "not
    // answered yet" and "no key" stay apart.
    std::optional<std::optional<QString>> notText;
    ServerKeychain::load(store, "velto-server", "h-p1-ID", &context, [&](std::optional<QString> t) { notText = t; });
    ASSERT_TRUE(cloudtest::waitUntil([&] { return notText.has_value(); }));
    EXPECT_EQ(*notText, std::nullopt);
}
