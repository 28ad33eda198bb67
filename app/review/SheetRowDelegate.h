#pragma once

#include "app/panels/PanelStyle.h"

#include <QStyledItemDelegate>

class QListWidgetItem;

namespace velto {

// The rows of the review sheets' lists: a title in medium weight over a
// caption line in the secondary colour, and an optional short tag after it
// in a colour of its own ("Synced history", "· document deleted").
class SheetRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role { subtitleRole = Qt::UserRole + 20, tagRole, tagToneRole, tagLineRole, headerRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    static void setRow(QListWidgetItem &item, const QString &title, const QString &subtitle,
                       const QString &tag = QString(), PanelStyle::Tone tagTone = PanelStyle::Tone::secondary,
                       bool tagOnItsOwnLine = false);
    // A row that only names a section below it.
    static void setHeader(QListWidgetItem &item, const QString &title);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace velto
