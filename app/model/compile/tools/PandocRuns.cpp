/*
 * Runs pandoc to turn HTML into Markdown, to render HTML and PDF previews, and to write a file in
 * place of an earlier one. Each route builds its arguments and goes through runPandoc, which finds
 * the program, prepares arguments and input, runs the tool, and logs and records the run. A
 * finished outcome can still carry a nonzero exit code, so callers check both before using the
 * result. The routes then set `outcome.value` to the produced text or file path, which runPandoc
 * leaves alone.
 */
#include "app/model/compile/tools/PandocRuns.h"

#include "VeltoCore/foundation/BoundedRead.h"

#include "app/model/compile/tools/PandocArguments.h"
#include "app/model/compile/tools/PandocCapabilities.h"
#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunLog.h"
#include "app/model/compile/tools/ToolRunner.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/settings/SettingsPane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QUuid>

#include <cstdio>

namespace velto::PandocService {

namespace {

Q_LOGGING_CATEGORY(pandocLog, "app.velto.writer.presenter")

QString notFoundMessage()
{
    return QCoreApplication::translate("PandocRuns", "Pandoc was not found. Install it with your package manager or set its path in %1")
        .arg(MenuPaths::path({"Compile", "Set Up External Tools…"}));
}

// Looks for the source in order: the arguments, then the input text, and if neither names the
// folder, the settings or working directory are blamed. The suffix test catches joined options:
// "--csl=/data/styles" ends in "=/data/styles". The text begins with two line breaks because it is
// appended to pandoc's own error.
QString folderExplanation(const QString &folder, const QStringList &arguments, const std::optional<QString> &input)
{
    const QString text = QStringLiteral("\n\n") + QCoreApplication::translate("PandocRuns", "Velto: pandoc was given the folder “%1”.").arg(folder) + u' ';
    for (const QString &argument : arguments) {
        if (argument == folder || argument.endsWith(u'=' + folder))
            return text + QCoreApplication::translate("PandocRuns", "It's a command-line path (a tool/CSL/bibliography setting) — clear it in %1.")
                              .arg(SettingsPanes::menuPath(SettingsPane::compile));
    }
    if (const auto line = inputLineMentioning(folder, input))
        return text + QCoreApplication::translate("PandocRuns", "It appears in your text — most likely a link or image pointing at a folder:")
            + QStringLiteral("\n    ") + *line;
    return text + QCoreApplication::translate("PandocRuns", "It came from a tool-path setting or the working directory.");
}

// The failure of a render: the error text, or the status sentence.
ToolOutcome renderFailure(const ToolResult &result, const QString &emptyMessage)
{
    // The trimmed copy only decides whether anything was printed; the error text itself is passed
    // on untrimmed.
    const QString message = result.standardError.trimmed();
    return ToolOutcome::failed(message.isEmpty() ? emptyMessage : result.standardError);
}

// The defaults part and the filter and citation part of a render's
// arguments.
struct RenderArguments {
    // The two parts stay separate because callers put the output format between them. Pandoc lets
    // later options override a defaults file, so "-t" has to follow `defaults`.
    QStringList defaults;
    QStringList filters;
};

RenderArguments renderArguments(const RenderSetup &setup, const ToolContext &context)
{
    RenderArguments arguments;
    DefaultsFilters mentioned;
    QString defaultsText;
    if (!setup.defaultsFile.isEmpty()) {
        arguments.defaults = {QStringLiteral("--defaults"), setup.defaultsFile};
        mentioned = defaultsFileMentionsFilters(setup.defaultsFile);
        if (const std::optional<QByteArray> bytes = BoundedRead::bytes(setup.defaultsFile))
            defaultsText = QString::fromUtf8(*bytes);
    }
    // A defaults file that already runs pandoc-crossref must not get it a second time. Without a
    // defaults file `mentioned` is false for both filters, so the ones found here are added.
    if (!mentioned.crossref) {
        // Pandoc applies filters in the order given, and pandoc-crossref has to run before
        // citeproc, so it is added first.
        if (const auto crossref = pandocCrossrefPath(context))
            arguments.filters += {QStringLiteral("--filter"), *crossref};
    }
    QSet<QString> names;
    for (const QString &filter : setup.luaFilters) {
        const QString name = QFileInfo(filter).fileName();
        if (!name.isEmpty()) {
            // Filters are told apart by file name, not path: of "a/count.lua" and "b/count.lua"
            // only the first is passed. A path without a file name skips both this test and the
            // next.
            if (names.contains(name))
                continue;
            names.insert(name);
            // A filter whose name the defaults text already holds is left to that file, so that it
            // does not run twice.
            if (!defaultsText.isEmpty() && defaultsText.contains(name))
                continue;
        }
        arguments.filters += {QStringLiteral("--lua-filter"), filter};
    }
    // Without a bibliography there is nothing to cite from, so neither citeproc nor a citation
    // style is passed.
    if (!setup.bibliographies.isEmpty()) {
        // A Defaults file that runs citeproc in its own filter order still
        // needs the project's references.
        const QSet<QString> keys = metadataKeys(defaultsText);
        if (!mentioned.citeproc)
            arguments.filters.append(QStringLiteral("--citeproc"));
        // Each setting is added only where the defaults file lacks it. With "citeproc: true" and
        // "bibliography:" in that file, and a style in the setup, just "--csl" and the style are
        // added here.
        if (!keys.contains(QStringLiteral("bibliography"))) {
            for (const QString &bibliography : setup.bibliographies)
                arguments.filters += {QStringLiteral("--bibliography"), bibliography};
        }
        if (!setup.citationStyle.isEmpty() && !keys.contains(QStringLiteral("csl")))
            arguments.filters += {QStringLiteral("--csl"), setup.citationStyle};
    }
    return arguments;
}

// The Markdown with `metadata` written into its front matter.
QString withMetadata(const QString &markdown, const QString &metadata)
{
    const auto [yaml, body] = FrontMatter::splitRaw(markdown);
    const QString merged = FrontMatter::overriding(yaml.value_or(QString()), metadata);
    // With nothing to write, the Markdown comes back as it was, without an empty metadata block in
    // front.
    if (merged.isEmpty())
        return markdown;
    QString result = QStringLiteral("---\n") + merged + QStringLiteral("\n---\n");
    // Keeps a blank line between the closing "---" and the text: the body "Hello" follows as
    // "---", an empty line, "Hello".
    if (!body.startsWith(u'\n'))
        result += u'\n';
    return result + body;
}

} // namespace

QString inputCopyLabel(const QStringList &preparedArguments)
{
    // The label becomes part of the name of the logged input copy, so a preview and a PDF run in
    // the same folder do not overwrite each other's copy. "html5" is tested first and must be an
    // argument of its own, as in "-t html5".
    if (preparedArguments.contains(QStringLiteral("html5")))
        return QStringLiteral("html-preview");
    for (const QString &argument : preparedArguments) {
        if (argument.endsWith(QLatin1String(".pdf")))
            return QStringLiteral("pdf");
    }
    return QStringLiteral("run");
}

ToolOutcome runPandoc(const QStringList &arguments, const std::optional<QString> &input,
                      const QString &workingFolder, const ToolContext &context, LocalToolRun &run, bool standby)
{
    const auto pandoc = pandocPath(context);
    if (!pandoc)
        return ToolOutcome::failed(notFoundMessage());
    // With a pandoc reached through the helper prefix, filter paths are passed on unchecked, as
    // they need not exist on this side.
    const QStringList prepared = sanitizeArguments(arguments, pandoc->startsWith(helperPrefix), workingFolder);
    const std::optional<QString> preparedInput = stripDirectoryReferences(input);

    std::optional<QString> inputCopy;
    // The copy holds the input after folder references were removed, so it shows what pandoc was
    // really given. A run without a working folder keeps it in the private scratch folder.
    if (preparedInput && context.settings.logPandocInput) {
        const QString folder = workingFolder.isEmpty() ? PrivateScratch::folder() : workingFolder;
        if (!folder.isEmpty()) {
            const QString path =
                folder + QStringLiteral("/.velto-pandoc-input-") + inputCopyLabel(prepared) + QStringLiteral(".md");
            // The mode 0600 lets only the owner read the text. If writing fails, the run goes on
            // and its record names no copy.
            if (PrivateScratch::replaceFile(path, preparedInput->toUtf8(), 0600))
                inputCopy = path;
        }
    }

    ToolOutcome outcome = runTool({*pandoc, prepared, preparedInput, workingFolder, {}, standby}, context, run);
    // A run that did not finish has no exit code to report, so it is returned before logging and
    // recording.
    if (!outcome.isFinished())
        return outcome;
    ToolResult &result = outcome.result;
    qCDebug(pandocLog).noquote() << "pandoc run — path=" << *pandoc << "exit=" << result.exitCode
                                 << "\nargs=" << prepared.join(u' ') << "\nstderr="
                                 << (result.standardError.isEmpty() ? QStringLiteral("(none)")
                                                                    : result.standardError.left(800));
    // Recorded before the folder explanation is appended below, so the record holds pandoc's own
    // error text.
    recordRun(makeRunRecord(toolNameOfPath(*pandoc), *pandoc, prepared.join(u' '), result.exitCode,
                            result.standardError, inputCopy));
    if (result.exitCode != 0) {
        if (const auto folder = folderFromPandocError(result.standardError))
            result.standardError += folderExplanation(*folder, prepared, preparedInput);
    }
    return outcome;
}

ToolOutcome runPandocToFile(const QStringList &arguments, const std::optional<QString> &input,
                            const QString &workingFolder, const QString &destination, const ToolContext &context,
                            LocalToolRun &run)
{
    // Pandoc writes to a hidden file beside the destination, and only a complete result is renamed
    // over it, so a failed run leaves the previous file as it was. Being in the same folder, the
    // rename stays within one file system.
    const QFileInfo target(destination);
    QString staging = target.absolutePath() + QStringLiteral("/.velto-output-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The suffix is kept because pandoc chooses the output format from it when no "-t" is given:
    // "book.docx" is staged under a name that ends in ".docx".
    if (!target.suffix().isEmpty())
        staging += u'.' + target.suffix();
    ToolOutcome outcome =
        runPandoc(arguments + QStringList{QStringLiteral("-o"), staging}, input, workingFolder, context, run);
    // Exit code 0 alone is not enough: the file must also exist. Any partial output is removed,
    // and a nonzero exit is returned as it came, with its error text, for the caller to report.
    if (!outcome.isFinished() || outcome.result.exitCode != 0 || !QFileInfo(staging).isFile()) {
        QFile::remove(staging);
        if (outcome.isFinished() && outcome.result.exitCode == 0)
            return ToolOutcome::failed(QCoreApplication::translate("PandocRuns", "pandoc finished but wrote no file."));
        return outcome;
    }
    // On POSIX systems std::rename replaces an existing destination in one step, whereas
    // QFile::rename refuses when the target exists.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(destination).constData()) != 0) {
        QFile::remove(staging);
        return ToolOutcome::failed(QCoreApplication::translate("PandocRuns", "The new file could not replace “%1”. The previous file is unchanged.")
                                       .arg(destination));
    }
    outcome.value = destination;
    return outcome;
}

ToolOutcome convert(const QString &html, const ToolContext &context, LocalToolRun &run)
{
    // "-raw_html" stops the writer from passing through tags that have no Markdown form, and
    // "--wrap=none" keeps a paragraph on one line.
    ToolOutcome outcome = runPandoc({QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-t"),
                                     QStringLiteral("gfm-raw_html"), QStringLiteral("--wrap=none")},
                                    html, QString(), context, run);
    if (!outcome.isFinished())
        return outcome;
    const auto text = strictUtf8(outcome.result.standardOutput);
    if (outcome.result.exitCode != 0 || !text)
        return renderFailure(outcome.result, QCoreApplication::translate("PandocRuns", "pandoc exited with status %1")
                                                 .arg(outcome.result.exitCode));
    outcome.value = *text;
    return outcome;
}

ToolOutcome renderHTML(const QString &markdown, const RenderSetup &setup, const QString &workingFolder,
                       const ToolContext &context, LocalToolRun &run)
{
    const auto pandoc = pandocPath(context);
    if (!pandoc)
        return ToolOutcome::failed(notFoundMessage());
    // The program must be known before the arguments are built, because the spelling of the
    // MathJax option depends on its version. The first call for a path runs pandoc to find out;
    // later ones use the cached answer.
    const PandocCapabilities capabilities = PandocCapabilities::of(*pandoc, toolEnvironment(context));
    const RenderArguments parts = renderArguments(setup, context);
    QStringList arguments = {QStringLiteral("-f"), QStringLiteral("markdown")};
    if (!setup.dataFolder.isEmpty())
        arguments += {QStringLiteral("--data-dir"), setup.dataFolder};
    arguments += parts.defaults;
    arguments += {QStringLiteral("-t"), QStringLiteral("html5")};
    // Formulas as their TeX between MathJax's delimiters: the preview
    // typesets them itself (the web engine lays out no MathML).
    arguments += capabilities.mathJax();
    arguments += parts.filters;
    // The preview renders the same way after each pause of the writer.
    ToolOutcome outcome = runPandoc(arguments, markdown, workingFolder, context, run, true);
    if (!outcome.isFinished())
        return outcome;
    if (outcome.result.exitCode != 0)
        return renderFailure(outcome.result, QCoreApplication::translate("PandocRuns", "pandoc exited with status %1")
                                                 .arg(outcome.result.exitCode));
    // Output that is not valid UTF-8 becomes empty text here, while convert reports it as a
    // failure.
    outcome.value = strictUtf8(outcome.result.standardOutput).value_or(QString());
    return outcome;
}

ToolOutcome renderPDFPreview(const QString &markdown, const RenderSetup &setup, const QString &workingFolder,
                             const QString &engine, const std::optional<QString> &metadata,
                             const ToolContext &context, LocalToolRun &run)
{
    QStringList arguments = {QStringLiteral("-f"), QStringLiteral("markdown")};
    if (!setup.dataFolder.isEmpty())
        arguments += {QStringLiteral("--data-dir"), setup.dataFolder};
    QString input = markdown;
    // Must come before the font check below, so that a "mainfont" set by the metadata is seen
    // there too. For Typst the metadata is not written in.
    if (metadata && engine != u"typst")
        input = withMetadata(input, *metadata);
    const QString font = pdfMainFont(context);
    // Only these two engines load system fonts by name, so pdflatex gets no font option. A
    // "mainfont" in the front matter wins, as "-V" would override it.
    if ((engine == u"xelatex" || engine == u"lualatex") && !font.isEmpty()
        && !frontMatterHasKey(QStringLiteral("mainfont"), input))
        arguments += {QStringLiteral("-V"), QStringLiteral("mainfont=") + font};
    const RenderArguments parts = renderArguments(setup, context);
    arguments += parts.defaults;
    arguments += {QStringLiteral("-t"), QStringLiteral("pdf"), QStringLiteral("--pdf-engine"), engine};
    arguments += parts.filters;
    const QString folder = PrivateScratch::folder();
    // An empty name means that the private folder could not be made, so the run stops here instead
    // of writing the preview elsewhere.
    if (folder.isEmpty())
        return ToolOutcome::failed(QCoreApplication::translate("PandocRuns", "Velto Writer could not make its private temporary folder for the PDF "
                                     "preview. Check the free space and permissions of %1.")
                                       .arg(QDir::tempPath()));
    // A fresh name for each run keeps a new preview from overwriting an earlier one that may still
    // be open. The file remains after a successful return, and the caller gets its path.
    const QString output = folder + QStringLiteral("/velto-pdf-preview-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".pdf");
    arguments += {QStringLiteral("-o"), output};
    ToolOutcome outcome = runPandoc(arguments, input, workingFolder, context, run);
    if (!outcome.isFinished())
        return outcome;
    if (outcome.result.exitCode != 0)
        return renderFailure(outcome.result,
                             QCoreApplication::translate("PandocRuns", "The PDF engine (%1) exited with status %2.").arg(engine).arg(outcome.result.exitCode));
    if (!QFileInfo(output).isFile())
        return ToolOutcome::failed(
            QCoreApplication::translate("PandocRuns", "The PDF engine finished but produced no file. Check that %1 is installed.").arg(engine));
    outcome.value = output;
    return outcome;
}

std::optional<QString> folderFromPandocError(const QString &error)
{
    if (!error.contains(QLatin1String("is a directory")))
        return std::nullopt;
    static const Regex pattern(QStringLiteral(R"(pandoc:\s*(.+?):\s*with)"));
    static const Regex head(QStringLiteral(R"(^pandoc:\s*)"));
    static const Regex tail(QStringLiteral(R"(:\s*with$)"));
    const auto match = pattern.firstMatch(error);
    if (!match)
        return std::nullopt;
    // Cuts the path out of the matched part: "pandoc: /data/refs: withBinaryFile: ..." matches as
    // "pandoc: /data/refs: with", and removing the head and the tail leaves "/data/refs".
    QString folder = tail.replace(head.replace(match->captured(), QString()), QString());
    return trimmedHorizontal(folder);
}

std::optional<QString> inputLineMentioning(const QString &folder, const std::optional<QString> &input)
{
    // An empty folder name would be found in every line, so it is ruled out first.
    if (!input || folder.isEmpty())
        return std::nullopt;
    for (const QString &line : input->split(u'\n', Qt::SkipEmptyParts)) {
        if (line.contains(folder))
            return line;
    }
    return std::nullopt;
}

} // namespace velto::PandocService
