/*
 * Decides how a preview is rendered and then renders it. plan() reads the project and picks one of
 * four kinds: a finished page, pandoc, Quarto or Typst, the first case that fits winning.
 * execute() works from that plan without the model, so it can run on another thread. Between the
 * two, signature() lets a caller recognise a page or pandoc plan that would give the same result;
 * Quarto and Typst plans have no signature.
 */
#include "app/model/preview/PreviewRender.h"

#include "app/model/bibliography/BibliographySources.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/bibliography/PandocConfiguration.h"
#include "app/model/compile/assembly/CrossReferences.h"
#include "app/model/compile/assembly/ManuscriptAssembly.h"
#include "app/model/compile/assembly/PreviewAssembly.h"
#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/links/IncludeLines.h"
#include "app/model/preview/PreviewSourceMarks.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectFileOperations.h"
#include "app/model/templates/LuaFilters.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/html/FrontMatterHTML.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velto::PreviewRender {

// The two raw HTML blocks open and close one div around the heading and the "refs" div, where
// pandoc's citation processing puts the list, so they must stay a pair. The leading blank lines
// keep the footer from joining the text's last paragraph.
const QString &referencesFooter()
{
    static const QString footer = QStringLiteral(
        "\n\n```{=html}\n<div class=\"refs-footer\"><hr class=\"refs-rule\">\n```\n\n## References {.unnumbered}\n\n"
        "::: {#refs}\n:::\n\n```{=html}\n</div>\n```");
    return footer;
}

QString frontMatterHint()
{
    return QCoreApplication::translate("PreviewRender", "Compile front matter — double-click anything to edit its key "
                                                        "in the YAML. Commented lines (#) are inactive.");
}

// Clean returns early and leaves the fields for tracked changes and comments at their defaults.
// The other modes show both as HTML, and only simple sets markupFinal. The PDF route starts from
// the clean options too, so a change here also reaches the printed manuscript.
CompileOptions manuscriptOptions(MarkupMode mode)
{
    CompileOptions options;
    options.insertTitles = true;
    options.includeAnchors = true;
    options.dropRepeatedTitleHeading = true;
    if (mode == MarkupMode::clean)
        return options;
    options.trackedChangeOutput = TrackedChangeOutput::show;
    options.markupTarget = ReviewMarkupTarget::html;
    options.markupFinal = mode == MarkupMode::simple;
    options.markupComments = true;
    options.authorColorHex = &PreviewAssembly::hexColorString;
    return options;
}

// The entries come from the approved settings, not from the project directly, so a filter that was
// not approved does not get in here. The subject's cached filters follow the resolved ones. plan()
// also tests whether this list is empty to choose the form of its source marks.
QStringList luaFilters(const PreviewSubject &subject, const QString &projectFolder)
{
    ProjectLuaFilters filters;
    filters.setBuiltInResolver([](const QString &entry) { return BuiltInLuaFilters::url(entry); });
    return filters.resolvedPaths(subject.approved.luaFilters, projectFolder) + subject.luaFilterCache;
}

