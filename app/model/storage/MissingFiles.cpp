/*
 * Matches binder items whose files are gone against the files no item names, and words the result
 * for the writer. relink() works in passes that must keep their order: it walks the whole binder
 * to learn which names are used and which items lack a file, lists the unused files, gathers
 * candidates for every such item, and only then links. The last decision needs the candidates of
 * all items, since a file wanted by two of them goes to neither. Linking changes the caller's
 * items in memory; nothing on disk is moved or written. The two notice functions only read the
 * Outcome that relink() returns.
 */
#include "app/model/storage/MissingFiles.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/ResearchNaming.h"
#include "VeltoCore/history/VersionVault.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/storage/ProjectFiles.h"
#include "app/model/storage/StorageFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <vector>

namespace velto::MissingFiles {

namespace {

const QStringList documentFolders{QStringLiteral("Draft"), QStringLiteral("Content")};

// The name a document's file is known by in the project: a bare name from
// an older project lies in "Draft/" (or in "Content/").
QStringList layoutNames(const QString &fileName)
{
    if (ProjectFiles::hasLayoutPrefix(fileName))
        return {fileName};
    // The order matters: relink() reports the first name as the missing one, so a bare "a.md" is
    // reported as "Draft/a.md".
    return {QStringLiteral("Draft/") + fileName, QStringLiteral("Content/") + fileName};
}

bool ownsAFile(const BinderItem &item)
{
    // An absolute path is not a name within the project's layout, so such an item is neither
    // looked for nor reported.
    return !item.isFolder && !item.isResource && item.fileName && !item.fileName->isEmpty()
           && !item.fileName->startsWith(u'/');
}

// The regular files below the document folders, relative to the project,
// links never followed.
QStringList documentFiles(const QString &projectFolder)
{
    QStringList files;
    for (const QString &folder : documentFolders) {
        const QString root = QDir(projectFolder).filePath(folder);
        // The iterator's NoSymLinks filter applies to the entries below the root, not to the root
        // itself, so a linked document folder has to be turned away here.
        if (!QFileInfo(root).isDir() || QFileInfo(root).isSymLink())
            continue;
        // Hidden lets files through that are hidden by an attribute; those hidden by a leading dot
        // are dropped in the loop.
        QDirIterator it(root, QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            if (!info.isFile() || info.isSymLink() || ScratchFiles::isScratch(info.fileName())
                || info.fileName().startsWith(u'.'))
                continue;
            // Relative names have the same form as those from layoutNames(), which lets relink()
            // compare the two as plain strings.
            files << QDir(projectFolder).relativeFilePath(path);
        }
    }
    return files;
}

// Whether a file's name carries the identifier: "-3b4c" before the
// extension, or the identifier's 32 digits anywhere in it.
bool namesIdentifier(const QString &relative, const QUuid &id)
{
    const QString hex = id.toString(QUuid::Id128).toLower();
    // Both sides are lower case, so "Draft/Storm-3B4C.md" gives "storm-3b4c" and matches an
    // identifier that begins with 3b4c. Only the last extension is cut off.
    const QString stem = QFileInfo(relative).completeBaseName().toLower();
    return stem.endsWith(u'-' + hex.left(4)) || stem.contains(hex);
}

} // namespace

Outcome relink(QList<BinderItem> &items, const QString &projectFolder)
{
    Outcome outcome;
    // An empty path would make QDir stand for the current directory, and files unrelated to the
    // project would be searched.
    if (projectFolder.isEmpty())
        return outcome;
    // Which documents have no file, and which names the binder uses.
    struct Absent {
        // Points into the caller's tree. This holds because no list gains or loses an item between
        // the walk and the linking; only fileName is assigned.
        BinderItem *item;
        QString missing;
    };
    std::vector<Absent> absent;
    QSet<QString> named;
    std::vector<QList<BinderItem> *> stack{&items};
    while (!stack.empty()) {
        QList<BinderItem> *list = stack.back();
        stack.pop_back();
        for (BinderItem &item : *list) {
            if (!item.children.isEmpty())
                stack.push_back(&item.children);
            if (!ownsAFile(item))
                continue;
            const QStringList names = layoutNames(*item.fileName);
            bool present = false;
            for (const QString &name : names) {
                // Both possible places of a bare name count as used, even when just one exists, so
                // neither file can be given to another document.
                named.insert(name);
                present = present || ProjectFiles::entryExists(QDir(projectFolder).filePath(name));
            }
            if (!present && item.fileName)
                absent.push_back({&item, names.first()});
        }
    }
    // With every file in place, the usual case, neither the folders nor the version history are
    // read.
    if (absent.empty())
        return outcome;

    QStringList unused;
    for (const QString &file : documentFiles(projectFolder))
        if (!named.contains(file))
            unused << file;

    // The candidates of each document, and how many documents each file may be.
    std::vector<QStringList> candidates(absent.size());
    std::vector<bool> byText(absent.size(), false);
    QHash<QString, int> claims;
    const VersionVault vault(projectFolder);
    for (size_t i = 0; i < absent.size(); ++i) {
        const BinderItem &item = *absent[i].item;
        for (const QString &file : std::as_const(unused))
            if (namesIdentifier(file, item.id))
                candidates[i] << file;
        // Text is compared only when no name matched, so a match by name always goes before one by
        // content.
        if (candidates[i].isEmpty()) {
            // The newest copy the history kept of the missing name.
            const QList<VersionEntry> versions = vault.versions(QFileInfo(absent[i].missing).fileName());
            const VersionEntry *newest = nullptr;
            for (const VersionEntry &entry : versions)
                if (!newest || entry.date > newest->date)
                    newest = &entry;
            const std::optional<QByteArray> kept = newest ? VersionVault::data(*newest) : std::nullopt;
            // An empty copy proves nothing: it would match every empty file.
            if (kept && !kept->isEmpty()) {
                for (const QString &file : std::as_const(unused)) {
                    const QString path = QDir(projectFolder).filePath(file);
                    // Comparing sizes first spares reading files that cannot be equal.
                    if (QFileInfo(path).size() != kept->size())
                        continue;
                    if (StorageFiles::readRegularFile(path) == kept)
                        candidates[i] << file;
                }
                byText[i] = !candidates[i].isEmpty();
            }
        }
        // Every candidate counts, also those of a document that has several. If A may be x or y
        // and B may only be x, x has two claims and B is not linked either.
        for (const QString &file : std::as_const(candidates[i]))
            ++claims[file];
    }
    for (size_t i = 0; i < absent.size(); ++i) {
        BinderItem &item = *absent[i].item;
        // Both conditions are needed: the first rules out several files for one document, the
        // second several documents for one file. Four identifier digits can be shared by two
        // documents, so a name match alone is not proof.
        if (candidates[i].size() == 1 && claims.value(candidates[i].first()) == 1) {
            const QString found = candidates[i].first();
            outcome.relinked.append({item.id, item.title, absent[i].missing, found, byText[i]});
            item.fileName = found;
            continue;
        }
        // Nothing tells which file it is: the unused files are offered,
        // never linked unasked.
        QStringList offered = candidates[i];
        // These are merely the first unused files in the order they were listed, not likely
        // matches.
        if (offered.isEmpty())
            offered = unused.mid(0, offeredAtMost);
        outcome.missing.append({item.id, item.title, absent[i].missing, offered});
    }
    return outcome;
}

std::optional<QString> relinkedNotice(const Outcome &outcome)
{
    if (outcome.relinked.isEmpty())
        return std::nullopt;
    // A single document is named with its old and new place; for more, only their number is told.
    if (outcome.relinked.size() == 1) {
        const Relinked &one = outcome.relinked.first();
        return QCoreApplication::translate("MissingFiles",
                                           "The file of %1 was not at %2: it was found as %3 and linked again; its "
                                           "name follows the title as before.")
            .arg(Unicode::quotedName(one.title), Unicode::quotedName(one.missing), Unicode::quotedName(one.found));
    }
    return QCoreApplication::translate("MissingFiles",
                                       "%n document(s) whose files were renamed or moved outside Velto Writer were "
                                       "found and linked again.",
                                       nullptr, int(outcome.relinked.size()));
}

QString missingNotice(const Missing &missing)
{
    // relink() falls back on the unused files, so its list is empty only when the document folders
    // hold no unused file at all.
    if (missing.candidates.isEmpty())
        return QCoreApplication::translate("MissingFiles",
                                           "The file of %1 is missing (%2): it opens empty, and its text is not in "
                                           "the project folder. Nothing of the project was moved or deleted.")
            .arg(Unicode::quotedName(missing.title), Unicode::quotedName(missing.missing));
    if (missing.candidates.size() == 1)
        return QCoreApplication::translate("MissingFiles", "The file of %1 is missing (%2); %3 may be it.")
            .arg(Unicode::quotedName(missing.title), Unicode::quotedName(missing.missing),
                 Unicode::quotedName(missing.candidates.first()));
    // translate() puts the number in for %n before arg() runs. The one arg() call fills all places
    // together, so a title that itself contains "%2" is left as it is.
    return QCoreApplication::translate("MissingFiles",
                                       "The file of %1 is missing (%2); %n files may be it, the first %3.", nullptr,
                                       int(missing.candidates.size()))
        .arg(Unicode::quotedName(missing.title), Unicode::quotedName(missing.missing),
             Unicode::quotedName(missing.candidates.first()));
}

} // namespace velto::MissingFiles
