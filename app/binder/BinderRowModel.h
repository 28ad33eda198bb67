#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderRows.h"

#include <QAbstractListModel>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// The binder's visible rows as a flat list model over the project model.
// It follows the model's tree and open folders: changes are gathered and
// applied once on the next turn of the event loop, as the rows that were
// removed, inserted or changed, so the view keeps its selection, scroll
// position and editors for every row that stayed. A repaint never walks
// the tree; only a new structure version or another set of open folders
// does.
class BinderRowModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ItemIDRole = Qt::UserRole + 1, DepthRole };

    explicit BinderRowModel(ProjectModel &model, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const FlatRow &flatRow(int row) const { return m_rows.at(row); }
    const QList<FlatRow> &flatRows() const { return m_rows; }
    // The row of the item, or -1 when it is not visible.
    int rowOf(const QUuid &id) const;
    QModelIndex indexOf(const QUuid &id) const;
    // Applies pending changes of the project model now.
    void refresh();
    // True while a refresh removes and inserts rows: a view's selection
    // loses the rows that move, which is no choice of the writer's.
    bool isRefreshing() const { return m_refreshing; }
    const FlatRowCache &cache() const { return m_cache; }

signals:
    // The rows were brought up to date (after any insertions and removals).
    void rowsRefreshed();

private:
    void scheduleRefresh();
    void published(const QString &name);

    ProjectModel &m_model;
    FlatRowCache m_cache;
    QList<FlatRow> m_rows;
    IdTable<int> m_rowIndex;
    bool m_refreshScheduled = false;
    bool m_refreshing = false;
};

} // namespace velto
