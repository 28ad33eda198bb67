#pragma once

#include "app/model/compile/tools/ToolResult.h"

#include <QList>

// The process-wide log of the newest tool runs, oldest first, that the
// compile log shows. It lives in memory only and starts empty at each
// launch. Thread-safe.
namespace velto::PandocService {

inline constexpr qsizetype runLogCapacity = 80;

void recordRun(const RunRecord &record);
QList<RunRecord> runLog();
void clearRunLog();

} // namespace velto::PandocService
