/*
 * Fills the context menu of an outline row and the pull-down menus of its Label, Status and
 * Section Type cells. Most commands work out their targets when chosen, so they follow the
 * selection at that moment; the copy and trash entries keep the list taken while filling, since
 * their text may state its count. Entries are connected with the menu as context, so the
 * connections end with it. Creating steps go through the createThenRename hook, and createdAfter()
 * finds a new item by watching the primary selection.
 */
#include "app/outliner/OutlineMenus.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderMenus.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/binder/ItemEdits.h"
#include "app/model/binder/ItemLocations.h"
#include "app/model/colours/NamedColours.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/model/templates/ProjectTemplates.h"
#include "app/panels/PanelStyle.h"

#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace velto {

namespace {

using Column = OutlineRowRules::Column;

// An entry for each choice, the current one checked; "&" in a name is text.
void addOutlineChoices(QMenu &menu, const QList<std::pair<QString, QString>> &choices, const QString &current,
                       const std::function<void(const QString &value)> &choose, bool dividerAfterFirst,
                       const std::function<QIcon(const QString &)> &icon = {})
{
    // An action group is exclusive by default, so at most one entry is checked, and none when
    // `current` is not among the choices. Choosing the checked entry still emits triggered, so a
    // value the clicked row already has can be spread to the other selected rows.
    auto *group = new QActionGroup(&menu);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        QString label = choices.at(i).first;
        // Only the shown text is escaped: a name "R&D" gets the label "R&&D", while the value
        // handed to `choose` stays as it is stored.
        label.replace(u'&', QStringLiteral("&&"));
        QAction *action = menu.addAction(label);
        const QString value = choices.at(i).second;
        action->setCheckable(true);
        // setChecked() does not emit triggered, so filling the menu applies nothing.
        action->setChecked(value == current);
        // The empty value belongs to the entry that clears the field, which has no icon.
        if (icon && !value.isEmpty())
            action->setIcon(icon(value));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &menu, [choose, value] { choose(value); });
        if (i == 0 && dividerAfterFirst)
            menu.addSeparator();
    }
}

} // namespace

// The entries' lambdas capture `this`, so this object must outlive the menus it fills and any
// creating step still waiting to run. The `operations` hook is called without a test and has to be
// set; the other hooks are tested, either when an entry is added or when it is chosen.
OutlineMenus::OutlineMenus(ProjectModel &model, Hooks hooks) : m_model(model), m_hooks(std::move(hooks)) {}

// Reads the group selection at the time of the call, so a list kept from earlier may differ from a
// fresh one.
QList<QUuid> OutlineMenus::targets(const QUuid &row) const
{
    return OutlineRowRules::actionTargets(m_model, m_model.groupSelection().ids(), row);
}

void OutlineMenus::setTargets(const QUuid &row, qint64 words)
{
    const qint64 stored = OutlineRowRules::storedTarget(words);
    bool changed = false;
    // mutateItem() has to stand left of ||. With `changed` first, the loop would stop changing
    // items after the first success: of three targets, the second and third would keep their old
    // value.
    for (const QUuid &id : targets(row))
        changed = m_model.mutateItem(id, [stored](BinderItem &item) { item.target = stored; }) || changed;
    // One request covers all the targets, and none is made when no item changed.
    if (changed && m_model.services().scheduleManifestSave)
        m_model.services().scheduleManifestSave();
}

// Each entry keeps only the row and its number of words; setTargets() looks up the targets once it
// is chosen.
void OutlineMenus::fillWritingTargetMenu(QMenu &menu, const QUuid &row)
{
    QObject::connect(menu.addAction(QObject::tr("No Target")), &QAction::triggered, &menu,
                     [this, row] { setTargets(row, 0); });
    menu.addSeparator();
    for (const int words : OutlineRowRules::writingTargetPresets())
        QObject::connect(menu.addAction(QObject::tr("%1 words").arg(words)), &QAction::triggered, &menu,
                         [this, row, words] { setTargets(row, words); });
}

