/*
 * Pins how project summaries, project lists and sessions are decoded from JSON, and how a list is
 * named and sorted for display. Decoding is lenient about absent or unknown keys and strict about
 * types: a wrong type yields no value instead of a default. A list is decoded as a unit, so one
 * refused element refuses the list.
 */
#include "VeltoCore/cloud/CloudRecords.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace velto;

namespace {

// Text that is not a JSON object turns into an empty object here, which then fails for want of an
// id.
std::optional<CloudProjectSummary> summaryOf(const char *json)
{
    return CloudProjectSummary::fromJson(QJsonDocument::fromJson(json).object());
}

CloudProjectSummary project(const QString &id, const QString &title, const QString &created)
{
    CloudProjectSummary s;
    s.id = id;
    s.title = title;
    s.created = created;
    return s;
}

} // namespace

TEST(CloudProjectSummary, DecodesLenientlyButNeverAcceptsAWrongType)
{
    const auto bare = summaryOf(R"({"id":"p1"})");
    ASSERT_TRUE(bare);
    // An id alone is enough. The other fields take defaults, and attached is the one that defaults
    // to true.
    EXPECT_EQ(*bare, (CloudProjectSummary{"p1", "", "", false, 0, "", true, false}));
    EXPECT_EQ(bare->displayTitle(), "Untitled");
    const QJsonObject encoded = bare->toJson();
    // Encoding writes the defaults out too, so a bare summary still has eight keys.
    EXPECT_EQ(encoded.size(), 8);
    EXPECT_TRUE(encoded.value("attached").toBool());

    // Null counts as absent for attached, so the default true applies; a null id is refused below.
    EXPECT_TRUE(summaryOf(R"({"id":"p1","attached":null})")->attached);
    EXPECT_FALSE(summaryOf(R"({"id":"p1","attached":false})")->attached);
    // This is 2^53 + 1, which a double cannot hold; it survives only if rev is read as an integer.
    EXPECT_EQ(summaryOf(R"({"id":"p","rev":9007199254740993})")->rev, 9007199254740993LL);

    for (const char *bad : {R"({"title":"x"})", R"({"id":null})", R"({"id":5})", R"({"id":"p","rev":"3"})",
                            R"({"id":"p","title":3})", R"({"id":"p","attached":1})", R"({"id":"p","rev":1.5})",
                            R"({"id":"p","hasKeyBox":"yes"})"})
        EXPECT_FALSE(summaryOf(bad)) << bad;
}

TEST(CloudProjectSummary, OneBadElementFailsTheWholeList)
{
    EXPECT_TRUE(CloudProjects::decodeList("[]")->isEmpty());
    EXPECT_EQ(CloudProjects::decodeList(R"([{"id":"a"},{"id":"b"}])")->size(), 2);
    for (const char *bad : {R"([{"id":"a"},{"title":"no id"},{"id":"c"}])", R"([{"id":"a","rev":"1"}])",
                            R"([{"id":"a"}, 3])", R"({"id":"a"})", "", "[",
                            // identifiers that would leave a route or a folder
                            R"([{"id":"../x"}])", R"([{"id":"a/b"}])", R"([{"id":"a\\b"}])", R"([{"id":""}])"})
        EXPECT_FALSE(CloudProjects::decodeList(bad)) << bad;
}

TEST(CloudProjectSummary, DisplayTitleTrimsAndListsNewestFirstThenByTitle)
{
    EXPECT_EQ(project("a", "  Second act\n", "").displayTitle(), "Second act");
    EXPECT_EQ(project("a", " \n \t", "").displayTitle(), "Untitled");
    EXPECT_EQ(project("a", "inner  space", "").displayTitle(), "inner  space");

    // A and b share a date, so the title decides and Alpha precedes beta. The entry without a date
    // goes last, although its title is no reason for that.
    QList<CloudProjectSummary> list{project("none", "z", ""), project("jan", "y", "2026-01-05T08:00:00.123Z"),
                                    project("mar", "x", "2026-03-01T10:00:00Z"), project("b", "beta", "2025-05-05"),
                                    project("A", "Alpha", "2025-05-05")};
    CloudProjects::sortForListing(list);
    QStringList order;
    for (const auto &p : list)
        order << p.id;
    EXPECT_EQ(order, (QStringList{"mar", "jan", "A", "b", "none"}));
}

TEST(CloudSession, JsonNeedsAllThreeKeysAndAUrl)
{
    const CloudSession session{"tok", "Writer@example.org", QUrl("https://h:8443/team")};
    EXPECT_EQ(CloudSession::fromJson(session.toJson()), session);
    // Sessions compare the email by exact case.
    EXPECT_NE(session, (CloudSession{"tok", "writer@example.org", QUrl("https://h:8443/team")}));
    for (const char *bad : {R"({"token":"t","email":"e"})", R"({"token":"t","email":"e","baseURL":"not a url"})",
                            R"({"token":"t","email":"e","baseURL":5})", R"({"token":1,"email":"e","baseURL":"https://h"})",
                            "not json"})
        EXPECT_FALSE(CloudSession::fromJson(bad)) << bad;
    EXPECT_TRUE(CloudSession::fromJson(R"({"token":"t","email":"e","baseURL":"https://h","extra":1})"));
}
