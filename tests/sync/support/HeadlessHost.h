#pragma once

#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/sync/ServerSyncHost.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A host without a window: a working copy on disk ("<sync folder>/Project")
// whose documents, resources and manifest the engine reads and writes, as
// the program's project model does, with what the tests look at (conflict
// copies, phases, the roster). Local edits are made the program's way: the
// file is written first, then the change is queued.
namespace velto::synctest {

class HeadlessHost final : public ServerSyncHost {
public:
    // The working copy "Project" inside the sync folder (made when missing).
    explicit HeadlessHost(QString syncFolder);

    const QString &syncFolder() const { return m_syncFolder; }
    const QString &workingCopy() const { return m_root; }

    // The coordinator the local edits are queued to.
    void attach(std::shared_ptr<ServerSyncCoordinator> coordinator) { m_coordinator = std::move(coordinator); }
    const std::shared_ptr<ServerSyncCoordinator> &coordinator() const { return m_coordinator; }

    // Local edits.
    void editDocument(const QString &relative, const QString &text);
    void createDocument(const QString &relative, const QString &text);
    void editManifest(const QByteArray &manifest);
    void writeResource(const QString &relative, const QByteArray &bytes);

    // What the working copy holds.
    std::optional<QByteArray> fileBytes(const QString &relative) const;
    QByteArray manifest() const;
    QStringList conflictFiles() const;

    // ServerSyncHost
    std::optional<QString> localText(const QString &relative) override;
    void adoptRemoteText(const QString &text, const QString &relative) override;
    void archiveConflict(const QString &text, const QString &relative) override;
    void manifestDidChange(const QByteArray &manifest, qint64 rev,
                           const std::shared_ptr<const ProjectManifest> &decoded) override;
    void takeInManifest(const QByteArray &manifest, qint64 rev, const std::shared_ptr<const ProjectManifest> &decoded,
                        SyncAnswer taken) override;
    std::optional<QByteArray> mergeManifest(const std::optional<QByteArray> &base, const QByteArray &local,
                                            const QByteArray &remote) override;
    // The merge off the engine's thread, as the program makes it.
    std::function<std::optional<QByteArray>()> manifestMerger(const std::optional<QByteArray> &base,
                                                              const QByteArray &local,
                                                              const QByteArray &remote) override
    {
        return [base, local, remote] { return mergeManifests(base, local, remote); };
    }
    void commentsDidChange() override { ++commentsChanges; }
    void resourceDidChange(const QString &relative, const std::optional<QByteArray> &bytes, bool deleted) override;
    void rosterDidChange(const Roster &users) override { roster = users.users; }
    void syncPhaseDidChange(const ServerSyncPhase &phase) override { phases.append(phase); }
    void syncActivityDidChange(const ServerSyncActivity &value) override { activity = value; }
    void reloadLink() override { ++reloadLinkCalls; }
    QString binderFile() override;
    // The binder names the file and the working copy has none.
    bool lacksResourceFile(const QString &relative) override;
    // A live session holds the documents at these paths: the engine leaves
    // their texts to it, and a text handed over for one is not taken in, as
    // the program's host does.
    bool liveSessionHolds(const QString &relative) override { return liveHeld.contains(relative); }
    bool adoptRemoteTextIfCurrent(const QString &text, const QString &relative,
                                  const std::optional<QString> &expected) override;

    // A three-way merge of two manifests against their base, the way the
    // project model merges: the server's top-level values except where only
    // the local side changed them, the binder merged item by item, the
    // tombstones of both sides (the earliest date of each).
    static std::optional<QByteArray> mergeManifests(const std::optional<QByteArray> &base, const QByteArray &local,
                                                    const QByteArray &remote);

    // Called right after localText answers, to play a writer typing in
    // between the engine's read and its adoption.
    std::function<void(const QString &relative)> afterLocalText;
    // While set, a server manifest handed over is kept in `heldManifests`,
    // neither taken in nor refused, as a window still merging it would
    // (the answers given later, or never); `manifestHeld` hears of each.
    bool holdManifests = false;
    QList<std::pair<QByteArray, SyncAnswer>> heldManifests;
    std::function<void()> manifestHeld;

    QSet<QString> liveHeld;
    int conflictCopies = 0;
    int commentsChanges = 0;
    int reloadLinkCalls = 0;
    int adoptions = 0;
    int manifestAdoptions = 0;
    QStringList resourceDeletions;
    QList<RosterUser> roster;
    QList<ServerSyncPhase> phases;
    ServerSyncActivity activity;

private:
    void writeManifestFile(const QByteArray &manifest);

    QString m_syncFolder;
    QString m_root;
    std::shared_ptr<ServerSyncCoordinator> m_coordinator;
};

// A binder item of a document for test manifests.
QJsonObject documentItem(const QString &id, const QString &title, const QString &fileName);
// {"items": [...], "title": ...} as the manifest writer writes it.
QByteArray manifestWith(const QJsonArray &items, const QString &title = QStringLiteral("Novel"));
// The file names of a manifest's items, at every depth, in order.
QStringList itemFileNames(const QByteArray &manifest);
QStringList itemIDs(const QByteArray &manifest);
QStringList itemTitles(const QByteArray &manifest);

} // namespace velto::synctest
