/*
 * Runs pandoc, Quarto and Typst for the preview and reduces each run to an Outcome holding HTML, a
 * PDF path, a failure text or a cancellation. The Quarto and Typst routes share one pattern:
 * rewrite the source, write it under a run-specific name in the project folder, run the tool
 * there, collect the output, then delete the files. Output is read or moved before the cleanup,
 * which also happens after failed and cancelled runs. The pandoc routes pass their text directly
 * and leave no files here.
 */
#include "app/model/preview/PreviewRoutes.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/compile/assembly/CrossReferences.h"
#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/compile/tools/QuartoTypstRuns.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/TypstRepair.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/preview/PreviewText.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace velto::PreviewRoutes {

// Only for an outcome that did not finish. Cancellation stays a state of its own, so it does not
// surface as a failure with a message.
Outcome Outcome::fromUnfinished(const ToolOutcome &outcome)
{
    if (outcome.isCancelled())
        return cancelled();
    return failed(outcome.failureText());
}

// The tool's own error text wins; the exit status is named only when standard error is empty or
// holds nothing but whitespace.
QString exitFailure(const ToolResult &result, const QString &tool)
{
    const QString error = result.standardError.trimmed();
    if (!error.isEmpty())
        return error;
    return QCoreApplication::translate("PreviewRoutes", "%1 exited with status %2").arg(tool).arg(result.exitCode);
}

bool writeTextFile(const QString &path, const QString &text)
{
    return AtomicFile::writeText(path, text).ok();
}

// A removal that fails is not reported, so cleanup may name files the tool never produced.
void removeFile(const QString &path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

namespace {

// Keeps the first eight hex digits of a random UUID, enough to keep the file names of separate
// runs apart.
QString newToken()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toUpper();
}

// A file that cannot be opened gives none, which renderTypst() also uses to find the end of its
// page files.
std::optional<QString> readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return PandocService::strictUtf8(file.readAll());
}

} // namespace

// ---- pandoc ------------------------------------------------------------------

Outcome pandocHTML(const QString &markdown, const PandocService::RenderSetup &setup, const QString &workingFolder,
                   const ToolContext &tools, PandocService::LocalToolRun &run)
{
    const ToolOutcome outcome = PandocService::renderHTML(markdown, setup, workingFolder, tools, run);
    if (!outcome.isFinished())
        return Outcome::fromUnfinished(outcome);
    return Outcome::succeeded(outcome.value);
}

QStringList markdownToTypstArguments(const TypstConversion &conversion, const std::optional<QString> &crossref)
{
    QStringList arguments = {QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-t"),
                             QStringLiteral("typst")};
    if (conversion.standalone)
        arguments.append(QStringLiteral("--standalone"));
    // Pandoc applies filters in argument order. The cross-reference filter has to come before
    // --citeproc, because both use the @ syntax and citeproc would otherwise take @fig:plot for a
    // missing citation.
    if (crossref)
        arguments += {QStringLiteral("--filter"), *crossref};
    arguments.append(QStringLiteral("--citeproc"));
    // Pandoc takes one file per --bibliography, so the option is repeated for every file.
    for (const QString &bibliography : conversion.bibliographies)
        arguments += {QStringLiteral("--bibliography"), bibliography};
    if (!conversion.citationStyle.isEmpty())
        arguments += {QStringLiteral("--csl"), conversion.citationStyle};
    return arguments;
}

Outcome markdownToTypst(const TypstConversion &conversion, const ToolContext &tools, PandocService::LocalToolRun &run)
{
    const QStringList arguments = markdownToTypstArguments(conversion, PandocService::pandocCrossrefPath(tools));
    const ToolOutcome outcome =
        PandocService::runPandoc(arguments, conversion.markdown, conversion.workingFolder, tools, run);
    if (!outcome.isFinished())
        return Outcome::fromUnfinished(outcome);
    // Success needs both exit status 0 and output that decodes as UTF-8. When either is missing,
    // control falls through to the failure below.
    if (outcome.result.exitCode == 0) {
        if (const auto source = PandocService::strictUtf8(outcome.result.standardOutput))
            return Outcome::succeeded(PandocService::repairTypstSource(*source, conversion.typstFolder));
    }
    return Outcome::failed(exitFailure(outcome.result, QStringLiteral("pandoc")));
}

// ---- Quarto --------------------------------------------------------------------

QString quartoNotInstalledMessage()
{
    return QCoreApplication::translate("PreviewRoutes",
                                       "Quarto isn't installed. Install it from %1 (the .deb package installs on Debian "
                                       "and Ubuntu with “sudo apt install ./quarto-*.deb”) to execute code in the "
                                       "preview.")
        .arg(PandocService::quartoWebAddress);
}

