#include "app/shell/menus/PaletteCommands.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/expansion/TemplateExpansion.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/templates/ProjectTemplates.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandTable.h"

#include "VeltoCore/model/BinderItem.h"

#include <QAction>
#include <QPointer>
#include <QVariantMap>

namespace velto {

namespace {

// The menu writes "&" as "&&" so that it is no mnemonic.
QString plainTitle(const QAction &action)
{
    return action.text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void appendMenuCommands(CommandController &commands, QList<PaletteCommand> &list)
{
    // The state of this moment, as a menu that opens shows it.
    commands.refresh();
    QPointer<CommandController> weak(&commands);
    // An item of a submenu ("Open Recent", "Markup") is named with it, so
    // "Clear Menu" reads "Open Recent ▸ Clear Menu".
    QStringList submenus;
    for (const MenuEntry &entry : CommandTable::entries()) {
        if (entry.kind == EntryKind::Submenu) {
            const QAction *menu = commands.action(entry.id);
            submenus.append(menu ? plainTitle(*menu) : QString::fromUtf8(entry.title));
            continue;
        }
        if (entry.kind == EntryKind::Menu) {
            submenus.append(QString());
            continue;
        }
        if (entry.kind == EntryKind::End) {
            if (!submenus.isEmpty())
                submenus.removeLast();
            continue;
        }
        if (entry.kind != EntryKind::Item && entry.kind != EntryKind::Check)
            continue;
        if (entry.id == CommandId::CommandPalette)
            continue;
        const QAction *action = commands.action(entry.id);
        if (!action || !action->isVisible() || action->text().isEmpty())
            continue;
        PaletteCommand command;
        command.title = plainTitle(*action);
        if (!submenus.isEmpty() && !submenus.last().isEmpty())
            command.title = submenus.last() + QStringLiteral(" \u25B8 ") + command.title;
        command.symbol = QStringLiteral("command");
        command.shortcut = action->shortcut().toString(QKeySequence::NativeText);
        command.enabled = action->isEnabled();
        command.run = [weak, id = entry.id] {
            if (weak)
                weak->trigger(id);
        };
        list.append(command);
    }
}

void appendDocuments(ProjectModel &model, QList<PaletteCommand> &list)
{
    QPointer<ProjectModel> weak(&model);
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth)
        if (item.isFolder)
            continue;
        PaletteCommand command;
        command.title = QStringLiteral("Open: ") + (item.title.isEmpty() ? QStringLiteral("Untitled") : item.title);
        command.symbol = QStringLiteral("doc.text");
        command.run = [weak, id = item.id] {
            if (!weak)
                return;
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
        command.title = QStringLiteral("Insert Template: ") + item.title;
        command.symbol = QStringLiteral("text.insert");
        command.run = [weak, id = item.id] {
            if (weak)
                TemplateExpansion::insertTemplate(*weak, id, nullptr);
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
        command.title = QStringLiteral("Cite @") + key;
        if (const auto summary = index.summaries.constFind(key); summary != index.summaries.constEnd())
            command.title += QStringLiteral(" \u2014 ") + *summary;
        command.symbol = QStringLiteral("quote.opening");
        command.run = [weak, key] {
            if (!weak)
                return;
            const std::optional<QUuid> primary = weak->primarySelectionID();
            const QVariantMap request{
                {QStringLiteral("key"), key},
                {QStringLiteral("docID"), primary ? primary->toString(QUuid::WithoutBraces).toUpper() : QString()}};
            NotificationBus::instance().post(NotificationBus::Name::InsertCitation, request);
        };
        list.append(command);
    }
}

} // namespace

QList<PaletteCommand> paletteCommands(CommandController &commands, ProjectModel &model)
{
    QList<PaletteCommand> list;
    appendMenuCommands(commands, list);
    appendDocuments(model, list);
    appendTemplates(model, list);
    appendCitations(model, list);
    return list;
}

} // namespace velto
