/*
 * Changes the free objects of a board and the positions of its cards, which live in two stores:
 * objects in lists held by ProjectBoards, cards as boardX and boardY on the model's binder items.
 * An object edit takes a copy of the board's list, changes it, hands it back with setBoardList and
 * then calls saveBoard; without the hand-back the change would be lost. A card edit goes through
 * mutateItem and ends in writeManifest. Moving a frame's contents and resetting a layout touch
 * both stores. List order is stacking order, with the last object in front.
 */
#include "app/model/board/BoardEditing.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Uuid.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QFileInfo>
#include <QRectF>

#include <algorithm>

namespace velto {

namespace {

const QString cardScaleKey = QStringLiteral("corkboardCardScale");

QRectF rectOf(const BoardItem &item)
{
    const BoardRect r = item.rect();
    return QRectF(r.x, r.y, r.width, r.height);
}

// Containment as a frame sees it: edges included, so an object centred on
// the frame's edge counts as inside.
bool frameHolds(const BoardItem &frame, const QPointF &point)
{
    return point.x() >= frame.x && point.x() <= frame.x + frame.width && point.y() >= frame.y
           && point.y() <= frame.y + frame.height;
}

qsizetype indexOf(const QList<BoardItem> &list, const QUuid &id)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].id == id)
            return i;
    return -1;
}

} // namespace

bool boardConnectorJoins(const BoardItem &item, const QUuid &a, const QUuid &b)
{
    // Both ends are tested before they are dereferenced; a connector with an end missing joins
    // nothing.
    if (!item.isConnector() || !item.fromID || !item.toID)
        return false;
    return (*item.fromID == a && *item.toID == b) || (*item.fromID == b && *item.toID == a);
}

BoardEditing::BoardEditing(ProjectModel &model, ProjectBoards &boards) : m_model(model), m_boards(boards) {}

// A stored NaN, infinity or negative value falls back to 1 as well. moveFrameContents divides by
// the result, so it must not be 0.
double BoardEditing::cardScale() const
{
    const double scale = m_model.preferences().doubleValue(cardScaleKey, 0);
    return scale > 0 && std::isfinite(scale) ? scale : 1.0;
}

std::optional<BinderItem> BoardEditing::container(const QUuid &board) const
{
    if (board == m_model.root().id)
        return m_model.root();
    return m_model.root().find(board);
}

void BoardEditing::writeManifest()
{
    if (m_model.services().writeManifest)
        m_model.services().writeManifest();
}

// An empty set stands for every child of `parent`; with ids given, `parent` is not looked at.
// resetBoardLayout relies on the first form.
void BoardEditing::clearBoardPositions(const IdSet &items, const QUuid &parent)
{
    QList<QUuid> ids(items.cbegin(), items.cend());
    if (ids.isEmpty())
        if (const std::optional<BinderItem> folder = container(parent))
            for (const BinderItem &child : folder->children)
                ids.append(child.id);
    bool changed = false;
    for (const QUuid &id : ids) {
        m_model.mutateItem(id, [&changed](BinderItem &item) {
            // Noted before the reset below: afterwards no item would show a position, and the
            // manifest would not be written.
            changed = changed || item.boardX || item.boardY;
            item.boardX.reset();
            item.boardY.reset();
        });
    }
    if (changed)
        writeManifest();
}

bool BoardEditing::hasPlacedCards(const QUuid &item) const
{
    const std::optional<BinderItem> found = container(item);
    if (!found)
        return false;
    return std::any_of(found->children.cbegin(), found->children.cend(),
                       [](const BinderItem &child) { return child.boardX || child.boardY; });
}

// Contents are worked out from positions on each call. An object belongs by its centre, a card by
// its stored point. The frame itself, connectors and locked objects are left out, so a caller that
// moves the result moves none of them.
FrameContents BoardEditing::frameContents(const BoardItem &frame, const QUuid &board) const
{
    FrameContents contents;
    for (const BoardItem &item : m_boards.boardItemsForBoard(board)) {
        if (item.id == frame.id || item.isConnector() || item.locked.value_or(false))
            continue;
        if (frameHolds(frame, rectOf(item).center()))
            contents.objects.insert(item.id);
    }
    if (const std::optional<BinderItem> folder = container(board)) {
        const double scale = cardScale();
        for (const BinderItem &child : folder->children)
            if (child.onBoard && child.boardX && child.boardY
                && frameHolds(frame, QPointF(*child.boardX * scale, *child.boardY * scale)))
                contents.cards.insert(child.id);
    }
    return contents;
}

