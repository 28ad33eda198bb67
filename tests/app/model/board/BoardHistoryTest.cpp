// What undoing an edit of a board's objects does: it takes back only what
// that edit added, removed and changed, so an object moved since stays
// where it is now, and a deleted object comes back where it stood.

#include "app/model/board/BoardHistory.h"

#include <gtest/gtest.h>

namespace velto::testing {
namespace {

BoardItem historyObject(const char *text, double x = 0)
{
    BoardItem item;
    item.id = QUuid::createUuid();
    item.kind = BoardItem::Kind::Text;
    item.text = QString::fromLatin1(text);
    item.x = x;
    item.width = 100;
    item.height = 60;
    return item;
}

QStringList textsAndPlaces(const QList<BoardItem> &items)
{
    QStringList out;
    for (const BoardItem &item : items)
        out.append(item.text + u'@' + QString::number(item.x));
    return out;
}

TEST(BoardHistoryTest, AChangeTakesBackAndRedoesOnlyItsOwnObjects)
{
    const BoardItem a = historyObject("a"), b = historyObject("b"), c = historyObject("c"), d = historyObject("d");
    BoardItem movedA = a;
    movedA.x = 40;
    // The edit: b deleted, a moved, d added.
    const BoardChange change = BoardChange::between({}, {a, b, c}, {movedA, c, d});
    EXPECT_EQ(change.removed.size(), 1);
    EXPECT_EQ(change.added.size(), 1);
    EXPECT_EQ(change.changed.size(), 1);
    EXPECT_TRUE(BoardChange::between({}, {a, b}, {a, b}).isEmpty());

    // Since then c moved and e was added: both stay through undo and redo.
    BoardItem movedC = c;
    movedC.x = 90;
    const BoardItem e = historyObject("e");
    const QList<BoardItem> undone = change.undoneOn({movedA, movedC, d, e});
    EXPECT_EQ(textsAndPlaces(undone), (QStringList{"a@0", "b@0", "c@90", "e@0"}));
    EXPECT_EQ(textsAndPlaces(change.redoneOn(undone)), (QStringList{"a@40", "c@90", "d@0", "e@0"}));
    // An object brought back that is there already is not doubled.
    EXPECT_EQ(textsAndPlaces(change.undoneOn({a, b, c})), (QStringList{"a@0", "b@0", "c@0"}));
}

} // namespace
} // namespace velto::testing
