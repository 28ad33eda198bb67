/*
 * Builds the binder's menus and connects each entry to a model edit, a BinderOperations call or a
 * hook supplied by the window. An entry for a clicked row acts on the whole selection when that
 * row is part of it, which BinderTargets::menuTargetIDs decides; some entries act on the clicked
 * row alone. Labels, checks and enabled states are fixed when a menu is filled, while many actions
 * look up their targets again when triggered. The handlers therefore keep ids and copied values
 * rather than references to items. Entries that create something go through createThenRename,
 * which receives the creating step as a function.
 */
#include "app/binder/BinderMenus.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"

#include "app/binder/BinderDropRules.h"
#include "app/binder/MoveToMenu.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/binder/ItemEdits.h"
#include "app/model/binder/ItemLocations.h"
#include "app/model/binder/ResearchDocuments.h"
#include "app/model/binder/ResearchFileActions.h"
#include "app/model/binder/TextRecognition.h"
#include "app/model/colours/NamedColours.h"
#include "app/model/links/DocumentLinks.h"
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

// A submenu of exclusive, checkable choices; the check sits on `current`.
void addChoices(QMenu &menu, const QList<std::pair<QString, QString>> &choices, const QString &current,
                const std::function<void(const QString &)> &choose,
                const std::function<QIcon(const QString &)> &icon = {})
{
    // An action group is exclusive by default, so choosing one entry unchecks the others. It is a
    // child of the menu and goes away with it.
    auto *group = new QActionGroup(&menu);
    for (const auto &[label, value] : choices) {
        QAction *action = menu.addAction(label);
        action->setCheckable(true);
        action->setChecked(value == current);
        // The entry with an empty value, used for "None" and the default, gets no icon.
        if (icon && !value.isEmpty())
            action->setIcon(icon(value));
        group->addAction(action);
        // value refers into the caller's list, which is gone by the time the entry is triggered,
        // so the handler keeps its own copy.
        const QString chosen = value;
        QObject::connect(action, &QAction::triggered, &menu, [choose, chosen] { choose(chosen); });
    }
}

} // namespace

// The rule behind every multi-item entry: with A, B and C selected, a menu on B gives A, B, C in
// tree order, while a menu on D gives D alone. A single selected row also gives just itself.
QList<QUuid> BinderTargets::menuTargetIDs(ProjectModel &model, const QUuid &row)
{
    const IdSet &selection = model.editorSelection();
    if (selection.size() > 1 && selection.contains(row))
        return model.itemsInTreeOrder(selection);
    return {row};
}

QString BinderTargets::countSuffix(ProjectModel &model, const QUuid &row)
{
    const IdSet &selection = model.editorSelection();
    // Uses the same condition as menuTargetIDs, so the suffix appears exactly when the entry would
    // act on several items: three selected rows give " (3 items)".
    if (selection.size() < 2 || !selection.contains(row))
        return {};
    return u' ' + QObject::tr("(%1 items)").arg(selection.size());
}

// Ids that no longer resolve, folders and items without a file name are skipped, so the text can
// have fewer lines than ids, or be empty.
QString BinderTargets::markdownLinks(ProjectModel &model, const QList<QUuid> &ids)
{
    QStringList lines;
    for (const QUuid &id : ids) {
        if (const std::optional<BinderItem> found = model.itemWithID(id)) {
            if (const std::optional<QString> line = markdownLink(model, *found))
                lines.append(*line);
        }
    }
    return lines.join(u'\n');
}

std::optional<QString> BinderTargets::markdownLink(const ProjectModel &model, const BinderItem &item)
{
    if (item.isFolder || !item.fileName || item.fileName->isEmpty())
        return std::nullopt;
    const QString target = DocumentLinks::encodedPath(DocumentLinks::relativePath(model, item));
    // An image whose synopsis serves as its caption is linked with it (on
    // one line), so pandoc typesets it as the figure's caption.
    QString text = item.title;
    if (item.isImage() && item.noteAsCaption) {
        QString caption = item.synopsis;
        // The order matters: a Windows line break is replaced as a pair first, or it would become
        // two spaces. The loop then repeats because one pass only halves a run of spaces: three
        // become two, then one. "A", two such breaks and " cat" end as "A cat".
        caption.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
        while (caption.contains(QStringLiteral("  ")))
            caption.replace(QStringLiteral("  "), QStringLiteral(" "));
        // A synopsis of nothing but white space leaves the title as the link text.
        if (!caption.trimmed().isEmpty())
            text = caption.trimmed();
    }
    return (item.isImage() ? QStringLiteral("![") : QStringLiteral("[")) + text + QStringLiteral("](") + target + u')';
}

