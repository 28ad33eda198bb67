#pragma once

#include "app/model/compile/tools/PandocRuns.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolResult.h"

#include <QString>
#include <QStringList>
#include <optional>

// The outside-tool halves of the preview's routes: pandoc to an HTML
// fragment, Quarto to a whole HTML page or a PDF, pandoc to Typst, and
// Typst to HTML or to SVG pages. Each takes everything it needs as values
// (gathered from the project on the main thread), blocks its thread while
// the tools run (never the main thread's), and removes what it wrote.
namespace velto::PreviewRoutes {

// How a route ended: its HTML (or a file's path), a failure to show, or a
// cancellation, which shows nothing.
struct Outcome {
    enum class Status { succeeded, failed, cancelled };
    Status status = Status::succeeded;
    QString value;
    QString error;

    static Outcome succeeded(QString value) { return {Status::succeeded, std::move(value), {}}; }
    static Outcome failed(QString error) { return {Status::failed, {}, std::move(error)}; }
    static Outcome cancelled() { return {Status::cancelled, {}, {}}; }
    // A tool run that did not finish (not found, launch failure, time-out,
    // cancelled).
    static Outcome fromUnfinished(const ToolOutcome &outcome);
    bool ok() const { return status == Status::succeeded; }
};

// The failure text of a finished run: its error output when there is any,
// else "<tool> exited with status <n>".
QString exitFailure(const ToolResult &result, const QString &tool);

// Writes UTF-8 text atomically; false when it cannot.
bool writeTextFile(const QString &path, const QString &text);
// Removals whose errors are ignored.
void removeFile(const QString &path);

// ---- pandoc ----------------------------------------------------------------

Outcome pandocHTML(const QString &markdown, const PandocService::RenderSetup &setup, const QString &workingFolder,
                   const ToolContext &tools, PandocService::LocalToolRun &run);

// Markdown to Typst source: the arguments, and the run with the repairs of
// pandoc's Typst output (bibliography calls resolved in `typstFolder`).
struct TypstConversion {
    QString markdown;
    bool standalone = true;
    QStringList bibliographies; // the merged file, then the CSL JSON files
    QString citationStyle;
    QString workingFolder;      // where pandoc runs (the project folder)
    QString typstFolder;        // where the Typst source will be compiled
};
QStringList markdownToTypstArguments(const TypstConversion &conversion, const std::optional<QString> &crossref);
Outcome markdownToTypst(const TypstConversion &conversion, const ToolContext &tools, PandocService::LocalToolRun &run);

// ---- Quarto ----------------------------------------------------------------

inline const QString quartoHTMLStem = QStringLiteral(".velto-quarto-preview-");
inline const QString quartoPDFStem = QStringLiteral(".velto-quarto-pdf-");

struct QuartoRun {
    QString projectFolder;
    QString markdown;
    bool execute = false;
    // "bibliography:[…]" of the merged file (by name) and the CSL JSON files.
    std::optional<QString> bibliographyMetadata;
    std::optional<QString> citationStyle;
    // The LaTeX preamble of the PDF route, when its text needs one.
    std::optional<QString> latexPreamble;
    // For tests: the run's file stem (a new UUID otherwise).
    QString stem;
};

QString quartoNotInstalledMessage();
// The front-matter block at the very start removed, cross-references in
// Quarto's form, Mermaid fences as Quarto cells.
QString quartoHTMLText(const QString &markdown);
QStringList quartoHTMLArguments(const QString &input, const QString &output, bool execute,
                                const std::optional<QString> &bibliographyMetadata,
                                const std::optional<QString> &citationStyle);
Outcome quartoHTML(const QuartoRun &run, const ToolContext &tools, PandocService::LocalToolRun &handle);
// The PDF is moved into the private scratch folder, which the caller owns.
Outcome quartoPDF(const QuartoRun &run, const ToolContext &tools, PandocService::LocalToolRun &handle);
// Removes the input, the output and stem + "_files" in the folder.
void removeQuartoRun(const QString &input, const QString &output, const QString &folder, const QString &stem);

// ---- Typst -----------------------------------------------------------------

// The math rules put in front of a source compiled to HTML.
const QString &typstHTMLMathRules();
QString typstNotInstalledMessage();

struct TypstRun {
    QString source;
    // "html": Typst's HTML export; anything else SVG pages.
    bool html = false;
    // The folder the source is compiled in (the project folder, or a
    // private folder for a project never saved): it is Typst's root.
    QString folder;
    // Where the outputs go (a private folder).
    QString outputFolder;
    // The merged bibliography written into `folder`, when there is one.
    std::optional<QString> mergedBibliography;
    // For tests: the run's file token (a new one otherwise).
    QString token;
};

// The "#bibliography" call to append: none when there is no merged file,
// the source has one already, or it cites nothing ("#cite(" or "@" before
// a letter or digit).
QString typstBibliographyLine(const QString &source, bool hasMergedBibliography);
Outcome renderTypst(const TypstRun &run, const ToolContext &tools, PandocService::LocalToolRun &handle);

} // namespace velto::PreviewRoutes
