/*
 * Runs one compile at a time for a project and is the host its CompileTask calls for a
 * destination, for trust and for messages. of finds or makes the runner, menuRequest prepares a
 * request from the stored settings, and compile creates the task, connects the progress window to
 * it and starts it last. Whether a compile runs is read from the task's outcome, not from a flag.
 * The runner is a child of the project and is deleted with it; the other objects are held through
 * QPointer because they can go earlier.
 */
#include "app/compile/CompileRunner.h"

#include "app/compile/CompileProgressWindow.h"
#include "app/model/compile/run/CompileRequests.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/run/CompileTask.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace velto {

CompileRunner::CompileRunner(ProjectModel &model, QWidget *window) : QObject(&model), m_model(&model), m_window(window)
{
    // of finds the runner by this name among the project's children; if the two names differed,
    // each call would make another runner.
    setObjectName(QStringLiteral("compileRunner"));
}

CompileRunner &CompileRunner::of(ProjectModel &model, QWidget *window)
{
    if (auto *existing = model.findChild<CompileRunner *>(QStringLiteral("compileRunner"), Qt::FindDirectChildrenOnly)) {
        // A later window becomes the parent of new dialogs, while a null one keeps the earlier
        // window. A progress window that already exists keeps the parent it was made with.
        if (window)
            existing->m_window = window;
        return *existing;
    }
    return *new CompileRunner(model, window);
}

CompileRequest CompileRunner::menuRequest(ProjectModel &model, CompileFormat format,
                                          const std::optional<QString> &renderer)
{
    CompileRequest request = CompileRequest::fromSettings(model.preferences());
    request.format = format;
    // A given renderer is also stored, so it holds for later compiles too. Anything but pandoc is
    // marked as required: "typst" gives true, "pandoc" gives false. With nullopt the stored choice
    // stays untouched.
    if (renderer) {
        request.rendererRaw = *renderer;
        request.rendererRequired = *renderer != u"pandoc";
        model.preferences().setString(QLatin1String(CompileSettingKeys::renderer), *renderer);
    }
    // The menu compiles at once: the manuscript checks belong to the
    // compile window, which lists what they find.
    request.checkBeforeCompiling = false;
    request.keepToOneFile();
    return request;
}

bool CompileRunner::isRunning() const { return m_task && m_task->outcome() == CompileTask::Outcome::running; }

bool CompileRunner::compile(const CompileRequest &request, bool reexport)
{
    // A refused call leaves the running task and its window as they are.
    if (!m_model || isRunning())
        return false;
    // Deleted later, not at once: this call may come from a handler of the old task's own signal,
    // and the task has to outlive that signal.
    if (m_task)
        m_task->deleteLater();
    auto *task = new CompileTask(*m_model, request, *this, this);
    m_task = task;
    // Made on the first compile and used again for later ones, since closing only hides it.
    if (!m_progress) {
        m_progress = new CompileProgressWindow(*m_model, m_window);
        m_progress->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    QString what = tr("“%1” to %2").arg(m_model->projectName(), CompileFormats::title(request.format));
    // A renderer asked for but not installed: the compile goes through
    // pandoc, and the window says so.
    if (request.rendererRaw == u"quarto" || request.rendererRaw == u"typst") {
        // The tools are looked up only for the wording of the title; the request already handed to
        // the task is not changed by this.
        const ToolContext tools = ToolContext::current(ToolSettings::read(m_model->preferences()));
        if (CompileDecisions::effectiveRenderer(request, tools) == CompileRenderer::pandoc)
            what += u' '
                + tr("with pandoc (%1 is not installed)")
                      .arg(request.rendererRaw == u"quarto" ? QStringLiteral("Quarto") : QStringLiteral("Typst"));
    }
    connect(task, &CompileTask::finished, this, &CompileRunner::runningChanged);
    // A replaced task lives until the event loop deletes it; comparing it with m_task keeps its
    // late signals from taking over the window.
    connect(task, &CompileTask::compilingChanged, this, [this, task, what](bool compiling) {
        // The window appears once a destination is chosen.
        if (compiling && m_progress && m_task == task) {
            m_progress->follow(task, what);
            m_progress->show();
            m_progress->raise();
        }
    });
    // The visibility test also covers a window closed during the run: an error then brings it
    // back, while an open window already follows the task.
    connect(task, &CompileTask::finished, this, [this, task, what] {
        // A refusal before the run (no earlier export, files in the cloud)
        // still says why.
        if (m_progress && m_task == task && task->errorText() && !m_progress->isVisible()) {
            m_progress->follow(task, what);
            m_progress->show();
        }
    });
    emit runningChanged();
    // Started after the connections are made, so a task that ends inside start is still heard. The
    // true returned below means started, not succeeded.
    task->start(reexport);
    return true;
}

std::optional<QString> CompileRunner::chooseSaveFile(const QString &defaultName, const std::optional<QString> &initialFolder)
{
    QFileDialog dialog(m_window, tr("Compile"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (initialFolder)
        dialog.setDirectory(*initialFolder);
    dialog.selectFile(defaultName);
    // Cancelling and accepting without a file give the same answer, nullopt, which means no
    // destination.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> CompileRunner::chooseFolder(const QString &prompt, const QString &message,
                                                   const std::optional<QString> &initialFolder)
{
    // The message becomes the dialog's title and the prompt the label of its accept button.
    QFileDialog dialog(m_window, message);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, prompt);
    if (initialFolder)
        dialog.setDirectory(*initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void CompileRunner::reveal(const QStringList &paths)
{
    // The reveal service may be unset, in which case nothing happens. With several paths only the
    // first is shown.
    if (paths.isEmpty() || !m_model || !m_model->services().revealPath)
        return;
    m_model->services().revealPath(paths.first());
}

std::optional<bool> CompileRunner::askTrust(const TrustRequest &request)
{
    QMessageBox box(QMessageBox::Question, tr("Use This Project’s Own Tools?"),
                    tr("This project asks the compile to run or read these. They came with the project "
                       "file, so nothing of them runs until you say so."),
                    QMessageBox::NoButton, m_window);
    QString details = request.items.join(u'\n');
    if (!request.refusedArguments.isEmpty())
        details += QStringLiteral("\n\n") + tr("Left out even when trusted (they reach files or code):") + u'\n'
            + request.refusedArguments.join(u'\n');
    if (!request.refusedDefaults.isEmpty())
        details += QStringLiteral("\n\n") + request.refusedDefaults.join(u'\n');
    box.setInformativeText(details);
    box.setTextFormat(Qt::PlainText);
    QPushButton *trust = box.addButton(tr("Trust and Compile"), QMessageBox::AcceptRole);
    QPushButton *refuse = box.addButton(tr("Compile Without Them"), QMessageBox::RejectRole);
    // Enter answers with the refusal, so trusting takes a deliberate choice. It is also the only
    // button with the reject role, which makes QMessageBox use it for Escape and for closing the
    // box: both give false.
    box.setDefaultButton(refuse);
    box.exec();
    if (box.clickedButton() == trust)
        return true;
    if (box.clickedButton() == refuse)
        return false;
    // Neither button ended the box; the caller can tell this from a refusal.
    return std::nullopt;
}

void CompileRunner::report(const QString &text)
{
    if (m_model)
        m_model->presentError(text);
}

} // namespace velto
