/*
 * Brings files and folder trees into the project's research material in three steps: the model is
 * read into a snapshot, the files are copied using that snapshot alone, and the outcome is put
 * into the model. importResearchFiles hands the copying to an import job, which gets back a
 * function that applies the outcome. Copier goes down folders by recursion between importList,
 * importOne and importFolder, while one Outcome gathers new items, restored files, duplicates and
 * failures. A file that fails adds a message and the others go on.
 */
#include "app/model/research/ResearchImport.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/ResearchNaming.h"
#include "app/model/imports/ImportFiles.h"
#include "app/model/imports/ImportJobs.h"
#include "app/model/media/ImageDecoding.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/research/ResearchPlacement.h"
#include "app/model/research/ResearchUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto::ResearchImport {

namespace {

// A dropped folder tree deeper than this is not followed further down.
constexpr int deepestFolder = 128;
// The alert lists this many failures; the rest are counted.
constexpr int failuresListed = 5;

// Without a slash lastIndexOf gives -1, so the whole string is returned.
QString lastComponent(const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// "Research/Maps/a.png" gives "Research/Maps"; a name without a slash gives an empty string.
// Snapshot lists are keyed by this, and takenNames looks them up by the same project-relative
// folder.
QString folderPart(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// The regular files below the paths, counted for the progress bar the
// way the copy will walk them (links inside folders are never followed).
qint64 countFiles(const QStringList &paths, bool dropped, int depth)
{
    qint64 count = 0;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isSymLink() && !dropped)
            continue;
        // At the depth limit a folder is neither entered nor counted, matching importFolder, which
        // makes its entry but copies nothing from it.
        if (info.isDir() && depth < deepestFolder) {
            QStringList children;
            for (const QFileInfo &entry : ImportFiles::visibleEntries(path))
                children.append(entry.absoluteFilePath());
            count += countFiles(children, false, depth + 1);
        } else if (info.isFile()) {
            ++count;
        }
    }
    return count;
}

// Does the copying for one import. It holds references to the snapshot, the progress and the
// outcome, so all three must outlive it.
class Copier {
public:
    // The duplicate finder starts from the entries the binder already had and grows with each file
    // copied or restored, so the same content met twice in one import is copied once and then
    // reported as a duplicate.
    Copier(const Snapshot &snapshot, ImportProgress &progress, Outcome &outcome)
        : m_snapshot(snapshot), m_progress(progress), m_outcome(outcome), m_duplicates(snapshot.known)
    {
    }

    // Imports the paths into `folder` (project-relative), appending the
    // new items to `into`; the last item touched, if any.
    std::optional<QUuid> importList(const QStringList &paths, const QString &folder, bool nests, bool dropped,
                                    QList<BinderItem> &into, int depth)
    {
        // The folder is made (inside the project only, never through a
        // link that leads out); when it cannot be, the copies fail and say so.
        (void)PathGuard::sideFolder(m_snapshot.project, folder);
        // The result becomes the selection after the import, so a path that brings nothing leaves
        // the previous value standing.
        std::optional<QUuid> last;
        for (const QString &path : paths) {
            // Asked before each path at every level. After a cancel inside a folder, the levels
            // above stop in turn, and each still appends the folder it was filling, so files
            // already copied keep their entries.
            if (m_progress.isCancelled()) {
                m_outcome.cancelled = true;
                break;
            }
            if (const std::optional<QUuid> touched = importOne(path, folder, nests, dropped, into, depth))
                last = touched;
        }
        return last;
    }

private:
    std::optional<QUuid> importOne(const QString &path, const QString &folder, bool nests, bool dropped,
                                   QList<BinderItem> &into, int depth)
    {
        const QFileInfo info(path);
        const QString name = info.fileName();
        if (name.isEmpty() || ScratchFiles::isScratch(name))
            return std::nullopt;
        // A link inside a dropped folder is never followed: it could lead
        // anywhere on the disk. A dropped link brings the file it names.
        if (info.isSymLink() && !dropped)
            return std::nullopt;
        if (info.isDir())
            return importFolder(info, folder, nests, into, depth);
        // Neither a folder nor a regular file: either something special, such as a pipe, or a path
        // that vanished after it was dropped or listed.
        if (!info.isFile()) {
            fail(name, info.exists() ? QCoreApplication::translate("ResearchImport", "it is not a regular file.") : QCoreApplication::translate("ResearchImport", "it is gone."));
            return std::nullopt;
        }
        const std::optional<QUuid> touched = importFile(info, folder, into);
        // Advances for failed and duplicate files too, since countFiles counted them in the total.
        m_progress.advance();
        return touched;
    }

