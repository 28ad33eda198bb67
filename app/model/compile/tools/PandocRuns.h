#pragma once

#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolResult.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace velto::PandocService {

class LocalToolRun;

// Every pandoc run goes through runPandoc: it finds pandoc, prepares the
// arguments and the input (PandocArguments.h, PandocInput.h), keeps a copy
// of the input when "logPandocInput" is on, runs pandoc through the tool
// runner, logs and records the run and, when pandoc was handed a folder,
// says where that folder came from. A failed pandoc is a finished outcome
// with a non-zero exit code; "not found", launch failures, time-outs and
// cancellations are not. A run with `standby` may be taken by a process
// started ahead (ToolRunner.h, prepareStandby).
ToolOutcome runPandoc(const QStringList &arguments, const std::optional<QString> &input,
                      const QString &workingFolder, const ToolContext &context, LocalToolRun &run,
                      bool standby = false);

// runPandoc writing its output to `destination` by way of a staging file
// beside it: the previous file at `destination` is replaced only once
// pandoc has succeeded and the new file exists. `arguments` carry no "-o".
// On success the outcome's value is the destination.
ToolOutcome runPandocToFile(const QStringList &arguments, const std::optional<QString> &input,
                            const QString &workingFolder, const QString &destination, const ToolContext &context,
                            LocalToolRun &run);

// The label of the input copy: "html-preview", "pdf" or "run".
QString inputCopyLabel(const QStringList &preparedArguments);

// Bibliographies, citation style, Lua filters, defaults file and data
// folder of a render.
struct RenderSetup {
    QStringList bibliographies;
    QString citationStyle;
    QStringList luaFilters;
    QString defaultsFile;
    QString dataFolder;
};

// HTML to GitHub-flavoured Markdown (rich-text paste); the value is the
// Markdown.
ToolOutcome convert(const QString &html, const ToolContext &context, LocalToolRun &run);
// Markdown to an HTML5 fragment for the preview; the value is the HTML.
ToolOutcome renderHTML(const QString &markdown, const RenderSetup &setup, const QString &workingFolder,
                       const ToolContext &context, LocalToolRun &run);
// Markdown to a PDF in the private scratch folder; the value is its path,
// which the caller owns.
ToolOutcome renderPDFPreview(const QString &markdown, const RenderSetup &setup, const QString &workingFolder,
                             const QString &engine, const std::optional<QString> &metadata,
                             const ToolContext &context, LocalToolRun &run);

// The folder named in pandoc's "…: withBinaryFile: … is a directory" error.
std::optional<QString> folderFromPandocError(const QString &error);
// The first non-empty line of the input that mentions the folder.
std::optional<QString> inputLineMentioning(const QString &folder, const std::optional<QString> &input);

} // namespace velto::PandocService
