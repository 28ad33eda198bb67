/*
 * Lays out a binder row from left to right, each part measured from the one before: disclosure,
 * icon, then title.
 */
#include "app/binder/BinderViewState.h"

namespace velto::BinderRowGeometry {

namespace {
constexpr int disclosureSize = 20;
constexpr int iconSize = 16;
constexpr int spacing = 3;
} // namespace

int leadingInset(const BinderRowMetrics &metrics)
{
    const std::optional<QMargins> insets = metrics.rowInsets();
    return insets ? insets->left() : 8;
}

QRect disclosureRect(const QRect &row, int depth, const BinderRowMetrics &metrics)
{
    const int x = row.left() + leadingInset(metrics) + metrics.indentation(depth);
    // The centre of an even height rounds down, hence the 1: a row 24 high from 0 puts the box at
    // 2 to 21.
    return QRect(x, row.center().y() - disclosureSize / 2 + 1, disclosureSize, disclosureSize);
}

QRect iconRect(const QRect &row, int depth, const BinderRowMetrics &metrics)
{
    const QRect disclosure = disclosureRect(row, depth, metrics);
    // right() is the last pixel inside, so 1 is added to step past it.
    return QRect(disclosure.right() + 1 + spacing, row.center().y() - iconSize / 2 + 1, iconSize, iconSize);
}

QRect titleRect(const QRect &row, int depth, const BinderRowMetrics &metrics)
{
    const QRect icon = iconRect(row, depth, metrics);
    const std::optional<QMargins> insets = metrics.rowInsets();
    const int right = row.right() - (insets ? insets->right() : 8);
    // A row too narrow for a title gives width 0, not a negative one.
    return QRect(icon.right() + 1 + 2 * spacing, row.top(), std::max(0, right - icon.right() - 2 * spacing),
                 row.height());
}

int insertionLineStart(const QRect &row, int depth, const BinderRowMetrics &metrics)
{
    // Leaves out the leading inset.
    return row.left() + metrics.indentation(depth);
}

} // namespace velto::BinderRowGeometry
