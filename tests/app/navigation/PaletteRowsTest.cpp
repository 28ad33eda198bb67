#include "app/model/navigation/PaletteRows.h"

#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(PaletteRowsTest, RecentsKeepFiveNewestFirst)
{
    EXPECT_TRUE(PaletteRows::recentTitles(QString()).isEmpty());
    EXPECT_EQ(PaletteRows::recentTitles(u"\nA\n\nB\n"_qs), (QStringList{u"A"_qs, u"B"_qs}));

    QString stored;
    for (const char *title : {"One", "Two", "Three", "Four", "Five"})
        stored = PaletteRows::recordRecent(stored, QString::fromUtf8(title));
    EXPECT_EQ(stored, u"Five\nFour\nThree\nTwo\nOne"_qs);
    EXPECT_EQ(PaletteRows::recordRecent(stored, u"Five"_qs), stored); // already first: unchanged
    EXPECT_EQ(PaletteRows::recordRecent(stored, u"Three"_qs), u"Three\nFive\nFour\nTwo\nOne"_qs);
    EXPECT_EQ(PaletteRows::recordRecent(stored, u"Six"_qs), u"Six\nFive\nFour\nThree\nTwo"_qs);
}

TEST(PaletteRowsTest, RecentGroupWithoutAFilterRankingWithOne)
{
    const QStringList titles = {u"New Document"_qs, u"Go To\u2026"_qs, u"Open: Intro"_qs, u"Duplicate"_qs,
                                u"Go To\u2026"_qs, u"Show Binder"_qs};
    // Nothing stored: no recent group, list order.
    auto plain = PaletteRows::sections(titles, QString(), {});
    EXPECT_TRUE(plain.recent.isEmpty());
    EXPECT_EQ(plain.others, (QList<qsizetype>{0, 1, 2, 3, 4, 5}));

    // A stale title is skipped; a title two commands share shows the first
    // of them under recent and neither below.
    auto recent = PaletteRows::sections(titles, QString(), {u"Show Binder"_qs, u"Gone"_qs, u"Go To\u2026"_qs});
    EXPECT_EQ(recent.recent, (QList<qsizetype>{5, 1}));
    EXPECT_EQ(recent.others, (QList<qsizetype>{0, 2, 3}));
    EXPECT_EQ(recent.at(2), 0);

    // All stored titles stale: the plain list.
    EXPECT_TRUE(PaletteRows::sections(titles, QString(), {u"Gone"_qs}).recent.isEmpty());

    // A filter ranks everything, recents included, without a recent group.
    auto filtered = PaletteRows::sections(titles, u"d"_qs, {u"Duplicate"_qs});
    EXPECT_TRUE(filtered.recent.isEmpty());
    EXPECT_EQ(filtered.others, (QList<qsizetype>{3, 0, 5})); // 1000, then 800, then 600
    EXPECT_EQ(PaletteRows::sections(titles, u" "_qs, {u"Duplicate"_qs}).others.size(), titles.size());
}
