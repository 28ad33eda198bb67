/*
 * Builds pandoc's argument lists from the compile settings, the project and the defaults file in
 * effect. The defaults file is read first, and what it sets holds back the matching options here,
 * because an option on the command line would otherwise compete with it. Filters are added before
 * the citation arguments, since pandoc runs filters and citeproc in the order they are given. The
 * Typst route has its own shorter list, which takes no account of a defaults file.
 */
#include "app/model/compile/run/PandocCompileArguments.h"

#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/BoundedRead.h"

#include <QCoreApplication>

namespace velto::PandocCompileArguments {

namespace {

QString sandboxEngineMessage()
{
    return QCoreApplication::translate("PandocCompileArguments", "PDF output in this build needs a PDF engine shipped with Velto Writer (the sandbox blocks the "
             "system's LaTeX). Install the tectonic or typst program beside pandoc in the application's libexec "
             "folder, or compile to LaTeX or Word and make the PDF outside.");
}

// The writer arguments of a format that pandoc does not take from the
// output file's extension.
QStringList writerArguments(CompileFormat format)
{
    // Used only where the defaults file decides everything. The switch in pandocArguments adds the
    // same "-t" pairs on its own, so a format with a writer of its own belongs in both places.
    switch (format) {
    case CompileFormat::rtf:
        return {QStringLiteral("-t"), QStringLiteral("rtf")};
    case CompileFormat::typst:
        return {QStringLiteral("-t"), QStringLiteral("typst")};
    case CompileFormat::slides:
        return {QStringLiteral("-t"), QStringLiteral("revealjs")};
    case CompileFormat::epub:
        return {QStringLiteral("-t"), QStringLiteral("epub3")};
    default:
        return {};
    }
}

} // namespace

QStringList bibliographyArguments(const CompileSetup &setup)
{
    // Added even when the project has no bibliography file, so citations can still resolve against
    // references named in the text's own metadata.
    QStringList arguments{QStringLiteral("--citeproc")};
    ProjectModel &model = *setup.model;
    if (const auto merged = ConverterInputs::mergedBibliographyFile(model))
        arguments += {QStringLiteral("--bibliography"), *merged};
    for (const QString &file : ConverterInputs::cslJSONBibliographyFiles(model))
        arguments += {QStringLiteral("--bibliography"), file};
    if (const auto csl = ConverterInputs::effectiveCSLPath(model, setup.request.defaultCSL))
        arguments += {QStringLiteral("--csl"), *csl};
    return arguments;
}

// Starts from the full bibliography list and takes options out again. With the key "bibliography"
// set, "--citeproc --bibliography a.bib --bibliography b.json --csl s.csl" becomes "--citeproc
// --csl s.csl". "--citeproc" goes only when the file's filter list already names it, as citeproc
// would otherwise run twice.
QStringList citationArguments(const CompileSetup &setup, const QSet<QString> &defaultsKeys, bool defaultsRunCiteproc)
{
    QStringList arguments = bibliographyArguments(setup);
    const auto drop = [&arguments](const QString &option) {
        // Removes each occurrence together with the value after it, since "--bibliography" can
        // appear several times. The bound keeps an option in last place from reaching past the end
        // of the list.
        for (qsizetype at = arguments.indexOf(option); at >= 0; at = arguments.indexOf(option))
            arguments.remove(at, qMin<qsizetype>(2, arguments.size() - at));
    };
    if (defaultsKeys.contains(QStringLiteral("csl")))
        drop(QStringLiteral("--csl"));
    if (defaultsKeys.contains(QStringLiteral("bibliography")))
        drop(QStringLiteral("--bibliography"));
    // A Defaults file that places citeproc in its filter order runs it
    // there; it still needs the project's references to resolve against.
    if (defaultsRunCiteproc)
        arguments.removeAll(QStringLiteral("--citeproc"));
    return arguments;
}

DefaultsFacts defaultsFacts(const CompileSetup &setup, bool forRun)
{
    DefaultsFacts facts;
    const std::optional<DefaultsFile> file = CompileDecisions::defaultsFileInEffect(setup, forRun);
    if (!file)
        return facts;
    facts.inEffect = true;
    facts.argument = file->argument;
    // A file that cannot be read, or is not valid UTF-8, still counts as in effect and is still
    // passed to pandoc. Its keys stay empty and both filter flags false, so callers then add their
    // own options as if the file set nothing.
    if (file->readablePath) {
        if (const auto bytes = BoundedRead::bytes(*file->readablePath)) {
            if (const auto text = PandocService::strictUtf8(*bytes)) {
                facts.keys = PandocService::metadataKeys(*text);
                const PandocService::DefaultsFilters filters = PandocService::defaultsFilters(*text);
                facts.mentionsCrossref = filters.crossref;
                facts.mentionsCiteproc = filters.citeproc;
            }
        }
    }
    return facts;
}

// One matching key is enough, so a caller can list all spellings of an option, such as "toc" and
// "table-of-contents". When the file decides everything the keys do not matter, and even an empty
// list gives true.
bool defaultsFileDecides(const CompileSetup &setup, const QStringList &keys)
{
    if (CompileDecisions::effectiveRenderer(setup.request, setup.tools) != CompileRenderer::pandoc)
        return false;
    const DefaultsFacts facts = defaultsFacts(setup, false);
    if (!facts.inEffect)
        return false;
    if (setup.request.defaultsDecide)
        return true;
    for (const QString &key : keys) {
        if (facts.keys.contains(key))
            return true;
    }
    return false;
}

std::variant<QStringList, PandocError> pandocArguments(const CompileSetup &setup, const QString &outputPath,
                                                       const PandocCapabilities &capabilities)
{
    const CompileRequest &request = setup.request;
    const CompileFormat format = request.format;
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-o"), outputPath};
    // Typst output that is not meant to stand alone stays a fragment without the template around
    // it.
    if (!(format == CompileFormat::typst && !request.typstStandaloneOutput))
        arguments.append(QStringLiteral("--standalone"));
    if (const auto dataDir = CompileDecisions::resolvedPandocDataDir(setup))
        arguments += {QStringLiteral("--data-dir"), *dataDir};
    const DefaultsFacts defaults = defaultsFacts(setup, true);
    if (defaults.inEffect)
        arguments += {QStringLiteral("--defaults"), defaults.argument};
    const QSet<QString> &keys = defaults.keys;

    // The defaults file replaces the compile window's own choices here: no numbering, contents,
    // filter or engine options are added. The writer is named only if the file sets neither "to"
    // nor "writer", because "-t" on the command line would override it. Citations and the extra
    // arguments still apply.
    if (request.defaultsDecide && defaults.inEffect) {
        if (!keys.contains(QStringLiteral("to")) && !keys.contains(QStringLiteral("writer")))
            arguments += writerArguments(format);
        arguments += citationArguments(setup, keys, defaults.mentionsCiteproc);
        arguments += CompileDecisions::extraArguments(setup);
        return arguments;
    }

    // What counts here and below is that the key is present, not its value: with "toc: false" in
    // the file and the contents list switched on in the window, no "--toc" is added.
    if (request.numberSections && !keys.contains(QStringLiteral("number-sections")))
        arguments.append(QStringLiteral("--number-sections"));
    if (request.includeTOC && !keys.contains(QStringLiteral("toc")) && !keys.contains(QStringLiteral("table-of-contents")))
        arguments.append(QStringLiteral("--toc"));
    // "default" leaves the choice to pandoc. The option is passed only for the two formats that
    // can go through LaTeX.
    if (request.topLevelDivision != u"default" && (format == CompileFormat::pdf || format == CompileFormat::latex)
        && !keys.contains(QStringLiteral("top-level-division")))
        arguments.append(QStringLiteral("--top-level-division=") + request.topLevelDivision);
    // pandoc-crossref has to run before citeproc, which would otherwise take a reference such as
    // "@fig:plot" for a citation. It is left out when the defaults file already runs it.
    if (!defaults.mentionsCrossref) {
        if (const auto crossref = PandocService::pandocCrossrefPath(setup.tools))
            arguments += {QStringLiteral("--filter"), *crossref};
    }
    arguments += CompileDecisions::luaFilterArguments(setup);

    // The PDF engine, settled before the citation arguments.
    QString engine = request.pdfEngine;
    if (format == CompileFormat::pdf && setup.tools.sandboxed) {
        const auto pandoc = PandocService::pandocPath(setup.tools);
        // A pandoc reached through a "velto-helper:" path keeps the requested engine; the others
        // may only use a bundled one.
        if (!pandoc || !pandoc->startsWith(QLatin1String("velto-helper:"))) {
            static const QStringList latexEngines{QStringLiteral("pdflatex"), QStringLiteral("xelatex"),
                                                  QStringLiteral("lualatex"), QStringLiteral("latexmk")};
            // The first match wins: the requested engine if it is bundled, then tectonic in place
            // of a LaTeX engine, then typst for whatever was asked. With "xelatex" requested and
            // only typst bundled, the engine becomes "typst".
            if (PandocService::bundledToolPath(setup.tools, engine)) {
            } else if (const auto tectonic = PandocService::bundledToolPath(setup.tools, QStringLiteral("tectonic"));
                       tectonic && latexEngines.contains(engine)) {
                engine = *tectonic;
            } else if (PandocService::bundledToolPath(setup.tools, QStringLiteral("typst"))) {
                engine = QStringLiteral("typst");
            } else {
                return PandocError{sandboxEngineMessage()};
            }
        }
    }
    // Comes after the filters so that citeproc runs behind them, and after the engine choice so
    // that a compile without an engine returns before the merged bibliography is written.
    arguments += citationArguments(setup, keys, defaults.mentionsCiteproc);

    switch (format) {
    case CompileFormat::pdf:
        if (!keys.contains(QStringLiteral("pdf-engine")))
            arguments += {QStringLiteral("--pdf-engine"), engine};
        break;
    case CompileFormat::docx:
        if (!keys.contains(QStringLiteral("reference-doc"))) {
            if (const auto reference = ConverterInputs::effectiveReferenceDocxPath(*setup.model))
                arguments += {QStringLiteral("--reference-doc"), *reference};
        }
        break;
    case CompileFormat::rtf:
        arguments += {QStringLiteral("-t"), QStringLiteral("rtf"), QStringLiteral("--standalone")};
        break;
    case CompileFormat::typst:
        arguments += {QStringLiteral("-t"), QStringLiteral("typst")};
        break;
    case CompileFormat::html:
        // The capabilities return the spelling the installed pandoc knows. The defaults file may
        // use the old or the new name for embedding, so both keys are checked.
        if (!keys.contains(QStringLiteral("html-math-method")))
            arguments += capabilities.mathML();
        if (!keys.contains(QStringLiteral("embed-resources")) && !keys.contains(QStringLiteral("self-contained")))
            arguments += capabilities.embedResources();
        break;
    case CompileFormat::slides:
        arguments += {QStringLiteral("-t"), QStringLiteral("revealjs")};
        arguments += capabilities.mathML();
        break;
    case CompileFormat::epub:
        arguments += {QStringLiteral("-t"), QStringLiteral("epub3")};
        arguments += capabilities.mathML();
        // Level 1 starts a new file inside the EPUB at each first-level heading.
        arguments += capabilities.splitLevel(1);
        break;
    default:
        break;
    }
    // Added last, as in the branch above, so that for an option that takes a single value the
    // extra argument has the final say.
    arguments += CompileDecisions::extraArguments(setup);
    return arguments;
}

QStringList markdownToTypstArguments(const CompileSetup &setup)
{
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-t"), QStringLiteral("typst")};
    // A raw Typst template supplies the document around the text, so pandoc then has to return the
    // bare body.
    if (!setup.model->usesRawTypstTemplate())
        arguments.append(QStringLiteral("--standalone"));
    if (setup.request.numberSections)
        arguments.append(QStringLiteral("--number-sections"));
    if (setup.request.includeTOC)
        arguments.append(QStringLiteral("--toc"));
    // Same order as in pandocArguments: crossref, Lua filters, then citeproc.
    if (const auto crossref = PandocService::pandocCrossrefPath(setup.tools))
        arguments += {QStringLiteral("--filter"), *crossref};
    arguments += CompileDecisions::luaFilterArguments(setup);
    arguments += bibliographyArguments(setup);
    return arguments;
}

} // namespace velto::PandocCompileArguments
