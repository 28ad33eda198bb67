// The sidebar on the offscreen platform: rows follow the model without
// being rebuilt, the list's selection and the model's are one, the keys
// open, close, rename and clear, and a title is renamed in place. With
// VELTO_BINDER_SCREENSHOTS naming a folder, light and dark pictures of the
// sidebar are kept there to be looked at.
#include "BinderTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/ArrowKeyRouter.h"
#include "app/binder/BinderListView.h"
#include "app/binder/BinderRowModel.h"
#include "app/binder/BinderSidebar.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/panels/rename/RenameField.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTimeZone>
#include <QTimer>
#include <QLineEdit>
#include <QToolButton>
#include <QSignalSpy>
#include <QTest>

using namespace velto;
using namespace velto::testing;

namespace {

// The rename field on screen (a closed one waits to be deleted).
RenameField *openField(QWidget *list)
{
    // The search covers all descendants of the list, and a field that has closed is hidden before
    // it goes, so visibility picks out the live one. With none open the result is null, which
    // callers must test for.
    for (RenameField *field : list->findChildren<RenameField *>())
        if (field->isVisible())
            return field;
    return nullptr;
}

// Collects what Qt reports as warnings while it lives.
class Warnings {
public:
    // The constructor swaps in the collecting handler and keeps the one it replaced, which the
    // destructor puts back. Two of these must therefore end in the reverse order of their making.
    Warnings() { previous = qInstallMessageHandler(&Warnings::collect); }
    ~Warnings() { qInstallMessageHandler(previous); }
    static QStringList &seen()
    {
        // A Qt message handler is a plain function with no object behind it, so the list is
        // static. It outlives the object that filled it, and a test has to clear it before
        // counting.
        static QStringList list;
        return list;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        // Debug and info messages are dropped here, not handed on to the previous handler.
        if (type == QtWarningMsg || type == QtCriticalMsg)
            seen().append(text);
    }
    QtMessageHandler previous = nullptr;
};

// Starts a test with the standard project, the Draft open and the sidebar shown. Part and Research
// are closed, so Three and Data have no rows until their folders are opened.
class BinderSidebarTest : public BinderFixture {
protected:
    void SetUp() override
    {
        // The base comes first because it makes the QApplication, without which no widget can be
        // built. The project is opened before the Draft is looked up by title.
        BinderFixture::SetUp();
        openStandard();
        model->setExpandedFolders({id(QStringLiteral("Draft"))});
        sidebar = std::make_unique<BinderSidebar>(*model);
        sidebar->setOperations(operations.get());
        sidebar->resize(260, 420);
        sidebar->show();
        // Showing and laying out the list takes events, and the tests measure row rectangles right
        // away.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The sidebar was built on the fixture's model and operations, so it goes before the base
        // takes those down.
        sidebar.reset();
        BinderFixture::TearDown();
    }

    QStringList rows() const
    {
        QStringList titles;
        // One dot stands for one level of depth: Draft at depth 0 reads "Draft", Three inside Part
        // inside Draft reads "..Three".
        for (const FlatRow &row : sidebar->rowModel()->flatRows())
            titles.append(QString(row.depth, u'.') + row.item.title);
        return titles;
    }

    void settle()
    {
        // The explicit refresh brings the rows up to date with the model first; the events that
        // follow then let the view catch up with them.
        sidebar->rowModel()->refresh();
        QApplication::processEvents();
    }

    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key is sent straight to the list, whichever widget has the focus, and the rows are
        // settled before returning so that a test can check the outcome at once.
        QTest::keyClick(sidebar->listView(), Qt::Key(code), modifiers);
        settle();
    }

    // Opens the row's rename field with Return and waits for its focus.
    RenameField *startRenaming(const QUuid &row)
    {
        // Return renames the selected row, so the selection has to be set before the key is sent.
        model->setEditorSelection({row});
        sidebar->listView()->setFocus();
        key(Qt::Key_Return);
        RenameField *field = openField(sidebar->listView());
        // A field that opens but does not get the focus in time also gives null, so a caller's one
        // check covers both failures.
        if (field && !waitUntil([field] { return field->hasFocus(); }))
            return nullptr;
        return field;
    }

    int openFields() const
    {
        int open = 0;
        // Closed fields can still be children of the list while they wait for deletion, so only
        // visible ones count.
        for (const RenameField *field : sidebar->listView()->findChildren<RenameField *>())
            open += field->isVisible() ? 1 : 0;
        return open;
    }

