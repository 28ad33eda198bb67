#include "app/model/compile/tools/ToolRunLog.h"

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

void recordRun(const RunRecord &record)
{
    QMutexLocker locker(&log().lock);
    log().records.append(record);
    const qsizetype excess = log().records.size() - runLogCapacity;
    if (excess > 0)
        log().records.remove(0, excess);
}

QList<RunRecord> runLog()
{
    QMutexLocker locker(&log().lock);
    return log().records;
}

void clearRunLog()
{
    QMutexLocker locker(&log().lock);
    log().records.clear();
}

} // namespace velto::PandocService
