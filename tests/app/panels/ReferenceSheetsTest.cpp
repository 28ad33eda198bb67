// The "Add Reference from DOI" and "Add Reference from Zotero" sheets and
// the references panel's import row, on the offscreen platform, against a
// loopback stand-in for the resolver and for Zotero.

#include "PanelWidgetFixture.h"
#include "tests/app/model/bibliography/FakeReferenceServer.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/bibliography/ReferenceSheets.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/references/DOILookupSheet.h"
#include "app/panels/references/ReferenceStatusLine.h"
#include "app/panels/references/ReferencesPanel.h"
#include "app/panels/references/ZoteroSearchSheet.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace velto;
using namespace velto::testing;

namespace {

// Runs the two import sheets and the references panel against a project with one bibliography
// file. The sheets get their services from outside, so a local server with prepared replies, or a
// port where nothing listens, takes the place of the real ones. A request is started by a key, a
// click or the sheet itself, the test waits for the visible result, and adding an entry is then
// checked in the bibliography's own text. The clipboard is shared by all tests in the process, so
// a test that depends on what a sheet finds there sets it first.
class ReferenceSheetsWidgetTest : public PanelWidgetFixture {
protected:
    void SetUp() override
    {
        PanelWidgetFixture::SetUp();
        bib = fileDocument(u"References"_qs, u"Bibliography/References.bib"_qs, "@book{known,\n  title={Known}\n}\n");
        open({folder(u"Draft"_qs), folder(u"Bibliography"_qs, {bib})});
        // Reads the bibliography now, so the file and its entry are known before a sheet is built.
        ProjectBibliography::of(*model).reloadNow();
    }

    BinderItem bib;
};

// Follows one reference from the clipboard to the bibliography, including a change made by hand on
// the way.
TEST_F(ReferenceSheetsWidgetTest, TheDOISheetTakesTheClipboardsDOIAndAddsTheFoundEntry)
{
    FakeReferenceServer server({{u"/10.1029/2023JB027890"_qs, 200, u"@article{Fresh_2023, title={Fresh}}"_qs}});
    // Has to come before the sheet is built, because the sheet looks at the clipboard as it opens.
    // Only the DOI is taken over; the address in front of it is cut off.
    QGuiApplication::clipboard()->setText(u"https://doi.org/10.1029/2023JB027890"_qs);
    DOILookupSheet sheet(*model, server.services());
    showAt(sheet, 500, 300);
    EXPECT_EQ(sheet.inputField()->text(), u"10.1029/2023JB027890"_qs);
    EXPECT_FALSE(sheet.preview()->isVisible());
    EXPECT_FALSE(sheet.addButton()->isEnabled());
    EXPECT_FALSE(sheet.spinner()->isVisible());

    QTest::keyClick(sheet.inputField(), Qt::Key_Return);
    // Checked before the event loop turns again, so the reply cannot have arrived yet. The button
    // is off meanwhile, which keeps a second lookup from starting.
    EXPECT_TRUE(sheet.spinner()->isVisible());
    EXPECT_FALSE(sheet.lookUpButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return sheet.preview()->isVisible(); }, 10000));
    EXPECT_EQ(sheet.statusLine()->text(), u"Found — check the entry, then add it."_qs);
    EXPECT_FALSE(sheet.statusLine()->isWarning());
    // The reply came on one line; the preview sets it out with each field on its own line.
    EXPECT_EQ(sheet.preview()->toPlainText(), u"@article{Fresh_2023,\n  title={Fresh}\n}"_qs);

    // The writer edits the entry before adding it.
    sheet.preview()->setPlainText(u"@article{Fresh_2023,\n  title={Fresh, edited}\n}"_qs);
    // What is added is the text in the preview as it stands now, not the entry that was received.
    sheet.addButton()->click();
    EXPECT_EQ(sheet.statusLine()->text(), u"Added 1 reference."_qs);
    EXPECT_FALSE(sheet.preview()->isVisible());
    // Input and preview are emptied, so the open sheet is ready for the next DOI.
    EXPECT_TRUE(sheet.inputField()->text().isEmpty());
    EXPECT_TRUE(model->documentText(bib.id).contains(u"title={Fresh, edited}"_qs));
    EXPECT_TRUE(sheet.isVisible()); // the sheet stays open
}

