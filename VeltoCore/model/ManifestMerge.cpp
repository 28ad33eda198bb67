// The settings layer of the manifest merge and the base snapshots.
#include "VeltoCore/model/ManifestMerge.h"

#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/foundation/JsonWriter.h"

#include <QJsonObject>

#include <vector>

namespace velto::ManifestMerge {

namespace {

std::optional<QJsonObject> parseObject(const QByteArray &bytes)
{
    auto value = JsonParse::parse(bytes);
    if (!value || !value->isObject())
        return std::nullopt;
    return value->toObject();
}

// Pre-order walk of a list of items; `visit` gets (item, parent, index).
template <typename Visit>
void walk(const QList<BinderItem> &items, Visit visit)
{
    // An explicit stack replaces recursion, so deep nesting uses heap rather than call stack.
    // Frames point into the caller's lists, which must not change during the walk.
    struct Frame {
        const QList<BinderItem> *list;
        std::optional<QUuid> parent;
        qsizetype next;
    };
    std::vector<Frame> stack;
    stack.push_back({&items, std::nullopt, 0});
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next == top.list->size()) {
            stack.pop_back();
            continue;
        }
        // The index advances before any descent, so the frame resumes at the next sibling. For A
        // holding B, followed by C, the visits are (A, none, 0), (B, A, 0), (C, none, 1).
        const qsizetype index = top.next++;
        const BinderItem &item = top.list->at(index);
        visit(item, top.parent, index);
        // Pushing may reallocate the stack and leave `top` dangling, so this must stay the last
        // step of the pass.
        if (!item.children.isEmpty())
            stack.push_back({&item.children, item.id, 0});
    }
}

} // namespace

bool jsonValuesEqual(const QJsonObject &a, const QJsonObject &b, const QString &key)
{
    const bool inA = a.contains(key), inB = b.contains(key);
    if (!inA && !inB)
        return true;
    // A key holding null is present, so it differs from a missing key.
    if (inA != inB)
        return false;
    const auto left = JsonWriter::write(a.value(key), JsonWriter::Style::Compact);
    const auto right = JsonWriter::write(b.value(key), JsonWriter::Style::Compact);
    // A value that cannot be written equals nothing, not even itself; in the merge it then counts
    // as changed on both sides, and the remote entry stands.
    return left && right && *left == *right;
}

std::optional<QByteArray> mergeTopLevelFields(const std::optional<QByteArray> &base, const QByteArray &local,
                                              const QByteArray &remote, const QSet<QString> &excludedKeys)
{
    if (!base)
        return remote;
    const auto baseObject = parseObject(*base);
    const auto localObject = parseObject(local);
    const auto remoteObject = parseObject(remote);
    if (!baseObject || !localObject || !remoteObject)
        return remote;
    // Starting from the remote object means excluded keys and conflicts need no work: skipping a
    // key keeps what the remote side has, even its absence.
    QJsonObject result = *remoteObject;
    QSet<QString> keys;
    for (const QJsonObject *object : {&*baseObject, &*localObject, &*remoteObject})
        for (auto it = object->begin(); it != object->end(); ++it)
            keys.insert(it.key());
    for (const QString &key : std::as_const(keys)) {
        if (excludedKeys.contains(key))
            continue;
        const bool localSame = jsonValuesEqual(*localObject, *baseObject, key);
        const bool remoteSame = jsonValuesEqual(*remoteObject, *baseObject, key);
        // With base 1, local 2 and remote 1 the result is 2; with remote 3 it stays 3. A key the
        // local side deleted is removed, provided the remote side left it as it was in the base.
        if (!localSame && remoteSame) {
            if (localObject->contains(key))
                result.insert(key, localObject->value(key));
            else
                result.remove(key);
        }
    }
    return JsonWriter::write(result, JsonWriter::Style::Compact);
}

std::optional<QByteArray> strippedFieldData(const BinderItem &item)
{
    // Streamed: the merge base takes one record per item of the binder.
    JsonWriter::Stream out(JsonWriter::Style::Compact, 512);
    // On failure the partly filled stream is dropped, so no caller sees a truncated record.
    if (!item.writeOwnFields(out))
        return std::nullopt;
    return out.take();
}

FieldRecordMap fieldSnapshot(const QList<BinderItem> &items)
{
    FieldRecordMap map;
    walk(items, [&map](const BinderItem &item, const std::optional<QUuid> &, qsizetype) {
        if (auto record = strippedFieldData(item))
            map.insert(item.id, *record);
        else
            map.remove(item.id);
    });
    return map;
}

PlacementMap structureSnapshot(const QList<BinderItem> &items)
{
    PlacementMap map;
    walk(items, [&map](const BinderItem &item, const std::optional<QUuid> &parent, qsizetype index) {
        // The index counts within the item's own sibling list, not across the whole walk.
        map.insert(item.id, StructureRef{parent, index});
    });
    return map;
}

} // namespace velto::ManifestMerge
