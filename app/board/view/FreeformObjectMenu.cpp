// The context menu of a free object of the freeform board.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/view/FreeformCanvas.h"

#include "app/board/rules/BoardCrop.h"
#include "app/board/rules/BoardObjectMenuRules.h"
#include "app/board/view/BoardFloatingBars.h"
#include "app/board/view/CorkboardView.h"
#include "app/model/board/BoardAssets.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/ProjectModel.h"

#include <QMenu>
#include <QTimer>

namespace velto {

// Fills and runs the menu; a friend of the canvas for its commands.
class FreeformObjectMenu {
public:
    static void fill(QMenu &menu, FreeformCanvas &canvas, const BoardItem &item);

private:
    // Work that changes the selection or the binder runs once the menu has
    // closed.
    static void later(FreeformCanvas &canvas, std::function<void()> step)
    {
        // The steps passed in hold the canvas as a raw pointer, so they may run only while it is
        // alive. The canvas is the timer's context, which drops the call when it is destroyed, and
        // the guarded pointer checks once more. The step is moved into the timer's lambda, so it
        // must capture by value whatever belongs to the caller's stack.
        QPointer<FreeformCanvas> self(&canvas);
        QTimer::singleShot(0, &canvas, [self, step = std::move(step)] {
            if (self)
                step();
        });
    }
};

// Adds one action for each entry the rules return, in their order. The item is a snapshot: actions
// that capture it whole write back the state it had when the menu opened, while those that capture
// only the id leave the lookup to the method they call. Without an editing object the menu stays
// empty.
void FreeformObjectMenu::fill(QMenu &menu, FreeformCanvas &canvas, const BoardItem &item)
{
    using Entry = BoardObjectMenuRules::Entry;
    BoardEditing *editing = canvas.editing();
    if (!editing)
        return;
    ProjectModel &model = canvas.m_board.model();
    const QUuid board = canvas.boardID();
    const QUuid id = item.id;
    BoardObjectMenuRules::Context context;
    context.container = board;
    context.selection = canvas.selectedObjects();
    // Only a file name with a slash in it is looked up in the binder; for a bare name such as
    // "photo.png" the test stops before the search.
    context.linked = item.fileName && item.fileName->contains(u'/')
                     && BoardAssets::binderItemForFile(model.root(), item, false).has_value();
    const QList<Entry> entries = BoardObjectMenuRules::entries(item, context);
    FreeformCanvas *self = &canvas;
    for (const Entry entry : entries) {
        if (entry == Entry::separator) {
            menu.addSeparator();
            continue;
        }
        const QString title = BoardObjectMenuRules::title(entry, item, context);
        switch (entry) {
        case Entry::cropImage:
            menu.addAction(title, self, [self, id] { self->startCrop(id); });
            break;
        case Entry::resetCrop:
            menu.addAction(title, self, [self, item] { self->commitObject(BoardCrop::reset(item)); });
            break;
        case Entry::addNote:
        case Entry::editText:
            // The field takes the keyboard focus when it opens, and losing that focus ends the
            // edit. Opening it after the menu has closed keeps the two from competing for the
            // focus.
            menu.addAction(title, self, [self, id] { later(*self, [self, id] { self->beginEditing(id); }); });
            break;
        case Entry::open:
            menu.addAction(title, self, [self, id] { self->openAsset(id); });
            break;
        case Entry::showInFiles:
            menu.addAction(title, self, [self, id] { self->revealAsset(id); });
            break;
        case Entry::goToResearchFile:
            menu.addAction(title, self, [self, item, editing, &model] {
                // The file is looked up again on the click instead of being kept from the lookup
                // above, and the action does nothing when no binder item is found.
                const std::optional<BinderItem> file = BoardAssets::binderItemForFile(model.root(), item, true);
                if (!file)
                    return;
                const QUuid found = file->id;
                later(*self, [editing, found] { editing->revealItemInBinder(found); });
            });
            break;
        case Entry::removeFromResearch:
            menu.addAction(title, self, [editing, id, board] { editing->removeBoardFileFromResearch(id, board); });
            break;
        case Entry::addToResearch:
            menu.addAction(title, self, [editing, id, board] { editing->moveBoardItemToResearch(id, board); });
            break;
        case Entry::openInEditor:
            menu.addAction(title, self, [self, item, &model] {
                // Only the id is carried into the delayed step. The document itself is fetched
                // there, so one that no longer exists by then is simply not opened.
                const QUuid represented = *item.representsID;
                later(*self, [self, represented, &model] {
                    if (const std::optional<BinderItem> document = model.itemWithID(represented))
                        self->m_board.openCard(*document);
                });
            });
            break;
        case Entry::convertToCard:
            menu.addAction(title, self, [self, id, board, editing, &model] {
                // Text still being typed in the note has to be stored before the conversion reads
                // it. The object selection is emptied as well, and the new document is selected in
                // its place only when the conversion returns an id.
                self->commitEdit();
                self->setSelectedObjects({});
                later(*self, [id, board, editing, &model] {
                    if (const std::optional<QUuid> document = editing->convertNoteToDocument(id, board))
                        model.groupSelection().setIds({*document});
                });
            });
            break;
        case Entry::colour: {
            QMenu *colours = menu.addMenu(title);
            // The default is stored as no colour at all, not as a name. The captured item is const
            // inside the lambda, so the change is made on a copy.
            colours->addAction(QObject::tr("Default"), self, [self, item] {
                BoardItem changed = item;
                changed.color.reset();
                self->commitObject(changed);
            });
            colours->addSeparator();
            const bool dark = self->style().dark;
            for (const QString &name : BoardItem::colorOptions())
                colours->addAction(colourSwatch(name, dark), name, self, [self, item, name] {
                    BoardItem changed = item;
                    changed.color = name;
                    self->commitObject(changed);
                });
            break;
        }
        case Entry::duplicate:
            menu.addAction(title, self, [self, editing, id, board] {
                // The step is a named local so that it lives until the copy has been made and
                // selected. The selection moves to the copy alone, and stays as it was when
                // nothing was duplicated.
                const BoardHistory::Step step = self->historyStep(QObject::tr("Duplicate"));
                if (const std::optional<BoardItem> copy = editing->duplicateBoardItem(id, board))
                    self->setSelectedObjects({copy->id});
            });
            break;
        case Entry::bringToFront:
            menu.addAction(title, self, [editing, id, board] { editing->bringBoardItemToFront(id, board); });
            break;
        case Entry::sendToBack:
            menu.addAction(title, self, [editing, id, board] { editing->sendBoardItemToBack(id, board); });
            break;
        case Entry::lock:
            // Toggles between marked and unmarked: an unset or false mark becomes true, and a true
            // one is removed.
            menu.addAction(title, self, [self, item] {
                BoardItem changed = item;
                // Unlocking removes the mark rather than writing "false".
                if (item.locked.value_or(false))
                    changed.locked.reset();
                else
                    changed.locked = true;
                self->commitObject(changed);
            });
            break;
        // With A, B and C selected and the menu opened on B, all three go if the rules say the
        // selection is deleted; otherwise the set is just B. The set is copied into the action
        // because the action empties the selection before the removal runs.
        case Entry::remove: {
            // What goes is fixed when the menu opens.
            const IdSet doomed =
                BoardObjectMenuRules::deletesSelection(item, context.selection) ? context.selection : IdSet{id};
            QAction *action = menu.addAction(title, self, [self, editing, doomed, board] {
                self->commitEdit();
                self->setSelectedObjects({});
                later(*self, [self, editing, doomed, board] {
                    // One step spans the whole loop, so removing three objects does not open three
                    // steps.
                    const BoardHistory::Step step = self->historyStep(QObject::tr("Delete"));
                    for (const QUuid &gone : doomed)
                        editing->removeBoardItems(gone, board, true);
                });
            });
            action->setObjectName(QStringLiteral("deleteFromBoard"));
            break;
        }
        // Separators are handled before the switch, so this case is never reached; it only
        // completes the list of entries.
        case Entry::separator:
            break;
        }
    }
}

void FreeformCanvas::showObjectMenu(const QUuid &id, const QPoint &globalPos)
{
    // The item is held here by value, so it outlives the menu, which runs until it is closed. An
    // unknown id or a connector gets no menu.
    const std::optional<BoardItem> item = object(id);
    if (!item || item->isConnector())
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("boardObjectMenu"));
    FreeformObjectMenu::fill(menu, *this, *item);
    menu.exec(globalPos);
}

} // namespace velto
