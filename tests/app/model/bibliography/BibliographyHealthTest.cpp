// The bibliography health check against a loopback stand-in for Crossref.

#include "tests/QStringPrinting.h"
#include "FakeReferenceServer.h"

#include "app/model/bibliography/BibliographyHealth.h"

using namespace velto;
using namespace velto::testing;
namespace Health = velto::BibliographyHealth;

namespace {

// Checks how a field is picked out of the raw bibliography text and how the different ways to
// write a DOI come down to one form, without any server.
TEST(BibliographyHealthText, DOIsAreReadFromTheirEntryAndCleaned)
{
    // The key a occurs twice, and its first entry must win. The other entries vary the notation: b
    // has a quoted value with spaces and an upper-case field name, c has a bare value, d has
    // nested braces and f has all its fields on the line of the key.
    const QString bibliography =
        u"@article{a,\n  title={T},\n  doi = {10.1/a}}\n@article{b,\n  DOI = \"  10.1/b \"\n}\n@article{c,\n doi = 10.1/c}\n"
        "@article{d,\n doi={10.{1}/d}}\n@article{a,\n doi={10.1/second}}\n@article{f, title={x}, doi={10.1/f}}\n"_qs;
    EXPECT_EQ(Health::bibFieldValue(u"doi"_qs, u"a"_qs, bibliography), u"10.1/a"_qs);
    EXPECT_EQ(Health::bibFieldValue(u"doi"_qs, u"b"_qs, bibliography), u"10.1/b"_qs);
    // Only braced or quoted values are read, so a bare one counts as no field.
    EXPECT_EQ(Health::bibFieldValue(u"doi"_qs, u"c"_qs, bibliography), std::nullopt);
    // The value ends at the first closing brace, so 10.{1}/d is cut to 10.{1 and nested braces are
    // not balanced.
    EXPECT_EQ(Health::bibFieldValue(u"doi"_qs, u"d"_qs, bibliography), u"10.{1"_qs);
    // The field name must match as a whole; doi at the end of shortdoi is not enough.
    EXPECT_EQ(Health::bibFieldValue(u"doi"_qs, u"e"_qs, u"@article{e,\n shortdoi={no}}"_qs), std::nullopt);
    // Fields begin their lines, as the bibliography reader reads them.
    EXPECT_EQ(Health::bibFieldValue(u"doi"_qs, u"f"_qs, bibliography), std::nullopt);
    EXPECT_EQ(Health::bibFieldValue(u"doi"_qs, u"missing"_qs, bibliography), std::nullopt);
    EXPECT_EQ(Health::bibFieldValue(u"doi"_qs, u"a.b"_qs, u"@article{axb, doi={x}}"_qs), std::nullopt);

    const QList<std::pair<QString, QString>> cases = {
        {u" https://doi.org/10.1000/x "_qs, u"10.1000/x"_qs}, {u"HTTP://DX.DOI.ORG/10.1000/x"_qs, u"10.1000/x"_qs},
        {u"doi:10.1000/x."_qs, u"10.1000/x"_qs},              {u"{10.1000/x};"_qs, u"10.1000/x"_qs},
        {u"https://doi.org/doi:10.1000/x"_qs, u"10.1000/x"_qs}, {u""_qs, u""_qs},
    };
    for (const auto &[raw, doi] : cases)
        EXPECT_EQ(Health::normalizedDOI(raw), doi) << raw.toStdString();
}

// Runs the whole check on an open project: openWith puts the bibliography on disk and opens the
// project, check runs to the closing notice, and report reads the file that was written.
class BibliographyHealthRun : public ProjectFixture {
protected:
    void SetUp() override
    {
        // The base class has to set up first, since the next line already uses the model.
        ProjectFixture::SetUp();
        // Counts the requests to write the manifest, which tells a newly filed report from a
        // reused one.
        model->services().writeManifest = [this] { ++manifestWrites; };
    }

    void openWith(const QByteArray &bibtex)
    {
        // The file is written before the project that refers to it is opened. The Research folder
        // is there to receive the report.
        writeFile(u"Bibliography/refs.bib"_qs, bibtex);
        open({folder(u"Draft"_qs), folder(u"Research"_qs),
              folder(u"Bibliography"_qs, {document(u"refs"_qs, u"Bibliography/refs.bib"_qs)})});
    }

    // Runs the check and waits for its closing notice.
    void check(const ReferenceServices &services)
    {
        Health::checkBibliographyHealth(*model, services);
        // Healthy runs and runs with findings both close with this ending, while the opening
        // notice lacks it. As that opening notice is set before checkBibliographyHealth returns, a
        // second run is not taken for finished because of the first run's notice. If the wait
        // fails, only this helper is left and the test goes on.
        ASSERT_TRUE(waitUntil(
            [this] {
                return model->transientNotice() && model->transientNotice()->text.endsWith(u"report in Research"_qs);
            },
            60000));
    }

    QString report() const { return QString::fromUtf8(readFile(Health::reportFileName)); }

