// The keyboard sheets of a project window (quick open, the command palette,
// the navigator) driven as a writer does: typing, arrows, Return. With
// VELTO_PANEL_SCREENSHOTS naming a folder, their pictures light and dark
// are kept there.
#include "PanelWidgetFixture.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/DarkPalette.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/navigation/PaletteRows.h"
#include "app/model/project/EditTicker.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/Suggestions.h"
#include "app/panels/quick/BookmarksSheet.h"
#include "app/panels/quick/CommandPaletteDialog.h"
#include "app/panels/quick/NavigatorDialog.h"
#include "app/panels/quick/QuickOpenDialog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QMouseEvent>
#include <QApplication>

using namespace velto;
using namespace velto::testing;

namespace {

// Drives the sheets against a four-document project. A test builds a sheet on the stack, shows it,
// sends it keys or mouse events and then reads the sheet, the model and the preferences. Some
// effects come later: the navigator's rows and text hits are gathered on another thread, and
// opening a document or running a command waits until the sheet has closed. So the tests turn the
// event loop, through processEvents or a wait with a limit, before they check such results.
// Counts, ranks and text positions in the checks follow from the texts made in SetUp, so a change
// there reaches nearly every test.
void keepPictures(QWidget &widget, const QString &name)
{
    // Unset and empty are treated alike: the widget is left untouched, so an ordinary run neither
    // draws pictures nor changes palettes.
    const QString folder = qEnvironmentVariable("VELTO_PANEL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Saving a picture does not create folders, so the whole path is made first.
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(name + u".png"_qs));
    const QPalette light = widget.palette();
    widget.setPalette(darkPalette());
    // Lets the palette change reach the child widgets before the second picture. This turn of the
    // event loop runs only when pictures are kept, so no test may count on it to deliver queued
    // work.
    QApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name + u"-dark.png"_qs));
    widget.setPalette(light);
}

// The Review and Figures rows are gathered off the window's thread.
bool rowsArrived(const NavigatorDialog &navigator)
{
    // Waiting here turns the event loop, which lets finished work be handed over to the window's
    // thread. It returns at once when nothing is loading and gives false after ten seconds, so
    // callers assert on it before they read any entries.
    return QTest::qWaitFor([&] { return !navigator.isLoadingRows(); }, 10000);
}

// The tests send arrows and Return to the filter field, not to the list, so a sheet has to act on
// those keys while the field has the focus and still let letters through.
void press(QWidget &widget, Qt::Key key, int times = 1)
{
    for (int time = 0; time < times; ++time)
        QTest::keyClick(&widget, key);
}

// The four documents are chosen to differ in one respect each: a heading outline with a tag, a
// title with "Intro" as its second word, inline review marks, and a figure.
class QuickSheetsTest : public PanelWidgetFixture {
protected:
    void SetUp() override
    {
        // Overriding SetUp hides the base version, which therefore has to be called by hand before
        // the project is built.
        PanelWidgetFixture::SetUp();
        // The review test relies on positions in this text. "# Arrival" and two line ends take 11
        // characters, so "The moon rose." starts at 11; it ends at 25, and after the line end and
        // "## " the word "Harbour" starts at 29.
        intro = fileDocument(u"Introduction"_qs, u"Draft/intro.md"_qs,
                             "# Arrival\n\nThe moon rose.\n## Harbour\n#quiet evening\n");
        theIntro = fileDocument(u"The Intro"_qs, u"Draft/the-intro.md"_qs, "Moonlight over the bay\n");
        // One highlighted passage with a comment and one deletion make the two inline rows of the
        // Review tab. The word "moon" here is also one of the three hits of the text search.
        reintro = fileDocument(u"Reintroduce"_qs, u"Draft/re.md"_qs,
                               "{==moon==}{>>Check the phase<<} and {--old--}{>>@Ann<<} words\n");
        index = fileDocument(u"Index of terms and notes"_qs, u"Draft/index.md"_qs, "![A map](map.png){#fig:map}\n");
        // The nesting gives the path shown in quick open, and this order is the binder order in
        // which the review rows are expected.
        open({folder(u"Part One"_qs, {folder(u"Chapter 1"_qs, {intro, theIntro})}), reintro, index});
    }