namespace {

QString projectFolderOf(const ProjectModel &model)
{
    return model.projectURL();
}

// The setup of a pandoc render: the merged bibliography (in the private
// folder) and the CSL JSON files, the citation style, the filters, and
// the preview defaults file and data folder the trust decision allows.
PandocService::RenderSetup renderSetup(ProjectModel &model, const PreviewSubject &subject)
{
    const QString folder = projectFolderOf(model);
    PandocService::RenderSetup setup;
    // Only the CSL JSON files are listed here. The other sources travel in the plan as
    // citedSources, and execute() puts their file in front.
    setup.bibliographies = ConverterInputs::cslJSONBibliographyFiles(model);
    setup.citationStyle = ConverterInputs::effectiveCSLPath(model).value_or(QString());
    setup.luaFilters = luaFilters(subject, folder);
    setup.defaultsFile = PandocConfiguration::previewDefaultsFile(subject.approved, folder).value_or(QString());
    setup.dataFolder = PandocConfiguration::resolvedPandocDataDir(subject.approved, folder).value_or(QString());
    return setup;
}

// A page that is already HTML: execute() hands it back without running a tool, and an empty string
// gives an empty page.
Plan pagePlan(const QString &html)
{
    Plan plan;
    plan.kind = Plan::Kind::page;
    plan.page = html;
    return plan;
}

QString todayText(const QDate &today)
{
    return Dates::formatLongDate(today);
}

// Where Typst compiles: the project folder (its figures resolve there), or
// the private folder for a project never saved.
QString typstFolder(const ProjectModel &model)
{
    const QString folder = projectFolderOf(model);
    return folder.isEmpty() ? PrivateScratch::folder() : folder;
}

// Either the source is Typst already, or it is empty and a conversion is given, whose result
// execute() puts in its place before compiling.
Plan typstPlan(ProjectModel &model, const QString &source, std::optional<PreviewRoutes::TypstConversion> conversion,
               const PreviewSubject &subject)
{
    Plan plan;
    plan.kind = Plan::Kind::typst;
    plan.conversion = std::move(conversion);
    plan.typst.source = source;
    plan.typst.html = subject.settings.typstFormatRaw == u"html";
    plan.typst.folder = typstFolder(model);
    plan.typst.outputFolder = PrivateScratch::folder();
    // The merged bibliography is asked for in the folder where Typst compiles, which for an
    // unsaved project is the private one.
    plan.typst.mergedBibliography = ConverterInputs::mergedBibliographyFile(model, plan.typst.folder);
    return plan;
}

// Collects what pandoc needs to turn Markdown into Typst. The two folders differ only for a
// project without a folder: the working folder is then empty, while the Typst folder is the
// private one.
PreviewRoutes::TypstConversion typstConversion(ProjectModel &model, const QString &markdown, bool standalone)
{
    PreviewRoutes::TypstConversion conversion;
    conversion.markdown = IncludeLines::expandIncludes(projectFolderOf(model), markdown);
    conversion.standalone = standalone;
    if (const auto merged = ConverterInputs::mergedBibliographyFile(model))
        conversion.bibliographies.append(*merged);
    conversion.bibliographies += ConverterInputs::cslJSONBibliographyFiles(model);
    conversion.citationStyle = ConverterInputs::effectiveCSLPath(model).value_or(QString());
    conversion.workingFolder = projectFolderOf(model);
    conversion.typstFolder = typstFolder(model);
    return conversion;
}

// The whole manuscript as Markdown for Typst, with the front matter made
// pandoc-ready and the affiliations as a Typst block.
QString manuscriptMarkdownForTypst(ProjectModel &model, bool withFrontMatter, const QDate &today)
{
    CompileOptions options;
    options.insertTitles = true;
    options.dropRepeatedTitleHeading = true;
    QString markdown = ManuscriptAssembly::compileMarkdown(model, options);
    if (!withFrontMatter)
        return markdown;
    const std::optional<QString> frontMatter = ProjectFileOperations::frontMatterDocumentYAML(model);
    if (!frontMatter)
        return markdown;
    QString yaml = *frontMatter;
    QStringList lines;
    // With an authors filter for the style, the YAML keeps its author data for that filter and the
    // title block is made from no lines.
    if (!ProjectLuaFilters::hasAuthorsFilterForStyle(model.luaFilterPaths(), true)) {
        const FrontMatter::PandocFriendly friendly = FrontMatter::pandocFriendly(yaml, true, todayText(today));
        yaml = friendly.yaml;
        lines = friendly.titleLines;
    }
    const QString block = FrontMatter::typstTitleBlock(lines);
    yaml = FrontMatter::removingTopLevelKeys({QStringLiteral("keywords"), QStringLiteral("keyword")}, yaml);
    // The title block stands after the closing fence, so it belongs to the body and not to the
    // YAML.
    return QStringLiteral("---\n") + yaml + QStringLiteral("\n---\n\n")
        + (block.isEmpty() ? QString() : block + QStringLiteral("\n\n")) + markdown;
}

} // namespace

