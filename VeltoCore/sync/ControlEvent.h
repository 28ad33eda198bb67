#pragma once

#include "VeltoCore/sync/ServerSyncStatus.h"
#include "VeltoCore/sync/SyncSocket.h"

#include <QList>
#include <QString>

#include <optional>

// What the project's control channel reports: who is present, that the
// manifest, a document, another file or the comments changed on the
// server, and when the connection came up or went down.
namespace velto {

struct ControlEvent {
    enum class Kind { roster, manifestChanged, documentChanged, fileChanged, commentsChanged, connected, disconnected };

    Kind kind = Kind::connected;
    QList<RosterUser> users; // roster: the first Roster::maxKeptUsers listed
    qsizetype listedUsers = 0; // roster: how many the notice listed
    qint64 rev = 0;          // manifestChanged: as sent, 0 without one
    QString relative;        // documentChanged, fileChanged
    bool deleted = false;    // fileChanged

    friend bool operator==(const ControlEvent &, const ControlEvent &) = default;

    static ControlEvent roster(QList<RosterUser> users)
    {
        const qsizetype listed = users.size();
        return roster(std::move(users), listed);
    }
    static ControlEvent roster(QList<RosterUser> users, qsizetype listed)
    {
        return {Kind::roster, std::move(users), listed, 0, {}, false};
    }
    static ControlEvent manifestChanged(qint64 rev) { return {Kind::manifestChanged, {}, 0, rev, {}, false}; }
    static ControlEvent documentChanged(QString relative) { return {Kind::documentChanged, {}, 0, 0, std::move(relative), false}; }
    static ControlEvent fileChanged(QString relative, bool deleted) { return {Kind::fileChanged, {}, 0, 0, std::move(relative), deleted}; }
    static ControlEvent commentsChanged() { return {Kind::commentsChanged, {}, 0, 0, {}, false}; }
    static ControlEvent connected() { return {Kind::connected, {}, 0, 0, {}, false}; }
    static ControlEvent disconnected() { return {Kind::disconnected, {}, 0, 0, {}, false}; }

    // The roster as the program keeps it.
    Roster keptRoster() const { return Roster{users, listedUsers}; }

    // One notice of the server: a JSON object {"type", "rel"?, "rev"?,
    // "deleted"?, "users"?} in a text or a binary frame. None when it does
    // not decode (not JSON, no "type", a value of the wrong type, a roster
    // user without "name", "color" or "role"), or its type is unknown
    // (types are compared exactly, letter case included). Every user of a
    // roster is checked, the first Roster::maxKeptUsers are kept.
    static std::optional<ControlEvent> decode(const SyncSocketFrame &frame);
};

} // namespace velto
