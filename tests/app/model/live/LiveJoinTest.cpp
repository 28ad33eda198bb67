#include "app/model/live/LiveCoEditing.h"

#include "VeltoCore/text/review/CriticMarkup.h"

#include <gtest/gtest.h>

using namespace velto;

// A writer came back to a chapter another hand had commented on and
// suggested in while the writer was away; the ordinary push took that to
// the server, and the room's first text has not taken it in yet, but holds
// a suggestion of its own on the same word. A diff finds the push's marks
// and author ("}{>>", "Claude") in the room's construct, which is no sign
// that the room took the push in: the join keeps the push's words, and
// the room's suggestion stands beside the push's highlight, never inside it.
TEST(LiveJoin, APushWhoseConstructsTheRoomLacksIsKeptBesideTheRoomsOwn)
{
    const QString base = QStringLiteral("Nobody met her. She had expected that, the way cold water stings.\n");
    const QString pushed = QStringLiteral("X {==Nobody==}{>>Claude (2024-05-06 12:00): Why?<<} met her. She had expected "
                                          "that, the way {~~cold~>Y~~}{>>@Claude<<} water stings.\n");
    QString local = pushed;
    local.replace(QStringLiteral("expected"), QStringLiteral("expecte"));
    const QString remote = QStringLiteral("{~~Nobody~>Z~~}{>>@Claude<<} met her. She had expected that, the way cold "
                                          "water stings.\n");
    const QString joined = joinCarriedOn(base, pushed, local, remote, QStringLiteral("Draft/chapter.md"));
    for (const QString &kept : {QStringLiteral("X "), QStringLiteral("Why?"), QStringLiteral("{~~cold~>Y~~}"),
                               QStringLiteral("~>Z~~}"), QStringLiteral("expecte ")})
        EXPECT_TRUE(joined.contains(kept)) << kept.toStdString() << " in " << joined.toStdString();
    for (const CriticMarkup::Span &span : CriticMarkup::spans(joined))
        EXPECT_EQ(span.depth, 0) << joined.toStdString();
    EXPECT_EQ(CriticMarkup::orphanDelimiterRanges(joined), QList<TextRange>()) << joined.toStdString();
    for (const QChar key : {u'X', u'Y', u'Z'})
        EXPECT_EQ(joined.count(key), 1) << joined.toStdString();
}
