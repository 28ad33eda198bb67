/*
 * Loads the BibTeX documents of a test project into one index of keys, and checks how pasting,
 * deleting and cleaning up change the documents' text. Changes are made in the model first, and
 * the index follows with a reload, so the tests advance the test runtime by the reload delay or
 * call reloadNow before they read the keys again. Entries are taken in binder order across all
 * documents, which settles which copy of a repeated key counts as the first. The later tests cover
 * files listed twice, several bibliographies on one model, and entries in parentheses.
 */
#include "tests/app/model/support/PanelModelFixture.h"

#include "app/model/bibliography/BibliographySources.h"
#include "app/model/bibliography/ProjectBibliography.h"

using namespace velto;
using namespace velto::testing;

namespace {

class ProjectBibliographyTest : public PanelModelFixture {
protected:
    void SetUp() override
    {
        PanelModelFixture::SetUp();
        bibliography = std::make_unique<ProjectBibliography>(*model);
        // Set before a project is opened, so that the reload started by opening already waits on
        // the test's clock and not on real time.
        bibliography->setRuntime(runtime);
    }
    void TearDown() override
    {
        // The bibliography was built on the model, so it goes before the base fixture is taken
        // down.
        bibliography.reset();
        PanelModelFixture::TearDown();
    }

    // A project whose Bibliography folder holds the given files in order.
    void openWithBibFiles(const QList<std::pair<QString, QByteArray>> &files)
    {
        QList<BinderItem> children;
        // The list's order becomes the binder's order, on which the expected key order and the
        // choice of the first duplicate rest.
        for (const auto &[name, text] : files)
            children.append(fileDocument(name, u"Bibliography/"_qs + name + u".bib"_qs, text));
        bibFolder = folder(u"Bibliography"_qs, children);
        open({folder(u"Draft"_qs), bibFolder});
        // Opening schedules a reload; advancing by the whole delay runs it, so a test starts with
        // a filled index.
        runtime.advance(ProjectBibliography::reloadDelayMilliseconds);
    }

    QStringList keys() const { return bibliography->index().keys; }

    std::unique_ptr<ProjectBibliography> bibliography;
    // A copy made before opening. Tests take document ids from it; the current text has to come
    // from the model.
    BinderItem bibFolder;
};

} // namespace

TEST_F(ProjectBibliographyTest, OpeningAProjectLoadsItsBibliographyOffTheMainThread)
{
    openWithBibFiles({{u"A"_qs, "@article{a1, title={One}}\n@article{dup, title={Two}}\n"},
                      {u"B"_qs, "@book{dup, title={Three}}\n"}});
    // A repeated key is listed once, at its first place, although A and B both hold "dup".
    EXPECT_EQ(keys(), (QStringList{u"a1"_qs, u"dup"_qs}));
    // The count covers all entries with that key, the first one included: one in A and one in B
    // make 2.
    EXPECT_EQ(bibliography->duplicateCounts().value(u"dup"_qs), 2);
    EXPECT_FALSE(bibliography->isReloadPending());
}

