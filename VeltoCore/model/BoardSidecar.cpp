/*
 * Turns a map of boards into bytes and back, and settles a local copy against a server copy. The
 * settling decodes both sides, compares them as boards, then uses the raw base bytes to see which
 * side moved. Only when the base matches neither side, or is absent, are the two joined and
 * encoded anew. Apart from two constant names nothing is kept between calls.
 */
#include "VeltoCore/model/BoardSidecar.h"

#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Uuid.h"

#include <QJsonArray>
#include <QSet>

namespace velto::BoardSidecar {

const QString &fileName()
{
    static const QString name = QStringLiteral(".velto-board.json");
    return name;
}

const QString &serverPath()
{
    static const QString path = QStringLiteral("_velto/board.veltoboard");
    return path;
}

std::optional<BoardMap> decode(const QByteArray &bytes)
{
    const auto value = JsonParse::parse(bytes);
    if (!value || !value->isArray())
        return std::nullopt;
    const QJsonArray array = value->toArray();
    // Identifiers sit at even indexes with their lists right after, so [idA, listA, idB, listB] is
    // read at i = 0 and 2, and an odd count means a broken pair. An empty array passes and gives
    // an empty map, which is not the same as absent.
    if (array.size() % 2 != 0)
        return std::nullopt;
    BoardMap boards;
    for (qsizetype i = 0; i < array.size(); i += 2) {
        const QJsonValue key = array.at(i);
        const QJsonValue list = array.at(i + 1);
        if (!key.isString() || !list.isArray())
            return std::nullopt;
        const auto id = UuidText::parse(key.toString());
        if (!id)
            return std::nullopt;
        QList<BoardItem> items;
        for (const QJsonValue &element : list.toArray()) {
            if (!element.isObject())
                return std::nullopt;
            auto item = BoardItem::decode(element.toObject());
            if (!item)
                return std::nullopt;
            items.append(*item);
        }
        boards.insert(*id, items); // a later pair wins
    }
    return boards;
}

std::optional<QByteArray> encode(const BoardMap &boards)
{
    QJsonArray array;
    // QMap iterates in key order, so the order in which boards were inserted does not affect the
    // bytes.
    for (auto it = boards.cbegin(); it != boards.cend(); ++it) {
        array.append(UuidText::format(it.key()));
        QJsonArray items;
        for (const BoardItem &item : it.value())
            items.append(item.encode());
        array.append(items);
    }
    return JsonWriter::write(array, JsonWriter::Style::Compact);
}

BoardMap unionOf(const BoardMap &first, const BoardMap &second)
{
    BoardMap result = first;
    for (auto it = second.cbegin(); it != second.cend(); ++it) {
        // A board that first lacks starts from an empty list and so takes second's objects. For an
        // identifier in both, first's version stands: [a, b] with [b, c] gives [a, b, c].
        QList<BoardItem> list = first.value(it.key());
        IdSet known;
        for (const BoardItem &item : std::as_const(list))
            known.insert(item.id);
        for (const BoardItem &item : it.value())
            if (!known.contains(item.id))
                list.append(item);
        result.insert(it.key(), list);
    }
    return result;
}

bool boardsEqual(const BoardMap &a, const BoardMap &b)
{
    if (a.size() != b.size())
        return false;
    // With equal sizes, finding each key of a in b proves the key sets equal. Order counts: [a, b]
    // differs from [b, a], and a board with an empty list differs from no board.
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        auto other = b.constFind(it.key());
        if (other == b.cend() || other->size() != it->size())
            return false;
        for (qsizetype i = 0; i < it->size(); ++i)
            if (it->at(i) != other->at(i))
                return false;
    }
    return true;
}

Reconciliation reconcile(const std::optional<QByteArray> &server, const std::optional<QByteArray> &local,
                         const std::optional<QByteArray> &base)
{
    using Kind = Reconciliation::Kind;
    const std::optional<BoardMap> serverBoard = server ? decode(*server) : std::nullopt;
    const std::optional<BoardMap> localBoard = local ? decode(*local) : std::nullopt;
    // Server bytes that do not decode count like no server copy, so a readable local board is
    // pushed over them.
    if (!serverBoard)
        return localBoard ? Reconciliation{Kind::Push, *local} : Reconciliation{Kind::Nothing, {}};
    if (!localBoard)
        return {Kind::Adopt, *server};
    if (*server == *local || boardsEqual(*serverBoard, *localBoard))
        return {Kind::Nothing, {}};
    // The base is compared byte for byte: a side equal to it has not changed, so the other side
    // wins whole, deletions included.
    if (base && *base == *local)
        return {Kind::Adopt, *server};
    if (base && *base == *server)
        return {Kind::Push, *local};
    // The server goes first, so its version of a shared object stands, while objects that only one
    // side holds are kept.
    if (const auto united = encode(unionOf(*serverBoard, *localBoard)))
        return {Kind::AdoptAndPush, *united};
    return {Kind::Adopt, *server};
}

} // namespace velto::BoardSidecar
