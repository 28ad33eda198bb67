/*
 * Opens a project folder in a window, replacing the one shown there. A large manifest is first
 * arranged on a worker and a smaller one is read, decoded and repaired at once; both ways meet in
 * `adopt`, which saves and closes the old project before it hands over the new one. A request
 * number, raised by each opening and by a cancel, tells a late worker result whether it is still
 * wanted. The cancel flag doubles as the sign that an arrangement is under way, and the caller's
 * `ended` callback is kept until its opening finishes or is replaced.
 */
#include "app/model/storage/ProjectOpener.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/model/ManifestLimits.h"
#include "VeltoCore/model/ManifestReader.h"
#include "app/model/storage/CloudDriveProbe.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/ManifestRepair.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/storage/StorageFiles.h"
#include "app/model/core/MenuPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPointer>

#include <utility>

namespace velto {

// Without a probe the shared local one is used. `openProject` compares against that very object,
// so an opener given another probe does not arrange on a worker.
ProjectOpener::ProjectOpener(ProjectOpeningHost &host, ManifestPersistence &persistence, DocumentStore &documents,
                             CloudDriveProbe *cloud, QObject *parent)
    : QObject(parent), m_host(host), m_persistence(persistence), m_documents(documents),
      m_cloud(cloud ? cloud : &CloudDriveProbe::local())
{
}

// Stops at the first file that counts. A missing folder, or one holding nothing but empty folders
// and .DS_Store files, gives false.
bool ProjectOpener::containsRegularFiles(const QString &folder)
{
    // Linked subfolders are not entered, as FollowSymlinks is not set.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // The System filter also lists dangling links, FIFOs and devices; `isFile` leaves those
        // out.
        if (info.fileName() != u".DS_Store" && info.isFile())
            return true;
    }
    return false;
}

// Picks the sentence from the most specific cause to the least: no file, a file that could not be
// read, too many items, and only then damage.
QString ProjectOpener::refusal(const QString &name, const BoundedRead::FileContent &manifest,
                               const QString &decodingError)
{
    if (manifest.missing())
        return QCoreApplication::translate("ProjectOpener", "Not a Velto project: no velto.json in %1.").arg(Unicode::quotedName(name));
    const auto notOpened = [&name](const QString &reason) {
        return QCoreApplication::translate("ProjectOpener", "%1 could not be opened. %2").arg(Unicode::quotedName(name), reason);
    };
    if (const std::optional<QString> reason = StorageFiles::unreadableReason(manifest, QStringLiteral("velto.json")))
        return notOpened(*reason);
    // Too large a binder is not a damaged one.
    if (decodingError == ManifestLimits::tooManyItemsSentence())
        return notOpened(decodingError);
    // The decoder's reason becomes a sentence of its own: "Bad value" is shown as "Bad value."
    // after the damage sentence. An empty reason adds nothing.
    QString why = decodingError.trimmed();
    if (!why.isEmpty() && !why.endsWith(u'.'))
        why += u'.';
    const QString damaged = QCoreApplication::translate("ProjectOpener", "Its velto.json is damaged and was left as it is.");
    return notOpened(why.isEmpty() ? damaged : damaged + u' ' + why);
}

std::optional<QString> ProjectOpener::arrangingFolder() const
{
    return m_arrangingCancel ? std::optional<QString>(m_arrangingFolder) : std::nullopt;
}

// Does nothing when no arrangement runs, so an opening that does not use the worker keeps its
// number and its callback.
void ProjectOpener::cancelArranging()
{
    if (!m_arrangingCancel)
        return;
    // Its result, when it comes, is for no opening.
    ++m_openingRequest;
    endArranging();
    endOpening();
}

void ProjectOpener::endOpening()
{
    // The member is emptied before the call, so a callback runs at most once, and one that starts
    // another opening does not lose the callback stored by that opening.
    if (std::function<void()> ended = std::exchange(m_ended, nullptr))
        ended();
}

