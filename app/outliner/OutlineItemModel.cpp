/*
 * Presents the outline's cached rows as a flat table and keeps them in step with the project
 * model. A relevant change raises a flag and queues one refresh; that refresh copies the container
 * item, lets the rows cache compare it with what it holds, and announces either a full reset or
 * repaints of single rows. The row set that views see is therefore as recent as the last refresh,
 * while label names and shown titles are looked up when asked for.
 */
#include "app/outliner/OutlineItemModel.h"

#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/outliner/OutlineRowRules.h"

#include <QTimer>

namespace velto {

OutlineItemModel::OutlineItemModel(ProjectModel &model, bool titleOnly, const std::optional<QUuid> &containerID,
                                   QObject *parent)
    : QAbstractTableModel(parent), m_model(model), m_titleOnly(titleOnly), m_containerID(containerID)
{
    connect(&model, &ProjectModel::published, this, &OutlineItemModel::published);
    connect(&model.editTicker(), &EditTicker::tickChanged, this, &OutlineItemModel::wordCountsChanged);
    m_container = model.root();
    // Builds the rows at once, so a view attached right after construction finds them.
    refresh();
}

void OutlineItemModel::setContainerID(const std::optional<QUuid> &id)
{
    if (m_containerID == id)
        return;
    m_containerID = id;
    // Not scheduled: the caller can read the new folder's rows as soon as this returns.
    refresh();
}

void OutlineItemModel::published(const QString &name)
{
    if (name == u"root" || name == u"outlineCollapsed" || name == u"projectURL")
        scheduleRefresh();
}

void OutlineItemModel::scheduleRefresh()
{
    // Two names published in one turn, say root and then outlineCollapsed, queue a single timer.
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // A direct refresh() in the meantime lowers the flag, and the queued call then has nothing
        // left to do.
        if (m_refreshScheduled)
            refresh();
    });
}

void OutlineItemModel::refresh()
{
    m_refreshScheduled = false;
    const BinderItem &root = m_model.root();
    std::optional<BinderItem> container;
    if (!m_containerID || *m_containerID == root.id)
        container = root;
    else
        container = root.find(*m_containerID);
    // A folder that went away (moved to the Trash and emptied) leaves the
    // binder's root.
    m_container = container ? *container : root;
    const OutlineRowsCache::Refresh change =
        m_cache.refresh(m_model.structureVersion(), m_container, m_model.outlineCollapsed());
    if (change.rebuilt) {
        beginResetModel();
        endResetModel();
        emit rowsRebuilt();
        return;
    }
    // Repainting a row across its columns leaves the view's selection and current row alone, which
    // a reset would drop.
    for (const qsizetype row : change.updated)
        emit dataChanged(index(int(row), 0), index(int(row), columnCount() - 1));
}

void OutlineItemModel::wordCountsChanged()
{
    // The title-only form has no Words column, and with no rows the last index below would be row
    // -1.
    if (m_titleOnly || m_cache.rows().isEmpty())
        return;
    const int words = int(OutlineRowRules::Column::words);
    emit dataChanged(index(0, words), index(rowCount() - 1, words), {Qt::DisplayRole});
}

int OutlineItemModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: no row has child rows, and nesting is told through DepthRole instead.
    return parent.isValid() ? 0 : int(m_cache.rows().size());
}

int OutlineItemModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_titleOnly ? 1 : int(OutlineRowRules::columns().size());
}

QVariant OutlineItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const OutlineEntry &row = entry(index.row());
    switch (role) {
    case ItemIDRole:
        return QVariant::fromValue(row.item.id);
    case DepthRole:
        return row.depth;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (OutlineRowRules::Column(index.column())) {
        case OutlineRowRules::Column::title:
            return ShownNames::binderTitle(row.item, m_model.root());
        case OutlineRowRules::Column::label:
            return row.item.label.isEmpty() ? QString() : m_model.labelName(row.item.label);
        case OutlineRowRules::Column::status:
            return ShownNames::status(row.item.status);
        case OutlineRowRules::Column::sectionType:
            return ShownNames::sectionType(row.item.sectionType);
        // These two columns have no text here, for display or for accessibility.
        case OutlineRowRules::Column::words:
        case OutlineRowRules::Column::target:
            return {};
        }
        return {};
    default:
        return {};
    }
}

QVariant OutlineItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // In the title-only form columnCount() is 1, so section 1 and beyond get no header.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const OutlineRowRules::ColumnShape &shape = OutlineRowRules::columns().at(section);
    if (role == Qt::DisplayRole)
        return m_titleOnly ? tr("Title") : tr(shape.header);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (shape.trailing ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

Qt::ItemFlags OutlineItemModel::flags(const QModelIndex &index) const
{
    // The space beside the rows has an invalid index; it takes drops but cannot be selected or
    // dragged.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QModelIndex OutlineItemModel::indexOf(const QUuid &id, int column) const
{
    // An id without a row, for example inside a collapsed folder, gives an invalid index that
    // callers must test.
    const qsizetype row = m_cache.indexOf(id);
    return row < 0 ? QModelIndex() : index(int(row), column);
}

} // namespace velto
