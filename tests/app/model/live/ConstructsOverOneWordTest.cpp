#include "app/model/live/ConstructsOverOneWord.h"

#include <gtest/gtest.h>

using namespace velto;

// The room's text read back as the writer's comment on "stone" joined key
// by key with another writer's suggestion for it: the suggestion comes out
// whole, with whose keys came first. Where the other's keys are there only
// in part, the writer's marks went, or the writer's change is more than
// marks around one stretch, nothing is read, so nothing is written over it.
TEST(ConstructsOverOneWordTest, ReadsBackTheOtherWritersConstructOnlyFromAWholeJoinOfBoth)
{
    const QString base = QStringLiteral("The key was under the third stone. A stone wall.\n");
    const QString mine = QString(base).replace(28, 5, QStringLiteral("{==stone==}{>>Why?<<}"));
    const QString theirs = QString(base).replace(28, 5, QStringLiteral("{~~stone~>\u8E01~~}{>>@C<<}"));
    const auto room = [&](const QString &over) { return QString(base).replace(28, 5, over); };
    const struct {
        const char *name;
        QString mine, shared;
        std::optional<bool> mineFirst; // nothing: nothing read
    } cases[] = {
        {"the writer's keys first", mine, room(QStringLiteral("{=={~~stone==}{>>Why?<<}~>\u8E01~~}{>>@C<<}")), true},
        {"theirs first", mine, room(QStringLiteral("{~~{==stone~>\u8E01~~}{>>@C<<}==}{>>Why?<<}")), false},
        {"their remark not all there yet", mine, room(QStringLiteral("{=={~~stone==}{>>Why?<<}~>\u8E01~~}{>>@")), {}},
        {"the writer's closing marks went", mine, room(QStringLiteral("{~~{==stone~>\u8E01~~}{>>@C<<}")), {}},
        {"the writer's change reaches past the word",
         QString(mine).replace(QStringLiteral("The key"), QStringLiteral("A key")),
         room(QStringLiteral("{=={~~stone==}{>>Why?<<}~>\u8E01~~}{>>@C<<}")).replace(QStringLiteral("The key"),
                                                                                  QStringLiteral("A key")),
         {}},
    };
    for (const auto &c : cases) {
        const std::optional<ConstructsOverOneWord::OtherWriters> read =
            ConstructsOverOneWord::othersOverTheSameWord(base, c.mine, c.shared);
        ASSERT_EQ(read.has_value(), c.mineFirst.has_value())
            << c.name << ": " << (read ? read->text.toStdString() : std::string());
        if (read) {
            EXPECT_EQ(read->text, theirs) << c.name;
            EXPECT_EQ(read->mineFirst, *c.mineFirst) << c.name;
        }
    }
}
