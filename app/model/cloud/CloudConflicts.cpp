/*
 * Finds the copies a sync service leaves beside project files when two devices disagree, and puts
 * them aside without overwriting anything. scan() collects the known names on the main thread and
 * sends them to a pool thread, where preserveConflictVersions() files document copies and merely
 * reads manifest copies. apply() then runs on the main thread, hands the manifests to the model's
 * owner through a hook, sends their files to the conflict folder and tells the writer. m_inFlight
 * keeps scans from overlapping.
 */
#include "app/model/cloud/CloudConflicts.h"

#include "app/model/cloud/CloudFileProbe.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/CloudDriveConflicts.h"
#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QThreadPool>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(storeLog, "app.velto.writer.store")

QThreadPool &scanPool()
{
    // Allocated once and not deleted, so no static destructor waits for its threads when the
    // program exits.
    static QThreadPool *pool = new QThreadPool;
    return *pool;
}

// Makes paths comparable as text: "/p/a/../b.md" becomes "/p/b.md". Links aren't resolved, and an
// empty path stays empty.
QString absoluteStandardized(const QString &path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

std::optional<QByteArray> readRegularFile(const QString &path)
{
    if (QFileInfo(path).isSymLink())
        return std::nullopt;
    return BoundedRead::bytes(path);
}

} // namespace

namespace CloudConflicts {

// Groups file names by their folder, relative to the project, with an empty key for the project
// folder itself. "Draft/one.md" adds "one.md" under "Draft", and "velto.json" is listed even for
// an empty binder. The optional list receives full relative paths, of documents but not of folders
// or resources.
QMap<QString, QSet<QString>> knownFiles(const BinderItem &root, QStringList *documentPaths)
{
    QMap<QString, QSet<QString>> known;
    known[QString()].insert(QStringLiteral("velto.json"));
    for (const auto &[item, depth] : root.flattened(0)) {
        if (!item.fileName || item.fileName->isEmpty() || item.fileName->startsWith(u'/'))
            continue;
        const QString &name = *item.fileName;
        const qsizetype slash = name.lastIndexOf(u'/');
        known[slash >= 0 ? name.left(slash) : QString()].insert(slash >= 0 ? name.mid(slash + 1) : name);
        if (!item.isFolder && !item.isResource && documentPaths)
            documentPaths->append(name);
    }
    return known;
}

// Moves one copy to a path relative to the project. The folder is checked first, then the
// destination itself; true means the file has moved, and on false the caller must not count it as
// filed.
bool moveConflictCopy(const QString &projectFolder, const QString &source, const QString &relativeDestination)
{
    const QString folder = QFileInfo(relativeDestination).path();
    const Result<QString> confined = PathGuard::sideFolder(projectFolder, folder);
    if (!confined) {
        qCWarning(storeLog, "Did not file conflict copy %s: %s", qUtf8Printable(QFileInfo(source).fileName()),
                  qUtf8Printable(confined.error()));
        return false;
    }
    const Result<QString> destination = PathGuard::prepareWrite(projectFolder, relativeDestination);
    if (!destination)
        return false;
    // The link test is needed besides exists(), which follows links and reports false for one
    // whose target is gone.
    const QFileInfo target(*destination);
    if (target.exists() || target.isSymLink())
        return false;
    if (!QFile::rename(source, *destination)) {
        qCWarning(storeLog, "Could not file conflict copy %s: the move failed",
                  qUtf8Printable(QFileInfo(source).fileName()));
        return false;
    }
    return true;
}

// The copy keeps its own file name, and nothing moves when that name is already taken in the
// folder.
void moveIntoConflictFolder(const QString &projectFolder, const QString &file, const QString &relativeFolder)
{
    moveConflictCopy(projectFolder, file, relativeFolder + u'/' + QFileInfo(file).fileName());
}

// Runs on a pool thread, so it works from its arguments and doesn't touch the model. Copies it
// skips stay where they are and can be found by a later scan.
ScanResult preserveConflictVersions(const QString &projectFolder, const QMap<QString, QSet<QString>> &known,
                                    const QStringList &closedDocuments, const QDateTime &now, CloudFileProbe &probe)
{
    Q_UNUSED(closedDocuments) // no per-file conflict versions exist on this platform
    ScanResult result;
    const bool oneDrive = CloudDriveConflicts::isOneDrivePath(projectFolder);
    const QString conflictFolder = QString::fromUtf16(conflictFolderName);
    for (auto it = known.constBegin(); it != known.constEnd(); ++it) {
        // Binder paths come from the manifest: only folders inside the project are listed.
        if (!it.key().isEmpty() && (it.key().split(u'/').contains(QStringLiteral("..")) || QDir::isAbsolutePath(it.key())))
            continue;
        const QString folder = it.key().isEmpty() ? projectFolder : QDir(projectFolder).filePath(it.key());
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const QStringList names(it.value().begin(), it.value().end());
        for (const CloudDriveConflicts::Match &match : CloudDriveConflicts::detect(entries, names, oneDrive)) {
            const QString path = dir.filePath(match.fileName);
            const QFileInfo info(path);
            if (!info.exists() || info.isDir() || info.isSymLink())
                continue;
            const QDateTime modified = info.lastModified();
            // Age in seconds: a file modified 1500 ms before now gives 1.5. An unreadable time
            // counts as age 0. Copies that are too young are left alone, as they may still be
            // being written.
            const double age = modified.isValid() ? double(modified.msecsTo(now)) / 1000.0 : 0;
            if (age < minimumCopyAgeSeconds)
                continue;
            // A placeholder has no content here yet, so its download is requested and the copy is
            // left for a later scan.
            if (probe.isPlaceholder(path)) {
                probe.startDownloading(path);
                continue;
            }
            const std::optional<QByteArray> bytes = readRegularFile(path);
            if (!bytes)
                continue;
            // Everything except a copy of the project folder's own manifest is filed at once; a
            // "velto.json" in a subfolder is treated like a document.
            if (!it.key().isEmpty() || match.sourceFileName != QLatin1StringView("velto.json")) {
                // Three bytes of the hash give six hex digits, so two versions with the same
                // source and time but different content will normally get different names.
                const QString hash = QString::fromLatin1(
                    QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).left(3).toHex());
                const QString name = ConflictStore::conflictName(match.sourceFileName, modified, hash);
                if (moveConflictCopy(projectFolder, path, conflictFolder + u'/' + name)) {
                    ++result.filedCopies;
                    qCInfo(storeLog, "Filed sync-service conflict copy %s of %s", qUtf8Printable(match.fileName),
                           qUtf8Printable(match.sourceFileName));
                }
            } else {
                // The file stays in place for now: its content must be merged on the main thread
                // before apply() has it moved.
                result.manifestCopies.append({path, *bytes});
            }
        }
    }
    return result;
}

