#pragma once

#include "VeltoCore/sync/ControlEvent.h"
#include "VeltoCore/sync/SyncAnswer.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The only way the sync monitor reaches the document model of its owner,
// and the small status report it hands back.
//
// Every hook that hands something to the owner answers whether the owner
// took it. An owner that is gone (the window closed while a transfer was
// under way) takes nothing, and the monitor then records nothing either: a
// base, a manifest revision or a file stamp moves forward only for what
// really reached the working copy, or the next push would silently revert
// the other writer's change.
namespace velto {

struct ProjectManifest;

struct SyncPulse {
    qint64 downloading = 0;
    bool connected = false;
    std::optional<QString> lastError;
    friend bool operator==(const SyncPulse &, const SyncPulse &) = default;
};

struct SyncHooks {
    // The owner's current text of the document; none when it has none.
    std::function<std::optional<QString>(const QString &relative)> localText;
    // Replaces the document's text.
    std::function<bool(const QString &relative, const QString &text)> adopt;
    // Replaces the document's text only while it still equals `expected`
    // (optional: without it the monitor reads, compares and adopts).
    std::function<bool(const QString &relative, const std::optional<QString> &expected, const QString &text)>
        adoptIfCurrent;
    // Keeps the text as a conflict copy of the document.
    std::function<void(const QString &relative, const QString &text)> archiveConflict;
    // Adopts the manifest the server holds at that revision; `decoded`, when
    // given, is those bytes already decoded (off the window's thread). The
    // owner answers once it took the manifest in, which may be later (a
    // merge with its own queued binder runs off its thread first): until
    // then the manifest's key stays held and the revision is not recorded,
    // so a program ended in between takes the same manifest in again.
    std::function<void(const QByteArray &manifest, qint64 rev, const std::shared_ptr<const ProjectManifest> &decoded,
                       SyncAnswer taken)>
        manifestChanged;
    // Three-way merge of the manifest after the server refused a push
    // (optional): asked on the engine's thread, it gives the merge as work
    // that runs off that thread (none from the work when the owner cannot
    // merge); a large binder's merge takes seconds.
    using ManifestMergeWork = std::function<std::optional<QByteArray>()>;
    std::function<ManifestMergeWork(const std::optional<QByteArray> &base, const QByteArray &local,
                                    const QByteArray &remote)>
        mergeManifest;
    std::function<void()> commentsChanged;                  // optional
    std::function<void(const Roster &)> roster;             // optional
    // A resource arrived (bytes) or was deleted on the server (optional).
    std::function<bool(const QString &relative, const std::optional<QByteArray> &bytes, bool deleted)>
        resourceChanged;
    // Whether this side holds the bytes of that SHA-256 for the resource
    // (optional): the bytes it last sent or took in, or bytes it has queued
    // to send (an upload that reached the server before the program ended
    // and was never answered). A server copy it holds is not fetched.
    std::function<bool(const QString &relative, const QString &hash)> holdsResource;
    // A move of the document or resource away from this path is queued and
    // not delivered yet (optional): the server's copy there is the one
    // being moved, and pulling it would bring the old name back.
    std::function<bool(const QString &relative)> movingAway;
    // The owner's working copy is meant to hold the server's file at this
    // path and has none on its disk (optional): whatever stamp or hash was
    // recorded for it, the file is fetched again. A stamp taken as already
    // here (the look after the last tracked file was deleted, as a move's
    // old name can be before its new one arrives) would otherwise keep the
    // file away for good.
    std::function<bool(const QString &relative)> lacksResource;
    // The owner's live session holds the document's text and reconciles it
    // with the other writers itself (optional): the monitor then neither
    // merges nor adopts the server's text, nor keeps a conflict copy of it.
    std::function<bool(const QString &relative)> heldByLiveSession;
    // Answers once the owner's outbox record, with whatever the owner
    // queued as it took a manifest in, is on disk (optional): a manifest's
    // revision is recorded as agreed only after it, so that a program
    // ended in between finds its binder still queued.
    std::function<void(SyncAnswer)> outboxOnDisk;
    std::function<void()> passcodeRejected;            // optional
    std::function<void(const SyncPulse &)> pulse;      // optional
    std::function<void(const QString &message)> linkDead; // optional
    // The server no longer has the project at all (optional).
    std::function<void()> projectGone;
    // A sweep of the loop went through (optional).
    std::function<void()> sweepSucceeded;
};

} // namespace velto
