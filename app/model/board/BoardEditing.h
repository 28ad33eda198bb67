#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BoardItem.h"

#include <QObject>
#include <QPointF>
#include <QSet>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectBoards;
class ProjectModel;

// What lies inside a frame: free objects and cards.
struct FrameContents {
    QSet<QUuid> objects;
    QSet<QUuid> cards;
};

// True when `item` is a connector between `a` and `b`, either way round.
bool boardConnectorJoins(const BoardItem &item, const QUuid &a, const QUuid &b);

// The edits of the board views: card positions (kept in the binder items,
// so they travel with the manifest), object moves with frames, object order,
// copies and removal, backdrops. Object edits save the board file at once;
// card and backdrop edits write the manifest. Unknown boards and ids are
// ignored. Main thread.
class BoardEditing final {
public:
    BoardEditing(ProjectModel &model, ProjectBoards &boards);

    // Moves a binder item to the Trash (the binder's operation); unset,
    // resources of removed file objects stay where they are.
    void setMoveToTrash(std::function<void(const QUuid &item)> moveToTrash) { m_moveToTrash = std::move(moveToTrash); }

    // The stored card scale; 0 or unset counts as 1.
    double cardScale() const;

    void clearBoardPositions(const QSet<QUuid> &items, const QUuid &parent);
    bool hasPlacedCards(const QUuid &item) const;
    FrameContents frameContents(const BoardItem &frame, const QUuid &board) const;
    void moveFrameContents(const BoardItem &frameBeforeDrag, const QUuid &board, double dx, double dy);
    void moveBoardItems(const QSet<QUuid> &objects, const QUuid &board, double dx, double dy);
    void resetBoardLayout(const QUuid &board);
    void setBoardBackdrop(const std::optional<QString> &backdrop, const QUuid &board);

    void updateBoardItem(const BoardItem &item, const QUuid &board);
    void bringBoardItemToFront(const QUuid &object, const QUuid &board);
    void sendBoardItemToBack(const QUuid &object, const QUuid &board);
    std::optional<BoardItem> duplicateBoardItem(const QUuid &object, const QUuid &board);
    void removeBoardItems(const QUuid &object, const QUuid &board, bool trashResource);
    QPointF boardCascadePosition(const QUuid &board) const;

private:
    std::optional<BinderItem> container(const QUuid &board) const;
    void writeManifest();
    void trashResourceOf(const QString &path, bool trashResource);

    ProjectModel &m_model;
    ProjectBoards &m_boards;
    std::function<void(const QUuid &)> m_moveToTrash;
};

} // namespace velto