    std::optional<QUuid> importFolder(const QFileInfo &info, const QString &folder, bool nests,
                                      QList<BinderItem> &into, int depth)
    {
        // The canonical path is used so that a dropped link to a folder is compared, and listed,
        // by where it really leads.
        const QString source = info.canonicalFilePath();
        // A folder that holds the project would be copied into itself.
        if (PathGuard::isInside(source, m_snapshot.project)) {
            fail(info.fileName(), QCoreApplication::translate("ResearchImport", "the folder holds this project."));
            return std::nullopt;
        }
        // The binder folder is made even when the source is empty or all its files turn out to be
        // duplicates. Its id is the result unless something inside was touched later.
        BinderItem made = ResearchPlacement::researchSubfolder(info.fileName());
        std::optional<QUuid> last = made.id;
        if (depth < deepestFolder) {
            QStringList children;
            for (const QFileInfo &entry : ImportFiles::visibleEntries(source))
                children.append(entry.absoluteFilePath());
            if (!children.isEmpty()) {
                // The binder always mirrors the dropped tree, but the disk does so only when
                // `nests` is set. Otherwise Maps/Old/a.png is written straight into `folder`, and
                // takenNames keeps files of the same name from different subfolders apart.
                const QString inner =
                    nests ? folder + u'/' + ResearchPlacement::folderComponent(info.fileName()) : folder;
                if (const std::optional<QUuid> touched =
                        importList(children, inner, nests, false, made.children, depth + 1))
                    last = touched;
            }
        } else {
            fail(info.fileName(), QCoreApplication::translate("ResearchImport", "its folders lie too deep."));
        }
        into.append(made);
        return last;
    }

    std::optional<QUuid> importFile(const QFileInfo &info, const QString &folder, QList<BinderItem> &into)
    {
        // The title comes from the dropped name, while the content is read from the resolved path,
        // so a dropped link keeps its own name. canonicalFilePath is empty when the file no longer
        // exists, hence the fallback.
        const QString name = info.fileName();
        const QString source = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
        QString extension = ResearchNaming::safeExtension(info.suffix());
        // completeBaseName cuts only the last suffix: "notes.tar.gz" gives the title "notes.tar"
        // and the extension "gz".
        const QString titleStem = info.suffix().isEmpty() ? name : info.completeBaseName();
        const QString fileStem = ResearchNaming::safeStem(titleStem);

        // Stays empty when the image cannot be converted; the file is then copied as it is, with
        // its own extension.
        std::optional<QByteArray> png;
        if (ImageDecoding::convertibleImageExtensions().contains(extension))
            png = ImageDecoding::pngData(source);
        // The comparison uses the bytes that would be stored, so a converted image is matched by
        // its PNG data and not by its source file.
        std::optional<BinderItem> duplicate;
        if (png) {
            extension = QStringLiteral("png");
            duplicate = m_duplicates.duplicateOfData(*png);
        } else {
            duplicate = m_duplicates.duplicateOfFile(source);
        }
        // Returns the existing entry's id, so that dropping a file already present selects that
        // entry. Nothing is written and `into` gains nothing.
        if (duplicate) {
            m_outcome.duplicateNames.append(duplicate->fileName ? lastComponent(*duplicate->fileName)
                                                                : duplicate->title);
            return duplicate->id;
        }

        // Restoring is tried before a free name is sought, because takenNames also holds the names
        // of entries whose files are missing and would force a different name.
        const QString wanted = ResearchNaming::fileName(fileStem, extension);
        if (const std::optional<QUuid> restored = restoreMissing(folder + u'/' + wanted, source, png))
            return restored;

        // A reference into m_taken, used again after the write; nothing between may insert another
        // folder there, since a growing hash can move its values.
        QSet<QString> &taken = takenNames(folder);
        const QString finalName = ResearchNaming::versioned(
            fileStem, extension, [&taken](const QString &candidate) { return taken.contains(ResearchNaming::nameKey(candidate)); });
        const QString destination = QDir(m_snapshot.project).filePath(folder + u'/' + finalName);
        // The destination does not exist yet, so its folder is checked. This is also where a
        // folder that importList could not make inside the project is caught, as the result there
        // is dropped.
        if (!PathGuard::isInside(m_snapshot.project, QFileInfo(destination).absolutePath())) {
            fail(name, QCoreApplication::translate("ResearchImport", "its folder lies outside the project."));
            return std::nullopt;
        }
        // Only the plain copy can be interrupted partway; PNG data is already in memory and is
        // written in one go.
        const Status written = png ? ImportFiles::writeNew(destination, *png)
                                   : ImportFiles::copyNew(source, destination, [this] { return m_progress.isCancelled(); });
        if (!written) {
            fail(name, written.error());
            return std::nullopt;
        }
        // Recorded only after a successful write, so a failed copy does not use up the name. The
        // cached set stays true to the disk without listing the folder again.
        taken.insert(ResearchNaming::nameKey(finalName));
        BinderItem entry = ResearchPlacement::resourceEntry(ResearchUtilities::versionedTitle(titleStem, finalName),
                                                            folder + u'/' + finalName);
        m_duplicates.add(entry, destination);
        into.append(entry);
        ++m_outcome.copied;
        return entry.id;
    }