void ProjectOpener::endArranging()
{
    if (!m_arrangingCancel)
        return;
    // The worker's closure shares ownership of the flag, so it can still read it after the reset
    // below. The flag must be set first, as this is the opener's only handle on it.
    m_arrangingCancel->store(true);
    m_arrangingCancel.reset();
    m_arrangingFolder.clear();
    emit arrangingChanged();
}

void ProjectOpener::openProject(const QString &requestedFolder, std::function<void()> ended)
{
    // A later opening makes an arrangement under way moot.
    endArranging();
    // The earlier caller is told that its opening is over before its callback is overwritten.
    endOpening();
    m_ended = std::move(ended);
    const quint64 request = ++m_openingRequest;
    // Claim, arrangement and release below all use this one cleaned spelling, so "/a/b/" and
    // "/a/b" count as the same folder.
    const QString folder = QDir::cleanPath(m_host.resolveProjectFolder(requestedFolder));
    // A negative threshold turns the worker off altogether.
    if (m_workerArrangementBytes < 0 || m_cloud != &CloudDriveProbe::local()
        || !OpeningArrangement::wanted(folder, m_workerArrangementBytes)) {
        open(requestedFolder, folder, std::nullopt);
        // An opening started from within `open` has already ended this one and stored its own
        // callback, which must not be run here.
        if (m_openingRequest == request)
            endOpening();
        return;
    }
    if (!OpeningArrangement::claim(folder)) {
        m_host.presentError(QCoreApplication::translate("ProjectOpener", "%1 is being opened in another window; it shows there in a moment.")
                                .arg(Unicode::quotedName(QFileInfo(folder).fileName())));
        endOpening();
        return;
    }
    // The window goes on showing what it shows until the project is in
    // order; a later opening in this window makes this one moot.
    m_host.showNotice(QCoreApplication::translate("ProjectOpener", "Arranging the files of %1…").arg(Unicode::quotedName(QFileInfo(folder).fileName())),
                      QStringLiteral("folder"));
    // Both closures own the outcome, so the worker has somewhere to write even if the window
    // closes meanwhile.
    auto outcome = std::make_shared<OpeningArrangement::Outcome>();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_arrangingCancel = cancel;
    m_arrangingFolder = folder;
    emit arrangingChanged();
    QPointer<ProjectOpener> self(this);
    m_persistence.runtime().runInBackground(
        [folder, outcome, cancel] { *outcome = OpeningArrangement::arrange(folder, cancel.get()); },
        [self, request, requestedFolder, folder, outcome] {
            // Held until the window took it, so that no other
            // window lays it out on the main thread meanwhile.
            if (self && self->m_openingRequest == request) {
                // Clears the arranging state first, so `arrangingFolder` is already empty while
                // the project is taken over.
                self->endArranging();
                self->open(requestedFolder, folder, std::move(*outcome));
            }
            // Outside both checks on purpose: a cancelled opening or a closed window must give up
            // its claim too, or the folder could not be claimed again in this process.
            OpeningArrangement::release(folder);
            // Checked anew, since `open` may have led to another opening.
            if (self && self->m_openingRequest == request)
                self->endOpening();
        });
}

