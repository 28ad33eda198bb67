#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The project's document templates: ordinary binder documents below the
// top-level "Templates" folder, from which new documents are made with their
// double-brace fields expanded.
namespace ProjectTemplates {

inline constexpr char16_t templatesFolderTitle[] = u"Templates";
inline constexpr char16_t luaFiltersFolderTitle[] = u"Lua Filters";
constexpr int caretDelayMilliseconds = 350;

// The values the fields of one new document expand to.
struct Context {
    QString title;
    QDateTime date;
    QString project;
    QString author;
};

// What one field expands to.
struct Field {
    enum class Kind { Text, Caret, Unknown, Cancelled };
    Kind kind = Kind::Unknown;
    QString text;
    static Field ofText(QString text) { return {Kind::Text, std::move(text)}; }
};
// Expands one field name (interactive fields may ask the writer here).
using FieldExpander = std::function<Field(const QString &name, const Context &context)>;

struct Expanded {
    QString text;
    std::optional<qint64> caretOffset; // UTF-16 code units, at the first caret marker
};

// Expands every "{{name}}" of `text`; unknown fields stay as they are, an
// opening "{{" without a closing "}}" is copied unchanged, and a cancelled
// field cancels everything (none).
std::optional<Expanded> expand(const QString &text, const Context &context, const FieldExpander &expander);

// The first top-level folder titled exactly "Templates".
std::optional<BinderItem> findTemplatesFolder(const BinderItem &root);
// Documents below it in binder order, without folders, resources and Lua
// filters (nor the children of the last two).
QList<BinderItem> templateDocuments(const BinderItem &root);

struct NewDocumentSettings {
    QString projectTitle; // the manuscript's title
    QString authors;
    FieldExpander expander; // empty: the standard fields, nothing asked
};

// Makes a new document from the template in the draft folder, inside
// `parentID` when that exists (else at the top level), selects it, saves the
// manifest and asks for the caret at the template's caret marker. Answers
// the new identifier; none when nothing was made.
std::optional<QUuid> newDocumentFromTemplate(ProjectModel &model, const QUuid &templateID,
                                             const std::optional<QUuid> &parentID,
                                             const NewDocumentSettings &settings);

// Posts "veltoPlaceCaret" with {"doc", "offset"} 0.35 s later, for the
// model's window; nothing without an offset.
void scheduleCaretPlacement(ProjectModel &model, const std::optional<qint64> &offset, const QUuid &documentID);

} // namespace ProjectTemplates

} // namespace velto