    std::unique_ptr<BinderSidebar> sidebar;
};

} // namespace

TEST_F(BinderSidebarTest, RowsFollowTheModelByInsertingAndRemovingOnlyWhatChanged)
{
    // The tester listens to the row model for the whole test and logs a warning when a signal does
    // not fit the rows.
    QAbstractItemModelTester tester(sidebar->rowModel(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(rows(), (QStringList{"Draft", ".One", ".Two", ".Part", "Research", "Notes", "Trash"}));
    QSignalSpy inserted(sidebar->rowModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(sidebar->rowModel(), &QAbstractItemModel::modelReset);

    model->setExpandedFolders(ids({QStringLiteral("Draft"), QStringLiteral("Part")}));
    settle();
    EXPECT_EQ(rows(), (QStringList{"Draft", ".One", ".Two", ".Part", "..Three", "Research", "Notes", "Trash"}));
    // The signal's arguments are the parent, the first row and the last row. Draft, One, Two and
    // Part hold rows 0 to 3, so Three alone comes in at row 4, first and last alike.
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.first().at(1).toInt(), 4);
    EXPECT_EQ(inserted.first().at(2).toInt(), 4);

    operations->renameItem(id(QStringLiteral("Notes")), QStringLiteral("Ideas"));
    settle();
    // Notes stood at row 5 and was pushed to 6 by Three. The new title reaches its row without the
    // model being reset.
    EXPECT_EQ(rows().at(6), QStringLiteral("Ideas"));
    EXPECT_EQ(reset.size(), 0);

    // A repaint with nothing changed walks no tree.
    const int walks = sidebar->rowModel()->cache().flattenCount();
    // Neither a repaint nor a refresh may raise the count of tree walks while the model is
    // unchanged; the rows come from the cache.
    sidebar->listView()->viewport()->repaint();
    sidebar->rowModel()->refresh();
    EXPECT_EQ(sidebar->rowModel()->cache().flattenCount(), walks);
}

TEST_F(BinderSidebarTest, ListSelectionAndModelSelectionAreOne)
{
    BinderListView *list = sidebar->listView();
    const QModelIndex two = sidebar->rowModel()->indexOf(id(QStringLiteral("Two")));
    // An item view gives row rectangles in its viewport's coordinates, so the clicks go to the
    // viewport and not to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(two).center());
    EXPECT_EQ(model->editorSelection(), IdSet{id(QStringLiteral("Two"))});

    const QModelIndex notes = sidebar->rowModel()->indexOf(id(QStringLiteral("Notes")));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualRect(notes).center());
    EXPECT_EQ(model->editorSelection(), ids({QStringLiteral("Two"), QStringLiteral("Notes")}));

    model->setEditorSelection({id(QStringLiteral("One"))});
    // The opposite direction: a selection set in the model replaces both rows chosen with the
    // mouse.
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first(), sidebar->rowModel()->indexOf(id(QStringLiteral("One"))));

    // The chevron opens a folder without selecting it.
    const QModelIndex part = sidebar->rowModel()->indexOf(id(QStringLiteral("Part")));
    // The depth passed is 1 because Part lies directly in the Draft; the chevron's place depends
    // on the row's indent.
    const QRect chevron = BinderRowGeometry::disclosureRect(list->visualRect(part), 1, sidebar->viewState().metrics);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, chevron.center());
    settle();
    EXPECT_TRUE(model->expandedFolders().contains(id(QStringLiteral("Part"))));
    EXPECT_EQ(model->editorSelection(), IdSet{id(QStringLiteral("One"))});

    // A middle click (or Alt+click, where the window manager leaves it)
    // shows a document in the split editor and keeps the selection.
    const QModelIndex notesNow = sidebar->rowModel()->indexOf(id(QStringLiteral("Notes")));
    // Notes was looked up again because opening Part moved it from row 5 to row 6, and a plain
    // QModelIndex does not follow such a move.
    QTest::mouseClick(list->viewport(), Qt::MiddleButton, Qt::NoModifier, list->visualRect(notesNow).center());
    EXPECT_EQ(model->splitDocID(), id(QStringLiteral("Notes")));
    EXPECT_EQ(model->editorSelection(), IdSet{id(QStringLiteral("One"))});
    // Cleared so that the Alt+click has to set the split document itself, not find it left over
    // from the middle click.
    model->setSplitDocID(std::nullopt);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::AltModifier, list->visualRect(notesNow).center());
    EXPECT_EQ(model->splitDocID(), id(QStringLiteral("Notes")));
    EXPECT_EQ(model->editorSelection(), IdSet{id(QStringLiteral("One"))});
}

