#pragma once

#include "VeltoCore/sync/ServerSyncStatus.h"
#include "VeltoCore/sync/SyncAnswer.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The protocol through which the sync engine reaches the project's
// document model (the host: the application's project model, or a headless
// host in a tool or a test).
namespace velto {

struct ProjectManifest;

// Every requirement is called on the engine's thread (the one that made
// the coordinator), never concurrently with another. Relative paths are the
// project-relative paths the server uses; they never leave the project.
class ServerSyncHost {
public:
    ServerSyncHost() : m_self(std::make_shared<ServerSyncHost *>(this)) {}
    virtual ~ServerSyncHost() { *m_self = nullptr; }
    ServerSyncHost(const ServerSyncHost &) = delete;
    ServerSyncHost &operator=(const ServerSyncHost &) = delete;

    // 1. The document's current local text; none when there is none.
    virtual std::optional<QString> localText(const QString &relative) = 0;
    // 2. The text replaces the local document.
    virtual void adoptRemoteText(const QString &text, const QString &relative) = 0;
    // 3. Applies the text only while the local text still equals
    //    `expected` (both none counts as equal); true when applied.
    virtual bool adoptRemoteTextIfCurrent(const QString &text, const QString &relative,
                                          const std::optional<QString> &expected);
    // 4. The losing local text goes to a conflict copy the writer is told of.
    virtual void archiveConflict(const QString &text, const QString &relative) = 0;
    // 5. The server's manifest becomes the local one. `decoded`, when given,
    //    is its bytes decoded already, off the window's thread.
    virtual void manifestDidChange(const QByteArray &manifest, qint64 rev,
                                   const std::shared_ptr<const ProjectManifest> &decoded) = 0;
    // 5a. The same, answered through `taken` once the manifest is in the
    //     project, or not taken; a host may take it in later, after work
    //     off the engine's thread. By default it is taken at once
    //     (manifestDidChange).
    virtual void takeInManifest(const QByteArray &manifest, qint64 rev,
                                const std::shared_ptr<const ProjectManifest> &decoded, SyncAnswer taken)
    {
        manifestDidChange(manifest, rev, decoded);
        taken(true);
    }
    // 6. A three-way merge of the manifest; none when the host cannot merge.
    virtual std::optional<QByteArray> mergeManifest(const std::optional<QByteArray> &base, const QByteArray &local,
                                                    const QByteArray &remote) = 0;
    // 6a. The same merge as work the engine runs off its thread, holding
    //     copies of what it needs and never the host; none (the default):
    //     the engine merges through mergeManifest on its own thread.
    virtual std::function<std::optional<QByteArray>()> manifestMerger(const std::optional<QByteArray> & /*base*/,
                                                                      const QByteArray & /*local*/,
                                                                      const QByteArray & /*remote*/)
    {
        return {};
    }
    // 7. The comments changed on the server.
    virtual void commentsDidChange() = 0;
    // 8. Writes the bytes to the resource, or, when deleted, removes it
    //    (large files into the project's trash).
    virtual void resourceDidChange(const QString &relative, const std::optional<QByteArray> &bytes, bool deleted) = 0;
    // 9. Who is present.
    virtual void rosterDidChange(const Roster &roster) = 0;
    // 10., 11. The phase and the activity changed.
    virtual void syncPhaseDidChange(const ServerSyncPhase &phase) = 0;
    virtual void syncActivityDidChange(const ServerSyncActivity &activity) = 0;
    // 12. The server refused the passcode: ask the writer for the new one,
    //     then stop this coordinator and sync again with a new one.
    virtual void reloadLink() = 0;
    // 13. The file that holds the project's binder on this disk
    //     ("velto.json"); empty (the default) when the host keeps none. A
    //     binder there that is neither the one queued nor the one last
    //     agreed with the server (written just before the program ended,
    //     its outbox record not yet) is queued again as the engine starts.
    virtual QString binderFile() { return QString(); }

    // The host's live session holds the document's text (it reconciles it
    // with the other writers): the engine leaves that text alone until the
    // session ends. No host has one unless it says so.
    virtual bool liveSessionHolds(const QString & /*relative*/) { return false; }

    // The host's working copy should hold the server's file at this path
    // (its binder names it) and no file is there: the engine fetches it
    // whatever it recorded of it. A host that keeps no files says no.
    virtual bool lacksResourceFile(const QString & /*relative*/) { return false; }

    // A reference that knows when the host is gone.
    class Ref {
    public:
        Ref() = default;
        explicit Ref(std::shared_ptr<ServerSyncHost *> self) : m_self(std::move(self)) {}
        ServerSyncHost *get() const { return m_self ? *m_self : nullptr; }

    private:
        std::shared_ptr<ServerSyncHost *> m_self;
    };
    Ref ref() const { return Ref(m_self); }

private:
    std::shared_ptr<ServerSyncHost *> m_self;
};

inline bool ServerSyncHost::adoptRemoteTextIfCurrent(const QString &text, const QString &relative,
                                                     const std::optional<QString> &expected)
{
    if (localText(relative) != expected)
        return false;
    adoptRemoteText(text, relative);
    return true;
}

} // namespace velto
