/*
 * Turns a project's list of Lua filter entries into paths of existing files, and creates new
 * filter documents that join that list. Built-in, absolute and project-relative entries each take
 * their own route to a path, and all of them end at the same check on disk. The last result is
 * kept together with the input it was made from, so a repeated question costs only a comparison.
 * Creating a filter runs in a fixed order: folders, free name, file on disk, binder item, project
 * entry, manifest. The questions about author filters read the entry text alone.
 */
#include "app/model/templates/LuaFilters.h"

#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/templates/ProjectTemplates.h"

#include "VeltoCore/foundation/PathGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto {

namespace {

// The file name an entry names; a built-in entry names its file after the scheme.
QString lastComponentLower(const QString &entry)
{
    // Without a slash the whole name is the last component. Lower case lets callers compare
    // without regard to case: "filters/X-Authors.lua" gives "x-authors.lua".
    QString name = entry;
    if (name.startsWith(QLatin1StringView("builtin:")))
        name.remove(0, 8);
    const qsizetype slash = name.lastIndexOf(u'/');
    return (slash >= 0 ? name.mid(slash + 1) : name).toLower();
}

bool isBuiltInEntry(const QString &entry)
{
    static const QString scheme = QStringLiteral("builtin:");
    if (!entry.startsWith(scheme))
        return false;
    const QString name = entry.mid(scheme.size());
    // The size test refuses a bare extension: "a.lua" has 5 characters and passes, ".lua" has 4
    // and does not. With slashes refused, the entry can name a file but no folder. The suffix test
    // is case-sensitive.
    return name.endsWith(QLatin1StringView(".lua")) && !name.contains(u'/') && name.size() > 4;
}

void collectFilters(const QList<BinderItem> &items, const QString &draftFolder,
                    QList<ProjectLuaFilters::Document> &out)
{
    for (const BinderItem &item : items) {
        if (!item.isFolder && item.isLua() && item.fileName) {
            // A file name without a slash lies in the draft folder, so that folder is put in
            // front: "x.lua" becomes "Manuscript/x.lua" when the draft folder is "Manuscript". One
            // with a slash is taken as already relative to the project folder.
            const QString path = item.fileName->contains(u'/') ? *item.fileName : draftFolder + u'/' + *item.fileName;
            out.append({item.title, path});
        }
        // Runs for every item, not just folders, so filters nested under a document are found too.
        collectFilters(item.children, draftFolder, out);
    }
}

} // namespace

QStringList ProjectLuaFilters::resolvedPaths(const ProjectModel &model)
{
    return resolvedPaths(model.luaFilterPaths(), model.projectURL());
}

QStringList ProjectLuaFilters::resolvedPaths(const QStringList &entries, const QString &projectFolder)
{
    if (entries.isEmpty())
        return {};
    // Both the entries, order included, and the folder must match, because the same relative entry
    // means another file in another project.
    if (m_cache && m_cache->input == entries && m_cache->project == projectFolder)
        return m_cache->output;
    QStringList kept;
    for (const QString &entry : entries) {
        QString path;
        if (entry.startsWith(QLatin1StringView("builtin:"))) {
            // The resolver is tested before use because calling an empty std::function throws.
            if (!isBuiltInEntry(entry) || !m_builtIn)
                continue;
            const std::optional<QString> file = m_builtIn(entry);
            if (!file)
                continue;
            path = *file;
        } else if (QDir::isAbsolutePath(entry)) {
            const std::optional<QString> chosen = m_chosen ? m_chosen(entry) : std::nullopt;
            // With no resolver set, or no answer from it, the entry's own path is used, so an
            // absolute entry is dropped only by the file check below.
            path = chosen.value_or(entry);
        } else {
            if (projectFolder.isEmpty())
                continue;
            const Result<QString> inside = PathGuard::confine(projectFolder, entry, PathGuard::Access::ReadFile);
            if (!inside)
                continue;
            path = *inside;
        }
        // All three routes meet here. A folder or a missing file is left out silently, so the
        // result can be shorter than the entries and positions in the two lists need not match.
        const QFileInfo info(path);
        if (info.exists() && info.isFile())
            kept.append(path);
    }
    m_cache = Cache{entries, projectFolder, kept};
    return kept;
}

bool ProjectLuaFilters::hasAuthorsFilter(const QStringList &entries)
{
    for (const QString &entry : entries) {
        if (lastComponentLower(entry).endsWith(QLatin1StringView("-authors.lua")))
            return true;
    }
    return false;
}

bool ProjectLuaFilters::hasAuthorsFilterForStyle(const QStringList &entries, bool typst)
{
    if (!typst)
        return hasAuthorsFilter(entries);
    // An excluded name only moves on to the next entry. "ieee-authors.lua" alone gives false, but
    // followed by "x-authors.lua" the answer is true.
    for (const QString &entry : entries) {
        const QString name = lastComponentLower(entry);
        if (name == QLatin1StringView("elsevier-authors.lua") || name == QLatin1StringView("ieee-authors.lua"))
            continue;
        if (name.endsWith(QLatin1StringView("-authors.lua")))
            return true;
    }
    return false;
}

QList<ProjectLuaFilters::Document> ProjectLuaFilters::documents(ProjectModel &model)
{
    QList<Document> found;
    if (const std::optional<BinderItem> folder = ProjectTemplates::findTemplatesFolder(model.root()))
        collectFilters(folder->children, model.draftFolderName(), found);
    return found;
}

