#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace velto {

// The common part of the panels' list rows, which draw their own text: the
// style's row background (selection, hover) and the text colours on it.
class PanelRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    struct RowColors {
        bool selected = false;
        QColor text;
        QColor dimmed; // supporting text
    };
    RowColors paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The width a row lays out in; `fallback` before the view's first layout.
    static qreal rowWidth(const QStyleOptionViewItem &option, qreal fallback);
};

} // namespace velto
