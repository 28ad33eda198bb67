/*
 * Drives a references panel on a project model and its bibliography, and checks the panel's texts,
 * its selection and the document text it changes. The fixture opens one chapter and one .bib
 * document, loads the bibliography and builds the panel on both. Questions and posted citations
 * are caught by callbacks, so a test sets the answer first and reads the records afterwards. Edits
 * reach the .bib text at once, but the list follows only after the reload delay, which tests pass
 * with runtime.advance.
 */
#include "PanelWidgetFixture.h"

#include "app/model/bibliography/CitationInsertion.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/NotificationBus.h"
#include "app/panels/references/BibTeXPasteBox.h"
#include "app/panels/references/ReferencesPanel.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

using namespace velto;
using namespace velto::testing;

namespace {

// Four entries under three keys: lee2019 comes twice, which gives one duplicated key with one
// repeat. The order here is doe, roe, lee, which is not the order the panel shows.
const QByteArray bibliographyText = "@article{doe2020,\n  author = {Doe, Jane},\n  title = {Harbours at Dawn},\n"
                                    "  year = {2020}\n}\n\n"
                                    "@book{roe2018,\n  author = {Roe, Rick},\n  title = {Tides},\n  year = {2018}\n}\n\n"
                                    "@misc{lee2019,\n  author = {Lee, Lu},\n  title = {Gulls},\n  year = {2019}\n}\n\n"
                                    "@misc{lee2019,\n  title = {Gulls again}\n}\n";

class ReferencesPanelTest : public PanelWidgetFixture {
protected:
    void SetUp() override
    {
        PanelWidgetFixture::SetUp();
        chapter = fileDocument(u"Chapter"_qs, u"Draft/chapter.md"_qs, "Text.\n");
        bib = fileDocument(u"References"_qs, u"Bibliography/References.bib"_qs, bibliographyText);
        open({folder(u"Draft"_qs, {chapter}), folder(u"Bibliography"_qs, {bib})});
        bibliography = std::make_unique<ProjectBibliography>(*model);
        // The runtime is set before the first load so that later reloads wait on the test's time;
        // reloadNow fills the list without that wait.
        bibliography->setRuntime(runtime);
        bibliography->reloadNow();
        panel = std::make_unique<ReferencesPanel>(*model, *bibliography);
        // Takes the place of a dialog: it keeps the question as "title / action" and returns the
        // preset answer, so nothing blocks on a modal window.
        panel->confirm = [this](const QString &title, const QString &, const QString &action) {
            questions.append(title + u" / "_qs + action);
            return answer;
        };
        showAt(*panel, 320, 560);
        // The bus is a shared instance that outlives a test. With the panel as context object the
        // connection ends when the panel is destroyed, so a later post cannot reach a dead
        // fixture.
        QObject::connect(&NotificationBus::instance(), &NotificationBus::insertCitation, panel.get(),
                         [this](const QVariant &object) { posted.append(object); });
    }
    // Runs in the reverse order of SetUp, because the panel was given references to the
    // bibliography and the model.
    void TearDown() override
    {
        panel.reset();
        bibliography.reset();
        PanelWidgetFixture::TearDown();
    }

    QStringList shownKeys() const
    {
        QStringList keys;
        for (const BibEntry &entry : panel->shownEntries())
            keys.append(entry.key);
        return keys;
    }

    BinderItem chapter;
    BinderItem bib;
    std::unique_ptr<ProjectBibliography> bibliography;
    std::unique_ptr<ReferencesPanel> panel;
    QStringList questions;
    bool answer = true;
    QVariantList posted;
};

} // namespace

TEST_F(ReferencesPanelTest, ListsEntriesWithTheirStatusAndFilter)
{
    EXPECT_EQ(shownKeys(), (QStringList{u"doe2020"_qs, u"lee2019"_qs, u"roe2018"_qs}));
    // The total counts distinct keys: four entries in the text, one of them a repeat, make 3.
    EXPECT_EQ(panel->statusText(), u"3 of 3 entries · 1 duplicated key (1 repeat)"_qs);
    EXPECT_TRUE(panel->showsCleanUp());
    EXPECT_FALSE(panel->showsSelectionButtons());

    panel->searchField()->setText(u"zzz"_qs);
    EXPECT_TRUE(shownKeys().isEmpty());
    EXPECT_TRUE(panel->statusText().startsWith(u"0 of 3"_qs));
    EXPECT_FALSE(panel->showsEmptyState());
}

TEST_F(ReferencesPanelTest, InsertCountsTheSelectionButCitesOnlyVisibleEntries)
{
    panel->setSelectedKeys({u"doe2020"_qs, u"roe2018"_qs, u"lee2019"_qs});
    EXPECT_FALSE(panel->showsCleanUp());
    EXPECT_EQ(panel->insertButtonTitle(), u"Insert 3"_qs);
    EXPECT_EQ(panel->statusText(), u"3 selected"_qs);
    // The d is found in doe2020 and in the title Tides of roe2018; no field of lee2019 has one.
    panel->searchField()->setText(u"d"_qs); // hides lee2019 alone
    EXPECT_EQ(shownKeys(), (QStringList{u"doe2020"_qs, u"roe2018"_qs}));
    EXPECT_EQ(panel->insertButtonTitle(), u"Insert 3"_qs);

    model->setEditorSelection({chapter.id});
    for (auto *button : panel->findChildren<QPushButton *>())
        if (button->text() == u"Insert 3")
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(CitationInsertion::keys(posted.first()), (QStringList{u"doe2020"_qs, u"roe2018"_qs}));
    // The posted ID is compared in upper case and without braces, so its form matters as well as
    // its value.
    EXPECT_EQ(CitationInsertion::documentID(posted.first()), chapter.id.toString(QUuid::WithoutBraces).toUpper());

    // Without a document open the target is empty.
    model->setEditorSelection({});
    panel->insertCitations({u"doe2020"_qs});
    EXPECT_EQ(CitationInsertion::documentID(posted.last()), QString());
}

