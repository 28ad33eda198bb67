#pragma once

#include "app/model/replace/ProjectReplace.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

namespace velto {

// The matches of a project-wide search as a list: a header per document
// (its title, its number of matches), then its matches, each with its box
// and its line, the occurrence marked.
class ReplaceListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { HeaderRole = Qt::UserRole + 1, CountRole, MatchRole };

    using QAbstractListModel::QAbstractListModel;

    void setMatches(const QList<ReplaceMatch> &matches);
    const QList<ReplaceMatch> &matches() const { return m_matches; }
    void setEnabled(qsizetype match, bool enabled);
    void setAllEnabled(bool enabled);
    // The match a row shows, or -1 for a header.
    qsizetype matchAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

signals:
    void selectionChanged();

private:
    struct Line {
        qsizetype match = -1; // -1: a header
        QString title;
        qsizetype count = 0;
    };
    QList<ReplaceMatch> m_matches;
    QList<Line> m_lines;
};

// Draws the headers and the rows (box, line on two lines at most, the
// occurrence bold on a tint); a row left out is drawn faded.
class ReplaceRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QRect checkRect(const QRect &row);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace velto
