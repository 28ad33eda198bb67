/*
 * Holds the template sheet's selection and category and keeps them in line with the merged list of
 * built-in and user templates. The lists are worked out afresh from the two stored ones on each
 * call, so nothing derived can go stale. User templates are absent until reload() has read the
 * store, and the operations that change the store call it afterwards. Both reload() and a change
 * of category end in categoryChanged(), which remembers the category and repairs the selection.
 */
#include "app/model/templates/TemplatePicker.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"
#include "app/model/core/Preferences.h"
#include "app/model/templates/BuiltInTemplateTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velto {

namespace {

bool holdsID(const QList<ProjectTemplate> &templates, const QString &id)
{
    return std::any_of(templates.cbegin(), templates.cend(), [&](const ProjectTemplate &t) { return t.id == id; });
}

QString withoutBuiltInMarks(QString reference, bool dropExtension)
{
    reference.remove(BuiltInLuaFilters::scheme);
    if (dropExtension)
        reference.remove(QStringLiteral(".lua"));
    return reference;
}

// Spaces and tabs only: a name keeps any other white space as typed.
QString trimSpacesAndTabs(const QString &text)
{
    // The kept text is the range from start up to, not including, end. For a space, a tab, "My
    // plan" and a space, start stops at 2 and end at 9, which leaves the 7 characters of the name.
    // A text of blanks alone makes the two meet and gives an empty string.
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

// The preferences are held by reference and must outlive the picker. Neither the store nor the
// remembered category is read here, so the blank template stays selected until a reload.
TemplatePicker::TemplatePicker(TemplateStore store, Preferences &prefs, std::function<void(const QString &)> presentError,
                               QList<ProjectTemplate> builtIns)
    : m_store(std::move(store)), m_prefs(prefs), m_presentError(std::move(presentError)),
      m_builtIns(std::move(builtIns))
{
    const ProjectTemplate blank = ProjectTemplate::blank();
    m_selected = blank.id;
    m_selectedCategory = blank.category;
}

// An empty string stands for nothing remembered, and reload() treats it so.
QString TemplatePicker::rememberedCategory() const
{
    return m_prefs.string(rememberedCategoryKey).value_or(QString());
}

QList<ProjectTemplate> TemplatePicker::all() const
{
    return ProjectTemplate::picker(m_builtIns, m_userTemplates);
}

// Categories keep the order of their first template: templates in categories A, B, A give the
// group A with two and then B with one.
QList<TemplatePicker::Group> TemplatePicker::groups() const
{
    QList<Group> groups;
    for (const ProjectTemplate &t : all()) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.category == t.category; });
        if (it == groups.end())
            groups.append({t.category, {t}});
        else
            it->templates.append(t);
    }
    return groups;
}

QStringList TemplatePicker::categories() const
{
    QStringList names;
    for (const Group &group : groups())
        names.append(group.category);
    return names;
}

// Expects the stored category, not the translated one from shownCategory; an unknown category
// gives an empty list.
QList<ProjectTemplate> TemplatePicker::templatesInCategory(const QString &category) const
{
    for (const Group &group : groups())
        if (group.category == category)
            return group.templates;
    return {};
}

std::optional<ProjectTemplate> TemplatePicker::templateWithID(const QString &id) const
{
    for (const ProjectTemplate &t : all())
        if (t.id == id)
            return t;
    return std::nullopt;
}

// setSelected takes an id unchecked, so the selected one may match no template; the blank template
// then stands in.
ProjectTemplate TemplatePicker::chosenTemplate() const
{
    return templateWithID(m_selected).value_or(ProjectTemplate::blank());
}

QString TemplatePicker::shownName(const ProjectTemplate &projectTemplate)
{
    return BuiltInTemplateTexts::shownName(projectTemplate);
}

QString TemplatePicker::shownSummary(const ProjectTemplate &projectTemplate)
{
    return BuiltInTemplateTexts::shownSummary(projectTemplate);
}

QString TemplatePicker::shownCategory(const QString &category)
{
    return BuiltInTemplateTexts::shownCategory(category);
}

