#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

namespace velto {

class Preferences;
class ProjectModel;

// The walks of the binder and the small text rules that the review model
// shares: which items are documents, how review texts are compared, and
// whose name goes on a new comment or change.
namespace ReviewDocuments {

// The binder's documents in pre-order: neither folders nor resources, and
// outside the Trash folder unless `includeTrash`.
QList<BinderItem> documents(const ProjectModel &model, bool includeTrash = false);
// The same over a binder taken from the window (any thread): the top-level
// folder `trashFolder` is left out.
QList<BinderItem> documents(const BinderItem &root, const std::optional<QUuid> &trashFolder);

// The text with every run of white space (as "\s+" reads it) removed.
QString withoutWhitespace(QStringView text);

// Spaces and tabs trimmed from both ends (line breaks stay).
QString trimmedSpacesAndTabs(QStringView text);

// The author name stamped on new comments, replies, review stamps and
// changes: the "collaboratorName" preference trimmed, else the full name of
// the system account, else "Me".
QString collaboratorName(const Preferences &preferences);
// The full name of the account running the program ("" when it has none:
// an account whose name field holds only its login name, as a system's
// own accounts do, has none).
QString accountFullName();
// Who the comments and changes that name no one came from, in a file sent
// to a reviewer: the writer's name as collaboratorName finds it, else the
// manuscript's first author (`authors` ";"-separated), else "Velto".
QString senderName(const Preferences &preferences, const QString &authors);

// Saves the documents' current texts as snapshots with one label and one
// date, through the window's snapshot service when it has one, else straight
// into the project's snapshot store. False when one could not be saved.
bool snapshotDocuments(ProjectModel &model, const QList<QUuid> &documents, const QString &label);

} // namespace ReviewDocuments
} // namespace velto
