#pragma once

#include "app/navigation/figures/FigureList.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QScrollArea;

namespace velto {

class ProjectModel;

// "Figures & Tables": every labelled figure and table of the compiled
// manuscript, in manuscript order, with its caption, its document and how
// often "@" points at it; the unreferenced ones are flagged. A click closes
// the sheet and shows the label in the editor. It reads the manuscript when
// it opens and on Refresh, and changes nothing.
class FigureBrowserSheet final : public QDialog {
    Q_OBJECT
public:
    explicit FigureBrowserSheet(ProjectModel &model, QWidget *parent = nullptr);

    static QDialog *create(ProjectModel &model, QWidget *window);

    void scan();
    const std::optional<QList<FigureList::Entry>> &entries() const { return m_entries; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    QWidget *emptyState() const { return m_empty; }
    QList<QWidget *> entryRows() const { return m_rows; }

private:
    void rebuild();
    void reveal(const FigureList::Entry &entry);

    QPointer<ProjectModel> m_model;
    std::optional<QList<FigureList::Entry>> m_entries;
    QLabel *m_subtitle;
    QScrollArea *m_scroll;
    QWidget *m_empty;
    QList<QWidget *> m_rows;
};

} // namespace velto