TEST_F(BinderSidebarTest, ArrowsOpenCloseAndClimbReturnRenamesEscapeClears)
{
    sidebar->listView()->setFocus();
    model->setEditorSelection({id(QStringLiteral("Part"))});
    key(Qt::Key_Right);
    EXPECT_TRUE(model->expandedFolders().contains(id(QStringLiteral("Part"))));
    // Part is open now, so the first Left closes it and leaves the selection on it. Only the next
    // Left climbs.
    key(Qt::Key_Left);
    EXPECT_FALSE(model->expandedFolders().contains(id(QStringLiteral("Part"))));
    EXPECT_EQ(model->editorSelection(), IdSet{id(QStringLiteral("Part"))});
    key(Qt::Key_Left); // closed and nested: the parent is selected
    EXPECT_EQ(model->editorSelection(), IdSet{id(QStringLiteral("Draft"))});
    key(Qt::Key_Left); // open: it closes
    EXPECT_FALSE(model->expandedFolders().contains(id(QStringLiteral("Draft"))));
    key(Qt::Key_Left); // closed at the top level: nothing
    EXPECT_EQ(model->editorSelection(), IdSet{id(QStringLiteral("Draft"))});

    model->setEditorSelection({id(QStringLiteral("Trash"))});
    key(Qt::Key_Return); // the Trash keeps its title
    EXPECT_FALSE(sidebar->isRenaming());

    model->setEditorSelection({id(QStringLiteral("Notes"))});
    key(Qt::Key_Return);
    ASSERT_TRUE(sidebar->isRenaming());
    auto *field = sidebar->listView()->findChild<RenameField *>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("Notes"));
    // Selecting the old title makes the typed one replace it; otherwise the two could run
    // together.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Ideas"));
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_FALSE(sidebar->isRenaming());
    // The renamed item is still the selected one. An empty selection would give a null id here and
    // fail the comparison instead of crashing.
    EXPECT_EQ(item(QStringLiteral("Ideas")).id, model->editorSelection().values().value(0));

    key(Qt::Key_Escape);
    EXPECT_TRUE(model->editorSelection().isEmpty());
    key(Qt::Key_Escape); // nothing selected: the key goes on
    EXPECT_TRUE(model->editorSelection().isEmpty());
}