BinderMenus::BinderMenus(ProjectModel &model, Hooks hooks) : m_model(model), m_hooks(std::move(hooks)) {}

// The anchor is read when the command runs, not when the menu was filled, and may be empty; it is
// then passed on as it is.
void BinderMenus::newDocument(const QString &extension)
{
    operations().addNewDocument(BinderDropRules::anchorOf(m_model.root(), m_model.editorSelection()), extension);
}

void BinderMenus::newChildDocument()
{
    // A child needs a parent, so without a selection nothing is created; fillNewMenu disables the
    // entry in that case. The second argument of addItem says whether a folder is wanted.
    if (const std::optional<QUuid> anchor = BinderDropRules::anchorOf(m_model.root(), m_model.editorSelection()))
        operations().addItem(*anchor, false, QStringLiteral("md"));
}

void BinderMenus::newFolder()
{
    operations().addFolder(BinderDropRules::anchorOf(m_model.root(), m_model.editorSelection()));
}

void BinderMenus::newDocumentFromTemplate(const QUuid &templateID, const std::optional<QUuid> &place)
{
    // The second guard for a missing place: fillNewMenu already disables the submenu when there is
    // no anchor.
    if (!place)
        return;
    ProjectTemplates::NewDocumentSettings settings{m_model.manuscriptTitle(), m_model.authors(), {}};
    ProjectTemplates::newDocumentFromTemplate(m_model, templateID, place, settings);
}

// Without any template documents no submenu is added at all, while enabled only greys out an
// existing one. The place is fixed when the menu is filled, unlike newDocument, which reads the
// selection when it runs.
void BinderMenus::addTemplateMenu(QMenu &menu, const std::optional<QUuid> &place, bool enabled)
{
    const QList<BinderItem> templates = ProjectTemplates::templateDocuments(m_model.root());
    if (templates.isEmpty())
        return;
    QMenu *submenu = menu.addMenu(QObject::tr("New Document from Template"));
    submenu->setEnabled(enabled);
    for (const BinderItem &item : templates) {
        // Only the id is kept for the handler, since the list of templates ends with this
        // function.
        const QUuid templateID = item.id;
        QObject::connect(submenu->addAction(item.title), &QAction::triggered, &menu, [this, templateID, place] {
            m_hooks.createThenRename([this, templateID, place] { newDocumentFromTemplate(templateID, place); });
        });
    }
}

void BinderMenus::fillNewMenu(QMenu &menu)
{
    const std::optional<QUuid> anchor = BinderDropRules::anchorOf(m_model.root(), m_model.editorSelection());
    // Wraps a creating step so that it runs inside the createThenRename hook. The hook is called
    // without a test, so whoever builds BinderMenus has to supply it.
    const auto creating = [this](const std::function<void()> &create) {
        return [this, create] { m_hooks.createThenRename(create); };
    };
    QObject::connect(menu.addAction(QObject::tr("New Document")), &QAction::triggered, &menu,
                     creating([this] { newDocument(QStringLiteral("md")); }));
    addTemplateMenu(menu, anchor, anchor.has_value());
    QObject::connect(menu.addAction(QObject::tr("New Typst Document")), &QAction::triggered, &menu,
                     creating([this] { newDocument(QStringLiteral("typ")); }));
    QAction *child = menu.addAction(QObject::tr("New Child Document"));
    child->setEnabled(anchor.has_value());
    QObject::connect(child, &QAction::triggered, &menu, creating([this] { newChildDocument(); }));
    QAction *folder = menu.addAction(QObject::tr("New Folder"));
    // Asked of the placement rules rather than of the anchor, since having an anchor does not by
    // itself settle whether a folder may be added there.
    folder->setEnabled(BinderPlacement::canAddFolder(m_model, anchor));
    QObject::connect(folder, &QAction::triggered, &menu, creating([this] { newFolder(); }));
    menu.addSeparator();
    QObject::connect(menu.addAction(QObject::tr("New Python Script")), &QAction::triggered, &menu,
                     creating([this] { ResearchDocuments::newAnalysisDocument(m_model, QStringLiteral("python")); }));
    QObject::connect(menu.addAction(QObject::tr("New R Script")), &QAction::triggered, &menu,
                     creating([this] { ResearchDocuments::newAnalysisDocument(m_model, QStringLiteral("r")); }));
}