    // The entry with the wanted name whose file has gone missing takes
    // this file back, instead of a new entry.
    std::optional<QUuid> restoreMissing(const QString &wantedPath, const QString &source,
                                        const std::optional<QByteArray> &png)
    {
        // The lookup ignores case, so "Research/Map.PNG" can be restored by a file wanted as
        // "Research/map.png". It is written under the entry's own name, not the new one.
        for (const Snapshot::Candidate &candidate : m_snapshot.byLowerName.value(wantedPath.toLower())) {
            const QFileInfo existing(candidate.path);
            // exists() follows links and is false for a broken one, so the link test keeps the
            // restore from writing where a link stands.
            if (candidate.path.isEmpty() || existing.exists() || existing.isSymLink())
                continue;
            // A failed restore is not reported: importFile goes on and imports the file as a new
            // entry under a free name.
            if (!PathGuard::prepareWrite(m_snapshot.project, candidate.fileName))
                return std::nullopt;
            const Status written = png ? ImportFiles::writeNew(candidate.path, *png)
                                       : ImportFiles::copyNew(source, candidate.path);
            if (!written)
                return std::nullopt;
            // Keeps the old id, since the binder entry is still there and only its file was
            // missing. It is given to the duplicate finder but not to `into`, which would add it
            // to the binder twice.
            BinderItem entry = ResearchPlacement::resourceEntry(candidate.title, candidate.fileName);
            entry.id = candidate.id;
            m_duplicates.add(entry, candidate.path);
            m_outcome.restored.append({candidate.id, candidate.title});
            return candidate.id;
        }
        return std::nullopt;
    }

    // Lists a folder once per import and keeps the set; importFile adds each name it writes. Names
    // are stored as nameKey values, so lookups must use the same key.
    QSet<QString> &takenNames(const QString &folder)
    {
        auto found = m_taken.find(folder);
        if (found != m_taken.end())
            return *found;
        QSet<QString> names;
        const QDir dir(QDir(m_snapshot.project).filePath(folder));
        // Hidden entries and broken links are included, because they occupy a name even though an
        // import would not show them.
        for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            names.insert(ResearchNaming::nameKey(entry));
        // A name that a binder entry still gives, even when its file is
        // gone, is not handed to another file.
        for (const QString &entry : m_snapshot.binderNamesByFolder.value(folder))
            names.insert(ResearchNaming::nameKey(entry));
        return *m_taken.insert(folder, names);
    }

    void fail(const QString &name, const QString &reason)
    {
        m_outcome.failures.append(QCoreApplication::translate("ResearchImport", "Could not import “%1”: %2").arg(name, reason));
    }

    const Snapshot &m_snapshot;
    ImportProgress &m_progress;
    Outcome &m_outcome;
    ResearchDuplicateFinder m_duplicates;
    QHash<QString, QSet<QString>> m_taken;
};

// Seven failures give five lines and "…and 2 more."; five or fewer are all shown.
QString failureText(const QStringList &failures)
{
    QStringList shown = failures.mid(0, failuresListed);
    if (const int more = int(failures.size() - failuresListed); more > 0)
        shown.append(QCoreApplication::translate("ResearchImport", "…and %n more.", nullptr, more));
    return shown.join(u'\n');
}

} // namespace

// Collects everything the copy needs to know from the model, so that copyFiles can run without it.
Snapshot snapshot(ProjectModel &model, const std::optional<QUuid> &target)
{
    Snapshot taken;
    taken.project = model.projectURL();
    taken.targetFolder = ResearchPlacement::researchFolderPath(model, target);
    // Folders made for dropped folders get disk folders of their own when
    // the items land inside Research, where the binder and the disk agree.
    std::optional<QUuid> holder;
    if (target) {
        if (const std::optional<BinderItem> item = model.itemWithID(*target)) {
            if (item->isFolder)
                holder = item->id;
            else if (const std::optional<ItemLocation> location = model.locateItem(*target);
                     location && location->parentID != model.root().id)
                holder = location->parentID;
        }
    }
    // An item directly under the root gives no holder, and neither does a missing target; both
    // count as landing in Research.
    taken.nestsOnDisk = !holder || ResearchPlacement::isInResearch(model.root(), *holder);
    taken.known = ResearchDuplicateFinder::collectEntries(model);
    model.root().forEachDescendant([&](const BinderItem &item) {
        if (!item.fileName || item.fileName->isEmpty())
            return;
        // Covers every entry with a file name, not just resources, because any of them reserves
        // its name in that folder. Only resources can be restored, so byLowerName is narrower.
        taken.binderNamesByFolder[folderPart(*item.fileName)].append(lastComponent(*item.fileName));
        if (item.isResource && !item.isFolder) {
            const QString path = model.fileURL(item);
            if (!path.isEmpty())
                taken.byLowerName[item.fileName->toLower()].append({item.id, item.title, *item.fileName, path});
        }
    });
    return taken;
}