    BinderItem intro, theIntro, reintro, index;
};

} // namespace

// Rows and list positions are counted differently: a row numbers documents only, while a position
// in the list model also counts the two headers.
TEST_F(QuickSheetsTest, QuickOpenRanksTitlesAndOpensTheChoiceAfterClosing)
{
    // Visited: Reintroduce, then The Intro (the current one is not recent).
    model->setEditorSelection({reintro.id});
    model->setEditorSelection({theIntro.id});
    model->setEditorSelection({index.id});
    QuickOpenDialog sheet(*model);
    showAt(sheet, 460, 400);
    EXPECT_EQ(sheet.sections().recent.size(), 2);
    EXPECT_EQ(sheet.sections().at(0).title, u"The Intro"_qs);
    // Under "Recent" and "All Documents", every document once.
    const QList<QuickEntry> shown = sheet.listModel().entries();
    // Two recent and two other documents plus two headers make six entries. The test stops here if
    // that fails, since the reads below go up to entry 4.
    ASSERT_EQ(shown.size(), sheet.sections().count() + 2);
    EXPECT_EQ(shown.at(0).kind, QuickEntry::Kind::header);
    EXPECT_EQ(shown.at(1).title, u"The Intro"_qs);
    EXPECT_EQ(shown.at(1).row, 0);
    EXPECT_EQ(shown.at(3).kind, QuickEntry::Kind::header);
    EXPECT_EQ(shown.at(4).row, 2);
    // The way back from row to position: headers stand at 0 and 3 and rows 0 and 1 at 1 and 2, so
    // row 2 is at position 4.
    EXPECT_EQ(sheet.listModel().positionOfRow(2), 4);
    keepPictures(sheet, u"quick-open"_qs);

    QTest::keyClicks(sheet.filterField(), u"intro"_qs);
    // Three titles contain "intro" outright. "Index of terms and notes" matches too because it has
    // the letters i, n, t, r, o in that order, so a match need not be in one piece.
    ASSERT_EQ(sheet.sections().count(), 4);
    // A title that starts with the typed text comes before those that hold it further in.
    EXPECT_EQ(sheet.sections().at(0).title, u"Introduction"_qs);
    EXPECT_EQ(sheet.sections().at(0).path, u"Part One \u25B8 Chapter 1"_qs);
    keepPictures(sheet, u"quick-open-filtered"_qs);
    // From row 0, three presses reach row 3 and the other two change nothing; the highlight does
    // not wrap round.
    press(*sheet.filterField(), Qt::Key_Down, 5); // stops on the last row
    EXPECT_EQ(sheet.highlighted(), 3);
    press(*sheet.filterField(), Qt::Key_Up);
    EXPECT_EQ(sheet.highlighted(), 2);
    // The extra letter filters the list anew, so a highlight kept by number could point at another
    // document or past the end.
    QTest::keyClicks(sheet.filterField(), u"d"_qs); // typing goes back to the first row
    EXPECT_EQ(sheet.highlighted(), 0);
    // Back to "intro" with the first row highlighted; one Down then reaches The Intro, which is
    // the document expected to open.
    press(*sheet.filterField(), Qt::Key_Backspace);
    press(*sheet.filterField(), Qt::Key_Down);
    press(*sheet.filterField(), Qt::Key_Return);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(model->editorSelection(), IdSet{index.id}); // not before the sheet has closed
    // The opening was queued when the sheet closed and runs in this turn of the event loop. Before
    // it, Index is still the selected document.
    QApplication::processEvents();
    EXPECT_EQ(model->editorSelection(), IdSet{theIntro.id});

    QuickOpenDialog none(*model);
    showAt(none, 460, 400);
    QTest::keyClicks(none.filterField(), u"zz"_qs);
    EXPECT_TRUE(none.emptyLabel()->isVisible());
    EXPECT_EQ(none.emptyLabel()->text(), u"No document matches \u201Czz\u201D."_qs);
    press(*none.filterField(), Qt::Key_Return); // nothing to open
    EXPECT_TRUE(none.isVisible());
}