QString quartoHTMLText(const QString &markdown)
{
    // Anchored to the start of the text and lazy, so it takes the leading block up to its first
    // closing line and leaves later rules in the body alone. For example, "---\ntitle:
    // A\n---\nText" becomes "Text".
    static const Regex leadingFrontMatter(QStringLiteral("\\A---\\n[\\s\\S]*?\\n---[ \\t]*\\n"));
    QString text = markdown;
    if (const auto match = leadingFrontMatter.firstMatch(text))
        text.remove(match->start(), match->end() - match->start());
    text = CrossReferences::convertCrossReferenceIDs(text, true);
    return CrossReferences::rewriteMermaidFences(text);
}

namespace {

// Shared by the HTML and PDF runs. Citation processing is switched on only with a bibliography; a
// style without one adds just its csl metadata.
QStringList citationArguments(const std::optional<QString> &bibliographyMetadata,
                              const std::optional<QString> &citationStyle)
{
    QStringList arguments;
    if (bibliographyMetadata && !bibliographyMetadata->isEmpty())
        arguments += {QStringLiteral("--metadata"), *bibliographyMetadata, QStringLiteral("--citeproc")};
    if (citationStyle && !citationStyle->isEmpty())
        arguments += {QStringLiteral("--metadata"), QStringLiteral("csl:") + *citationStyle};
    return arguments;
}

} // namespace

QStringList quartoHTMLArguments(const QString &input, const QString &output, bool execute,
                                const std::optional<QString> &bibliographyMetadata,
                                const std::optional<QString> &citationStyle)
{
    // Embedding the resources makes the page self-contained, which is what allows its companion
    // folder to be deleted after the run. Without the daemon, no Jupyter kernel stays alive once
    // the render ends.
    QStringList arguments = {QStringLiteral("render"), input, QStringLiteral("--to"), QStringLiteral("html"),
                             QStringLiteral("--output"), output, QStringLiteral("--metadata"),
                             QStringLiteral("embed-resources:true"), QStringLiteral("--no-execute-daemon")};
    if (!execute)
        arguments.append(QStringLiteral("--no-execute"));
    return arguments + citationArguments(bibliographyMetadata, citationStyle);
}

// Deletes the source, the output and the "_files" folder Quarto places beside them. That folder
// goes with all its content, so the stem must belong to this run alone.
void removeQuartoRun(const QString &input, const QString &output, const QString &folder, const QString &stem)
{
    removeFile(input);
    removeFile(output);
    QDir(folder + u'/' + stem + QStringLiteral("_files")).removeRecursively();
}

// Checks the project folder and the tool before writing anything, so those two failures leave
// nothing to remove.
Outcome quartoHTML(const QuartoRun &run, const ToolContext &tools, PandocService::LocalToolRun &handle)
{
    if (run.projectFolder.isEmpty())
        return Outcome::failed(
            QCoreApplication::translate("PreviewRoutes",
                                        "Executing code needs a saved project — Quarto runs in the project folder."));
    if (!PandocService::quartoPath(tools))
        return Outcome::failed(quartoNotInstalledMessage());
    // A stem given by the caller makes the file names predictable; otherwise a fresh UUID keeps
    // runs in the same project folder from overwriting each other's files.
    const QString stem =
        quartoHTMLStem + (run.stem.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : run.stem);
    const QString inputName = stem + QStringLiteral(".qmd");
    const QString outputName = stem + QStringLiteral(".html");
    const QString input = run.projectFolder + u'/' + inputName;
    const QString output = run.projectFolder + u'/' + outputName;
    if (!writeTextFile(input, quartoHTMLText(run.markdown)))
        return Outcome::failed(QCoreApplication::translate("PreviewRoutes", "The Quarto preview could not write %1.").arg(input));
    // Bare file names are passed because Quarto runs in the project folder and accepts no path in
    // --output.
    const QStringList arguments =
        quartoHTMLArguments(inputName, outputName, run.execute, run.bibliographyMetadata, run.citationStyle);
    const ToolOutcome outcome = PandocService::runQuarto(arguments, run.projectFolder, tools, handle);
    if (!outcome.isFinished()) {
        removeQuartoRun(input, output, run.projectFolder, stem);
        return Outcome::fromUnfinished(outcome);
    }
    if (outcome.result.exitCode != 0) {
        removeQuartoRun(input, output, run.projectFolder, stem);
        return Outcome::failed(outcome.result.errorMessage(QStringLiteral("quarto")));
    }
    // The page has to be in memory before the next line deletes it from disk.
    const std::optional<QString> html = readUtf8(output);
    removeQuartoRun(input, output, run.projectFolder, stem);
    if (!html)
        return Outcome::failed(QCoreApplication::translate("PreviewRoutes", "Quarto produced no HTML output."));
    return Outcome::succeeded(*html);
}

