#include "app/model/bibliography/BibTeXEntryRanges.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

QStringList keysOf(const QString &text)
{
    QStringList keys;
    for (const auto &entry : BibTeXEntryRanges::ranges(text))
        keys.append(entry.key);
    return keys;
}

struct RemovalCase {
    const char *name;
    const char *text;
    QStringList keys;
    const char *expected;
};

} // namespace

TEST(BibTeXEntryRangesTest, EntriesTakeTheirTrailingLineFeeds)
{
    const QString text = QStringLiteral("% header\n@article{a,\n  title = {A {B} C},\n}\n\n\n@book{b, year=2020}\r\n");
    const auto ranges = BibTeXEntryRanges::ranges(text);
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(ranges[0].key, u"a");
    EXPECT_EQ(text.mid(ranges[0].range.location, ranges[0].range.length),
              QStringLiteral("@article{a,\n  title = {A {B} C},\n}\n\n\n"));
    EXPECT_TRUE(ranges[0].balanced);
    // Only line feeds follow an entry out: a carriage return stays.
    EXPECT_EQ(text.mid(ranges[1].range.location, ranges[1].range.length), QStringLiteral("@book{b, year=2020}"));
}

TEST(BibTeXEntryRangesTest, CommentedHeadsAndQuotedHeadsAreNoEntries)
{
    EXPECT_EQ(keysOf(QStringLiteral("% @article{gone,\n@article{kept, note={x}}\n")), QStringList{u"kept"_qs});
    // An "@type{key," inside a field value belongs to the entry around it.
    EXPECT_EQ(keysOf(QStringLiteral("@misc{outer, note = {see @book{inner, p. 3}}}\n@misc{next, t={y}}\n")),
              (QStringList{u"outer"_qs, u"next"_qs}));
}

TEST(BibTeXEntryRangesTest, RemovingKeysCutsOnlyThoseEntries)
{
    const QList<RemovalCase> cases = {
        {"one of two", "@a{x, t={1}}\n\n@a{y, t={2}}\n", {u"x"_qs}, "@a{y, t={2}}\n"},
        {"every occurrence", "@a{x, t={1}}\n@a{y, t={2}}\n@a{x, t={3}}\n", {u"x"_qs}, "@a{y, t={2}}\n"},
        {"no such key", "@a{x, t={1}}\n", {u"zz"_qs}, "@a{x, t={1}}\n"},
        {"commented entry stays", "%@a{x, t={1}}\n@a{x, t={2}}\n", {u"x"_qs}, "%@a{x, t={1}}\n"},
        // A missing closing brace: the entry ends before the next one, less
        // its trailing white space, plus the line feeds that follow.
        {"unbalanced before an entry", "@a{x, t={1},\n  y={2}\n\n@a{y, t={3}}\n", {u"x"_qs}, "@a{y, t={3}}\n"},
        // ... and never takes a comment or a commented-out entry with it.
        {"unbalanced before a comment",
         "@a{x, t={broken,\n  year = 2020\n\n% keep this note\n% @a{old, t={2}}\n@a{y, t={3}}\n", {u"x"_qs},
         "% keep this note\n% @a{old, t={2}}\n@a{y, t={3}}\n"},
        {"unbalanced before a string definition",
         "@a{x, t={broken,\n@string{j = \"Journal\"}\n@a{y, t={3}}\n", {u"x"_qs},
         "@string{j = \"Journal\"}\n@a{y, t={3}}\n"},
        {"unbalanced last entry", "@a{y, t={3}}\n@a{x, t={open\n\n", {u"x"_qs}, "@a{y, t={3}}\n"},
        // Deleting a key quoted inside another entry changes nothing.
        {"quoted head", "@misc{outer, note = {see @book{inner, p. 3}}}\n", {u"inner"_qs},
         "@misc{outer, note = {see @book{inner, p. 3}}}\n"},
        {"entry with a quoted head", "@misc{outer, note = {see @book{inner, p. 3}}}\n\n@a{y, t={3}}\n",
         {u"outer"_qs}, "@a{y, t={3}}\n"},
        // Entries written with parentheses end at the parenthesis that
        // closes them, not at one inside a braced or quoted value.
        {"parenthesised entry", "@book(x, title = {A (B)}, note = \"c)\")\n@a{y, t={3}}\n", {u"x"_qs},
         "@a{y, t={3}}\n"},
        {"parenthesised neighbour stays", "@book(x, t={1})\n\n@book (y, t={2})\n", {u"y"_qs}, "@book(x, t={1})\n\n"},
    };
    for (const RemovalCase &c : cases) {
        const QSet<QString> keys(c.keys.cbegin(), c.keys.cend());
        EXPECT_EQ(BibTeXEntryRanges::removingKeys(QString::fromUtf8(c.text), keys), QString::fromUtf8(c.expected))
            << c.name;
    }
}

TEST(BibTeXEntryRangesTest, RepeatsAfterTheFirstGoAcrossTexts)
{
    QSet<QString> seen;
    EXPECT_EQ(BibTeXEntryRanges::removingRepeats(QStringLiteral("@a{x, t={1}}\n\n@a{x, t={2}}\n\n@a{y, t={3}}\n"),
                                                 seen),
              QStringLiteral("@a{x, t={1}}\n\n@a{y, t={3}}\n"));
    EXPECT_EQ(BibTeXEntryRanges::removingRepeats(QStringLiteral("@a{y, t={4}}\n@a{z, t={5}}\n"), seen),
              QStringLiteral("@a{z, t={5}}\n"));
    EXPECT_EQ(seen, (QSet<QString>{u"x"_qs, u"y"_qs, u"z"_qs}));
}
