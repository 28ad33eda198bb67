#pragma once

#include <QListView>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class BinderDragDrop;
class BinderRowModel;
class ProjectModel;
struct BinderViewState;

// The list of binder rows: the chevron opens and closes folders, a middle
// click (or Alt+click) shows a document in the split editor, a double-click on a title renames
// it, the binder's own keys go to `keyHandler` first, and rows are dragged
// and dropped through BinderDragDrop. The marker of a drag in progress is
// kept in the view state the delegate draws from.
class BinderListView final : public QListView {
    Q_OBJECT
public:
    BinderListView(ProjectModel &model, BinderRowModel &rows, BinderViewState &state, BinderDragDrop &dragDrop,
                   QWidget *parent = nullptr);

    // Answers true when the key was taken.
    std::function<bool(QKeyEvent *event)> keyHandler;
    // A double-click on a title asks for its rename.
    std::function<void(const QUuid &id)> renameRequested;
    bool isRenaming() const { return state() == QAbstractItemView::EditingState; }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Updates the marker for a drag at `position`; false when refused.
    bool trackDrag(QDropEvent *event);
    void clearMarker();
    void scheduleAutoExpand(const QUuid &id);

    ProjectModel &m_model;
    BinderRowModel &m_rows;
    BinderViewState &m_state;
    BinderDragDrop &m_dragDrop;
    QTimer m_autoExpand;
    std::optional<QUuid> m_autoExpandTarget;
};

} // namespace velto
