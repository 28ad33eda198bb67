#pragma once

#include "app/model/review/WordReviewPlacement.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <atomic>
#include <memory>

class QUndoStack;

namespace velto {

class ProjectModel;

namespace PandocService {
class LocalToolRun;
}

// "Import > Word Review…": a reviewed .docx brought back into the project.
// Reading the package, converting it with pandoc, reading its comments and
// tracked changes and working out where each goes run on a worker, over
// copies of the documents' texts; the main thread then writes each changed
// document once, merging what the writer typed meanwhile (typing is never
// swallowed), keeps a snapshot of each first, lists what could not be
// placed in the Import Summary and shows the outcome in the window's alert.
// The whole import is one step on the window's undo stack; in an editor
// that shows a changed document it is one step of that editor's undo too.
// Cancel stops it at any point before the documents are written, and then
// nothing has changed.
class WordReviewImport final : public QObject {
    Q_OBJECT
public:
    enum class Stage { reading, converting, scanning, placing, writing, finished };

    // `undoStack` (the window's) receives the import's step; none leaves it
    // to the editors and the snapshots.
    WordReviewImport(ProjectModel &model, QString path, QUndoStack *undoStack, QObject *parent = nullptr);
    ~WordReviewImport() override;

    void start();
    // Stops the run; the import then changes nothing, shows no alert and
    // says in a notice that it was cancelled.
    void cancel();

    Stage stage() const { return m_stage; }
    // A sentence for the progress window.
    QString stageText() const;
    // Items placed so far, of all; 0 of 0 while not placing.
    qsizetype done() const { return m_done; }
    qsizetype total() const { return m_total; }
    bool canCancel() const { return m_stage != Stage::writing && m_stage != Stage::finished; }
    bool wasCancelled() const { return m_cancelled; }
    QString fileName() const { return m_fileName; }
    // The closing message shown in the alert (empty when cancelled).
    QString message() const { return m_message; }

    // The longest the main thread spent at once on the import.
    qint64 longestMainThreadStepMs() const { return m_longestStepMs; }

    struct Work;

signals:
    void progressChanged();
    void finished();

private:
    void setStage(Stage stage);
    void workDone(const std::shared_ptr<Work> &work);
    void writeNext();
    // Keeps the document's text as a snapshot on a worker, then goes on
    // writing.
    void keepBeforeWriting(const QUuid &id, const QString &text);
    // A message that tells what came in is information; any other is a
    // failure.
    void finish(const QString &message, bool succeeded = false);
    void noteStep(qint64 ms);
    void noteCancelled();

    QPointer<ProjectModel> m_model;
    QString m_path;
    QString m_fileName;
    QPointer<QUndoStack> m_undoStack;
    Stage m_stage = Stage::reading;
    qsizetype m_done = 0;
    qsizetype m_total = 0;
    bool m_cancelled = false;
    QString m_message;
    qint64 m_longestStepMs = 0;
    std::shared_ptr<std::atomic_bool> m_cancel;
    std::shared_ptr<PandocService::LocalToolRun> m_run;
    std::shared_ptr<Work> m_work;
    qsizetype m_nextWrite = 0;
    // The changed document (by its place among them) whose snapshot is on
    // disk.
    qsizetype m_snapshotOf = -1;
};

} // namespace velto
