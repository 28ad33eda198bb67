#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;
class QTimer;

namespace velto {

// One change seen in a watched folder tree. Several kinds may be set when
// the same path changed more than once within a batch.
struct FolderEvent {
    enum Kind : quint32 {
        Created = 0x100,
        Removed = 0x200,
        Renamed = 0x800,  // moved away from or moved to this path
        Modified = 0x1000,
        IsDirectory = 0x20000,
        // The kernel dropped events: anything under `path` (the watched
        // root) may have changed.
        Overflow = 0x1000000,
    };
    QString path; // absolute
    quint32 kinds = 0;

    bool has(Kind kind) const { return (kinds & kind) != 0; }
};

// Watches a folder and every folder below it with inotify, which watches
// one folder at a time and names the kind of every change. Folders created
// or moved in later are watched as they appear (files that landed in them
// before their watch existed are reported as created); hidden folders are
// not entered. Events are delivered in batches `latencyMs` after the first
// event of the batch, each path once with its kinds merged, in the order
// first seen.
//
// The user's inotify watch limit is shared by every program of the user:
// this watcher takes at most half of it (or the budget set), and once that
// is reached it watches no more folders and says so (`watchLimitReached`);
// deeper changes are then left to the timed sweeps. A queue overflow is
// delivered as one Overflow event for the root, after which the tree is
// walked again for folders that lost their watch.
//
// Main thread; the watcher stops when destroyed.
class FolderWatcher final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QList<FolderEvent> &)>;

    // `watchBudget` below 1 means half of the user's limit.
    FolderWatcher(QString root, int latencyMs, Handler handler, QObject *parent = nullptr, int watchBudget = 0);
    ~FolderWatcher() override;

    // False when inotify could not be had or the root is not a folder.
    bool isWatching() const { return m_fd >= 0 && !m_watches.isEmpty(); }
    QString root() const { return m_root; }
    int watchCount() const { return int(m_watches.size()); }
    bool watchLimitReached() const { return m_limitReached; }

    // The user's limit on inotify watches (all programs together), or -1
    // when it cannot be read.
    static qint64 userWatchLimit();
    int watchBudget() const { return m_budget; }

    // Delivers the pending batch now, with the events the kernel holds
    // for it (closing, a window done writing many files itself, tests).
    void flush();

private:
    void start();
    void readEvents();
    void addTree(const QString &folder, bool reportContents);
    bool addWatch(const QString &folder);
    void forgetTree(const QString &folder);
    void note(const QString &path, quint32 kinds);

    QString m_root;
    int m_latencyMs;
    Handler m_handler;
    int m_fd = -1;
    int m_budget = 0;
    bool m_limitReached = false;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_batchTimer = nullptr;
    QHash<int, QString> m_watches;   // watch descriptor → folder
    QHash<QString, int> m_folders;   // folder → watch descriptor
    QList<FolderEvent> m_pending;
    QHash<QString, qsizetype> m_pendingIndex;
};

} // namespace velto