// Unlike the HTML route, this keeps the front matter and succeeds with the path of a PDF instead
// of text. The file outlives the call, so removing it falls to the caller. The project folder must
// be set, since both paths are built from it.
Outcome quartoPDF(const QuartoRun &run, const ToolContext &tools, PandocService::LocalToolRun &handle)
{
    QString text = CrossReferences::rewriteMermaidFences(CrossReferences::convertCrossReferenceIDs(run.markdown, true));
    // The preamble goes in after the conversions, so its LaTeX is not touched by the
    // cross-reference and Mermaid rewriting.
    if (run.latexPreamble)
        text = FrontMatter::addingLaTeXPreambleToDocument({*run.latexPreamble}, text, true);
    const QString stem =
        quartoPDFStem + (run.stem.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : run.stem);
    const QString input = run.projectFolder + u'/' + stem + QStringLiteral(".qmd");
    const QString output = run.projectFolder + u'/' + stem + QStringLiteral(".pdf");
    if (!writeTextFile(input, text))
        return Outcome::failed(QCoreApplication::translate("PreviewRoutes", "The Quarto preview could not write %1.").arg(input));
    QStringList arguments = {QStringLiteral("render"), QFileInfo(input).fileName(), QStringLiteral("--to"),
                             QStringLiteral("pdf"), QStringLiteral("--output"), QFileInfo(output).fileName(),
                             QStringLiteral("--no-execute-daemon")};
    arguments += citationArguments(run.bibliographyMetadata, run.citationStyle);
    const ToolOutcome outcome = PandocService::runQuarto(arguments, run.projectFolder, tools, handle);
    if (!outcome.isFinished()) {
        removeQuartoRun(input, output, run.projectFolder, stem);
        return Outcome::fromUnfinished(outcome);
    }
    if (outcome.result.exitCode != 0) {
        removeQuartoRun(input, output, run.projectFolder, stem);
        return Outcome::failed(outcome.result.errorMessage(QStringLiteral("quarto")));
    }
    // Exit status 0 alone is not taken as proof of a PDF; the file itself must exist.
    if (!QFileInfo(output).isFile()) {
        removeQuartoRun(input, output, run.projectFolder, stem);
        return Outcome::failed(QCoreApplication::translate("PreviewRoutes",
                                                           "Quarto produced no PDF. Check that a LaTeX (or tinytex) "
                                                           "install is available — `quarto install tinytex`."));
    }
    const QString moved = PrivateScratch::temporaryFileName(QStringLiteral("velto-qpdf-"), QStringLiteral("pdf"));
    // The PDF leaves the project folder before the cleanup deletes whatever is still there. An
    // empty name skips both attempts; if the rename fails, a copy is made and the cleanup removes
    // the original.
    const bool ok = !moved.isEmpty() && (QFile::rename(output, moved) || AtomicFile::copyNew(output, moved));
    removeQuartoRun(input, output, run.projectFolder, stem);
    if (!ok)
        return Outcome::failed(QCoreApplication::translate("PreviewRoutes", "The PDF from Quarto could not be moved to %1.").arg(moved));
    return Outcome::succeeded(moved);
}

// ---- Typst -------------------------------------------------------------------

const QString &typstHTMLMathRules()
{
    // html.frame lays an equation out as an inline SVG. Block equations get a div and inline ones
    // a span, each with its own class, so that styles can tell them apart and inline math stays in
    // its line.
    static const QString rules = QStringLiteral(
        "#show math.equation.where(block: true): it => html.elem(\"div\", html.frame(it), attrs: (class: "
        "\"typst-display-math\"))\n"
        "#show math.equation.where(block: false): it => html.elem(\"span\", html.frame(it), attrs: (class: "
        "\"typst-inline-math\"))\n");
    return rules;
}

QString typstNotInstalledMessage()
{
    return QCoreApplication::translate("PreviewRoutes",
                                       "Previewing Typst documents needs the typst binary — install it (“cargo install "
                                       "--locked typst-cli”, or a release from github.com/typst/typst), or set its "
                                       "path in %1")
        .arg(MenuPaths::path({"Compile", "Set Up External Tools…"}));
}

// Gives the text to append, or an empty string when there is no merged bibliography, the source
// already has its own, or nothing looks like a citation. The check is purely textual: "@smith"
// counts, as does a label reference such as "@fig1", while "@ home" does not.
QString typstBibliographyLine(const QString &source, bool hasMergedBibliography)
{
    if (!hasMergedBibliography || source.contains(QLatin1String("#bibliography")))
        return QString();
    static const Regex citation(QStringLiteral("@[\\p{L}\\d]"));
    if (!source.contains(QLatin1String("#cite(")) && !citation.firstMatch(source))
        return QString();
    return PandocService::appendTypstBibliography(source);
}