void TemplatePicker::setSelectedCategory(const QString &category)
{
    // Choosing the category already shown neither writes the preference nor moves the selection.
    if (category == m_selectedCategory)
        return;
    m_selectedCategory = category;
    categoryChanged();
}

void TemplatePicker::categoryChanged()
{
    m_prefs.setString(rememberedCategoryKey, m_selectedCategory);
    const QList<ProjectTemplate> list = templatesInCategory(m_selectedCategory);
    // A selection that belongs to the category survives; otherwise the first template takes over,
    // or the blank one when the category is empty.
    if (holdsID(list, m_selected))
        return;
    m_selected = list.isEmpty() ? ProjectTemplate::blank().id : list.first().id;
}

// Settles the selection first and the category second, since the category may be taken from the
// selected template.
void TemplatePicker::reload()
{
    const QString categoryBefore = m_selectedCategory;
    m_userTemplates = m_store.loadUserTemplates();
    const QList<ProjectTemplate> every = all();
    // The selected template may be gone, for instance after remove(). The blank one is sought by
    // name rather than id, so that a user copy standing in its place in the list is found as well.
    if (!holdsID(every, m_selected)) {
        const QString blankName = ProjectTemplate::blank().name;
        const auto blank = std::find_if(every.cbegin(), every.cend(),
                                        [&](const ProjectTemplate &t) { return t.name == blankName; });
        m_selected = blank != every.cend() ? blank->id
                     : every.isEmpty()     ? ProjectTemplate::blank().id
                                           : every.first().id;
    }
    const QString remembered = rememberedCategory();
    const QStringList shown = categories();
    // The remembered category wins over that of the selected template: with a template of category
    // A selected and B remembered, B is shown and its first template selected. A remembered
    // category that no longer has templates is passed over, and the selected template's own
    // category is used instead.
    if (!remembered.isEmpty() && shown.contains(remembered)) {
        m_selectedCategory = remembered;
        const QList<ProjectTemplate> list = templatesInCategory(remembered);
        if (!holdsID(list, m_selected) && !list.isEmpty())
            m_selected = list.first().id;
    } else if (const std::optional<ProjectTemplate> current = templateWithID(m_selected)) {
        m_selectedCategory = current->category;
    } else if (!shown.isEmpty()) {
        m_selectedCategory = shown.first();
    }
    // A category the reload moved to counts as shown: it is remembered.
    if (m_selectedCategory != categoryBefore)
        categoryChanged();
}

QList<TemplatePicker::Badge> TemplatePicker::badges(const ProjectTemplate &t)
{
    QList<Badge> badges;
    if (!t.luaFilters.isEmpty()) {
        // A single filter is named in the label itself; with more, the label gives their number
        // and the names go into the help text, one per line.
        const QString text =
            t.luaFilters.size() == 1
                ? QCoreApplication::translate("TemplatePicker", "Lua filter: %1").arg(withoutBuiltInMarks(t.luaFilters.first(), true))
                : QCoreApplication::translate("TemplatePicker", "%n Lua filter(s)", nullptr, int(t.luaFilters.size()));
        QStringList lines;
        for (const QString &reference : t.luaFilters) {
            // The extension stays on here because the summary is looked up by the full file name;
            // a filter without a summary is listed by name alone.
            const QString name = withoutBuiltInMarks(reference, false);
            const QString description = BuiltInLuaFilters::summary(name);
            lines.append(description.isEmpty() ? name : name + QStringLiteral(": ") + description);
        }
        badges.append({text, QStringLiteral("function"), lines.join(u'\n')});
    }
    if (t.assetsURL())
        badges.append({QCoreApplication::translate("TemplatePicker", "Figures included"), QStringLiteral("photo.on.rectangle"),
                       QCoreApplication::translate("TemplatePicker", "Ships a Research folder of figures the starter text refers to")});
    if (t.overridesBuiltIn)
        badges.append({QCoreApplication::translate("TemplatePicker", "Your copy of the built-in"), QStringLiteral("pencil"),
                       QCoreApplication::translate("TemplatePicker", "A user template under the built-in\u2019s name stands in for it here \u2014 "
                                  "Reset to Built-in brings the original back")});
    return badges;
}