    int manifestWrites = 0;
};

TEST_F(BibliographyHealthRun, EachKindOfFindingHasItsLine)
{
    // Seven entries, one for each outcome. The book without a DOI gives no finding, the article
    // without one does, and the bare value in the last entry counts as missing. The retracted
    // entry's DOI is a full address with a trailing semicolon and must be cleaned before it is
    // sent.
    openWith("@article{nodoi,\n  title={A Study of Things},\n  author={Smith, J.},\n  year={2020}\n}\n"
             "@book{bookdoi,\n  title={A Book}\n}\n"
             "@Article{retracted,\n  title={Bad},\n  doi={https://doi.org/10.1000/RET.1;}\n}\n"
             "@article{preprint,\n  title={Early},\n  doi={10.1101/2020.01.01}\n}\n"
             "@misc{posted,\n  title={Posted},\n  doi = \"10.5555/posted\"\n}\n"
             "@article{missing,\n  title={Typo},\n  doi={10.9999/missing}\n}\n"
             "@article{bare,\n  title={Bare},\n  doi = 10.1000/bare\n}\n");
    // The type says journal-article, yet the entry is reported as a preprint, so the type need not
    // be posted-content.
    const QString preprintOf = uR"({"message":{"type":"journal-article","relation":{"is-preprint-of":[{"id":"10.1038/pub"}]}}})"_qs;
    FakeReferenceServer crossref({
        {u"/works/10.1000/RET.1"_qs, 200, uR"({"message":{"type":"journal-article"}})"_qs},
        {u"/works?filter=updates:10.1000%2FRET.1&rows=5"_qs, 200,
         uR"({"message":{"items":[{"update-to":[{"DOI":"10.1000/other","type":"retraction"},{"DOI":"10.1000/ret.1","type":"Retraction"}]},{"update-to":[{"DOI":"10.1000/RET.1","type":"withdrawal"}]}]}})"_qs},
        {u"/works/10.1101/2020.01.01"_qs, 200, preprintOf},
        {u"/works/10.5555/posted"_qs, 200,
         uR"({"message":{"type":"posted-content","relation":{"is-preprint-of":[{"id":"10.1/journal"}]}}})"_qs},
        {u"/works/10.9999/missing"_qs, 404, u"Resource not found."_qs},
        {u"/works?filter"_qs, 200, uR"({"message":{"items":[]}})"_qs, u"GET"_qs, true},
    });
    ReferenceServices services = crossref.services();
    services.crossrefContact = u"writer@example.org"_qs;
    check(services);

    const QString text = report();
    EXPECT_TRUE(text.startsWith(u"# Bibliography Health Report\n\n> "_qs)) << text.toStdString();
    // Only nodoi, bookdoi and bare have no readable DOI, which leaves four of the seven to check.
    EXPECT_TRUE(text.contains(u" · 7 entries · 4 DOIs checked against Crossref\n"_qs)) << text.toStdString();
    const QString problems = u"\n## Problems\n\n"
                             "- **retracted** — a RETRACTION has been issued for `10.1000/RET.1` (Bad). Verify before citing.\n"
                             "- **missing** — DOI `10.9999/missing` is not registered at Crossref. Check it for a typo (Typo).\n"_qs;
    EXPECT_TRUE(text.contains(problems)) << text.toStdString();
    // Findings keep the order of the bibliography, so the two missing DOIs stand first and last
    // with the preprints between them.
    const QString worth = u"\n## Worth a look\n\n"
                          "- **nodoi** — no `doi` field (Smith (2020) A Study of Things). Most journals require DOIs in the reference list.\n"
                          "- **preprint** — cites the PREPRINT; the published version exists: `10.1038/pub` (Early). Consider citing the journal version.\n"
                          "- **posted** — cites the PREPRINT; the published version exists: `10.1/journal` (Posted). Consider citing the journal version.\n"
                          "- **bare** — no `doi` field (Bare). Most journals require DOIs in the reference list.\n"_qs;
    EXPECT_TRUE(text.contains(worth)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Not checked"_qs));
    // Two problems and four entries worth a look make six.
    EXPECT_EQ(model->transientNotice()->text, u"6 findings — report in Research"_qs);
    EXPECT_EQ(model->transientNotice()->systemImage, u"stethoscope"_qs);
    // An unregistered DOI is a finding for the report, not an error of the run.
    EXPECT_TRUE(model->errorMessage().isEmpty());

    // Requests one after another, each with the contact in its User-Agent.
    const QList<RecordedRequest> sent = crossref.requests();
    EXPECT_EQ(sent.size(), 8); // four works, three update queries, the repeated 404
    EXPECT_EQ(sent.first().header(u"User-Agent"_qs),
              u"VeltoWriter (bibliography health check; mailto:writer@example.org)"_qs);

    // The report is filed once in Research, selected; a second run reuses it.
    const auto selected = model->primarySelectionID();
    ASSERT_TRUE(selected.has_value());
    const auto item = model->itemWithID(*selected);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->title, Health::reportTitle());
    EXPECT_TRUE(item->isResource);
    EXPECT_FALSE(item->includeInCompile);
    EXPECT_EQ(manifestWrites, 1);
    // Clears the selection, so that the comparison after the second run shows the existing report
    // being selected again. An unchanged manifest count shows that no second item was filed.
    model->setEditorSelection({});
    check(services);
    EXPECT_EQ(model->primarySelectionID(), selected);
    EXPECT_EQ(manifestWrites, 1);
}

TEST_F(BibliographyHealthRun, AnUnreachableCrossrefStillGivesTheMissingDOIReport)
{
    openWith("@article{one,\n  title={One},\n  doi={10.1/one}\n}\n@article{two,\n  title={Two}\n}\n");
    ReferenceServices services;
    // Nothing listens on this port, so the connection fails at once and no real service is asked.
    services.crossrefBase = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
    check(services);
    EXPECT_EQ(model->errorMessage(), u"Couldn't reach Crossref — the bibliography health check needs a network "
                                     "connection. Missing-DOI checks were still run."_qs);
    const QString text = report();
    EXPECT_TRUE(text.contains(u"\n## Not checked\n\n- **one** — couldn't reach Crossref for `10.1/one` (offline?).\n"_qs))
        << text.toStdString();
    // The entry without a DOI needs no network, so it is still found. It is the only finding
    // counted: an entry that could not be checked goes under its own heading and not into the
    // total.
    EXPECT_TRUE(text.contains(u"## Worth a look"_qs));
    EXPECT_EQ(model->transientNotice()->text, u"1 finding — report in Research"_qs);
}

TEST_F(BibliographyHealthRun, TheRunStopsAskingAfter150DOIs)
{
    // Two entries more than the cap of 150, each with its own DOI, so that k151 and k152 are the
    // ones left over.
    QByteArray bibtex;
    for (int i = 1; i <= 152; ++i)
        bibtex += QStringLiteral("@misc{k%1,\n  title={Work %1},\n  doi={10.7/%1}\n}\n").arg(i).toUtf8();
    openWith(bibtex);
    // Both replies match by the start of the path, so one serves all the works and the other all
    // the update queries. Neither carries anything to report.
    FakeReferenceServer crossref({{u"/works/10.7/"_qs, 200, uR"({"message":{}})"_qs, u"GET"_qs, true},
                                  {u"/works?filter"_qs, 200, uR"({"message":{"items":[]}})"_qs, u"GET"_qs, true}});
    check(crossref.services());
    const QString text = report();
    EXPECT_TRUE(text.contains(u" · 152 entries · 150 DOIs checked against Crossref\n"_qs)) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(u"\nNo problems found — every checked DOI resolves, nothing is retracted, and no cited "
                              "preprint has a published successor. ✓\n\n## Not checked\n\n"
                              "- **k151** — not checked (run cap of 150 DOIs reached).\n"
                              "- **k152** — not checked (run cap of 150 DOIs reached).\n"_qs))
        << text.right(400).toStdString();
    // Two requests for each checked DOI, the work and its updates: 150 times 2. The entries past
    // the cap cause none.
    EXPECT_EQ(crossref.requests().size(), 300);
    // Entries left out by the cap are not findings, so the run still closes as healthy.
    EXPECT_EQ(model->transientNotice()->text, u"Bibliography is healthy — report in Research"_qs);
    EXPECT_EQ(model->transientNotice()->systemImage, u"checkmark.seal"_qs);
}

