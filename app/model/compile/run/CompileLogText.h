#pragma once

#include "app/model/compile/tools/ToolResult.h"

#include <QList>
#include <QString>

// The compile and preview log as plain text, for copying: one run in four
// lines (time, tool and exit status; the command; the executable; the
// error output or "(no stderr)"), runs newest first, a blank line between.
namespace velto::CompileLogText {

QString runText(const PandocService::RunRecord &run);
QString allRunsText(const QList<PandocService::RunRecord> &oldestFirst);

} // namespace velto::CompileLogText
