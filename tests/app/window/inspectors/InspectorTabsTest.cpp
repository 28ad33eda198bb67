// The inspector on the offscreen platform: the tabs each kind of item
// offers, the title field, the label and status bar, the notes editor's
// writes and rich paste, the Metadata & Compile cards, the Links tab, and
// every tab drawn light and dark.

#include "InspectorTestSupport.h"
#include "tests/app/support/WaitUntil.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderMenus.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/model/review/Suggestions.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/media/SynopsisImage.h"
#include "app/panels/targets/TargetRing.h"
#include "app/panels/tags/TagChipsEditor.h"
#include "app/window/inspectors/InspectorLinksPage.h"
#include "app/window/inspectors/InspectorMetadataPage.h"
#include "app/window/inspectors/InspectorNotesPage.h"
#include "app/window/inspectors/InspectorTitleField.h"
#include "app/window/inspectors/InspectorView.h"
#include "app/window/inspectors/MarkdownNotesEditor.h"
#include "app/window/inspectors/SectionMarkupField.h"
#include "app/window/inspectors/SnapshotsInspectorPane.h"
#include "app/window/inspectors/VersionsInspectorPane.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace velto::testing {
namespace {

// Opens an InspectorView for one of the fixture's items, works its fields directly or by emitting
// their signals, and checks the item's record in the model. The counters manifestWrites and
// scheduledSaves tell a change written at once from one that waits for the delayed save. Views in
// a test share the model and the preferences, so a tab chosen in one decides where the next one
// opens, and an edit made elsewhere must show in an open view. Work done in the background, such
// as measuring, loading and previews, is awaited before its result is read.
class InspectorTabsTest : public InspectorFixture {
protected:
    // The view gets the item's id and not the record, so the fixture's copy of the item may be out
    // of date without harm. Without a fixed tab the view opens with its tab strip. It is returned
    // unshown; tests that need focus, keys or pixels show it themselves.
    std::unique_ptr<InspectorView> inspect(const BinderItem &item, std::optional<InspectorTab> fixed = std::nullopt)
    {
        auto view = std::make_unique<InspectorView>(*model, item.id, fixed);
        view->resize(320, 760);
        return view;
    }
    // Asks isHidden() and not isVisible(): the view is often not on screen, and then isVisible()
    // would be false for every button. A tab without a button counts as not shown. The order
    // follows InspectorTabs::all().
    static QList<InspectorTab> shownTabs(InspectorView &view)
    {
        QList<InspectorTab> tabs;
        for (const InspectorTab tab : InspectorTabs::all())
            if (QToolButton *button = view.tabButton(tab); button && !button->isHidden())
                tabs.append(tab);
        return tabs;
    }
};

TEST_F(InspectorTabsTest, EachKindOfItemOffersItsTabsAndTheStoredTabWaits)
{
    using T = InspectorTab;
    // The tab lists are compared with their order, so each one must follow the order of the strip.
    const QList<std::pair<BinderItem, QList<InspectorTab>>> cases = {
        {chapter, {T::notes, T::metadata, T::links, T::snapshots, T::history}},
        {part, {T::notes, T::metadata}},
        {research, {T::notes}},
        {image, {T::notes, T::metadata, T::links}},
        {lua, {T::notes, T::metadata, T::snapshots, T::history}},
    };
    for (const auto &[item, tabs] : cases) {
        auto view = inspect(item);
        EXPECT_EQ(shownTabs(*view), tabs) << item.title.toStdString();
        // Of these items, the Lua file alone has no label and status bar.
        EXPECT_EQ(view->showsLabelStatusBar(), item.id != lua.id) << item.title.toStdString();
    }

    // The tab chosen is kept for every item; one that does not offer it
    // shows Synopsis & Notes.
    auto view = inspect(chapter);
    view->chooseTab(InspectorTab::history);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("inspectorPane")), QStringLiteral("history"));
    ASSERT_NE(view->versionsPane(), nullptr);
    // The folder offers no history, so it opens on the notes. The next check shows that this
    // fallback leaves the stored choice alone: the letters still open on history.
    EXPECT_EQ(inspect(part)->activeTab(), InspectorTab::notes);
    EXPECT_EQ(inspect(letters)->activeTab(), InspectorTab::history);
    prefs.setString(QStringLiteral("inspectorPane"), QStringLiteral("nonsense"));
    // A stored value that names no tab is treated like a missing one and opens the notes.
    EXPECT_EQ(inspect(letters)->activeTab(), InspectorTab::notes);

    // The comments panel shows its pane alone: no strip, no bar.
    auto review = inspect(chapter, InspectorTab::review);
    // An empty result means that each button is itself absent or hidden; hiding just the strip
    // around them would not satisfy shownTabs().
    EXPECT_TRUE(shownTabs(*review).isEmpty());
    EXPECT_FALSE(review->showsLabelStatusBar());
    EXPECT_EQ(review->commentsTitle(), QStringLiteral("Comments (1)"));
    EXPECT_EQ(review->suggestionsTitle(), QStringLiteral("Suggestions (1)"));
}

