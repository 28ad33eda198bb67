#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// What this computer kept when files went from Velto Cloud: the large
// research files and pictures the server deleted, and the documents
// another writer deleted for good (emptied from the binder's Trash). They
// lie in the trash folder beside the working copy (SyncTrash), each noted
// with where it was and what it was called, so the window lists them and
// puts them back where they came from.
namespace velto {

class ProjectModel;

namespace CloudTrash {

// Beside the entries, hidden from the trash's listing.
inline constexpr auto originsFileName = ".velto-origins.json";

struct Kept {
    QString file;         // the entry in the trash folder
    QString origin;       // its project-relative path; empty when not noted
    QString title;        // the binder title it had, else its file name
    bool resource = false;
    qint64 bytes = 0;
    QDateTime modified;   // the entry's date (its own, kept by the move)
    friend bool operator==(const Kept &, const Kept &) = default;
};

// "<container>/Trash".
QString folder(const QString &container);
// Moves the file into the trash and notes where it was; the entry's path.
Result<QString> keep(const QString &container, const QString &file, const QString &origin, const QString &title,
                     bool resource);
// The trash's entries, newest first, with what was noted of each.
QList<Kept> list(const QString &container);

// Where an entry goes back to: its origin, or "<name> 2.<ext>", "<name>
// 3.<ext>"… beside it while that is taken; "Research/<name>" or
// "<draft>/<name>" when its origin was not noted.
QString destination(const QString &projectFolder, const Kept &kept, const QString &draftFolderName);
// Moves the entry back into the project and files it in the binder (a
// document at the end of the manuscript, a resource in Research), which
// saves the manifest and sends it up with the project's next push. The new
// item's identifier, or why it could not be done.
Result<QUuid> restore(ProjectModel &model, const QString &container, const Kept &kept);

// The writer's sentences.
QString documentsKeptText(const QStringList &titles, const QString &trashFolder);
QString resourceKeptText(const QString &name, qint64 bytes, const QString &trashFolder);

} // namespace CloudTrash
} // namespace velto
