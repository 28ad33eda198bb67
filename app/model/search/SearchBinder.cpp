/*
 * Holds a window's binder tree and derives lookup tables from it on demand. Paths the model
 * already knows are gathered up front in `of`, and files adds the ones it finds from the
 * documents' names. Each table is filled once under its own once_flag and only read after that.
 * files calls named while it holds its flag, so named must not call files, or the two would wait
 * on each other.
 */
#include "app/model/search/SearchBinder.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/search/SearchParts.h"

#include <QSet>

#include <utility>
#include <vector>

namespace velto {

SearchBinder::SearchBinder(BinderItem root, std::optional<QUuid> trashFolder, QString projectFolder,
                           IdTable<QString> found)
    : m_root(std::move(root)), m_trashFolder(std::move(trashFolder)), m_projectFolder(std::move(projectFolder)),
      m_found(std::move(found))
{
}

std::shared_ptr<SearchBinder> SearchBinder::of(ProjectModel &model)
{
    IdTable<QString> found;
    if (model.projectURL().isEmpty()) {
        // A single-file window names its one file itself.
        model.root().forEachDescendant([&](const BinderItem &item) {
            if (isSearchedDocument(item))
                found.insert(item.id, model.fileURL(item));
        });
    } else {
        // An open document keeps the file it was found at, which the model knows.
        for (const QUuid &id : model.documents().openIDs())
            if (const std::optional<BinderItem> item = model.itemWithID(id); item && isSearchedDocument(*item))
                found.insert(id, model.fileURL(*item));
    }
    std::optional<QUuid> trash;
    if (const std::optional<BinderItem> folder = model.trashFolder())
        trash = folder->id;
    // Built in place behind a shared pointer, because a class with once_flag members can be
    // neither copied nor moved.
    return std::make_shared<SearchBinder>(model.root(), trash, model.projectURL(), std::move(found));
}

const QList<SearchEntry> &SearchBinder::entries() const
{
    std::call_once(m_entriesMade, [this] {
        // The Trash is looked for among the root's direct children only. Its own entry keeps
        // inTrash false, while everything below it gets true.
        IdSet trashed;
        const BinderItem *trash = nullptr;
        for (const BinderItem &child : m_root.children)
            if (m_trashFolder && child.id == *m_trashFolder)
                trash = &child;
        if (trash)
            trash->forEachDescendant([&](const BinderItem &item) { trashed.insert(item.id); });
        m_root.forEachDescendant([&](const BinderItem &item) {
            BinderItem own = item;
            own.children.clear();
            m_entries.append({std::move(own), trashed.contains(item.id)});
        });
    });
    return m_entries;
}

const IdTable<SearchBinder::Named> &SearchBinder::named() const
{
    std::call_once(m_namesTaken, [this] {
        if (m_projectFolder.isEmpty())
            return; // every file was found when the binder was taken
        m_root.forEachDescendant([&](const BinderItem &item) {
            // Documents with a known file are left out, so the merge in files can't overwrite that
            // path.
            if (isSearchedDocument(item) && !m_found.contains(item.id))
                m_named.insert(item.id, {item.fileName.value_or(QString()), item.isResource});
        });
    });
    return m_named;
}

QString SearchBinder::fileOf(const QUuid &id) const
{
    if (const auto found = m_found.constFind(id); found != m_found.cend())
        return *found;
    // Needs only the names, not the whole files table, so a call costs at most one path lookup,
    // whose result isn't kept.
    const auto named = this->named().constFind(id);
    if (named == m_named.cend() || named->fileName.isEmpty())
        return QString();
    return ProjectPaths::documentFile(m_projectFolder, named->fileName, named->isResource);
}

const IdTable<QString> &SearchBinder::files() const
{
    std::call_once(m_filesFound, [this] {
        m_files = m_found;
        std::vector<std::pair<QUuid, Named>> named;
        // The local vector hides the method, hence `this->`. The call also fills m_named, which
        // the loop below reads.
        named.reserve(std::size_t(this->named().size()));
        for (auto it = m_named.cbegin(); it != m_named.cend(); ++it)
            named.emplace_back(it.key(), it.value());
        std::vector<QString> paths(named.size());
        // Each part writes only its own slots, so no lock is needed: a part from 0 to 3 fills 0, 1
        // and 2, and the next starts at 3. The table itself is filled afterwards on one thread.
        SearchParts::run(qsizetype(named.size()), [&](int, qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i) {
                const Named &file = named[std::size_t(i)].second;
                // Without a file name the path stays empty, but the document still gets its row in
                // the table.
                if (!file.fileName.isEmpty())
                    paths[std::size_t(i)] = ProjectPaths::documentFile(m_projectFolder, file.fileName, file.isResource);
            }
        });
        m_files.reserve(m_files.size() + qsizetype(named.size()));
        for (std::size_t i = 0; i < named.size(); ++i)
            m_files.insert(named[i].first, std::move(paths[i]));
    });
    return m_files;
}

} // namespace velto
