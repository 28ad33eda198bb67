/*
 * Builds the command palette's rows afresh from the state of the window's command controller and
 * its project model. Fixed tables and small builder functions append PaletteCommand values to one
 * list, each with a title, a symbol, a shortcut, an enabled state and a closure to run. Rows tied
 * to a CommandId take their shortcut and enabled state from the window's QAction and run by
 * triggering that command, while document, template and citation rows act on the model directly.
 * The ids already given a row are then collected, so that the walk over the menu table adds just
 * the remaining commands. Closures hold QPointers and do nothing to a controller or model that has
 * gone.
 */
#include "app/shell/menus/PaletteCommands.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/expansion/TemplateExpansion.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/settings/SettingsPane.h"
#include "app/model/targets/SprintController.h"
#include "app/model/templates/ProjectTemplates.h"
#include "app/shell/TemplatePromptDialogs.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandTable.h"
#include "app/shell/menus/MenuAccelerators.h"

#include "VeltoCore/model/BinderItem.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QSet>
#include <QPointer>
#include <QVariantMap>

namespace velto {

namespace {

using C = CommandId;

// One row that runs a command of the window.
struct CommandRow {
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction, and the lookup
    // happens when the row is built, under the same "PaletteCommands" context; a different context
    // there would miss the translation.
    const char *title;
    // Converted with fromLatin1, so the name has to stay within Latin-1.
    const char *symbol;
    CommandId id;
};

// The row tables are read twice: by paletteCommands to append the rows, and by offeredAbove to
// keep the same commands out of the menu section. A row added to an existing table is covered by
// both, but a new table needs an appendRows call and a loop in offeredAbove, or its commands
// appear twice.
constexpr CommandRow documentRows[] = {
    {QT_TRANSLATE_NOOP("PaletteCommands", "New Document"), "doc.badge.plus", C::NewDocument},
    {QT_TRANSLATE_NOOP("PaletteCommands", "New Folder"), "folder.badge.plus", C::NewFolder},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Duplicate"), "plus.square.on.square", C::Duplicate},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Sync Now"), "arrow.triangle.2.circlepath", C::SyncNow},
};

// Kept out of the tables because it is appended only when the project has a location.
constexpr CommandRow researchFolderRow = {QT_TRANSLATE_NOOP("PaletteCommands", "Show Research Folder in File Manager"), "folder", C::ShowResearchFolder};

constexpr CommandRow navigationRows[] = {
    {QT_TRANSLATE_NOOP("PaletteCommands", "Back"), "chevron.left", C::NavigateBack},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Forward"), "chevron.right", C::NavigateForward},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Bookmarks\u2026"), "bookmark", C::Bookmarks},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Show References"), "books.vertical", C::ShowReferences},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Comments & Suggestions"), "text.bubble", C::CommentsAndSuggestions},
};

constexpr CommandRow markupRows[] = {
    {QT_TRANSLATE_NOOP("PaletteCommands", "Markup: Full Markup"), "eye", C::MarkupFull},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Markup: Simple Markup"), "eye", C::MarkupSimple},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Markup: No Markup"), "eye", C::MarkupNone},
};

// Split Editor and Third Pane are not listed here, because their titles depend on whether the pane
// is open; paletteCommands builds those two itself.
constexpr CommandRow windowRows[] = {
    {QT_TRANSLATE_NOOP("PaletteCommands", "Show Preview"), "eye", C::ShowPreview},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Show Inspector"), "info.circle", C::ShowInspector},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Show Binder"), "sidebar.left", C::ShowBinder},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Compile Project\u2026"), "square.and.arrow.up", C::CompileProject},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Project Settings\u2026"), "gearshape", C::ProjectSettings},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Quick Open Document\u2026"), "doc.text.magnifyingglass", C::QuickOpen},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Go To\u2026"), "magnifyingglass", C::GoToNavigator},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Tag Index\u2026"), "number", C::TagIndex},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Graph View\u2026"), "circle.hexagongrid", C::GraphView},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Format All Tables"), "tablecells", C::FormatAllTables},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Toggle Checkbox"), "checklist", C::ToggleCheckbox},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Move Line Up"), "arrow.up.to.line.compact", C::MoveLineUp},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Move Line Down"), "arrow.down.to.line.compact", C::MoveLineDown},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Duplicate Line"), "rectangle.on.rectangle", C::DuplicateLine},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Bookmark This Document"), "bookmark", C::BookmarkThisDocument},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Today's Journal Entry"), "book.closed", C::TodaysJournalEntry},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Journal Calendar\u2026"), "calendar", C::JournalPanel},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Composition Mode"), "rectangle.inset.filled", C::CompositionMode},
};