TEST_F(InspectorTabsTest, ASuggestionKeptBesideTheTextOpensItsReview)
{
    // Finds the button by its caption and gives null when there is none, so callers check the
    // pointer before using it.
    const auto button = [](InspectorView &view) -> QPushButton * {
        for (QPushButton *each : view.findChildren<QPushButton *>())
            if (each->text() == QStringLiteral("Review Suggested Edits"))
                return each;
        return nullptr;
    };
    auto plain = inspect(chapter, InspectorTab::review);
    ASSERT_NE(button(*plain), nullptr);
    // The view is never shown in this test. isVisibleTo() asks whether the button would show if
    // the view did, which isVisible() cannot tell here.
    EXPECT_FALSE(button(*plain)->isVisibleTo(plain.get())); // no record, nothing to review

    // A record in the side file, as another copy of the program writes it.
    Suggestion record;
    record.id = QUuid::createUuid();
    record.documentID = chapter.id;
    record.quote = QStringLiteral("The town sleeps on.");
    record.replacement = QStringLiteral("The town sleeps.");
    record.author = QStringLiteral("Ann");
    record.created = clock.now();
    record.location = 120;
    // The record goes straight into the project's file, past the model, so the button can only
    // learn of it through load().
    writeFile(QString::fromLatin1(ProjectSuggestions::fileName), SuggestionFile::encode({record}));
    ProjectReview &review = ProjectReview::of(*model);
    review.suggestions().load();
    auto view = inspect(chapter, InspectorTab::review);
    QPushButton *open = button(*view);
    ASSERT_NE(open, nullptr);
    // The button follows the loaded records with a delay, so its appearance is awaited and not
    // read at once.
    ASSERT_TRUE(velto::testing::waitUntil([&] { return open->isVisibleTo(view.get()); }, 5000));
    open->click();
    EXPECT_TRUE(review.windowState().isReviewingChanges());
    // Once the review is open the button has nothing left to offer and hides again.
    EXPECT_TRUE(velto::testing::waitUntil([&] { return !open->isVisibleTo(view.get()); }, 5000));
    // The review state belongs to the model's review and not to this view, so it is switched off
    // before the test ends.
    review.windowState().setReviewingChanges(false);
}

TEST_F(InspectorTabsTest, TheTitleFieldRenamesAndNeverStoresAnEmptyTitle)
{
    auto view = inspect(chapter);
    InspectorTitleField *title = view->titleField();
    EXPECT_EQ(title->text(), QStringLiteral("Chapter"));
    title->setText(QStringLiteral("  Harbour at Dawn  "));
    // Emitted directly in place of a key press, so the field needs neither focus nor an active
    // window.
    emit title->returnPressed();
    EXPECT_EQ(model->itemWithID(chapter.id)->title, QStringLiteral("Harbour at Dawn"));
    // The field itself takes the trimmed title too, so what it shows and what is stored agree.
    EXPECT_EQ(title->text(), QStringLiteral("Harbour at Dawn"));
    // The count after the real rename; the commits below must not raise it.
    const int writes = manifestWrites;
    EXPECT_GE(writes, 1);

    // An empty title and one of white space take the same path: the stored title stays and the
    // field returns to it.
    for (const QString &empty : {QString(), QStringLiteral(" \t ")}) {
        title->setText(empty);
        title->commit();
        EXPECT_EQ(model->itemWithID(chapter.id)->title, QStringLiteral("Harbour at Dawn"));
        EXPECT_EQ(title->text(), QStringLiteral("Harbour at Dawn"));
    }
    title->setText(QStringLiteral("Harbour at Dawn"));
    title->commit();
    EXPECT_EQ(manifestWrites, writes); // the same title changes nothing

    // A rename elsewhere shows at once.
    binder->renameItem(chapter.id, QStringLiteral("Chapter One"));
    // The new title comes from the binder and not from the field, and the field shows it without a
    // commit.
    EXPECT_EQ(title->text(), QStringLiteral("Chapter One"));
}

