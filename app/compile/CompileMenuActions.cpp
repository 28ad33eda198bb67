/*
 * Carries out the compile commands of a menu for one project. Quick compile, export again and the
 * selection export take one of two paths: with a sheet available they pass the request to
 * CompileRequests and return, otherwise they build a CompileRequest with menuRequest, adjust it
 * and give it to the window's CompileRunner. compileProject knows only the second path. The
 * commands do not repeat the conditions of the can… functions, but the runner turns down a compile
 * while another one runs.
 */
#include "app/compile/CompileMenuActions.h"

#include "app/compile/CompileRunner.h"
#include "app/model/compile/run/CompileRequests.h"
#include "app/model/compile/run/ExportLog.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace velto::CompileMenuActions {

namespace {

// The format the compile window last compiled to, for the choosers.
CompileFormat lastFormat(ProjectModel &model)
{
    // The log keeps the format as a title, so it is mapped back here; a title that matches no
    // format gives PDF, as does a project without an entry.
    if (const auto entry = ExportLogEntry::load(model.preferences(), model.projectURL()))
        return CompileFormats::fromTitle(entry->format).value_or(CompileFormat::pdf);
    return CompileFormat::pdf;
}

} // namespace

bool canCompile(ProjectModel &model, QWidget *window)
{
    // Asking is not free of effects: for a project with content, CompileRunner::of makes the
    // runner if there is none yet and hands it this window as the parent for its dialogs.
    return !model.isEmpty() && !CompileRunner::of(model, window).isRunning();
}

bool canExportAgain(ProjectModel &model, QWidget *window)
{
    return canCompile(model, window) && CompileRequests::of(model).hasEarlierExport();
}

bool canExportSelection(ProjectModel &model, QWidget *window)
{
    return canCompile(model, window) && !model.editorSelection().isEmpty();
}

std::optional<CompileFormat> chooseFormat(QWidget *parent, const QString &title, CompileFormat current)
{
    QStringList titles;
    for (const CompileFormat format : CompileFormats::all())
        titles.append(CompileFormats::title(format));
    bool accepted = false;
    // The titles follow the order of all(), so the index of the current format there is also its
    // row in the chooser. The list is not editable, so the answer is one of these titles.
    const QString chosen = QInputDialog::getItem(parent, title, QCoreApplication::translate("CompileMenuActions", "Format:"), titles,
                                                 int(CompileFormats::all().indexOf(current)), false, &accepted);
    if (!accepted)
        return std::nullopt;
    return CompileFormats::fromTitle(chosen);
}

void quickCompile(ProjectModel &model, QWidget *window, bool sheetAvailable, CompileFormat format,
                  const QString &renderer)
{
    if (sheetAvailable) {
        CompileRequests::of(model).quickCompile(format, renderer);
        return;
    }
    // The renderer is passed as a value here, so menuRequest also writes it to the stored
    // settings; the other commands pass nullopt and leave the stored renderer alone.
    CompileRunner::of(model, window).compile(CompileRunner::menuRequest(model, format, renderer), false);
}

void exportAgain(ProjectModel &model, QWidget *window, bool sheetAvailable)
{
    if (sheetAvailable) {
        CompileRequests::of(model).exportAgain();
        return;
    }
    const auto entry = ExportLogEntry::load(model.preferences(), model.projectURL());
    if (!entry)
        return;
    const CompileFormat format = CompileFormats::fromTitle(entry->format).value_or(CompileFormat::pdf);
    // The export as it was made; an entry of an older version has only
    // its format.
    CompileRequest request = CompileRunner::menuRequest(model, format, std::nullopt);
    if (entry->request) {
        // The logged request replaces the menu's request as a whole, so settings changed since
        // that export do not count. The format still comes from the entry's title, and the check
        // is turned off as menuRequest does.
        request = CompileRequest::fromJson(*entry->request);
        request.format = format;
        request.checkBeforeCompiling = false;
    }
    // The true marks a repeated export; the other commands here pass false.
    CompileRunner::of(model, window).compile(request, true);
}

void exportSelectedDocuments(ProjectModel &model, QWidget *window, bool sheetAvailable)
{
    if (sheetAvailable) {
        CompileRequests::of(model).exportSelection();
        return;
    }
    const auto format = chooseFormat(window, QCoreApplication::translate("CompileMenuActions", "Export Selected Document"), lastFormat(model));
    if (!format)
        return;
    CompileRequest request = CompileRunner::menuRequest(model, *format, std::nullopt);
    // Only the scope is narrowed; the rest stays as menuRequest read it from the settings.
    request.scopeRaw = QStringLiteral("selection");
    CompileRunner::of(model, window).compile(request, false);
}

void compileProject(ProjectModel &model, QWidget *window)
{
    const auto format = chooseFormat(window, QCoreApplication::translate("CompileMenuActions", "Compile Project"), lastFormat(model));
    if (!format)
        return;
    CompileRunner::of(model, window).compile(CompileRunner::menuRequest(model, *format, std::nullopt), false);
}

} // namespace velto::CompileMenuActions
