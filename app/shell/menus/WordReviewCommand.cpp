/*
 * Registers the command that imports a Word review: it asks for a file, starts an import object
 * and shows its progress window. A shared weak pointer to the import is set at the start and goes
 * null when that object is deleted; the handler and the enabled state both read it to keep a
 * second import from starting.
 */
#include "app/shell/menus/WordReviewCommand.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/review/WordReviewImport.h"
#include "app/review/WordReviewImportWindow.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QUndoStack>

#include <memory>

namespace velto {

void registerWordReviewImport(CommandController &commands, ProjectModel &model, QMainWindow *window,
                              QUndoStack *undoStack)
{
    QPointer<ProjectModel> weak(&model);
    QPointer<QMainWindow> weakWindow(window);
    QPointer<QUndoStack> weakStack(undoStack);
    // The import under way, if any.
    auto running = std::make_shared<QPointer<WordReviewImport>>();
    QPointer<CommandController> controller(&commands);
    commands.registerHandler(
        CommandId::ImportReviewFromWord,
        [weak, weakWindow, weakStack, running, controller] {
            if (!weak || weak->projectURL().isEmpty() || *running)
                return;
            QFileDialog dialog(weakWindow, QCoreApplication::translate("WordReviewCommand", "Import Review from Word"));
            dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("WordReviewCommand", "Import"));
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setNameFilters({QCoreApplication::translate("WordReviewCommand", "Word documents (*.docx *.DOCX)"), QCoreApplication::translate("WordReviewCommand", "All files (*)")});
            // This is the folder that holds the project, not the project itself: for
            // /work/Paper.velto the dialog opens in /work.
            dialog.setDirectory(QFileInfo(weak->projectURL()).absolutePath());
            // The panel's own line says what to choose (the desktop's native
            // panel, when there is one, has no room for it).
            if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
                auto *message = new QLabel(QCoreApplication::translate("WordReviewCommand", "Choose the edited .docx a co-author sent back."), &dialog);
                message->setWordWrap(true);
                grid->addWidget(message, grid->rowCount(), 0, 1, grid->columnCount());
            }
            // The dialog runs an event loop of its own, so the project may have gone away
            // meanwhile; the model and its path are checked again before use.
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || !weak
                || weak->projectURL().isEmpty())
                return;
            const QString path = dialog.selectedFiles().constFirst();
            // The filter for all files lets other names through, so the ending is tested here.
            // Only the part after the last dot counts, in either case: Draft.v2.DOCX passes, and
            // Draft.doc ends the command without a message.
            if (QFileInfo(path).suffix().toLower() != QLatin1String("docx"))
                return;
            auto *import = new WordReviewImport(*weak, path, weakStack, weak);
            *running = import;
            auto *progress = new WordReviewImportWindow(*import, weakWindow);
            // Connected before the start, so an early finish isn't missed. The import is still
            // emitting its signal here, hence deleteLater; its deletion is what clears the shared
            // pointer.
            QObject::connect(import, &WordReviewImport::finished, import, [import, controller] {
                import->deleteLater();
                if (controller)
                    controller->scheduleRefresh();
            });
            progress->show();
            import->start();
            // The enabled state has changed with the import under way, so the commands are asked
            // to refresh.
            if (controller)
                controller->scheduleRefresh();
        },
        [weak, running] { return weak && !weak->projectURL().isEmpty() && !*running; });
}

} // namespace velto
