#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/panels/rename/RenameField.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QTreeView>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class BinderOperations;
class DragGuideStore;
class EdgeAutoScroll;
class OutlineItemModel;
class OutlineRowDelegate;
class OutlineSelection;
class ProjectModel;

// The list of an outline: rows in columns under a header. Its clicks and
// drags follow OutlineSelection's rules; rows are dragged as the binder's
// own rows (all of them named in the program's type, the picked-up one as
// text) and dropped through RowReorderDrop, with the guide drawn over the
// row they would land on. Titles, synopses and targets are edited in place
// in fields laid over their cells.
class OutlineList final : public QTreeView {
    Q_OBJECT
public:
    OutlineList(ProjectModel &model, OutlineItemModel &rows, OutlineSelection &selection, DragGuideStore &guide,
                OutlineRowDelegate &delegate, std::function<BinderOperations &()> operations,
                QWidget *parent = nullptr);
    ~OutlineList() override;

    // The outline's own keys; true when one was taken.
    std::function<bool(QKeyEvent *event)> keyHandler;
    // A click on a row's icon.
    std::function<void(const QUuid &id)> openRequested;
    // A click on a menu cell (Label, Status, Section Type): the menu opens
    // below `cell` (viewport coordinates).
    std::function<void(const QUuid &id, int column, const QRect &cell)> cellMenuRequested;
    // Runs an edit of the list's own (a drop) so that the outline stays on
    // its folder although the edit selects what it moved.
    std::function<void(const std::function<void()> &edit)> holdingFolder;
    // A rename field was opened or closed.
    std::function<void(bool renaming)> renamingChanged;

    // Shows the group selection (as far as its items are rows).
    void syncSelection();
    std::optional<QUuid> draggedID() const { return m_dragged; }
    QRect rowRect(int row) const;

    // Fields over a row's cells; each closes by itself.
    void editTitle(const QUuid &id);
    void editSynopsis(const QUuid &id);
    void editTarget(const QUuid &id);
    bool isRenaming() const { return !m_titleField.isNull(); }
    bool isEditingText() const;
    std::optional<QUuid> editingSynopsisID() const;
    RenameField *titleField() const { return m_titleField; }
    QPlainTextEdit *synopsisField() const { return m_synopsisField; }
    QLineEdit *targetField() const { return m_targetField; }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    // Rows of one height are laid out without measuring each; a synopsis
    // shown or being edited makes its row taller.
    void followRowHeights();

private:
    struct Hit;
    Hit hitAt(const QPoint &position) const;
    void selectionReported();
    void placeFields();
    void closeSynopsis();
    void closeTarget(bool keep);
    void paintGuide(QPainter &painter);
    QString toolTipAt(const QPoint &position) const;
    // The guide for a drag at `position`; false when it is refused there.
    bool trackDrag(QDropEvent *event);

    ProjectModel &m_model;
    OutlineItemModel &m_rows;
    OutlineSelection &m_selection;
    DragGuideStore &m_guide;
    OutlineRowDelegate &m_delegate;
    std::function<BinderOperations &()> m_operations;
    bool m_syncing = false;
    // The press that may turn into a drag.
    std::optional<QUuid> m_pressRow;
    QPoint m_pressPosition;
    IdSet m_pressDragSet;
    bool m_dragStarted = false;
    std::optional<QUuid> m_dragged;
    IdSet m_dragRows;
    EdgeAutoScroll *m_autoScroll;
    // What the drag over the list carries, while it is over it.
    QPointer<const QMimeData> m_hoverData;

    QPointer<RenameField> m_titleField;
    QUuid m_titleID;
    QPointer<QPlainTextEdit> m_synopsisField;
    QUuid m_synopsisID;
    QPointer<QLineEdit> m_targetField;
    QUuid m_targetID;
};

} // namespace velto
