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
    static QString unreadableMessage();
    static QString noOriginMessage();

    ConflictCopies(ProjectModel &model, DocumentSnapshots &snapshots, QObject *parent = nullptr);

    QList<ConflictCopy> copies() const;
    static QString sharedNameMessage();

    // The document the copy was filed for: the one its filing recorded
    // (still found after a move or a rename), else the one document whose
    // file has the copy's file name (letter case included). A copy whose
    // name several documents share, and that recorded none, has no origin:
    // it is never given to a same-named file of another folder.
    std::optional<BinderItem> origin(const ConflictCopy &copy) const;
    // The copies whose origin is the document.
    QList<ConflictCopy> copiesFiledFor(const QUuid &documentID) const;
    // No origin because several documents share the copy's name.
    bool hasSharedName(const ConflictCopy &copy) const;
    void recover(const ConflictCopy &copy);
    void discard(const ConflictCopy &copy);

signals:
    void changed();

private:
    ProjectModel &m_model;
    DocumentSnapshots &m_snapshots;
};

} // namespace velto