void OutlineMenus::fillContextMenu(QMenu &menu, const BinderItem &item)
{
    const QUuid id = item.id;
    const BinderItem &root = m_model.root();
    // Taken once for the entries whose text shows a count, so that "Move 3 to Trash" acts on the
    // same three items even if the selection changes while the menu is open.
    const QList<QUuid> targetsNow = targets(id);
    const qsizetype count = targetsNow.size();

    // `item` is captured by value: the hook gets the row as it was when the menu was filled, and
    // no reference into the model is kept.
    QObject::connect(menu.addAction(item.isFolder ? QObject::tr("Select in Binder") : QObject::tr("Open in Editor")),
                     &QAction::triggered, &menu, [this, item] {
                         if (m_hooks.open)
                             m_hooks.open(item);
                     });
    // The hook is tested while filling, not when the entry is chosen, so without it there is no
    // entry at all.
    if (!item.isFolder && m_hooks.openInQuickReference)
        QObject::connect(menu.addAction(QObject::tr("Open in Quick Reference Window")), &QAction::triggered, &menu,
                         [this, id] { m_hooks.openInQuickReference(id); });
    menu.addSeparator();

    // Wraps a creating step as a slot. The slot does not run the step itself but hands it to the
    // hook, which decides when it runs; with no hook set, nothing is created.
    const auto create = [this](std::function<std::optional<QUuid>()> step) {
        return [this, step] {
            if (m_hooks.createThenRename)
                m_hooks.createThenRename(step);
        };
    };
    QObject::connect(menu.addAction(QObject::tr("New Document")), &QAction::triggered, &menu,
                     create([this, id] {
                         return createdAfter([this, id] { m_hooks.operations().addNewDocument(id, QStringLiteral("md")); });
                     }));
    const QList<BinderItem> templates = ProjectTemplates::templateDocuments(root);
    if (!templates.isEmpty()) {
        QMenu *fromTemplate = menu.addMenu(QObject::tr("New Document from Template"));
        for (const BinderItem &each : templates) {
            QString title = each.title;
            title.replace(u'&', QStringLiteral("&&"));
            const QUuid templateID = each.id;
            QObject::connect(fromTemplate->addAction(title), &QAction::triggered, &menu, create([this, id, templateID] {
                                 // The place is looked up when the step runs, not when the menu is
                                 // filled. `parent` stays empty when the row lies directly under
                                 // the root or can no longer be found.
                                 const std::optional<ItemLocation> place = m_model.locateItem(id);
                                 std::optional<QUuid> parent;
                                 if (place && place->parentID != m_model.root().id)
                                     parent = place->parentID;
                                 const ProjectTemplates::NewDocumentSettings settings{m_model.manuscriptTitle(),
                                                                                      m_model.authors(), {}};
                                 // This call answers the new item itself, so the step needs no
                                 // createdAfter() around it.
                                 return ProjectTemplates::newDocumentFromTemplate(m_model, templateID, parent,
                                                                                  settings);
                             }));
        }
    }
    QObject::connect(menu.addAction(QObject::tr("New Child Document")), &QAction::triggered, &menu,
                     create([this, id] {
                         return createdAfter([this, id] { m_hooks.operations().addItem(id, false, QStringLiteral("md")); });
                     }));
    menu.addSeparator();

    QAction *rename = menu.addAction(QObject::tr("Rename"));
    // The draft, the special folders and what lies in the Trash keep their titles.
    rename->setEnabled(DocumentCommands::canRenameOrMove(m_model, id));
    QObject::connect(rename, &QAction::triggered, &menu, [this, id] {
        if (m_hooks.editTitle)
            m_hooks.editTitle(id);
    });
    QObject::connect(menu.addAction(QObject::tr("Edit Synopsis")), &QAction::triggered, &menu, [this, id] {
        if (m_hooks.editSynopsis)
            m_hooks.editSynopsis(id);
    });
    menu.addSeparator();

    // An item without a link gets no entry. The link of a single row is fixed here, while several
    // links are built from the kept list when the entry is chosen.
    if (const std::optional<QString> link = BinderTargets::markdownLink(m_model, item); link && m_hooks.copyText) {
        const QString single = *link;
        QObject::connect(menu.addAction(count < 2 ? QObject::tr("Copy Markdown Link")
                                                  : QObject::tr("Copy %1 Markdown Links").arg(count)),
                         &QAction::triggered, &menu, [this, single, targetsNow] {
                             m_hooks.copyText(targetsNow.size() < 2 ? single
                                                                    : BinderTargets::markdownLinks(m_model, targetsNow));
                         });
    }
    QObject::connect(menu.addAction(QObject::tr("Show in File Manager")), &QAction::triggered, &menu,
                     [this, id] { ItemLocations::revealInFinder(m_model, id); });

    // Target, heading and meta entries are left out for rows in the special folders, except for
    // those in the templates. Folders get the heading and meta entries but no writing target.
    if (BinderPlacement::isOutsideSpecialFolders(root, id) || BinderPlacement::isInTemplates(m_model, id)) {
        if (!item.isFolder)
            fillWritingTargetMenu(*menu.addMenu(QObject::tr("Writing Target")), id);
        menu.addSeparator();
        BinderMenus::addHeadingToggles(m_model, menu, item);
        menu.addSeparator();
        // Passes a function instead of a list, so the targets can be asked for when a value is
        // picked.
        BinderMenus::fillMetaMenus(m_model, menu, item, [this, id] { return targets(id); });
    }

    // Fixed folders can be neither moved nor trashed. An entry that relocates or deletes the row
    // belongs below this return.
    if (BinderPlacement::isFixedFolder(root, id))
        return;
    menu.addSeparator();
    // Makes a slot that runs one operation per target, on the targets found when the entry is
    // chosen. With `reverse` the last comes first: A, B, C are handled as C, B, A. Since each step
    // changes the tree the next one works on, the order affects the result.
    const auto each = [this, id](const std::function<void(BinderOperations &, const QUuid &)> &run, bool reverse) {
        return [this, id, run, reverse] {
            QList<QUuid> list = targets(id);
            if (reverse)
                std::reverse(list.begin(), list.end());
            for (const QUuid &target : list)
                run(m_hooks.operations(), target);
        };
    };
    QObject::connect(menu.addAction(QObject::tr("Move Up")), &QAction::triggered, &menu,
                     each([](BinderOperations &ops, const QUuid &target) { ops.moveUpOrDown(target, -1); }, false));
    QObject::connect(menu.addAction(QObject::tr("Move Down")), &QAction::triggered, &menu,
                     each([](BinderOperations &ops, const QUuid &target) { ops.moveUpOrDown(target, 1); }, false));
    QObject::connect(menu.addAction(QObject::tr("Indent →")), &QAction::triggered, &menu,
                     each([](BinderOperations &ops, const QUuid &target) { ops.indentItems(target); }, false));
    QObject::connect(menu.addAction(QObject::tr("← Outdent")), &QAction::triggered, &menu,
                     each([](BinderOperations &ops, const QUuid &target) { ops.outdentItems(target); }, true));

    menu.addSeparator();
    // A single row goes through moveToTrash(), several through one deleteItems() call with the
    // whole set rather than a call for each.
    QObject::connect(menu.addAction(count < 2 ? QObject::tr("Move to Trash") : QObject::tr("Move %1 to Trash").arg(count)),
                     &QAction::triggered, &menu, [this, id, targetsNow] {
                         if (targetsNow.size() < 2)
                             m_hooks.operations().moveToTrash(id, false);
                         else
                             m_hooks.operations().deleteItems(IdSet(targetsNow.cbegin(), targetsNow.cend()));
                     });
}

