// The common ends of two texts, found a block at a time, are the ends a
// unit-by-unit comparison finds, wherever the first difference lies; what
// the caller says it knows is not read again.
#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/foundation/TextDifference.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

qsizetype plainPrefix(QStringView a, QStringView b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

qsizetype plainSuffix(QStringView a, QStringView b, qsizetype limit)
{
    qsizetype i = 0;
    while (i < limit && a[a.size() - 1 - i] == b[b.size() - 1 - i])
        ++i;
    return i;
}

qsizetype unitsRead = 0;

void countUnits(const char *, qsizetype units)
{
    unitsRead += units;
}

} // namespace

TEST(TextDifferenceTest, EndsAreFoundWhereverTheTextsFirstDiffer)
{
    const QString base = QStringLiteral("The tide came in slowly.\n").repeated(900); // 22,500 units
    // Around the block sizes the comparison grows through, and at the ends.
    for (const qsizetype at : {0, 1, 15, 16, 17, 47, 48, 1000, 8191, 8192, 8193, 16400, 22498, 22499}) {
        for (const qsizetype removed : {0, 1, 3}) {
            QString edited = base;
            edited.replace(at, std::min(removed, base.size() - at), QStringLiteral("X"));
            const qsizetype prefix = TextDifference::commonPrefix(base, edited);
            ASSERT_EQ(prefix, plainPrefix(base, edited)) << at;
            const qsizetype limit = std::min(base.size(), edited.size()) - prefix;
            ASSERT_EQ(TextDifference::commonSuffix(base, edited, limit), plainSuffix(base, edited, limit)) << at;
            // Known ends give the same answer.
            ASSERT_EQ(TextDifference::commonPrefix(base, edited, std::max<qsizetype>(0, at - 5)), prefix) << at;
            ASSERT_EQ(TextDifference::commonSuffix(base, edited, limit, limit / 2), plainSuffix(base, edited, limit)) << at;
        }
    }
    EXPECT_EQ(TextDifference::commonPrefix(base, base), base.size());
    EXPECT_EQ(TextDifference::commonPrefix(QString(), base), 0);
    EXPECT_EQ(TextDifference::commonSuffix(base, QStringLiteral("slowly.\n"), 100), 8);
}

TEST(TextDifferenceTest, WhatIsKnownIsNotRead)
{
    const QString base = QStringLiteral("abcdefghij").repeated(20'000);
    QString edited = base;
    edited.insert(100'000, u'!');
    unitsRead = 0;
    ScanProbe::setListener(&countUnits);
    const qsizetype prefix = TextDifference::commonPrefix(base, edited, 99'990);
    const qsizetype suffix = TextDifference::commonSuffix(base, edited, base.size() - prefix, 99'990);
    ScanProbe::setListener(nullptr);
    EXPECT_EQ(prefix, 100'000);
    EXPECT_EQ(suffix, 100'000);
    EXPECT_LT(unitsRead, 100);

    // Ends that name other texts are not ends of these.
    const KnownEnds known{base, edited, 100'000, 100'000};
    EXPECT_TRUE(known.relate(base, edited));
    EXPECT_FALSE(known.relate(QString(base.constData(), base.size()), edited));
    EXPECT_FALSE((KnownEnds{base, edited, 100'001, 100'000}.relate(base, edited)));
}
