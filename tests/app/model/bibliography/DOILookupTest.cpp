// A DOI found in pasted text and turned into a laid-out BibTeX entry by the
// resolver's content negotiation (a loopback stand-in here).

#include "tests/QStringPrinting.h"
#include "FakeReferenceServer.h"

#include "app/model/bibliography/DOILookup.h"

using namespace velto;
using namespace velto::testing;

namespace {

TEST(DOILookupText, TheFirstDOIOfAnyTextIsFound)
{
    const QList<std::pair<QString, std::optional<QString>>> cases = {
        {u"https://doi.org/10.1029/2023JB027890"_qs, u"10.1029/2023JB027890"_qs},
        {u"  10.1029/2023JB027890\n"_qs, u"10.1029/2023JB027890"_qs},
        {u"As shown (doi:10.1016/j.cell.2020.01.001)."_qs, u"10.1016/j.cell.2020.01.001"_qs},
        {u"doi:10.1000/abc"_qs, u"10.1000/abc"_qs},
        {u"10.123/abc"_qs, std::nullopt},
        {u"no identifier here"_qs, std::nullopt},
        {u""_qs, std::nullopt},
        {u"10.1000/first and 10.2000/second"_qs, u"10.1000/first"_qs},
        {u"10.1000/abc,def"_qs, u"10.1000/abc"_qs},
        {u"'10.1000/abc'"_qs, u"10.1000/abc"_qs},
        {u"https://x.org/10.1000/abc?download=1"_qs, u"10.1000/abc?download=1"_qs},
    };
    for (const auto &[text, doi] : cases)
        EXPECT_EQ(DOILookup::extractDOI(text), doi) << text.toStdString();
}

TEST(DOILookupText, AnEntryIsLaidOutOneFieldPerLine)
{
    EXPECT_EQ(DOILookup::normalizeBibTeX(
                  u" @article{Smith_2020, title={On Growth, Form, and Change}, author=\"Smith, J. and Doe, A.\", year=2020}\n"_qs),
              u"@article{Smith_2020,\n  title={On Growth, Form, and Change},\n  author=\"Smith, J. and Doe, A.\",\n"
              "  year=2020\n}"_qs);
    // A trailing comma leaves no empty field.
    EXPECT_EQ(DOILookup::normalizeBibTeX(u"@book{k, year=1,}"_qs), u"@book{k,\n  year=1\n}"_qs);
    EXPECT_EQ(DOILookup::normalizeBibTeX(u"@book{onlykey}"_qs), u"@book{onlykey}"_qs);
    EXPECT_EQ(DOILookup::normalizeBibTeX(u"  <html>@</html> "_qs), u"<html>@</html>"_qs);
}

TEST(DOILookupText, FailuresSayWhatWentWrong)
{
    using Kind = DOILookup::Failure::Kind;
    EXPECT_EQ((DOILookup::Failure{Kind::offline, u"Connection refused"_qs, u"doi.org"_qs}.description()),
              u"Couldn't reach doi.org — Connection refused"_qs);
    EXPECT_EQ((DOILookup::Failure{Kind::notADOI, {}, u"doi.org"_qs}.description()),
              u"That doesn't look like a DOI. A DOI starts with “10.” — e.g. 10.1029/2023JB027890."_qs);
    EXPECT_EQ((DOILookup::Failure{Kind::badResponse, {}, u"doi.org"_qs}.description()),
              u"doi.org replied with something that isn't a BibTeX entry."_qs);
}

class DOILookupFetch : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    DOILookup::Outcome fetch(const FakeReferenceServer &server, const QString &doi, int timeoutMs = 20000)
    {
        ReferenceServices services = server.services();
        services.doiTimeoutMs = timeoutMs;
        std::optional<DOILookup::Outcome> result;
        QObject owner;
        DOILookup::fetchBibTeX(doi, services, &owner, [&](const DOILookup::Outcome &outcome) { result = outcome; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 15000));
        return result.value_or(DOILookup::Outcome{});
    }
};

TEST_F(DOILookupFetch, TheResolverIsAskedForBibTeXAndTheReplyLaidOut)
{
    FakeReferenceServer server({{u"/10.1029/2023JB027890"_qs, 200, u"\n @article{x, title={T}, year={2023}}"_qs},
                                {u"/10.1/404"_qs, 404, u"gone"_qs},
                                {u"/10.1/500"_qs, 500, u"@oops"_qs},
                                {u"/10.1/201"_qs, 201, u"@article{x, t={1}}"_qs},
                                {u"/10.1/html"_qs, 200, u"<html>landing page</html>"_qs},
                                {u"/10.1/slow"_qs, 200, u"@article{x, t={1}}"_qs, u"GET"_qs, false, 3.0}});
    const DOILookup::Outcome found = fetch(server, u"10.1029/2023JB027890"_qs);
    EXPECT_FALSE(found.failure.has_value());
    EXPECT_EQ(found.bibtex, u"@article{x,\n  title={T},\n  year={2023}\n}"_qs);
    const RecordedRequest request = server.requests().first();
    EXPECT_EQ(request.header(u"Accept"_qs), u"application/x-bibtex; charset=utf-8"_qs);

    using Kind = DOILookup::Failure::Kind;
    EXPECT_EQ(fetch(server, u"10.1/404"_qs).failure->kind, Kind::notFound);
    EXPECT_EQ(fetch(server, u"10.1/500"_qs).failure->kind, Kind::badResponse);
    EXPECT_EQ(fetch(server, u"10.1/201"_qs).failure->kind, Kind::badResponse);
    EXPECT_EQ(fetch(server, u"10.1/html"_qs).failure->kind, Kind::badResponse);
    const DOILookup::Outcome slow = fetch(server, u"10.1/slow"_qs, 300);
    ASSERT_TRUE(slow.failure.has_value());
    EXPECT_EQ(slow.failure->kind, Kind::offline);
    EXPECT_EQ(slow.failure->description(), u"Couldn't reach 127.0.0.1 — The request timed out."_qs);
}

TEST_F(DOILookupFetch, NothingInADOICanReachTheQueryOrTheFragment)
{
    FakeReferenceServer server({{u"/10.1000/a%3Fb%23c%26d"_qs, 200, u"@misc{k, t={1}}"_qs}});
    EXPECT_FALSE(fetch(server, u"10.1000/a?b#c&d"_qs).failure.has_value());
    EXPECT_EQ(server.requests().first().path, u"/10.1000/a%3Fb%23c%26d"_qs);
}

TEST_F(DOILookupFetch, AResolverThatIsNotThereIsOffline)
{
    ReferenceServices services;
    services.doiResolverBase = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    std::optional<DOILookup::Outcome> result;
    QObject owner;
    DOILookup::fetchBibTeX(u"10.1000/x"_qs, services, &owner, [&](const DOILookup::Outcome &o) { result = o; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 10000));
    ASSERT_TRUE(result->failure.has_value());
    EXPECT_EQ(result->failure->kind, DOILookup::Failure::Kind::offline);
    EXPECT_TRUE(result->failure->description().startsWith(u"Couldn't reach 127.0.0.1 — "_qs));
}

} // namespace