void BoardEditing::moveBoardItems(const IdSet &objects, const QUuid &board, double dx, double dy)
{
    if (!m_boards.boardItems().contains(board))
        return;
    QList<BoardItem> list = m_boards.boardItemsForBoard(board);
    bool moved = false;
    for (BoardItem &item : list) {
        if (!objects.contains(item.id) || item.isConnector() || item.locked.value_or(false))
            continue;
        // Each coordinate stops at 0 by itself: x 10 moved by -30 lands at 0, not at -20.
        item.x = std::max(0.0, item.x + dx);
        item.y = std::max(0.0, item.y + dy);
        moved = true;
    }
    if (!moved)
        return;
    m_boards.setBoardList(board, list);
    m_boards.saveBoard();
}

void BoardEditing::moveFrameContents(const BoardItem &frameBeforeDrag, const QUuid &board, double dx, double dy)
{
    // `frameBeforeDrag` must still have its old place; with the new one, the frame would pick up
    // whatever lies where it was dropped. The frame itself is not moved here.
    const FrameContents contents = frameContents(frameBeforeDrag, board);
    if (!contents.objects.isEmpty())
        moveBoardItems(contents.objects, board, dx, dy);
    const double scale = cardScale();
    bool moved = false;
    for (const QUuid &card : contents.cards) {
        // mutateItem stands left of the ||, so it runs for every card; the other way round, the
        // first moved card would stop the rest. The offset is divided by the scale: 50 on the
        // board at scale 2 adds 25 to the stored value.
        moved = m_model.mutateItem(card, [&](BinderItem &item) {
            if (item.boardX)
                *item.boardX += dx / scale;
            if (item.boardY)
                *item.boardY += dy / scale;
        }) || moved;
    }
    if (moved)
        writeManifest();
}

// Removes objects with a representsID and connectors with an end on a child card, then clears the
// children's positions. Other free objects stay.
void BoardEditing::resetBoardLayout(const QUuid &board)
{
    IdSet children;
    if (const std::optional<BinderItem> folder = container(board))
        for (const BinderItem &child : folder->children)
            children.insert(child.id);
    // Collected first, since each removal rewrites the board's list. A connector that already went
    // along with an earlier object is simply not found when its own turn comes.
    QList<QUuid> doomed;
    for (const BoardItem &item : m_boards.boardItemsForBoard(board)) {
        const bool touchesCard = item.isConnector()
                                 && ((item.fromID && children.contains(*item.fromID))
                                     || (item.toID && children.contains(*item.toID)));
        if (item.representsID || touchesCard)
            doomed.append(item.id);
    }
    for (const QUuid &id : doomed)
        removeBoardItems(id, board, true);
    clearBoardPositions({}, board);
}

void BoardEditing::setBoardBackdrop(const std::optional<QString> &backdrop, const QUuid &board)
{
    if (board == m_model.root().id) {
        BinderItem root = m_model.root();
        root.boardBackdrop = backdrop;
        m_model.setRoot(root);
    } else {
        m_model.mutateItem(board, [&backdrop](BinderItem &item) { item.boardBackdrop = backdrop; });
    }
    writeManifest();
}

// Replaces the object at its index, so its place in the stacking order is kept.
void BoardEditing::updateBoardItem(const BoardItem &item, const QUuid &board)
{
    QList<BoardItem> list = m_boards.boardItemsForBoard(board);
    const qsizetype at = indexOf(list, item.id);
    if (at < 0)
        return;
    list[at] = item;
    m_boards.setBoardList(board, list);
    m_boards.saveBoard();
}

void BoardEditing::bringBoardItemToFront(const QUuid &object, const QUuid &board)
{
    QList<BoardItem> list = m_boards.boardItemsForBoard(board);
    const qsizetype at = indexOf(list, object);
    if (at < 0)
        return;
    list.append(list.takeAt(at));
    m_boards.setBoardList(board, list);
    m_boards.saveBoard();
}

