#pragma once

#include "app/model/compile/tools/ToolResult.h"

#include <QList>
#include <QObject>

// The process-wide log of the newest tool runs, oldest first, that the
// compile log shows. It lives in memory only and starts empty at each
// launch. Thread-safe.
namespace velto::PandocService {

inline constexpr qsizetype runLogCapacity = 80;

void recordRun(const RunRecord &record);
QList<RunRecord> runLog();
void clearRunLog();

// Announces each change of the log (a run recorded on any thread, or the
// log cleared), so a window that shows it follows without being asked.
class RunLogNotifier final : public QObject {
    Q_OBJECT
public:
    static RunLogNotifier &instance();

signals:
    void changed();

private:
    RunLogNotifier() = default;
};

} // namespace velto::PandocService
