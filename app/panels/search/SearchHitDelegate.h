#pragma once

#include "app/panels/PanelRowDelegate.h"
#include "app/panels/WrappedLineBounds.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <optional>

namespace velto {

// A row of the project search's results: the title in semibold, below it
// the excerpt in the caption font, dimmed, on up to three lines. A row's
// height follows its excerpt's lines, which the widths of its characters
// tell for most excerpts (WrappedLineBounds); the others are laid out once
// for a width and font, so that typing a query on, which lists mostly the
// same excerpts again at each key, lays out only the new ones.
class SearchHitDelegate : public PanelRowDelegate {
    Q_OBJECT
public:
    // The model's role for the excerpt (a string, empty for none).
    static constexpr int snippetRole = Qt::UserRole + 1;

    using PanelRowDelegate::PanelRowDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Excerpts laid out to learn their heights so far (tests).
    qsizetype measuredCount() const { return m_measured; }

private:
    qreal snippetHeight(const QString &snippet, const QFont &font, qreal width) const;

    mutable std::optional<WrappedLineBounds> m_bounds;
    mutable QHash<qreal, QHash<QString, qreal>> m_heights; // by width, then excerpt, for one font
    mutable QFont m_heightsFont;
    mutable qsizetype m_kept = 0;
    mutable qsizetype m_measured = 0;
};

} // namespace velto
