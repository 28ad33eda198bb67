#pragma once

#include "app/outliner/OutlineRows.h"

#include <QAbstractTableModel>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// The outline's rows as a table for the list: one row per entry of the
// rows cache, one column per outline column (the title alone in the
// title-only form). It follows the project model: changes are gathered and
// applied once on the next turn of the event loop; rows whose item changed
// in place (a synopsis typed, a label chosen) repaint without the rows
// being built again.
class OutlineItemModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { ItemIDRole = Qt::UserRole + 1, DepthRole };

    // The rows start from `containerID` (none: the binder's root), built once.
    OutlineItemModel(ProjectModel &model, bool titleOnly, const std::optional<QUuid> &containerID = std::nullopt,
                     QObject *parent = nullptr);

    // The folder the rows come from (none: the binder's root).
    void setContainerID(const std::optional<QUuid> &id);
    std::optional<QUuid> containerID() const { return m_containerID; }
    // The folder's item as the rows were last built from it.
    const BinderItem &container() const { return m_container; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const OutlineEntry &entry(int row) const { return m_cache.rows().at(row); }
    const OutlineRowsCache &cache() const { return m_cache; }
    QModelIndex indexOf(const QUuid &id, int column = 0) const;
    bool titleOnly() const { return m_titleOnly; }
    // Every row takes the same height: none shows a synopsis, so a view
    // need not measure each of a hundred thousand rows.
    bool rowsShareHeight() const { return m_titleOnly || m_cache.rowsWithSynopsis() == 0; }

    // Applies pending changes of the project model now.
    void refresh();
    // The word counts changed (an edit somewhere): the Words column repaints.
    void wordCountsChanged();

signals:
    // The rows were built again (the view resets its selection from the
    // group selection).
    void rowsRebuilt();

private:
    void scheduleRefresh();
    void published(const QString &name);

    ProjectModel &m_model;
    bool m_titleOnly;
    std::optional<QUuid> m_containerID;
    BinderItem m_container;
    OutlineRowsCache m_cache;
    bool m_refreshScheduled = false;
};

} // namespace velto