// Each target gets its own ItemEdits::apply call, whereas the status, label and section choices
// pass all their targets to one applyAll call.
void BinderMenus::applyToTargets(const QUuid &row, const std::function<void(BinderItem &)> &edit)
{
    for (const QUuid &id : BinderTargets::menuTargetIDs(m_model, row))
        ItemEdits::apply(m_model, id, edit);
}

void BinderMenus::fillMetaMenus(QMenu &menu, const BinderItem &item)
{
    const QUuid row = item.id;
    // Passes a function rather than a list, so the targets are looked up again when a choice is
    // made. Only the row's id is captured, because item may not outlive this call.
    fillMetaMenus(m_model, menu, item, [this, row] { return BinderTargets::menuTargetIDs(m_model, row); });
}

// Both toggles act on the given item alone, even with several rows selected. The check shows the
// state at filling, while the edit takes no value and toggles. The handlers hold model by
// reference, so it must outlive the menu.
void BinderMenus::addHeadingToggles(ProjectModel &model, QMenu &menu, const BinderItem &item)
{
    const QUuid id = item.id;
    QAction *unnumbered = menu.addAction(QObject::tr("Unnumbered Heading"));
    unnumbered->setCheckable(true);
    unnumbered->setChecked(item.unnumberedHeading);
    QObject::connect(unnumbered, &QAction::triggered, &menu,
                     [&model, id] { ItemEdits::apply(model, id, ItemEdits::toggleUnnumberedHeading()); });
    QAction *unlisted = menu.addAction(QObject::tr("Unlisted Heading"));
    unlisted->setCheckable(true);
    unlisted->setChecked(item.unlistedHeading);
    QObject::connect(unlisted, &QAction::triggered, &menu,
                     [&model, id] { ItemEdits::apply(model, id, ItemEdits::toggleUnlistedHeading()); });
}

// Works from a model and a target function alone, so it can fill these menus without a BinderMenus
// object. The checks follow the one item passed in, even if other targets have different values.
void BinderMenus::fillMetaMenus(ProjectModel &model, QMenu &menu, const BinderItem &item,
                                const std::function<QList<QUuid>()> &targets)
{
    // The count in the titles is taken now, while each choice calls targets again and acts on what
    // it returns then.
    const qsizetype count = targets().size();
    const QString suffix = count > 1 ? u' ' + QObject::tr("(%1 items)").arg(count) : QString();
    // One choice for several items is one change: one manifest write.
    const auto apply = [&model, targets](const ItemEdits::Edit &edit) { ItemEdits::applyAll(model, targets(), edit); };

    QMenu *status = menu.addMenu(QObject::tr("Status") + suffix);
    QList<std::pair<QString, QString>> statuses{{QObject::tr("None"), QString()}};
    // Each choice pairs the name shown with the stored one; the check and the edit use the stored
    // name, so a translated or renamed label never reaches the item.
    for (const QString &name : model.statusOptions())
        statuses.append({ShownNames::status(name), name});
    addChoices(*status, statuses, item.status, [apply](const QString &value) { apply(ItemEdits::setStatus(value)); });

    QMenu *label = menu.addMenu(QObject::tr("Label") + suffix);
    QList<std::pair<QString, QString>> labels{{QObject::tr("None"), QString()}};
    for (const QString &name : BinderItem::labelOptions())
        labels.append({model.labelName(name), name});
    // The swatches are drawn for the palette the menu has while it is being filled.
    const bool dark = PanelStyle::isDark(menu.palette());
    addChoices(
        *label, labels, item.label, [apply](const QString &value) { apply(ItemEdits::setLabel(value)); },
        [dark](const QString &name) { return BinderTargets::labelSwatch(name, dark); });

    // An item with no cached compile role gets no section menu. Because of this return, a menu
    // meant for all items has to be added above it.
    if (!model.cachedCompileRole(item.id))
        return;
    QMenu *section = menu.addMenu(QObject::tr("Section Type") + suffix);
    QList<std::pair<QString, QString>> types{{QObject::tr("Section (default)"), QString()}};
    // The comparison ignores case, but the value kept for the edit is the name as it was listed.
    for (const QString &name : item.availableSectionTypes())
        types.append({name.toLower() == u"container" ? QObject::tr("Container (No Heading)") : ShownNames::sectionType(name), name});
    // Does not use the shared apply, because the targets are filtered against the chosen value
    // first. With three targets of which two accept the role, one applyAll call gets those two.
    addChoices(*section, types, item.sectionType, [&model, targets](const QString &value) {
        // Items that take no section settings (or no container role) keep theirs.
        QList<QUuid> accepted;
        for (const QUuid &id : targets()) {
            if (BinderPlacement::acceptsSectionRole(model, value, id))
                accepted.append(id);
        }
        ItemEdits::applyAll(model, accepted, ItemEdits::setSectionType(value));
    });
}

