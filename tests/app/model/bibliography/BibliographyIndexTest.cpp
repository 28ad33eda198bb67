/*
 * Builds an index from hand-made entries and checks how it treats repeated keys and entries that
 * look alike. Both tests pass a list to BibliographyIndex::build and read the resulting tables.
 */
#include "app/model/bibliography/BibliographyIndex.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(BibliographyIndexTest, FirstEntryOfAKeyWinsAndRepeatsAreCounted)
{
    const QList<BibEntry> loaded = {
        BibEntry(u"a"_qs, u"article"_qs, u"First"_qs, u"Doe, Jane"_qs, u"2020"_qs),
        BibEntry(u"b"_qs, u"book"_qs),
        BibEntry(u"a"_qs, u"article"_qs, u"Second"_qs),
        BibEntry(u"a"_qs, u"misc"_qs),
        BibEntry(u"b"_qs, u"misc"_qs),
    };
    const BibliographyIndex index = BibliographyIndex::build(loaded);
    // Keys keep the order of their first appearance, and a later entry under the same key changes
    // neither title nor type.
    EXPECT_EQ(index.keys, (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(index.entries.first().title, u"First"_qs);
    // The number counts all occurrences, the first included: a stands three times in the list, b
    // twice.
    EXPECT_EQ(index.duplicateCounts, (QMap<QString, int>{{u"a"_qs, 3}, {u"b"_qs, 2}}));
    // No summary where the one-line description is the key itself.
    EXPECT_EQ(index.summaries.value(u"a"_qs), u"Doe (2020) First"_qs);
    EXPECT_FALSE(index.summaries.contains(u"b"_qs));
}

TEST(BibliographyIndexTest, SimilarEntriesShareTitleOfNineCharactersAndYear)
{
    // Case and punctuation do not matter for titles, so the three long ones are alike. Eight
    // letters are too few to compare, nine are enough.
    const QList<BibEntry> loaded = {
        BibEntry(u"long1"_qs, u"article"_qs, u"On Markup, Again!"_qs, {}, u"2021"_qs),
        BibEntry(u"long2"_qs, u"article"_qs, u"on markup again"_qs, {}, u"2021"_qs),
        BibEntry(u"long3"_qs, u"article"_qs, u"ON-MARKUP again"_qs, {}, u"2021"_qs),
        BibEntry(u"otherYear"_qs, u"article"_qs, u"On Markup Again"_qs, {}, u"2022"_qs),
        BibEntry(u"eight1"_qs, u"article"_qs, u"Abcdefgh"_qs, {}, u"2020"_qs),
        BibEntry(u"eight2"_qs, u"article"_qs, u"abcdefgh"_qs, {}, u"2020"_qs),
        BibEntry(u"nine1"_qs, u"article"_qs, u"Abcdefghi"_qs),
        BibEntry(u"nine2"_qs, u"article"_qs, u"abcdefghi"_qs),
    };
    const BibliographyIndex index = BibliographyIndex::build(loaded);
    // An entry never lists itself, and the others follow in list order.
    EXPECT_EQ(index.similarKeys.value(u"long1"_qs), (QStringList{u"long2"_qs, u"long3"_qs}));
    EXPECT_EQ(index.similarKeys.value(u"long3"_qs), (QStringList{u"long1"_qs, u"long2"_qs}));
    EXPECT_FALSE(index.similarKeys.contains(u"otherYear"_qs));
    EXPECT_FALSE(index.similarKeys.contains(u"eight1"_qs));
    // A missing year counts as empty on both sides.
    EXPECT_EQ(index.similarKeys.value(u"nine1"_qs), QStringList{u"nine2"_qs});
    // Three long titles and two of nine letters; entries without a match have no key at all.
    EXPECT_EQ(index.similarKeys.size(), 5);
}
