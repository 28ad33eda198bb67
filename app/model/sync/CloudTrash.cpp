/*
 * Moves files into the trash folder beside the working copy and puts them back on request. keep
 * moves a file, then notes its origin, title and kind in one JSON file, keyed by the entry's name
 * in the trash. list joins the folder's entries with those notes; restore takes one such item,
 * finds a free path, moves it and files it in the binder. The folder decides what exists: a note
 * without an entry is not listed, and an entry without a note is described from its name.
 */
#include "app/model/sync/CloudTrash.h"
#include "app/model/sync/ProjectSyncHost.h"

#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/research/ResearchPlacement.h"
#include "app/model/sync/ServerPaths.h"

#include "VeltoCore/cloud/ServerErrors.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/sync/SyncTrash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace velto::CloudTrash {

namespace {

QString originsFile(const QString &container)
{
    return QDir(folder(container)).filePath(QLatin1StringView(originsFileName));
}

// A file that is missing, malformed or over 16 MiB gives an empty object, so callers go on as if
// nothing had been noted.
QJsonObject readOrigins(const QString &container)
{
    QFile file(originsFile(container));
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Replaces the whole file. A failure is passed over: the move has already happened by then, and an
// entry without a note can still be listed.
void writeOrigins(const QString &container, const QJsonObject &origins)
{
    (void)AtomicFile::write(originsFile(container), QJsonDocument(origins).toJson(QJsonDocument::Compact));
}

// "a.png" gives "a 2.png", "a 3.png"…; a name without extension "a 2".
QString numbered(const QString &relative, int number)
{
    // The name is split at its first dot and the folder is kept: "Research/a.tar.gz" with 2 gives
    // "Research/a 2.tar.gz".
    const QFileInfo info(relative);
    const QString folder = relative.contains(u'/') ? relative.section(u'/', 0, -2) + u'/' : QString();
    const QString suffix = info.completeSuffix().isEmpty() ? QString() : u'.' + info.completeSuffix();
    return folder + info.baseName() + u' ' + QString::number(number) + suffix;
}

// Needs at least one title. Only the first two are named: five titles give two names and a count
// of 3 others.
QString quotedList(const QStringList &titles)
{
    QStringList quoted;
    for (const QString &title : titles.mid(0, 2))
        quoted.append(Unicode::quotedName(title));
    if (titles.size() == 1)
        return quoted.first();
    if (titles.size() == 2)
        return QCoreApplication::translate("CloudTrash", "%1 and %2").arg(quoted[0], quoted[1]);
    const int others = int(titles.size() - 2);
    return QCoreApplication::translate("CloudTrash", "%1, %2 and %n other(s)", nullptr, others).arg(quoted[0], quoted[1]);
}

} // namespace

QString folder(const QString &container)
{
    return SyncTrash::folder(container);
}

Result<QString> keep(const QString &container, const QString &file, const QString &origin, const QString &title,
                     bool resource)
{
    Result<QString> moved = SyncTrash::moveToTrash(file, container);
    if (!moved)
        return moved;
    QJsonObject origins = readOrigins(container);
    // Noted after the move, so a failed move leaves no note. The key is the name the entry got in
    // the trash, by which list and restore look it up.
    origins.insert(QFileInfo(moved.value()).fileName(),
                   QJsonObject{{QStringLiteral("origin"), origin},
                               {QStringLiteral("title"), title},
                               {QStringLiteral("resource"), resource}});
    writeOrigins(container, origins);
    return moved;
}

QList<Kept> list(const QString &container)
{
    const QJsonObject origins = readOrigins(container);
    QList<Kept> kept;
    for (const SyncTrash::Entry &entry : SyncTrash::items(container)) {
        const QString name = QFileInfo(entry.path).fileName();
        const QJsonObject noted = origins.value(name).toObject();
        Kept item;
        item.file = entry.path;
        item.origin = noted.value(QStringLiteral("origin")).toString();
        // Without a note the entry's name after its time stamp.
        const QString plain = name.section(u' ', 2);
        // The section above drops the first two space-separated parts: "DAY TIME Old map.png"
        // gives "Old map.png". A name with fewer than three parts is used whole.
        item.title = noted.value(QStringLiteral("title")).toString(plain.isEmpty() ? name : plain);
        // Without a note the extension decides: "Notes.MD" is a document, "map.png" a resource.
        item.resource = noted.contains(QStringLiteral("resource"))
                            ? noted.value(QStringLiteral("resource")).toBool()
                            : !name.endsWith(QStringLiteral(".md"), Qt::CaseInsensitive);
        item.bytes = entry.bytes;
        item.modified = entry.modified;
        kept.append(item);
    }
    return kept;
}

QString destination(const QString &projectFolder, const Kept &kept, const QString &draftFolderName)
{
    QString relative = kept.origin;
    // The origin comes from a file on disk, so it is used only when namesProjectFile accepts it.
    // Otherwise kind and name make the path: an entry whose plain name is "map.png" goes to
    // "Research/map.png" as a resource.
    if (relative.isEmpty() || !ServerPaths::namesProjectFile(relative)) {
        const QString plain = QFileInfo(kept.file).fileName().section(u' ', 2);
        const QString name = plain.isEmpty() ? QFileInfo(kept.file).fileName() : plain;
        relative = (kept.resource ? QStringLiteral("Research") : draftFolderName) + u'/' + name;
    }
    // Each try numbers the first path, not the previous try: with "Draft/Scene.md" and
    // "Draft/Scene 2.md" taken, the result is "Draft/Scene 3.md". Nothing is reserved; the path
    // was free only when looked at.
    QString candidate = relative;
    for (int number = 2; QFileInfo::exists(QDir(projectFolder).filePath(candidate)); ++number)
        candidate = numbered(relative, number);
    return candidate;
}

Result<QUuid> restore(ProjectModel &model, const QString &container, const Kept &kept)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return Failure{QCoreApplication::translate("CloudTrash", "No project is open to put it back into.")};
    if (!QFileInfo(kept.file).isFile())
        return Failure{QCoreApplication::translate("CloudTrash", "%1 is no longer in the trash beside the project.").arg(Unicode::quotedName(kept.title))};
    const QString relative = destination(project, kept, model.draftFolderName());
    const Result<QString> target = PathGuard::prepareWrite(project, relative);
    if (!target)
        return Failure{target.error()};
    // QFile::rename does not overwrite: if the name was taken after destination looked, this fails
    // and the entry stays in the trash.
    if (!QFile::rename(kept.file, target.value()))
        return Failure{QCoreApplication::translate("CloudTrash", "%1 could not be moved back into the project.").arg(Unicode::quotedName(kept.title))};
    QJsonObject origins = readOrigins(container);
    // The note goes only after the move, so a restore that failed earlier can be tried again with
    // its origin and title.
    origins.remove(QFileInfo(kept.file).fileName());
    writeOrigins(container, origins);

    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = kept.title;
    item.isResource = kept.resource;
    // Documents of the manuscript folder name their file alone, as the
    // binder's own do.
    const QString draftPrefix = model.draftFolderName() + u'/';
    // Only a file directly in the manuscript folder is shortened: if that folder is "Draft",
    // "Draft/Scene.md" becomes "Scene.md", while "Draft/Part/Scene.md" stays whole, as does the
    // path of a resource.
    const bool inDraft = relative.startsWith(draftPrefix) && !relative.mid(draftPrefix.size()).contains(u'/');
    item.fileName = !kept.resource && inDraft ? relative.mid(draftPrefix.size()) : relative;
    std::optional<QUuid> parent;
    if (kept.resource) {
        parent = ResearchPlacement::researchFolderID(model.root());
    } else if (const std::optional<BinderItem> draft = BinderItem::draftContainer(model.root().children)) {
        parent = draft->id;
    }
    // New to the server, whatever name it had there before it was deleted.
    if (!kept.resource) {
        if (const std::optional<QString> path = ServerPaths::of(item, model.draftFolderName()))
            model.syncHost().noteGoneFromServer(*path);
    }
    NewDocumentFiles::appendInto(model, parent, item);
    NewDocumentFiles::finishNewItem(model, item.id);
    return item.id;
}