TEST_F(InspectorTabsTest, LabelStatusSectionTypeAndTargetAreStoredInTheBinder)
{
    auto view = inspect(chapter);
    QComboBox *label = view->labelPicker();
    const int blue = label->findData(QStringLiteral("Blue"));
    ASSERT_GE(blue, 0);
    label->setCurrentIndex(blue);
    // setCurrentIndex() does not emit activated(), which Qt sends when the user picks an entry, so
    // the test sends it by hand.
    emit label->activated(blue);
    EXPECT_EQ(model->itemWithID(chapter.id)->label, QStringLiteral("Blue"));
    EXPECT_EQ(manifestWrites, 1); // at once
    // Entry 0 stands for no label and stores an empty string. The picker's current index was not
    // moved, so the handler must go by the index it is given.
    emit label->activated(0);
    EXPECT_EQ(model->itemWithID(chapter.id)->label, QString());
    const int revised = view->statusPicker()->findData(QStringLiteral("Revised"));
    emit view->statusPicker()->activated(revised);
    EXPECT_EQ(model->itemWithID(chapter.id)->status, QStringLiteral("Revised"));

    InspectorNotesPage *notes = view->notesPage();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->showsSectionFields());
    QComboBox *type = notes->sectionTypePicker();
    // findText() gives -1 when the entry is missing. The folder further down has children, and
    // there the same entry must be found.
    EXPECT_EQ(type->findText(QStringLiteral("Container (No Heading)")), -1); // no children
    const int text = type->findData(QStringLiteral("Text"));
    emit type->activated(text);
    EXPECT_EQ(model->itemWithID(chapter.id)->sectionType, QStringLiteral("Text"));

    // A negative target is stored as 0 and shows nothing; a reached one
    // shows a full ring in green.
    notes->targetField()->setText(QStringLiteral("-5"));
    notes->commitTarget();
    EXPECT_EQ(model->itemWithID(chapter.id)->target, 0);
    EXPECT_TRUE(notes->targetRing()->isHidden());
    notes->targetField()->setText(QStringLiteral("10"));
    notes->commitTarget();
    EXPECT_EQ(model->itemWithID(chapter.id)->target, 10);
    // Words divided by the target of 10, times 100, is the word count times 10: a text of 12 words
    // would read "120%". The percentage is thus not capped at 100.
    EXPECT_EQ(notes->targetPercent()->text(), QString::number(model->wordCount(chapter.id).value() * 10) + u'%');
    EXPECT_EQ(notes->targetPercent()->tone(), PanelStyle::Tone::green);
    notes->targetField()->setText(QStringLiteral("many"));
    notes->commitTarget();
    // Text that is no number changes nothing, and the field returns to the stored target.
    EXPECT_EQ(model->itemWithID(chapter.id)->target, 10);
    EXPECT_EQ(notes->targetField()->text(), QStringLiteral("10"));

    // A folder of the manuscript has a section type but no target; a
    // document in Research neither.
    auto folderView = inspect(part);
    EXPECT_TRUE(folderView->notesPage()->showsSectionFields());
    // The counterpart of the chapter's -1: a folder does offer the container type.
    EXPECT_NE(folderView->notesPage()->sectionTypePicker()->findText(QStringLiteral("Container (No Heading)")), -1);
    EXPECT_FALSE(inspect(researchNotes)->notesPage()->showsSectionFields());
}

