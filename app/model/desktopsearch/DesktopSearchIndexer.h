#pragma once

#include "VeltoCore/desktopsearch/DesktopSearchStore.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <memory>

namespace velto {

class Preferences;
class ProjectModel;

// Keeps the desktop's search in step with the projects the writer opens:
// every document of a watched project becomes an item of the index the
// search provider serves, until it leaves the project or goes to the Trash.
// A pass starts 2 s after a project opens and 6 s after the last edit or
// binder change; documents whose title, text and keywords did not change
// since the last pass of this run are not written again, and a pass that
// changes nothing writes nothing. The binder is read on the main thread;
// reading files, fingerprints and writing the index run on a worker of
// their own, one pass after the other. Closed projects stay searchable, so
// a result can open them again.
class DesktopSearchIndexer final : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString folder = DesktopSearch::defaultFolder();
        Preferences *preferences = nullptr;
        int firstPassMs = 2000;
        int quietMs = 6000;
        // Whether anything can search the index: a session bus for the
        // search provider. Tests say yes without one.
        bool available = true;
    };

    // The application's one indexer, made on first use.
    static DesktopSearchIndexer &shared();

    explicit DesktopSearchIndexer(Options options, QObject *parent = nullptr);
    ~DesktopSearchIndexer() override;

    // The switch "Index projects for desktop search" is on and something can search.
    bool isEnabled() const;
    // Starts keeping the model's project in the index (again: a pass in 2 s).
    void watch(ProjectModel &model);
    // A pass of the model's project after `delayMs`, in place of one that has
    // not run yet.
    void scheduleIndex(ProjectModel &model, int delayMs);
    // One pass now.
    void indexProject(ProjectModel &model);
    // Forgets a project whose folder went away.
    void removeProject(const QString &projectFolder);
    // Waits until every pass handed to the worker has been written (tests,
    // and the end of the program).
    void waitForWorker();

signals:
    // A pass wrote its project's index: how many items it wrote, how many it
    // removed (main thread).
    void passWritten(const QString &domain, int written, int removed);

private:
    struct Watched {
        QPointer<ProjectModel> model;
        std::shared_ptr<QTimer> quiet;
        std::shared_ptr<QTimer> pass;
    };
    struct WorkerState;

    Watched *watchedFor(ProjectModel &model);
    void settingChanged();

    Options m_options;
    QList<Watched> m_watched;
    QThreadPool m_worker;
    std::shared_ptr<WorkerState> m_state;
};

} // namespace velto
