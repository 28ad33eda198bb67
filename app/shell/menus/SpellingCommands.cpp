/*
 * Connects the spelling commands to the window's content: two act on the editor being viewed, two
 * flip stored preferences. The editor is looked up again at each run, through a weak pointer to
 * the content, so a command follows the writer from one editor to another.
 */
#include "app/shell/menus/SpellingCommands.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/spelling/SpellCheckController.h"
#include "app/editor/spelling/SpellChecker.h"
#include "app/editor/spelling/SpellingPanel.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/spelling/SpellingLanguage.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/shell/menus/ContentCommands.h"
#include "app/window/content/ProjectContentView.h"

#include <QPointer>

namespace velto::SpellingCommands {

void registerAll(CommandController &commands, ProjectContentView &content)
{
    using C = CommandId;
    QPointer<ProjectContentView> view(&content);
    const auto hasDocument = [view] {
        const MarkdownEditor *editor = ContentCommands::viewedEditor(view);
        // An editor can be there with no document open in it, so both are asked for.
        return editor && editor->coordinator().currentDocID.has_value();
    };
    // One panel per window, following the editor the writer is in.
    auto panel = std::make_shared<QPointer<SpellingPanel>>();
    commands.registerHandler(
        C::ShowSpellingAndGrammar,
        [view, panel] {
            MarkdownEditor *editor = ContentCommands::viewedEditor(view);
            if (!editor)
                return;
            // The shared pointer goes null when the panel is destroyed, so a panel is made again
            // after that, while a living one is only turned to the current editor.
            if (*panel) {
                (*panel)->setEditor(*editor);
            } else {
                const SpellingLanguage::Scope scope = SpellingLanguage::scopeOf(view->model(), QUuid());
                *panel = new SpellingPanel(*editor, view->preferences(), scope.project, view->window());
            }
            (*panel)->show();
            (*panel)->raise();
            (*panel)->activateWindow();
        },
        hasDocument);
    commands.registerHandler(
        C::CheckDocumentNow,
        [view] {
            MarkdownEditor *editor = ContentCommands::viewedEditor(view);
            if (!editor || !SpellChecker::isLoaded())
                return;
            CitationTextView *text = editor->textView();
            // Starting at the end of the selection makes a repeated command move on from the word
            // it selected last: with characters 10 to 15 selected, the search begins at 15.
            std::optional<TextRange> next = editor->spelling()->nextMisspelling(text->selectedRange().end());
            // Nothing was found towards the end, so the search wraps round to the start of the
            // text.
            if (!next)
                next = editor->spelling()->nextMisspelling(0);
            if (next) {
                text->setSelectedRange(*next);
                text->ensureCursorVisible();
            } else if (view->model().services().beep) {
                // The beep is an optional service, tested before the call; it sounds when both
                // searches found nothing.
                view->model().services().beep();
            }
        },
        [hasDocument] { return hasDocument() && SpellChecker::isLoaded(); });

    Preferences *prefs = &content.preferences();
    namespace EK = EditorPreferences::Keys;
    // The command keeps no state of its own: it writes the preference and reads it back. Until the
    // preference has a value the fallback decides, so checking while typing starts on and
    // automatic correction starts off.
    const auto toggle = [&commands, prefs](CommandId id, const char *key, bool fallback) {
        const QString name = QString::fromLatin1(key);
        commands.registerToggle(
            id, [prefs, name](bool on) { prefs->setBool(name, on); },
            [prefs, name, fallback] { return prefs->boolean(name).value_or(fallback); });
    };
    toggle(C::CheckSpellingWhileTyping, EK::spellCheckWhileTyping, true);
    toggle(C::CorrectSpellingAutomatically, EK::autoCorrectSpelling, false);
}

} // namespace velto::SpellingCommands
