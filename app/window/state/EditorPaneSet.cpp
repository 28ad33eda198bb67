/*
 * Derives the editor row's layout from the pane flags. The pane list is the base: weights and
 * minimum widths are matched to it by position, while the identity string is built from the flags
 * themselves.
 */
#include "app/window/state/EditorPaneSet.h"

#include <QStringList>

namespace velto {

namespace {

QString word(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QList<EditorPaneKind> EditorPaneSet::panes() const
{
    QList<EditorPaneKind> list{EditorPaneKind::editor};
    if (hasSplit())
        list.append(EditorPaneKind::split);
    if (hasThird())
        list.append(EditorPaneKind::third);
    if (previewIsPane())
        list.append(EditorPaneKind::preview);
    return list;
}

QString EditorPaneSet::splitIdentity() const
{
    // A preview pane beside a split editor without a third gives "true-false-true-false".
    return QStringList{word(showPreview), word(previewInWindow), word(splitDocID.has_value()),
                       word(thirdDocID.has_value())}
        .join(u'-');
}

QString EditorPaneSet::weightsKey() const
{
    return QStringLiteral("editor-") + splitIdentity();
}

QList<double> EditorPaneSet::initialWeights(const std::optional<QList<double>> &stored) const
{
    // A stored list of another length is ignored, since its weights could not be matched to the
    // panes.
    const qsizetype count = panes().size();
    if (stored && stored->size() == count)
        return *stored;
    if (previewIsPane() && !hasSplit() && count == 2)
        return {2, 1};
    // Parentheses matter: braces would make a two-element list of count and 1.0.
    return QList<double>(count, 1.0);
}

QList<double> EditorPaneSet::minimumWidths() const
{
    QList<double> minimums;
    for (const EditorPaneKind kind : panes())
        minimums.append(kind == EditorPaneKind::preview ? PaneWidths::previewMin : PaneWidths::editorMin);
    return minimums;
}

} // namespace velto
