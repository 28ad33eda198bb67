#pragma once

#include <QPointer>
#include <QWidget>

class QListView;
class QStackedWidget;

namespace velto {

class ProjectModel;
class ProjectSearchResults;
class SearchHitListModel;
class SymbolButton;
class ToneLabel;

// The sidebar's list of the binder items that match the project search
// text, shown by the window in place of the binder while the text has two
// characters or more. Each row shows the item's title and, for a text
// match, an excerpt; clicking a row opens the item. The header saves the
// search as a collection of the binder, or says it is saved, and ends the
// search. The hits are computed off the main thread (ProjectSearchResults).
class SearchResultsView : public QWidget {
    Q_OBJECT
public:
    explicit SearchResultsView(ProjectModel &model, QWidget *parent = nullptr);
    ~SearchResultsView() override;

    ProjectSearchResults &results() const { return *m_results; }
    QListView *list() const { return m_list; }
    // Header state (tests).
    bool showsSaved() const;
    QString countText() const;
    bool showsNoMatches() const;

private:
    void refreshHeader();
    void showHits();
    void selectFromModel();
    void selectRow(int row);

    QPointer<ProjectModel> m_model;
    ProjectSearchResults *m_results;
    SearchHitListModel *m_hits;
    QListView *m_list;
    QStackedWidget *m_pages;
    ToneLabel *m_saved;
    SymbolButton *m_save;
    ToneLabel *m_count;
    ToneLabel *m_noMatches;
    bool m_syncing = false;
};

} // namespace velto