constexpr CommandRow welcomeRow = {QT_TRANSLATE_NOOP("PaletteCommands", "Welcome Window"), "house", C::WelcomeWindow};
constexpr CommandRow sprintStartRow = {QT_TRANSLATE_NOOP("PaletteCommands", "Start Writing Sprint (25 min)"), "timer", C::Sprint25};
// Offered only while a sprint runs, so offeredAbove adds this id under the same condition.
constexpr CommandRow sprintEndRow = {QT_TRANSLATE_NOOP("PaletteCommands", "End Writing Sprint"), "timer", C::EndSprint};

constexpr CommandRow reviewRows[] = {
    {QT_TRANSLATE_NOOP("PaletteCommands", "Add Starter Snippets to Templates"), "text.badge.plus", C::AddStarterSnippets},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Review Changes Bar"), "pencil.line", C::ReviewChangesBar},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Next Change"), "chevron.down", C::NextChange},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Previous Change"), "chevron.up", C::PreviousChange},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Accept Change"), "checkmark", C::AcceptChange},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Reject Change"), "xmark", C::RejectChange},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Cite from Zotero\u2026"), "books.vertical", C::ReferenceFromZotero},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Add Reference by DOI\u2026"), "number", C::ReferenceFromDOI},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Mark as Reviewed"), "checkmark.seal", C::MarkAsReviewed},
    {QT_TRANSLATE_NOOP("PaletteCommands", "Take Snapshot with Name\u2026"), "camera.badge.clock", C::TakeSnapshotWithName},
};

// The key the window binds to a command, as the menu shows it.
QString shortcutText(const CommandController &commands, CommandId id)
{
    // A command without an action gives an empty text, so its row simply shows no key.
    const QAction *action = commands.action(id);
    return action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
}

// A row that does what the window's command does, and is off when the
// command is (a command with no feature behind it, or nothing to act on).
PaletteCommand commandRow(CommandController &commands, const QString &title, const char *symbol, CommandId id)
{
    PaletteCommand command;
    command.title = title;
    command.symbol = QString::fromLatin1(symbol);
    command.shortcut = shortcutText(commands, id);
    const QAction *action = commands.action(id);
    // Read once, when the row is built. The controller must be refreshed beforehand, or the row
    // shows an outdated state.
    command.enabled = action && action->isEnabled();
    // The row is a value that may outlive the controller, so the closure holds a guarded pointer,
    // which turns null when the controller is destroyed, and the id by value.
    QPointer<CommandController> weak(&commands);
    command.run = [weak, id] {
        if (weak)
            weak->trigger(id);
    };
    return command;
}

PaletteCommand commandRow(CommandController &commands, const CommandRow &row)
{
    return commandRow(commands, QCoreApplication::translate("PaletteCommands", row.title), row.symbol, row.id);
}

// N is deduced from the array, so tables of different lengths need no separate count that could
// drift from their contents.
template <std::size_t N>
void appendRows(CommandController &commands, QList<PaletteCommand> &list, const CommandRow (&rows)[N])
{
    for (const CommandRow &row : rows)
        list.append(commandRow(commands, row));
}

// "Bibliography Panel": the bibliography in the right-hand column, the
// other right-hand panels closed.
PaletteCommand bibliographyRow(ProjectModel &model)
{
    // This row has no CommandId, so it carries no shortcut, leaves the enabled state at its
    // default and has no entry in offeredAbove. It sets the panel to shown rather than toggling
    // it, so running it twice leaves it shown.
    PaletteCommand command;
    command.title = QCoreApplication::translate("PaletteCommands", "Bibliography Panel");
    command.symbol = QStringLiteral("books.vertical");
    QPointer<ProjectModel> weak(&model);
    command.run = [weak] {
        if (weak)
            weak->setShowBibliography(true);
    };
    return command;
}

