#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BoardSidecar.h"

#include <QSet>
#include <QString>
#include <optional>

// The files that board objects point at: their project-relative paths, the
// check that keeps a path inside the project, and the move of files from
// the old "Board Assets" folder into "Research".
namespace velto::BoardAssets {

// The first binder item (depth first) whose file is the object's
// project-relative path; none for an object without a file or with an old
// bare name. With `resourcesOnly`, Research items only.
std::optional<BinderItem> binderItemForFile(const BinderItem &root, const BoardItem &object, bool resourcesOnly);

// Older projects name a file of "Board Assets" by its bare name.
QString projectRelativePath(const QString &fileName);
// The project-relative paths that the objects of every board use.
QSet<QString> assetPaths(const BoardSidecar::BoardMap &boards);
// False for a path that is empty, absolute, holds a backslash, or has "."
// or ".." as a component: such a path is never read, uploaded, pulled or
// deleted.
bool isSafePath(const QString &relativePath);
// `name` when nothing in `folder` has it, else "stem-2.ext", "stem-3.ext", …
QString freeName(const QString &folder, const QString &name);
// Moves the files that objects name by a bare name from "Board Assets" into
// "Research" (under a free name), points the objects at their new paths
// and removes "Board Assets" once only hidden entries remain. True when an
// object changed. File errors leave the objects as they were.
bool migrate(const QString &projectFolder, BoardSidecar::BoardMap &boards);

} // namespace velto::BoardAssets