void BinderMenus::fillTrashedMenu(QMenu &menu, const BinderItem &item)
{
    QList<QUuid> ids;
    const std::optional<BinderItem> trash = m_model.trashFolder();
    if (trash) {
        // The trash folder itself and anything outside it are left out, so a mixed selection is
        // narrowed to trashed items: of three selected rows with one outside, two remain and the
        // entry reads "Put 2 Back".
        for (const QUuid &id : BinderTargets::menuTargetIDs(m_model, item.id)) {
            if (id != trash->id && trash->find(id))
                ids.append(id);
        }
    }
    const qsizetype n = ids.size();
    QAction *putBack = menu.addAction(n < 2 ? QObject::tr("Put Back") : QObject::tr("Put %1 Back").arg(n));
    // Works on the ids gathered at filling, so the entry handles exactly the items its label
    // counted.
    QObject::connect(putBack, &QAction::triggered, &menu, [this, ids] {
        for (const QUuid &id : ids)
            operations().putBack(id);
    });
    menu.addSeparator();
    QAction *erase =
        menu.addAction(n < 2 ? QObject::tr("Delete Permanently") : QObject::tr("Delete %1 Permanently").arg(n));
    // The same deleteItems call also serves "Move %1 to Trash" in fillContextMenu and the Delete
    // key in BinderKeys, so a change to it reaches all three.
    QObject::connect(erase, &QAction::triggered, &menu,
                     [this, ids] { operations().deleteItems(IdSet(ids.cbegin(), ids.cend())); });
}

void BinderMenus::fillMoveToMenu(QMenu &menu, const BinderItem &item)
{
    const QUuid row = item.id;
    // An empty parent stands for the top level. The function is copied into the handlers, and the
    // targets are looked up when one of them runs.
    const auto moveAll = [this, row](const std::optional<QUuid> &parent) {
        for (const QUuid &id : BinderTargets::menuTargetIDs(m_model, row))
            operations().moveItemsToParent(id, parent);
    };
    QObject::connect(menu.addAction(QObject::tr("Top Level")), &QAction::triggered, &menu,
                     [moveAll] { moveAll(std::nullopt); });
    menu.addSeparator();
    MoveToMenu::fill(menu, m_model.root().children, row, moveAll);
}