TEST_F(InspectorTabsTest, TheNotesEditorWritesOncePerPauseAndIsNeverOverwrittenWhileTyping)
{
    // Stands in for the item's stored text. The editor reads and writes it through the two
    // callbacks below, which refer to it by reference, so it is declared before the window that
    // owns the editor.
    QString bound = QStringLiteral("First note");
    int writes = 0;
    QWidget window;
    auto *editor = new MarkdownNotesEditor(
        prefs, {[&] { return bound; }, [&](const QString &text) {
            bound = text;
            ++writes;
        }}, false, &window);
    // A second widget that can take the focus, since leaving the editor is what makes it write at
    // once and style its text.
    auto *other = new QLineEdit(&window);
    other->move(0, 200);
    editor->resize(300, 150);
    window.show();
    window.activateWindow();
    // Focus changes reach the widgets only in an active window, and the editor's behaviour here
    // hangs on them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    EXPECT_TRUE(editor->isStyled());

    editor->setFocus();
    EXPECT_FALSE(editor->isStyled()); // plain while typing
    // Puts the cursor after the existing text, so the keys give "First noteabc".
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, QStringLiteral("abc"));
    // The keys have been handled, but the write delay has not passed, so nothing is written yet.
    EXPECT_EQ(writes, 0);
    // A change from elsewhere while typing does not replace the typed text.
    bound = QStringLiteral("Changed elsewhere");
    // follow() makes the editor look at the binding again; while it has the focus it keeps its own
    // text.
    editor->follow();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("First noteabc"));
    ASSERT_TRUE(waitUntil([&] { return writes == 1; }));
    // The typed text wins: the delayed write replaces "Changed elsewhere" in the binding.
    EXPECT_EQ(bound, QStringLiteral("First noteabc"));
    // Waits longer than one full delay, so that a second write still pending would show up in the
    // count.
    spin(MarkdownNotesEditor::writeDelayMs + 200);
    EXPECT_EQ(writes, 1); // one write per pause, never one per keystroke

    // Leaving the editor writes what was typed at once.
    QTest::keyClicks(editor, QStringLiteral("!"));
    other->setFocus();
    // Checked without waiting: the change of focus itself must do the write, not the timer.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(bound, QStringLiteral("First noteabc!"));
    EXPECT_TRUE(editor->isStyled());
    spin(MarkdownNotesEditor::writeDelayMs + 200);
    // The delay started by the last key must not write the same text a second time.
    EXPECT_EQ(writes, 2);
    // Not typing: a change from elsewhere shows.
    bound = QStringLiteral("From the outliner");
    editor->follow();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("From the outliner"));

    // Rich text pasted lands as Markdown.
    editor->setFocus();
    editor->selectAll();
    // The clipboard takes ownership of this object, so the test must not delete it.
    auto *mime = new QMimeData;
    mime->setHtml(QStringLiteral("<p>A <b>bold</b> claim, <a href=\"https://example.org/\">sourced</a>.</p>"));
    // The clipboard carries both forms; the preference alone decides which one the two pastes use.
    mime->setText(QStringLiteral("A bold claim, sourced."));
    QApplication::clipboard()->setMimeData(mime);
    editor->paste();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("A **bold** claim, [sourced](https://example.org/)."));
    // The same editor and the same clipboard serve again, so the preference has to be read at each
    // paste and not once at construction.
    prefs.setBool(QStringLiteral("convertRichTextOnPaste"), false);
    editor->selectAll();
    editor->paste();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("A bold claim, sourced."));

    // Text still waiting when the editor goes reaches the binding.
    QTest::keyClicks(editor, QStringLiteral(" End."));
    // Deleted before its delay has passed, with the pasted text and these keys still unwritten.
    // The window is its parent and drops a deleted child from its list, so it is not deleted
    // twice.
    delete editor;
    ASSERT_TRUE(waitUntil([&] { return bound == QLatin1String("A bold claim, sourced. End."); }));
}