// An arranged outcome goes straight to `adopt`. One without a manifest falls through to the
// reading below, which finds the reason and shows it.
void ProjectOpener::open(const QString &requestedFolder, const QString &folder,
                         std::optional<OpeningArrangement::Outcome> arranged)
{
    m_persistence.resetOrphanPass();
    const QString name = QFileInfo(folder).fileName();
    const QString manifestPath = QDir(folder).filePath("velto.json");
    if (arranged && arranged->manifest && arranged->asRead) {
        if (arranged->laidOut)
            m_host.offerBinderIndex(arranged->indexedRoot, arranged->index);
        else if (arranged->listing)
            m_host.offerBinderListing(arranged->indexedRoot, arranged->listing);
        // `asRead` and the repaired manifest travel separately, so that `adopt` can tell
        // persistence what the disk held. The scan goes along only when the layout was done on the
        // worker.
        adopt(folder, arranged->file, *arranged->asRead, std::move(*arranged->manifest), arranged->rootID,
              arranged->repaired, arranged->laidOut, arranged->digest, arranged->missingFiles,
              arranged->laidOut ? std::move(arranged->scan) : nullptr);
        if (!arranged->boardPairs.isEmpty())
            m_host.relinkBoardItems(arranged->boardPairs);
        for (const QString &error : std::as_const(arranged->errors))
            m_host.presentError(error);
        return;
    }

    // Read once, and never more than a manifest may weigh: a huge file, a
    // FIFO or a device in its place is refused before anything else.
    const BoundedRead::FileContent manifestFile = StorageFiles::readManifest(manifestPath);
    if (manifestFile.status == BoundedRead::FileContent::Status::tooLarge) {
        // Both figures count 1,048,576 bytes to the MB: a file of 157,286,400 bytes is shown as
        // 150.0 MB.
        m_host.presentError(QCoreApplication::translate("ProjectOpener", "%1 was not opened: its velto.json is too large (%2 MB; a manifest may "
                                                              "hold at most %3 MB).")
                                .arg(Unicode::quotedName(name))
                                .arg(QString::number(double(manifestFile.size) / (1024.0 * 1024.0), 'f', 1))
                                .arg(StorageFiles::maxManifestBytes >> 20));
        return;
    }
    // A failed read does not return here: it goes on as a failed decoding, so that the cloud drive
    // is asked before the file is refused.
    const std::optional<QByteArray> bytes =
        manifestFile.ok() ? std::optional<QByteArray>(manifestFile.bytes) : std::nullopt;

    // The plain reader takes the everyday manifest in one pass. It sends a
    // text naming a sealed copy's keys the general way, so only a text it
    // does not take needs the closer look for a sealed copy.
    std::optional<ProjectManifest> plain = bytes ? ManifestReader::read(*bytes) : std::nullopt;

    // A sealed copy can only be read with the project's key.
    if (bytes && !plain && isSealedManifestCopy(*bytes)) {
        m_host.presentError(QCoreApplication::translate("ProjectOpener",
                                                        "%1 is an end-to-end encrypted copy — its contents can only be "
                                                        "read with the project's key. Open the project from its share "
                                                        "link (%2) or from Velto Cloud, or download it again from the "
                                                        "web app, which now saves a decrypted copy.")
                                .arg(Unicode::quotedName(name), MenuPaths::path({"File", "Open Shared Project…"})));
        return;
    }

    // Without bytes the failure carries no text; `refusal` then takes its reason from the read
    // status in `manifestFile`.
    const Result<ProjectManifest> decoded = plain ? Result<ProjectManifest>(std::move(*plain))
                                            : bytes ? ProjectManifest::decode(*bytes)
                                                    : Result<ProjectManifest>(Failure{QString()});
    if (!decoded) {
        // A manifest the cloud drive has yet to fetch is not reported as damaged; it is waited for
        // instead.
        if (m_cloud->needsDownload(manifestPath)) {
            QPointer<ProjectOpener> self(this);
            m_cloud->ensureDownloaded(manifestPath, manifestDownloadWaitSeconds, [self, requestedFolder, name](bool ok) {
                if (!self)
                    return;
                // Starts over from the folder first requested, resolving it again. No callback is
                // passed, as the caller's belongs to the first attempt.
                if (ok)
                    self->openProject(requestedFolder);
                else
                    self->m_host.presentError(
                        QCoreApplication::translate("ProjectOpener", "%1 is still downloading from the cloud drive — try again in a moment.")
                            .arg(Unicode::quotedName(name)));
            });
        } else {
            m_host.presentError(refusal(name, manifestFile, decoded.error()));
        }
        return;
    }
    // Repeated identifiers and shared files are repaired before anything
    // of the binder is used.
    ProjectManifest manifest = decoded.value();
    // The same identifier goes to the repair and to `adopt`; a manifest without one gets a fresh
    // root here.
    const QUuid rootID = manifest.boardRootID.value_or(QUuid::createUuid());
    // Repair and relinking change only this copy; `decoded` keeps the manifest as it was read.
    const ManifestRepair::Outcome repaired = ManifestRepair::repair(manifest.items, folder, {rootID});
    // Documents renamed or moved by another program while the project was
    // closed are found before any pass could take their files for unused.
    const MissingFiles::Outcome missingFiles = MissingFiles::relink(manifest.items, folder);
    adopt(folder, manifestFile, decoded.value(), std::move(manifest), rootID, repaired, false, {}, missingFiles);
}

