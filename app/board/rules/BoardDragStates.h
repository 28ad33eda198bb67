#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BoardItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QUuid>
#include <optional>

namespace velto {

// Several board objects (and, with a frame, cards) dragged together: who
// moves and how far so far, in board units. Each change is announced, so
// only the thin layer that draws the ghosts follows it. Main thread.
class BoardGroupDragState final : public QObject {
    Q_OBJECT
public:
    explicit BoardGroupDragState(QObject *parent = nullptr) : QObject(parent) {}

    const IdSet &ids() const { return m_ids; }
    const QSizeF &offset() const { return m_offset; }
    const IdSet &cardIDs() const { return m_cardIDs; }
    void setIds(const IdSet &ids);
    void setOffset(const QSizeF &offset);
    void setCardIDs(const IdSet &ids);
    // Back to nothing moving: empty sets and no offset.
    void reset();

signals:
    void changed();

private:
    IdSet m_ids;
    QSizeF m_offset{0, 0};
    IdSet m_cardIDs;
};

// The card or object being moved whose connectors follow it, and its live
// translation in board units. Main thread.
class BoardConnectorDrag final : public QObject {
    Q_OBJECT
public:
    explicit BoardConnectorDrag(QObject *parent = nullptr) : QObject(parent) {}

    const std::optional<QUuid> &id() const { return m_id; }
    const QSizeF &offset() const { return m_offset; }
    void setMove(const std::optional<QUuid> &id, const QSizeF &offset);
    void clear() { setMove(std::nullopt, QSizeF(0, 0)); }

signals:
    void changed();

private:
    std::optional<QUuid> m_id;
    QSizeF m_offset{0, 0};
};

namespace GroupDragGhosts {
// Where the members of a group drag will land: the frames (normalised to
// positive size) of the moving objects that are not connectors, in board
// order, then the moving cards that have a frame, each moved by the
// offset. Nothing while no object and no card moves.
QList<QRectF> ghostRects(const BoardGroupDragState &state, const QList<BoardItem> &objects,
                         const IdTable<QRectF> &cardRects);
} // namespace GroupDragGhosts

} // namespace velto