TEST_F(ProjectBibliographyTest, RequestsWithinTheQuietPeriodReloadOnceWithUnsavedText)
{
    openWithBibFiles({{u"A"_qs, "@article{a1, title={One}}\n"}});
    const QUuid a = bibFolder.children.first().id;
    int updates = 0;
    // Connected only after opening, so the first load is not among the counted updates.
    QObject::connect(bibliography.get(), &ProjectBibliography::indexChanged, [&] { ++updates; });
    // An edit through the model (not yet saved) schedules a reload itself.
    model->setDocumentText(u"@article{a1, title={One}}\n@misc{typed, title={New}}\n"_qs, a);
    // The edit at 0 ms would be due at 400 ms. The request at 200 ms starts the wait again, so at
    // 599 ms nothing has happened and at 600 ms the one reload runs.
    runtime.advance(200);
    bibliography->scheduleReload();
    runtime.advance(399);
    EXPECT_EQ(updates, 0);
    runtime.advance(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(keys(), (QStringList{u"a1"_qs, u"typed"_qs}));
}

// The document deliberately lacks a final line feed, because the text put before a new entry
// depends on how the document ends.
TEST_F(ProjectBibliographyTest, PastedEntriesAreAppendedWithTheirOutcome)
{
    openWithBibFiles({{u"A"_qs, "@article{old, title={Old}}"}});
    const QUuid a = bibFolder.children.first().id;

    // Four entries come in. The first n1 and n2 are new; the second n1 repeats a key of the same
    // paste and "old" is already in the document, so two are added and two skipped.
    BibliographyAddOutcome added = bibliography->addBibTeXEntries(
        u"\n\n  @book{n1, title={N1}}\n@book{n1, title={again}}\n@book{old, title={x}}\n@misc{n2, t={2}}  \n"_qs);
    EXPECT_EQ(added.kind, BibliographyAddOutcome::Kind::addedSkipping);
    EXPECT_EQ(added.added, 2);
    EXPECT_EQ(added.skipped, (QStringList{u"n1"_qs, u"old"_qs}));
    // A text ending without a line feed gets a blank line first.
    EXPECT_EQ(model->documentText(a),
              u"@article{old, title={Old}}\n\n@book{n1, title={N1}}\n\n@misc{n2, t={2}}\n"_qs);
    // Adding counts as an edit, so the model's edit tick must have moved.
    EXPECT_GE(model->editTicker().tick(), 1u);
    runtime.advance(ProjectBibliography::reloadDelayMilliseconds);
    EXPECT_EQ(keys(), (QStringList{u"old"_qs, u"n1"_qs, u"n2"_qs}));

    // When each pasted key is already there, nothing is written and the outcome lists the keys,
    // which differs from text that could not be read at all.
    EXPECT_EQ(bibliography->addBibTeXEntries(u"@book{n2, title={N2}}"_qs),
              (BibliographyAddOutcome{BibliographyAddOutcome::Kind::allPresent, 0, {u"n2"_qs}}));
    // Without the "@" there is no entry to find; the next check has the "@" but no braces.
    EXPECT_EQ(bibliography->addBibTeXEntries(u"book{x, title={y}}"_qs).kind,
              BibliographyAddOutcome::Kind::unreadable);
    EXPECT_EQ(bibliography->addBibTeXEntries(u"@ no braces"_qs).kind, BibliographyAddOutcome::Kind::unreadable);
    // A text ending in a line feed gets exactly one more.
    EXPECT_EQ(bibliography->addBibTeXEntries(u"@misc{n3, t={3}}"_qs).kind, BibliographyAddOutcome::Kind::added);
    EXPECT_TRUE(model->documentText(a).endsWith(u"@misc{n2, t={2}}\n\n@misc{n3, t={3}}\n"_qs));
}

TEST_F(ProjectBibliographyTest, FirstPasteMakesAReferencesDocumentBesideAFileOfThatName)
{
    // The name is taken on disk by a file the binder knows nothing about. Choosing the name from
    // the binder alone would overwrite that file.
    writeFile(u"Bibliography/References.bib"_qs, "% not in the binder\n");
    open({folder(u"Draft"_qs)});
    const BibliographyAddOutcome outcome = bibliography->addBibTeXEntries(u"@book{k, title={T}}"_qs);
    EXPECT_EQ(outcome.kind, BibliographyAddOutcome::Kind::added);
    // The new document is selected, which is also how the test finds it.
    const auto created = model->primarySelectionID();
    ASSERT_TRUE(created.has_value());
    const auto item = model->itemWithID(*created);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->title, u"References"_qs);
    // Raw BibTeX must not end up in the compiled text.
    EXPECT_FALSE(item->includeInCompile);
    EXPECT_NE(item->fileName, u"Bibliography/References.bib"_qs);
    // As References.bib is taken, the new name gets a suffix after "References-", while the title
    // shown in the binder stays plain.
    EXPECT_TRUE(item->fileName->startsWith(u"Bibliography/References-"_qs));
    EXPECT_EQ(model->documentText(*created),
              ProjectBibliography::newDocumentHeader() + u"\n\n@book{k, title={T}}\n"_qs);
    EXPECT_EQ(readFile(u"Bibliography/References.bib"_qs), QByteArray("% not in the binder\n"));
    EXPECT_GE(manifestWrites, 1);
    // The project opened with a Draft folder alone, so the paste had to create the Bibliography
    // folder too. It is expanded to bring the new document into view.
    const auto bibliographyFolder = BibliographySources::folder(model->root());
    ASSERT_TRUE(bibliographyFolder.has_value());
    EXPECT_TRUE(model->expandedFolders().contains(bibliographyFolder->id));
    EXPECT_EQ(bibliographyFolder->children.size(), 1);
}

