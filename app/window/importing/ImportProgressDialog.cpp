/*
 * Polls the running import every 100 ms: started() resets the dialog and starts the timer,
 * refresh() copies the title, step and progress into it, and finished() stops the timer and hides
 * it.
 */
#include "app/window/importing/ImportProgressDialog.h"

#include "app/model/imports/ImportJobs.h"
#include "app/model/project/ProjectModel.h"

#include <QTimer>

namespace velto {

ImportProgressDialog::ImportProgressDialog(ImportJobs &jobs, QWidget *window)
    : QProgressDialog(window), m_jobs(&jobs), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("ImportProgressDialog"));
    setWindowTitle(tr("Importing"));
    setWindowModality(Qt::NonModal);
    setMinimumDuration(400);
    // With these two off, reaching the maximum neither resets nor closes the dialog; the finished
    // handler does that.
    setAutoClose(false);
    setAutoReset(false);
    setMinimumWidth(420);
    setCancelButtonText(tr("Cancel"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &ImportProgressDialog::refresh);
    connect(this, &QProgressDialog::canceled, this, [this] {
        if (m_jobs)
            m_jobs->cancelAll();
    });
    connect(&jobs, &ImportJobs::started, this, [this] {
        reset();
        refresh();
        m_timer->start();
    });
    connect(&jobs, &ImportJobs::finished, this, [this] {
        m_timer->stop();
        reset();
        hide();
    });
    // Nothing shows until an import starts.
    reset();
    // reset() stops the delayed show that a new QProgressDialog starts by itself.
    hide();
}

ImportProgressDialog *ImportProgressDialog::attach(ProjectModel &model, QWidget *window)
{
    ImportJobs &jobs = ImportJobs::of(model);
    // The object name set in the constructor is the key here: a second call for the window gets
    // the same dialog.
    if (auto *existing = window->findChild<ImportProgressDialog *>(QStringLiteral("ImportProgressDialog")))
        return existing;
    return new ImportProgressDialog(jobs, window);
}

void ImportProgressDialog::refresh()
{
    if (!m_jobs || !m_jobs->isBusy())
        return;
    const std::shared_ptr<ImportProgress> progress = m_jobs->currentProgress();
    QString text = m_jobs->currentTitle();
    if (progress && !progress->step().isEmpty())
        text += u'\n' + progress->step();
    setLabelText(text);
    const qint64 total = progress ? progress->total() : 0;
    if (total <= 0) {
        setRange(0, 0); // busy, its size not known yet
        setValue(0);
    } else {
        setRange(0, 1000);
        // Thousandths fit a 64-bit count into the dialog's int range: 350 of 1400 gives 250, and a
        // count past the total stays at 1000.
        setValue(int(std::min<qint64>(1000, progress->done() * 1000 / total)));
    }
}

} // namespace velto
