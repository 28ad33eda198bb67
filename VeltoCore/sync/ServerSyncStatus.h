#pragma once

#include <QCoreApplication>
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
    // How a failure ends: tried again, or given up until the project is
    // opened again (the link is dead, the project gone), a new passcode is
    // entered, or the link may write. Kept apart from the message, which is
    // in the writer's language.
    enum class End { retried, stopped, gone, refused, passcode };

    Kind kind = Kind::idle;
    QDateTime at;    // synced: when the last synchronisation completed
    QString message; // failed: why, for the writer
    End end = End::retried;

    friend bool operator==(const ServerSyncPhase &, const ServerSyncPhase &) = default;

    static ServerSyncPhase synced(QDateTime at) { return {Kind::synced, std::move(at), {}}; }
    static ServerSyncPhase failed(QString message) { return {Kind::failed, {}, std::move(message)}; }
    static ServerSyncPhase idle() { return {}; }
    static ServerSyncPhase syncing() { return {Kind::syncing, {}, {}}; }

    // The engine gave up until the project is opened again: "Sync stopped —
    // <why>", the why a sentence without its first capital.
    static QString stoppedText(const QString &why)
    {
        return QCoreApplication::translate("ServerSyncPhase", "Sync stopped \u2014 %1").arg(why);
    }
    static ServerSyncPhase stopped(QString message) { return {Kind::failed, {}, std::move(message), End::stopped}; }
    static ServerSyncPhase passcodeChanged()
    {
        return {Kind::failed,
                {},
                QCoreApplication::translate("ServerSyncPhase", "Passcode changed \u2014 enter the new one to reconnect."),
                End::passcode};
    }
    static ServerSyncPhase projectGone()
    {
        return {Kind::failed,
                {},
                stoppedText(QCoreApplication::translate("ServerSyncPhase",
                                                        "this project is no longer on Velto Cloud: it was deleted "
                                                        "there. Your words are kept on this computer only.")),
                End::gone};
    }
    // The server takes no changes through this link (a view link): what is
    // pulled still arrives, nothing is sent.
    static ServerSyncPhase writesRefused(QString reason)
    {
        reason = reason.trimmed();
        while (reason.endsWith(u'.'))
            reason.chop(1);
        return {Kind::failed,
                {},
                QCoreApplication::translate("ServerSyncPhase",
                                            "Changes not sent \u2014 Velto Cloud refused them: %1. They are kept on "
                                            "this computer only.")
                    .arg(reason),
                End::refused};
    }
    bool isTerminal() const { return kind == Kind::failed && end != End::retried; }
    bool refusesWrites() const { return kind == Kind::failed && end == End::refused; }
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
