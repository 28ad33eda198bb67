#pragma once

#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolResult.h"

#include "VeltoCore/foundation/Result.h"

#include <QString>
#include <optional>

namespace velto {

class Preferences;

namespace PandocService {
class LocalToolRun;
}

// Putting a finished output where the writer chose, running the project's
// post-process command on it, and remembering where the last export went.
namespace OutputPlacement {

// Moves the finished file onto the destination in one step: a rename where
// both lie on one file system, else a complete copy beside the destination
// that is then renamed over it. The previous file at the destination stays
// until the new one is in place, whatever fails; a replaced file's
// permissions are kept. The source is gone after success.
Status moveIntoPlace(const QString &source, const QString &destination);

// The shell command text with "${file}" and "$file" written "$FILE": the
// output's path is never put into the text, the shell reads it from FILE.
QString postProcessCommandText(const QString &command);
// Runs "/bin/sh -c <command>" in the working folder (empty: the program's)
// with FILE set to the output and /usr/local/bin in front of PATH, under
// the tool runner: its own process group, both output streams drained, a
// time limit, stopped with its children on cancel. Blocks the calling
// thread (never the main thread). Succeeds on exit status 0.
ToolOutcome runPostProcessCommand(const QString &command, const QString &file, const QString &workingFolder,
                                  const ToolContext &context, PandocService::LocalToolRun &run);
// "Post-process command failed (exit <n>): <standard error>".
QString postProcessFailure(const ToolResult &result);

// The folder the next export panel opens in: the last export's, when it
// still exists.
std::optional<QString> lastExportFolder(const Preferences &preferences);
void rememberExportFolder(Preferences &preferences, const QString &folder);

} // namespace OutputPlacement
} // namespace velto
