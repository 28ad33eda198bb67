#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QDateTime>
#include <QString>

namespace velto::DesktopTrash {

// The user's trash folder of the freedesktop.org trash: "Trash" in
// $XDG_DATA_HOME (~/.local/share when unset).
QString homeTrashFolder();

// Moves a file or folder (a link as the link itself) into the trash
// folder's "files", with its ".trashinfo" record (original path, deletion
// date) in "info", so the desktop's trash can put it back. Nothing is
// deleted: when the move fails the item stays where it was. Returns the
// path it now has.
Result<QString> moveToTrash(const QString &path, const QString &trashFolder = homeTrashFolder(),
                            const QDateTime &now = QDateTime::currentDateTime());

} // namespace velto::DesktopTrash
