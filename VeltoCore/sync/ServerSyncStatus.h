#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// What the sync engine reports about a linked project: its phase and its
// activity. QtCore only, so the program's status views can show them
// without the engine's network types.
namespace velto {

// The cloud sync phase.
struct ServerSyncPhase {
    enum class Kind { synced, failed, idle, syncing, offline };

    Kind kind = Kind::idle;
    QDateTime at;    // synced: when the last synchronisation completed
    QString message; // failed: why, for the writer

    friend bool operator==(const ServerSyncPhase &, const ServerSyncPhase &) = default;

    static ServerSyncPhase synced(QDateTime at) { return {Kind::synced, std::move(at), {}}; }
    static ServerSyncPhase failed(QString message) { return {Kind::failed, {}, std::move(message)}; }
    static ServerSyncPhase idle() { return {}; }
    static ServerSyncPhase syncing() { return {Kind::syncing, {}, {}}; }

    // The engine gave up until the project is opened again (the link is
    // dead) or a new passcode is entered; any other failure is tried again.
    static inline const QString stoppedPrefix = QStringLiteral("Sync stopped \u2014 ");
    static inline const QString passcodeChanged =
        QStringLiteral("Passcode changed \u2014 enter the new one to reconnect.");
    static inline const QString projectGone =
        QStringLiteral("Sync stopped \u2014 this project is no longer on Velto Cloud: it was deleted there. Your "
                       "words are kept on this computer only.");
    // The server takes no changes through this link (a view link): what is
    // pulled still arrives, nothing is sent.
    static inline const QString refusedPrefix = QStringLiteral("Changes not sent \u2014 ");
    static ServerSyncPhase writesRefused(QString reason)
    {
        reason = reason.trimmed();
        while (reason.endsWith(u'.'))
            reason.chop(1);
        return failed(refusedPrefix + QStringLiteral("Velto Cloud refused them: ") + reason
                      + QStringLiteral(". They are kept on this computer only."));
    }
    bool isTerminal() const
    {
        return kind == Kind::failed
               && (message.startsWith(stoppedPrefix) || message.startsWith(refusedPrefix) || message == passcodeChanged);
    }
    bool refusesWrites() const { return kind == Kind::failed && message.startsWith(refusedPrefix); }
};

// A collaborator present on the project.
struct RosterUser {
    QString name;
    QString color;
    QString role;
    friend bool operator==(const RosterUser &, const RosterUser &) = default;
};

// Who is present, as the program keeps it: the first users the server
// listed, a handful at most (a notice may list thousands), and how many it
// listed in all.
struct Roster {
    static constexpr qsizetype maxKeptUsers = 10;
    QList<RosterUser> users;
    qsizetype listed = 0;
    // The users listed but not kept.
    qsizetype notKept() const { return std::max<qsizetype>(0, listed - users.size()); }
    friend bool operator==(const Roster &, const Roster &) = default;
};

struct ServerSyncActivity {
    qint64 uploading = 0;   // push passes under way
    qint64 downloading = 0; // pulls in progress, as the monitor last said
    bool connected = false; // the control channel, as the monitor last said
    std::optional<QDateTime> lastSynced;
    std::optional<QString> lastError;
    friend bool operator==(const ServerSyncActivity &, const ServerSyncActivity &) = default;
};

} // namespace velto
