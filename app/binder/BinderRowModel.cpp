#include "app/binder/BinderRowModel.h"

#include "app/model/project/ShownNames.h"
#include "app/model/project/ProjectModel.h"

#include <QTimer>
#include <algorithm>

namespace velto {

namespace {

std::optional<QUuid> journalFolderID(const ProjectModel &model)
{
    const std::optional<QString> stored = model.currentManifest().journalFolder;
    if (!stored)
        return std::nullopt;
    const QUuid id(*stored);
    return id.isNull() ? std::nullopt : std::optional<QUuid>(id);
}

// Whether a row looks the same: its own fields, depth and whether it has
// children (the disclosure control).
bool sameRow(const FlatRow &a, const FlatRow &b)
{
    return a.depth == b.depth && a.item.children.isEmpty() == b.item.children.isEmpty() &&
           a.item.ownFieldsEqual(b.item);
}

} // namespace

BinderRowModel::BinderRowModel(ProjectModel &model, QObject *parent) : QAbstractListModel(parent), m_model(model)
{
    connect(&m_model, &ProjectModel::published, this, &BinderRowModel::published);
    m_rows = m_cache.rows(m_model.structureVersion(), m_model.expandedFolders(), m_model.root(),
                          journalFolderID(m_model));
    for (int i = 0; i < m_rows.size(); ++i)
        m_rowIndex.insert(m_rows.at(i).item.id, i);
}

void BinderRowModel::published(const QString &name)
{
    if (name == u"root") {
        // A tree may be published before its structure version moves on;
        // the rows follow the tree all the same.
        m_cache.invalidate();
        scheduleRefresh();
    } else if (name == u"expandedFolders" || name == u"projectURL") {
        scheduleRefresh();
    } else if (name == u"editorSelection" || name == u"labelNames") {
        // Selected folders draw a white icon; label names show in tooltips.
        if (!m_rows.isEmpty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    }
}

void BinderRowModel::scheduleRefresh()
{
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        if (m_refreshScheduled)
            refresh();
    });
}

void BinderRowModel::refresh()
{
    m_refreshScheduled = false;
    const QList<FlatRow> next = m_cache.rows(m_model.structureVersion(), m_model.expandedFolders(), m_model.root(),
                                             journalFolderID(m_model));
    if (next.constData() == m_rows.constData() && next.size() == m_rows.size())
        return;

    // The rows that stayed at the start and at the end keep their places;
    // the stretch between them is replaced.
    const qsizetype oldSize = m_rows.size();
    const qsizetype newSize = next.size();
    qsizetype prefix = 0;
    while (prefix < oldSize && prefix < newSize && m_rows.at(prefix).item.id == next.at(prefix).item.id)
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < oldSize - prefix && suffix < newSize - prefix &&
           m_rows.at(oldSize - 1 - suffix).item.id == next.at(newSize - 1 - suffix).item.id)
        ++suffix;

    const QList<FlatRow> old = m_rows;
    m_refreshing = true;
    const qsizetype removed = oldSize - prefix - suffix;
    const qsizetype inserted = newSize - prefix - suffix;
    if (removed > 0) {
        beginRemoveRows(QModelIndex(), int(prefix), int(prefix + removed - 1));
        m_rows.remove(prefix, removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        // With the stretch removed, the rows kept at both ends and the new
        // ones are the new list itself: shared, not copied in row by row.
        beginInsertRows(QModelIndex(), int(prefix), int(prefix + inserted - 1));
        m_rows = next;
        endInsertRows();
    }

    // Rows that stayed but look different are repainted, as one range.
    qsizetype firstChanged = -1;
    qsizetype lastChanged = -1;
    const auto noteChanges = [&](qsizetype oldRow, qsizetype newRow) {
        if (!sameRow(old.at(oldRow), next.at(newRow))) {
            if (firstChanged < 0)
                firstChanged = newRow;
            lastChanged = newRow;
        }
    };
    for (qsizetype i = 0; i < prefix; ++i)
        noteChanges(i, i);
    for (qsizetype i = 0; i < suffix; ++i)
        noteChanges(oldSize - suffix + i, newSize - suffix + i);
    // From now on the rows share the cache's list.
    m_rows = next;
    m_rowIndex.clear();
    m_rowIndex.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        m_rowIndex.insert(m_rows.at(i).item.id, i);
    if (firstChanged >= 0)
        emit dataChanged(index(int(firstChanged)), index(int(lastChanged)));
    m_refreshing = false;
    emit rowsRefreshed();
}

int BinderRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BinderRowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const FlatRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return ShownNames::binderTitle(row.item, m_model.root());
    case ItemIDRole:
        return row.item.id;
    case DepthRole:
        return row.depth;
    default:
        return {};
    }
}

Qt::ItemFlags BinderRowModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
           Qt::ItemIsEditable;
}

int BinderRowModel::rowOf(const QUuid &id) const
{
    return m_rowIndex.value(id, -1);
}

QModelIndex BinderRowModel::indexOf(const QUuid &id) const
{
    const int row = rowOf(id);
    return row < 0 ? QModelIndex() : index(row);
}

} // namespace velto