// The count picks the plural form and replaces %n during translation; the menu path fills %1
// afterwards.
QString documentsNotice(int count)
{
    return QCoreApplication::translate("CloudConflicts",
                                       "Another device's version of %n document(s) was saved separately by the sync "
                                       "service. Your text is unchanged; the other versions are in %1.",
                                       nullptr, count)
        .arg(MenuPaths::path({"Project", "File History", "Recover Synced Edits…"}));
}

QString binderNotice()
{
    return QCoreApplication::translate("CloudConflicts", "The binder from another device was saved as a separate copy. Its documents have been "
                          "added back to the binder; check their order.");
}

} // namespace CloudConflicts

CloudConflictScanner::CloudConflictScanner(ProjectModel &model, Hooks hooks, QObject *parent)
    : QObject(parent), m_model(model), m_hooks(std::move(hooks))
{
    // The default clock is monotonic, so changing the system time doesn't disturb the interval
    // between scans. The timer is shared because copies of the function must read the same start.
    if (!m_hooks.uptime) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_hooks.uptime = [timer] { return double(timer->nsecsElapsed()) / 1e9; };
    }
}

// Does nothing without a project, for a single file, for a linked project or while a scan is under
// way. Forcing skips the minimum interval, not these conditions.
void CloudConflictScanner::scan(bool force)
{
    const QString folder = m_model.projectURL();
    if (folder.isEmpty() || !m_model.singleFileURL().isEmpty() || (m_hooks.isLinked && m_hooks.isLinked())
        || m_inFlight)
        return;
    const double now = m_hooks.uptime();
    if (!force && now - m_lastScan < minimumIntervalSeconds)
        return;
    m_lastScan = now;
    // Set and cleared on the main thread, so it needs no lock.
    m_inFlight = true;

    QStringList documentPaths;
    const QMap<QString, QSet<QString>> known = CloudConflicts::knownFiles(m_model.root(), &documentPaths);
    QSet<QString> open;
    if (m_hooks.openFilePaths) {
        for (const QString &path : m_hooks.openFilePaths())
            open.insert(absoluteStandardized(path));
    }
    QStringList closed;
    for (const QString &relative : std::as_const(documentPaths)) {
        if (!open.contains(absoluteStandardized(QDir(folder).filePath(relative))))
            closed.append(relative);
    }
    // Remembered so that results can be matched to this opening of the project; the folder alone
    // would also match the same project closed and opened again.
    const quint64 generation = m_model.projectOpenGeneration();
    const QDateTime date = m_model.now();
    CloudFileProbe *probe = m_hooks.probe ? m_hooks.probe : CloudFileProbe::platform().get();
    QPointer<CloudConflictScanner> self(this);
    QPointer<ProjectModel> model(&m_model);
    scanPool().start([self, model, folder, known, closed, date, probe, generation] {
        const CloudConflicts::ScanResult result =
            CloudConflicts::preserveConflictVersions(folder, known, closed, date, *probe);
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [self, model, folder, result, generation] {
                if (!self || !model)
                    return;
                // Cleared before the project is compared, so a result for a project since closed
                // doesn't block further scans. Such a result is dropped without a notice, but
                // document copies already filed stay filed.
                self->m_inFlight = false;
                if (model->projectOpenGeneration() == generation
                    && absoluteStandardized(model->projectURL()) == absoluteStandardized(folder))
                    self->apply(result, folder);
                emit self->scanFinished();
            },
            Qt::QueuedConnection);
    });
}