// The references are returned as stored, prefix and extension included, so the writer is asked
// about exactly what the template names.
QStringList TemplatePicker::foreignFilters(const ProjectTemplate &t)
{
    QStringList foreign;
    for (const QString &reference : t.luaFilters)
        if (!BuiltInLuaFilters::isBuiltIn(reference))
            foreign.append(reference);
    return foreign;
}

void TemplatePicker::importTemplates(const QStringList &paths, const ConfirmForeignFilters &confirm)
{
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // Items with another extension are passed over without a message. The comparison is
        // case-sensitive.
        if (info.suffix() != TemplateStore::packageExtension)
            continue;
        // What the template would have pandoc run is shown before anything
        // is copied.
        if (const Result<TemplateFile> described = TemplatePackage::read(path); described.ok()) {
            const ProjectTemplate incoming(*described, path, std::nullopt);
            const QStringList foreign = foreignFilters(incoming);
            // Without a confirm callback the answer counts as no, so a template with foreign
            // filters is skipped. A refusal passes over this template alone, and the loop goes on
            // with the next path.
            if (!foreign.isEmpty() && (!confirm || !confirm(incoming.name, foreign)))
                continue;
        }
        const Result<ProjectTemplate> imported = m_store.importTemplate(path);
        if (imported.ok()) {
            // Overwritten by each success, so the last one stands when the loop ends; a failure
            // leaves the earlier choice alone.
            m_selected = imported->id;
        } else if (m_presentError) {
            m_presentError(QCoreApplication::translate("TemplatePicker", "Could not import %1: %2")
                               .arg(Unicode::quotedName(info.fileName()), imported.error()));
        }
    }
    // One reload serves the whole batch.
    reload();
}

// Passing no name leaves the naming of the copy to the store, unlike customize(), which passes the
// template's own.
void TemplatePicker::duplicate(const ProjectTemplate &t)
{
    const Result<ProjectTemplate> copy = m_store.duplicate(t, std::nullopt);
    if (!copy.ok()) {
        if (m_presentError)
            m_presentError(QCoreApplication::translate("TemplatePicker", "Could not duplicate %1: %2").arg(Unicode::quotedName(t.name), copy.error()));
        return;
    }
    reload();
    // Set after the reload, which would otherwise move the selection to the remembered category's
    // first template when the copy lies in another category.
    m_selected = copy->id;
    m_editing = *copy;
}

void TemplatePicker::customize(const ProjectTemplate &t)
{
    // Keeping the name is what makes the copy replace the built-in: the merged list swaps entries
    // by name.
    const Result<ProjectTemplate> copy = m_store.duplicate(t, t.name);
    if (!copy.ok()) {
        if (m_presentError)
            m_presentError(QCoreApplication::translate("TemplatePicker", "Could not customize %1: %2").arg(Unicode::quotedName(t.name), copy.error()));
        return;
    }
    reload();
    m_selected = copy->id;
    // The entry that now stands in for the built-in, with its category and
    // symbol.
    m_editing = templateWithID(copy->id).value_or(*copy);
}

// Trims as saveInfo does, so the name judged is the name that would be stored: a tab and a space
// give false.
bool TemplatePicker::canSave(const QString &name)
{
    return !trimSpacesAndTabs(name).isEmpty();
}

QString TemplatePicker::trimmedName(const QString &name)
{
    return trimSpacesAndTabs(name);
}

bool TemplatePicker::saveInfo(const ProjectTemplate &t, const QString &name, const QString &summary,
                              const QString &metadataYAML)
{
    const Status saved = m_store.save(trimSpacesAndTabs(name), summary, metadataYAML, t);
    // On failure there is no reload, so the lists, selection and category stay as they were.
    if (!saved.ok()) {
        if (m_presentError)
            m_presentError(QCoreApplication::translate("TemplatePicker", "Could not save the template: %1").arg(saved.error()));
        return false;
    }
    reload();
    return true;
}

void TemplatePicker::remove(const ProjectTemplate &t)
{
    m_store.remove(t);
    // If the removed template was selected, the reload finds a new selection. Where it stood in
    // for a built-in, the built-in shows in the list again once the copy is gone.
    reload();
}

} // namespace velto