QString ProjectLuaFilters::skeleton(const QString &name)
{
    // The name appears only in the opening Lua comment. Both example functions are live code, so a
    // new filter already acts on "gloss" spans and "draft" divs until they are deleted.
    return QStringLiteral("-- ") + name
           + QStringLiteral(
               ".lua — a pandoc Lua filter for this project.\n"
               "--\n"
               "-- Listed in Project Settings ▸ Compile ▸ Lua filters, it runs on\n"
               "-- every compile and preview, after pandoc-crossref and before\n"
               "-- citeproc. A filter is a set of functions named after the\n"
               "-- elements they touch; each receives every matching element and\n"
               "-- returns a replacement — nothing to leave it alone, {} to delete\n"
               "-- it. The pandoc Lua filter documentation lists every element:\n"
               "-- https://pandoc.org/lua-filters.html\n"
               "--\n"
               "-- Two examples to start from. Delete what you don't need.\n"
               "\n"
               "-- Words in a bracketed span with a class of your own —\n"
               "-- [1sg]{.gloss} — set in small capitals in every output format.\n"
               "function Span(el)\n"
               "  if el.classes:includes(\"gloss\") then\n"
               "    return pandoc.SmallCaps(el.content)\n"
               "  end\n"
               "end\n"
               "\n"
               "-- A fenced div ::: {.draft} … ::: that never reaches the output.\n"
               "function Div(el)\n"
               "  if el.classes:includes(\"draft\") then\n"
               "    return {}\n"
               "  end\n"
               "end\n");
}

std::optional<QUuid> ProjectLuaFilters::create(ProjectModel &model, const std::optional<QString> &name)
{
    if (model.projectURL().isEmpty()) {
        model.presentError(QStringLiteral("Open or create a Velto project first."));
        return std::nullopt;
    }
    const QString templatesTitle = QString::fromUtf16(ProjectTemplates::templatesFolderTitle);
    const QString filtersTitle = QString::fromUtf16(ProjectTemplates::luaFiltersFolderTitle);

    std::optional<BinderItem> templates = ProjectTemplates::findTemplatesFolder(model.root());
    if (!templates) {
        BinderItem folder;
        folder.id = QUuid::createUuid();
        folder.title = templatesTitle;
        folder.isFolder = true;
        NewDocumentFiles::appendInto(model, std::nullopt, folder);
        // The lookup returns a copy of the folder, so it is repeated after the append to get the
        // folder as the model now holds it.
        templates = ProjectTemplates::findTemplatesFolder(model.root());
        if (!templates)
            return std::nullopt;
    }
    std::optional<BinderItem> filters;
    for (const BinderItem &child : templates->children) {
        if (child.isFolder && child.title == filtersTitle) {
            filters = child;
            break;
        }
    }
    if (!filters) {
        BinderItem folder;
        folder.id = QUuid::createUuid();
        folder.title = filtersTitle;
        folder.isFolder = true;
        NewDocumentFiles::appendInto(model, templates->id, folder);
        filters = model.itemWithID(folder.id);
        if (!filters)
            return std::nullopt;
    }

    QString base = name.value_or(QString()).trimmed();
    if (base.isEmpty())
        base = QStringLiteral("my-filter");
    QSet<QString> taken;
    for (const BinderItem &child : filters->children)
        taken.insert(child.title.toLower());
    const QString folderPath = templatesTitle + u'/' + filtersTitle;
    // A name is taken if a sibling has that title in any case, or if something already lies at its
    // path. A link whose target is gone does not count as existing, hence the separate test for
    // links.
    const auto isTaken = [&](const QString &candidate) {
        if (taken.contains(candidate.toLower()))
            return true;
        const QFileInfo onDisk(QDir(model.projectURL()).filePath(folderPath + u'/' + candidate + QStringLiteral(".lua")));
        return onDisk.exists() || onDisk.isSymLink();
    };
    QString unique = base;
    // Counting starts at 2 because the plain name is the first: with "my-filter" and "my-filter-2"
    // taken, the result is "my-filter-3".
    for (int counter = 2; isTaken(unique); ++counter)
        unique = base + u'-' + QString::number(counter);

    BinderItem document;
    document.id = QUuid::createUuid();
    document.title = unique;
    document.fileName = folderPath + u'/' + unique + QStringLiteral(".lua");
    // The file is written before the binder item is added, so a failed write leaves no document
    // without a file. Folders made above stay.
    if (!NewDocumentFiles::writeNewText(skeleton(unique), QDir(model.projectURL()).filePath(*document.fileName)))
        return std::nullopt;
    NewDocumentFiles::appendInto(model, filters->id, document);
    model.setEditorSelection({document.id});

    // The document's file name already is relative to the project folder, the form a relative
    // entry needs, so it goes into the list unchanged.
    const QString entry = *document.fileName;
    QStringList entries = model.luaFilterPaths();
    if (!entries.contains(entry)) {
        entries.append(entry);
        model.setLuaFilterPaths(entries);
    }
    // Comes last so that the new item and the new entry are both in the model when the manifest is
    // written.
    if (model.services().writeManifest)
        model.services().writeManifest();
    return document.id;
}

} // namespace velto