void BoardEditing::sendBoardItemToBack(const QUuid &object, const QUuid &board)
{
    QList<BoardItem> list = m_boards.boardItemsForBoard(board);
    const qsizetype at = indexOf(list, object);
    if (at < 0)
        return;
    list.prepend(list.takeAt(at));
    m_boards.setBoardList(board, list);
    m_boards.saveBoard();
}

// Everything but the id and the place is copied, the file name too, so original and copy show one
// file; trashResourceOf checks for such sharing. Connectors are refused.
std::optional<BoardItem> BoardEditing::duplicateBoardItem(const QUuid &object, const QUuid &board)
{
    QList<BoardItem> list = m_boards.boardItemsForBoard(board);
    const qsizetype at = indexOf(list, object);
    if (at < 0 || list[at].isConnector())
        return std::nullopt;
    BoardItem copy = list[at];
    copy.id = UuidText::create();
    copy.x += 16;
    copy.y += 16;
    list.append(copy);
    m_boards.setBoardList(board, list);
    m_boards.saveBoard();
    return copy;
}

// Connectors with an end on the object go with it, so none is left pointing at nothing.
void BoardEditing::removeBoardItems(const QUuid &object, const QUuid &board, bool trashResource)
{
    QList<BoardItem> list = m_boards.boardItemsForBoard(board);
    const qsizetype at = indexOf(list, object);
    if (at < 0)
        return;
    const BoardItem removed = list[at];
    list.removeIf([&object](const BoardItem &item) {
        return item.id == object || (item.isConnector() && (item.fromID == object || item.toID == object));
    });
    // Handed back before trashResourceOf runs, which asks the boards for the paths in use; the
    // removed object must not count among them.
    m_boards.setBoardList(board, list);
    m_boards.saveBoard();
    const bool carriesFile = removed.kind == BoardItem::Kind::Image || removed.kind == BoardItem::Kind::File;
    if (carriesFile && removed.fileName)
        trashResourceOf(*removed.fileName, trashResource);
}

// `trashResource` only decides whether an existing binder item moves to the Trash. A file with no
// item gets a new one there in either case, unless its path has no folder part.
void BoardEditing::trashResourceOf(const QString &path, bool trashResource)
{
    if (m_boards.boardAssetPaths().contains(path))
        return; // another object still shows the file
    for (const auto &[item, depth] : m_model.root().flattened(0)) {
        Q_UNUSED(depth);
        if (!item.isResource || item.fileName != path)
            continue;
        if (trashResource && !m_model.isInTrash(item.id) && m_moveToTrash)
            m_moveToTrash(item.id);
        // The first item with this path settles it, moved or not, so no second item is made for
        // the file.
        return;
    }
    if (!path.contains(u'/'))
        return;
    // The file stays findable: it gets a resource item in the Trash.
    BinderItem resource;
    resource.id = UuidText::create();
    resource.title = QFileInfo(path.section(u'/', -1)).completeBaseName();
    resource.fileName = path;
    resource.isResource = true;
    resource.includeInCompile = false;
    resource.onBoard = false;
    if (!m_model.trashFolder()) {
        BinderItem trash;
        trash.id = UuidText::create();
        trash.title = QStringLiteral("Trash");
        trash.isFolder = true;
        trash.includeInCompile = false;
        trash.onBoard = false;
        BinderItem root = m_model.root();
        root.children.append(trash);
        m_model.setRoot(root);
    }
    // Asked for again, because the folder may only just have been added.
    if (const std::optional<BinderItem> trash = m_model.trashFolder())
        m_model.mutateItem(trash->id, [&resource](BinderItem &folder) { folder.children.append(resource); });
    writeManifest();
}

// Steps along a diagonal by the number of objects and starts over after six: with 8 objects k is
// 2, which gives (124, 116).
QPointF BoardEditing::boardCascadePosition(const QUuid &board) const
{
    const qsizetype k = m_boards.boardItemsForBoard(board).size() % 6;
    return {60.0 + 32.0 * double(k), 60.0 + 28.0 * double(k)};
}

} // namespace velto
