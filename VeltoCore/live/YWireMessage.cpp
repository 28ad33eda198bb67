/*
 * Turns sync and awareness messages into binary frames and back, and builds the JSON text that
 * presence entries carry. Encoding and decoding go through the same fields in the same order, so a
 * change to one needs the matching change in the other. The awareness payload has its own pair of
 * functions, which work with or without the outer type and length. Read failures come back as a
 * YWireError value, in place of a message.
 */
#include "VeltoCore/live/YWireMessage.h"

#include "VeltoCore/foundation/JsonWriter.h"

namespace velto {

namespace {

constexpr std::uint64_t messageSync = 0;
constexpr std::uint64_t messageAwareness = 1;
constexpr std::uint64_t messageQueryAwareness = 3;

void writeAwarenessPayload(Lib0::Writer &out, const QList<AwarenessEntry> &entries)
{
    out.writeVarUint(std::uint64_t(entries.size()));
    for (const AwarenessEntry &entry : entries) {
        out.writeVarUint(entry.clientID);
        out.writeVarUint(entry.clock);
        out.writeVarString(entry.stateJSON);
    }
}

// Falls back to an empty JSON string when the writer fails, so that the object built around it
// stays well formed.
QString quoted(const QString &text)
{
    const auto json = JsonWriter::write(QJsonValue(text), JsonWriter::Style::Compact);
    return json ? QString::fromUtf8(*json) : QStringLiteral("\"\"");
}

} // namespace

QByteArray YWireMessage::encode() const
{
    Lib0::Writer out(payload.size() + 8);
    switch (kind) {
    case Kind::syncStep1:
    case Kind::syncStep2:
    case Kind::update:
        out.writeVarUint(messageSync);
        // The sub-type follows the type: an update of three bytes starts 0, 2, 3.
        out.writeVarUint(kind == Kind::syncStep1 ? 0 : kind == Kind::syncStep2 ? 1 : 2);
        out.writeVarUint8Array(payload);
        break;
    case Kind::awareness: {
        // The payload is built in a writer of its own because its length has to go before it. One
        // entry with client 5, clock 1 and state "null" takes 8 bytes (1, 5, 1, 4, then four
        // letters), so the frame is 1, 8 and those bytes.
        Lib0::Writer inner;
        writeAwarenessPayload(inner, entries);
        out.writeVarUint(messageAwareness);
        out.writeVarUint8Array(inner.data());
        break;
    }
    case Kind::queryAwareness:
        out.writeVarUint(messageQueryAwareness);
        break;
    }
    return out.take();
}

std::variant<YWireMessage, YWireError> YWireMessage::decode(const QByteArray &frame)
{
    Lib0::Reader reader(frame);
    const std::uint64_t type = reader.readVarUint();
    if (reader.failed())
        return YWireError::from(*reader.error());
    switch (type) {
    case messageQueryAwareness: return queryAwareness();
    case messageSync: {
        const std::uint64_t subType = reader.readVarUint();
        // Read before the sub-type is judged: an unknown sub-type with a cut-off payload is
        // reported as a read error, not as unknownMessage.
        const QByteArrayView payload = reader.readVarUint8ArrayView();
        if (reader.failed())
            return YWireError::from(*reader.error());
        switch (subType) {
        case 0: return syncStep1(payload.toByteArray());
        case 1: return syncStep2(payload.toByteArray());
        case 2: return update(payload.toByteArray());
        default: return YWireError{YWireError::Kind::unknownMessage, subType};
        }
    }
    case messageAwareness: {
        const QByteArrayView payload = reader.readVarUint8ArrayView();
        if (reader.failed())
            return YWireError::from(*reader.error());
        auto entries = decodeAwarenessPayload(payload);
        if (auto *error = std::get_if<YWireError>(&entries))
            return *error;
        return awareness(std::get<QList<AwarenessEntry>>(std::move(entries)));
    }
    default: return YWireError{YWireError::Kind::unknownMessage, type};
    }
}

QByteArray encodeAwarenessPayload(const QList<AwarenessEntry> &entries)
{
    Lib0::Writer out;
    writeAwarenessPayload(out, entries);
    return out.take();
}

std::variant<QList<AwarenessEntry>, YWireError> decodeAwarenessPayload(QByteArrayView payload)
{
    Lib0::Reader reader(payload);
    const std::uint64_t count = reader.readVarUint();
    QList<AwarenessEntry> entries;
    // Each entry takes at least three bytes: never trust the count for memory.
    entries.reserve(qsizetype(std::min<std::uint64_t>(count, std::uint64_t(reader.remaining() / 3))));
    // Stops at the first failed read, so a count far beyond the bytes present ends when they run
    // out.
    for (std::uint64_t i = 0; i < count && !reader.failed(); ++i) {
        AwarenessEntry entry;
        entry.clientID = reader.readVarUint();
        entry.clock = reader.readVarUint();
        entry.stateJSON = reader.readVarString();
        if (!reader.failed())
            entries.append(std::move(entry));
    }
    // One unreadable entry refuses the whole list; a count of 0 gives an empty list, not an error.
    if (reader.failed())
        return YWireError::from(*reader.error());
    return entries;
}

QString presenceStateWith(const QString &name, const QString &color, const QString &extraMember)
{
    // The outer object stays open here, for the extra member. The colour's suffix is added before
    // quoting, so it lands inside the quotes.
    QString state = QStringLiteral("{\"user\":{\"name\":") + quoted(name) + QStringLiteral(",\"color\":") + quoted(color)
                    + QStringLiteral(",\"colorLight\":") + quoted(color + QStringLiteral("55")) + u'}';
    // The member goes in as it is: it must be valid JSON member text without a leading comma.
    if (!extraMember.isEmpty())
        state += u',' + extraMember;
    return state + u'}';
}

QString presenceState(const QString &name, const QString &color)
{
    return presenceStateWith(name, color, QString());
}

QString cursorMember(std::int64_t anchor, std::int64_t head)
{
    return QStringLiteral("\"offsetCursor\":{\"anchor\":%1,\"head\":%2}").arg(anchor).arg(head);
}

QString presenceStateWithCursor(const QString &name, const QString &color, std::int64_t anchor, std::int64_t head)
{
    return presenceStateWith(name, color, cursorMember(anchor, head));
}

} // namespace velto