TEST_F(InspectorTabsTest, SynopsisAndNotesBelongToTheItemsRecord)
{
    auto view = inspect(chapter);
    view->show();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    InspectorNotesPage *notes = view->notesPage();
    notes->notesEditor()->setFocus();
    QTest::keyClicks(notes->notesEditor(), QStringLiteral("Check the tides"));
    ASSERT_TRUE(waitUntil([&] { return model->itemWithID(chapter.id)->notes == QLatin1String("Check the tides"); }));
    // The 15 characters typed lead to one scheduled save, and none of them writes the manifest
    // directly.
    EXPECT_EQ(scheduledSaves, 1);
    EXPECT_EQ(manifestWrites, 0);

    // An image shows its picture over a caption and offers the caption flag.
    auto media = inspect(image);
    InspectorNotesPage *imageNotes = media->notesPage();
    ASSERT_NE(imageNotes->synopsisImage(), nullptr);
    ASSERT_NE(imageNotes->captionBox(), nullptr);
    // The picture is loaded in the background; its size is known only after that.
    ASSERT_TRUE(waitUntil([&] { return imageNotes->synopsisImage()->isLoaded(); }));
    EXPECT_EQ(imageNotes->synopsisImage()->picture().size(), QSize(120, 80));
    imageNotes->captionBox()->click();
    EXPECT_TRUE(model->itemWithID(image.id)->noteAsCaption);
    // Unlike the typed notes, a click on the box is written at once. This is the first such write
    // in the test.
    EXPECT_EQ(manifestWrites, 1);
    // The caption is what Copy Markdown Link writes; a blank one gives the title.
    model->mutateItem(image.id, [](BinderItem &item) { item.synopsis = QStringLiteral(" The harbour\n at  dawn "); });
    // Each run of white space becomes one space and the ends are trimmed: " The harbour\n at  dawn
    // " gives "The harbour at dawn". The item is read again because its record has just changed.
    EXPECT_EQ(BinderTargets::markdownLink(*model, *model->itemWithID(image.id)),
              QStringLiteral("![The harbour at dawn](Research/harbour.png)"));
    model->mutateItem(image.id, [](BinderItem &item) { item.synopsis = QStringLiteral(" \n "); });
    EXPECT_EQ(BinderTargets::markdownLink(*model, *model->itemWithID(image.id)),
              QStringLiteral("![Harbour](Research/harbour.png)"));
    // A document has the plain synopsis.
    EXPECT_EQ(notes->synopsisImage(), nullptr);
    EXPECT_EQ(notes->captionBox(), nullptr);
}

TEST_F(InspectorTabsTest, MetadataCardsFollowTheKindOfItem)
{
    // Opens a fresh view for each item and gives its card titles in page order. The wait matters
    // because the Readability card depends on a measurement made in the background; read too
    // early, the list could lack it.
    const auto cards = [&](const BinderItem &item) {
        auto view = inspect(item);
        view->chooseTab(InspectorTab::metadata);
        InspectorMetadataPage *page = view->metadataPage();
        EXPECT_TRUE(waitUntil([&] { return !page->isMeasuring(); }));
        return page->cardTitles();
    };
    EXPECT_EQ(cards(chapter), (QStringList{"Keywords", "Dates", "Compile", "Section Markup", "Readability"}));
    EXPECT_EQ(cards(part), (QStringList{"Compile", "Section Markup"}));
    EXPECT_EQ(cards(researchNotes), (QStringList{"Keywords", "Dates"}));
    EXPECT_EQ(cards(image), (QStringList{"Keywords", "Dates"}));
    // The Lua file has the Metadata tab, but of the cards it keeps just the dates.
    EXPECT_EQ(cards(lua), (QStringList{"Dates"}));
    // Two sentences: no readability card.
    EXPECT_EQ(cards(letters), (QStringList{"Keywords", "Dates", "Compile", "Section Markup"}));
}

