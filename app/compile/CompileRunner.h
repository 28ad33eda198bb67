#pragma once

#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/run/CompileRequest.h"
#include "app/compile/CompileProgressWindow.h"
#include "app/model/compile/run/CompileTask.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace velto {

class CompileProgressWindow;
class CompileTask;
class ProjectModel;

// Runs a compile for a project window when no compile window takes it (the
// Compile menu's format items, Export Again, Export Selected Document): the
// stored settings, the standard save and folder panels, a small window that
// follows the run with Stop and shows why a compile failed, and the result
// revealed in the file manager. One per window (`of`). Main thread.
class CompileRunner final : public QObject, public CompileHost {
    Q_OBJECT
public:
    static CompileRunner &of(ProjectModel &model, QWidget *window);

    // Starts a compile unless one runs; answers whether it started.
    bool compile(const CompileRequest &request, bool reexport);
    bool isRunning() const;
    CompileTask *task() const { return m_task; }
    CompileProgressWindow *progressWindow() const { return m_progress; }

    // The compile of the Compile menu: the stored settings with this format
    // and renderer (none keeps the stored renderer).
    static CompileRequest menuRequest(ProjectModel &model, CompileFormat format, const std::optional<QString> &renderer);

    // CompileHost
    std::optional<QString> chooseSaveFile(const QString &defaultName, const std::optional<QString> &initialFolder) override;
    std::optional<QString> chooseFolder(const QString &prompt, const QString &message,
                                        const std::optional<QString> &initialFolder) override;
    void reveal(const QStringList &paths) override;
    std::optional<bool> askTrust(const TrustRequest &request) override;
    void report(const QString &text) override;

signals:
    void runningChanged();

private:
    CompileRunner(ProjectModel &model, QWidget *window);

    QPointer<ProjectModel> m_model;
    QPointer<QWidget> m_window;
    QPointer<CompileTask> m_task;
    QPointer<CompileProgressWindow> m_progress;
};

} // namespace velto
