/*
 * Copies a chosen file to the path a binder entry already names, checking in turn the entry, the
 * target path, whether that place is free, and the source. A check that fails ends the attempt
 * before the copy. The model supplies the entry and the project folder and carries the messages;
 * the entry itself is not edited here.
 */
#include "app/reading/research/ResearchRelink.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/model/project/ProjectModel.h"

#include <QFile>
#include <QFileInfo>

namespace velto::ResearchRelink {

Outcome restore(ProjectModel &model, const QUuid &item, const QString &chosen)
{
    const std::optional<BinderItem> entry = model.itemWithID(item);
    // Without a project folder or a recorded file name there is no place to build, so this ends
    // silently; the other outcomes each show a message.
    if (!entry || !entry->isResource || !entry->fileName || entry->fileName->isEmpty() || model.projectURL().isEmpty())
        return Outcome::notAnEntry;
    // The entry's own place, inside the project only; the folders on the
    // way are made.
    const Result<QString> target = PathGuard::prepareWrite(model.projectURL(), *entry->fileName);
    if (!target) {
        model.presentError(QObject::tr("Couldn't copy the file: %1").arg(target.error()));
        return Outcome::failed;
    }
    // Tested before the chosen file, so an occupied place gives alreadyThere even when the choice
    // is unusable too. A folder at that path also counts as occupied.
    if (QFileInfo::exists(*target)) {
        model.showNotice(QObject::tr("A file is already back at that place — nothing was replaced."),
                         QStringLiteral("exclamationmark.triangle"));
        return Outcome::alreadyThere;
    }
    // False for a folder as well as for a path that no longer exists.
    if (!QFileInfo(chosen).isFile()) {
        model.presentError(QObject::tr("Couldn't copy the file: the chosen file is not a regular file."));
        return Outcome::failed;
    }
    if (const Status copied = AtomicFile::copyNew(chosen, *target); !copied) {
        model.presentError(QObject::tr("Couldn't copy the file: %1").arg(copied.error()));
        return Outcome::failed;
    }
    model.showNotice(QObject::tr("Restored %1").arg(Unicode::quotedName(entry->title)),
                     QStringLiteral("arrow.uturn.backward"));
    return Outcome::restored;
}

} // namespace velto::ResearchRelink
