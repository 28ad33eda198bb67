// The local Zotero endpoints, against a loopback stand-in.

#include "tests/QStringPrinting.h"
#include "FakeReferenceServer.h"

#include "app/model/bibliography/ZoteroLibrary.h"

using namespace velto;
using namespace velto::testing;
using Kind = ZoteroLibrary::Failure::Kind;

namespace {

// Text that is not a JSON object yields an empty one, as Qt's parser reports no exception.
QJsonObject element(const QString &json) { return QJsonDocument::fromJson(json.toUtf8()).object(); }

TEST(ZoteroItems, RepliesBecomeItemsWithTheirDetailLine)
{
    const auto item = ZoteroLibrary::Item::fromJSON(element(
        uR"({"key":"AB12","data":{"title":"On Growth","itemType":"journalArticle","date":"June 2019"},"meta":{"creatorSummary":"Smith","parsedDate":"2019-06-01"}})"_qs));
    ASSERT_TRUE(item.has_value());
    // The year is the start of the parsed date: "2019-06-01" gives 2019. The free text "June 2019"
    // is not used for it.
    EXPECT_EQ(*item, (ZoteroLibrary::Item{u"AB12"_qs, u"On Growth"_qs, u"Smith"_qs, u"2019"_qs, u"journalArticle"_qs}));
    EXPECT_EQ(item->detail(), u"Smith · 2019 · Journal Article"_qs);

    // Both a key and a data object are needed, and the key must be a string; the number 7 in the
    // next check is not converted.
    EXPECT_FALSE(ZoteroLibrary::Item::fromJSON(element(uR"({"key":"A"})"_qs)));
    EXPECT_FALSE(ZoteroLibrary::Item::fromJSON(element(uR"({"key":7,"data":{}})"_qs)));
    // Each case pairs a reply with its expected title and year. A legal case has its name in
    // another field, which stands in for the title. "Untitled" appears only when neither is there;
    // a title that is present but empty stays empty. A free-text date gives no year, and a parsed
    // date shorter than four characters is kept as it is.
    const QList<std::pair<QString, std::pair<QString, QString>>> cases = {
        {uR"({"key":"k","data":{"caseName":"Roe v. Wade"}})"_qs, {u"Roe v. Wade"_qs, u""_qs}},
        {uR"({"key":"k","data":{}})"_qs, {u"Untitled"_qs, u""_qs}},
        {uR"({"key":"k","data":{"title":""}})"_qs, {u""_qs, u""_qs}},
        {uR"({"key":"k","data":{"date":"June 2019"}})"_qs, {u"Untitled"_qs, u""_qs}},
        {uR"({"key":"k","data":{},"meta":{"parsedDate":"201"}})"_qs, {u"Untitled"_qs, u"201"_qs}},
    };
    for (const auto &[json, expected] : cases) {
        const auto parsed = ZoteroLibrary::Item::fromJSON(element(json));
        ASSERT_TRUE(parsed.has_value()) << json.toStdString();
        EXPECT_EQ(parsed->title, expected.first) << json.toStdString();
        EXPECT_EQ(parsed->year, expected.second) << json.toStdString();
    }
    // Without a year its separator goes as well, so no doubled dot appears between the name and
    // the type.
    EXPECT_EQ((ZoteroLibrary::Item{u"k"_qs, {}, u"Smith"_qs, {}, u"journalArticle"_qs}.detail()),
              u"Smith · Journal Article"_qs);
    EXPECT_EQ(ZoteroLibrary::Item{}.detail(), QString());
    // The label is split before each inner capital and begins with one: bookSection becomes "Book
    // Section", while webpage has nothing to split.
    EXPECT_EQ(ZoteroLibrary::typeLabel(u"bookSection"_qs), u"Book Section"_qs);
    EXPECT_EQ(ZoteroLibrary::typeLabel(u"webpage"_qs), u"Webpage"_qs);
}

// The library answers through callbacks. The helpers here start one request, wait for its callback
// and return the outcome, so the tests can be read as plain calls.
class ZoteroRequests : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    // The start function must launch the request with the given owner and set done in its
    // callback. When the wait fails, the assertion leaves this method alone: the failure is
    // recorded and the calling helper goes on to return its initial value.
    template <typename Start>
    void await(Start start, int timeoutMs = 10000)
    {
        bool done = false;
        QObject owner;
        start(&owner, done);
        ASSERT_TRUE(waitUntil([&] { return done; }, timeoutMs));
    }