// The order of the cases matters. A selection comes before everything else, then the kinds of a
// single item, then a Typst manuscript; what is left goes to Quarto or pandoc, which share the
// assembly further down.
Plan plan(ProjectModel &model, const PreviewSubject &subject, const QDate &today)
{
    const QString folder = projectFolderOf(model);
    const MarkupMode mode = subject.settings.markupMode;
    // Any format but "html" counts as paged output and asks for a complete Typst document.
    const bool standalone = subject.settings.typstFormatRaw != u"html";
    const std::optional<QList<BinderItem>> selection = PreviewDerived::multiSelectionItems(model, subject);
    // A single Typst item is enough to send the whole selection through Typst, and it is then
    // compiled with clean markup whatever the mode.
    if (selection && std::any_of(selection->begin(), selection->end(), [](const BinderItem &item) {
            return item.isTypst();
        })) {
        const QString markdown = PreviewAssembly::compileHeading(model, *selection, false, MarkupMode::clean, true);
        return typstPlan(model, QString(), typstConversion(model, markdown, standalone), subject);
    }
    if (!selection) {
        const std::optional<BinderItem> item = PreviewDerived::currentItem(model, subject);
        if (item && item->isBib()) {
            const QString file = model.fileURL(*item);
            // A bibliography without a file on disk shows an empty page instead of a failed
            // render.
            if (file.isEmpty() || !QFileInfo(file).isFile())
                return pagePlan(QString());
            Plan plan;
            plan.kind = Plan::Kind::pandoc;
            // The text cites nothing, so nocite with "@*" asks for every entry of the file, and
            // the "refs" div is where the list appears.
            plan.markdown = QStringLiteral("---\nnocite: \"@*\"\n---\n\n::: {#refs}\n:::");
            plan.setup = renderSetup(model, subject);
            // Only the file being previewed is listed, and the writer's filters do not run on it.
            plan.setup.bibliographies = {file};
            plan.setup.luaFilters.clear();
            // The project's own style as it is stored (only an existing
            // file inside the project, as every converter input).
            plan.setup.citationStyle =
                PandocConfiguration::resolveProjectPath(model.currentManifest().csl, folder).value_or(QString());
            plan.workingFolder = folder;
            return plan;
        }
        if (item && item->isMetadata()) {
            // The title page is built right here from the subject's text, so a metadata document
            // needs no tool.
            return pagePlan(FrontMatterHTML::titlePage(FrontMatter::parse(subject.text), true, frontMatterHint(),
                                                       todayText(today)));
        }
        if (item && item->isTypst()) {
            const std::optional<QString> heading = PreviewDerived::documentHeadingTitle(model, subject);
            // "= " is Typst's first-level heading, as "# " is Markdown's. The source is already
            // Typst, so no conversion is given.
            const QString source = (heading ? QStringLiteral("= ") + *heading + QStringLiteral("\n\n") : QString())
                + subject.text;
            return typstPlan(model, source, std::nullopt, subject);
        }
        if (subject.isManuscript() && model.manuscriptUsesTypst()) {
            // A raw Typst template or HTML output takes the text without front matter. The same
            // value decides whether the conversion is standalone, so the two always agree.
            const bool withFrontMatter = standalone && !model.usesRawTypstTemplate();
            const QString markdown = manuscriptMarkdownForTypst(model, withFrontMatter, today);
            return typstPlan(model, QString(), typstConversion(model, markdown, withFrontMatter), subject);
        }
    }

    const bool quartoApplicable = PreviewDerived::quartoApplicable(model, subject);
    const bool executeAsked = subject.settings.executeQuarto && quartoApplicable;
    // Quarto renders only when asked to run the code, or as the chosen
    // renderer for a text with a Quarto cross-reference.
    const bool quartoMayRender = executeAsked
        || (PreviewDerived::quartoRendererChosen(model, subject) && subject.tools.quarto && !folder.isEmpty());

    QString markdown;
    // Document scope: the same text with its blocks' source lines marked,
    // for the pandoc route (a double-click finds its place through them).
    std::optional<QString> markedMarkdown;
    // Includes are expanded before the front matter is added, so the YAML added here is not
    // searched for include lines.
    const auto finished = [&](QString text) {
        text = IncludeLines::expandIncludes(folder, text);
        if (const std::optional<QString> yaml = PreviewDerived::frontMatterYAML(model, subject))
            text = QStringLiteral("---\n") + *yaml + QStringLiteral("\n---\n\n") + text;
        return text;
    };
    if (selection) {
        markdown = PreviewAssembly::compileHeading(model, *selection, true, mode, true);
    } else if (subject.isManuscript()) {
        markdown = ManuscriptAssembly::compileMarkdown(model, manuscriptOptions(mode));
    } else {
        const std::optional<QString> heading = PreviewDerived::documentHeadingTitle(model, subject);
        const std::optional<BinderItem> item = PreviewDerived::currentItem(model, subject);
        // A binder item's text is read from the model; the subject's text serves only when there
        // is no item.
        const QString source = item ? model.documentText(item->id) : subject.text;
        // Used for both the plain and the marked text, so the two go through the same steps:
        // review markup, then the heading, then normalizing.
        const auto assembled = [&](const QString &text) {
            QString body = item ? PreviewAssembly::reviewMarkupForPreview(text, mode, true) : text;
            if (heading)
                body = ManuscriptAssembly::plainHeadingText(body, *heading);
            return (heading ? QStringLiteral("# ") + *heading + QStringLiteral("\n\n") : QString())
                + PandocService::normalizeMarkdownForPandoc(body);
        };
        // The text without marks serves only Quarto: pandoc's render of a
        // long chapter does not wait for a copy it never reads.
        if (quartoMayRender)
            markdown = assembled(source);
        // pandoc's own reader, with nothing of the writer's looking at the
        // blocks, takes the marks as raw blocks.
        const bool ownReader = luaFilters(subject, folder).isEmpty()
            && !PandocConfiguration::previewDefaultsFile(subject.approved, folder);
        const auto form = ownReader ? PreviewSourceMarks::MarkForm::rawBlock : PreviewSourceMarks::MarkForm::division;
        // The marks go in first, while the lines are still those of the source. The heading, the
        // includes and the front matter all shift lines afterwards.
        markedMarkdown = finished(assembled(PreviewSourceMarks::marked(source, heading.has_value(), form)));
    }
    // A single document that only pandoc can render has no plain text at this point, so there is
    // nothing to finish. A selection or the manuscript has no marked copy and always gets this
    // step.
    if (!markedMarkdown || quartoMayRender)
        markdown = finished(markdown);

    // When running the code was asked for, Quarto renders any text. As the chosen renderer it
    // takes only a text with a Quarto cross-reference; without one, the plan falls through to
    // pandoc.
    if (quartoMayRender && (executeAsked || PreviewDerived::hasQuartoCrossReference(markdown))) {
        Plan plan;
        plan.kind = Plan::Kind::quarto;
        plan.quarto.projectFolder = folder;
        plan.quarto.markdown = markdown;
        // A project's code runs only once the writer trusts the project.
        plan.quarto.execute = executeAsked && subject.approved.trusted;
        if (!folder.isEmpty()) {
            const auto merged = ConverterInputs::mergedBibliographyFile(model, folder);
            plan.quarto.bibliographyMetadata = ConverterInputs::bibliographyMetadataYAML(model, merged);
        }
        plan.quarto.citationStyle = ConverterInputs::effectiveCSLPath(model);
        return plan;
    }

    Plan plan;
    plan.kind = Plan::Kind::pandoc;
    plan.setup = renderSetup(model, subject);
    if (markedMarkdown)
        markdown = *markedMarkdown;
    const BibliographySources::Plan references = BibliographySources::plan(model);
    plan.citedSources = PreviewBibliography::sources(references);
    plan.cslJSONSignature = PreviewBibliography::cslJSONSignature(references);
    // The footer needs both a source and an "@" in the text. Any "@" counts, even one in an e-mail
    // address. It has to be added before the Markdown is stored, because signature() and execute()
    // read it from the plan.
    if ((plan.citedSources || !plan.setup.bibliographies.isEmpty()) && markdown.contains(u'@'))
        markdown += referencesFooter();
    plan.markdown = CrossReferences::convertCrossReferenceIDs(markdown, false);
    plan.workingFolder = folder;
    // The title page is kept apart as HTML and joined to pandoc's result in execute(), so pandoc's
    // filters do not see it. A selection gets none.
    if (!selection && subject.isManuscript()) {
        if (const std::optional<QString> yaml = ProjectFileOperations::frontMatterDocumentYAML(model)) {
            plan.prefix = FrontMatterHTML::titlePage(FrontMatter::parse(*yaml), false, std::nullopt, todayText(today))
                + QStringLiteral("<hr>");
        }
    }
    return plan;
}

