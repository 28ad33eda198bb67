/*
 * Connects the import and research script commands to a project, and provides the panels that
 * choose what to import. Each action checks the weakly held model, asks for files where it needs
 * them, and then hands the paths to the importer. Panels run their own event loop, so the model is
 * checked again after they close. The Word import first searches for pandoc on a background thread
 * and returns to the main thread before it shows anything.
 */
#include "app/shell/menus/ImportCommands.h"

#include "app/binder/ResearchFilePanel.h"
#include "app/model/analysis/AnalysisScripts.h"
#include "app/model/analysis/ScriptRuns.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/imports/WordImport.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/research/ResearchImport.h"
#include "app/model/scrivener/ScrivenerImport.h"
#include "app/shell/menus/CommandController.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>

namespace velto {

namespace {

using C = CommandId;

// Finds pandoc off the main thread (the first search asks the login shell
// for its PATH), then runs `found` on the main thread with its path, or
// with nothing.
void findPandoc(ProjectModel &model, std::function<void(const QString &)> found)
{
    QPointer<ProjectModel> weak(&model);
    // Read here, before the work starts, so the background thread gets its own copy and never
    // touches the model's preferences.
    const ToolSettings settings = ToolSettings::read(model.preferences());
    BackgroundWork::startWaiting([weak, settings, found = std::move(found)] {
        // No pandoc becomes an empty string, which callers must test for.
        const QString path = PandocService::pandocPath(ToolContext::current(settings)).value_or(QString());
        // Queued to the application object, so the callback runs in the main thread's event loop,
        // where windows may be used.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, path, found] {
                // The project can close during the search; then the callback is not called at all.
                if (weak)
                    found(path);
            },
            Qt::QueuedConnection);
    });
}

void importWordDocuments(ProjectModel &model, QMainWindow *window)
{
    if (model.projectURL().isEmpty())
        return;
    QPointer<ProjectModel> weak(&model);
    QPointer<QMainWindow> parent(window);
    // Returns at once; the rest runs when the search ends. That is why the callback captures weak
    // pointers and not the arguments.
    findPandoc(model, [weak, parent](const QString &pandoc) {
        if (!weak)
            return;
        // Checked before the file panel, so nobody picks files that could not be converted.
        if (pandoc.isEmpty()) {
            weak->presentError(WordImport::missingPandocMessage());
            return;
        }
        const QStringList files = QFileDialog::getOpenFileNames(parent, QCoreApplication::translate("ImportCommands", "Import Word Document"));
        if (weak && !files.isEmpty())
            WordImport::importFiles(*weak, files, pandoc);
    });
}

} // namespace

QString ImportPanels::chooseScrivenerPackage(QWidget *parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("ImportCommands", "Import Scrivener Project"));
    // A Scrivener project is a folder on disk, so the panel selects directories.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("ImportCommands", "Project:"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("ImportCommands", "Import"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().first();
    // Only the last suffix counts, in either case: "Novel.SCRIV" passes, "Novel.scriv.bak" does
    // not. A wrong choice beeps and returns the same empty string as cancelling.
    if (QFileInfo(chosen).suffix().toLower() != QLatin1String("scriv")) {
        QApplication::beep();
        return QString();
    }
    return chosen;
}

