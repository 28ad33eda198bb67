// The outline view as a writer uses it, on the offscreen platform: rows of
// the selected folder, the empty state, clicks and keys, renaming and the
// synopsis in place, a drop of rows through the list's own drop handling,
// and pictures in a light and a dark palette.
#include "OutlinerTestSupport.h"
#include "tests/app/support/DarkPalette.h"

#include "app/binder/BinderDragDrop.h"
#include "app/binder/DragGuideStore.h"
#include "app/outliner/OutlineCommands.h"
#include "app/outliner/OutlineItemModel.h"
#include "app/outliner/OutlineList.h"
#include "app/outliner/OutlineRowDelegate.h"
#include "app/outliner/OutlineView.h"
#include "app/panels/rename/RenameField.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace velto;
using namespace velto::testing;

namespace {

// Shows a real OutlineView and drives it with mouse, key and drag events, then checks the model,
// the undo stack and the widgets. Since much of the view's work waits for the event loop, the
// helpers settle after building a view or sending a key; a test that changes the model itself
// calls settle() before it looks at the widgets.
class OutlineViewTest : public OutlinerFixture {
protected:
    void SetUp() override
    {
        OutlinerFixture::SetUp();
        openOutline();
        // A is a document, so the outline shows its parent, Draft.
        model->setEditorSelection({id(QStringLiteral("A"))});
    }

    // Hands the view to the caller. Its callbacks hold this fixture, so the view must not outlive
    // the test. The title-only form is the same view with one option changed.
    std::unique_ptr<OutlineView> makeView(bool titleOnly = false)
    {
        OutlineViewOptions options;
        options.titleOnly = titleOnly;
        options.operations = [this]() -> BinderOperations & { return *operations; };
        options.showEditor = [this] { ++editorShown; };
        options.onDocumentSelected = [this](const QUuid &id) { documentsSelected.append(id); };
        auto view = std::make_unique<OutlineView>(*model, options);
        // A fixed size, shown and settled before it is handed out, gives the rows real rectangles
        // that the tests can aim at.
        view->resize(900, 420);
        view->show();
        settle();
        return view;
    }