TEST_F(InspectorTabsTest, CompileFlagsTagsAndSectionMarkup)
{
    auto view = inspect(chapter);
    view->chooseTab(InspectorTab::metadata);
    InspectorMetadataPage *page = view->metadataPage();
    page->unnumberedBox()->click();
    // The second click takes back the first, so the flag ends as it began, while each click has
    // caused its own write.
    page->unnumberedBox()->click();
    EXPECT_FALSE(model->itemWithID(chapter.id)->unnumberedHeading);
    EXPECT_EQ(manifestWrites, 2);
    page->unlistedBox()->click();
    EXPECT_TRUE(model->itemWithID(chapter.id)->unlistedHeading);
    // The two heading flags are independent: setting unlisted leaves unnumbered as it was.
    EXPECT_FALSE(model->itemWithID(chapter.id)->unnumberedHeading);
    EXPECT_TRUE(page->unlistedBox()->isChecked());

    // A notes document never compiles: the box is off, and shows the flag.
    model->mutateItem(chapter.id, [](BinderItem &item) { item.sectionType = QStringLiteral("Notes"); });
    EXPECT_FALSE(page->includeBox()->isEnabled());
    // The section type blocks compiling without touching the item's own flag, so the flag is still
    // there if the type changes back.
    EXPECT_TRUE(page->includeBox()->isChecked());
    EXPECT_FALSE(page->notesNotice()->isHidden());

    TagChipsEditor *tags = page->tagEditor();
    // A leading # is dropped, so "#Revise" is stored as "Revise".
    tags->field()->setText(QStringLiteral("#Revise"));
    emit tags->field()->returnPressed();
    // The space ends the tag and adds it, as Return did for the first one.
    QTest::keyClicks(tags->field(), QStringLiteral("tides "));
    EXPECT_EQ(model->itemWithID(chapter.id)->keywords.value_or(QStringList()), (QStringList{"Revise", "tides"}));
    QTest::keyClicks(tags->field(), QStringLiteral("REVISE,"));
    // A comma ends a tag as well, but "REVISE" differs from "Revise" only in case, so it is not
    // added and the first spelling stays.
    EXPECT_EQ(model->itemWithID(chapter.id)->keywords->size(), 2);
    EXPECT_EQ(tags->shownTags(), (QStringList{"Revise", "tides"}));
    tags->removeTag(QStringLiteral("tides"));
    EXPECT_EQ(tags->shownTags(), (QStringList{"Revise"}));

    // Every keystroke of a prefix is stored on the item; the save waits.
    const int saves = scheduledSaves;
    QPlainTextEdit *prefix = page->prefixField()->editor();
    prefix->setFocus();
    QTest::keyClicks(prefix, QStringLiteral("x"));
    EXPECT_EQ(model->itemWithID(chapter.id)->sectionPrefix, QStringLiteral("x"));
    EXPECT_EQ(scheduledSaves, saves + 1);
    EXPECT_FALSE(page->prefixField()->clearButton()->isHidden());
    page->prefixField()->insertPreset(QStringLiteral("{{< pagebreak >}}"));
    // A preset is set off from existing text by a blank line: "x", two line breaks, then the
    // preset.
    EXPECT_EQ(model->itemWithID(chapter.id)->sectionPrefix, QStringLiteral("x\n\n{{< pagebreak >}}"));
    page->prefixField()->clear();
    EXPECT_EQ(model->itemWithID(chapter.id)->sectionPrefix, QString());
    // The clear button shows as long as the field has text, and goes when the prefix is cleared.
    EXPECT_TRUE(page->prefixField()->clearButton()->isHidden());
}

TEST_F(InspectorTabsTest, LinksBacklinksMentionsAndTheBookmark)
{
    auto view = inspect(chapter);
    view->show();
    view->chooseTab(InspectorTab::links);
    InspectorLinksPage *links = view->linksPage();
    ASSERT_NE(links, nullptr);
    // A card with no entries stays on the page and holds one explanatory row, so the titles do not
    // depend on the links found.
    EXPECT_EQ(links->cardTitles(), (QStringList{"Bookmark", "Links To", "Linked From"}));
    EXPECT_EQ(links->rowTexts(QStringLiteral("Links To")), QStringList{"This document links nowhere."});
    EXPECT_EQ(links->rowTexts(QStringLiteral("Linked From")), QStringList{"Lighthouse"});

    // The letters mention "lighthouse" twice, the chapter once ("Lighthouse").
    auto other = inspect(letters);
    other->show();
    other->chooseTab(InspectorTab::links);
    InspectorLinksPage *toLetters = other->linksPage();
    EXPECT_EQ(toLetters->rowTexts(QStringLiteral("Links To")), QStringList{"Chapter"});
    // One entry stands for the chapter, which names the letters' title in plain text without
    // linking to it.
    ASSERT_EQ(toLetters->mentions().size(), 1);
    EXPECT_EQ(toLetters->mentions().first().id, chapter.id);
    // This edits the other document: the mention in the chapter's text is put in double brackets,
    // and its spelling is kept.
    toLetters->linkMention(toLetters->mentions().first());
    EXPECT_TRUE(model->documentText(chapter.id).contains(QStringLiteral("The keeper of the [[Lighthouse]] counts")));
    // The open page follows the edit at once: the chapter leaves the mentions and becomes a
    // backlink.
    EXPECT_TRUE(toLetters->mentions().isEmpty());
    ASSERT_EQ(toLetters->backlinks().size(), 1);
    EXPECT_EQ(toLetters->backlinks().first().id, chapter.id);

    QToolButton *bookmark = links->bookmarkToggle();
    EXPECT_EQ(bookmark->text(), QStringLiteral("Bookmark This Document"));
    bookmark->click();
    EXPECT_TRUE(model->isBookmarked(chapter.id));
    EXPECT_EQ(bookmark->text(), QStringLiteral("Bookmarked"));
    // A resource has no Links To card; the boards that show it are listed,
    // and one opens on the canvas.
    BoardItem onBoard;
    // A board refers to a resource by its path in the project, so the image is matched by file
    // name and not by id.
    onBoard.id = QUuid::createUuid();
    onBoard.fileName = QStringLiteral("Research/harbour.png");
    ProjectBoardSession::of(*model).boards().setBoardList(part.id, {onBoard});
    // No item has this owner id, so this board has no title to show. The check below expects the
    // one row for Part One.
    ProjectBoardSession::of(*model).boards().setBoardList(QUuid::createUuid(), {onBoard}); // an owner gone
    auto media = inspect(image);
    media->show();
    media->chooseTab(InspectorTab::links);
    InspectorLinksPage *mediaLinks = media->linksPage();
    EXPECT_EQ(mediaLinks->cardTitles(), (QStringList{"Bookmark", "Linked From"}));
    EXPECT_EQ(mediaLinks->rowTexts(QStringLiteral("Linked From")), QStringList{"Canvas \u2014 Part One"});
    mediaLinks->showOnCanvas(mediaLinks->boardReferences().first());
    // Showing a reference selects the item that owns the board and switches it to the freeform
    // view, so both the selection and the mode change.
    EXPECT_EQ(model->editorSelection(), IdSet{part.id});
    EXPECT_EQ(model->groupViewMode(), QStringLiteral("freeform"));
    // The mode is also remembered per group. The key ends in the group's id without braces and in
    // capitals; toUpper() applies to the id and not to the prefix.
    EXPECT_EQ(prefs.stringValue(QStringLiteral("groupViewMode.") + part.id.toString(QUuid::WithoutBraces).toUpper()),
              QStringLiteral("freeform"));
}

