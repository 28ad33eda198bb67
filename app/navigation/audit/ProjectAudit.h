#pragma once

#include "app/navigation/audit/ManuscriptAudit.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The manuscript check of one project window: its last result, kept for as
// long as the window's model (the check window and the health report show
// the same findings), and the runs that make it. A run takes copies of the
// documents' texts, the bibliography and the Research folder's figures on
// the main thread and checks them on the thread pool; a result that comes
// back after the model is gone is dropped. Main thread.
class ProjectAudit final : public QObject {
    Q_OBJECT
public:
    // The preference of the check window: check only what reaches the
    // compiled document.
    static constexpr auto compiledOnlyKey = "auditCompiledOnly";

    static ProjectAudit &of(ProjectModel &model);

    // None until the first run of this window has finished.
    const std::optional<QList<AuditFinding>> &findings() const { return m_findings; }
    bool isRunning() const { return m_running; }

    // Starts a run, unless one is running.
    void run(bool compiledOnly);
    // The check before a compile: the compiled documents without the term
    // and figure checks. The whole result is kept as the findings;
    // `done` gets the problems alone.
    void runBeforeCompile(std::function<void(const QList<AuditFinding> &problems)> done);
    // Selects the finding's document and shows its text there; a finding
    // that belongs to no document does nothing.
    void reveal(const AuditFinding &finding);

    // The documents checked, in binder order: no folders, resources or
    // Trash, none without text; with `compiledOnly`, only those included in
    // the compile.
    QList<ManuscriptAudit::Source> sources(bool compiledOnly) const;
    // The figure files of the Research folder, each with the analysis
    // script of the same name when there is one.
    QList<ManuscriptAudit::Figure> figures() const;

    // Waits for a run in progress (tests).
    bool waitForRun(int timeoutMilliseconds = 30000);

signals:
    void changed();

private:
    explicit ProjectAudit(ProjectModel &model);
    void start(std::function<QList<AuditFinding>()> work, std::function<void(const QList<AuditFinding> &)> done);

    QPointer<ProjectModel> m_model;
    std::optional<QList<AuditFinding>> m_findings;
    bool m_running = false;
};

} // namespace velto
