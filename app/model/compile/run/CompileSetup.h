#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/assembly/CompileOptions.h"
#include "app/model/compile/run/CompileRequest.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/trust/ProjectToolTrust.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

enum class CompileRenderer { pandoc, quarto, typst };

// What one compile reads, gathered on the main thread when it starts: the
// window's request, the tools as found then, and what the project's own
// tool settings may contribute (only what the writer trusted,
// ProjectToolTrust). The decisions below are functions of it.
struct CompileSetup {
    ProjectModel *model = nullptr;
    CompileRequest request;
    ToolContext tools;
    ApprovedToolSettings approved;

    QString projectFolder() const;
};

// A defaults file: what follows "--defaults", and the file that can be read
// to see what it sets (none when it cannot be found).
struct DefaultsFile {
    QString argument;
    std::optional<QString> readablePath;
    friend bool operator==(const DefaultsFile &, const DefaultsFile &) = default;
};

namespace CompileDecisions {

// "quarto" and "typst" only when that tool is found; pandoc otherwise.
CompileRenderer effectiveRenderer(const CompileRequest &request, const ToolContext &tools);
QString rendererName(CompileRenderer renderer);
// Why a compile that named its renderer (the Compile menu's "PDF (Quarto)"
// and "PDF (Typst)") cannot run: the tool is missing, with how to install
// it. None when the renderer was not named or its tool is found.
std::optional<QString> missingRendererText(const CompileRequest &request, const ToolContext &tools);
// The output is typeset by Typst: Typst source, or PDF through Typst.
bool usesTypst(const CompileSetup &setup);
// The binder selection when the scope is "selection" and something is
// selected; none (the manuscript) otherwise.
std::optional<IdSet> selectedItemIDs(const CompileSetup &setup);
// The markup family the body is rendered for.
ReviewMarkupTarget markupTarget(const CompileSetup &setup);
// True for PDF and LaTeX not typeset by Typst.
bool isLaTeXRoute(const CompileSetup &setup);
TrackedChangeOutput trackedChangeMode(const CompileSetup &setup);
CommentRendering commentRendering(const CompileSetup &setup);
// Comments into the document and the format is Word.
bool wantsWordComments(const CompileSetup &setup);
// The Word file the converter writes is finished afterwards (its comments,
// its revisions' paragraph marks and numbers): Word comments or shown
// tracked changes.
bool finishesWordFile(const CompileSetup &setup);
// The journal format a "quarto-to:" metadata line names for this format
// (it must end in "-pdf" for PDF and LaTeX, "-docx", "-html"); none unless
// the renderer is Quarto.
std::optional<QString> quartoTarget(const CompileSetup &setup);
// Affiliations go into a separate title block (typeset output).
bool affiliationsAsBlock(const CompileSetup &setup);
// "--lua-filter" and a path per filter: the project's own (trusted) entries
// that resolve, then the window's "compileLuaFilters" files that exist; a
// filter the compile defaults file already names is left out.
QStringList luaFilterArguments(const CompileSetup &setup);
// The defaults file in effect: the card's text when not blank (a path, a
// file in the project folder, or a name pandoc finds in the data folder's
// "defaults"), else the project's compile defaults file (trusted only).
// `forRun` hands pandoc a prepared copy where the file uses "${.}" or
// "builtin:" filters. The resolution itself is PandocConfiguration's.
std::optional<DefaultsFile> defaultsFileInEffect(const CompileSetup &setup, bool forRun);
// The project's data folder (trusted only) when it exists.
std::optional<QString> resolvedPandocDataDir(const CompileSetup &setup);
// The post-process command of a trusted project, trimmed; none when blank
// or in a confined build.
std::optional<QString> effectivePostProcessCommand(const CompileSetup &setup);
// The project's extra arguments (trusted, file-reaching ones removed) then
// the card's own, split at white space.
QStringList extraArguments(const CompileSetup &setup);
} // namespace CompileDecisions
} // namespace velto
