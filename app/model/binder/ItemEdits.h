#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QPointF>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The one-field changes of a binder item that the binder rows, metadata
// menus, inspector, outliner and corkboard make. Each edit changes only its
// field(s); `apply` finds the item by identifier, changes it, publishes the
// tree and writes the manifest.
namespace ItemEdits {

using Edit = std::function<void(BinderItem &)>;

Edit toggleIncludeInCompile();
Edit setIncludeInCompile(bool value);
Edit toggleUnnumberedHeading();
Edit toggleUnlistedHeading();
Edit setSectionPrefix(const QString &value);
Edit setSectionSuffix(const QString &value);
Edit setStatus(const QString &value);
Edit setLabel(const QString &value);
// Both coordinates from the point, or both cleared without one.
Edit setBoardPosition(const std::optional<QPointF> &point);

Edit setTitle(const QString &value);
Edit setNotes(const QString &value);
Edit setSynopsis(const QString &value);
Edit setSectionType(const QString &value);
Edit clearTarget();
// A negative goal is stored as none (0).
Edit setTarget(qint64 words);
Edit setFileName(const QString &value);
Edit setFolderFlag(bool value);
Edit makeFileBackedDocument(const QString &fileName);

// False, with nothing changed or written, when no item has the identifier.
bool apply(ProjectModel &model, const QUuid &id, const Edit &edit);
// The same edit of several items as one change: the manifest is written
// once, after the last, when any item was found. The number found.
qsizetype applyAll(ProjectModel &model, const QList<QUuid> &ids, const Edit &edit);

} // namespace ItemEdits
} // namespace velto
