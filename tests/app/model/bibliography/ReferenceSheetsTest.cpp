// What the DOI and Zotero sheets do, without a window, against a loopback
// stand-in for the resolver and for Zotero.

#include "tests/QStringPrinting.h"
#include "FakeReferenceServer.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/bibliography/ReferenceSheets.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Opens a project with one bibliography document that holds the key "known", so each sheet can be
// tried with a new entry and with one already present. The sheets work on the model, and the
// results are read back from the document's text.
class ReferenceSheetsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(u"Bibliography/refs.bib"_qs, "@book{known, title={Known}}\n");
        bibID = QUuid::createUuid();
        BinderItem refs = document(u"refs"_qs, u"Bibliography/refs.bib"_qs);
        // The id is set by hand so that bibText can find the document after opening.
        refs.id = bibID;
        open({folder(u"Draft"_qs), folder(u"Bibliography"_qs, {refs})});
        // The index is filled some time after opening. Without this wait, a test could add "known"
        // before the bibliography has read it.
        ASSERT_TRUE(waitUntil([this] { return keys().contains(u"known"_qs); }));
    }

    QStringList keys() { return ProjectBibliography::of(*model).index().keys; }
    // Shows an added entry at once, whereas keys shows it only after the next reload; a test that
    // relies on the index has to wait for it.
    QString bibText() { return model->documentText(bibID); }

    QUuid bibID;
};

TEST_F(ReferenceSheetsTest, TheDOISheetLooksUpReviewsAndAdds)
{
    // The first reply is a single line on purpose: the sheet is expected to show it with one field
    // per line.
    FakeReferenceServer server({{u"/10.1029/2023JB027890"_qs, 200, u"@article{Fresh_2023, title={Fresh}, year={2023}}"_qs},
                                {u"/10.1000/known"_qs, 200, u"@book{known, title={Known}}"_qs}});
    DOILookupSession sheet(*model, server.services());
    // The host named to the writer comes from the services in use, so here it is the loopback
    // address.
    EXPECT_EQ(sheet.explanation(),
              u"Paste a DOI or a link containing one. Velto Writer asks 127.0.0.1 for the reference; nothing else is sent."_qs);

    // Prefilling takes only a DOI; text without one leaves the field empty.
    sheet.prefill(u"just words"_qs);
    EXPECT_TRUE(sheet.input().isEmpty());
    sheet.setInput(u" \t "_qs);
    EXPECT_FALSE(sheet.canLookUp());
    sheet.lookUp(); // Return works while the button is off: nothing is sent
    EXPECT_TRUE(sheet.isError());
    EXPECT_EQ(sheet.message(), u"That doesn't look like a DOI. A DOI starts with “10.” — e.g. 10.1029/2023JB027890."_qs);
    // Text that is no DOI is turned down before anything goes out on the network.
    EXPECT_TRUE(server.requests().isEmpty());

    sheet.prefill(u"see https://doi.org/10.1029/2023JB027890."_qs);
    // The DOI is picked out of the sentence, without the address before it and without the full
    // stop that ends the sentence.
    EXPECT_EQ(sheet.input(), u"10.1029/2023JB027890"_qs);
    // Unlike prefill, setInput may hold a whole link; lookUp then reduces it to the bare DOI.
    sheet.setInput(u"https://doi.org/10.1029/2023JB027890"_qs);
    sheet.lookUp();
    EXPECT_EQ(sheet.input(), u"10.1029/2023JB027890"_qs); // the bare DOI before the reply
    // The reply can only come once events are processed, so the state in between is visible here;
    // a second lookup is barred until it has arrived.
    EXPECT_TRUE(sheet.isLooking());
    EXPECT_FALSE(sheet.canLookUp());
    ASSERT_TRUE(waitUntil([&] { return !sheet.isLooking(); }, 10000));
    EXPECT_EQ(sheet.message(), u"Found — check the entry, then add it."_qs);
    EXPECT_FALSE(sheet.isError());
    EXPECT_EQ(sheet.bibtex(), u"@article{Fresh_2023,\n  title={Fresh},\n  year={2023}\n}"_qs);

    sheet.addToBibliography();
    EXPECT_EQ(sheet.message(), u"Added 1 reference."_qs);
    // A successful add empties both the preview and the field, which makes the sheet ready for the
    // next DOI.
    EXPECT_TRUE(sheet.bibtex().isEmpty());
    EXPECT_TRUE(sheet.input().isEmpty());
    EXPECT_TRUE(bibText().endsWith(u"@article{Fresh_2023,\n  title={Fresh},\n  year={2023}\n}\n"_qs));

    // An entry whose key the bibliography holds stays in the preview.
    sheet.setInput(u"10.1000/known"_qs);
    sheet.lookUp();
    ASSERT_TRUE(waitUntil([&] { return !sheet.isLooking(); }, 10000));
    sheet.addToBibliography();
    EXPECT_EQ(sheet.message(), u"Already in the bibliography: known."_qs);
    EXPECT_TRUE(sheet.isError());
    EXPECT_FALSE(sheet.bibtex().isEmpty());
    // The preview can be edited, so its text is checked again when it is added and not only when
    // it arrives.
    sheet.setBibTeX(u"not bibtex"_qs);
    sheet.addToBibliography();
    EXPECT_EQ(sheet.message(), u"That isn't a valid BibTeX entry."_qs);
}