// "Preferences ▸ …": the settings window opened on that pane.
void appendSettingsRows(CommandController &commands, QList<PaletteCommand> &list)
{
    // The panes the settings window has, in its order (the assistant's pane
    // comes with the writing assistant).
    // Named by the menu's own title for the window, without its ellipsis.
    QString preferences = CommandTable::title(C::Preferences);
    // Removed only if present, since a translated title may end differently. A title "Settings…"
    // becomes "Settings", and the pane's name then follows the separator.
    if (preferences.endsWith(u'…'))
        preferences.chop(1);
    for (const SettingsPane pane : SettingsPanes::all()) {
        if (!SettingsPanes::isAvailable(pane))
            continue;
        PaletteCommand command =
            commandRow(commands, preferences + QString::fromUtf8(MenuPaths::separator) + SettingsPanes::title(pane),
                       "gearshape", C::Preferences);
        // commandRow filled in the key of the Preferences command. That key does not pick a pane,
        // and every pane's row would show the same one, so it is cleared.
        command.shortcut.clear();
        QPointer<CommandController> weak(&commands);
        // Replaces the closure commandRow made, which would open the window without choosing a
        // pane. The enabled state still comes from the Preferences command.
        command.run = [weak, pane] {
            if (!weak)
                return;
            // The pane is stored before the command is triggered, so the choice is already in the
            // preferences when the command's handler runs.
            SettingsPanes::store(weak->preferences(), pane);
            weak->trigger(C::Preferences);
        };
        list.append(command);
    }
}

void appendDocuments(ProjectModel &model, QList<PaletteCommand> &list)
{
    QPointer<ProjectModel> weak(&model);
    // Walks the whole binder tree as a flat list. The depth that comes with each item is not
    // needed, as rows are not indented, and folders get no row.
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth)
        if (item.isFolder)
            continue;
        PaletteCommand command;
        // An item with an empty title is listed as "Open: Untitled", so the row never ends in a
        // bare colon.
        command.title = QCoreApplication::translate("PaletteCommands", "Open: %1").arg(item.title.isEmpty() ? QCoreApplication::translate("PaletteCommands", "Untitled") : item.title);
        command.symbol = QStringLiteral("doc.text");
        // The id is copied into the closure, so the row does not depend on the flattened list,
        // which is gone once the loop ends.
        command.run = [weak, id = item.id] {
            if (!weak)
                return;
            // The selection has to change first, because the reveal that follows acts on the
            // current selection.
            weak->setEditorSelection({id});
            weak->revealSelectionInBinder();
        };
        list.append(command);
    }
}

void appendTemplates(ProjectModel &model, QList<PaletteCommand> &list)
{
    QPointer<ProjectModel> weak(&model);
    for (const BinderItem &item : ProjectTemplates::templateDocuments(model.root())) {
        PaletteCommand command;
        command.title = QCoreApplication::translate("PaletteCommands", "Insert Template: %1").arg(item.title);
        command.symbol = QStringLiteral("text.insert");
        command.run = [weak, id = item.id] {
            // The parent window is looked up when the row runs, not when the list is built, so the
            // prompts belong to whichever window is active at that moment.
            TemplatePromptDialogs prompts(QApplication::activeWindow());
            if (weak)
                TemplateExpansion::insertTemplate(*weak, id, &prompts);
        };
        list.append(command);
    }
}

