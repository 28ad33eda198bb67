#pragma once

#include "VeltoCore/model/BoardItem.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

// The board side file: every freeform board's objects, keyed by the binder
// container that shows the board. Compact JSON: one array alternating a
// container identifier and that board's list of objects. The functions take
// and give bytes; callers do the file and network work.
namespace velto::BoardSidecar {

using BoardMap = QMap<QUuid, QList<BoardItem>>;

const QString &fileName();   // ".velto-board.json"
const QString &serverPath(); // "_velto/board.veltoboard"

// Absent when the bytes are not a readable board file; one bad object loses
// the whole file.
std::optional<BoardMap> decode(const QByteArray &bytes);
// Absent when a number is not finite.
std::optional<QByteArray> encode(const BoardMap &boards);
// Union by object identifier: A's lists, then B's objects that A lacks.
BoardMap unionOf(const BoardMap &first, const BoardMap &second);
bool boardsEqual(const BoardMap &a, const BoardMap &b);

struct Reconciliation {
    enum class Kind { Adopt, Push, AdoptAndPush, Nothing };
    Kind kind = Kind::Nothing;
    QByteArray bytes;
    friend bool operator==(const Reconciliation &, const Reconciliation &) = default;
};

// Settles the local board against the cloud copy and the last agreed base.
Reconciliation reconcile(const std::optional<QByteArray> &server, const std::optional<QByteArray> &local,
                         const std::optional<QByteArray> &base);

} // namespace velto::BoardSidecar
