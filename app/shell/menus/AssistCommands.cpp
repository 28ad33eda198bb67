/*
 * Registers handlers with a CommandController for rewriting, tables, the assistant pane and the
 * provider submenu. registerAll wires a project window and gives registerFor a function that looks
 * up the focused editor; registerFor keeps that function, not an editor. Handlers and their
 * enabled tests resolve the target anew on each call, so items follow the focus and turn off when
 * there is no editor or the window's content is gone.
 */
#include "app/shell/menus/AssistCommands.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/format/EditorCommands.h"
#include "app/model/assist/AIProvider.h"
#include "app/model/assist/AssistantJobs.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/core/Preferences.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/shell/menus/ContentCommands.h"
#include "app/window/content/ProjectContentView.h"

#include <QPointer>

namespace velto::AssistCommands {

void registerAll(CommandController &commands, ProjectContentView &content)
{
    QPointer<ProjectContentView> view(&content);
    registerFor(commands, [view]() -> MarkdownEditor * { return ContentCommands::focusedEditor(view); });
    registerProviderMenu(commands);

    // The assistant pane in one of its modes: the panel's jobs (the one
    // shown, else Ask) or the chat.
    Preferences *prefs = &commands.preferences();
    const auto showPane = [view, prefs](bool chat) {
        if (!view)
            return;
        const std::optional<AssistantPaneMode> shown =
            AssistantModes::fromRawValue(prefs->get(Prefs::assistantPaneMode));
        // A stored value that names no mode counts as no job. With chat stored, a request for the
        // jobs writes ask; with a job stored, nothing is written and that job stays.
        const bool job = shown && AssistantModes::job(*shown);
        if (chat)
            prefs->set(Prefs::assistantPaneMode, AssistantModes::rawValue(AssistantPaneMode::chat));
        else if (!job)
            prefs->set(Prefs::assistantPaneMode, AssistantModes::rawValue(AssistantPaneMode::ask));
        // The mode is written before the pane is shown, so it opens in the requested one.
        view->model().setShowAssistant(true);
    };
    commands.registerHandler(CommandId::AskSummarizeReview, [showPane] { showPane(false); },
                             [view] { return !view.isNull(); });
    commands.registerHandler(CommandId::ChatWithAI, [showPane] { showPane(true); }, [view] { return !view.isNull(); });
}

void registerProviderMenu(CommandController &commands)
{
    Preferences *prefs = &commands.preferences();
    // The controller calls this each time the submenu opens, so the check mark is current. The
    // plain pointer needs the preferences to outlive the registered function.
    commands.setDynamicItems(CommandId::AIProviderMenu, [prefs] {
        QList<CommandController::DynamicItem> items;
        const AIProvider current = AIProviders::current(*prefs);
        for (const AIProvider provider : AIProviders::all()) {
            CommandController::DynamicItem item;
            item.title = AIProviders::title(provider);
            item.run = [prefs, provider] { AIProviders::makeCurrent(*prefs, provider); };
            // Assigned even when false: a set value makes the controller create a checkable item,
            // an unset one a plain item.
            item.checked = provider == current;
            items.append(item);
        }
        return items;
    });
}

void registerFor(CommandController &commands, std::function<MarkdownEditor *()> editor)
{
    // The selection, or after asking the whole document, goes to the
    // writing assistant; its answer comes back as an edit or suggestions.
    commands.registerHandler(
        CommandId::RewriteSelection,
        [editor] {
            // Looked up again at run time, because the focus may have moved since the enabled
            // test; both the editor and its assist can be null.
            MarkdownEditor *current = editor();
            if (current && current->assist())
                current->assist()->requestRewrite();
        },
        [editor] {
            MarkdownEditor *current = editor();
            return current && current->assist() && current->commands().isEditable();
        });

    // The table editor sheet (which leaves a Typst document alone) and the
    // table skeleton.
    const auto tableCommand = [&commands, editor](CommandId id, std::function<void(EditorAssist &)> run) {
        // The inner lambdas copy editor and run, since the controller keeps them after this
        // function has returned.
        commands.registerHandler(
            id,
            [editor, run] {
                MarkdownEditor *current = editor();
                if (current && current->assist())
                    run(*current->assist());
            },
            [editor] {
                MarkdownEditor *current = editor();
                return current && current->assist() && current->commands().isEditable();
            });
    };
    tableCommand(CommandId::EditTable, [](EditorAssist &a) { a.editTableAtCaret(); });
    tableCommand(CommandId::AddTable, [](EditorAssist &a) { a.addTable(); });
}

} // namespace velto::AssistCommands
