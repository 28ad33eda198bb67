#pragma once

#include <QPointer>
#include <QProgressDialog>

class QTimer;

namespace velto {

class ImportJobs;
class ProjectModel;

// The window's view of its imports: while one runs for more than a moment,
// a small dialog shows what is imported, how far it has come, and Cancel
// (which stops the running import and drops the queued ones). The window
// stays usable meanwhile.
class ImportProgressDialog final : public QProgressDialog {
    Q_OBJECT
public:
    // Watches the model's imports; the dialog is a child of `window`.
    static ImportProgressDialog *attach(ProjectModel &model, QWidget *window);

    void refresh();

private:
    ImportProgressDialog(ImportJobs &jobs, QWidget *window);

    QPointer<ImportJobs> m_jobs;
    QTimer *m_timer;
};

} // namespace velto
