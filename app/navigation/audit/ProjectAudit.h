#pragma once

#include "app/model/compile/assembly/CompileOptions.h"
#include "app/model/project/PlannedTexts.h"
#include "app/navigation/audit/ManuscriptAudit.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class ProjectModel;

// The manuscript check of one project window: its last result, kept for as
// long as the window's model (the check window and the health report show
// the same findings), and the runs that make it. A run takes the open
// documents' texts, the paths of the others, the bibliography and the
// Research folder's figures on the main thread; it reads the files and
// checks them on the thread pool, telling how far it got, and may be
// cancelled. A result that comes back after the model is gone, or after
// the run was cancelled, is dropped. Main thread.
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
    // How far the run in progress got, from 0 to 1.
    double progress() const { return m_progress; }
    // Stops the run in progress; the last result stays.
    void cancel();

    // Starts a run, unless one is running.
    void run(bool compiledOnly);
    // The check before a compile: the compiled documents without the term
    // and figure checks, read as they are compiled (asCompiled). The whole
    // result is kept as the findings; `done` gets the problems alone.
    void runBeforeCompile(TrackedChangeOutput changes,
                          std::function<void(const QList<AuditFinding> &problems)> done);
    // The texts as the compiled document has them: review markup resolved
    // as the card resolves it, so comments and the authors' tags of
    // changes ({>>@name<<}) are never read as citations. Rejected changes
    // leave the original text; changes shown in the book are checked as
    // accepted, the text they propose.
    static QList<ManuscriptAudit::Source> asCompiled(QList<ManuscriptAudit::Source> sources,
                                                     TrackedChangeOutput changes);
    // Selects the finding's document and shows its text there; a finding
    // that belongs to no document does nothing.
    void reveal(const AuditFinding &finding);

    // The documents checked, in binder order: no folders, resources or
    // Trash, none without text; with `compiledOnly`, only those included in
    // the compile.
    QList<ManuscriptAudit::Source> sources(bool compiledOnly) const;
    // The same documents as the worker gets them: the open ones' texts,
    // the others' files to read there.
    QList<PlannedText> plannedSources(bool compiledOnly) const;
    // Reads what the plan leaves to read (off the main thread), keeping the
    // documents with text; `progress` goes from 0 to 1 over the files.
    static QList<ManuscriptAudit::Source> readSources(const QList<PlannedText> &planned,
                                                      const ManuscriptAudit::CheckProgress &progress = {});
    // The figure files of the Research folder, each with the analysis
    // script of the same name when there is one.
    QList<ManuscriptAudit::Figure> figures() const;

    // Waits for a run in progress (tests).
    bool waitForRun(int timeoutMilliseconds = 30000);

signals:
    void changed();
    void progressChanged(double progress);

private:
    explicit ProjectAudit(ProjectModel &model);
    using Work = std::function<QList<AuditFinding>(const ManuscriptAudit::CheckProgress &)>;
    void start(Work work, std::function<void(const QList<AuditFinding> &)> done);
    void setProgress(quint64 run, double progress);

    QPointer<ProjectModel> m_model;
    std::optional<QList<AuditFinding>> m_findings;
    bool m_running = false;
    double m_progress = 0;
    // The run in progress; a cancelled one is told to stop.
    quint64 m_run = 0;
    std::shared_ptr<std::atomic<bool>> m_stop;
};

} // namespace velto