TEST_F(BinderSidebarTest, ArrowsWithNothingToTakeThemWalkTheRowsAfterAClickInTheBinder)
{
    const struct {
        QWidget *focus;
        bool takes;
    } widgets[] = {{nullptr, false}, {sidebar->bibliographyButton(), false}, {sidebar->listView(), true}};
    // No focus at all and a focused button both leave the arrows free to be routed, while the list
    // keeps them for itself.
    for (const auto &w : widgets)
        EXPECT_EQ(ArrowKeyRouter::takesArrows(w.focus), w.takes);
    // A text field needs the arrows for its cursor, so they must not be taken from it.
    QLineEdit field;
    EXPECT_TRUE(ArrowKeyRouter::takesArrows(&field));

    sidebar->activateWindow();
    // Focus is only reported for the active window, and the last check below reads the focused
    // widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sidebar.get()));
    model->setEditorSelection({id(QStringLiteral("One"))});
    settle();
    // A click on the toolbar's background leaves the keyboard with no widget.
    QWidget *toolbar = sidebar->bibliographyButton()->parentWidget();
    QTest::mouseClick(toolbar, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Whatever still holds the focus after the click is made to give it up, so the key below
    // starts from the state under test.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    // The key goes to the sidebar and not to the list, so it is routed: the selection steps from
    // One to Two and the list gains the focus.
    QTest::keyClick(sidebar.get(), Qt::Key_Down);
    settle();
    EXPECT_EQ(model->editorSelection(), IdSet{id(QStringLiteral("Two"))});
    EXPECT_EQ(QApplication::focusWidget(), sidebar->listView());
}

TEST_F(BinderSidebarTest, CtrlReturnCreatesADocumentAndRenamesIt)
{
    sidebar->listView()->setFocus();
    model->setEditorSelection({id(QStringLiteral("One"))});
    key(Qt::Key_Return, Qt::ControlModifier);
    // A second round after the one inside key lets work queued by the first finish before the tree
    // is read.
    QApplication::processEvents();
    settle();
    // The first 22 characters reach just past Two, which shows that the new document stands
    // directly after the selected One.
    EXPECT_EQ(tree().left(22), QStringLiteral("Draft(One,Untitled,Two"));
    EXPECT_TRUE(sidebar->isRenaming());
}

TEST_F(BinderSidebarTest, RenameRequestsFromTheWindowOpenTheRowsField)
{
    RenameRequests requests;
    sidebar->setRenameRequests(&requests);
    // The id is a plain field, so setting it tells nobody; the signal has to be emitted by hand
    // afterwards.
    requests.binderRenameID = QUuid::createUuid(); // names nothing: stays
    emit requests.changed();
    EXPECT_FALSE(sidebar->isRenaming());
    EXPECT_TRUE(requests.binderRenameID.has_value());

    requests.binderRenameID = id(QStringLiteral("Two"));
    emit requests.changed();
    EXPECT_TRUE(sidebar->isRenaming());
    // A request that finds its row is used up: the id is cleared and the inline rename is flagged,
    // unlike the unknown id above, which stayed set.
    EXPECT_FALSE(requests.binderRenameID.has_value());
    EXPECT_TRUE(requests.isInlineRenaming);
}

namespace {

TEST_F(BinderSidebarTest, ShowingNewResearchFilesListsAndSelectsThemOrSaysNothingIsNew)
{
    // Data is already listed in the standard project, so writing its file adds nothing new. Only
    // scan.pdf has no item yet, and it alone ends up selected.
    writeFile(QStringLiteral("Research/Data.md"), "Data.\n");
    writeFile(QStringLiteral("Research/scan.pdf"), "%PDF-1.4");
    sidebar->showNewResearchFiles();
    const BinderItem scan = item(QStringLiteral("scan"));
    EXPECT_EQ(scan.fileName, QStringLiteral("Research/scan.pdf"));
    EXPECT_EQ(model->editorSelection(), IdSet{scan.id});
    EXPECT_TRUE(model->errorMessage().isEmpty());

    // The first call listed the scan, so a repeat finds nothing and reports that through the
    // model's error message.
    sidebar->showNewResearchFiles();
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Research is already up to date — every file on disk is listed in the binder."));
}

} // namespace

TEST_F(BinderSidebarTest, EscapeCancelsTheRenameAndReturnOrTabKeepTheTitleAndLeaveTheField)
{
    sidebar->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sidebar.get()));
    // The id is taken once, since the title it is found by changes during the loop.
    const QUuid notes = id(QStringLiteral("Notes"));
    Warnings warnings;
    // The list is shared by the whole process, so anything collected earlier is dropped first.
    Warnings::seen().clear();
    const struct {
        const char *name;
        Qt::Key key;
        QString typed;
        QString title;
    } cases[] = {
        {"Escape", Qt::Key_Escape, QStringLiteral("Ideas"), QStringLiteral("Notes")},
        {"Tab", Qt::Key_Tab, QStringLiteral("Ideas"), QStringLiteral("Ideas")},
        {"Return", Qt::Key_Return, QStringLiteral("Plans"), QStringLiteral("Plans")},
    };
    // The rounds share one row and build on each other: Escape leaves Notes, Tab makes it Ideas,
    // and Return then types Plans, so a title that failed to change would show.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RenameField *field = startRenaming(notes);
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, c.key);
        settle();
        EXPECT_EQ(model->itemWithID(notes)->title, c.title);
        EXPECT_FALSE(sidebar->isRenaming());
        EXPECT_EQ(openFields(), 0); // no field opened on the next row
        EXPECT_EQ(QApplication::focusWidget(), sidebar->listView());
        EXPECT_EQ(model->editorSelection(), IdSet{notes});
    }
    // The field belongs to the list until it closes, exactly once.
    EXPECT_EQ(Warnings::seen(), QStringList{});
}

