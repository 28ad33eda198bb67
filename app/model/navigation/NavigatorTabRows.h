#pragma once

#include "app/model/navigation/NavigatorReview.h"
#include "app/model/navigation/NavigatorTexts.h"

#include <QObject>

namespace velto {

// The rows of the Go To sheet's Review and Figures tabs, gathered off the
// window's thread: both read every document's text, which held the window
// past 100 ms in a large project at each switch to the tab and each reload.
// One load runs at a time; a load asked for meanwhile (the other tab, a
// comment resolved elsewhere) runs when it ends, and only the newest one's
// rows are handed over.
class NavigatorTabRows : public QObject {
    Q_OBJECT
public:
    explicit NavigatorTabRows(NavigatorTexts &texts, QObject *parent = nullptr);

    // The open review items of the documents, with the side files' items.
    void loadReview(const QList<NavigatorRows::SearchedDocument> &documents,
                    const NavigatorRows::ReviewSideItems &side);
    // The labelled items of the documents (the manuscript's), counted over them.
    void loadFigures(const QList<NavigatorRows::SearchedDocument> &documents);
    bool isLoading() const { return m_work.isRunning(); }

    // What the newest load found, and for which tab ("review" or "figures").
    const QString &tab() const { return m_rows.tab; }
    const QList<NavigatorRows::ReviewStop> &stops() const { return m_rows.stops; }
    const QList<NavigatorRows::Figure> &figures() const { return m_rows.figures; }

signals:
    void loaded();

private:
    struct Rows {
        QString tab;
        QList<NavigatorRows::ReviewStop> stops;
        QList<NavigatorRows::Figure> figures;
    };
    NavigatorWork<Rows> m_work;
    Rows m_rows;
};

} // namespace velto