    ZoteroLibrary::Outcome<QList<ZoteroLibrary::Item>> search(const ReferenceServices &services, const QString &query)
    {
        ZoteroLibrary::Outcome<QList<ZoteroLibrary::Item>> result;
        await([&](QObject *owner, bool &done) {
            ZoteroLibrary::search(query, 25, services, owner, [&](const auto &outcome) {
                result = outcome;
                done = true;
            });
        });
        return result;
    }

    ZoteroLibrary::Outcome<QString> bibtex(const ReferenceServices &services, const QString &key)
    {
        ZoteroLibrary::Outcome<QString> result;
        await([&](QObject *owner, bool &done) {
            ZoteroLibrary::fetchBibTeX(key, services, owner, [&](const auto &outcome) {
                result = outcome;
                done = true;
            });
        });
        return result;
    }

    bool available(const ReferenceServices &services)
    {
        // Starts as false, so a probe whose callback never came does not count as an available
        // Zotero.
        bool answer = false;
        await([&](QObject *owner, bool &done) {
            ZoteroLibrary::isAvailable(services, owner, [&](bool ok) {
                answer = ok;
                done = true;
            });
        });
        return answer;
    }

    // Here an empty result means success; the value, if there is one, is the reason the import
    // failed.
    std::optional<ZoteroLibrary::Failure> import(const ReferenceServices &services, const QString &text)
    {
        std::optional<ZoteroLibrary::Failure> result;
        await([&](QObject *owner, bool &done) {
            ZoteroLibrary::importBibTeX(text, services, owner, [&](const auto &failure) {
                result = failure;
                done = true;
            });
        });
        return result;
    }
};

TEST_F(ZoteroRequests, ASearchSendsItsQueryItemsInOrderAndKeepsZoterosOrder)
{
    // The query is trimmed and then encoded: "  smith & jones\n" is sent as smith%20%26%20jones. A
    // bare "&" would end the search text and begin another query item.
    FakeReferenceServer server(
        {{u"/api/users/0/items?q=smith%20%26%20jones&qmode=titleCreatorYear&itemType=-attachment%20%7C%7C%20note"
          "&limit=25&format=json"_qs,
          200,
          uR"([{"key":"B","data":{"title":"Second"}},{"data":{}},{"key":"A","data":{"title":"First"}}])"_qs}});
    const auto found = search(server.services(), u"  smith & jones\n"_qs);
    ASSERT_FALSE(found.failure.has_value());
    // The reply has three elements. The one in the middle has no key and is left out without
    // failing the search, and the other two keep the order in which they were sent.
    ASSERT_EQ(found.value.size(), 2);
    EXPECT_EQ(found.value[0].id, u"B"_qs);
    EXPECT_EQ(found.value[1].id, u"A"_qs);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().header(u"Zotero-API-Version"_qs), u"3"_qs);

    // Blanks alone send nothing.
    EXPECT_TRUE(search(server.services(), u" \n\t"_qs).value.isEmpty());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ZoteroRequests, EveryFailureHasItsOwnSentence)
{
    // These paths stop after the search text although a real search sends more query items, so the
    // routes have to match by their beginning.
    FakeReferenceServer server({{u"/api/users/0/items?q=forbidden"_qs, 403, {}, u"GET"_qs, true},
                                {u"/api/users/0/items?q=broken"_qs, 500, {}, u"GET"_qs, true},
                                {u"/api/users/0/items?q=object"_qs, 200, u"{}"_qs, u"GET"_qs, true},
                                {u"/api/users/0/items?q=slow"_qs, 200, u"[]"_qs, u"GET"_qs, true, 3.0}});
    ReferenceServices services = server.services();
    // Kept far below the delay of the "slow" route, so that search runs into the time limit.
    services.zoteroTimeoutMs = 300;
    // Status 403 gets a kind of its own because the writer can do something about it: a setting in
    // Zotero must be turned on. The status is not kept, so the number is 0.
    EXPECT_EQ(search(services, u"forbidden"_qs).failure, (ZoteroLibrary::Failure{Kind::notEnabled, 0}));
    const auto broken = search(services, u"broken"_qs).failure;
    EXPECT_EQ(broken, (ZoteroLibrary::Failure{Kind::badResponse, 500}));
    EXPECT_EQ(broken->description(), u"Zotero replied with status 500."_qs);
    // A good status is not enough. The search expects a list, so an object is a bad response even
    // though it came with 200.
    EXPECT_EQ(search(services, u"object"_qs).failure, (ZoteroLibrary::Failure{Kind::badResponse, 200}));
    EXPECT_EQ(search(services, u"slow"_qs).failure, (ZoteroLibrary::Failure{Kind::timedOut, 0}));
    ReferenceServices stopped;
    // A refused connection is told apart from a timeout: nothing listens here, whereas the slow
    // server did accept the request.
    stopped.zoteroPort = closedPort();
    EXPECT_EQ(search(stopped, u"x"_qs).failure, (ZoteroLibrary::Failure{Kind::notRunning, 0}));
    EXPECT_EQ((ZoteroLibrary::Failure{Kind::notEnabled, 0}.description()),
              u"Zotero is running but isn't accepting local connections. Turn on Zotero ▸ Settings ▸ Advanced ▸ "
              "“Allow other applications on this computer to communicate with Zotero”."_qs);
}

