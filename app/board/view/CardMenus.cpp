/*
 * Fills the board's menus and ties each entry to a call on the board. For a card, the selection
 * and the clicked card give the target list, facts about them go into `CardMenuRules::Inputs`, and
 * the rules return the entries, which are then turned into actions or submenus one by one.
 * Commands that create documents or folders go through `later`, so they run after the menu's own
 * event handling. The handlers capture the board by reference, so it must outlive the menu they
 * are connected to.
 */
#include "app/board/view/CardMenus.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderMenus.h"
#include "app/binder/MoveToMenu.h"
#include "app/board/rules/CardMenuRules.h"
#include "app/board/rules/IndexCardText.h"
#include "app/board/view/CorkboardView.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/binder/ItemEdits.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/model/templates/ProjectTemplates.h"
#include "app/panels/details/LabelSwatch.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace velto::CardMenus {

namespace {

// Runs a menu's command once the menu has closed.
void later(CorkboardView &board, std::function<void()> step)
{
    // The zero timer fires once control is back in the event loop. The board may be destroyed
    // before that, so the step runs only if the pointer still holds; steps capture the board by
    // plain reference and rely on this check.
    QPointer<CorkboardView> target(&board);
    QTimer::singleShot(0, &board, [target, step = std::move(step)] {
        if (target)
            step();
    });
}

QAction *checkable(QMenu &menu, const QString &title, bool checked)
{
    QAction *action = menu.addAction(title);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace

// The cards to change are looked up when an entry is chosen, not when the menu is filled, by
// asking the board for the targets of `card`. The check marks show the value of `card` alone, even
// when several cards will change.
void fillLabelMenu(QMenu &menu, CorkboardView &board, const BinderItem &card)
{
    const QUuid id = card.id;
    const auto apply = [&board, id](const QString &value) {
        board.applyMetadata(board.metadataTargetIDs(id), ItemEdits::setLabel(value));
    };
    // No label is stored as an empty string, so this entry is checked when the label is empty and
    // writes an empty one. The menu is the connection's context, so the handler goes away with it.
    QObject::connect(checkable(menu, QObject::tr("No Label"), card.label.isEmpty()), &QAction::triggered, &menu,
                     [apply] { apply(QString()); });
    menu.addSeparator();
    const QMap<QString, QString> names = board.model().labelNames();
    for (const QString &key : BinderItem::labelOptions()) {
        // The display name is only shown; the comparison and the stored value use the key, so
        // renaming a label does not alter the cards that carry it.
        QAction *action = checkable(menu, IndexCardText::labelDisplayName(names, key), card.label == key);
        action->setIcon(LabelSwatch::icon(key));
        QObject::connect(action, &QAction::triggered, &menu, [apply, key] { apply(key); });
    }
}

// Works like the label menu, but the options come from the project's own list. The translated or
// adapted name is shown while the raw status is compared and stored.
void fillStatusMenu(QMenu &menu, CorkboardView &board, const BinderItem &card)
{
    const QUuid id = card.id;
    const auto apply = [&board, id](const QString &value) {
        board.applyMetadata(board.metadataTargetIDs(id), ItemEdits::setStatus(value));
    };
    QObject::connect(checkable(menu, QObject::tr("No Status"), card.status.isEmpty()), &QAction::triggered, &menu,
                     [apply] { apply(QString()); });
    menu.addSeparator();
    for (const QString &status : board.model().statusOptions())
        QObject::connect(checkable(menu, ShownNames::status(status), card.status == status), &QAction::triggered, &menu,
                         [apply, status] { apply(status); });
}

void fillSectionTypeMenu(QMenu &menu, CorkboardView &board, const BinderItem &card)
{
    const QUuid id = card.id;
    // Section types go through their own board call instead of `applyMetadata`. The choices
    // offered are those available to the clicked card, though the value is applied to all the
    // targets.
    const auto apply = [&board, id](const QString &value) { board.applySectionType(board.metadataTargetIDs(id), value); };
    QObject::connect(checkable(menu, QObject::tr("Section (default)"), card.sectionType.isEmpty()),
                     &QAction::triggered, &menu, [apply] { apply(QString()); });
    menu.addSeparator();
    for (const QString &name : card.availableSectionTypes())
        QObject::connect(checkable(menu, IndexCardText::sectionTypeTitle(name), card.sectionType == name),
                         &QAction::triggered, &menu, [apply, name] { apply(name); });
}

void fillMoveToMenu(QMenu &menu, CorkboardView &board, const QList<QUuid> &targets, const QUuid &movingID)
{
    // Unlike the label and status menus, the targets are fixed when the menu is filled: a
    // selection change while it is open does not alter what moves.
    QObject::connect(menu.addAction(QObject::tr("Top Level")), &QAction::triggered, &menu,
                     [&board, targets] { board.moveToTopLevel(targets); });
    menu.addSeparator();
    MoveToMenu::fill(menu, board.model().root().children, movingID,
                     [&board, targets](const QUuid &destination) { board.moveIntoFolder(destination, targets); });
}

void fillTemplatesMenu(QMenu &menu, CorkboardView &board, const std::function<void(const BinderItem &)> &create)
{
    for (const BinderItem &templateItem : ProjectTemplates::templateDocuments(board.model().root())) {
        // The template and `create` are captured by copy, since the list and the caller's function
        // object may be gone by the time the entry is chosen. They are copied again into the
        // delayed step, which may run after the menu is destroyed.
        QObject::connect(menu.addAction(templateItem.title), &QAction::triggered, &menu,
                         [&board, create, templateItem] { later(board, [create, templateItem] { create(templateItem); }); });
    }
}

void fillTileMenu(QMenu &menu, CorkboardView &board)
{
    QObject::connect(menu.addAction(QObject::tr("New Document")), &QAction::triggered, &menu,
                     [&board] { later(board, [&board] { board.newCard(false); }); });
    // Tested before the submenu is made, so a project without templates does not show an empty
    // one.
    if (!ProjectTemplates::templateDocuments(board.model().root()).isEmpty())
        fillTemplatesMenu(*menu.addMenu(QObject::tr("New Document from Template")), board,
                          [&board](const BinderItem &item) { board.newDocumentFromTemplate(item); });
    if (board.canCreateFolder())
        QObject::connect(menu.addAction(QObject::tr("New Folder")), &QAction::triggered, &menu,
                         [&board] { later(board, [&board] { board.newCard(true); }); });
}

namespace {

std::function<void(CorkboardView &, const QUuid &)> &quickReferenceOpener()
{
    // One opener shared by the whole program, created empty on first use.
    static std::function<void(CorkboardView &, const QUuid &)> opener;
    return opener;
}

} // namespace

void setQuickReferenceOpener(std::function<void(CorkboardView &board, const QUuid &id)> open)
{
    // Replaces the previous opener; passing an empty function turns the command into one that does
    // nothing.
    quickReferenceOpener() = std::move(open);
}

// Everything the commands need is worked out while the menu is filled and captured by value,
// because `card` is a reference that need not live until an entry is chosen. Only the quick
// reference opener is looked up at that moment.
void fillCardMenu(QMenu &menu, CorkboardView &board, const BinderItem &card)
{
    ProjectModel &model = board.model();
    const QList<QUuid> targets = CardMenuRules::targetIDs(
        model.groupSelection().ids(), card.id, [&model](const IdSet &ids) { return model.itemsInTreeOrder(ids); });
    const std::optional<QString> link = BinderTargets::markdownLink(model, card);

    // The documents among the targets that a note can be made of: no
    // folder, research file or document with children.
    QList<QUuid> convertible;
    // IDs that no longer resolve to an item are skipped. With a folder, a research file and a
    // childless document as targets, `targetCount` is 3 but `convertibleCount` is 1, and
    // converting acts on that one document.
    for (const QUuid &id : targets) {
        const std::optional<BinderItem> target = model.itemWithID(id);
        if (target && !target->isFolder && !target->isResource && target->children.isEmpty())
            convertible.append(id);
    }

    CardMenuRules::Inputs inputs;
    inputs.clicked = card;
    inputs.targetCount = targets.size();
    inputs.convertibleCount = convertible.size();
    inputs.freeform = board.isFreeform();
    inputs.hasFile = !model.fileURL(card).isEmpty();
    inputs.hasMarkdownLink = link.has_value();
    inputs.outsideSpecialFolders = BinderPlacement::isOutsideSpecialFolders(model.root(), card.id);
    inputs.hasTemplates = !ProjectTemplates::templateDocuments(model.root()).isEmpty();
    inputs.canHoldFolderInside = BinderPlacement::canHoldFolder(model.root(), card.id);
    // Only direct children of the root are searched, so a periphery folder nested deeper gives
    // false.
    inputs.isRootPeripheryFolder = std::any_of(model.root().children.cbegin(), model.root().children.cend(),
                                               [&card](const BinderItem &top) {
                                                   return top.id == card.id && top.isPeripheryFolder();
                                               });

    const bool several = targets.size() >= 2;
    // The order of the menu is the order of the returned entries. Dividers and submenus are
    // handled first and skip the rest of the loop, as they need no single action with a command.
    for (const CardMenuRules::Item &entry : CardMenuRules::entries(inputs)) {
        using E = CardMenuRules::Entry;
        if (entry.entry == E::divider) {
            menu.addSeparator();
            continue;
        }
        if (entry.entry == E::metadata) {
            // The binder's Status, Label and Section Type submenus, for
            // the menu's cards.
            BinderMenus::fillMetaMenus(model, menu, card, [targets] { return targets; });
            continue;
        }
        if (entry.entry == E::newFromTemplate) {
            fillTemplatesMenu(*menu.addMenu(entry.title), board,
                              [&board](const BinderItem &item) { board.newDocumentFromTemplate(item); });
            continue;
        }
        if (entry.entry == E::moveTo) {
            fillMoveToMenu(*menu.addMenu(entry.title), board, targets, card.id);
            continue;
        }
        QAction *action = menu.addAction(entry.title);
        if (entry.destructive)
            action->setProperty("destructive", true);
        // Stays empty for an entry the switch does not know, which is how the end of the loop
        // tells that there is nothing to connect.
        std::function<void()> run;
        switch (entry.entry) {
        case E::open:
            run = [&board, card] { board.openCard(card); };
            break;
        case E::defaultApp:
            run = [&board, card] { board.openInDefaultApp(card); };
            break;
        case E::rename:
            run = [&board, card] { board.beginInlineRename(card.id); };
            break;
        case E::compileInclusion:
            run = [&board, card, targets] { board.setCompileInclusion(card, targets); };
            break;
        case E::copyLink:
            // The link was made while the menu was filled; without one an empty string is passed,
            // and the board gets the targets and `several` alongside it.
            run = [&board, several, targets, link] { board.copyMarkdownLinks(several, targets, link.value_or(QString())); };
            break;
        case E::showInFiles:
            run = [&board, card] { board.showInFiles(card); };
            break;
        case E::newDocument:
            // Delayed, like the other creating commands below: the outer function only schedules,
            // and the inner one, with its own copy of the card, does the work.
            run = [&board, card] { later(board, [&board, card] { board.newDocumentAfterCard(card); }); };
            break;
        case E::newChild:
            run = [&board, card] { later(board, [&board, card] { board.newChildOfSelectedCard(card.id); }); };
            break;
        case E::newFolderInside:
            run = [&board, card] { later(board, [&board, card] { board.newFolderInside(card); }); };
            break;
        case E::unpin:
            run = [&board, targets] { board.unpinCards(targets); };
            break;
        case E::removeFromBoard:
            run = [&board, targets] { board.removeCardsFromBoard(targets); };
            break;
        case E::convertToNote:
            run = [&board, convertible] { board.convertToBoardNotes(convertible); };
            break;
        case E::moveToTrash:
            run = [&board, several, targets, card] { board.trashCards(several, targets, card); };
            break;
        case E::quickReference:
            // Read when the command is chosen, so an opener set or removed after the menu was
            // filled is respected.
            run = [&board, card] {
                if (quickReferenceOpener())
                    quickReferenceOpener()(board, card.id);
            };
            break;
        default:
            break;
        }
        // An entry without a command is still shown, greyed out, so it cannot be chosen without
        // effect.
        if (run)
            QObject::connect(action, &QAction::triggered, &menu, run);
        else
            action->setEnabled(false);
    }
}

} // namespace velto::CardMenus
