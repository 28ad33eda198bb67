#pragma once

#include "app/model/compile/tools/ToolContext.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {
class Preferences;
}

// Which executable runs each outside tool: a path the writer chose, a copy
// in the search folders, or one shipped with the program; the environment
// tools run in; the PDF engines at hand; where pandoc and Typst came from.
// Every answer is computed afresh from the context (settings and files on
// disk); only version probes are cached (ToolProbes.h). Nothing fails: a
// tool that cannot be found is none.
namespace velto::PandocService {

bool isExecutableFile(const QString &path);

// The usable path of a path setting: none when unset, when it names a
// version manager ("mise", "pixi") rather than a tool, or when it is not an
// executable file (in a sandbox: one that does not start).
std::optional<QString> storedToolPath(const ToolContext &context, const QString &key);
// "<folder>/<tool>" for each search folder, in order, each once.
QStringList searchCandidates(const ToolContext &context, const QString &tool);
// The executable of that name shipped with the program, or none.
std::optional<QString> bundledToolPath(const ToolContext &context, const QString &tool);
// Quarto installations outside the search folders.
QStringList extraQuartoLocations();

std::optional<QString> pandocPath(const ToolContext &context);
// The pandoc-crossref to pair with pandoc: the chosen one, else the first
// copy built for the same pandoc major.minor; a copy whose build version
// cannot be read is never chosen.
std::optional<QString> pandocCrossrefPath(const ToolContext &context);
std::optional<QString> typstPath(const ToolContext &context);
std::optional<QString> quartoPath(const ToolContext &context);
std::optional<QString> quartoPythonPath(const ToolContext &context);
QString pdfMainFont(const ToolContext &context);
bool isTypstEnabled(const ToolContext &context);

// The application's environment with the tool folders in front of PATH.
QProcessEnvironment toolEnvironment(const ToolContext &context);
// The folders searched for TeX engines.
QStringList texSearchDirectories(const ToolContext &context);
// "xelatex", "pdflatex", "lualatex", "tectonic" as found, then "typst" when
// Typst resolves.
QStringList availablePDFEngines(const ToolContext &context);

// "bundled", "custom" (the path setting) or "system"; none when not found.
std::optional<QString> pandocSource(const ToolContext &context);
std::optional<QString> typstSource(const ToolContext &context);

// The tool a path setting is for: "pandoc", "pandoc-crossref", "typst",
// "quarto", or "the requested tool".
QString toolName(const QString &settingsKey);

// Empties every tool path setting (and "defaultCSL") that names a folder.
// Main thread.
void clearStaleToolPaths(Preferences &preferences);

// Resolves pandoc, Typst, Quarto and the PDF engines once in the background
// so their probes are cached before the first compile.
void prewarmToolPaths(const ToolSettings &settings);

} // namespace velto::PandocService