// The sections hold indexes into the command list, not titles: 0 is "New Document", 2 is
// "Duplicate" and 3 is "Show Binder".
TEST_F(QuickSheetsTest, PaletteRunsTheCommandAfterClosingAndRemembersIt)
{
    QStringList ran;
    QList<PaletteCommand> commands;
    for (const char *title : {"New Document", "Go To\u2026", "Duplicate", "Show Binder"}) {
        const QString name = QString::fromUtf8(title);
        // The name is captured by copy because the variable ends with each pass of the loop. The
        // list of runs is captured by reference and is declared before the palette, so it outlives
        // it.
        commands.append({name, u"command"_qs, QString(), true, [&ran, name] { ran << name; }});
    }
    commands[2].enabled = false; // nothing to duplicate
    // Recent commands are stored as titles, one to a line, latest first. "Gone" stands for a
    // command that no longer exists.
    prefs.setString(QString::fromLatin1(PaletteRows::recentsKey), u"Show Binder\nGone"_qs);

    CommandPaletteDialog palette(commands, prefs);
    showAt(palette, 460, 400);
    // Only "Show Binder" is listed; the title without a command is passed over instead of leaving
    // an empty row.
    EXPECT_EQ(palette.sections().recent, (QList<qsizetype>{3}));
    keepPictures(palette, u"command-palette"_qs);

    QTest::keyClicks(palette.filterField(), u"d"_qs);
    // "Duplicate" begins with the letter, while "New Document" has it at its second word. Being
    // off does not lower a command's rank.
    EXPECT_EQ(palette.sections().others.first(), 2); // "Duplicate" first, though it is off
    press(*palette.filterField(), Qt::Key_Return);
    EXPECT_TRUE(palette.isVisible()); // an off command does nothing
    press(*palette.filterField(), Qt::Key_Down);
    press(*palette.filterField(), Qt::Key_Return);
    EXPECT_FALSE(palette.isVisible());
    EXPECT_TRUE(ran.isEmpty()); // runs on the next turn, after closing
    QApplication::processEvents();
    EXPECT_EQ(ran, QStringList{u"New Document"_qs});
    // The command just run goes to the front and the others keep their order. "Gone" stays stored
    // although it is not shown.
    EXPECT_EQ(prefs.stringValue(QString::fromLatin1(PaletteRows::recentsKey)), u"New Document\nShow Binder\nGone"_qs);
}