TEST_F(BibliographyHealthRun, AnEmptyBibliographyAsksNothing)
{
    openWith("% nothing yet\n");
    // Called directly instead of through check, because no closing notice will come. The error is
    // there when the call returns, and no report file is created.
    Health::checkBibliographyHealth(*model, ReferenceServices{});
    EXPECT_EQ(model->errorMessage(),
              u"No bibliography entries found — add references to the Bibliography folder first."_qs);
    EXPECT_FALSE(QFileInfo::exists(projectFolder + u'/' + Health::reportFileName));
}

TEST_F(BibliographyHealthRun, OneReferenceIsCountedInTheSingular)
{
    openWith("@article{solo,\n  title={Solo},\n  doi={10.1/solo}\n}\n");
    ReferenceServices services;
    services.crossrefBase = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
    Health::checkBibliographyHealth(*model, services);
    // The opening notice is set before the call returns, so it can be read without waiting.
    ASSERT_TRUE(model->transientNotice().has_value());
    EXPECT_EQ(model->transientNotice()->text, u"Checking 1 reference against Crossref…"_qs);
    EXPECT_EQ(model->transientNotice()->systemImage, u"stethoscope"_qs);
    // The run continues after the call and works on the fixture's model, so the test waits for its
    // end before the fixture goes away.
    ASSERT_TRUE(waitUntil(
        [this] { return model->transientNotice() && model->transientNotice()->text.endsWith(u"report in Research"_qs); },
        20000));
}

} // namespace