TEST_F(ProjectBibliographyTest, DeletingAMalformedEntryLeavesItsNeighboursAlone)
{
    // The title's brace is never closed, so counting braces from "broken" would run on to the end
    // of the text. The cut has to stop at the comment lines instead, or the note and good2 would
    // go with it. The entry behind "%" is a comment and stays as well.
    const QByteArray text = "@article{good1, title={Kept}}\n\n"
                            "@article{broken, title={Never closed,\n  year = {2020}\n\n"
                            "% a note about the next entry\n"
                            "% @article{retired, title={Old}}\n"
                            "@book{good2, title={Also kept}}\n";
    openWithBibFiles({{u"A"_qs, text}, {u"B"_qs, "@misc{broken, title={Second copy}}\n"}});
    const QUuid a = bibFolder.children[0].id;
    const QUuid b = bibFolder.children[1].id;
    const quint64 tick = model->editTicker().tick();
    bibliography->deleteEntries({u"broken"_qs});
    EXPECT_EQ(model->documentText(a), u"@article{good1, title={Kept}}\n\n"
                                      "% a note about the next entry\n"
                                      "% @article{retired, title={Old}}\n"
                                      "@book{good2, title={Also kept}}\n"_qs);
    // The key is deleted in each document that holds it; B had nothing else and ends up empty,
    // without a leftover line feed.
    EXPECT_EQ(model->documentText(b), QString());
    // Two documents changed, yet the tick moves by one: a deletion counts as a single edit.
    EXPECT_EQ(model->editTicker().tick(), tick + 1);

    // An empty set changes nothing, not even the edit tick.
    bibliography->deleteEntries({});
    EXPECT_EQ(model->editTicker().tick(), tick + 1);
}

TEST_F(ProjectBibliographyTest, CleanUpKeepsTheFirstEntryOfEveryKey)
{
    openWithBibFiles({{u"A"_qs, "@a{x, t={1}}\n\n@a{y, t={2}}\n\n@a{x, t={3}}\n"}, {u"B"_qs, "@a{x, t={4}}\n@a{z, t={5}}\n"}});
    bibliography->removeDuplicateEntries();
    // The second x goes and the blank line after y stays, as it stood before the removed entry.
    EXPECT_EQ(model->documentText(bibFolder.children[0].id), u"@a{x, t={1}}\n\n@a{y, t={2}}\n\n"_qs);
    // B's x is the first in its own file but not in the project, since A comes earlier in the
    // binder; so it is removed too.
    EXPECT_EQ(model->documentText(bibFolder.children[1].id), u"@a{z, t={5}}\n"_qs);
    runtime.advance(ProjectBibliography::reloadDelayMilliseconds);
    EXPECT_TRUE(bibliography->duplicateCounts().isEmpty());
}

TEST_F(ProjectBibliographyTest, RevealRequestsAnnounceTheirChanges)
{
    int reveals = 0;
    QObject::connect(bibliography.get(), &ProjectBibliography::pendingRevealKeyChanged, [&] { ++reveals; });
    bibliography->setPendingRevealKey(u"k"_qs);
    // Setting the same key again is no change and sends no signal.
    bibliography->setPendingRevealKey(u"k"_qs);
    EXPECT_EQ(reveals, 1);
}

