#pragma once

#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/model/BinderItem.h"

#include <QObject>

#include <optional>

namespace velto {

class DocumentSnapshots;
class ProjectModel;

// The recovery views' operations on conflict copies (the losing texts the
// project filed in its conflict folder): list them, find the document a
// copy came from, put a copy's text back behind a safety snapshot, and
// discard a copy. Views re-read the list on `changed`. Main thread.
class ConflictCopies final : public QObject {
    Q_OBJECT
public:
    static inline const QString unreadableMessage = QStringLiteral("That conflict copy could not be read.");
    static inline const QString noOriginMessage = QStringLiteral(
        "The document this copy came from is no longer in the binder. The copy is still on disk — use Show in "
        "Folder to open it.");

    ConflictCopies(ProjectModel &model, DocumentSnapshots &snapshots, QObject *parent = nullptr);

    QList<ConflictCopy> copies() const;
    // The first document in tree order whose file has the copy's file name
    // (letter case included); a copy whose document was moved is still
    // found, one whose file was renamed is not.
    std::optional<BinderItem> origin(const ConflictCopy &copy) const;
    void recover(const ConflictCopy &copy);
    void discard(const ConflictCopy &copy);

signals:
    void changed();

private:
    ProjectModel &m_model;
    DocumentSnapshots &m_snapshots;
};

} // namespace velto