// Every tab, light and dark. With VELTO_INSPECTOR_SCREENSHOTS naming a
// folder, the pictures are kept there.
TEST_F(InspectorTabsTest, EveryTabIsDrawnInLightAndDark)
{
    // A version and a snapshot are created first, so that the history and snapshot tabs have
    // entries to draw.
    keepVersion(QStringLiteral("chapter.md"), "The harbour wakes.\nGulls cry.\n", 2);
    snapshots->takeSnapshot(chapter.id, QStringLiteral("First draft"));
    model->mutateItem(chapter.id, [](BinderItem &item) {
        item.synopsis = QStringLiteral("The harbour at **dawn**; gulls, boats and the keeper.");
        item.notes = QStringLiteral("# To check\n- tide tables\n- the keeper's name");
        item.label = QStringLiteral("Orange");
        item.keywords = QStringList{"harbour", "dawn"};
        item.target = 400;
    });
    const QList<std::pair<BinderItem, InspectorTab>> shots = {
        {chapter, InspectorTab::notes},     {chapter, InspectorTab::metadata}, {chapter, InspectorTab::links},
        {chapter, InspectorTab::snapshots}, {chapter, InspectorTab::history},  {image, InspectorTab::notes},
    };
    for (const auto &[item, tab] : shots) {
        auto view = inspect(item);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->chooseTab(tab);
        // The pane is null unless the view has made it, so this wait applies where there is a
        // version list; the metadata wait below works the same way. Drawing before they end would
        // catch a half-loaded tab.
        if (VersionsInspectorPane *versions = view->versionsPane()) {
            ASSERT_TRUE(waitUntil([&] { return !versions->isLoading() && !versions->isPreviewing(); }));
        }
        if (InspectorMetadataPage *metadata = view->metadataPage()) {
            ASSERT_TRUE(waitUntil([&] { return !metadata->isMeasuring(); }));
        }
        // The picture's name joins the title in small letters and the tab's stored name, for
        // instance "chapter-history".
        const auto [light, dark] =
            drawLightAndDark(*view, item.title.toLower() + u'-' + InspectorTabs::rawValue(tab));
        // The view fills its background with the window colour.
        EXPECT_EQ(dark.pixelColor(2, 2), darkPalette().color(QPalette::Window));
        EXPECT_EQ(light.pixelColor(2, 2), QPalette().color(QPalette::Window));
    }
    // The comments pane has no place among the tabs above, so it is opened as a fixed tab and
    // drawn on its own.
    auto review = inspect(chapter, InspectorTab::review);
    review->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review.get()));
    drawLightAndDark(*review, QStringLiteral("chapter-review"));
}

} // namespace
} // namespace velto::testing
