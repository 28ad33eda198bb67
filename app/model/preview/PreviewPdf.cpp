/*
 * Builds a PDF of what is previewed in two steps. First plan() reads the project and the subject
 * and settles the Markdown, the route and the converter inputs. Then execute() works from that
 * plan without the model, so it can run on another thread. A text that gets a CJK main font is
 * planned twice, with and without it, so execute() can fall back when LaTeX lacks xeCJK. What it
 * learned comes back in the result; the process-wide flag that plan() reads changes only through
 * setXeCJKMissing().
 */
#include "app/model/preview/PreviewPdf.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/bibliography/PandocConfiguration.h"
#include "app/model/compile/assembly/CrossReferences.h"
#include "app/model/compile/assembly/ManuscriptAssembly.h"
#include "app/model/compile/assembly/PreviewAssembly.h"
#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/TypstRepair.h"
#include "app/model/links/IncludeLines.h"
#include "app/model/preview/PreviewRender.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/templates/LuaFilters.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/model/TextDirection.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/latex/UnicodeLaTeX.h"

#include <atomic>

namespace velto::PreviewPdf {

// The key is escaped and matched at the start of a line, so "lang" finds "lang: ar" but neither an
// indented "lang:" nor "language:". The whole body is searched, not only a front matter at its
// top.
bool frontMatterHasKey(const QString &key, const QString &body, const QString &frontMatter)
{
    const Regex line(QStringLiteral("^") + Regex::escapedPattern(key) + u':', Regex::AnchorsMatchLines);
    return line.contains(body) || line.contains(frontMatter);
}

// CJKmainfont is added without looking for an existing one, so the caller passes addCJKFont only
// when neither the body nor the YAML names that key, as plan() does.
QString pdfFrontMatter(bool addCJKFont, const QString &frontMatter, const std::optional<QString> &cjkFont,
                       const std::optional<QString> &language, const QString &rightToLeftFont, const QString &body,
                       const QString &preface)
{
    QString yaml = frontMatter;
    // Ends the last line before something is appended. An empty YAML stays empty, so the block
    // does not begin with a blank line.
    const auto endLine = [&yaml] {
        if (!yaml.isEmpty() && !yaml.endsWith(u'\n'))
            yaml += u'\n';
    };
    if (addCJKFont && cjkFont) {
        endLine();
        yaml += QStringLiteral("CJKmainfont: \"") + *cjkFont + u'"';
    }
    // Keys the writer set win, as a key given twice would be ambiguous YAML. With language "ar"
    // and a front matter holding "lang: ar", only "dir: rtl" and the main font are added.
    if (language) {
        QStringList lines;
        if (!frontMatterHasKey(QStringLiteral("lang"), body, yaml))
            lines.append(QStringLiteral("lang: ") + *language);
        if (!frontMatterHasKey(QStringLiteral("dir"), body, yaml))
            lines.append(QStringLiteral("dir: rtl"));
        if (!frontMatterHasKey(QStringLiteral("mainfont"), body, yaml))
            lines.append(QStringLiteral("mainfont: \"") + rightToLeftFont + u'"');
        if (!lines.isEmpty()) {
            endLine();
            yaml += lines.join(u'\n');
        }
    }
    const QString text = preface.isEmpty() ? body : preface + QStringLiteral("\n\n") + body;
    // Without any key no fences are written, and the text goes out as it is.
    if (yaml.isEmpty())
        return text;
    return QStringLiteral("---\n") + yaml + QStringLiteral("\n---\n\n") + text;
}

namespace {

// One flag for the whole process, created on first use. It is atomic so that threads can read and
// set it without a lock.
std::atomic<bool> &xeCJKFlag()
{
    static std::atomic<bool> missing{false};
    return missing;
}

// Chooses the text in a fixed order: a multiple selection, then the manuscript, then the single
// document. Include lines are expanded last in each case, so the text of included files does not
// pass through the heading and normalizing steps here.
QString bodyText(ProjectModel &model, const PreviewSubject &subject)
{
    const QString folder = model.projectURL();
    const MarkupMode mode = subject.settings.markupMode;
    if (const auto selection = PreviewDerived::multiSelectionItems(model, subject))
        return IncludeLines::expandIncludes(folder, PreviewAssembly::compileHeading(model, *selection, false, mode, false));
    if (subject.isManuscript()) {
        // The manuscript prints clean whatever markup mode the preview has, and the anchors that
        // the shared options switch on are switched off again.
        CompileOptions options = PreviewRender::manuscriptOptions(MarkupMode::clean);
        options.includeAnchors = false;
        return IncludeLines::expandIncludes(folder, ManuscriptAssembly::compileMarkdown(model, options));
    }
    const std::optional<BinderItem> item = PreviewDerived::currentItem(model, subject);
    // Without a binder item the subject's own text is used, and it gets no review markup step.
    QString text = item ? PreviewAssembly::compileText(model, *item, mode, false) : subject.text;
    const std::optional<QString> heading = PreviewDerived::documentHeadingTitle(model, subject);
    if (heading)
        text = ManuscriptAssembly::plainHeadingText(text, *heading);
    const QString prefix = heading ? QStringLiteral("# ") + *heading + QStringLiteral("\n\n") : QString();
    return IncludeLines::expandIncludes(folder, prefix + PandocService::normalizeMarkdownForPandoc(text));
}

} // namespace

bool xeCJKMissing()
{
    return xeCJKFlag().load();
}

void setXeCJKMissing(bool missing)
{
    xeCJKFlag().store(missing);
}

// The preamble is worked out from the converted text, since that is what LaTeX receives. When no
// character needs one, the converted text is returned alone.
QString pandocPDFText(const QString &markdown)
{
    const QString text = CrossReferences::convertCrossReferenceIDs(markdown, false);
    if (const std::optional<QString> preamble = UnicodeLaTeX::preamble(text))
        return FrontMatter::addingLaTeXPreambleToDocument({*preamble}, text, false);
    return text;
}

Plan plan(ProjectModel &model, const PreviewSubject &subject, const QDate &today)
{
    const QString folder = model.projectURL();
    const QString body = bodyText(model, subject);
    QString yaml = PreviewDerived::frontMatterYAML(model, subject).value_or(QString());

    static const Regex quartoTo(QStringLiteral("^quarto-to:"), Regex::AnchorsMatchLines);
    // The Quarto route needs all three: the tool found, the switch on and a project folder to run
    // in.
    const bool quartoRoute = subject.tools.quarto && subject.settings.executeQuarto && !folder.isEmpty();
    QString affiliations;
    // When a journal format or an authors filter lays out the authors, the YAML must reach it
    // unchanged. Otherwise the author data is rewritten for pandoc here and the title lines become
    // a LaTeX block before the body.
    const bool journalLaysOutAuthors =
        (quartoRoute && quartoTo.contains(yaml)) || ProjectLuaFilters::hasAuthorsFilter(model.luaFilterPaths());
    if (!journalLaysOutAuthors && !yaml.isEmpty()) {
        const FrontMatter::PandocFriendly friendly = FrontMatter::pandocFriendly(yaml, true, Dates::formatLongDate(today));
        yaml = friendly.yaml;
        affiliations = FrontMatter::latexTitleBlock(friendly.titleLines);
    }
    std::optional<QString> cjkFont;
    // A mention of CJKmainfont anywhere in the body or the YAML leaves the font choice to the
    // writer. Only the body is examined for the need of a fallback font.
    if (!body.contains(QLatin1String("CJKmainfont")) && !yaml.contains(QLatin1String("CJKmainfont")))
        cjkFont = PandocService::cjkFallbackFont(body);
    const std::optional<TextDirection::RTLLanguage> rtl = TextDirection::dominantRTL(body, true);
    const std::optional<QString> language = rtl ? std::optional<QString>(rtl->lang) : std::nullopt;
    const QString rtlFont = rtl ? rtl->font : QString();

    // Built in every case: it is either the text that is rendered or the fallback of the one with
    // the CJK font.
    const QString withoutCJK = pdfFrontMatter(false, yaml, std::nullopt, language, rtlFont, body, affiliations);
    Plan plan;
    plan.engine = subject.settings.pdfEngine;
    plan.workingFolder = folder;
    // The fallback is stored only when the font was really added, which is how execute() knows
    // that a second try makes sense. Once the flag is set, later plans leave the font out from the
    // start.
    if (cjkFont && !xeCJKMissing()) {
        plan.markdown = pdfFrontMatter(true, yaml, cjkFont, language, rtlFont, body, affiliations);
        plan.markdownWithoutCJK = withoutCJK;
    } else {
        plan.markdown = withoutCJK;
    }
    if (quartoRoute) {
        plan.quarto = true;
        plan.quartoRun.projectFolder = folder;
        plan.quartoRun.markdown = plan.markdown;
        // Quarto still renders an untrusted project, but without running its code.
        plan.quartoRun.execute = subject.approved.trusted;
        const auto merged = ConverterInputs::mergedBibliographyFile(model, folder);
        plan.quartoRun.bibliographyMetadata = ConverterInputs::bibliographyMetadataYAML(model, merged);
        plan.quartoRun.citationStyle = ConverterInputs::effectiveCSLPath(model);
        // Quarto gets the Markdown with its cross-references unconverted; the conversion here
        // serves only to find the characters that need a preamble.
        plan.quartoRun.latexPreamble =
            UnicodeLaTeX::preamble(CrossReferences::convertCrossReferenceIDs(plan.markdown, true));
        return plan;
    }
    if (const auto merged = ConverterInputs::mergedBibliographyFile(model))
        plan.setup.bibliographies.append(*merged);
    plan.setup.bibliographies += ConverterInputs::cslJSONBibliographyFiles(model);
    plan.setup.citationStyle = ConverterInputs::effectiveCSLPath(model).value_or(QString());
    plan.setup.luaFilters = PreviewRender::luaFilters(subject, folder);
    plan.setup.defaultsFile = PandocConfiguration::previewDefaultsFile(subject.approved, folder).value_or(QString());
    plan.setup.dataFolder = PandocConfiguration::resolvedPandocDataDir(subject.approved, folder).value_or(QString());
    return plan;
}

namespace {

PreviewRoutes::Outcome pandocPDF(const QString &markdown, const Plan &plan, const ToolContext &tools,
                                 PandocService::LocalToolRun &run)
{
    const ToolOutcome outcome = PandocService::renderPDFPreview(pandocPDFText(markdown), plan.setup, plan.workingFolder,
                                                                plan.engine, std::nullopt, tools, run);
    if (!outcome.isFinished())
        return PreviewRoutes::Outcome::fromUnfinished(outcome);
    return PreviewRoutes::Outcome::succeeded(outcome.value);
}

} // namespace

// Runs the tools at most twice. The second run happens only when the first failed, its error names
// xeCJK and the plan has a text without the font; its outcome is returned even if it fails too.
// Any other failure is returned at once.
Result execute(const Plan &plan, const ToolContext &tools, PandocService::LocalToolRun &run)
{
    if (plan.quarto) {
        Result result{PreviewRoutes::quartoPDF(plan.quartoRun, tools, run), false};
        if (!result.outcome.ok() && plan.markdownWithoutCJK && result.outcome.error.contains(QLatin1String("xeCJK"))) {
            PreviewRoutes::QuartoRun again = plan.quartoRun;
            again.markdown = *plan.markdownWithoutCJK;
            return {PreviewRoutes::quartoPDF(again, tools, run), true};
        }
        return result;
    }
    Result result{pandocPDF(plan.markdown, plan, tools, run), false};
    if (!result.outcome.ok() && plan.markdownWithoutCJK && result.outcome.error.contains(QLatin1String("xeCJK")))
        return {pandocPDF(*plan.markdownWithoutCJK, plan, tools, run), true};
    return result;
}

// The fields are joined with "|" in a fixed order, and without a document the token starts with
// "|". The text is not part of it, so typing alone does not change it.
QString inlineReloadToken(const PreviewSubject &subject, quint64 refreshTick)
{
    return (subject.docID ? subject.docID->toString(QUuid::WithoutBraces).toUpper() : QString()) + u'|'
        + subject.scope + u'|' + QString::number(refreshTick) + u'|' + subject.settings.pdfEngine + u'|'
        + (subject.settings.executeQuarto ? QStringLiteral("true") : QStringLiteral("false"));
}

// Each scope hashes what stands for its content: the manuscript its signature, a selection its ids
// in order and the edit tick, a document its text and id. With a selection, any step of that tick
// changes the hash.
size_t contentHash(ProjectModel &model, const PreviewSubject &subject)
{
    size_t seed = qHashMulti(0, subject.scope, subject.settings.pdfEngine);
    if (subject.isManuscript())
        return qHashMulti(seed, model.manuscriptSignature());
    if (const auto selection = PreviewDerived::multiSelectionItems(model, subject)) {
        seed = qHashMulti(seed, selection->size());
        for (const BinderItem &item : *selection)
            seed = qHashMulti(seed, IdKey(item.id));
        return qHashMulti(seed, model.editTicker().tick());
    }
    seed = qHashMulti(seed, subject.text);
    // The 1 or 0 keeps a subject with a document apart from one without.
    return subject.docID ? qHashMulti(seed, 1, IdKey(*subject.docID)) : qHashMulti(seed, 0);
}

} // namespace velto::PreviewPdf