    void settle()
    {
        // Handling one event can post another, so a single pass could leave work in the queue.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // Finds where a title is painted, in the coordinates of the list's viewport, so clicks have to
    // be sent to the viewport and not to the list. The item must be a shown row, because its entry
    // is read by row number.
    QPoint titlePoint(OutlineView &view, const QString &title)
    {
        const QModelIndex index = view.rows().indexOf(id(title), 0);
        const QRect cell = view.list()->visualRect(index);
        const OutlineEntry &entry = view.rows().entry(index.row());
        // The cast is not checked at run time: it relies on the list using an OutlineRowDelegate,
        // which knows how far a title is indented at a given depth.
        auto *delegate = static_cast<OutlineRowDelegate *>(view.list()->itemDelegate());
        return delegate->titleRect(cell, entry.depth).center();
    }

    // Sends the key to the list itself, so it is not for typing into a rename or synopsis field;
    // those get their keys directly.
    void key(OutlineView &view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        view.list()->setFocus();
        QTest::keyClick(view.list(), Qt::Key(key), modifiers);
        settle();
    }

    int editorShown = 0;
    QList<QUuid> documentsSelected;
};

} // namespace

TEST_F(OutlineViewTest, ShowsTheSelectedFolderAndAnEmptyFolderSaysSo)
{
    const auto view = makeView();
    EXPECT_EQ(view->containerID(), id(QStringLiteral("Draft")));
    // A, B, C, Part, P1, P2, Deep and D: the whole subtree is open, and Draft itself is no row.
    EXPECT_EQ(view->rows().rowCount(), 8);
    EXPECT_TRUE(view->list()->isVisible());
    EXPECT_TRUE(view->newSectionBar()->isVisible());
    EXPECT_FALSE(view->templateButton()->isVisible()); // Templates holds nothing
    EXPECT_EQ(view->list()->header()->sectionSize(1), 110);

    model->setEditorSelection({id(QStringLiteral("Templates"))});
    settle();
    // The list gives way to the label when there are no rows, while the bar for adding a section
    // stays usable.
    EXPECT_FALSE(view->list()->isVisible());
    EXPECT_EQ(view->emptyLabel()->text(), QStringLiteral("Nothing to outline — add a section below."));
    // The folder button follows where a folder may go.
    EXPECT_TRUE(view->folderButton()->isEnabled());
    model->setEditorSelection({id(QStringLiteral("Trash"))});
    settle();
    EXPECT_FALSE(view->folderButton()->isEnabled());

    const auto compact = makeView(true);
    EXPECT_EQ(compact->rows().columnCount(), 1);
    // The title-only form has no such bar at all, so the pointer is null rather than a hidden
    // widget.
    EXPECT_EQ(compact->newSectionBar(), nullptr);
    EXPECT_EQ(compact->emptyLabel()->text(), QStringLiteral("No documents in this section."));
}

TEST_F(OutlineViewTest, ClicksSelectRowsAndKeysRenameIndentAndOpen)
{
    const auto view = makeView();
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, Qt::NoModifier, titlePoint(*view, QStringLiteral("B")));
    EXPECT_EQ(model->groupSelection().ids(), ids({QStringLiteral("B")}));
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      titlePoint(*view, QStringLiteral("C")));
    EXPECT_EQ(model->groupSelection().ids(), ids({QStringLiteral("B"), QStringLiteral("C")}));
    // The shared selection and the list's own are two separate records; a click has to leave them
    // in step.
    EXPECT_EQ(view->list()->selectionModel()->selectedRows().size(), 2);

    // B and C are indented together under A, the sibling above the first of them.
    key(*view, Qt::Key_Tab); // both into A
    EXPECT_EQ(tree().left(18), QStringLiteral("Draft(A(B,C),Part("));
    // The outline stays on its folder although nothing there was selected.
    EXPECT_EQ(view->containerID(), id(QStringLiteral("Draft")));

    // The selection is set on the model, not by a click, so the key also shows that the list
    // follows the model.
    model->groupSelection().setIds({id(QStringLiteral("D"))});
    key(*view, Qt::Key_Return);
    RenameField *field = view->list()->titleField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("D"));
    // The field opens with the old title in it; selecting it all makes the typing replace "D"
    // instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Epilogue"));
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    // The list is asked again here, because the pointer taken before the Return key may no longer
    // point to a field.
    EXPECT_EQ(view->list()->titleField(), nullptr);
    EXPECT_EQ(item(QStringLiteral("Epilogue")).id, id(QStringLiteral("Epilogue")));
    EXPECT_EQ(model->groupSelection().ids(), ids({QStringLiteral("Epilogue")}));

    key(*view, Qt::Key_Right); // a document opens in the editor
    // Opening does two things: it asks the creator to show the editor and makes the item the
    // editor's selection.
    EXPECT_EQ(editorShown, 1);
    EXPECT_EQ(model->editorSelection(), ids({QStringLiteral("Epilogue")}));
}

TEST_F(OutlineViewTest, TypingASynopsisWritesItAndFlattensNothing)
{
    const auto view = makeView();
    model->groupSelection().setIds({id(QStringLiteral("C"))});
    // Taken after the view has built its rows, so that only flattening caused by the typing would
    // change it.
    const int flattened = view->rows().cache().flattenCount();
    key(*view, Qt::Key_Return, Qt::ShiftModifier);
    QPlainTextEdit *field = view->list()->synopsisField();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("A storm breaks."));
    settle();
    // The text is in the model while the field is still open. Escape below therefore only closes
    // the field and takes nothing back.
    EXPECT_EQ(item(QStringLiteral("C")).synopsis, QStringLiteral("A storm breaks."));
    EXPECT_EQ(view->rows().cache().flattenCount(), flattened);
    QTest::keyClick(field, Qt::Key_Escape);
    settle();
    EXPECT_EQ(view->list()->synopsisField(), nullptr);
    // Row 2 is C, after A and B. The row holds its own copy of the item, which must have been
    // brought up to date without a rebuild.
    EXPECT_EQ(view->rows().entry(2).item.synopsis, QStringLiteral("A storm breaks."));
}