void BinderMenus::fillContextMenu(QMenu &menu, const BinderItem &item)
{
    const BinderItem &root = m_model.root();
    const QUuid id = item.id;
    // The trash folder and trashed items get short menus of their own and return here, so
    // everything below can assume an item outside the trash.
    if (item.isTrashFolder()) {
        QAction *empty = menu.addAction(QObject::tr("Empty Trash"));
        QObject::connect(empty, &QAction::triggered, &menu, [this] { operations().emptyTrash(); });
        return;
    }
    if (m_model.isInTrash(id)) {
        fillTrashedMenu(menu, item);
        return;
    }
    // Used only in the labels of the move and trash entries further down.
    const qsizetype targets = BinderTargets::menuTargetIDs(m_model, id).size();

    if (item.isBibliographyFolder() && m_hooks.newBibliographyFile) {
        QObject::connect(menu.addAction(QObject::tr("New Bibliography File")), &QAction::triggered, &menu,
                         [this] { m_hooks.newBibliographyFile(); });
        menu.addSeparator();
    }
    if (item.isResearchFolder()) {
        // Present but disabled while the window has no way to list them, so
        // the entry is never a silent no-op.
        QAction *showNew = menu.addAction(QObject::tr("Show New Files in Binder"));
        showNew->setEnabled(bool(m_hooks.showNewResearchFiles));
        QObject::connect(showNew, &QAction::triggered, &menu, [this] {
            // The hook is tested again when triggered, in addition to disabling the entry.
            if (m_hooks.showNewResearchFiles)
                m_hooks.showNewResearchFiles();
        });
        menu.addSeparator();
    }
    if (!item.isFolder && !item.isResource && item.isBib()) {
        QObject::connect(menu.addAction(QObject::tr("Format")), &QAction::triggered, &menu,
                         [this, id] { BibliographyFormat::formatBibliography(m_model, id); });
        menu.addSeparator();
    }

    if (!item.isFolder) {
        QObject::connect(menu.addAction(item.isResource ? QObject::tr("Open in Reading Pane")
                                                        : QObject::tr("Open in Split Editor")),
                         &QAction::triggered, &menu, [this, id] { m_model.setSplitDocID(id); });
        const std::optional<QUuid> split = m_model.splitDocID();
        // A third pane is offered only while the split editor shows some other document.
        if (split && *split != id)
            QObject::connect(menu.addAction(QObject::tr("Open in Third Pane")), &QAction::triggered, &menu,
                             [this, id] { m_model.setThirdDocID(id); });
        if (!item.isResource && m_hooks.openInQuickReference)
            QObject::connect(menu.addAction(QObject::tr("Open in Quick Reference Window")), &QAction::triggered,
                             &menu, [this, id] { m_hooks.openInQuickReference(id); });
        // The path is worked out now and captured, and an empty one drops the entry.
        const QString path = m_model.fileURL(item);
        if (!path.isEmpty() && m_hooks.openExternally)
            QObject::connect(menu.addAction(QObject::tr("Open in Default App")), &QAction::triggered, &menu,
                             [this, path] { m_hooks.openExternally(path); });
        if (TextRecognition::canRecognize(item) && m_hooks.recognizeText)
            QObject::connect(menu.addAction(QObject::tr("Extract Text (OCR)")), &QAction::triggered, &menu,
                             [this, id] { m_hooks.recognizeText(id); });
        menu.addSeparator();
    }
    // The same test guards the Return key and the double-click in the list, so the three ways to
    // rename agree. The title is copied for the hook, which is called without a test.
    if (BinderPlacement::canMoveItem(m_model, id)) {
        const QString title = item.title;
        QObject::connect(menu.addAction(QObject::tr("Rename…")), &QAction::triggered, &menu,
                         [this, id, title] { m_hooks.startRename(id, title); });
    }
    const bool manuscriptSide = BinderPlacement::isOutsideSpecialFolders(root, id);
    if (manuscriptSide) {
        // The new value comes from the clicked row and is applied to all targets. If that row is
        // included and another selected one is not, both end up excluded, rather than each being
        // flipped.
        const bool include = !item.includeInCompile;
        QObject::connect(menu.addAction(include ? QObject::tr("Include in Compile") : QObject::tr("Exclude from Compile")),
                         &QAction::triggered, &menu,
                         [this, id, include] { applyToTargets(id, ItemEdits::setIncludeInCompile(include)); });
        if (!item.isResource) {
            addHeadingToggles(m_model, menu, item);
        }
    }
    if (!item.isFolder && !item.isResource) {
        // The direction comes from the clicked row and holds for all targets. Folders and
        // resources in the selection are skipped when the entry runs.
        const bool toTypst = !item.isTypst();
        QObject::connect(menu.addAction(toTypst ? QObject::tr("Convert to Typst Document")
                                                : QObject::tr("Convert to Markdown Document")),
                         &QAction::triggered, &menu, [this, id, toTypst] {
                             for (const QUuid &target : BinderTargets::menuTargetIDs(m_model, id)) {
                                 const std::optional<BinderItem> found = m_model.itemWithID(target);
                                 if (found && !found->isFolder && !found->isResource)
                                     operations().convertDocumentFormat(target, toTypst);
                             }
                         });
    }
    // Decides two things: whether the item's kind can be converted, and, at the return further
    // down, whether the move and trash entries appear at all.
    const bool fixed = BinderPlacement::isFixedFolder(root, id);
    if (!item.isResource && !item.isResearchFolder() && !item.isTemplatesFolder() && !item.isBibliographyFolder() &&
        !fixed) {
        // Acts on the clicked row alone, even when several are selected.
        const bool makeFolder = !item.isFolder;
        QObject::connect(menu.addAction(makeFolder ? QObject::tr("Convert to Folder") : QObject::tr("Convert to Document")),
                         &QAction::triggered, &menu,
                         [this, id, makeFolder] { operations().convertItemKind(id, makeFolder); });
    }
    if (manuscriptSide) {
        QObject::connect(menu.addAction(m_model.isBookmarked(id) ? QObject::tr("Remove from Project Bookmarks")
                                                                 : QObject::tr("Add to Project Bookmarks")),
                         &QAction::triggered, &menu, [this, id] { m_model.toggleBookmark(id); });
        menu.addSeparator();
        fillMetaMenus(menu, item);
    }
    menu.addSeparator();
    // Appears only if the clicked row itself yields a link, even if other selected rows would.
    // Both the single link and the target list are captured now, so the action matches its label.
    if (const std::optional<QString> link = BinderTargets::markdownLink(m_model, item); link && m_hooks.copyText) {
        const QList<QUuid> linkTargets = BinderTargets::menuTargetIDs(m_model, id);
        const QString label = linkTargets.size() < 2 ? QObject::tr("Copy Markdown Link")
                                                     : QObject::tr("Copy %1 Markdown Links").arg(linkTargets.size());
        const QString single = *link;
        QObject::connect(menu.addAction(label), &QAction::triggered, &menu, [this, linkTargets, single] {
            m_hooks.copyText(linkTargets.size() < 2 ? single : BinderTargets::markdownLinks(m_model, linkTargets));
        });
    }
    QObject::connect(menu.addAction(QObject::tr("Show in File Manager")), &QAction::triggered, &menu,
                     [this, id] { ItemLocations::revealInFinder(m_model, id); });
    if (item.isResource && item.fileName && m_hooks.renameFileOnDisk) {
        const QString fileName = *item.fileName;
        QObject::connect(menu.addAction(QObject::tr("Rename File on Disk…")), &QAction::triggered, &menu,
                         [this, id, fileName] { m_hooks.renameFileOnDisk(id, fileName); });
    }
    // hasReferences is tested for being set before it is called; swapping the two would call an
    // empty function and throw.
    if (item.isResource && item.fileName && m_hooks.nameByCitationKey && m_hooks.hasReferences &&
        m_hooks.hasReferences())
        QObject::connect(menu.addAction(QObject::tr("Name by Citation Key…")), &QAction::triggered, &menu,
                         [this, id] { m_hooks.nameByCitationKey(id); });
    if (item.isResource && item.fileName && item.needsPNGConversion() && m_hooks.convertToPNG)
        QObject::connect(menu.addAction(QObject::tr("Convert to PNG (for PDF compile)")), &QAction::triggered, &menu,
                         [this, id] { m_hooks.convertToPNG(id); });
    menu.addSeparator();

    const auto creating = [this](const std::function<void()> &create) {
        return [this, create] { m_hooks.createThenRename(create); };
    };
    // Three outcomes: an ordinary folder gets entries for new items inside it, a document or
    // resource gets sibling and child entries, and the bibliography folder matches neither branch
    // and gets none of them.
    if (item.isFolder && !item.isBibliographyFolder()) {
        QObject::connect(menu.addAction(QObject::tr("New Document Inside")), &QAction::triggered, &menu,
                         creating([this, id] { operations().addItem(id, false, QStringLiteral("md")); }));
        addTemplateMenu(menu, id, true);
        // Holding a document does not imply holding a folder, so this is asked separately.
        if (BinderPlacement::canHoldFolder(root, id))
            QObject::connect(menu.addAction(QObject::tr("New Folder Inside")), &QAction::triggered, &menu,
                             creating([this, id] { operations().addItem(id, true, QString()); }));
    } else if (!item.isFolder) {
        QObject::connect(menu.addAction(QObject::tr("New Sibling Document")), &QAction::triggered, &menu,
                         creating([this, id] { operations().addNewDocument(id, QStringLiteral("md")); }));
        addTemplateMenu(menu, id, true);
        QObject::connect(menu.addAction(QObject::tr("New Child Document")), &QAction::triggered, &menu,
                         creating([this, id] { operations().addItem(id, false, QStringLiteral("md")); }));
    }
    // Shown on the research folder itself and on whatever lies within it; the hook receives the
    // clicked row's id as the place.
    if ((item.isResearchFolder() || BinderDropRules::isInResearch(root, id)) && m_hooks.importResearchFiles)
        QObject::connect(menu.addAction(QObject::tr("Import Research Files…")), &QAction::triggered, &menu,
                         [this, id] { m_hooks.importResearchFiles(id); });
    if (operations().canSetAsDraftFolder(id)) {
        menu.addSeparator();
        QObject::connect(menu.addAction(QObject::tr("Set as Draft Folder")), &QAction::triggered, &menu,
                         [this, id] { operations().setAsDraftFolder(id); });
    }
    // Fixed folders end here and get no entries for moving, indenting or trashing. An entry they
    // should have must be added above this return.
    if (fixed)
        return;
    menu.addSeparator();
    QObject::connect(menu.addAction(QObject::tr("Move Up")), &QAction::triggered, &menu, [this, id] {
        for (const QUuid &target : BinderTargets::menuTargetIDs(m_model, id))
            operations().moveUpOrDown(target, -1);
    });
    QObject::connect(menu.addAction(QObject::tr("Move Down")), &QAction::triggered, &menu, [this, id] {
        for (const QUuid &target : BinderTargets::menuTargetIDs(m_model, id))
            operations().moveUpOrDown(target, 1);
    });
    QObject::connect(menu.addAction(QObject::tr("Indent →")), &QAction::triggered, &menu, [this, id] {
        for (const QUuid &target : BinderTargets::menuTargetIDs(m_model, id))
            operations().indentItems(target);
    });
    QObject::connect(menu.addAction(QObject::tr("← Outdent")), &QAction::triggered, &menu, [this, id] {
        const QList<QUuid> order = BinderTargets::menuTargetIDs(m_model, id);
        // Runs from the last target to the first. With a and b under P, and each outdented item
        // placed right after P, b goes first and a then lands before it, so the order stays a, b.
        for (auto it = order.crbegin(); it != order.crend(); ++it)
            operations().outdentItems(*it);
    });
    fillMoveToMenu(*menu.addMenu(targets < 2 ? QObject::tr("Move To") : QObject::tr("Move %1 To").arg(targets)), item);
    menu.addSeparator();
    // Captured at filling, unlike the move entries above, so the items trashed are the ones the
    // label counted even if the selection changes while the menu is open.
    const QList<QUuid> trashTargets = BinderTargets::menuTargetIDs(m_model, id);
    QObject::connect(menu.addAction(targets < 2 ? QObject::tr("Move to Trash")
                                                : QObject::tr("Move %1 to Trash").arg(targets)),
                     &QAction::triggered, &menu, [this, id, trashTargets] {
                         // A single item goes through moveToTrash with the clicked id; several go
                         // to deleteItems as one set, not one call per item.
                         if (trashTargets.size() < 2)
                             operations().moveToTrash(id, false);
                         else
                             operations().deleteItems(IdSet(trashTargets.cbegin(), trashTargets.cend()));
                     });
}

// Draws a dot 10 pixels wide with a 1 pixel margin in a 12 by 12 icon. A name without a label
// colour gives a fully transparent icon of the same size.
QIcon BinderTargets::labelSwatch(const QString &name, bool dark)
{
    QPixmap pixmap(12, 12);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    if (const std::optional<NamedColours::Colour> colour = NamedColours::labelColour(name)) {
        // The painter lives only inside this block, so it has finished with the pixmap before the
        // icon is made from it.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(colour->rgb(dark)));
        painter.drawEllipse(QRectF(1, 1, 10, 10));
    }
    return QIcon(pixmap);
}

} // namespace velto
