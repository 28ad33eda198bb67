#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>

namespace velto {

// The cloud service's side of document snapshots, as the project model
// needs it. Replies arrive later on the main thread through the callbacks;
// a reply may never come for a request whose client was destroyed.
class SnapshotServer {
public:
    // One snapshot as the service lists it (its identifiers and dates are
    // the service's text and need not parse).
    struct Entry {
        QString id;
        QString date;
        QString label;
        qint64 wordCount = 0;
        QString fileName;
    };

    virtual ~SnapshotServer() = default;
    virtual void createSnapshot(const QUuid &item, const QString &text, const QString &label, const QUuid &id,
                                const QDateTime &date, qint64 wordCount, std::function<void(Status)> done) = 0;
    virtual void listSnapshots(const QUuid &item, std::function<void(Result<QList<Entry>>)> done) = 0;
    virtual void readSnapshot(const QUuid &item, const QString &fileName, std::function<void(Result<QString>)> done) = 0;
};

} // namespace velto
