#pragma once

#include "app/model/compile/assembly/CompileOptions.h"
#include "app/model/preview/PreviewBibliography.h"
#include "app/model/preview/PreviewRoutes.h"
#include "app/model/preview/PreviewSubject.h"

#include <QDate>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// One render of the web preview, in two halves: plan() reads the project on
// the main thread and decides the route (pandoc, Quarto, Typst, or a page
// made without any tool: the front-matter document, a bibliography whose
// file is missing) with everything the route needs as values; execute()
// runs the route's tools on a worker thread. The pane publishes the result
// unless a newer render superseded it.
namespace PreviewRender {

// The references section put after a body that cites (133 characters).
const QString &referencesFooter();
// The hint above the front-matter document's title page.
QString frontMatterHint();

// The review-markup options of a manuscript preview for the markup mode.
CompileOptions manuscriptOptions(MarkupMode mode);

// The project's own Lua filters the trust decision allows, resolved to
// existing files, then the writer's own.
QStringList luaFilters(const PreviewSubject &subject, const QString &projectFolder);

struct Plan {
    enum class Kind { page, pandoc, quarto, typst };
    Kind kind = Kind::page;
    // Kind page: the finished HTML.
    QString page;
    // Pandoc: the Markdown, its inputs, and a title page put in front of
    // the fragment.
    QString markdown;
    PandocService::RenderSetup setup;
    QString workingFolder;
    QString prefix;
    // The project's BibTeX, of which the worker hands pandoc only what the
    // Markdown cites (before the CSL JSON files of the setup).
    std::optional<PreviewBibliography::Sources> citedSources;
    // The CSL JSON files' names, sizes and dates.
    size_t cslJSONSignature = 0;
    // Quarto: a whole HTML page.
    PreviewRoutes::QuartoRun quarto;
    // Typst: Markdown converted first when set, then the Typst compile.
    std::optional<PreviewRoutes::TypstConversion> conversion;
    PreviewRoutes::TypstRun typst;
};

Plan plan(ProjectModel &model, const PreviewSubject &subject, const QDate &today = QDate::currentDate());

// Everything a pandoc render's result follows from (the Markdown, every
// argument, the bibliography's signature and the names, sizes and dates of
// the files pandoc reads), or the page itself; none for Quarto and Typst,
// whose runs read project files this cannot see. Two plans with the same
// signature give the same page, so the second need not run.
std::optional<size_t> signature(const Plan &plan);

// Whether pandoc's citation pass can change a pandoc plan's page. Every
// citation and every nocite list holds an "@", so a text without one cites
// nothing, and the pass (with an empty or unused bibliography) leaves the
// page as it was; a filter or a defaults file of the writer's may add
// citations of its own, so with either the pass always runs. Reading the
// citation style and locale is a third of a long chapter's render.
bool needsCitationPass(const Plan &plan);

struct Result {
    PreviewRoutes::Outcome outcome;
    bool fullDocument = false;
};
Result execute(const Plan &plan, const ToolContext &tools, PandocService::LocalToolRun &run);

} // namespace PreviewRender

} // namespace velto