// Rows of one height are laid out without measuring each; a synopsis, shown
// or being edited, makes its row taller and the heights are taken row by
// row again. Either way every row stands at the height its delegate asks.
TEST_F(OutlineViewTest, RowsShareOneHeightUntilASynopsisMakesOneTaller)
{
    const auto view = makeView();
    OutlineList *list = view->list();
    // Compares the height each row was laid out with against the height its delegate asks for now.
    // It reports the first row that differs and stops there, since one wrong height is enough to
    // fail.
    const auto heightsFollowTheDelegate = [&] {
        QStyleOptionViewItem option;
        option.initFrom(list);
        for (int row = 0; row < view->rows().rowCount(); ++row) {
            const QModelIndex index = view->rows().index(row, 0);
            const int asked = list->itemDelegate()->sizeHint(option, index).height();
            if (list->visualRect(index).height() != asked) {
                ADD_FAILURE() << "row " << row << " stands " << list->visualRect(index).height()
                              << " px, its delegate asks " << asked;
                return false;
            }
        }
        return true;
    };
    const auto rowHeight = [&](const QString &title) { return list->visualRect(view->rows().indexOf(id(title))).height(); };
    // Without rows the height check would pass with nothing compared.
    ASSERT_GT(view->rows().rowCount(), 3);
    EXPECT_TRUE(list->uniformRowHeights());
    EXPECT_TRUE(heightsFollowTheDelegate());
    // The height of a row with its title alone, against which the later heights are measured.
    const int plain = rowHeight(QStringLiteral("A"));

    // Editing a synopsis in place: its row opens for the field.
    model->groupSelection().setIds({id(QStringLiteral("C"))});
    key(*view, Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_NE(list->synopsisField(), nullptr);
    settle();
    // One open field is enough to end the shared height, although no synopsis has been written
    // yet.
    EXPECT_FALSE(list->uniformRowHeights());
    EXPECT_GT(rowHeight(QStringLiteral("C")), plain);
    EXPECT_TRUE(heightsFollowTheDelegate());
    QTest::keyClick(list->synopsisField(), Qt::Key_Escape);
    settle();
    // Nothing was typed, so closing the field leaves no synopsis and the rows can share a height
    // again.
    EXPECT_TRUE(list->uniformRowHeights());
    EXPECT_EQ(rowHeight(QStringLiteral("C")), plain);

    // A synopsis given from elsewhere shows under its title.
    operations->setSynopsis(id(QStringLiteral("B")), QStringLiteral("Rain all day."));
    settle();
    EXPECT_FALSE(list->uniformRowHeights());
    EXPECT_GT(rowHeight(QStringLiteral("B")), plain);
    // Only the row with the synopsis grows; its neighbour keeps the plain height.
    EXPECT_EQ(rowHeight(QStringLiteral("A")), plain);
    EXPECT_TRUE(heightsFollowTheDelegate());
    // An empty synopsis counts as none, so the list has to find its way back to one height.
    operations->setSynopsis(id(QStringLiteral("B")), QString());
    settle();
    EXPECT_TRUE(list->uniformRowHeights());
    EXPECT_EQ(rowHeight(QStringLiteral("B")), plain);
}

TEST_F(OutlineViewTest, RowsDroppedOnARowMoveAsOneUndoStepAndOwnRowsTravelAsTheProgramsType)
{
    const auto view = makeView();
    OutlineList *list = view->list();
    model->groupSelection().setIds(ids({QStringLiteral("A"), QStringLiteral("B")}));
    // A drag of A (with B) from this outline is under way.
    view->guide().begin(id(QStringLiteral("A")));
    // The payload lists the dragged ids one to a line, in capitals and without braces, under the
    // program's own type. The plain text beside it holds only the id of A, the row the drag began
    // on.
    QMimeData data;
    data.setData(BinderDragDrop::rowsMimeType(),
                 (id(QStringLiteral("A")).toString(QUuid::WithoutBraces).toUpper() + u'\n' +
                  id(QStringLiteral("B")).toString(QUuid::WithoutBraces).toUpper())
                     .toUtf8());
    data.setText(id(QStringLiteral("A")).toString(QUuid::WithoutBraces).toUpper());

    // Over P1, far right: one deeper, as its children.
    const QModelIndex p1 = view->rows().indexOf(id(QStringLiteral("P1")), 0);
    // The vertical place picks the row and the horizontal one picks the depth. P1 stands at depth
    // 2, and this far to the right the guide goes to 3, a child of P1.
    const QPoint at(list->visualRect(p1).left() + 200, list->visualRect(p1).center().y());
    // The toolkit delivers moves and drops only to the widget a drag entered.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The move is what places the guide; the drop below then uses the target and depth found here.
    QApplication::sendEvent(list->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(view->guide().targetID(), id(QStringLiteral("P1")));
    EXPECT_EQ(view->guide().depth(), 3);

    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    // Dropped until the next turn of the loop, then idle again.
    EXPECT_TRUE(view->guide().dropCompleted());
    settle();
    EXPECT_FALSE(view->guide().dragPending());
    // The first 30 characters reach to the end of Part, which covers both the place A and B left
    // and the place they went to, still in their order.
    EXPECT_EQ(tree().left(30), QStringLiteral("Draft(C,Part(P1(A,B),P2(Deep))"));
    // Two rows moved, yet one undo brings both back.
    EXPECT_EQ(undo->count(), 1);
    // The moved rows do not stay selected, and the outline stays on Draft all the same.
    EXPECT_TRUE(model->groupSelection().ids().isEmpty());
    EXPECT_EQ(view->containerID(), id(QStringLiteral("Draft")));

    // A drag that is not this outline's own is refused.
    view->guide().reset();
    // The data and the position are those accepted above. Only the guide has been reset, so it is
    // the guide, not the payload, that tells an own drag from a foreign one.
    QDragEnterEvent stranger(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &stranger);
    EXPECT_FALSE(stranger.isAccepted());
}

TEST_F(OutlineViewTest, TheTitleOnlyFormTellsItsCreatorWhichDocumentWasChosen)
{
    const auto view = makeView(true);
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, Qt::NoModifier, titlePoint(*view, QStringLiteral("C")));
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      titlePoint(*view, QStringLiteral("Part")));
    // The click on Part selects a folder and is not reported, so C is the only entry.
    EXPECT_EQ(documentsSelected, QList<QUuid>{id(QStringLiteral("C"))});
}

