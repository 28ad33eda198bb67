/*
 * Registers the equation command, asking the supplied function for the current editor both when
 * the command runs and when its availability is tested.
 */
#include "app/shell/menus/DisplayCommands.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/math/EquationEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"

namespace velto::DisplayCommands {

void registerAll(CommandController &commands, std::function<MarkdownEditor *()> editor)
{
    commands.registerHandler(
        CommandId::EditEquation,
        [editor] {
            if (MarkdownEditor *shown = editor())
                EquationEditor::openFor(*shown);
        },
        [editor] {
            // Typst writes its mathematics its own way.
            const MarkdownEditor *shown = editor();
            // The editor may be null, so that is tested first; a read-only document or a Typst one
            // turns the command off.
            return shown && shown->commands().isEditable() && !shown->textView()->state().isTypstDocument;
        });
}

} // namespace velto::DisplayCommands
