#pragma once

#include "app/model/templates/ProjectTemplates.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;
class TemplatePrompts;

// Fills the double-brace placeholders of template text: {{title}},
// {{project}}, {{author}}, {{date}} with an optional day offset and pattern
// ({{date+1}}, {{date-7:EEEE}}, {{date:d MMMM yyyy}}), {{time}} and
// {{time:HH.mm}}, {{zettelID}}, {{clipboard}}, {{prompt:Question|Default}},
// {{choose:Question|a, b}} and the caret mark {{cursor}}. Names match
// exactly, with case, after trimming spaces and tabs; anything else stays
// as written. Dates use the writer's locale and the context date's zone.
namespace TemplateExpansion {

using Context = ProjectTemplates::Context;
using Resolution = ProjectTemplates::Field;
using Expanded = ProjectTemplates::Expanded;

// `interactive`: the clipboard may be read and dialogs shown (through
// `prompts`; without prompts nothing is asked). A non-interactive
// expansion keeps clipboard, prompt and choose placeholders as written.
Resolution resolve(const QString &token, const Context &context, bool interactive, TemplatePrompts *prompts);

// The whole text; nothing when a dialog was cancelled. The first caret
// mark's offset (UTF-16 units) is recorded and every caret mark removed,
// or, with `keepCaretMark`, each is written back as "{{cursor}}" for the
// editor to place.
std::optional<Expanded> expand(const QString &text, const Context &context, bool interactive,
                               TemplatePrompts *prompts, bool keepCaretMark = false);

// Expands the template document and asks the focused editor to insert it
// ("veltoInsertTemplate" with the text); nothing when the document is
// gone or a dialog was cancelled.
void insertTemplate(ProjectModel &model, const QUuid &templateID, TemplatePrompts *prompts);

// What the editor inserts for an expanded template over a selection: every
// "{{selection}}" becomes the selected text, and the first "{{cursor}}" is
// removed, its offset kept for the caret (later marks stay as typed).
struct Insertion {
    QString text;
    std::optional<qsizetype> caretOffset;
    friend bool operator==(const Insertion &, const Insertion &) = default;
};
Insertion prepareInsertion(const QString &expandedTemplate, const QString &selectedText);

} // namespace TemplateExpansion
} // namespace velto