namespace {

Outcome typstFailure(const ToolResult &result)
{
    return Outcome::failed(exitFailure(result, QStringLiteral("typst")));
}

} // namespace

Outcome renderTypst(const TypstRun &run, const ToolContext &tools, PandocService::LocalToolRun &handle)
{
    if (!PandocService::typstPath(tools))
        return Outcome::failed(typstNotInstalledMessage());
    const QString token = run.token.isEmpty() ? newToken() : run.token;
    const QString refsFile = run.folder + QStringLiteral("/.velto-preview-refs.bib");
    QString source = run.html ? PreviewText::removingTypstPageRules(run.source) : run.source;
    // Tested before the math rules are put in front, so only the document's own text decides
    // whether a bibliography is added.
    source += typstBibliographyLine(source, run.mergedBibliography.has_value());
    // Show rules affect only what follows them in Typst, so these have to precede the document.
    if (run.html)
        source = typstHTMLMathRules() + source;
    // Typst reads its source inside its root (the project, for figures);
    // what it writes goes to the private folder.
    const QString sourceFile = run.folder + QStringLiteral("/.velto-preview-") + token + QStringLiteral(".typ");
    if (!writeTextFile(sourceFile, source)) {
        removeFile(refsFile);
        return Outcome::failed(QCoreApplication::translate("PreviewRoutes", "The Typst preview could not write %1.").arg(sourceFile));
    }
    // Covers the two files in the project folder. What Typst writes to the output folder is
    // removed separately, once it has been read.
    const auto cleanUp = [&] {
        removeFile(sourceFile);
        removeFile(refsFile);
    };
    if (run.html) {
        const QString output = run.outputFolder + QStringLiteral("/velto-preview-") + token + QStringLiteral(".html");
        // Typst's HTML export is experimental and refused without the feature flag. The root is
        // the project folder because Typst reads no files outside its root.
        const QStringList arguments = {QStringLiteral("compile"), QStringLiteral("--features"), QStringLiteral("html"),
                                       QStringLiteral("--format"), QStringLiteral("html"), QStringLiteral("--root"),
                                       run.folder, sourceFile, output};
        const ToolOutcome outcome = PandocService::runTypst(arguments, run.folder, tools, handle);
        // Read and removed before the outcome is judged, so a cancelled or failed run leaves no
        // page behind. A missing file counts as empty text.
        const QString html = readUtf8(output).value_or(QString());
        removeFile(output);
        cleanUp();
        if (!outcome.isFinished())
            return Outcome::fromUnfinished(outcome);
        if (outcome.result.exitCode != 0)
            return typstFailure(outcome.result);
        return Outcome::succeeded(PreviewText::htmlBodyContent(html));
    }
    // Typst replaces {n} with the page number, so each page becomes a file of its own: "-1.svg",
    // "-2.svg" and so on. The loop below relies on this numbering.
    const QString pagePrefix = run.outputFolder + QStringLiteral("/velto-preview-") + token + u'-';
    const QStringList arguments = {QStringLiteral("compile"), QStringLiteral("--root"), run.folder,
                                   QStringLiteral("--format"), QStringLiteral("svg"), sourceFile,
                                   pagePrefix + QStringLiteral("{n}.svg")};
    const ToolOutcome outcome = PandocService::runTypst(arguments, run.folder, tools, handle);
    // The pages are read (and removed) whatever the outcome.
    QStringList pages;
    // The number of pages is not known beforehand, so counting goes on until a file cannot be
    // read. With three pages, n = 4 ends the loop.
    for (int n = 1;; ++n) {
        const QString page = pagePrefix + QString::number(n) + QStringLiteral(".svg");
        const std::optional<QString> text = readUtf8(page);
        if (!text)
            break;
        pages.append(*text);
        removeFile(page);
    }
    cleanUp();
    if (!outcome.isFinished())
        return Outcome::fromUnfinished(outcome);
    if (outcome.result.exitCode != 0)
        return typstFailure(outcome.result);
    QStringList wrapped;
    wrapped.reserve(pages.size());
    // Each SVG gets its own container, in page order. A run that succeeds without pages gives an
    // empty string.
    for (const QString &page : pages)
        wrapped.append(QStringLiteral("<div class=\"typst-page\">") + page + QStringLiteral("</div>"));
    return Outcome::succeeded(wrapped.join(u'\n'));
}

} // namespace velto::PreviewRoutes
