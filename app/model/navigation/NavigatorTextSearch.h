#pragma once

#include "app/model/navigation/NavigatorRows.h"
#include "app/model/search/SearchBinder.h"
#include "app/model/search/SearchCorpus.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace velto {

class ProjectModel;
class StorageRuntime;

// The Go To list's search of the documents' lines, run off the window's
// thread: reading the documents until enough lines are found held the window
// seconds in a large binder. One search runs at a time; a query asked for
// meanwhile is searched when it ends, and only the newest one's lines are
// shown.
class NavigatorTextSearch : public QObject {
    Q_OBJECT
public:
    explicit NavigatorTextSearch(ProjectModel &model, QObject *parent = nullptr);

    void setRuntime(StorageRuntime &runtime) { m_runtime = &runtime; }

    void search(const QString &query, const QList<NavigatorRows::SearchedDocument> &documents,
                const std::optional<QUuid> &current);
    const QList<NavigatorRows::TextHit> &hits() const { return m_hits; }

signals:
    void hitsChanged();

private:
    struct Request {
        QString query;
        QList<NavigatorRows::SearchedDocument> documents;
        std::optional<QUuid> current;
    };
    void start(Request request);

    QPointer<ProjectModel> m_model;
    StorageRuntime *m_runtime;
    std::shared_ptr<SearchTextStore> m_texts;
    std::shared_ptr<const SearchBinder> m_binder;
    quint64 m_binderVersion = 0;
    bool m_binderStale = true;
    bool m_running = false;
    std::optional<Request> m_waiting;
    QList<NavigatorRows::TextHit> m_hits;
};

} // namespace velto