// Left and Right have two meanings in the navigator: with an empty filter they change the tab, and
// with text in it they move the caret.
TEST_F(QuickSheetsTest, NavigatorTabsKeysAndJumps)
{
    // Makes Introduction the open document, which the outline and the "here" mark on the first
    // search hit refer to.
    model->setEditorSelection({intro.id});
    // The last tab is set before the navigator is built, since it is expected to open on it.
    prefs.setString(QString::fromLatin1(NavigatorRows::tabKey), u"review"_qs);
    NavigatorDialog navigator(*model, prefs);
    showAt(navigator, 640, 480);
    EXPECT_EQ(navigator.tab(), u"review"_qs); // reopens on the last tab
    EXPECT_EQ(navigator.filterField()->placeholderText(), u"Filter"_qs);
    ASSERT_TRUE(rowsArrived(navigator));
    EXPECT_EQ(navigator.listModel().selectableCount(), 2); // the comment, then the deletion
    keepPictures(navigator, u"navigator-review"_qs);

    press(*navigator.filterField(), Qt::Key_Right); // wraps to All
    EXPECT_EQ(navigator.tab(), u"all"_qs);
    // The new tab is stored as soon as it changes, not when the navigator closes.
    EXPECT_EQ(prefs.stringValue(QString::fromLatin1(NavigatorRows::tabKey)), u"all"_qs);
    EXPECT_EQ(navigator.filterField()->placeholderText(), u"Search or jump to a heading"_qs);
    EXPECT_EQ(navigator.listModel().entries().first().title, u"Outline"_qs);
    keepPictures(navigator, u"navigator-all"_qs);

    // Typing schedules the text search; the list shows its hits once run.
    QTest::keyClicks(navigator.filterField(), u"moon"_qs);
    EXPECT_TRUE(navigator.isTextSearchPending());
    press(*navigator.filterField(), Qt::Key_Left); // moves the caret: the filter holds text
    EXPECT_EQ(navigator.tab(), u"all"_qs);
    // Starts the search now instead of after the typing pause. The hits still arrive later, hence
    // the wait below.
    navigator.runTextSearch(); // searched off the window's thread
    // The three hits are "The moon rose.", "Moonlight over the bay" and the highlighted "moon" in
    // Reintroduce, so capitals make no difference.
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigator.textHits().size() == 3; }, 10000));
    EXPECT_TRUE(navigator.textHits().first().here);
    keepPictures(navigator, u"navigator-search"_qs);

    // Return on a hit in another document selects it and asks the editor
    // to show the line a moment later.
    QSignalSpy reveals(&NotificationBus::instance(), &NotificationBus::revealInEditor);
    // Both ends of the search below must come from one and the same list, so it is bound to a name
    // once.
    const auto &entries = navigator.listModel().entries();
    // The hit is looked up by title because its place depends on which sections and headers stand
    // above it.
    const auto hit = std::find_if(entries.begin(), entries.end(),
                                  [](const QuickEntry &entry) { return entry.title == u"Moonlight over the bay"; });
    ASSERT_NE(hit, entries.end());
    navigator.setHighlighted(hit->row);
    press(*navigator.filterField(), Qt::Key_Return);
    EXPECT_FALSE(navigator.isVisible());
    // Unlike quick open, the navigator changes the selection within the key press. Only the
    // request to show the line comes later, as the next checks prove.
    EXPECT_EQ(model->editorSelection(), IdSet{theIntro.id});
    EXPECT_TRUE(reveals.isEmpty());
    ASSERT_TRUE(reveals.wait(2000));
    const QVariantMap request = reveals.first().first().toMap();
    // The request carries the word as the document spells it, "Moon", not the "moon" that was
    // typed; the whole line goes along as its context.
    EXPECT_EQ(request.value(u"word"_qs).toString(), u"Moon"_qs);
    EXPECT_EQ(request.value(u"context"_qs).toString(), u"Moonlight over the bay"_qs);
    // The document is named by its id in capitals without braces, so whoever compares it has to
    // use the same form.
    EXPECT_EQ(request.value(u"doc"_qs).toString(), theIntro.id.toString(QUuid::WithoutBraces).toUpper());
}

// Follows one tag through listing, renaming and filtering, then uses the same navigator for the
// figures.
TEST_F(QuickSheetsTest, NavigatorTagsListTheirDocuments)
{
    prefs.setString(QString::fromLatin1(NavigatorRows::tabKey), u"tags"_qs);
    NavigatorDialog navigator(*model, prefs);
    showAt(navigator, 640, 480);
    // Only "#quiet" counts as a tag. The headings have a space after their signs, and the figure's
    // "{#fig:map}" is not taken for one either.
    ASSERT_EQ(navigator.listModel().selectableCount(), 1);
    EXPECT_EQ(navigator.listModel().entries().first().title, u"#quiet"_qs);
    keepPictures(navigator, u"navigator-tags"_qs);
    // Renaming from the row's alert, everywhere; the navigator stays open.
    QDialog *alert = navigator.renameTagAlert(u"quiet"_qs);
    auto *name = alert->findChild<QLineEdit *>();
    ASSERT_NE(name, nullptr);
    name->setText(u"calm"_qs);
    // The confirming button is found by being the last one, so a button added after it would be
    // clicked in its place.
    alert->findChildren<QPushButton *>().last()->click();
    EXPECT_TRUE(model->documentText(intro.id).contains(u"#calm evening"_qs));
    // The document's text has changed already, but the tag index is brought up to date only on a
    // tick, so the test gives one.
    model->editTicker().bump(); // the index follows the next edit tick
    navigator.setTab(u"all"_qs);
    navigator.setTab(u"tags"_qs);
    ASSERT_EQ(navigator.listModel().selectableCount(), 1);
    EXPECT_EQ(navigator.listModel().entries().first().title, u"#calm"_qs);
    // Return on a tag does not close the navigator; it turns to the documents and filters them by
    // that tag.
    press(*navigator.filterField(), Qt::Key_Return);
    EXPECT_TRUE(navigator.isVisible());
    EXPECT_EQ(navigator.tab(), u"documents"_qs);
    EXPECT_EQ(navigator.filterField()->text(), u"#calm"_qs);
    ASSERT_EQ(navigator.listModel().selectableCount(), 1);
    EXPECT_EQ(navigator.listModel().entries().first().title, u"Introduction"_qs);

    // Without this, "#calm" would still filter the Figures tab, and the figure would not be
    // listed.
    navigator.filterField()->clear(); // a tab keeps the filter typed
    navigator.setTab(u"figures"_qs);
    // Until the rows are read, the empty list does not say there are none.
    ASSERT_TRUE(navigator.isLoadingRows());
    EXPECT_EQ(navigator.emptyLabel()->text(), u"Reading the documents\u2026"_qs);
    ASSERT_TRUE(rowsArrived(navigator));
    ASSERT_EQ(navigator.listModel().selectableCount(), 1);
    // A figure shows its label without the number sign as the title, and the picture's alternative
    // text below it.
    EXPECT_EQ(navigator.listModel().entries().first().title, u"fig:map"_qs);
    EXPECT_EQ(navigator.listModel().entries().first().subtitle, u"A map"_qs);
}

