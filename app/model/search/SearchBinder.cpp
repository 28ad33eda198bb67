#include "app/model/search/SearchBinder.h"

#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/search/SearchParts.h"

#include <QSet>

#include <utility>
#include <vector>

namespace velto {

SearchBinder::SearchBinder(BinderItem root, std::optional<QUuid> trashFolder, QString projectFolder,
                           QHash<QUuid, QString> found)
    : m_root(std::move(root)), m_trashFolder(std::move(trashFolder)), m_projectFolder(std::move(projectFolder)),
      m_files(std::move(found))
{
}

std::shared_ptr<SearchBinder> SearchBinder::of(ProjectModel &model)
{
    QHash<QUuid, QString> found;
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
    return std::make_shared<SearchBinder>(model.root(), trash, model.projectURL(), std::move(found));
}

const QList<SearchEntry> &SearchBinder::entries() const
{
    std::call_once(m_entriesMade, [this] {
        QSet<QUuid> trashed;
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

const QHash<QUuid, QString> &SearchBinder::files() const
{
    std::call_once(m_filesFound, [this] {
        if (m_projectFolder.isEmpty())
            return; // every file was found when the binder was taken
        struct Named {
            QUuid id;
            QString fileName;
            bool isResource;
        };
        std::vector<Named> named;
        m_root.forEachDescendant([&](const BinderItem &item) {
            if (!isSearchedDocument(item) || m_files.contains(item.id))
                return;
            named.push_back({item.id, item.fileName.value_or(QString()), item.isResource});
        });
        std::vector<QString> paths(named.size());
        SearchParts::run(qsizetype(named.size()), [&](int, qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i) {
                const Named &file = named[std::size_t(i)];
                if (!file.fileName.isEmpty())
                    paths[std::size_t(i)] = ProjectPaths::documentFile(m_projectFolder, file.fileName, file.isResource);
            }
        });
        m_files.reserve(m_files.size() + qsizetype(named.size()));
        for (std::size_t i = 0; i < named.size(); ++i)
            m_files.insert(named[i].id, std::move(paths[i]));
    });
    return m_files;
}

} // namespace velto
