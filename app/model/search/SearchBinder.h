#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>

namespace velto {

class ProjectModel;

// One binder item as a search lists it: its own fields (children left out)
// and whether it lies in the Trash.
struct SearchEntry {
    BinderItem item;
    bool inTrash = false;
};

// The binder as a project search reads it, taken from the window at each
// binder change without walking it: the tree is shared, not copied. Its
// items in binder order and its documents' files are made on the searching
// thread the first time they are asked for, then kept while the binder
// stays as it is. Listing a hundred thousand items and confining each one's
// file (a few stats each) held the window seconds at the first key.
class SearchBinder {
public:
    SearchBinder() = default;
    // `found` are files known already (an open document's, which the model
    // keeps); the others are found in `projectFolder`.
    SearchBinder(BinderItem root, std::optional<QUuid> trashFolder, QString projectFolder,
                 IdTable<QString> found);

    static std::shared_ptr<SearchBinder> of(ProjectModel &model);
    // Whether a search reads the item's text: a document, not a folder or a
    // resource.
    static bool isSearchedDocument(const BinderItem &item) { return !item.isFolder && !item.isResource; }

    // The items in binder order, the root left out. Made on the first call;
    // safe from any thread.
    const QList<SearchEntry> &entries() const;
    // The file of every document (empty: none, or its file leads out of the
    // project). Found on the first call, side by side; safe from any thread.
    const IdTable<QString> &files() const;
    // One document's file, found now (empty: none, or not a searched
    // document): for a search that reads only some documents. Safe from any
    // thread.
    QString fileOf(const QUuid &id) const;

private:
    struct Named {
        QString fileName;
        bool isResource = false;
    };
    const IdTable<Named> &named() const;

    BinderItem m_root;
    std::optional<QUuid> m_trashFolder;
    QString m_projectFolder;
    mutable QList<SearchEntry> m_entries;
    IdTable<QString> m_found; // never changed once taken
    mutable IdTable<QString> m_files;
    mutable IdTable<Named> m_named;
    mutable std::once_flag m_entriesMade;
    mutable std::once_flag m_filesFound;
    mutable std::once_flag m_namesTaken;
};

} // namespace velto