// Walks through the sheet in one go, so later steps rely on the list built earlier: the document's
// bookmark in row 0 and the link in row 1.
TEST_F(QuickSheetsTest, BookmarksListPreviewAndReorder)
{
    // The button bookmarks the open document and carries its title, so one has to be selected
    // before the sheet is built.
    model->setEditorSelection({intro.id});
    BookmarksSheet sheet(*model);
    showAt(sheet, 360, 460);
    EXPECT_TRUE(sheet.emptyLabel()->isVisible());
    EXPECT_EQ(sheet.bookmarkDocumentButton()->text(), u"Bookmark \u201CIntroduction\u201D"_qs);
    sheet.bookmarkDocumentButton()->click();
    EXPECT_TRUE(model->isBookmarked(intro.id));
    EXPECT_EQ(sheet.bookmarkDocumentButton()->text(), u"Remove \u201CIntroduction\u201D"_qs);

    EXPECT_FALSE(sheet.addButton()->isEnabled());
    // The spaces around the address are dropped before it is stored, as the row's text shows
    // further down.
    QTest::keyClicks(sheet.linkField(), u"  https://example.org  "_qs);
    EXPECT_TRUE(sheet.addButton()->isEnabled());
    QTest::keyClick(sheet.linkField(), Qt::Key_Return);
    EXPECT_TRUE(sheet.linkField()->text().isEmpty());
    ASSERT_EQ(sheet.list()->count(), 2);
    EXPECT_EQ(sheet.list()->item(1)->text(), u"https://example.org"_qs);

    // A document's preview edits the document once the typing pauses.
    const QUuid documentBookmark = model->bookmarks().first().id;
    sheet.clickRow(documentBookmark);
    ASSERT_TRUE(sheet.preview()->isVisible());
    EXPECT_TRUE(sheet.preview()->toPlainText().startsWith(u"# Arrival"_qs));
    keepPictures(sheet, u"bookmarks"_qs);
    // The caret is put at the end first, because the text is checked for ending in the typed word.
    sheet.preview()->moveCursor(QTextCursor::End);
    QTest::keyClicks(sheet.preview(), u"Tide."_qs);
    // Right after typing the model must still hold the old text; the edit is written only after
    // the pause that the next line waits for.
    EXPECT_FALSE(model->documentText(intro.id).endsWith(u"Tide."_qs));
    ASSERT_TRUE(waitUntil([&] { return model->documentText(intro.id).endsWith(u"Tide."_qs); }));
    sheet.clickRow(documentBookmark); // again: no preview
    EXPECT_FALSE(sheet.preview()->isVisible());

    // The menus: no rename for a document, no move past either end.
    QMenu first;
    // The menu is filled without being opened, since an open menu would hold up the test.
    sheet.fillMenu(first, documentBookmark);
    QStringList titles;
    for (QAction *action : first.actions()) {
        if (!action->isSeparator())
            titles << action->text() + (action->isEnabled() ? QString() : u" (off)"_qs);
    }
    // The document stands in the first of two rows, so it can move down but not up.
    EXPECT_EQ(titles, (QStringList{u"Open"_qs, u"Move Up (off)"_qs, u"Move Down"_qs, u"Remove Bookmark"_qs}));
    QMenu last;
    sheet.fillMenu(last, model->bookmarks().last().id);
    // This position counts separators too, so it holds only while a single entry comes before
    // "Rename".
    EXPECT_EQ(last.actions().at(1)->text(), u"Rename\u2026"_qs);

    sheet.clickRow(model->bookmarks().last().id);
    EXPECT_TRUE(sheet.linkPreview()->isVisible());

    // A double click on a row opens it: the click that selects it keeps the
    // row under the pointer for the second one.
    QStringList opened;
    // Records the address instead of handing it to the system, so no browser starts during the
    // test.
    model->services().openAddress = [&opened](const QString &address) { opened << address; };
    // The point is taken once and used for both events; if the first click shifted the rows, the
    // second would miss this one.
    const QPoint link = sheet.list()->visualItemRect(sheet.list()->item(1)).center();
    QTest::mouseClick(sheet.list()->viewport(), Qt::LeftButton, {}, link);
    QTest::mouseDClick(sheet.list()->viewport(), Qt::LeftButton, {}, link);
    // Exactly one address is expected: the click and the double click together must not open the
    // link twice.
    EXPECT_EQ(opened, QStringList{u"https://example.org"_qs});

    sheet.clickRow(model->bookmarks().last().id);
    sheet.removeBookmark(model->bookmarks().last().id);
    EXPECT_FALSE(sheet.selectedBookmark().has_value());
    EXPECT_EQ(sheet.list()->count(), 1);
}

