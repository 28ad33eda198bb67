#pragma once

#include "app/model/replace/ProjectReplace.h"
#include "app/panels/WrappedLineBounds.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <optional>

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
    // Counts every new set of matches, so measures of the old ones go.
    quint64 generation() const { return m_generation; }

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
    quint64 m_generation = 0;
};

// Draws the headers and the rows (box, line on two lines at most, the
// occurrence bold on a tint); a row left out is drawn faded. A row's height
// is measured once for a width and font: a list view asks for every row's
// size at each layout, and thousands of matches made each ask long. Most
// heights are told from the widths of the characters (WrappedLineBounds),
// the rest by laying the row out.
class ReplaceRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QRect checkRect(const QRect &row);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Rows measured since the measures were last dropped (tests).
    qsizetype measuredCount() const { return m_measured; }

private:
    mutable std::optional<WrappedLineBounds> m_measures;
    mutable QList<int> m_heights; // by match, -1 until measured
    mutable const ReplaceListModel *m_heightsModel = nullptr;
    mutable quint64 m_heightsGeneration = 0;
    mutable int m_heightsWidth = -1;
    mutable QFont m_heightsFont;
    mutable qsizetype m_measured = 0;
};

} // namespace velto
