/*
 * Appends captured text to the project's Inbox document and keeps a file of captures that wait for
 * a project. captureToInbox finds the Inbox or creates it, then joins the entry to its text
 * through JournalCapture. importPendingCaptures claims the waiting file by renaming it and passes
 * its contents to captureToInbox as one raw entry, because each capture was formatted before it
 * was added.
 */
#include "app/model/journal/InboxCapture.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderStructure.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/journal/JournalCapture.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto::InboxCapture {

namespace {

// The title must be exactly "Inbox", and folders and resources do not count. The ids below the
// Trash are collected first, so a deleted Inbox is passed over and a later match can win.
std::optional<QUuid> findInbox(const BinderItem &root)
{
    IdSet trashed;
    for (const BinderItem &top : root.children) {
        if (top.isFolder && top.title == u"Trash") {
            for (const auto &below : top.flattened(0))
                trashed.insert(below.first.id);
            break;
        }
    }
    for (const auto &entry : root.flattened(0)) {
        const BinderItem &item = entry.first;
        if (!item.isFolder && !item.isResource && item.title == u"Inbox" && !trashed.contains(item.id))
            return item.id;
    }
    return std::nullopt;
}

// Writes the file first, then adds the item to the tree and saves the manifest, so the manifest
// does not name a file that was never attempted.
std::optional<QUuid> createInbox(ProjectModel &model)
{
    if (model.projectURL().isEmpty())
        return std::nullopt;
    BinderItem inbox(QUuid::createUuid(), QStringLiteral("Inbox"), false, std::nullopt, false, false, false,
                     QString(), QString(), QString(), QString(), QString(), false, 0, false, false, QString(),
                     QString(), false, false, {});
    // Needs the item's id, so the name is filled in after the item is built.
    inbox.fileName =
        NewDocumentFiles::uniqueFileName(model, QStringLiteral("Inbox"), inbox.id, QStringLiteral("md"), true);
    NewDocumentFiles::writeNewText(QStringLiteral("# Inbox\n"),
                                   QDir(model.projectURL()).filePath(model.draftFolderName() + u'/' + *inbox.fileName));
    // The tree is changed on a copy and set back whole; dropping the index afterwards lets
    // captureToInbox look up the new id.
    BinderItem root = model.root();
    // Without a draft container the Inbox becomes the first item of the root.
    if (const std::optional<qsizetype> draft = BinderStructure::draftContainerIndex(root.children))
        root.children[*draft].children.append(inbox);
    else
        root.children.insert(0, inbox);
    model.setRoot(root);
    model.invalidateTreeIndex();
    if (model.services().writeManifest)
        model.services().writeManifest();
    return inbox.id;
}

} // namespace

void captureToInbox(ProjectModel &model, const QString &captured, bool raw)
{
    std::optional<QUuid> inbox = findInbox(model.root());
    if (!inbox)
        inbox = createInbox(model);
    // Covers both a project without a folder, where createInbox gives nothing, and an id the model
    // cannot find.
    if (!inbox || !model.itemWithID(*inbox))
        return;
    const QString entry = raw ? captured + u'\n'
                              : JournalCapture::formatEntry(
                                    captured, JournalCapture::inboxTemplate(model.preferences()), model.now());
    model.setDocumentText(JournalCapture::appendEntry(entry, model.documentText(*inbox)), *inbox);
    model.editTicker().bump();
    model.showNotice(QCoreApplication::translate("InboxCapture", "Captured to Inbox"), QStringLiteral("tray.and.arrow.down"));
}

QString pendingCapturesPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Velto/PendingCaptures.md"));
}

bool addPendingCapture(const QString &entry, const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    // Appended in one write, never through a link, private to the writer.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const QByteArray bytes = entry.toUtf8();
    // A write that stored only part of the bytes counts as a failure.
    const bool written = ::write(descriptor, bytes.constData(), size_t(bytes.size())) == bytes.size();
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return written && synced;
}

bool importPendingCaptures(ProjectModel &model, const QString &path)
{
    // Checked before the file is touched, so the captures go on waiting until a project with a
    // folder opens.
    if (model.projectURL().isEmpty() || model.isSingleFile())
        return false;
    const QFileInfo info(path);
    if (!info.exists() || info.isSymLink() || !info.isFile())
        return false;
    // The random suffix, as in "PendingCaptures.md.importing-1a2b3c4d", keeps the name apart from
    // one left by an earlier import.
    const QString taken = path + QStringLiteral(".importing-")
                          + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    // If the rename fails, the waiting file keeps its name and nothing is filed.
    if (!QFile::rename(path, taken))
        return false;
    QFile file(taken);
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll()).trimmed();
    file.close();
    if (text.isEmpty()) {
        // Blank: put back unless a new capture started a file meanwhile.
        if (!QFile::exists(path))
            QFile::rename(taken, path);
        else
            QFile::remove(taken);
        return false;
    }
    // Raw, since applying the Inbox template again would put a second date and bullet before
    // entries that already have them.
    captureToInbox(model, text, true);
    QFile::remove(taken);
    return true;
}

} // namespace velto::InboxCapture
