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
// files of the same size are hashed, each at most once per finder, so one
// import into a large Research folder stays cheap. Main thread.
class ResearchDuplicates {
public:
    // The resource entries of the top-level Research folder whose files
    // can be read.
    explicit ResearchDuplicates(const ProjectModel &model);

    // The entry holding the same bytes as the file at `path`, if any.
    std::optional<BinderItem> duplicateOfFile(const QString &path);
    // An entry filed since the finder was made (its file at `path`), so
    // that a later file of the same import finds it.
    void add(const BinderItem &item, const QString &path);

private:
    struct Entry {
        BinderItem item;
        QString path;
        qint64 size = 0;
        std::optional<QByteArray> digest;
    };
    static std::optional<QByteArray> digestOf(const QString &path);

    QList<Entry> m_entries;
};

} // namespace velto