TEST_F(QuickSheetsTest, BookmarkRowsShowRemoveButtonUnderThePointer)
{
    for (const QString &address : {u"https://one.example"_qs, u"https://two.example"_qs, u"https://three.example"_qs})
        model->addBookmark(address, QString());
    BookmarksSheet sheet(*model);
    showAt(sheet, 360, 460);
    QWidget *viewport = sheet.list()->viewport();
    const auto moveTo = [&](const QPoint &at) {
        // The move goes straight to the viewport with no button held, so the result does not
        // depend on where the real pointer is.
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    };
    // Worked out afresh on every call, because a row's place changes when a bookmark above it is
    // removed.
    const auto rowRect = [&](int row) { return sheet.list()->visualItemRect(sheet.list()->item(row)); };
    EXPECT_FALSE(sheet.removeButton()->isVisible());
    EXPECT_EQ(sheet.removeButton()->toolTip(), u"Remove bookmark"_qs);

    // Only the row under the pointer shows it; straight on to the next row
    // moves it there.
    moveTo(rowRect(0).center());
    ASSERT_TRUE(sheet.removeButton()->isVisible());
    // A widget's geometry is given in its parent's coordinates and the row's in the viewport's, so
    // the comparison holds only while the two agree.
    EXPECT_TRUE(rowRect(0).contains(sheet.removeButton()->geometry().center()));
    moveTo(rowRect(1).center());
    EXPECT_EQ(sheet.hoveredBookmark(), model->bookmarks().at(1).id);
    EXPECT_TRUE(rowRect(1).contains(sheet.removeButton()->geometry().center()));
    EXPECT_GT(sheet.removeButton()->geometry().left(), rowRect(1).center().x()); // at the row's end
    keepPictures(sheet, u"bookmarks-hover"_qs);

    // Pressing it removes that row's bookmark and clears its selection.
    const QUuid second = model->bookmarks().at(1).id;
    // The row is selected first, so that removing it has a selection to clear.
    sheet.clickRow(second);
    QTest::mouseClick(sheet.removeButton(), Qt::LeftButton);
    ASSERT_EQ(model->bookmarks().size(), 2);
    EXPECT_NE(model->bookmarks().at(0).id, second);
    EXPECT_NE(model->bookmarks().at(1).id, second);
    EXPECT_FALSE(sheet.selectedBookmark().has_value());
    // The third bookmark has now moved up into row 1. With the button still showing, a second
    // press on the same spot would remove that one too.
    EXPECT_FALSE(sheet.removeButton()->isVisible()); // until the pointer moves again
    moveTo(rowRect(1).center());
    EXPECT_TRUE(sheet.removeButton()->isVisible());
    // Leaving the list has to clear the hovered bookmark as well as hide the button, or the two
    // would disagree.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewport, &leave);
    EXPECT_FALSE(sheet.removeButton()->isVisible());
    EXPECT_FALSE(sheet.hoveredBookmark().has_value());
}