// No value means that the plan cannot be compared and has to be rendered. The leading 1 and 2 keep
// a page and a pandoc plan with similar content apart.
std::optional<size_t> signature(const Plan &plan)
{
    if (plan.kind == Plan::Kind::page)
        return qHashMulti(1, plan.page);
    if (plan.kind != Plan::Kind::pandoc)
        return std::nullopt;
    const PandocService::RenderSetup &setup = plan.setup;
    size_t seed = qHashMulti(2, plan.markdown, plan.workingFolder, plan.prefix, setup.citationStyle,
                             setup.defaultsFile, setup.dataFolder, plan.cslJSONSignature);
    // has_value() is hashed as well, so that sources whose signature is 0 differ from no sources
    // at all.
    seed = qHashMulti(seed, plan.citedSources ? plan.citedSources->signature : 0, plan.citedSources.has_value());
    // Files count by their stamp, so a bibliography or filter changed on disk can alter the
    // signature although its path is the same.
    for (const QString &file : setup.bibliographies + setup.luaFilters)
        seed = qHashMulti(seed, PreviewBibliography::fileStamp(file));
    // The paths of these two are hashed above already; this adds the state of the files. An empty
    // path means that none is set and is skipped.
    for (const QString &file : {setup.citationStyle, setup.defaultsFile}) {
        if (!file.isEmpty())
            seed = qHashMulti(seed, PreviewBibliography::fileStamp(file));
    }
    return seed;
}