QString ImportPanels::chooseMarkdownFileOrFolder(QWidget *parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("ImportCommands", "Import Markdown"));
    // The widget panel, so it can take a folder as well as a file.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QCoreApplication::translate("ImportCommands", "Markdown (*.md *.markdown *.mdown *.mkd *.txt *.qmd)"),
                           QCoreApplication::translate("ImportCommands", "All files (*)")});
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("ImportCommands", "Choose"));
    QString highlighted;
    // Follows the highlighted entry, because the folder button has to know it before the panel is
    // accepted.
    QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog,
                     [&highlighted](const QString &path) { highlighted = path; });
    QString chosenFolder;
    // The button box can be found because the panel is made of Qt widgets. The action role keeps
    // the new button from accepting or rejecting the panel by itself.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        QPushButton *folderButton = buttons->addButton(QCoreApplication::translate("ImportCommands", "Choose &Folder"), QDialogButtonBox::ActionRole);
        folderButton->setToolTip(QCoreApplication::translate("ImportCommands", "Import the selected folder whole, or the folder shown"));
        QObject::connect(folderButton, &QPushButton::clicked, &dialog, [&] {
            const QFileInfo selected(highlighted);
            // With the folder /notes/draft highlighted, the result is /notes/draft. With the file
            // /notes/a.md highlighted, or nothing, it is the folder on show, /notes.
            chosenFolder = !highlighted.isEmpty() && selected.isDir() ? selected.absoluteFilePath()
                                                                      : dialog.directory().absolutePath();
            // done() of the dialog, not its accept(), which would open the
            // folder instead.
            static_cast<QDialog &>(dialog).done(QDialog::Accepted);
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Both buttons end the panel as accepted, so a filled chosenFolder is what tells them apart,
    // and it has to be tested before the selected files.
    if (!chosenFolder.isEmpty())
        return chosenFolder;
    // Gives an empty string if the list is empty, where first() would need an entry.
    return dialog.selectedFiles().value(0);
}

void registerImportCommands(CommandController &commands, ProjectModel &model, QMainWindow *window)
{
    QPointer<ProjectModel> weak(&model);
    QPointer<QMainWindow> parent(window);
    // Shared availability test: the model must still exist and have a location on disk.
    const auto hasProject = [weak] { return weak && !weak->projectURL().isEmpty(); };
    commands.registerHandler(
        C::ImportResearchFiles,
        [weak, parent] {
            if (!weak)
                return;
            const QStringList files = ResearchFilePanel::chooseFiles(parent);
            if (weak && !files.isEmpty())
                ResearchImport::importResearchFiles(*weak, files, std::nullopt);
        },
        hasProject);
    commands.registerHandler(
        C::ImportWordDocument,
        [weak, parent] {
            if (weak)
                importWordDocuments(*weak, parent);
        },
        hasProject);
    commands.registerHandler(
        C::ImportScript,
        [weak, parent] {
            if (!weak || weak->projectURL().isEmpty())
                return;
            const QString path = QFileDialog::getOpenFileName(
                parent, QCoreApplication::translate("ImportCommands", "Import Script"), QString(),
                QCoreApplication::translate("ImportCommands", "Scripts (*.py *.r *.R *.qmd *.md *.txt);;All files (*)"));
            // The model may have gone while the panel was open, and a cancelled panel gives an
            // empty path.
            if (weak && !path.isEmpty())
                AnalysisScripts::importScript(*weak, path);
        },
        hasProject);
    commands.registerHandler(
        C::RunResearchScript,
        [weak] {
            if (weak)
                if (const std::optional<QUuid> id = weak->primarySelectionID())
                    ScriptRuns::runScript(*weak, *id);
        },
        [weak] {
            if (!weak)
                return false;
            // Availability depends on the selection: no selected item, or one that is not a
            // runnable script, turns the command off. The action reads the selection again when it
            // runs.
            const std::optional<QUuid> id = weak->primarySelectionID();
            return id && AnalysisScripts::isRunnableScript(*weak, *id);
        });
    commands.registerHandler(C::RunStaleScripts, [weak] {
        if (weak)
            ScriptRuns::refreshStaleFigures(*weak);
    });
    // Registered without an availability test, so it can be chosen with no project open; the
    // action then explains the problem instead of opening the panel.
    commands.registerHandler(C::ImportScrivenerProject, [weak, parent] {
        if (!weak)
            return;
        if (weak->projectURL().isEmpty()) {
            weak->presentError(ScrivenerImport::noProjectMessage());
            return;
        }
        const QString package =
            ImportPanels::chooseScrivenerPackage(parent);
        if (weak && !package.isEmpty())
            ScrivenerImport::importPackage(*weak, package, false);
    });
}

} // namespace velto
