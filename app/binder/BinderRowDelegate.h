#pragma once

#include "app/binder/BinderReviewCounts.h"
#include "app/panels/PanelRowDelegate.h"

#include <QUuid>

namespace velto {

class ProjectModel;
struct BinderItem;
struct BinderViewState;

// Draws one binder row: the indentation, the disclosure chevron, the
// item's icon (tinted by its label), its title or preview text, the marks
// at the right edge, the label tint behind the row and the drop marker.
// Inline rename uses the shared rename field over the title.
class BinderRowDelegate final : public PanelRowDelegate {
    Q_OBJECT
public:
    BinderRowDelegate(ProjectModel &model, const BinderViewState &state, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The text the next rename field starts with (the item's title unless
    // a caller put another text).
    void setRenameText(const QString &text) { m_renameText = text; }

    QFont rowFont(const QFont &base) const;

signals:
    // The rename field of the item closed; `changed` when the text differs.
    void renameFinished(const QUuid &id, const QString &text, bool changed) const;

protected:
    // The rename field ends itself (Escape cancels, Return, Tab and a
    // focus change keep the typed title); the item view's own editor keys
    // would end it a second time, or open the next row's editor.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QColor iconColor(const QStyleOptionViewItem &option, const BinderItem &item, bool selected) const;
    bool isDraftFolder(const QUuid &id) const;
    // Where the row's review-count capsule stands left of its marks, and
    // its count (an empty rect when there is nothing to count).
    QRect capsuleRect(const QStyleOptionViewItem &option, int count, qsizetype badges) const;

    ProjectModel &m_model;
    const BinderViewState &m_state;
    QString m_renameText;
    mutable BinderReviewCounts m_reviewCounts;
};

} // namespace velto
