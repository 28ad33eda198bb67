#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ClosingCheck.h"
#include "app/model/storage/ProjectOpener.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace velto {

class CloudDriveProbe;
class DocumentStore;
class ManifestPersistence;
class ProjectModel;
class ProjectWindowServices;
class StorageRuntime;
class WriteLane;
struct DocumentHooks;

// Connects a project model to its files: owns the window's document store,
// the persistence of "velto.json" and the opening of a project folder, and
// answers their questions from the model's public state. The model's
// manifest services go to the persistence; a change of "velto.json" made by
// another program is read and merged. Main thread.
class ProjectStorage final : public QObject, public ProjectOpeningHost {
    Q_OBJECT
public:
    // Null collaborators mean the real ones (timers, local disk, standard
    // hooks).
    explicit ProjectStorage(ProjectModel &model, StorageRuntime *runtime = nullptr, CloudDriveProbe *cloud = nullptr,
                            const DocumentHooks *hooks = nullptr, QObject *parent = nullptr);
    ~ProjectStorage() override;

    // `ended` runs once the opening is over, whether the project was taken
    // or not (ProjectOpener::openProject).
    void openProject(const QString &folder, std::function<void()> ended = {});
    // Opens one Markdown, text or Typst file as the window's only document.
    void openSingleFile(const QString &path);
    // The window closes (also done when this object goes): every pending
    // document and the manifest are written first, whatever the backup
    // settings; then the periodic work stops, this computer's editing lock
    // goes and the closing backup is made (`atQuit` waits for it). Text
    // that could not be saved is kept where the writer can find it and
    // shown in the alert. Answers false, and closes nothing, when some text
    // could be neither saved nor kept: the window must stay open. At quit
    // it closes all the same.
    bool closeWindow(bool atQuit = false);
    // Closing in two steps, so the window never waits on the disk:
    // startClosing() hands every unsaved document and the manifest to the
    // writer thread at once (a text another program emptied goes back into
    // its file); closingCheck() then says whether the window may go:
    // writes still under way, text that could be neither saved nor kept
    // (each such text is tried once more where it can be kept), or ready.
    void startClosing();
    ClosingCheck closingCheck();
    // The writer chose to close or quit while the disk does not answer or
    // takes no text: nothing waits for it any more, unsaved text is kept
    // where it still can be (the user's data folder, else memory), no
    // closing backup is made, and closeWindow() closes whatever happens.
    void giveUpOnDisk();
    bool gaveUpOnDisk() const { return m_gaveUp; }
    // Renames what the window shows, the project folder or the single
    // file, in place, and opens it again under the new name (or the old
    // one after a failure, which the window's alert tells).
    void renameShown(const QString &name);
    bool isClosed() const { return m_closed; }
    // A write that has waited this long on the disk is said above the text.
    static constexpr int diskWaitNoticeMs = 3000;
    static constexpr int diskWaitIntervalMs = 1000;
    static QString diskWaitText(int seconds);

    DocumentStore &documentStore() const { return *m_store; }
    // The thread that writes the window's documents and manifest.
    WriteLane &writeLane() const { return *m_lane; }
    ManifestPersistence &manifestPersistence() const { return *m_persistence; }
    ProjectOpener &opener() const { return *m_opener; }
    ProjectWindowServices &windowServices() const { return *m_windowServices; }

    // ManifestHost.
    QString projectFolder() const override;
    ProjectManifest manifestFromModel() const override;
    void applyManifestToModel(const ProjectManifest &manifest) override;
    BinderItem root() const override;
    void setRoot(const BinderItem &root) override;
    void setRootWithSameShape(const BinderItem &root) override;
    QMap<QString, QDateTime> deletedIDs() const override;
    void setDeletedIDs(const QMap<QString, QDateTime> &deletedIDs) override;
    void ensureStandardFolders() override;
    std::function<RootListing(BinderItem &root, bool merged)> rootPreparer() const override;
    void offerRootListing(const BinderItem &root, const RootListing &listing) override;
    QString draftFolderName() const override;
    QStringList luaFilterPaths() const override;
    void setLuaFilterPaths(const QStringList &paths) override;
    void advanceEditTicker() override;
    QString errorMessage() const override;
    void presentError(const QString &message) override;
    void dismissError() override;
    void reportManifestFailure(const QString &message, bool repeated) override;
    void manifestFailureSettled(const QString &reported) override;
    void pruneOrphanFiles(ProjectFolderScan &scan) override;
    void pruneOrphanFilesBehind(std::shared_ptr<ProjectFolderScan> scan) override;
    void afterManifestReload(const IdTable<QString> &oldFileNames) override;
    bool queueManifestForServer(const QByteArray &bytes, const QList<MovedDocument> &moves) override;
    bool syncsWithServer() const override;

    // ProjectOpeningHost.
    void saveDocumentSummaryCache() override;
    void resetForOpening() override;
    void startProjectServices() override;
    void adoptManifest(const QString &folder, const ProjectManifest &manifest, const QUuid &rootID) override;
    void offerBinderIndex(const BinderItem &root, const IdTable<ItemLocation> &index) override;
    void offerBinderListing(const BinderItem &root, const std::shared_ptr<const BinderListing> &listing) override;
    void restoreExternalBibliographies(const QStringList &files) override;
    void showNotice(const QString &text, const QString &systemImage) override;
    void tellMissingFiles(const MissingFiles::Outcome &outcome) override;
    // The writer's answer to a missing file: the item takes `relative` (a
    // file of the project) as its file, unless it has one of its own by now.
    void linkMissingFile(const QUuid &id, const QString &relative);
    // At most this many documents whose files are missing are told one by
    // one; the rest in one sentence.
    static constexpr int missingToldOneByOne = 10;

private:
    ProjectModel &model() const;
    void connectSyncHost();
    bool flushForClosing();
    void watchDiskWait();
    bool close(bool atQuit, bool mayRefuse);

    QPointer<ProjectModel> m_model;
    bool m_closed = false;
    bool m_gaveUp = false;
    // Declared in the order they depend on each other, so they are
    // destroyed before what they call.
    std::unique_ptr<WriteLane> m_lane;
    std::unique_ptr<DocumentStore> m_store;
    std::unique_ptr<ManifestPersistence> m_persistence;
    std::unique_ptr<ProjectOpener> m_opener;
    std::unique_ptr<ProjectWindowServices> m_windowServices;
};

} // namespace velto