// Needs at least one title, as quotedList does. One and several have whole sentences of their own,
// because verb and noun change with the number.
QString documentsKeptText(const QStringList &titles, const QString &trashFolder)
{
    const QString folder = QDir::toNativeSeparators(trashFolder);
    const QString putBack = MenuPaths::path({"Project", "Files Deleted on Velto Cloud…"});
    if (titles.size() == 1)
        return QCoreApplication::translate("CloudTrash",
                                           "%1 was deleted for good on Velto Cloud (emptied from the Trash elsewhere). "
                                           "This computer\u2019s copy is kept in \u201C%2\u201D: %3 puts it back.")
            .arg(quotedList(titles), folder, putBack);
    return QCoreApplication::translate("CloudTrash",
                                       "%1 were deleted for good on Velto Cloud (emptied from the Trash elsewhere). "
                                       "This computer\u2019s copies are kept in \u201C%2\u201D: %3 puts them back.")
        .arg(quotedList(titles), folder, putBack);
}

// Passing the values to one arg call fills the places in a single pass, so a "%2" inside a file
// name is left as it is.
QString resourceKeptText(const QString &name, qint64 bytes, const QString &trashFolder)
{
    return QCoreApplication::translate("CloudTrash",
                                       "%1 (%2) was deleted on Velto Cloud. This computer\u2019s copy was moved to the "
                                       "trash beside the project instead of being erased: \u201C%3\u201D. %4 puts it back.")
        .arg(Unicode::quotedName(name), fileSizeText(bytes), QDir::toNativeSeparators(trashFolder),
             MenuPaths::path({"Project", "Files Deleted on Velto Cloud…"}));
}

} // namespace velto::CloudTrash