// The sample project once listed its binder ".bib" file again as an outside
// bibliography: the file's entries are read once, so no key counts twice.
TEST_F(ProjectBibliographyTest, AFileListedTwiceIsReadOnce)
{
    openWithBibFiles({{u"A"_qs, "@book{only, title={One}}\n"}});
    ProjectManifest manifest = model->currentManifest();
    // Two more spellings of the file already in the binder: one relative to the project, one
    // absolute with "/./" in it. Both must be brought to the same path, or "only" would be counted
    // three times.
    manifest.externalBibliographies = QStringList{u"Bibliography/A.bib"_qs, projectFolder + u"/Bibliography/./A.bib"_qs};
    model->applyManifestSettings(manifest);
    // Reloads without waiting for the delay, so the clock need not be advanced.
    bibliography->reloadNow();
    EXPECT_EQ(keys(), QStringList{u"only"_qs});
    EXPECT_TRUE(bibliography->duplicateCounts().isEmpty());
    // Unsaved text of the document is what counts, not the file.
    model->setDocumentText(u"@book{only, title={One}}\n@misc{typed, t={2}}\n"_qs, bibFolder.children.first().id);
    bibliography->reloadNow();
    EXPECT_EQ(keys(), (QStringList{u"only"_qs, u"typed"_qs}));
}

// Every view keeps its bibliography: one going away leaves the others
// reloading when the model asks.
TEST_F(ProjectBibliographyTest, AViewClosingLeavesTheOthersReloading)
{
    openWithBibFiles({{u"A"_qs, "@book{a, title={One}}\n"}});
    auto second = std::make_unique<ProjectBibliography>(*model);
    second->setRuntime(runtime);
    auto third = std::make_unique<ProjectBibliography>(*model);
    third->setRuntime(runtime);
    // The one in the middle goes, neither the first nor the last to be made, so the others must
    // stay connected whatever their position.
    second.reset();
    ASSERT_TRUE(model->services().scheduleBibliographyReload);
    // One call has to reach each bibliography still alive, not just the one created last.
    model->services().scheduleBibliographyReload();
    EXPECT_TRUE(bibliography->isReloadPending());
    EXPECT_TRUE(third->isReloadPending());
    third.reset();
    bibliography.reset();
    // Once the last bibliography is gone the hook must be empty, as there is nothing left for it
    // to call. The reset in TearDown then finds an empty pointer and does nothing.
    EXPECT_FALSE(model->services().scheduleBibliographyReload);
}

// BibTeX allows "@type(key, …)": such an entry is written when added and
// cut out when deleted, and a paste of nothing writable is never "added".
TEST_F(ProjectBibliographyTest, EntriesInParenthesesAreAddedAndDeleted)
{
    openWithBibFiles({{u"A"_qs, "@article{old, title={Old}}\n"}});
    const QUuid a = bibFolder.children.first().id;
    // The value itself contains "(one)": the parenthesis inside the braces must not be taken for
    // the end of the entry.
    const BibliographyAddOutcome added = bibliography->addBibTeXEntries(u"@book(p1, title = {Paren (one)})"_qs);
    EXPECT_EQ(added.kind, BibliographyAddOutcome::Kind::added);
    EXPECT_EQ(added.added, 1);
    EXPECT_EQ(model->documentText(a), u"@article{old, title={Old}}\n\n@book(p1, title = {Paren (one)})\n"_qs);
    // No reload has run since p1 was added; p2 is appended to the text already in the model.
    EXPECT_EQ(bibliography->addBibTeXEntries(u"@misc(p2, year = 2020)"_qs).kind, BibliographyAddOutcome::Kind::added);
    runtime.advance(ProjectBibliography::reloadDelayMilliseconds);
    EXPECT_EQ(keys(), (QStringList{u"old"_qs, u"p1"_qs, u"p2"_qs}));

    bibliography->deleteEntries({u"p1"_qs});
    // The blank line after p1 is cut along with it, which leaves one blank line between its
    // neighbours and not two.
    EXPECT_EQ(model->documentText(a), u"@article{old, title={Old}}\n\n@misc(p2, year = 2020)\n"_qs);
}