TEST_F(BinderSidebarTest, MovesKeepTheMovedRowSelected)
{
    model->setExpandedFolders(ids({QStringLiteral("Draft"), QStringLiteral("Part")}));
    const QUuid part = id(QStringLiteral("Part"));
    const QUuid two = id(QStringLiteral("Two"));
    const QUuid notes = id(QStringLiteral("Notes"));
    // The moves run in order on one tree, and each expected outline starts from the one before.
    // After "down" has put Part behind One again, indenting Two moves it into Part, the sibling
    // just above it.
    const struct {
        const char *move;
        QUuid selected;
        std::function<void()> act;
        QString tree;
    } moves[] = {
        {"up", part, [&] { operations->moveUpOrDown(part, -1); }, "Draft(One,Part(Three),Two)"},
        {"up again", part, [&] { operations->moveUpOrDown(part, -1); }, "Draft(Part(Three),One,Two)"},
        {"down", part, [&] { operations->moveUpOrDown(part, 1); }, "Draft(One,Part(Three),Two)"},
        {"indent", two, [&] { operations->indentItems(two); }, "Draft(One,Part(Three,Two))"},
        {"move to", notes, [&] { operations->moveItemsToParent(notes, part); }, "Draft(One,Part(Three,Two,Notes))"},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(m.move);
        model->setEditorSelection({m.selected});
        settle();
        m.act();
        settle();
        // Only the beginning is compared, because the outline goes on with the other top-level
        // items.
        EXPECT_TRUE(tree().startsWith(m.tree)) << tree().toStdString();
        EXPECT_EQ(model->editorSelection(), IdSet{m.selected});
        // The index is looked up after the move, so the list must have the row selected at its new
        // place.
        EXPECT_EQ(sidebar->listView()->selectionModel()->selectedIndexes(),
                  QModelIndexList{sidebar->rowModel()->indexOf(m.selected)});
    }
}

TEST_F(BinderSidebarTest, ARightClickLeavesTheSelectionAsItIs)
{
    const QUuid one = id(QStringLiteral("One"));
    model->setEditorSelection({one});
    BinderListView *list = sidebar->listView();
    // Whatever menu opens is closed again at once.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    // A menu can run an event loop of its own and hold the click below until it closes. The timer
    // still fires inside such a loop, every 10 ms, and closes the popup.
    closer.start(10);
    const QModelIndex notes = sidebar->rowModel()->indexOf(id(QStringLiteral("Notes")));
    QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, list->visualRect(notes).center());
    settle();
    closer.stop();
    EXPECT_EQ(model->editorSelection(), IdSet{one});
}

// A comment written into an open document, by the writer's keys or by
// an assistant's tool, shows in the document's row as soon as the edits
// pause: the row is drawn again, with the new count, without the pointer
// passing over it.
TEST_F(BinderSidebarTest, ACommentWrittenIntoAnOpenDocumentShowsInItsRowWithoutThePointer)
{
    const BinderItem one = item(QStringLiteral("One"));
    model->documents().openDocumentText(one.id, model->fileURL(one));
    model->setDocumentText(QStringLiteral("Plain words.\n"), one.id);
    BinderListView *list = sidebar->listView();
    const QRect row = list->visualRect(sidebar->rowModel()->indexOf(one.id));
    // Without a rectangle there would be no row to picture or to watch for repaints, so the test
    // stops here.
    ASSERT_FALSE(row.isEmpty());
    const QImage plain = list->viewport()->grab(row).toImage();

    // The parts of the list drawn after each change.
    struct Painted final : QObject {
        QRegion region;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // One change may be painted in several pieces, so their regions are joined. Returning
            // false lets the event go on, and the viewport still draws itself.
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } painted;
    // An item view paints its rows on the viewport, so the filter sits there. It goes in after the
    // first picture, since grabbing also paints.
    list->viewport()->installEventFilter(&painted);
    const QString comment = InlineComments::commentMarkup(QStringLiteral("Ann"), QDateTime(QDate(2024, 5, 6), QTime(9, 0), QTimeZone::utc()),
                                                          QStringLiteral("Check"), false);
    const struct {
        const char *who;
        DocumentTextEvents::Origin origin;
    } writers[] = {{"typed", DocumentTextEvents::Origin::writer}, {"an assistant", DocumentTextEvents::Origin::outside}};
    QString text = QStringLiteral("Plain words.\n");
    QImage before = plain;
    for (const auto &w : writers) {
        // Grabbing the row at the end of the previous round sent paint events too; without the
        // reset they would count as this round's repaint.
        painted.region = QRegion();
        // The text grows by one comment a round, so the row goes from none to one to two and each
        // picture has to differ from the one before.
        text += QStringLiteral("More ") + comment + u'\n';
        if (w.origin == DocumentTextEvents::Origin::outside) {
            // The text is set while this object lives, and it ends with the block, so the mark
            // covers just this edit.
            DocumentTextEvents::OutsideEdit outside(*model);
            model->setDocumentText(text, one.id);
        } else {
            model->setDocumentText(text, one.id);
        }
        // The redraw comes only after a pause in the edits, hence the wait. QRegion counts a
        // rectangle as contained as soon as any part of it overlaps.
        EXPECT_TRUE(waitUntil([&] { return painted.region.contains(row); })) << w.who;
        const QImage now = list->viewport()->grab(row).toImage();
        EXPECT_NE(now, before) << w.who << ": the row shows the count it had";
        before = now;
    }
    // The filter object ends with this test, while the list lives on until TearDown.
    list->viewport()->removeEventFilter(&painted);
}

