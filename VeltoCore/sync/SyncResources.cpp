// The monitor's work on resources (whole files, by stamp) and on document
// renames, which move a document's bookkeeping with it.
#include "VeltoCore/sync/ServerSyncMonitor.h"

#include "VeltoCore/cloud/ServerHash.h"

#include <algorithm>

namespace velto {

Task<bool> ServerSyncMonitor::pullResource(QString relative)
{
    if (!isSafePath(relative) || (m_hooks.movingAway && m_hooks.movingAway(relative)))
        co_return false;
    const QString key = resourceKey(relative);
    co_await acquire(key);
    const bool taken = co_await downloadResourceLocked(relative);
    release(key);
    co_return taken;
}

Task<bool> ServerSyncMonitor::downloadResourceLocked(QString relative)
{
    beginPull();
    ServerOutcome<QByteArray> downloaded = co_await SyncTasks::send(m_api->downloadResource(relative));
    bool taken = false;
    if (downloaded)
        taken = m_hooks.resourceChanged ? m_hooks.resourceChanged(relative, downloaded.value(), false) : true;
    endPullSoon();
    co_return taken;
}

bool ServerSyncMonitor::lacksResource(const QString &relative) const
{
    return m_hooks.lacksResource && m_hooks.lacksResource(relative);
}

Task<bool> ServerSyncMonitor::pullResourceLocked(ServerFileState file)
{
    // Read under the key: a pull of the same file that ran while this one
    // waited has recorded what it took. A record says nothing of a file the
    // working copy lacks: that one is fetched.
    const QString stamp = ServerSyncState::fileStamp(file.bytes, file.mtime);
    const bool lacking = lacksResource(file.path);
    if (!lacking && m_state->fileStamp(file.path) == stamp)
        co_return false;
    // The bytes this side sent or took in last: the server holds nothing
    // new (this side's own upload coming back, or the same bytes sent again).
    if (!lacking && file.hash && m_hooks.holdsResource && m_hooks.holdsResource(file.path, *file.hash)) {
        m_state->setFileStamp(stamp, file.path);
        co_return false;
    }
    const bool taken = co_await downloadResourceLocked(file.path);
    // The stamp was read before the download: a newer copy that came in
    // meanwhile only makes the next sweep look again.
    if (taken)
        m_state->setFileStamp(stamp, file.path);
    co_return taken;
}

Task<bool> ServerSyncMonitor::pullAnnouncedResource(QString relative)
{
    if (!isSafePath(relative) || (m_hooks.movingAway && m_hooks.movingAway(relative)))
        co_return false;
    const QString key = resourceKey(relative);
    co_await acquire(key);
    // The notice names only the path; the project state says which copy the
    // server holds, so a copy this side has is not fetched, and one fetched
    // here is not fetched again by the next sweep.
    ServerOutcome<ServerProjectState> state = co_await SyncTasks::send(m_api->state());
    bool taken = false;
    if (state && state->files) {
        const auto entry = std::find_if(state->files->cbegin(), state->files->cend(),
                                        [&relative](const ServerFileState &file) { return file.path == relative; });
        // Not listed: gone again, and its deletion notice follows.
        if (entry != state->files->cend())
            taken = co_await pullResourceLocked(*entry);
    } else {
        taken = co_await downloadResourceLocked(relative);
    }
    release(key);
    co_return taken;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::uploadResource(QByteArray bytes, QString relative)
{
    const QString key = resourceKey(relative);
    co_await acquire(key);
    ServerOutcome<ServerNothing> uploaded = co_await SyncTasks::send(m_api->uploadResource(bytes, relative));
    release(key);
    co_return uploaded;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::uploadResourceFile(QString file, QString relative)
{
    const QString key = resourceKey(relative);
    co_await acquire(key);
    ServerOutcome<ServerNothing> uploaded = co_await SyncTasks::send(m_api->uploadResourceFile(file, relative));
    if (uploaded && m_serverFiles)
        m_serverFiles->insert(relative);
    release(key);
    co_return uploaded;
}

Task<bool> ServerSyncMonitor::applyRemoteFileDeletion(QString relative)
{
    if (!isSafePath(relative))
        co_return false;
    const QString key = resourceKey(relative);
    co_await acquire(key);
    ServerOutcome<ServerProjectState> state = co_await SyncTasks::send(m_api->state());
    // An empty list while other files are known here looks just like a
    // server that lost its list for a moment: it confirms the deletion only
    // when a second look, a little later, finds it empty still.
    const auto listsNothingElse = [this, &relative](const ServerOutcome<ServerProjectState> &answer) {
        return answer && answer->files && answer->files->isEmpty()
               && m_state->trackedFiles() != QStringList{relative};
    };
    if (listsNothingElse(state)) {
        (void)co_await SyncTasks::sleepFor(emptyFileListRecheckSeconds);
        state = co_await SyncTasks::send(m_api->state());
    }
    // A state that lists no files cannot confirm that this one is gone: a
    // reply without its file list deletes nothing here.
    if (!state || !state->files) {
        release(key);
        co_return false;
    }
    std::optional<ServerFileState> entry;
    for (const ServerFileState &file : *state->files) {
        if (file.path == relative) {
            entry = file;
            break;
        }
    }
    if (!entry) {
        const bool taken = m_hooks.resourceChanged ? m_hooks.resourceChanged(relative, std::nullopt, true) : true;
        if (taken)
            m_state->forgetFile(relative);
        if (m_serverFiles)
            m_serverFiles->remove(relative);
        release(key);
        co_return taken;
    }
    // Still on the server: the notice was stale or the file came back.
    beginPull();
    ServerOutcome<QByteArray> downloaded = co_await SyncTasks::send(m_api->downloadResource(relative));
    if (downloaded) {
        const bool taken = m_hooks.resourceChanged ? m_hooks.resourceChanged(relative, downloaded.value(), false) : true;
        if (taken)
            m_state->setFileStamp(ServerSyncState::fileStamp(entry->bytes, entry->mtime), relative);
    }
    endPullSoon();
    release(key);
    co_return false;
}

Task<void> ServerSyncMonitor::renameDocumentState(QString from, QString to)
{
    if (from == to)
        co_return;
    const QStringList keys{documentKey(from), documentKey(to)};
    co_await acquireAll(keys);
    if (m_state->hasDocument(from))
        m_state->renameDocument(from, to);
    releaseAll(keys);
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pushDocumentRename(QString from, QString to, QString text)
{
    if (from == to)
        co_return ServerNothing{};
    const QStringList keys{documentKey(from), documentKey(to)};
    co_await acquireAll(keys);
    Outcome outcome = co_await pushDocumentRenameLocked(from, to, text);
    releaseAll(keys);
    co_return outcome;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pushDocumentRenameLocked(QString from, QString to, QString text)
{
    ServerOutcome<ServerRenameOutcome> renamed = co_await SyncTasks::send(m_api->renameDocument(from, to));
    // The server has no document at the old path (a move sent again after
    // the program ended before its answer was recorded, or another writer
    // moved or deleted it): the document is made at the new path, as where
    // the server cannot rename, instead of the move failing every pass.
    const bool nothingThere = !renamed
                              && (isMissingOnServer(renamed.failure())
                                  || (renamed.failure().kind == ServerFailure::Kind::server
                                      && renamed.failure().server && renamed.failure().server->status == 400));
    if (!renamed && !nothingThere)
        co_return renamed.failure();
    const ServerRenameOutcome answer =
        nothingThere ? ServerRenameOutcome{ServerRenameOutcome::Kind::unsupported, {}, {}} : renamed.value();
    if (answer.kind == ServerRenameOutcome::Kind::renamed) {
        m_state->renameDocument(from, to);
        if (ServerHash::hex(text) == answer.hash)
            m_state->recordBase(text, answer.hash, to);
        co_return ServerNothing{};
    }
    m_state->forgetDocument(from);
    if (answer.kind == ServerRenameOutcome::Kind::occupied) {
        // The server already holds a document at the new path.
        const QString local = m_hooks.localText(to).value_or(text);
        if (local == answer.current) {
            m_state->recordBase(answer.current, answer.hash, to);
            co_return ServerNothing{};
        }
        m_hooks.archiveConflict(to, answer.current);
        const std::optional<ServerAPI::Base> noBase;
        ServerOutcome<ServerSaveOutcome> saved = co_await SyncTasks::send(m_api->save(local, to, noBase));
        if (!saved)
            co_return saved.failure();
        if (saved->kind == ServerSaveOutcome::Kind::clean) {
            m_state->recordBase(local, saved->hash, to);
        } else if (saved->kind == ServerSaveOutcome::Kind::merged) {
            Outcome merged = co_await mergeServerVersion(saved->text, saved->hash, local, to);
            co_return merged;
        }
        co_return ServerNothing{};
    }
    // The server cannot rename: the document is made at the new path.
    ServerOutcome<ServerDocument> existing = co_await SyncTasks::send(m_api->document(to));
    if (!existing) {
        Outcome created = co_await createDocumentLocked(text, to);
        co_return created;
    }
    const ServerDocument there = existing.value();
    if (there.text == text) {
        m_state->recordBase(there.text, there.hash, to);
        co_return ServerNothing{};
    }
    m_hooks.archiveConflict(to, there.text);
    m_state->recordBase(there.text, there.hash, to);
    Outcome pushed = co_await pushDocumentLocked(text, to);
    co_return pushed;
}

} // namespace velto