TEST_F(ReferencesPanelTest, RowCommandsActOnTheRowOrTheWholeSelection)
{
    panel->setSelectedKeys({u"doe2020"_qs, u"roe2018"_qs});
    // A row inside the selection stands for the whole selection; a row outside it stands for
    // itself alone.
    EXPECT_EQ(panel->rowKeys(u"roe2018"_qs), (QStringList{u"doe2020"_qs, u"roe2018"_qs}));
    EXPECT_EQ(panel->rowKeys(u"lee2019"_qs), QStringList{u"lee2019"_qs});
    panel->copyCitations(panel->rowKeys(u"roe2018"_qs));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"[@doe2020; @roe2018]"_qs);

    // Cancelling the confirmation changes nothing.
    answer = false;
    panel->confirmDelete();
    EXPECT_EQ(questions.last(), u"Delete 2 entries from the bibliography? / Delete 2 Entries"_qs);
    EXPECT_EQ(panel->selectedKeys().size(), 2);
    // Comparing the whole text also shows that no entry was reformatted or moved.
    EXPECT_EQ(model->documentText(bib.id), QString::fromUtf8(bibliographyText));

    answer = true;
    panel->setSelectedKeys({u"roe2018"_qs});
    panel->confirmDelete();
    EXPECT_EQ(questions.last(), u"Delete this entry from the bibliography? / Delete Entry"_qs);
    EXPECT_TRUE(panel->selectedKeys().isEmpty());
    EXPECT_FALSE(model->documentText(bib.id).contains(u"roe2018"_qs));
    // Until the reload the list still shows the deleted row.
    EXPECT_TRUE(shownKeys().contains(u"roe2018"_qs));
    runtime.advance(ProjectBibliography::reloadDelayMilliseconds);
    EXPECT_FALSE(shownKeys().contains(u"roe2018"_qs));
}

TEST_F(ReferencesPanelTest, CleanUpAfterConfirmation)
{
    panel->confirmCleanUp();
    EXPECT_EQ(questions.last(), u"Remove repeated BibTeX entries? / Clean Up Duplicates"_qs);
    runtime.advance(ProjectBibliography::reloadDelayMilliseconds);
    // One lee2019 remains, so the count of keys is unchanged and the part about duplicates is
    // gone.
    EXPECT_EQ(panel->statusText(), u"3 of 3 entries"_qs);
    EXPECT_FALSE(panel->showsCleanUp());
}

TEST_F(ReferencesPanelTest, PasteBoxReportsEachOutcome)
{
    BibTeXPasteBox *box = panel->pasteBox();
    box->field()->setPlainText(u"not bibtex"_qs);
    EXPECT_FALSE(box->addButton()->isHidden());
    box->add();
    EXPECT_TRUE(box->isError());
    EXPECT_EQ(box->message(), u"Not a BibTeX entry — expected @type{key, …}."_qs);
    EXPECT_EQ(box->field()->toPlainText(), u"not bibtex"_qs);
    // Typing clears the red state and the message.
    QTest::keyClick(box->field(), Qt::Key_X);
    EXPECT_FALSE(box->isError());
    EXPECT_FALSE(box->message().has_value());

    box->field()->setPlainText(u"@book{new1, title={A}}\n@book{new2, title={B}}\n@book{new3, title={C}}"_qs);
    QTest::keyClick(box->field(), Qt::Key_Return);
    EXPECT_EQ(box->message(), u"Added 3 entries."_qs);
    EXPECT_TRUE(box->field()->toPlainText().isEmpty());
    EXPECT_TRUE(box->addButton()->isHidden());
    // The emptied box keeps its message until the writer types.
    EXPECT_TRUE(box->message().has_value());

    box->field()->setPlainText(u"@book{doe2020, title={Again}}"_qs);
    box->add();
    // The key alone decides: the title differs from the stored one, yet the entry is refused.
    EXPECT_EQ(box->message(), u"Already in the bibliography as @doe2020 — change the key if this is a different work."_qs);
}

TEST_F(ReferencesPanelTest, RevealClearsTheFilterSelectsAndClearsTheRequest)
{
    panel->searchField()->setText(u"tides"_qs);
    // The filter "tides" hides lee2019, so it has to go before that row can be shown. The filter
    // and the selection change inside this call; the request may be cleared later, hence the wait
    // below.
    bibliography->setPendingRevealKey(u"lee2019"_qs);
    EXPECT_TRUE(panel->searchField()->text().isEmpty());
    EXPECT_EQ(panel->selectedKeys(), QSet<QString>{u"lee2019"_qs});
    EXPECT_TRUE(waitUntil([&] { return !bibliography->pendingRevealKey().has_value(); }));
}

TEST_F(ReferencesPanelTest, NoEntriesShowTheEmptyStateEvenWhileSearching)
{
    model->setDocumentText(QString(), bib.id);
    bibliography->reloadNow();
    panel->searchField()->setText(u"doe"_qs);
    // The empty state depends on there being no entries at all, not on the filter: the search for
    // zzz, with three entries loaded, does not show it.
    EXPECT_TRUE(panel->showsEmptyState());
    EXPECT_FALSE(panel->showsSelectionButtons());
}