void appendCitations(ProjectModel &model, QList<PaletteCommand> &list)
{
    QPointer<ProjectModel> weak(&model);
    const BibliographyIndex &index = ProjectBibliography::of(model).index();
    for (const QString &key : index.keys) {
        PaletteCommand command;
        // A key "smith2020" gives "Cite @smith2020". If the index holds a summary for it, a dash
        // and the summary follow; a key without one keeps the short title.
        command.title = QCoreApplication::translate("PaletteCommands", "Cite %1").arg(u'@' + key);
        if (const auto summary = index.summaries.constFind(key); summary != index.summaries.constEnd())
            command.title += QStringLiteral(" \u2014 ") + *summary;
        command.symbol = QStringLiteral("quote.opening");
        // The key is copied, so the closure does not refer to the index, whose contents may change
        // after the rows are built.
        command.run = [weak, key] {
            if (!weak)
                return;
            // Read when the row runs, so the request names the document selected then, not the one
            // selected when the palette was filled.
            const std::optional<QUuid> primary = weak->primarySelectionID();
            // The document's id travels as text in upper case without braces, and as an empty
            // string when nothing is selected. A receiver comparing ids as text has to use the
            // same form.
            const QVariantMap request{
                {QStringLiteral("key"), key},
                {QStringLiteral("docID"), primary ? primary->toString(QUuid::WithoutBraces).toUpper() : QString()}};
            NotificationBus::instance().postFor(weak, NotificationBus::Name::InsertCitation, request);
        };
        list.append(command);
    }
}

// The selected document's rows: a Quick Reference window, and for a
// document with a file, its default application and its folder.
void appendSelectedDocument(CommandController &commands, ProjectModel &model, QList<PaletteCommand> &list)
{
    // Appends no row, one row or three: none without a selected document, one for a document
    // without a file, three for a document with one. offeredAbove works from this count and order,
    // so change the two together.
    const std::optional<QUuid> primary = model.primarySelectionID();
    const std::optional<BinderItem> item = primary ? model.itemWithID(*primary) : std::nullopt;
    if (!item || item->isFolder)
        return;
    list.append(commandRow(commands, QCoreApplication::translate("PaletteCommands", "Open in Quick Reference Window"), "macwindow.on.rectangle",
                           C::OpenInQuickReference));
    const QString file = model.fileURL(*item);
    if (file.isEmpty())
        return;
    list.append(commandRow(commands, QCoreApplication::translate("PaletteCommands", "Open in Default App"), "arrow.up.forward.app",
                           C::OpenInDefaultApp));
    PaletteCommand reveal;
    reveal.title = QCoreApplication::translate("PaletteCommands", "Show in File Manager");
    reveal.symbol = QStringLiteral("folder");
    // Revealing depends on an optional callback of the services; without one the row is shown but
    // disabled. The closure tests it again, as it may have changed by the time the row runs.
    reveal.enabled = bool(model.services().revealPath);
    QPointer<ProjectModel> weak(&model);
    reveal.run = [weak, file] {
        if (weak && weak->services().revealPath)
            weak->services().revealPath(file);
    };
    list.append(reveal);
}

// The commands the rows above offer already.
QSet<CommandId> offeredAbove(bool sprintRunning, const QList<PaletteCommand> &selectedRows)
{
    // Besides the single rows, these are the commands whose rows are built in code rather than
    // from a table. Leaving one out would list it a second time under its menu path.
    QSet<CommandId> ids{researchFolderRow.id, welcomeRow.id, sprintStartRow.id, C::SplitEditor, C::ThirdPane,
                        C::Preferences};
    // The rows that come and go with the moment are the command's row only
    // while they are there.
    if (sprintRunning)
        ids.insert(sprintEndRow.id);
    // One row means only Quick Reference was offered; more than one means the default application
    // was offered too. For a document without a file, the size is 1, so Open in Default App stays
    // available to the menu section.
    if (!selectedRows.isEmpty())
        ids.insert(C::OpenInQuickReference);
    if (selectedRows.size() > 1)
        ids.insert(C::OpenInDefaultApp);
    for (const CommandRow &row : documentRows)
        ids.insert(row.id);
    for (const CommandRow &row : navigationRows)
        ids.insert(row.id);
    for (const CommandRow &row : markupRows)
        ids.insert(row.id);
    for (const CommandRow &row : windowRows)
        ids.insert(row.id);
    for (const CommandRow &row : reviewRows)
        ids.insert(row.id);
    return ids;
}

