#pragma once

#include "app/model/search/SearchCorpus.h"
#include "app/model/search/SearchHits.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <atomic>
#include <memory>
#include <optional>

namespace velto {

class ProjectModel;
class StorageRuntime;

// The hits of a project window's search text (ProjectModel::searchQuery),
// kept current off the main thread. The query is searched at its first
// key, with no wait; keys typed while a search runs stop it, and the newest
// query is searched as soon as it has ended. Edits to the texts are followed
// after a short quiet period. A search takes the open documents' texts on
// the main thread (the binder's items and files once per binder change),
// reads the other documents' files and searches on the thread pool, and
// publishes the newest result only. A result is kept for its query, edit
// tick and binder state, so a refresh with nothing changed searches
// nothing. Main thread.
class ProjectSearchResults final : public QObject {
    Q_OBJECT
public:
    static constexpr int quietMilliseconds = 150;

    explicit ProjectSearchResults(ProjectModel &model, QObject *parent = nullptr);
    ~ProjectSearchResults() override;

    // Timers and the thread pool; tests drive a manual runtime.
    void setRuntime(StorageRuntime &runtime) { m_runtime = &runtime; }

    // The hits of `query()`, in binder order.
    const QList<SearchHit> &hits() const { return m_hits; }
    // The trimmed query the hits belong to.
    const QString &query() const { return m_query; }
    // True while the model's query is long enough to search.
    bool isActive() const;
    // True while a search for a newer state is waiting or running.
    bool isPending() const { return m_scheduled.has_value() || m_runningKey.has_value(); }
    // Searches that ran (tests and benchmarks).
    int searchCount() const { return m_searchCount; }

    // Follows the model's current state after the quiet period (edits).
    void refresh();
    // Starts the search at once (still on the pool).
    void refreshNow();

signals:
    void hitsChanged();

private:
    struct Key {
        QString query;
        quint64 editTick = 0;
        quint64 remoteTick = 0;
        quint64 rootRevision = 0;
        quint64 structure = 0;
        quint64 openGeneration = 0;
        friend bool operator==(const Key &, const Key &) = default;
    };
    Key currentKey() const;
    void start();
    void finished(const Key &key, QList<SearchHit> hits);
    void publish(const QString &query, QList<SearchHit> hits);

    QPointer<ProjectModel> m_model;
    StorageRuntime *m_runtime;
    std::shared_ptr<SearchTextStore> m_texts;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QList<SearchHit> m_hits;
    QString m_query;
    std::optional<Key> m_shownKey;
    std::optional<Key> m_runningKey;
    std::optional<quint64> m_scheduled;
    bool m_rerun = false;
    quint64 m_rootRevision = 0;
    std::optional<quint64> m_binderRevision;
    std::shared_ptr<const SearchBinder> m_binder;
    int m_searchCount = 0;
};

} // namespace velto
