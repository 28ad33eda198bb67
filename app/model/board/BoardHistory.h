#pragma once

#include "VeltoCore/model/BoardItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>
#include <utility>

class QUndoStack;

namespace velto {

class ProjectBoards;

// What one edit did to the objects of a board: the objects it removed
// (with where they stood in the list), the ones it added and the ones it
// changed, by identifier. Undone or redone, it touches only those objects,
// so what changed on the board since (another object moved, say) stays.
struct BoardChange {
    QUuid board;
    QList<std::pair<qsizetype, BoardItem>> removed; // index in the list before
    QList<std::pair<qsizetype, BoardItem>> added;   // index in the list after
    QList<std::pair<BoardItem, BoardItem>> changed; // before, after

    static BoardChange between(const QUuid &board, const QList<BoardItem> &before, const QList<BoardItem> &after);
    bool isEmpty() const { return removed.isEmpty() && added.isEmpty() && changed.isEmpty(); }
    // The board's objects now, with the change taken back or made again.
    QList<BoardItem> undoneOn(const QList<BoardItem> &now) const;
    QList<BoardItem> redoneOn(const QList<BoardItem> &now) const;
};

// The undo history of the boards of a window: the board views record each
// edit the writer makes to a board's objects (adding, deleting, moving,
// restyling notes, text boxes, shapes, frames and connectors) as one step,
// and Undo while a board has the keyboard takes the last one back, however
// the binder was rearranged meanwhile (that is the binder's own history).
// Main thread.
class BoardHistory final : public QObject {
    Q_OBJECT
public:
    explicit BoardHistory(ProjectBoards &boards, QObject *parent = nullptr);
    ~BoardHistory() override;

    QUndoStack &stack() const { return *m_stack; }
    void undo();
    void redo();

    // The step of one edit: it notes the board's objects when made and,
    // when finished (or destroyed), records what the edit changed under
    // `action` ("Delete", "Add Note"…). Steps begun inside a step belong
    // to the outer one.
    class Step {
    public:
        Step(BoardHistory &history, const QUuid &board, const QString &action);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;
        void finish();

    private:
        BoardHistory *m_history;
        QUuid m_board;
        QString m_action;
        QList<BoardItem> m_before;
        bool m_outer = false;
    };

    // Forgets every step (another project opened).
    void clear();

private:
    friend class Step;
    friend class BoardChangeCommand;
    void apply(const QUuid &board, const QList<BoardItem> &items);

    ProjectBoards &m_boards;
    QUndoStack *m_stack;
    int m_depth = 0;
};

} // namespace velto
