#pragma once

#include "VeltoCore/sync/ServerSyncStatus.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

namespace velto {

// The collaborators editing now, as rows: the name, and the colour of the
// collaborator's dot (Qt::DecorationRole, a QColor).
class PresenceListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setUsers(const QList<RosterUser> &users);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<RosterUser> m_users;
};

// One row: the 8 by 8 dot in the collaborator's colour and the name, 6
// points apart, in caption size.
class PresenceRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The list drawn as a view over its model: only the rows on screen cost
// anything, and it is as tall as its rows.
class PresenceListView final : public QListView {
    Q_OBJECT
public:
    explicit PresenceListView(QWidget *parent = nullptr);

    PresenceListModel &presence() { return m_model; }
    void setUsers(const QList<RosterUser> &users);

private:
    PresenceListModel m_model;
};

// The line under the list for the collaborators the program did not keep:
// "and 17,990 more"; empty when every one is listed.
QString morePresentText(qsizetype notKept);

} // namespace velto
