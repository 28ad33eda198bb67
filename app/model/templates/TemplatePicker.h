#pragma once

#include "VeltoCore/history/ProjectTemplate.h"
#include "VeltoCore/history/TemplateStore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velto {

class Preferences;

// The New Project sheet's state: every template, the built-in ones first in
// their order (each replaced in place by the writer's copy of the same
// name) and then the writer's own, grouped by category in the order the
// categories first appear; the selected template and category; and the
// management of the writer's templates (import, duplicate, customise, edit,
// reset, delete) over the template store. The category the writer looked
// at last is remembered across sheets ("templatePickerCategory").
// Failures are handed to `presentError` as the sentence the window's error
// alert shows. Main thread; the store's file operations run inside.
class TemplatePicker {
public:
    static inline const QString rememberedCategoryKey = QStringLiteral("templatePickerCategory");

    struct Group {
        QString category;
        QList<ProjectTemplate> templates;
    };
    // A small label under a template: Lua filters, figures, a customised
    // built-in.
    struct Badge {
        QString text;
        QString symbol;
        QString help;
        friend bool operator==(const Badge &, const Badge &) = default;
    };
    // Asked before a template whose Lua filters are not the program's own
    // is imported: pandoc runs those files as programs on every compile.
    // Given the template's name and the filters; true imports it.
    using ConfirmForeignFilters = std::function<bool(const QString &name, const QStringList &filters)>;

    TemplatePicker(TemplateStore store, Preferences &prefs, std::function<void(const QString &)> presentError,
                   QList<ProjectTemplate> builtIns = ProjectTemplate::all());

    const QString &selected() const { return m_selected; }
    void setSelected(const QString &id) { m_selected = id; }
    const QString &selectedCategory() const { return m_selectedCategory; }
    // Shows another category: it is remembered, and the selection moves to
    // its first template unless the selected one belongs to it.
    void setSelectedCategory(const QString &category);
    QString rememberedCategory() const;
    const QList<ProjectTemplate> &userTemplates() const { return m_userTemplates; }
    // The template whose edit sheet is open.
    const std::optional<ProjectTemplate> &editing() const { return m_editing; }
    void setEditing(const std::optional<ProjectTemplate> &editing) { m_editing = editing; }

    QList<ProjectTemplate> all() const;
    QList<Group> groups() const;
    QStringList categories() const;
    QList<ProjectTemplate> templatesInCategory(const QString &category) const;
    std::optional<ProjectTemplate> templateWithID(const QString &id) const;
    // The template "Choose…" creates the project from: the selected one, or
    // the blank template when none is.
    ProjectTemplate chosenTemplate() const;

    // Reads the writer's templates again and puts the selection and the
    // category in line with them.
    void reload();

    // What a row and the category list show: a built-in's name, summary and
    // category in the writer's language, a writer's own as written. The
    // state above keeps the stored (English) ones.
    static QString shownName(const ProjectTemplate &projectTemplate);
    static QString shownSummary(const ProjectTemplate &projectTemplate);
    static QString shownCategory(const QString &category);

    static QList<Badge> badges(const ProjectTemplate &projectTemplate);
    // Filter entries that are not the program's own ("builtin:…").
    static QStringList foreignFilters(const ProjectTemplate &projectTemplate);

    // ---- Management ------------------------------------------------------
    // Imports each chosen item with the extension "veltotemplate" (exactly):
    // the last one imported is selected; failures are reported one by one.
    void importTemplates(const QStringList &paths, const ConfirmForeignFilters &confirm);
    // A personal copy named "… Copy", selected with its edit sheet open.
    void duplicate(const ProjectTemplate &projectTemplate);
    // A personal copy under the built-in's own name, which then stands in
    // for the built-in; selected with its edit sheet open.
    void customize(const ProjectTemplate &projectTemplate);
    // The edit sheet's Save: the name trimmed of spaces and tabs, the
    // summary and metadata as typed. False (and the error shown) on failure.
    bool saveInfo(const ProjectTemplate &projectTemplate, const QString &name, const QString &summary,
                  const QString &metadataYAML);
    // Reset to Built-in and Delete Template: the package goes to the Trash.
    void remove(const ProjectTemplate &projectTemplate);
    // Whether "Save" may act on a typed name.
    static bool canSave(const QString &name);
    static QString trimmedName(const QString &name);

private:
    void categoryChanged();

    TemplateStore m_store;
    Preferences &m_prefs;
    std::function<void(const QString &)> m_presentError;
    QList<ProjectTemplate> m_builtIns;
    QList<ProjectTemplate> m_userTemplates;
    QString m_selected;
    QString m_selectedCategory;
    std::optional<ProjectTemplate> m_editing;
};

} // namespace velto
