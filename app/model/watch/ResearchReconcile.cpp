#include "app/model/watch/ResearchReconcile.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/sync/ProjectSyncHost.h"

#include "VeltoCore/history/ResearchNaming.h"
#include "app/model/binder/ItemFileRename.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/imports/ImportJobs.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/research/ResearchDiskWalk.h"
#include "app/model/research/ResearchPlacement.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace velto::ResearchReconcile {

namespace {

Q_LOGGING_CATEGORY(reconcileLog, "app.velto.writer.store", QtInfoMsg)

const QString researchPrefix = QStringLiteral("Research/");

QString lastComponent(const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// A name written on another system may be decomposed where the disk's is
// composed, or the other way round: paths are compared composed.
QString composed(const QString &path) { return path.normalized(QString::NormalizationForm_C); }

bool isResearchEntry(const BinderItem &item)
{
    return item.isResource && item.fileName && item.fileName->startsWith(researchPrefix);
}

bool hasText(const BinderItem &item) { return !item.notes.isEmpty() || !item.synopsis.isEmpty(); }

QString idText(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// Removes one entry from the binder; a selection of it moves to `keeper`
// (or to nothing).
void removeEntry(ProjectModel &model, const QUuid &id, const std::optional<QUuid> &keeper)
{
    BinderItem root = model.root();
    if (!root.remove(id))
        return;
    model.setRoot(root);
    model.invalidateTreeIndex();
    model.forgetItemCaches(id);
    if (model.editorSelection().contains(id)) {
        IdSet selection = model.editorSelection();
        selection.remove(id);
        if (keeper)
            selection.insert(*keeper);
        model.setEditorSelection(selection);
    }
}

} // namespace

namespace {

// The chain on a tree not yet published; true in `changed` when a folder
// was made.
QUuid folderChainIn(BinderItem &root, const QStringList &titles, bool &changed)
{
    QUuid current = ResearchPlacement::researchFolderID(root).value_or(QUuid());
    if (current.isNull()) {
        BinderItem research = ResearchPlacement::researchSubfolder(QStringLiteral("Research"));
        current = research.id;
        root.children.append(research);
        changed = true;
    }
    for (const QString &title : titles) {
        const std::optional<BinderItem> holder = root.find(current);
        std::optional<QUuid> next;
        if (holder) {
            // The folder of that very title, else one whose title stands
            // for the disk folder ("a/b" is stored as "a-b").
            for (const BinderItem &child : holder->children)
                if (child.isFolder && child.title == title) {
                    next = child.id;
                    break;
                }
            if (!next)
                for (const BinderItem &child : holder->children)
                    if (child.isFolder && ResearchPlacement::folderComponent(child.title) == title) {
                        next = child.id;
                        break;
                    }
        }
        if (!next) {
            BinderItem made = ResearchPlacement::researchSubfolder(title);
            next = made.id;
            root.update(current, [&made](BinderItem &folder) { folder.children.append(made); });
            changed = true;
        }
        current = *next;
    }
    return current;
}

} // namespace

QUuid folderChain(ProjectModel &model, const QStringList &titles)
{
    BinderItem root = model.root();
    bool changed = false;
    const QUuid folder = folderChainIn(root, titles, changed);
    if (changed) {
        model.setRoot(root);
        model.invalidateTreeIndex();
    }
    return folder;
}

bool mergeDuplicates(ProjectModel &model)
{
    QHash<QString, QList<BinderItem>> groups;
    QStringList order;
    model.root().forEachDescendant([&](const BinderItem &item) {
        if (item.isFolder || !isResearchEntry(item))
            return;
        const QString key = ResearchNaming::nameKey(*item.fileName);
        if (!groups.contains(key))
            order.append(key);
        groups[key].append(item);
    });
    QList<QUuid> removed;
    for (const QString &key : std::as_const(order)) {
        const QList<BinderItem> &group = groups[key];
        if (group.size() < 2)
            continue;
        BinderItem keeper = group.first();
        for (qsizetype i = 1; i < group.size(); ++i) {
            const BinderItem &later = group[i];
            if (hasText(later) != hasText(keeper)) {
                if (hasText(later))
                    keeper = later;
            } else if (idText(later.id) < idText(keeper.id)) {
                keeper = later;
            }
        }
        for (const BinderItem &entry : group) {
            if (entry.id == keeper.id)
                continue;
            removeEntry(model, entry.id, keeper.id);
            removed.append(entry.id);
        }
    }
    if (removed.isEmpty())
        return false;
    model.recordDeletions(removed);
    qCInfo(reconcileLog) << "Merged" << removed.size() << "duplicate Research entr(ies) sharing a file";
    return true;
}

Outcome runWithDisk(ProjectModel &model, const QStringList &diskList, bool select)
{
    Outcome outcome;
    if (model.projectURL().isEmpty())
        return outcome;
    // An import copies its files into Research on a worker and adds their
    // entries afterwards: a pass in between would take the copies for files
    // dropped in from outside and list them twice. It is taken again, with
    // a fresh walk, once the imports have ended.
    ImportJobs &imports = ImportJobs::of(model);
    if (imports.isWorking()) {
        // One pass waits, however many were asked for meanwhile.
        static const char waiting[] = "researchPassWaiting";
        if (imports.property(waiting).toBool())
            return outcome;
        imports.setProperty(waiting, true);
        const QPointer<ProjectModel> guard(&model);
        const QPointer<ImportJobs> jobs(&imports);
        QObject::connect(
            &imports, &ImportJobs::finished, &model,
            [guard, jobs] {
                if (jobs)
                    jobs->setProperty(waiting, false);
                if (guard)
                    schedule(*guard, nullptr);
            },
            Qt::SingleShotConnection);
        return outcome;
    }
    QElapsedTimer timer;
    timer.start();

    // One pass over the binder: the names items give, the missing entries
    // by file name and the entries of junk files. Only names in Research are
    // asked about below: the others (a hundred thousand documents) are not
    // kept.
    QSet<QString> referenced;
    QHash<QString, QList<BinderItem>> missingByName;
    QList<QUuid> junk;
    model.root().forEachDescendant([&](const BinderItem &item) {
        if (!item.fileName || !item.fileName->startsWith(researchPrefix))
            return;
        referenced.insert(composed(*item.fileName));
        if (!isResearchEntry(item))
            return;
        if (!item.isFolder && ScratchFiles::isScratch(lastComponent(*item.fileName))) {
            junk.append(item.id);
            return;
        }
        const QString file = model.fileURL(item);
        if (file.isEmpty())
            return;
        const QFileInfo info(file);
        if (!info.exists() && !info.isSymLink())
            missingByName[lastComponent(*item.fileName).toLower()].append(item);
    });
    // Board pictures outside Research are never asked about.
    QSet<QString> boardOnly;
    for (const QString &path : ProjectBoardSession::of(model).boards().boardAssetPaths())
        if (path.startsWith(researchPrefix) && !referenced.contains(composed(path)))
            boardOnly.insert(composed(path));

    // Every change below goes into one tree, published once.
    BinderItem root = model.root();
    bool treeChanged = false;
    for (const QUuid &id : std::as_const(junk)) {
        if (root.remove(id)) {
            model.forgetItemCaches(id);
            treeChanged = true;
            outcome.removed = true;
        }
    }

    // A missing entry is relinked only when the pairing is certain: it is
    // the only missing entry of its name, and the file the only new file
    // of that name (two new files "twin.pdf" leave both for the writer).
    QHash<QString, int> newFilesByName;
    for (const QString &relative : diskList) {
        const QString name = lastComponent(relative);
        if (!ScratchFiles::isScratch(name) && !referenced.contains(composed(researchPrefix + relative)))
            ++newFilesByName[name.toLower()];
    }

    IdSet relinked;
    QList<ItemFileRename::MovedPair> moves;
    std::optional<QUuid> last;
    // A document or a resource the server of a synced copy holds is named by
    // the binder it sends, which may come after the file (another writer's
    // program renames a file first): it gets no second entry here.
    const std::function<bool(const QString &)> heldByServer = model.syncHost().serverFileTest();
    for (const QString &relative : diskList) {
        const QString name = lastComponent(relative);
        if (ScratchFiles::isScratch(name))
            continue;
        const QString key = researchPrefix + relative;
        if (referenced.contains(composed(key)))
            continue;
        // A walk taken off the main thread may be older than the folder:
        // a file renamed meanwhile (the manifest's layout moves files at
        // opening) is not there any more and gets no entry.
        if (!QFileInfo(QDir(model.projectURL()).filePath(key)).isFile())
            continue;
        QList<BinderItem> candidates;
        for (const BinderItem &item : missingByName.value(name.toLower()))
            if (!relinked.contains(item.id))
                candidates.append(item);
        if (candidates.size() == 1 && newFilesByName.value(name.toLower()) == 1) {
            const BinderItem &entry = candidates.first();
            const QString oldName = *entry.fileName;
            root.update(entry.id, [&key](BinderItem &item) { item.fileName = key; });
            model.forgetItemCaches(entry.id);
            moves.append({oldName, key});
            model.syncHost().noteResourceMoved(oldName, key);
            referenced.remove(composed(oldName));
            referenced.insert(composed(key));
            relinked.insert(entry.id);
            ++outcome.relinked;
            treeChanged = true;
            last = entry.id;
            continue;
        }
        if (boardOnly.contains(composed(key)))
            continue;
        if (heldByServer && heldByServer(key))
            continue;
        const qsizetype dot = name.lastIndexOf(u'.');
        BinderItem entry = ResearchPlacement::resourceEntry(dot > 0 ? name.left(dot) : name, key);
        QStringList components = relative.split(u'/');
        components.removeLast();
        if (components.isEmpty()) {
            ResearchPlacement::fileInto(root, entry);
        } else {
            const QUuid holder = folderChainIn(root, components, treeChanged);
            root.update(holder, [&entry](BinderItem &folder) { folder.children.append(entry); });
        }
        referenced.insert(composed(key));
        ++outcome.added;
        treeChanged = true;
        last = entry.id;
    }
    if (treeChanged) {
        model.setRoot(root);
        model.invalidateTreeIndex();
        // A selected junk entry is gone: nothing stays selected in its place.
        IdSet selection = model.editorSelection();
        for (const QUuid &id : std::as_const(junk))
            selection.remove(id);
        if (selection != model.editorSelection())
            model.setEditorSelection(selection);
    }
    if (!moves.isEmpty()) {
        // Links in documents and board objects follow the relinked files.
        ItemFileRename::LinkJournal links;
        ItemFileRename::followLinks(model, moves, links);
        ItemFileRename::relinkBoards(model, moves);
        if (!links.rewrites.isEmpty())
            model.editTicker().bump();
    }
    if (mergeDuplicates(model))
        outcome.removed = true;
    if (outcome.changed()) {
        if (select && last && model.itemWithID(*last))
            model.setEditorSelection({*last});
        if (model.services().writeManifest)
            model.services().writeManifest();
    }
    qCDebug(reconcileLog) << "Research Reconcile took" << timer.elapsed() << "ms";
    return outcome;
}

Outcome run(ProjectModel &model, bool select)
{
    if (model.projectURL().isEmpty())
        return {};
    return runWithDisk(model, ResearchDiskWalk::walk(model.projectURL()), select);
}

void schedule(ProjectModel &model, const std::function<void(const Outcome &)> &done)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return;
    const quint64 generation = model.projectOpenGeneration();
    const QPointer<ProjectModel> guard(&model);
    BackgroundWork::start([guard, project, generation, done] {
        const QStringList disk = ResearchDiskWalk::walk(project);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, project, generation, done, disk] {
                // A walk taken for a project the window no longer shows is
                // dropped.
                if (!guard || guard->projectURL() != project || guard->projectOpenGeneration() != generation)
                    return;
                const Outcome outcome = runWithDisk(*guard, disk, false);
                if (done)
                    done(outcome);
            },
            Qt::QueuedConnection);
    });
}

} // namespace velto::ResearchReconcile
