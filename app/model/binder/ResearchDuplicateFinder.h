#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// Tells whether a file is already in the project's Research folder: an
// entry whose file has the same size and the same SHA-256 digest. Only
// files of the same size are hashed, each at most once per finder, so one
// import into a large Research folder stays cheap. Main thread.
class ResearchDuplicateFinder {
public:
    // The resource entries of the top-level Research folder whose files
    // can be read.
    explicit ResearchDuplicateFinder(const ProjectModel &model);

    // The first entry holding the same bytes as the file at `path`, if any.
    std::optional<BinderItem> duplicateOfFile(const QString &path);
    // The first entry holding `data` (a pasted or converted image), if any.
    std::optional<BinderItem> duplicateOfData(const QByteArray &data);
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
    // The first candidate of `size` whose digest is what `digest` gives;
    // `digest` runs only when some entry has that size.
    std::optional<BinderItem> firstWithDigest(qint64 size, const std::function<std::optional<QByteArray>()> &digest);

    QList<Entry> m_entries;
};

} // namespace velto