TEST_F(ZoteroRequests, AnItemsBibTeXComesTrimmedUnderItsEncodedKey)
{
    // The second route is reached only if "/" and "?" within the key are encoded; left bare they
    // would split the path and start a query.
    FakeReferenceServer server({{u"/api/users/0/items/AB12?format=bibtex"_qs, 200, u"\n\n@article{smith2020, t={1}}\n\n"_qs},
                                {u"/api/users/0/items/a%2Fb%3Fc?format=bibtex"_qs, 200, u"@misc{k, t={2}}"_qs},
                                {u"/api/users/0/items/EMPTY?format=bibtex"_qs, 200, u""_qs},
                                {u"/api/users/0/items/TEXT?format=bibtex"_qs, 200, u"no entry"_qs},
                                {u"/api/users/0/items/GONE?format=bibtex"_qs, 404, u""_qs}});
    // The line feeds around the entry are removed, so the text can be handed on as it is.
    EXPECT_EQ(bibtex(server.services(), u"AB12"_qs).value, u"@article{smith2020, t={1}}"_qs);
    EXPECT_EQ(bibtex(server.services(), u"a/b?c"_qs).value, u"@misc{k, t={2}}"_qs);
    // An empty reply and one without an entry both count as having no BibTeX, although the status
    // is 200 each time.
    EXPECT_EQ(bibtex(server.services(), u"EMPTY"_qs).failure, (ZoteroLibrary::Failure{Kind::noBibTeX, 0}));
    EXPECT_EQ(bibtex(server.services(), u"TEXT"_qs).failure->description(),
              u"Zotero returned no BibTeX for that item."_qs);
    EXPECT_EQ(bibtex(server.services(), u"GONE"_qs).failure, (ZoteroLibrary::Failure{Kind::badResponse, 404}));
}

TEST_F(ZoteroRequests, TheProbeAndTheImport)
{
    // The probe's reply is not even JSON: the status alone decides whether Zotero is available.
    FakeReferenceServer up({{u"/api/users/0/items?limit=1&format=json"_qs, 200, u"whatever"_qs},
                            {u"/connector/import"_qs, 201, {}, u"POST"_qs}});
    EXPECT_TRUE(available(up.services()));
    EXPECT_FALSE(import(up.services(), u"@article{k, title={Ü}}"_qs).has_value());
    // The import came after the probe, so the last recorded request is the one that was posted.
    const RecordedRequest posted = up.requests().last();
    EXPECT_EQ(posted.method, u"POST"_qs);
    EXPECT_EQ(posted.header(u"Content-Type"_qs), u"application/x-bibtex"_qs);
    // The version header belongs to the library requests; the import goes to another endpoint and
    // is sent without it.
    EXPECT_FALSE(posted.hasHeader(u"Zotero-API-Version"_qs));
    // The "Ü" must arrive unchanged, which shows that the text is not narrowed on its way out.
    EXPECT_EQ(posted.body, u"@article{k, title={Ü}}"_qs);

    FakeReferenceServer refusing({{u"/api/users/0/items?limit=1&format=json"_qs, 403},
                                  {u"/connector/import"_qs, 403, {}, u"POST"_qs}});
    // A Zotero that runs but refuses is not available to the probe; only the import's failure
    // tells the reason.
    EXPECT_FALSE(available(refusing.services()));
    EXPECT_EQ(import(refusing.services(), u"@a{k}"_qs), (ZoteroLibrary::Failure{Kind::notEnabled, 0}));
    ReferenceServices stopped;
    stopped.zoteroPort = closedPort();
    EXPECT_FALSE(available(stopped));
}

} // namespace
