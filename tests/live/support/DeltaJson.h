/*
 * Turns a document's delta into JSON so that it can be compared with what yjs reports.
 */
#pragma once

#include "VeltoCore/live/crdt/Doc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velto::livetest {

// A text's delta as yjs' toDelta() gives it in JSON.
inline QJsonArray deltaJson(const std::vector<crdt::DeltaOp> &delta)
{
    QJsonArray out;
    for (const crdt::DeltaOp &op : delta) {
        QJsonObject entry;
        // An embed is held as JSON text and parsed back; text that is not a JSON object would come
        // out as an empty object.
        if (op.embed)
            entry.insert(QStringLiteral("insert"), QJsonDocument::fromJson(*op.embed).object());
        else
            entry.insert(QStringLiteral("insert"), op.insert);
        // The key is left out when there are no attributes, because an empty object would make the
        // comparison unequal.
        if (!op.attributes.empty()) {
            QJsonObject attributes;
            for (const auto &[key, value] : op.attributes)
                attributes.insert(key, value);
            entry.insert(QStringLiteral("attributes"), attributes);
        }
        out.append(entry);
    }
    return out;
}

} // namespace velto::livetest