void ProjectOpener::adopt(const QString &folder, const BoundedRead::FileContent &manifestFile,
                          const ProjectManifest &asRead, ProjectManifest manifest, const QUuid &rootID,
                          const ManifestRepair::Outcome &repaired, bool laidOut, const QByteArray &digest,
                          const MissingFiles::Outcome &missingFiles, std::shared_ptr<ProjectFolderScan> scan)
{
    const QString name = QFileInfo(folder).fileName();
    const QString manifestPath = QDir(folder).filePath("velto.json");

    // Flush the previous project.
    if (!m_host.projectFolder().isEmpty()) {
        // The host still names the old folder here, so these saves reach the old project. They
        // must come before `closeAll` and `resetForOpening`.
        m_host.saveDocumentSummaryCache();
        m_documents.saveAllAndWait();
        m_persistence.saveManifestNow();
        // Text that could be neither saved nor kept anywhere stays open.
        if (!m_documents.keepUnsavedText()) {
            m_host.presentError(QCoreApplication::translate("ProjectOpener", "%1 was not opened: text of the open project could not be saved or kept "
                                   "anywhere.")
                                    .arg(Unicode::quotedName(name)));
            return;
        }
    }
    m_documents.closeAll();

    // Gets the bytes and manifest as read, not as repaired, and comes before anything below writes
    // the manifest.
    m_persistence.beginOpening(manifestFile.bytes, manifestPath, asRead, manifestFile.identity, digest);
    if (scan)
        m_persistence.offerOpeningScan(std::move(scan));
    m_host.resetForOpening();

    // Stale preview pages at the top level.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Both ends of the name must match: ".velto-preview-2.html" goes, ".velto-preview.txt" stays.
    // Subfolders are not searched.
    for (const QString &entry : entries)
        if (entry.startsWith(u".velto-preview") && entry.endsWith(u".html"))
            QFile::remove(QDir(folder).filePath(entry));

    const QString contentFolder = QDir(folder).filePath("Content");
    // Noted before the manifest is written, to be compared with the folder afterwards.
    const bool contentHadFiles = containsRegularFiles(contentFolder);
    m_documents.setProjectFolder(folder);
    m_host.adoptManifest(folder, manifest, rootID);
    if (const std::optional<QString> notice = ManifestRepair::notice(repaired))
        m_host.presentError(*notice);
    if (!missingFiles.isEmpty())
        m_host.tellMissingFiles(missingFiles);

    QStringList bibliographies;
    // A relative entry such as "Bibliography/a.bib" is taken from the project folder; an absolute
    // one is kept as it is.
    for (const QString &path : manifest.bibliographyPaths())
        bibliographies << (path.startsWith('/') ? path : QDir(folder).filePath(path));
    m_host.restoreExternalBibliographies(bibliographies);

    if (laidOut)
        m_persistence.writeLaidOutManifest();
    else
        m_persistence.writeManifest();
    // The notice needs files before and none after, so it stays away when Content was empty all
    // along or still holds some.
    if (contentHadFiles && !containsRegularFiles(contentFolder))
        m_host.showNotice(QCoreApplication::translate("ProjectOpener", "Migrated the old Content folder to Draft."), QStringLiteral("folder"));

    m_host.loadSidecars();
    m_host.startProjectServices();
    // Comes last, once the manifest has been handed to persistence for writing and the sidecars
    // are loaded.
    m_persistence.recordManifestMergeBase();
}

} // namespace velto
