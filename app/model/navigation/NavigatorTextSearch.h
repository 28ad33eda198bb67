#pragma once

#include "app/model/navigation/NavigatorRows.h"
#include "app/model/navigation/NavigatorTexts.h"

#include <QObject>

#include <optional>

namespace velto {

// The Go To list's search of the documents' lines, run off the window's
// thread: reading the documents until enough lines are found held the window
// seconds in a large binder. One search runs at a time; a query asked for
// meanwhile is searched when it ends, and only the newest one's lines are
// shown.
class NavigatorTextSearch : public QObject {
    Q_OBJECT
public:
    explicit NavigatorTextSearch(NavigatorTexts &texts, QObject *parent = nullptr);

    void search(const QString &query, const QList<NavigatorRows::SearchedDocument> &documents,
                const std::optional<QUuid> &current);
    const QList<NavigatorRows::TextHit> &hits() const { return m_hits; }

signals:
    void hitsChanged();

private:
    NavigatorWork<QList<NavigatorRows::TextHit>> m_work;
    QList<NavigatorRows::TextHit> m_hits;
};

} // namespace velto