// Relies on `create` making the new item the primary selection. If the selection goes from A to B,
// B is the answer; if it stays at A, as when nothing was added, the answer is empty and there is
// nothing to rename.
std::optional<QUuid> OutlineMenus::createdAfter(const std::function<void()> &create)
{
    const std::optional<QUuid> before = m_model.primarySelectionID();
    create();
    const std::optional<QUuid> after = m_model.primarySelectionID();
    return after != before ? after : std::nullopt;
}

// The check marks show the clicked row's own values, while a choice is written to all targets.
// Only the row's id is captured, so `item` need not outlive this call.
void OutlineMenus::fillCellMenu(QMenu &menu, const BinderItem &item, Column column)
{
    const QUuid row = item.id;
    switch (column) {
    case Column::label: {
        // Each pair holds the shown name first and the stored value second. A label may be shown
        // under another name, but the checking and the edit use the stored one.
        QList<std::pair<QString, QString>> choices{{QObject::tr("No Label"), QString()}};
        for (const QString &name : BinderItem::labelOptions())
            choices.append({m_model.labelName(name), name});
        const bool dark = PanelStyle::isDark(menu.palette());
        addOutlineChoices(
            menu, choices, item.label,
            [this, row](const QString &value) {
                for (const QUuid &id : targets(row))
                    ItemEdits::apply(m_model, id, ItemEdits::setLabel(value));
            },
            true, [dark](const QString &name) { return BinderTargets::labelSwatch(name, dark); });
        return;
    }
    case Column::status: {
        QList<std::pair<QString, QString>> choices{{QObject::tr("No Status"), QString()}};
        for (const QString &name : m_model.statusOptions())
            choices.append({ShownNames::status(name), name});
        addOutlineChoices(
            menu, choices, item.status,
            [this, row](const QString &value) {
                for (const QUuid &id : targets(row))
                    ItemEdits::apply(m_model, id, ItemEdits::setStatus(value));
            },
            true);
        return;
    }
    case Column::sectionType: {
        QList<std::pair<QString, QString>> choices{{QObject::tr("Section (default)"), QString()}};
        // The type is compared in lower case for its special wording only; the value stored keeps
        // its own spelling.
        for (const QString &name : item.availableSectionTypes())
            choices.append({name.toLower() == u"container" ? QObject::tr("Container (No Heading)") : ShownNames::sectionType(name), name});
        addOutlineChoices(
            menu, choices, item.sectionType,
            [this, row](const QString &value) {
                for (const QUuid &id : targets(row))
                    BinderPlacement::setSectionRole(m_model, value, id);
            },
            true);
        menu.addSeparator();
        QAction *include = menu.addAction(QObject::tr("Include in Compile"));
        include->setCheckable(true);
        include->setChecked(item.includeInCompile);
        // `on` is the clicked row's new state and is given to every target rather than toggling
        // each. With the row included and another selected row not, one click leaves both
        // excluded.
        QObject::connect(include, &QAction::triggered, &menu, [this, row](bool on) {
            for (const QUuid &id : targets(row))
                ItemEdits::apply(m_model, id, ItemEdits::setIncludeInCompile(on));
        });
        return;
    }
    // The other columns have no pull-down menu, and `menu` is left as it came.
    default:
        return;
    }
}

} // namespace velto