// Every other command of the menu bar, titled by its place in the menus
// ("File ▸ Import ▸ Word Review…"): whatever a menu offers, the palette
// reaches too. Items the window hides are left out, like the menu does.
void appendMenuCommands(CommandController &commands, const QSet<CommandId> &offered, QList<PaletteCommand> &list)
{
    // The titles of the menus enclosing the current entry, used as a stack. Entering File gives
    // "File", its submenu Import gives "File", "Import", an item there is titled "File ▸ Import ▸
    // …", and the End entry goes back to "File".
    QStringList path;
    for (const MenuEntry &entry : CommandTable::entries()) {
        switch (entry.kind) {
        case EntryKind::Menu:
            // A menu replaces the whole path instead of adding to it, so nothing left from the
            // previous menu gets into its titles.
            path = {CommandTable::title(entry)};
            break;
        case EntryKind::Submenu: {
            // The live submenu's title wins over the table's, so a title changed while the program
            // runs shows here as well; the table is the fallback when no such submenu exists.
            const QMenu *submenu = commands.submenu(entry.id);
            path.append(submenu ? MenuAccelerators::plainTitle(submenu->title()) : CommandTable::title(entry));
            break;
        }
        case EntryKind::End:
            // An End that arrives with the path already empty is ignored, as removing from an
            // empty list is not allowed.
            if (!path.isEmpty())
                path.removeLast();
            break;
        case EntryKind::Item:
        case EntryKind::Check: {
            // Entries without a command id have no action to look up and are dropped by the next
            // test, together with hidden actions and commands that already have a row.
            const QAction *action = entry.id == noCommand ? nullptr : commands.action(entry.id);
            if (!action || !action->isVisible() || offered.contains(entry.id))
                break;
            // The name comes from the action's current text, not the table, so an item whose
            // wording follows the state reads as it does in the menu.
            list.append(commandRow(commands, (path + QStringList{MenuAccelerators::plainTitle(action->text())})
                                                 .join(QStringLiteral(" \u25B8 ")),
                                   "command", entry.id));
            break;
        }
        case EntryKind::Separator:
        case EntryKind::Note:
            break;
        }
    }
}

} // namespace

// The order of the calls below is the order of the rows. The refresh has to stay first, since
// commandRow copies each action's enabled state, and later changes do not reach rows already
// built.
QList<PaletteCommand> paletteCommands(CommandController &commands, ProjectModel &model)
{
    // The states of this moment, as a menu that opens shows them.
    commands.refresh();
    QList<PaletteCommand> list;
    appendRows(commands, list, documentRows);
    if (!model.projectURL().isEmpty())
        list.append(commandRow(commands, researchFolderRow));
    appendRows(commands, list, navigationRows);
    list.append(bibliographyRow(model));
    appendRows(commands, list, markupRows);
    appendRows(commands, list, windowRows);
    // One command both opens and closes the pane, so only the title changes: it says Close while
    // the model holds a document for the split. The third pane's row works the same way.
    list.append(commandRow(commands, model.splitDocID() ? QCoreApplication::translate("PaletteCommands", "Close Split Editor")
                                                        : QCoreApplication::translate("PaletteCommands", "Split Editor"),
                           "rectangle.split.2x1", C::SplitEditor));
    list.append(commandRow(commands, model.thirdDocID() ? QCoreApplication::translate("PaletteCommands", "Close Third Pane")
                                                        : QCoreApplication::translate("PaletteCommands", "Third Pane"),
                           "rectangle.split.3x1", C::ThirdPane));
    list.append(commandRow(commands, welcomeRow));
    list.append(commandRow(commands, sprintStartRow));
    if (SprintController::shared().isRunning())
        list.append(commandRow(commands, sprintEndRow));
    appendSettingsRows(commands, list);
    appendDocuments(model, list);
    appendTemplates(model, list);
    appendRows(commands, list, reviewRows);
    appendCitations(model, list);
    // Collected in a list of their own because offeredAbove must know which of these rows exist
    // before the menu commands are appended, although the rows themselves come last.
    QList<PaletteCommand> selected;
    appendSelectedDocument(commands, model, selected);
    appendMenuCommands(commands, offeredAbove(SprintController::shared().isRunning(), selected), list);
    list += selected;
    return list;
}

} // namespace velto