namespace {

// A single-file window: the binder's one row is the file itself.
class SingleFileBinderTest : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        file = temp.filePath(QStringLiteral("Notes.md"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Words.\n");
        // Closed before the project storage opens it, so that the words are on disk by then.
        out.close();
        storage = std::make_unique<ProjectStorage>(*model);
        storage->openSingleFile(file);
        sidebar = std::make_unique<BinderSidebar>(*model);
        sidebar->setOperations(operations.get());
        sidebar->resize(260, 420);
        sidebar->show();
        sidebar->activateWindow();
        // The tests wait for the rename field to gain the focus, which takes an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(sidebar.get()));
    }

    void TearDown() override
    {
        // Taken down in the reverse order of creation: the sidebar, then the storage, then the
        // model they were both built on.
        sidebar.reset();
        storage.reset();
        BinderFixture::TearDown();
    }

    // With no children, value(0) gives a default item and so an empty title, not a crash.
    QString shownTitle() const { return model->root().children.value(0).title; }

    QString file;
    std::unique_ptr<ProjectStorage> storage;
    std::unique_ptr<BinderSidebar> sidebar;
};

} // namespace

TEST_F(SingleFileBinderTest, ARenameRenamesTheFileOnDiskOrSaysWhyNot)
{
    // The refused name comes first because it must leave Notes.md as it was; the second round then
    // renames that same file to Chapter.md.
    const struct {
        QString typed;
        QString error;
        QString title;
        QString fileName;
    } cases[] = {
        {QStringLiteral("Act/One"), QStringLiteral("A file name can’t contain “/” or “:”."), QStringLiteral("Notes"),
         QStringLiteral("Notes.md")},
        {QStringLiteral("Chapter"), QString(), QStringLiteral("Chapter"), QStringLiteral("Chapter.md")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Lowers the flag a refused rename raised, or the wait further down would see the old
        // error.
        model->setErrorPresented(false);
        const QUuid row = model->root().children.value(0).id;
        model->setEditorSelection({row});
        sidebar->listView()->setFocus();
        QTest::keyClick(sidebar->listView(), Qt::Key_Return);
        RenameField *field = openField(sidebar->listView());
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(waitUntil([field] { return field->hasFocus(); }));
        field->selectAll();
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        const QString path = temp.filePath(c.fileName);
        // What to wait for depends on the case: a good name is done when the model's file path has
        // changed, a refused one when an error is presented.
        ASSERT_TRUE(waitUntil([&] { return c.error.isEmpty() ? model->singleFileURL() == path : model->isErrorPresented(); }));
        EXPECT_EQ(model->isErrorPresented() ? model->errorMessage() : QString(), c.error);
        EXPECT_EQ(shownTitle(), c.title);
        // For the refused name this is still the path of Notes.md, so a failed rename must not
        // move the window to another file.
        EXPECT_EQ(model->singleFileURL(), path);
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The contents must come through unchanged, whether or not the file got a new name.
        EXPECT_EQ(kept.readAll(), QByteArray("Words.\n"));
    }
    // This is the first path, Notes.md. It must be gone after the second round, which tells a
    // rename from a copy.
    EXPECT_FALSE(QFileInfo::exists(file));
}
