#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QUuid>

#include <optional>

namespace velto {

class ProjectModel;

// Copies of binder items dropped as copies: fresh identifiers for the item
// and everything below it, fresh files written next to the source files
// (the next manifest write moves them to their places).
namespace CopyItems {

// Copies the item into `folderID`, else right after `siblingID`, else at the
// end of the binder; selects the copy and saves the manifest.
std::optional<QUuid> copyItem(ProjectModel &model, const QUuid &id, const std::optional<QUuid> &folderID,
                              const std::optional<QUuid> &siblingID);

// The deep copy; writes the copies' files as a side effect.
BinderItem deepCopyItem(ProjectModel &model, const BinderItem &item);

} // namespace CopyItems

} // namespace velto
