#pragma once

#include "VeltoCore/live/Lib0.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <variant>

// The messages of the Yjs sync and awareness protocol that a plain live
// document session exchanges, one binary WebSocket frame each:
//
//   syncStep1       0, 0, len, state vector
//   syncStep2       0, 1, len, update
//   update          0, 2, len, update
//   awareness       1, len, payload (count, then clientID, clock, state JSON)
//   queryAwareness  3
//
// (all integers varuints). Bytes after a message are ignored.
namespace velto {

// The awareness state of one live-editing client. A state of exactly
// "null" means the client has left.
struct AwarenessEntry {
    std::uint64_t clientID = 0;
    std::uint64_t clock = 0;
    QString stateJSON;

    bool isRemoval() const { return stateJSON == u"null"; }
    friend bool operator==(const AwarenessEntry &, const AwarenessEntry &) = default;
};

struct YWireError {
    enum class Kind : std::uint8_t { unknownMessage, truncated, malformed };
    Kind kind = Kind::truncated;
    // The message type or sync sub-type outside the table (unknownMessage).
    std::uint64_t value = 0;

    static YWireError from(Lib0::Error error)
    {
        return {error == Lib0::Error::truncated ? Kind::truncated : Kind::malformed, 0};
    }
    friend bool operator==(const YWireError &, const YWireError &) = default;
};

struct YWireMessage {
    enum class Kind : std::uint8_t { syncStep1, syncStep2, update, awareness, queryAwareness };
    Kind kind = Kind::queryAwareness;
    // The state vector (syncStep1) or the update (syncStep2, update).
    QByteArray payload;
    QList<AwarenessEntry> entries;

    static YWireMessage syncStep1(QByteArray stateVector) { return {Kind::syncStep1, std::move(stateVector), {}}; }
    static YWireMessage syncStep2(QByteArray update) { return {Kind::syncStep2, std::move(update), {}}; }
    static YWireMessage update(QByteArray update) { return {Kind::update, std::move(update), {}}; }
    static YWireMessage awareness(QList<AwarenessEntry> entries) { return {Kind::awareness, {}, std::move(entries)}; }
    static YWireMessage queryAwareness() { return {}; }

    QByteArray encode() const;
    // The message of one frame, or why it is not one.
    static std::variant<YWireMessage, YWireError> decode(const QByteArray &frame);

    friend bool operator==(const YWireMessage &, const YWireMessage &) = default;
};

// The awareness payload without the message type and outer length: what
// the encrypted session seals.
QByteArray encodeAwarenessPayload(const QList<AwarenessEntry> &entries);
std::variant<QList<AwarenessEntry>, YWireError> decodeAwarenessPayload(QByteArrayView payload);

// This client's awareness identity and counter. The clock is raised before
// each message, so the first message carries clock 1.
struct LocalAwareness {
    std::uint64_t clientID = 0;
    std::uint64_t clock = 0;

    YWireMessage awarenessMessage(const QString &stateJSON)
    {
        return YWireMessage::awareness({AwarenessEntry{clientID, ++clock, stateJSON}});
    }
    YWireMessage removalMessage() { return awarenessMessage(QStringLiteral("null")); }
};

// The presence state JSON, without white space:
//   {"user":{"name":N,"color":C,"colorLight":C55}[,"offsetCursor":{"anchor":A,"head":H}]}
// Strings are quoted as the original encoder does ("/" written as "\/").
QString presenceState(const QString &name, const QString &color);
QString presenceStateWithCursor(const QString &name, const QString &color, std::int64_t anchor, std::int64_t head);
// The "offsetCursor" member alone, as appended after "user".
QString cursorMember(std::int64_t anchor, std::int64_t head);
// The state with one more member (text such as cursorMember's) after "user".
QString presenceStateWith(const QString &name, const QString &color, const QString &extraMember);

} // namespace velto