TEST_F(ReferenceSheetsTest, SendingToAZoteroThatIsNotRunningKeepsTheEntry)
{
    ReferenceServices services;
    // Nothing listens on this port, so a connection to it fails as it would with Zotero closed.
    services.zoteroPort = closedPort();
    DOILookupSession sheet(*model, services);
    EXPECT_FALSE(sheet.alsoSendToZotero());
    sheet.setAlsoSendToZotero(true);
    EXPECT_TRUE(prefs.boolValue(u"doiAlsoSendToZotero"_qs));
    EXPECT_TRUE(DOILookupSession(*model, services).alsoSendToZotero()); // the next sheet remembers

    sheet.setBibTeX(u"@article{zot1, title={Z}}"_qs);
    sheet.addToBibliography();
    // The entry is in the bibliography as soon as the call returns, and the message says so.
    // Zotero's answer comes later and replaces it.
    EXPECT_EQ(sheet.message(), u"Added 1 reference."_qs);
    ASSERT_TRUE(waitUntil([&] { return sheet.isError(); }, 10000));
    EXPECT_EQ(sheet.message(), u"Added to the bibliography; Zotero didn't take it: Zotero doesn't seem to be running. "
                               "Open it and try again."_qs);
    // The failure at Zotero does not undo the local add.
    EXPECT_TRUE(bibText().contains(u"zot1"_qs));

    // Some keys present: added, nothing sent to Zotero.
    ASSERT_TRUE(waitUntil([this] { return keys().contains(u"zot1"_qs); }));
    sheet.setBibTeX(u"@article{zot2, title={Two}}\n@book{known, title={Known}}"_qs);
    sheet.addToBibliography();
    EXPECT_EQ(sheet.message(), u"Added 1; already in the bibliography: known."_qs);
    EXPECT_FALSE(sheet.isError());
    // Gives a request to Zotero time to fail. As the port is closed, an attempt to send would have
    // replaced the message with an error by now.
    spin(300);
    EXPECT_EQ(sheet.message(), u"Added 1; already in the bibliography: known."_qs);
}