// An "@" may be a citation, and a filter or a defaults file may bring in citations or need the
// bibliography itself. A plain chapter with none of the three gives false.
bool needsCitationPass(const Plan &plan)
{
    return plan.markdown.contains(u'@') || !plan.setup.luaFilters.isEmpty() || !plan.setup.defaultsFile.isEmpty();
}

// The second value of the result is true only for a Quarto render that succeeded; all other kinds
// give false.
Result execute(const Plan &plan, const ToolContext &tools, PandocService::LocalToolRun &run)
{
    switch (plan.kind) {
    case Plan::Kind::page:
        return {PreviewRoutes::Outcome::succeeded(plan.page), false};
    case Plan::Kind::pandoc: {
        // The plan is const and may serve again, so the bibliographies are changed in a copy.
        PandocService::RenderSetup setup = plan.setup;
        // No bibliography: pandoc is not asked for its citation pass.
        if (!needsCitationPass(plan))
            setup.bibliographies.clear();
        else if (plan.citedSources) {
            // The file is made for the sources this Markdown cites and goes before the CSL JSON
            // files. When there is none, the list stays as it was.
            if (const std::optional<QString> cited = PreviewBibliography::citedFile(*plan.citedSources, plan.markdown))
                setup.bibliographies.prepend(*cited);
        }
        PreviewRoutes::Outcome outcome = PreviewRoutes::pandocHTML(plan.markdown, setup, plan.workingFolder, tools, run);
        // Only a successful page gets the title page and its source marks attached; a failure is
        // passed on as it came.
        if (outcome.ok())
            outcome.value = plan.prefix + PreviewSourceMarks::attached(outcome.value);
        return {outcome, false};
    }
    case Plan::Kind::quarto: {
        const PreviewRoutes::Outcome outcome = PreviewRoutes::quartoHTML(plan.quarto, tools, run);
        return {outcome, outcome.ok()};
    }
    case Plan::Kind::typst: {
        PreviewRoutes::TypstRun typst = plan.typst;
        if (plan.conversion) {
            const PreviewRoutes::Outcome converted = PreviewRoutes::markdownToTypst(*plan.conversion, tools, run);
            // A failed conversion is the result of the render, and Typst is not started.
            if (!converted.ok())
                return {converted, false};
            typst.source = converted.value;
        }
        return {PreviewRoutes::renderTypst(typst, tools, run), false};
    }
    }
    // Each case above returns, so this is reached only by a kind that has no case.
    return {PreviewRoutes::Outcome::failed(QCoreApplication::translate("PreviewRender", "Nothing to render.")), false};
}

} // namespace velto::PreviewRender
