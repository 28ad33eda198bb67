#pragma once

#include <QStyledItemDelegate>

// One row of the cloud projects list: the project's symbol, its title on
// one line and its status line below it in the secondary colour, each cut
// short with "…" when the column is narrow. Drawn, not made of widgets, so
// an account of thousands of projects lists at once.
namespace velto {

class CloudProjectRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The status line of a row (the title is the display text).
    static constexpr int statusRole = Qt::UserRole + 1;
    static constexpr int projectRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace velto