void CloudConflictScanner::apply(const CloudConflicts::ScanResult &result, const QString &folder)
{
    int mergedManifests = 0;
    // While a save is pending no manifest is merged. Setting the last scan to minus infinity makes
    // the elapsed time infinite, so the next unforced scan passes the interval test.
    if (m_hooks.manifestSavePending && m_hooks.manifestSavePending()) {
        // The manifest copies wait for the save; the next sweep scans again at once.
        if (!result.manifestCopies.isEmpty())
            m_lastScan = -std::numeric_limits<double>::infinity();
    } else {
        const QString manifests = QString::fromUtf16(CloudConflicts::conflictFolderName) + u'/'
                                  + QString::fromUtf16(CloudConflicts::manifestsFolderName);
        for (const auto &[path, bytes] : result.manifestCopies) {
            // A copy that can't be decoded, or that lists no items, is left where it is and not
            // counted.
            const Result<ProjectManifest> manifest = ProjectManifest::decode(bytes);
            if (!manifest || manifest->items.isEmpty())
                continue;
            if (m_hooks.applyManifestFromDisk)
                m_hooks.applyManifestFromDisk(bytes);
            // A plain variable, because C++17 lambdas can't capture a structured binding. The move
            // goes to the pool to keep file work off the main thread.
            const QString copy = path;
            scanPool().start(
                [folder, copy, manifests] { CloudConflicts::moveIntoConflictFolder(folder, copy, manifests); });
            ++mergedManifests;
        }
    }
    QStringList notices;
    // Both notices share one message: two filed documents and three merged manifests give one
    // sentence counting 2 and a single binder sentence.
    const int documents = result.filedCopies + result.preservedDocuments;
    if (documents >= 1)
        notices.append(CloudConflicts::documentsNotice(documents));
    if (mergedManifests >= 1)
        notices.append(CloudConflicts::binderNotice());
    if (!notices.isEmpty())
        m_model.presentError(notices.join(QStringLiteral("\n\n")));
}

// Waits for the pool's scans and moves. A finished scan's result still needs the main event loop
// to reach apply().
void CloudConflictScanner::waitForBackground() { scanPool().waitForDone(); }

} // namespace velto