TEST_F(ReferenceSheetsTest, TheZoteroSheetSearchesOncePerPauseAndAddsThePickedItem)
{
    const QString search = u"/api/users/0/items?q="_qs;
    // These query items follow the search text in each request. The server matches the whole path,
    // so a change in their order or encoding would break the test.
    const QString tail = u"&qmode=titleCreatorYear&itemType=-attachment%20%7C%7C%20note&limit=25&format=json"_qs;
    FakeReferenceServer server(
        {{u"/api/users/0/items?limit=1&format=json"_qs, 200, u"[]"_qs},
         {search + u"smith"_qs + tail, 200,
          uR"([{"key":"S1","data":{"title":"On Growth","itemType":"book"}},{"key":"S2","data":{"title":"Known"}}])"_qs},
         {u"/api/users/0/items/S1?format=bibtex"_qs, 200, u"\n@book{smith2020,\n  title={On Growth}\n}\n"_qs},
         {u"/api/users/0/items/S2?format=bibtex"_qs, 200, u"@book{known, title={Known}}"_qs}});
    ZoteroSearchSession sheet(*model, server.services());
    QString copied;
    // The session hands its copied text to this callback, which lets the test see it without the
    // system clipboard.
    sheet.copyToClipboard = [&](const QString &text) { copied = text; };
    EXPECT_EQ(sheet.emptyText(), u"Type to search your library."_qs);
    sheet.checkAvailability();

    sheet.setQuery(u"smi"_qs);
    // Shorter than the pause the session waits for after typing. "smi" is replaced in time, so
    // only "smith" may reach the server.
    spin(100);
    sheet.setQuery(u"smith"_qs);
    ASSERT_TRUE(waitUntil([&] { return sheet.results().size() == 2; }, 10000));
    QStringList searches;
    for (const RecordedRequest &request : server.requests())
        if (request.path.startsWith(search))
            searches.append(request.path);
    EXPECT_EQ(searches, QStringList{search + u"smith"_qs + tail});
    // The first result is picked without any action, so adding works right away.
    EXPECT_EQ(sheet.picked(), u"S1"_qs);
    EXPECT_FALSE(sheet.message().has_value());

    sheet.addPicked();
    // The item's BibTeX has to be fetched before it can be added, and the sheet counts as
    // searching during that time too.
    EXPECT_TRUE(sheet.isSearching());
    ASSERT_TRUE(waitUntil([&] { return !sheet.isSearching(); }, 10000));
    // The title comes from the search result, while the key in the citation comes from the fetched
    // BibTeX.
    EXPECT_EQ(sheet.message(), u"Added On Growth — [@smith2020] copied."_qs);
    EXPECT_EQ(copied, u"[@smith2020]"_qs);
    EXPECT_TRUE(bibText().contains(u"@book{smith2020,"_qs));

    // Emptied so that the citation copied for S1 cannot be mistaken for one copied now.
    copied.clear();
    sheet.setPicked(u"S2"_qs);
    sheet.addPicked();
    ASSERT_TRUE(waitUntil([&] { return !sheet.isSearching(); }, 10000));
    EXPECT_EQ(sheet.message(), u"Already in the bibliography: known."_qs);
    EXPECT_TRUE(sheet.isError());
    // When the entry is already present, nothing is copied.
    EXPECT_TRUE(copied.isEmpty());

    // Blanks clear the list without asking Zotero.
    const qsizetype asked = server.requests().size();
    sheet.setQuery(u"   "_qs);
    sheet.submit();
    EXPECT_TRUE(sheet.results().isEmpty());
    EXPECT_FALSE(sheet.message().has_value());
    EXPECT_EQ(sheet.emptyText(), u"Nothing found."_qs);
    // Long enough for a delayed search to show up; the number of requests must still be the one
    // noted before the query was blanked.
    spin(400);
    EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(ReferenceSheetsTest, AZoteroThatDoesNotAnswerIsSaidAtOnce)
{
    ReferenceServices services;
    services.zoteroPort = closedPort();
    ZoteroSearchSession sheet(*model, services);
    // The check needs no query: a failure shows up as a message as soon as the sheet opens,
    // whereas a Zotero that answers leaves the message empty.
    sheet.checkAvailability();
    ASSERT_TRUE(waitUntil([&] { return sheet.message().has_value(); }, 10000));
    EXPECT_EQ(sheet.message(), u"Zotero doesn't seem to be running. Open it and try again."_qs);
    EXPECT_TRUE(sheet.isError());
    sheet.setQuery(u"x"_qs);
    sheet.submit();
    ASSERT_TRUE(waitUntil([&] { return !sheet.isSearching(); }, 10000));
    EXPECT_TRUE(sheet.results().isEmpty());
    // The key is the text between the first brace and the comma, without the blanks around it. An
    // empty key or a missing brace gives no value, so no citation can be built from it.
    EXPECT_EQ(ZoteroSearchSession::citeKey(u"@article{ smith2020 ,\n"_qs), u"smith2020"_qs);
    EXPECT_EQ(ZoteroSearchSession::citeKey(u"@article{,"_qs), std::nullopt);
    EXPECT_EQ(ZoteroSearchSession::citeKey(u"no brace"_qs), std::nullopt);
}

} // namespace
