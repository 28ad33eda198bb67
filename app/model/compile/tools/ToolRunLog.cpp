/*
 * Keeps run records in one mutex-guarded list; recording and clearing change it under the lock,
 * then emit the notifier's signal, and a reader gets its own copy.
 */
#include "app/model/compile/tools/ToolRunLog.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace velto::PandocService {

namespace {

struct RunLog {
    QMutex lock;
    QList<RunRecord> records;
};

RunLog &log()
{
    static RunLog shared;
    return shared;
}

} // namespace

RunLogNotifier &RunLogNotifier::instance()
{
    static RunLogNotifier *notifier = [] {
        auto *made = new RunLogNotifier;
        // Whatever thread asks first, it belongs to the application's.
        if (QCoreApplication::instance())
            made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *notifier;
}

void recordRun(const RunRecord &record)
{
    {
        QMutexLocker locker(&log().lock);
        log().records.append(record);
        // With 80 records kept, an 81st makes the excess 1, and the record at index 0, the oldest,
        // goes.
        const qsizetype excess = log().records.size() - runLogCapacity;
        if (excess > 0)
            log().records.remove(0, excess);
    }
    // Emitted with the lock released: a directly connected slot calling runLog() would otherwise
    // dead-lock.
    emit RunLogNotifier::instance().changed();
}

QList<RunRecord> runLog()
{
    QMutexLocker locker(&log().lock);
    return log().records;
}

void clearRunLog()
{
    {
        QMutexLocker locker(&log().lock);
        log().records.clear();
    }
    emit RunLogNotifier::instance().changed();
}

} // namespace velto::PandocService