TEST_F(QuickSheetsTest, NavigatorReviewListsTheSideFilesAndJumpsToThePassage)
{
    model->setEditorSelection({intro.id});
    prefs.setString(QString::fromLatin1(NavigatorRows::tabKey), u"review"_qs);
    NavigatorDialog navigator(*model, prefs);
    showAt(navigator, 640, 480);
    ASSERT_TRUE(rowsArrived(navigator));
    ASSERT_EQ(navigator.listModel().selectableCount(), 2);

    // Items kept beside the texts appear as they are recorded, in binder
    // order: the Introduction's come before Reintroduce's inline ones.
    SidecarComment comment;
    comment.id = QUuid::createUuid();
    comment.documentID = intro.id;
    comment.quote = u"The moon rose."_qs;
    // The quote and its position belong together: "The moon rose." starts at character 11 of the
    // Introduction.
    comment.location = 11;
    comment.body = u"Which night?"_qs;
    comment.author = u"Ann"_qs;
    ProjectReview::of(*model).comments().setSidecarComments({comment});
    Suggestion suggestion;
    suggestion.id = QUuid::createUuid();
    suggestion.documentID = intro.id;
    suggestion.quote = u"Harbour"_qs;
    suggestion.location = 29;
    suggestion.replacement = u"Quay"_qs;
    suggestion.author = u"Ben"_qs;
    ProjectReview::of(*model).suggestions().setSuggestions({suggestion});
    // This wait returns at once when nothing is loading, so by the time the items are set the rows
    // have to be either ready or marked as loading.
    ASSERT_TRUE(rowsArrived(navigator));
    // The two inline marks of Reintroduce plus the new comment and suggestion.
    ASSERT_EQ(navigator.listModel().selectableCount(), 4);
    const auto &entries = navigator.listModel().entries();
    EXPECT_EQ(entries.at(0).title, u"The moon rose."_qs);
    EXPECT_EQ(entries.at(0).subtitle, u"Which night?"_qs);
    EXPECT_EQ(entries.at(0).detail, u"Ann \u00B7 Introduction"_qs);
    // Within one document the rows follow the text: the comment at 11 comes before the suggestion
    // at 29. The suggestion shows the quoted word as its title and the replacement below.
    EXPECT_EQ(entries.at(1).title, u"Harbour"_qs);
    EXPECT_EQ(entries.at(1).subtitle, u"Quay"_qs);
    keepPictures(navigator, u"navigator-review-side-files"_qs);

    // Choosing the suggestion reveals its passage in the open document.
    QSignalSpy reveals(&NotificationBus::instance(), &NotificationBus::revealInEditor);
    navigator.setHighlighted(entries.at(1).row);
    press(*navigator.filterField(), Qt::Key_Return);
    // No wait is needed here: the passage is in the document already open, so the request is sent
    // within the key press, unlike a jump to another document.
    ASSERT_EQ(reveals.size(), 1);
    const QVariantMap request = reveals.first().first().toMap();
    EXPECT_EQ(request.value(u"word"_qs).toString(), u"Harbour"_qs);
    EXPECT_EQ(request.value(u"doc"_qs).toString(), intro.id.toString(QUuid::WithoutBraces).toUpper());

    // Resolved elsewhere: gone from the list once the rows are gathered again.
    comment.resolved = true;
    // Setting the comments replaces the whole list. The same comment comes back marked as
    // resolved, which takes one row away and leaves three.
    ProjectReview::of(*model).comments().setSidecarComments({comment});
    ASSERT_TRUE(rowsArrived(navigator));
    EXPECT_EQ(navigator.listModel().selectableCount(), 3);
}
