/*
 * Records edits to a board as differences between two copies of its object list and replays them
 * through a QUndoStack. An outermost Step copies the list when made; on finishing it compares that
 * copy with the list as it then stands and pushes a command if anything differs. The edit
 * therefore has to happen while the Step is open. Undo and redo rework the board's current list
 * rather than restore the copy, then hand the result to apply, which stores and saves it. Nested
 * steps share one depth counter and push nothing themselves.
 */
#include "app/model/board/BoardHistory.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/board/ProjectBoards.h"

#include <QHash>
#include <QSet>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

namespace velto {

namespace {

IdTable<qsizetype> indexByID(const QList<BoardItem> &items)
{
    IdTable<qsizetype> index;
    for (qsizetype i = 0; i < items.size(); ++i)
        index.insert(items.at(i).id, i);
    return index;
}

// Takes out the objects with these identifiers.
void removeIDs(QList<BoardItem> &items, const QList<std::pair<qsizetype, BoardItem>> &gone)
{
    IdSet ids;
    for (const auto &[index, item] : gone)
        ids.insert(item.id);
    items.removeIf([&](const BoardItem &item) { return ids.contains(item.id); });
}

// Puts the objects back where they stood, the earliest first, unless one
// of the same identifier is there already.
void insertAt(QList<BoardItem> &items, QList<std::pair<qsizetype, BoardItem>> placed)
{
    // Each index counts the objects before it, so the lower ones must be back first. With B (1)
    // and C (2) gone from A B C D, A D becomes A B D, then A B C D; C first would give A B D C.
    std::sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[index, item] : placed) {
        const bool present =
            std::any_of(items.cbegin(), items.cend(), [&](const BoardItem &each) { return each.id == item.id; });
        // The list may have become shorter since the index was recorded; clamping then puts the
        // object at the end.
        if (!present)
            items.insert(std::clamp<qsizetype>(index, 0, items.size()), item);
    }
}

// Gives the objects these values where they still are.
void replaceValues(QList<BoardItem> &items, const QList<BoardItem> &values)
{
    for (const BoardItem &value : values) {
        for (BoardItem &item : items) {
            if (item.id == value.id)
                item = value;
        }
    }
}

} // namespace

// Objects are matched by identifier and compared by value. An index that merely shifted is not
// recorded, so a pure change of order leaves the change empty.
BoardChange BoardChange::between(const QUuid &board, const QList<BoardItem> &before, const QList<BoardItem> &after)
{
    BoardChange change;
    change.board = board;
    const IdTable<qsizetype> beforeIndex = indexByID(before);
    const IdTable<qsizetype> afterIndex = indexByID(after);
    for (qsizetype i = 0; i < before.size(); ++i) {
        const BoardItem &item = before.at(i);
        const auto kept = afterIndex.constFind(item.id);
        if (kept == afterIndex.cend())
            change.removed.append({i, item});
        else if (!(after.at(*kept) == item))
            change.changed.append({item, after.at(*kept)});
    }
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (!beforeIndex.contains(after.at(i).id))
            change.added.append({i, after.at(i)});
    }
    return change;
}

QList<BoardItem> BoardChange::undoneOn(const QList<BoardItem> &now) const
{
    QList<BoardItem> items = now;
    // The added objects leave before the removed ones return, because the indexes of the removed
    // ones count positions in a list without the added ones. redoneOn mirrors this.
    removeIDs(items, added);
    QList<BoardItem> earlier;
    for (const auto &[before, after] : changed)
        earlier.append(before);
    replaceValues(items, earlier);
    insertAt(items, removed);
    return items;
}

QList<BoardItem> BoardChange::redoneOn(const QList<BoardItem> &now) const
{
    QList<BoardItem> items = now;
    removeIDs(items, removed);
    QList<BoardItem> later;
    for (const auto &[before, after] : changed)
        later.append(after);
    replaceValues(items, later);
    insertAt(items, added);
    return items;
}

// One recorded step on the stack: made when the edit is done already, so
// its first redo does nothing.
class BoardChangeCommand final : public QUndoCommand {
public:
    BoardChangeCommand(BoardHistory &history, BoardChange change, const QString &action)
        : QUndoCommand(action), m_history(history), m_change(std::move(change))
    {
    }

    void undo() override
    {
        m_history.apply(m_change.board, m_change.undoneOn(m_history.m_boards.boardItemsForBoard(m_change.board)));
    }

    void redo() override
    {
        // QUndoStack::push calls redo at once, when the board already holds the edit; only later
        // calls have work to do.
        if (std::exchange(m_firstRedo, false))
            return;
        m_history.apply(m_change.board, m_change.redoneOn(m_history.m_boards.boardItemsForBoard(m_change.board)));
    }

private:
    BoardHistory &m_history;
    BoardChange m_change;
    bool m_firstRedo = true;
};

BoardHistory::BoardHistory(ProjectBoards &boards, QObject *parent)
    : QObject(parent), m_boards(boards), m_stack(new QUndoStack(this))
{
}

BoardHistory::~BoardHistory() = default;

void BoardHistory::undo()
{
    m_stack->undo();
}

void BoardHistory::redo()
{
    m_stack->redo();
}

void BoardHistory::clear()
{
    m_stack->clear();
}

void BoardHistory::apply(const QUuid &board, const QList<BoardItem> &items)
{
    // An undo that finds nothing left to alter neither stores nor saves the board.
    if (items == m_boards.boardItemsForBoard(board))
        return;
    m_boards.setBoardList(board, items);
    m_boards.saveBoard();
}

BoardHistory::Step::Step(BoardHistory &history, const QUuid &board, const QString &action)
    : m_history(&history), m_board(board), m_action(action), m_outer(history.m_depth++ == 0)
{
    // Only the outermost step needs the list from before; inner ones leave m_before empty.
    if (m_outer)
        m_before = history.m_boards.boardItemsForBoard(board);
}

BoardHistory::Step::~Step()
{
    finish();
}

void BoardHistory::Step::finish()
{
    if (!m_history)
        return;
    // Clearing m_history makes a second call do nothing, so the destructor can follow an explicit
    // finish without lowering the depth twice.
    BoardHistory &history = *std::exchange(m_history, nullptr);
    --history.m_depth;
    if (!m_outer)
        return;
    BoardChange change = BoardChange::between(m_board, m_before, history.m_boards.boardItemsForBoard(m_board));
    // The stack owns the command from here on.
    if (!change.isEmpty())
        history.m_stack->push(new BoardChangeCommand(history, std::move(change), m_action));
}

} // namespace velto