TEST_F(OutlineViewTest, LightAndDark)
{
    // A gets a synopsis, label, status and target at once, so that the picture shows every kind of
    // cell filled in one row.
    model->mutateItem(id(QStringLiteral("A")), [](BinderItem &item) {
        item.synopsis = QStringLiteral("The harbour at dawn; the letter arrives.");
        item.label = QStringLiteral("Red");
        item.status = QStringLiteral("First Draft");
        item.target = 1000;
    });
    model->mutateItem(id(QStringLiteral("C")), [](BinderItem &item) {
        item.sectionType = QStringLiteral("Notes");
        item.label = QStringLiteral("Blue");
    });
    model->mutateItem(id(QStringLiteral("B")), [](BinderItem &item) { item.includeInCompile = false; });
    // Pictures are saved only when this variable names a folder; the checks below run either way.
    const QString folder = qEnvironmentVariable("VELTO_OUTLINE_SCREENSHOTS");
    // Each palette gets a new view, so nothing painted or laid out for the light one carries over.
    for (const bool dark : {false, true}) {
        const auto view = makeView();
        if (dark)
            view->setPalette(darkPalette());
        model->groupSelection().setIds({id(QStringLiteral("B"))});
        // A drag and a row guide are set up by hand, so that the guide is part of the picture
        // without any drag events.
        view->guide().begin(id(QStringLiteral("D")));
        view->guide().setRowGuide(id(QStringLiteral("P1")), 2, false);
        settle();
        const QImage image = view->grab().toImage();
        ASSERT_FALSE(image.isNull());
        // Below the last row the list's background shows.
        const QRect last = view->list()->visualRect(view->rows().index(view->rows().rowCount() - 1, 0));
        // The point lies 12 pixels under the last row and is mapped to the view, because the
        // picture covers the whole view and not just the list. The view must be tall enough to
        // leave bare space there.
        const QPoint below = view->list()->viewport()->mapTo(view.get(), QPoint(last.left() + 40, last.bottom() + 12));
        // The colour is compared with the list's own palette, so in the dark round the palette set
        // on the view must have reached the list.
        EXPECT_EQ(image.pixelColor(below).rgb(), view->list()->palette().color(QPalette::Base).rgb()) << dark;
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            image.save(QDir(folder).filePath(dark ? QStringLiteral("outline-dark.png") : QStringLiteral("outline-light.png")));
        }
    }
}
