/*
 * Edits the filter list of a pandoc defaults file through a Draft that the caller holds between
 * calls. open() fills it from an existing file or from the default order, setFilters() swaps the
 * list and keeps the text in step, and save() writes that text to the draft's path. A file that
 * could not be read still gives a draft, but its readable flag is false, which stops both the
 * rewriting and the saving. The path functions at the end turn the project's Lua filters into
 * entries for such a list.
 */
#include "app/model/compile/sheet/FilterOrder.h"

#include "app/model/projectsettings/PandocDefaultsFiles.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"

#include "VeltoCore/foundation/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velto::FilterOrder {

// Pandoc runs filters in list order, so pandoc-crossref has to come before citeproc, which would
// otherwise take references such as "@fig:one" for citations.
QList<PandocFilterList::Filter> defaultOrder(bool crossrefInstalled, const QStringList &luaFilters)
{
    QList<PandocFilterList::Filter> filters;
    if (crossrefInstalled)
        filters.append(PandocFilterList::Filter::crossref());
    for (const QString &path : luaFilters)
        filters.append(PandocFilterList::Filter::lua(path));
    filters.append(PandocFilterList::Filter::citeproc());
    return filters;
}

QString defaultText(const QList<PandocFilterList::Filter> &filters)
{
    QStringList lines{
        QStringLiteral("# Velto compile defaults — drives pandoc for this project."),
        QStringLiteral("# Filters run in THIS listed order (citeproc counts as a filter)."),
        QStringLiteral("from: markdown"),
        QStringLiteral("filters:"),
    };
    for (const PandocFilterList::Filter &filter : filters)
        lines.append(QStringLiteral("  - ") + filter.listName());
    return lines.join(u'\n') + u'\n';
}

std::optional<Draft> open(const QString &projectFolder, const QString &compileDefaults, bool crossrefInstalled,
                          const QStringList &luaFilters)
{
    Draft draft;
    // Works on the captured draft, so draft.path must be set before the call. A failed read leaves
    // the text empty; only the readable flag tells that from an empty file.
    const auto readInto = [&draft] {
        const std::optional<QString> text = PandocDefaultsFiles::read(draft.path);
        draft.readable = text.has_value();
        draft.yaml = text.value_or(QString());
        draft.filters = PandocFilterList::parse(draft.yaml);
    };
    // A setting that does not resolve to a file is no error: control falls through to
    // "compile.yaml".
    if (!compileDefaults.isEmpty()) {
        if (const std::optional<QString> file = PandocDefaultsFiles::resolve(compileDefaults, projectFolder)) {
            draft.path = *file;
            readInto();
            return draft;
        }
    }
    if (projectFolder.isEmpty())
        return std::nullopt;
    draft.path = QDir(projectFolder).filePath(QStringLiteral("compile.yaml"));
    // Set for a "compile.yaml" already on disk too: the flag is about registering the file with
    // the project, not about creating it.
    draft.isNew = true;
    if (QFileInfo::exists(draft.path)) {
        readInto();
    } else {
        draft.filters = defaultOrder(crossrefInstalled, luaFilters);
        draft.yaml = defaultText(draft.filters);
    }
    return draft;
}

// On an unreadable draft only the list changes; the text stays empty and save() refuses it.
void setFilters(Draft &draft, const QList<PandocFilterList::Filter> &filters)
{
    draft.filters = filters;
    if (draft.readable)
        draft.yaml = PandocFilterList::write(filters, draft.yaml);
}

SaveOutcome save(const Draft &draft)
{
    if (draft.path.isEmpty())
        return SaveOutcome::failed;
    if (!draft.readable)
        return SaveOutcome::refused;
    // The list is written in once more, so the saved text follows draft.filters even if that field
    // was set without setFilters().
    const QString text = PandocFilterList::write(draft.filters, draft.yaml);
    return AtomicFile::writeText(draft.path, text) ? SaveOutcome::saved : SaveOutcome::failed;
}

QString refusalText(const Draft &draft)
{
    return QCoreApplication::translate("FilterOrder", "“%1” is not UTF-8 text, so its filter order can't be saved here without replacing the "
                          "whole file. Open it in a text editor, or save it as UTF-8 first.")
        .arg(QFileInfo(draft.path).fileName());
}

QString defaultsRelativeEntry(const QString &projectFolder, const QString &defaultsPath, const QString &relativePath)
{
    const QString project = ProjectPaths::standardized(projectFolder);
    // Without a path, the Defaults file is the project folder's "compile.yaml".
    const QString defaultsFolder =
        ProjectPaths::standardized(defaultsPath.isEmpty() ? projectFolder : QFileInfo(defaultsPath).absolutePath());
    if (defaultsFolder == project)
        return QStringLiteral("${.}/") + relativePath;
    const QString prefix = project + u'/';
    // The slash at the end of the prefix keeps a sibling such as "/p-old" from passing as a folder
    // inside "/p". For "/p/a/b/x.yaml" the rest is "a/b", two levels, which gives "${.}/../../"
    // before the relative path.
    if (defaultsFolder.startsWith(prefix)) {
        const int levels = int(defaultsFolder.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts).size());
        return QStringLiteral("${.}/") + QStringLiteral("../").repeated(levels) + relativePath;
    }
    return project + u'/' + relativePath;
}

QList<LuaFilterChoices::Choice> templateFilters(ProjectModel &model, const QString &defaultsPath)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return {};
    QList<LuaFilterChoices::Choice> choices;
    for (const LuaFilterChoices::Choice &document : LuaFilterChoices::projectDocuments(model))
        choices.append({document.title, defaultsRelativeEntry(project, defaultsPath, document.entry)});
    return choices;
}

} // namespace velto::FilterOrder
