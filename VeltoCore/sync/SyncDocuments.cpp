// The monitor's work on one text document: pulling the server's copy and
// reconciling it with the owner's text and the stored merge base, pushing
// the owner's text with that base, and taking in what the server answers.
#include "VeltoCore/sync/ServerSyncMonitor.h"

#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/sync/SyncDecision.h"
#include "VeltoCore/sync/UnsentLetters.h"
#include "VeltoCore/text/bibliography/DocumentMerge.h"

#include <QCoreApplication>

namespace velto {

namespace {

ServerFailure unsafeDocumentPath()
{
    return ServerFailure::refused(QCoreApplication::translate("SyncDocuments", "The server named a document outside the project."));
}

// The owner did not take the server's version, so nothing was recorded:
// the push stays queued and is sent again against the old base.
ServerFailure versionNotTaken()
{
    return ServerFailure::refused(
        QCoreApplication::translate("SyncDocuments", "The server's version of a document could not be taken into the project."));
}

} // namespace

void ServerSyncMonitor::noteLiveAgreedText(const QString &relative, const QString &agreed,
                                           const std::optional<QString> &room)
{
    if (m_liveAgreed.size() >= 16 && !m_liveAgreed.contains(relative))
        m_liveAgreed.clear();
    m_liveAgreed.insert(relative, LiveSessionEnd{agreed, room});
}

void ServerSyncMonitor::noteDocumentQueued(const QString &relative)
{
    if (const auto end = m_liveAgreed.constFind(relative); end != m_liveAgreed.constEnd()) {
        if (m_liveAgreedWhenQueued.size() >= 16 && !m_liveAgreedWhenQueued.contains(relative))
            m_liveAgreedWhenQueued.clear();
        m_liveAgreedWhenQueued.insert(relative, *end);
    } else {
        m_liveAgreedWhenQueued.remove(relative);
    }
}

std::optional<QString> ServerSyncMonitor::mergeOnLiveAgreedText(const QString &relative, const QString &local,
                                                                const QString &remote, bool queuedText) const
{
    // A session that ended after the text was queued had words the text
    // lacks: merged on its end, they would read as this side's deletions.
    const QHash<QString, LiveSessionEnd> &ends = queuedText ? m_liveAgreedWhenQueued : m_liveAgreed;
    const auto end = ends.constFind(relative);
    if (end == ends.constEnd())
        return std::nullopt;
    // The room may never have had this side's last changes (the session
    // ended before they went out, or the server lost them): the agreed
    // text then holds what the server's lacks, and a merge on it takes
    // them for the other writers' deletion. Such a merge is no merge.
    // What the room was last heard to hold tells them apart from words the
    // other writers deleted later; without it every letter must stay.
    const auto keepsWhatMayBeUnsent = [&](const QString &merged) {
        return end->room ? UnsentLetters::keepsLettersTheRoomLacks(merged, local, *end->room)
                         : UnsentLetters::keepsEveryLetter(merged, local);
    };
    // On the agreed text first: the changes this side sent after the room
    // was last heard from are common ground there, not a change of both.
    // Then on the room's text, where changes the room never had are this
    // side's alone and merge in beside the other writers' later ones.
    QList<QString> bases{end->agreed};
    if (end->room && *end->room != end->agreed)
        bases.append(*end->room);
    for (const QString &base : bases) {
        const std::optional<QString> merged = documentMerge(base, local, remote, relative);
        if (merged && keepsWhatMayBeUnsent(*merged))
            return merged;
    }
    return std::nullopt;
}

bool ServerSyncMonitor::conditionalAdoption(const QString &relative, const std::optional<QString> &expected,
                                            const QString &text)
{
    if (m_hooks.adoptIfCurrent)
        return m_hooks.adoptIfCurrent(relative, expected, text);
    if (m_hooks.localText(relative) != expected)
        return false;
    return m_hooks.adopt(relative, text);
}

std::optional<QString> ServerSyncMonitor::documentMerge(const QString &base, const QString &local,
                                                        const QString &remote, const QString &relative) const
{
    return DocumentMerge::merge(base, local, remote, relative);
}

std::optional<QString> ServerSyncMonitor::mergeOnBase(const std::optional<QString> &base, const QString &local,
                                                      const QString &remote, const QString &relative) const
{
    if (!base && !local.isEmpty() && !remote.isEmpty())
        return std::nullopt;
    return documentMerge(base.value_or(QString()), local, remote, relative);
}

bool ServerSyncMonitor::adoptRemoteText(const QString &text, const QString &hash, const QString &relative,
                                        const std::optional<QString> &expected)
{
    if (!conditionalAdoption(relative, expected, text))
        return false;
    m_state->recordBase(text, hash, relative);
    m_liveAgreed.remove(relative);
    return true;
}

bool ServerSyncMonitor::heldByLiveSession(const QString &relative) const
{
    return m_hooks.heldByLiveSession && m_hooks.heldByLiveSession(relative);
}

bool ServerSyncMonitor::leaveToLiveSession(const QString &serverText, const QString &serverHash,
                                           const QString &relative)
{
    if (!heldByLiveSession(relative))
        return false;
    // The session takes the other writers' edits in itself, so a merge of
    // text both sides are typing into would only make spurious conflict
    // copies. The base follows the server where the two texts agree: from
    // there the ordinary check takes the document up once the session ends.
    if (m_hooks.localText(relative) == serverText)
        m_state->recordBase(serverText, serverHash, relative);
    return true;
}

void ServerSyncMonitor::notePush(const QString &text, const QString &relative)
{
    // The server's hash of a sealed text is not the hash of the plain one,
    // so in an encrypted project a note would never be recognised.
    if (!m_api->e2eeKey())
        m_state->notePush(text, ServerHash::hex(text), relative);
}

class ServerSyncMonitor::PushUnderWay {
public:
    PushUnderWay(ServerSyncMonitor &monitor, QString relative)
        : m_monitor(monitor.weak_from_this()), m_relative(std::move(relative))
    {
        ++monitor.m_documentPushes[m_relative].underWay;
    }
    ~PushUnderWay()
    {
        if (const std::shared_ptr<ServerSyncMonitor> monitor = m_monitor.lock())
            monitor->notePushEnded(m_relative);
    }
    PushUnderWay(const PushUnderWay &) = delete;
    PushUnderWay &operator=(const PushUnderWay &) = delete;

private:
    std::weak_ptr<ServerSyncMonitor> m_monitor;
    QString m_relative;
};

ServerSyncMonitor::DocumentPushes ServerSyncMonitor::documentPushes(const QString &relative) const
{
    const auto found = m_documentPushes.constFind(relative);
    if (found == m_documentPushes.constEnd())
        return {};
    DocumentPushes pushes = found->pushes;
    pushes.onItsWay = found->underWay > 0;
    return pushes;
}

void ServerSyncMonitor::whenDocumentPushesSettled(const QString &relative, std::function<void()> settled)
{
    const auto found = m_documentPushes.find(relative);
    if (found == m_documentPushes.end() || found->underWay == 0) {
        settled();
        return;
    }
    found->settled.append(std::move(settled));
}

void ServerSyncMonitor::notePushTaken(const std::optional<QString> &owners, const QString &relative)
{
    DocumentPushes &pushes = m_documentPushes[relative].pushes;
    ++pushes.taken;
    pushes.lastTaken = owners;
}

bool ServerSyncMonitor::isOwnersText(const QString &text, const QString &relative, bool merge) const
{
    // A host that cannot tell what the document holds has its queued text
    // sent; a merge is the owner's only once the document holds it.
    const std::optional<QString> local = m_hooks.localText ? m_hooks.localText(relative) : std::nullopt;
    return local ? *local == text : !merge;
}

void ServerSyncMonitor::notePushEnded(const QString &relative)
{
    const auto found = m_documentPushes.find(relative);
    if (found == m_documentPushes.end() || --found->underWay > 0)
        return;
    const QList<std::function<void()>> settled = std::exchange(found->settled, {});
    for (const std::function<void()> &each : settled)
        each();
}

std::optional<ServerAPI::Base> ServerSyncMonitor::storedBase(const QString &relative) const
{
    const std::optional<QString> hash = m_state->baseHash(relative);
    if (!hash)
        return std::nullopt;
    const std::optional<QString> text = m_state->baseText(relative);
    if (!text)
        return std::nullopt;
    return ServerAPI::Base{*text, *hash};
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pullDocument(QString relative)
{
    const QString key = documentKey(relative);
    co_await acquire(key);
    Outcome outcome = co_await pullDocumentLocked(relative);
    release(key);
    co_return outcome;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pullDocumentLocked(QString relative)
{
    if (!isSafePath(relative))
        co_return unsafeDocumentPath();
    if (m_hooks.movingAway && m_hooks.movingAway(relative))
        co_return ServerNothing{};
    beginPull();
    struct EndPull {
        ServerSyncMonitor *monitor;
        ~EndPull() { monitor->endPullSoon(); }
    } endPull{this};

    for (int fetches = 0; fetches < maxAdoptionFetches; ++fetches) {
        ServerOutcome<ServerDocument> fetched = co_await SyncTasks::send(m_api->document(relative));
        // Gone from the server since its state was read (moved away or
        // deleted meanwhile): there is nothing to pull, and the notice or
        // the next sweep tells what became of it.
        if (!fetched && isMissingOnServer(fetched.failure()))
            co_return ServerNothing{};
        if (!fetched)
            co_return fetched.failure();
        const ServerDocument remote = fetched.value();
        if (leaveToLiveSession(remote.text, remote.hash, relative))
            co_return ServerNothing{};
        // The server holds a text of this client's own: one it sent but
        // never heard back about (the program ended in between), or an
        // older push that arrived late. It is no other writer's change, to
        // be adopted or merged as one: it becomes the base, and the local
        // text, newer than every push, is sent on it.
        if (m_state->baseHash(relative) != remote.hash && m_state->isOwnPush(relative, remote.hash))
            m_state->recordBase(remote.text, remote.hash, relative);
        const std::optional<QString> knownHash = m_state->baseHash(relative);
        const std::optional<QString> base = m_state->baseText(relative);
        const std::optional<QString> local = m_hooks.localText(relative);
        const bool edited = local && (base ? *local != *base : *local != remote.text);
        const std::optional<QByteArray> known =
            knownHash ? std::optional<QByteArray>(knownHash->toUtf8()) : std::nullopt;
        const SyncDecision decision =
            SyncDecisions::decide(remote.hash.toUtf8(), known, {}, edited, 1.0, std::nullopt, std::nullopt);

        if (decision == SyncDecision::ignoreEcho) {
            // The server holds the base: only local edits are left to send.
            if (edited) {
                Outcome pushed = co_await pushDocumentLocked(*local, relative);
                co_return pushed;
            }
            co_return ServerNothing{};
        }
        if (!edited) {
            if (adoptRemoteText(remote.text, remote.hash, relative, local))
                co_return ServerNothing{};
            continue;
        }
        // Without a base (and a live session's text), the local text is
        // kept as a conflict copy.
        std::optional<QString> merged = mergeOnBase(base, *local, remote.text, relative);
        // The stored base may be older than a live session this side had
        // with the document: both texts then hold the session's words as
        // changes of their own.
        if (!merged)
            merged = mergeOnLiveAgreedText(relative, *local, remote.text);
        if (!merged) {
            m_hooks.archiveConflict(relative, *local);
            if (adoptRemoteText(remote.text, remote.hash, relative, local))
                co_return ServerNothing{};
            continue;
        }
        if (!conditionalAdoption(relative, local, *merged))
            continue;
        // The base is the server's text, not the merge.
        m_state->recordBase(remote.text, remote.hash, relative);
        m_liveAgreed.remove(relative);
        if (*merged != remote.text) {
            m_mergePushes.insert(relative);
            Outcome pushed = co_await pushDocumentLocked(*merged, relative);
            co_return pushed;
        }
        co_return ServerNothing{};
    }
    // The owner kept changing the text (or took nothing): give up quietly.
    co_return ServerNothing{};
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pushDocument(QString text, QString relative)
{
    const QString key = documentKey(relative);
    co_await acquire(key);
    Outcome outcome = co_await pushDocumentLocked(text, relative);
    release(key);
    co_return outcome;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pushDocumentLocked(QString text, QString relative)
{
    const PushUnderWay underWay(*this, relative);
    const bool merge = m_mergePushes.remove(relative);
    const std::optional<ServerAPI::Base> base = storedBase(relative);
    if (base && base->text == text && ServerHash::hex(text) == base->hash)
        co_return ServerNothing{};
    // Without a base the text would land blindly on whatever the server
    // holds by the time it arrives (another writer's text, or this
    // client's own newer one): it is sent as a creation, which the server
    // refuses once the document exists, and the refusal is merged.
    if (!base) {
        if (merge)
            m_mergePushes.insert(relative);
        Outcome created = co_await createDocumentLocked(text, relative);
        co_return created;
    }
    notePush(text, relative);
    const bool owners = isOwnersText(text, relative, merge);
    ServerOutcome<ServerSaveOutcome> saved = co_await SyncTasks::send(m_api->save(text, relative, base));
    if (!saved)
        co_return saved.failure();
    if (saved.value().kind != ServerSaveOutcome::Kind::conflict)
        notePushTaken(owners ? std::optional(text) : std::nullopt, relative);
    // Named, not a temporary of the co_await expression (which this
    // compiler may destroy twice).
    std::optional<QString> sentBase;
    if (base)
        sentBase = base->text;
    Outcome handled = co_await handleSaveOutcome(saved.value(), text, sentBase, relative);
    co_return handled;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::createDocument(QString text, QString relative)
{
    const QString key = documentKey(relative);
    co_await acquire(key);
    Outcome outcome = co_await createDocumentLocked(text, relative);
    release(key);
    co_return outcome;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::createDocumentLocked(QString text, QString relative)
{
    const PushUnderWay underWay(*this, relative);
    const bool owners = isOwnersText(text, relative, m_mergePushes.remove(relative));
    notePush(text, relative);
    ServerOutcome<ServerSaveOutcome> saved = co_await SyncTasks::send(m_api->create(text, relative));
    if (!saved)
        co_return saved.failure();
    if (saved.value().kind != ServerSaveOutcome::Kind::conflict)
        notePushTaken(owners ? std::optional(text) : std::nullopt, relative);
    const std::optional<QString> noSentBase;
    Outcome handled = co_await handleSaveOutcome(saved.value(), text, noSentBase, relative);
    co_return handled;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::handleSaveOutcome(ServerSaveOutcome outcome, QString pushed,
                                                                      std::optional<QString> sentBase, QString relative)
{
    if (outcome.kind == ServerSaveOutcome::Kind::merged) {
        Outcome merged = co_await mergeServerVersion(outcome.text, outcome.hash, pushed, relative);
        co_return merged;
    }
    if (outcome.kind == ServerSaveOutcome::Kind::conflict) {
        Outcome merged = co_await mergeServerVersion(outcome.text, outcome.hash, pushed, relative, Answer::refused,
                                                     sentBase);
        co_return merged;
    }
    m_state->recordBase(pushed, outcome.hash, relative);
    // In an encrypted project the server's hash is the only one known of
    // the push: noted, so that the text is known as this client's should it
    // come back later.
    m_state->notePushedHash(outcome.hash, relative);
    // The owner may have changed the document while the request ran.
    const std::optional<QString> local = m_hooks.localText(relative);
    if (local && *local != pushed) {
        Outcome again = co_await pushDocumentLocked(*local, relative);
        co_return again;
    }
    co_return ServerNothing{};
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::mergeServerVersion(QString serverText, QString serverHash,
                                                                       QString pushed, QString relative,
                                                                       Answer answer,
                                                                       std::optional<QString> refusedBase)
{
    // A server text that is one of this client's own pushes (a creation
    // whose first attempt arrived after all, or an older push that landed
    // late) holds nothing of another writer's: it is the base, so the
    // owner's newer text is sent on it whole, never merged against a
    // rollback.
    std::optional<QString> mergeBase = answer == Answer::merged ? std::optional<QString>(pushed) : refusedBase;
    if (m_state->isOwnPush(relative, serverHash))
        mergeBase = serverText;
    // The server's text becomes the base only together with what the owner
    // takes in (or what is sent on it): an owner that took nothing keeps
    // the old base, so the next push is merged against it rather than
    // overwriting the server's version.
    for (int attempt = 0; attempt < maxAdoptionFetches; ++attempt) {
        const std::optional<QString> local = m_hooks.localText(relative);
        const QString mine = local.value_or(pushed);
        std::optional<QString> merged = mergeOnBase(mergeBase, mine, serverText, relative);
        if (!merged)
            merged = mergeOnLiveAgreedText(relative, mine, serverText, !local);
        if (!merged) {
            if (leaveToLiveSession(serverText, serverHash, relative))
                co_return ServerNothing{};
            m_hooks.archiveConflict(relative, mine);
            if (conditionalAdoption(relative, local, serverText)) {
                m_state->recordBase(serverText, serverHash, relative);
                co_return ServerNothing{};
            }
            continue;
        }
        if (*merged == mine && *merged != serverText) {
            // The owner already holds the merge and the server lacks it.
            m_state->recordBase(serverText, serverHash, relative);
            Outcome sent = co_await pushDocumentLocked(*merged, relative);
            co_return sent;
        }
        // A document a live session holds (opening, say, while this push
        // was on its way) takes the server's words from the session, never
        // from here: nothing is taken in, and the server's text recorded as
        // the base would let the document's next push, which lacks those
        // words, take them out of the server's.
        if (leaveToLiveSession(serverText, serverHash, relative))
            co_return ServerNothing{};
        if (!conditionalAdoption(relative, local, *merged))
            continue;
        m_state->recordBase(serverText, serverHash, relative);
        if (*merged != serverText) {
            m_mergePushes.insert(relative);
            Outcome sent = co_await pushDocumentLocked(*merged, relative);
            co_return sent;
        }
        co_return ServerNothing{};
    }
    co_return versionNotTaken();
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pushQueuedDocument(QString queued, QString relative, bool create)
{
    const QString key = documentKey(relative);
    co_await acquire(key);
    const QString text = m_hooks.localText(relative).value_or(queued);
    std::optional<Outcome> outcome;
    if (create)
        outcome.emplace(co_await createDocumentLocked(text, relative));
    else
        outcome.emplace(co_await pushDocumentLocked(text, relative));
    release(key);
    co_return *outcome;
}

Task<void> ServerSyncMonitor::forgetDocument(QString relative)
{
    const QString key = documentKey(relative);
    co_await acquire(key);
    m_state->forgetDocument(relative);
    release(key);
}

} // namespace velto
