#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// Tells whether a file is already in the project's Research folder: an
// entry whose file has the same size and the same SHA-256 digest. Only
// files of the same size are hashed, in 1 MiB chunks and each at most once
// per finder, so one import into a large Research folder stays cheap.
// Built on the main thread (from the model) and then usable on any one
// thread: an import hands it to its worker.
class ResearchDuplicateFinder {
public:
    // One known research file.
    struct Entry {
        BinderItem item;
        QString path;
        qint64 size = 0;
        std::optional<QByteArray> digest;
    };

    ResearchDuplicateFinder() = default;
    // The resource entries of the top-level Research folder whose files
    // can be read.
    explicit ResearchDuplicateFinder(const ProjectModel &model);
    static QList<Entry> collectEntries(const ProjectModel &model);
    explicit ResearchDuplicateFinder(QList<Entry> entries) : m_entries(std::move(entries)) {}

    // The entry holding the same bytes as the file at `path`, if any.
    std::optional<BinderItem> duplicateOfFile(const QString &path);
    // The entry holding these bytes, if any.
    std::optional<BinderItem> duplicateOfData(const QByteArray &data);
    // An entry filed since the finder was made (its file at `path`), so
    // that a later file of the same import finds it.
    void add(const BinderItem &item, const QString &path);

    // The SHA-256 of a file, read in 1 MiB chunks; none when unreadable.
    static std::optional<QByteArray> digestOf(const QString &path);

private:
    template <typename Digest>
    std::optional<BinderItem> find(qint64 size, Digest &&digest);

    QList<Entry> m_entries;
};

} // namespace velto
