#pragma once

#include "app/model/compile/run/CompileFormat.h"
#include "app/model/compile/tools/ToolContext.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

namespace PandocService {
class LocalToolRun;
}

// The converter routes of a compile, run off the main thread over values
// the compile prepared on it: the pandoc route, the Quarto route, the Typst
// route, the source formats written directly, and the conversion of raw
// Typst blocks for other outputs. Each blocks its thread until its tools
// have ended; a cancelled run stops them. Nothing here reads the project
// model.
namespace CompileRoutes {

// How a route ended. A `located` failure carries a tool's own output, which
// the compile explains with the document and line it points at (main
// thread) before the writer reads it.
struct RouteResult {
    enum class Status { succeeded, failed, cancelled };
    Status status = Status::succeeded;
    QString message;
    bool located = false;
    QString toolName;
    // After a success: the citation keys pandoc warned it did not find,
    // the formulas it left as TeX, and its other warnings.
    QStringList missingCitations;
    QStringList unconvertedFormulas;
    QStringList warnings;

    static RouteResult success() { return {}; }
    static RouteResult failure(QString message) { return {Status::failed, std::move(message), false, {}, {}, {}, {}}; }
    static RouteResult toolFailure(QString message, QString tool)
    {
        return {Status::failed, std::move(message), true, std::move(tool), {}, {}, {}};
    }
    static RouteResult cancelled() { return {Status::cancelled, {}, false, {}, {}, {}, {}}; }
    bool succeeded() const { return status == Status::succeeded; }
};

// The text appended to a failure that names the missing xeCJK package.
QString cjkHint();
// The sentence when the installed pandoc cannot write Typst (none when it
// can, or when no local pandoc is found).
std::optional<QString> typstWriterMissing(const ToolContext &context);

// A file in the private temporary folder named "velto-export-<uuid>.<ext>"
// ("out" without an extension); empty when no private folder can be made.
QString temporaryOutputPath(const QString &outputPath);

struct PandocJob {
    QStringList arguments; // with "-o" and the temporary output
    QString temporaryOutput;
    QString markdown;
    QString output;
    QString projectFolder;
    bool typstSource = false;
    std::optional<QString> postProcessCommand;
};
RouteResult runPandocRoute(const PandocJob &job, const ToolContext &context, PandocService::LocalToolRun &run);

// The source formats: the text written to a temporary file, then moved
// onto the output.
RouteResult writeSourceOutput(const QString &markdown, const QString &output);

struct QuartoJob {
    QString markdown;
    QString output;
    QString projectFolder;
    CompileFormat format = CompileFormat::pdf;
    std::optional<QString> journalTarget;
};
// Quarto's "--to" value for a format; none for the source formats.
std::optional<QString> quartoFormat(CompileFormat format);
// The arguments of "quarto render" for the input and output file names.
QStringList quartoArguments(const QuartoJob &job, const QString &inputName, const QString &outputName);
RouteResult runQuartoRoute(const QuartoJob &job, const ToolContext &context, PandocService::LocalToolRun &run);

struct TypstJob {
    QString markdown;
    QString output;
    QString projectFolder;
    QStringList pandocArguments; // Markdown to Typst
    // The merged bibliography was written as ".velto-refs.bib" there.
    bool hasBibliography = false;
};
RouteResult runTypstRoute(const TypstJob &job, const ToolContext &context, PandocService::LocalToolRun &run);

// The raw Typst blocks ("```{=typst}") of a Markdown text converted to
// Markdown by pandoc, last to first, one at a time; a block that only
// breaks the page is dropped.
struct ConvertedText {
    RouteResult result;
    QString markdown;
};
ConvertedText convertTypstRawBlocks(const QString &markdown, const QString &folder, const ToolContext &context,
                                    PandocService::LocalToolRun &run);
bool hasTypstRawBlock(const QString &markdown);

} // namespace CompileRoutes
} // namespace velto