// Takes no model and reports only through the outcome. The files are counted first, with the same
// `dropped` and depth values as the copy, so the progress total follows the same walk.
Outcome copyFiles(const Snapshot &snapshot, const QStringList &paths, ImportProgress &progress)
{
    Outcome outcome;
    progress.setTotal(countFiles(paths, true, 0));
    Copier copier(snapshot, progress, outcome);
    outcome.last = copier.importList(paths, snapshot.targetFolder, snapshot.nestsOnDisk, true, outcome.items, 0);
    return outcome;
}

// Puts the outcome into the model as it is now, which may have changed since the snapshot. Items
// are therefore filed into a fresh copy of the current root.
void apply(ProjectModel &model, const std::optional<QUuid> &target, const Outcome &outcome)
{
    if (!outcome.items.isEmpty()) {
        // One new root for every item, so the binder is redrawn once.
        BinderItem root = model.root();
        QUuid holder;
        // Every item goes to the same target, so the last holder stands for all of them and is the
        // one folder to expand.
        for (const BinderItem &item : outcome.items)
            holder = ResearchPlacement::fileInto(root, item, target);
        model.setRoot(root);
        model.invalidateTreeIndex();
        if (!model.expandedFolders().contains(holder)) {
            IdSet expanded = model.expandedFolders();
            expanded.insert(holder);
            model.setExpandedFolders(expanded);
            model.saveExpandedFolders();
        }
    }
    // The last item may be an entry known from the snapshot, a duplicate or a restored one, and is
    // selected only if the model still has it.
    if (outcome.last && model.itemWithID(*outcome.last))
        model.setEditorSelection({*outcome.last});
    if (model.services().writeManifest)
        model.services().writeManifest();

    for (const auto &[id, title] : outcome.restored)
        model.showNotice(QCoreApplication::translate("ResearchImport", "Restored the missing file for %1").arg(Unicode::quotedName(title)),
                         QStringLiteral("arrow.uturn.backward"));
    if (outcome.duplicateNames.size() == 1)
        model.showNotice(QCoreApplication::translate("ResearchImport", "Already in Research as %1").arg(outcome.duplicateNames.first()),
                         QStringLiteral("doc.on.doc"));
    else if (outcome.duplicateNames.size() > 1)
        model.showNotice(QCoreApplication::translate("ResearchImport", "%n file(s) were already in Research", nullptr, int(outcome.duplicateNames.size())),
                         QStringLiteral("doc.on.doc"));
    // The count covers new copies only; restored files have their own notices above.
    if (outcome.cancelled)
        model.showNotice(QCoreApplication::translate("ResearchImport", "Import cancelled — %n file(s) were copied", nullptr,
                                                     int(outcome.copied)),
                         QStringLiteral("xmark.circle"));
    if (!outcome.failures.isEmpty())
        model.presentError(failureText(outcome.failures));
}

void importResearchFiles(ProjectModel &model, const QStringList &paths, const std::optional<QUuid> &target)
{
    if (model.projectURL().isEmpty() || paths.isEmpty())
        return;
    // Relative paths are resolved now, against the current directory of this moment, before the
    // job gets them.
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(QFileInfo(path).absoluteFilePath());
    const Snapshot taken = snapshot(model, target);
    const QString title = absolute.size() == 1
                              ? QCoreApplication::translate("ResearchImport", "Importing %1…").arg(Unicode::quotedName(QFileInfo(absolute.first()).fileName()))
                              : QCoreApplication::translate("ResearchImport", "Importing %n item(s) into Research…", nullptr, int(absolute.size()));
    // Everything is captured by value, since the job can outlive this call. The model is not
    // captured: the returned function receives it when the outcome is applied.
    ImportJobs::of(model).start(title, [taken, absolute, target](ImportProgress &progress) -> ImportJobs::Apply {
        const Outcome outcome = copyFiles(taken, absolute, progress);
        return [target, outcome](ProjectModel &model) { apply(model, target, outcome); };
    });
}

} // namespace velto::ResearchImport
