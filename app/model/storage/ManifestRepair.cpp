#include "app/model/storage/ManifestRepair.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/storage/ProjectFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <vector>

namespace velto::ManifestRepair {

namespace {

// The name a document's file is known by in the project: a bare name from
// an older project lies in "Draft/".
QString layoutName(const QString &fileName)
{
    return ProjectFiles::hasLayoutPrefix(fileName) || fileName.startsWith(u'/') ? fileName
                                                                                : QStringLiteral("Draft/") + fileName;
}

// A file of its own for `item`, beside the shared one, holding the shared
// text when it can be read; the item's new name, or nothing.
std::optional<QString> separateFile(const BinderItem &item, const QString &projectFolder)
{
    if (projectFolder.isEmpty() || !item.fileName)
        return std::nullopt;
    const QString shared = layoutName(*item.fileName);
    if (!PathGuard::isSafeRelativePath(shared))
        return std::nullopt;
    const QFileInfo info(shared);
    const QString folder = info.path() == u"." ? QString() : info.path() + u'/';
    const QString extension = info.suffix().isEmpty() ? QStringLiteral("md") : info.suffix();
    const QString fragment = item.id.toString(QUuid::WithoutBraces).toUpper().left(8);
    const QString own = folder + info.completeBaseName() + u' ' + fragment + u'.' + extension;
    const std::optional<QByteArray> text = BoundedRead::bytesInside(projectFolder, shared);
    if (!text)
        return own; // nothing to copy: an empty document of its own
    const Result<QString> target = PathGuard::prepareWrite(projectFolder, own);
    if (!target)
        return std::nullopt;
    AtomicFile::Options options;
    options.refuseExisting = true;
    if (!AtomicFile::write(*target, *text, options))
        return std::nullopt;
    return own;
}

// Identifiers come from whoever wrote the manifest: a set keyed by Qt's
// own hash of them could be made to collide on every item.
IdSet reservedSet(const QList<QUuid> &reserved)
{
    IdSet seen;
    for (const QUuid &id : reserved)
        seen.insert(id);
    return seen;
}

bool ownsAFile(const BinderItem &item)
{
    return item.fileName && !item.fileName->isEmpty() && !item.isResource;
}

// Whether repair would change anything, read without writing to the tree:
// a binder shared with another copy (the manifest as read) stays shared.
bool needsRepair(const QList<BinderItem> &items, const QList<QUuid> &reserved)
{
    IdSet seen = reservedSet(reserved);
    QSet<QString> files;
    bool needed = false;
    BinderItem::forEachInPreorder(items, [&](const BinderItem &item) {
        if (needed)
            return;
        const qsizetype seenBefore = seen.size();
        seen.insert(item.id);
        if (item.id.isNull() || seen.size() == seenBefore) {
            needed = true;
            return;
        }
        if (ownsAFile(item)) {
            const qsizetype filesBefore = files.size();
            files.insert(layoutName(*item.fileName));
            needed = files.size() == filesBefore;
        }
    });
    return needed;
}

} // namespace

Outcome repair(QList<BinderItem> &items, const QString &projectFolder, const QList<QUuid> &reserved)
{
    Outcome outcome;
    if (!needsRepair(std::as_const(items), reserved))
        return outcome;
    IdSet seen = reservedSet(reserved);
    QSet<QString> files;
    struct Frame {
        QList<BinderItem> *list;
        qsizetype index;
    };
    std::vector<Frame> stack{{&items, 0}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.index >= top.list->size()) {
            stack.pop_back();
            continue;
        }
        BinderItem &item = (*top.list)[top.index++];
        if (item.id.isNull() || seen.contains(item.id)) {
            item.id = QUuid::createUuid();
            ++outcome.newIdentifiers;
        }
        seen.insert(item.id);
        if (ownsAFile(item)) {
            const QString name = layoutName(*item.fileName);
            if (files.contains(name)) {
                if (const std::optional<QString> own = separateFile(item, projectFolder)) {
                    item.fileName = *own;
                    files.insert(*own);
                    ++outcome.separatedFiles;
                }
            } else {
                files.insert(name);
            }
        }
        if (!item.children.isEmpty())
            stack.push_back({&item.children, 0});
    }
    return outcome;
}

std::optional<QString> notice(const Outcome &outcome)
{
    if (!outcome.changed())
        return std::nullopt;
    const QString identifiers =
        QCoreApplication::translate("ManifestRepair", "%n item(s) under an identifier another item already had", nullptr, int(outcome.newIdentifiers));
    const QString files = QCoreApplication::translate("ManifestRepair", "%n document(s) sharing a file with another", nullptr, int(outcome.separatedFiles));
    const QString listed = outcome.newIdentifiers > 0 && outcome.separatedFiles > 0
                               ? QCoreApplication::translate("ManifestRepair", "%1 and %2").arg(identifiers, files)
                               : (outcome.newIdentifiers > 0 ? identifiers : files);
    return QCoreApplication::translate("ManifestRepair", "This project's binder listed %1. They were given their own identity and file, each holding the "
              "text it showed, so typing in one never changes another.")
        .arg(listed);
}

} // namespace velto::ManifestRepair
