#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace velto {

class ProjectModel;
struct SavedSearch;

// The project's saved searches at the foot of the binder: a header that
// folds the list (remembered in "binderCollectionsExpanded") and one row
// per saved search, which runs it; a row's context menu removes it. The
// pane hides itself while there is no saved search.
class CollectionsPane final : public QWidget {
    Q_OBJECT
public:
    explicit CollectionsPane(ProjectModel &model, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void toggleExpanded();

signals:
    // The row of a saved search was chosen.
    void applyRequested(const SavedSearch &search);

private:
    void rebuild();

    ProjectModel &m_model;
    QPushButton *m_header = nullptr;
    QWidget *m_rows = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    bool m_expanded = true;
};

} // namespace velto