TEST_F(ReferenceSheetsWidgetTest, ReturnInAnEmptyFieldSaysWhatADOIIs)
{
    // Replaces whatever an earlier test left behind; a DOI still on the clipboard would fill the
    // field.
    QGuiApplication::clipboard()->setText(u"ordinary words"_qs);
    DOILookupSheet sheet(*model, ReferenceServices{});
    showAt(sheet, 500, 300);
    EXPECT_TRUE(sheet.inputField()->text().isEmpty());
    QTest::keyClicks(sheet.inputField(), u"  \t"_qs);
    // Blanks alone count as empty, so the button stays off. Return still answers, with a warning
    // instead of silence.
    EXPECT_FALSE(sheet.lookUpButton()->isEnabled());
    QTest::keyClick(sheet.inputField(), Qt::Key_Return);
    EXPECT_TRUE(sheet.statusLine()->isWarning());
    EXPECT_TRUE(sheet.statusLine()->text().startsWith(u"That doesn't look like a DOI."_qs));
    EXPECT_TRUE(sheet.isVisible()); // Return did not reach the default button

    sheet.zoteroBox()->setChecked(true);
    DOILookupSheet next(*model, ReferenceServices{});
    // The second sheet is built while the first is still open, so the choice must be stored when
    // the box is ticked, not when the sheet closes.
    EXPECT_TRUE(next.zoteroBox()->isChecked());
}

TEST_F(ReferenceSheetsWidgetTest, TheZoteroSheetSaysAtOnceWhenZoteroIsNotRunning)
{
    ReferenceServices services;
    // Nothing listens on this port, so the connection fails as it would with Zotero closed.
    services.zoteroPort = closedPort();
    ZoteroSearchSheet sheet(*model, services);
    showAt(sheet, 520, 420);
    EXPECT_EQ(sheet.emptyLabel()->text(), u"Type to search your library."_qs);
    EXPECT_TRUE(sheet.emptyLabel()->isVisible());
    EXPECT_FALSE(sheet.addButton()->isEnabled());
    // Nothing has been typed: the sheet asks for Zotero by itself on opening, and the answer comes
    // in a later turn of the event loop.
    ASSERT_TRUE(waitUntil([&] { return !sheet.statusLine()->text().isEmpty(); }, 10000));
    EXPECT_EQ(sheet.statusLine()->text(), u"Zotero doesn't seem to be running. Open it and try again."_qs);
    EXPECT_TRUE(sheet.statusLine()->isWarning());
}

TEST_F(ReferenceSheetsWidgetTest, TheZoteroSheetListsTheHitsAndCopiesTheNewCitation)
{
    // Three replies for three steps: the check on opening, the search, and the BibTeX text of the
    // chosen item. The server is declared before the sheet and so outlives it.
    FakeReferenceServer server(
        {{u"/api/users/0/items?limit=1&format=json"_qs, 200, u"[]"_qs},
         {u"/api/users/0/items?q=growth&"_qs, 200,
          uR"([{"key":"S1","data":{"title":"On Growth","itemType":"journalArticle"},"meta":{"creatorSummary":"Smith","parsedDate":"2020"}}])"_qs,
          u"GET"_qs, true},
         {u"/api/users/0/items/S1?format=bibtex"_qs, 200, u"@article{smith2020,\n  title={On Growth}\n}"_qs}});
    ZoteroSearchSheet sheet(*model, server.services());
    showAt(sheet, 520, 420);
    QTest::keyClicks(sheet.searchField(), u"growth"_qs);
    ASSERT_TRUE(waitUntil([&] { return sheet.list()->count() == 1; }, 10000));
    EXPECT_FALSE(sheet.emptyLabel()->isVisible());
    EXPECT_EQ(sheet.list()->item(0)->text(), u"On Growth"_qs);
    // The first hit is selected without a click, which is why the button below is already on.
    EXPECT_EQ(sheet.list()->currentRow(), 0);
    ASSERT_TRUE(sheet.addButton()->isEnabled());
    // Adding needs one more request, for the entry's BibTeX text, so the result has to be waited
    // for.
    sheet.addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sheet.statusLine()->text().startsWith(u"Added"_qs); }, 10000));
    EXPECT_EQ(sheet.statusLine()->text(), u"Added On Growth — [@smith2020] copied."_qs);
    // The citation uses the key from the BibTeX text, "smith2020", not "S1", by which Zotero names
    // the item.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"[@smith2020]"_qs);
    EXPECT_TRUE(model->documentText(bib.id).contains(u"@article{smith2020,"_qs));
}

TEST_F(ReferenceSheetsWidgetTest, TheReferencesPanelsImportRowAsksForTheSheets)
{
    ReferencesPanel panel(*model, ProjectBibliography::of(*model));
    showAt(panel, 320, 560);
    EXPECT_EQ(panel.fromDOIButton()->text(), u"DOI…"_qs);
    EXPECT_EQ(panel.fromZoteroButton()->toolTip(), u"Find and import a reference from Zotero"_qs);
    panel.fromDOIButton()->click();
    // The panel only asks the model for a sheet, so the test looks at the model and no sheet has
    // to appear.
    EXPECT_TRUE(model->sheets().isPresented(ProjectSheet::DOILookup));
    panel.fromZoteroButton()->click();
    EXPECT_TRUE(model->sheets().isPresented(ProjectSheet::ZoteroSearch));
}

} // namespace
