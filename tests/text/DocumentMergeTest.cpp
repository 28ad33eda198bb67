/*
 * Covers the three-way merging of documents, with no value standing for a conflict.
 * BibMerge::blocks cuts a bibliography into entries and the text between them, and BibMerge::merge
 * joins two sides entry by entry using the keys. DocumentMerge::merge tries a merge by lines first
 * and turns to the entries only when that fails and the path is a bibliography.
 */
#include "VeltoCore/text/bibliography/BibMerge.h"
#include "VeltoCore/text/bibliography/DocumentMerge.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// No line break follows the closing brace, so each test sets the gaps between entries itself.
QString bibRecord(const QString &key, const QString &title)
{
    return "@article{" + key + ",\n  title = {" + title + "}\n}";
}

const QString a = bibRecord("a", "A");
const QString b = bibRecord("b", "B");
const QString c = bibRecord("c", "C");

} // namespace

TEST(BibMerge, SplitsIntoBlocksThatGiveTheTextBack)
{
    // Mixes real entries with look-alikes: a "@string", an entry behind "%", and a key with a
    // space. These count as surrounding text, so a, b and paren are the only keys. The ")" within
    // quotes must not end the entry opened with a parenthesis.
    const QString text = "% header\n@string{x = \"y\"}\n" + a + "\n\n% @misc{hidden,}\n" + b +
                         "\n@book(paren, title = \"a)b\")\n@misc{has space, x}\ntail";
    const auto split = BibMerge::blocks(text);
    ASSERT_TRUE(split.has_value());
    QString joined;
    QStringList keys;
    for (const BibMerge::Block &block : *split) {
        if (const auto *e = std::get_if<BibMerge::EntryBlock>(&block)) {
            joined += e->text;
            keys << e->key;
        } else {
            joined += std::get<BibMerge::TextBlock>(block).text;
        }
    }
    // The blocks must add up to the input exactly, since a merge writes files back from them.
    EXPECT_EQ(joined, text);
    EXPECT_EQ(keys, (QStringList{"a", "b", "paren"}));

    // A body that never closes, or a stray "}" in one opened by a parenthesis, makes the whole
    // split fail instead of being passed off as text.
    EXPECT_FALSE(BibMerge::blocks("@book{k, title = {open}").has_value());
    EXPECT_FALSE(BibMerge::blocks("text @book{").has_value());
    EXPECT_FALSE(BibMerge::blocks("@book(k, x = a}b)").has_value());
    // Empty input is a success with no blocks, which differs from a failed split.
    EXPECT_EQ(BibMerge::blocks("")->size(), 0);
    // An "@" inside a body is passed over; braces count inside quotes too.
    EXPECT_EQ(BibMerge::blocks("@book{k, note = \"{@x}\"}")->size(), 1);
}

TEST(BibMerge, MergesEntryByEntry)
{
    const QString base = a + "\n\n" + b + "\n";
    struct Case {
        const char *name;
        QString local, remote;
        std::optional<QString> expected;
    };
    // Entries added by both sides are kept, local's first, with a blank line between. Changing an
    // entry the other side deleted, adding one key with two contents, a key used twice within a
    // side and a side that cannot be split all give no result.
    const Case cases[] = {
        {"both add at the end", base + "\n" + c + "\n", base + "\n" + bibRecord("d", "D") + "\n",
         base + "\n" + c + "\n\n" + bibRecord("d", "D") + "\n"},
        {"edits of two entries", bibRecord("a", "A2") + "\n\n" + b + "\n", a + "\n\n" + bibRecord("b", "B2") + "\n",
         bibRecord("a", "A2") + "\n\n" + bibRecord("b", "B2") + "\n"},
        {"edit against delete", bibRecord("a", "A2") + "\n\n" + b + "\n", b + "\n", std::nullopt},
        {"both delete", b + "\n" + "% x\n", b + "\n" + "% x\n", b + "\n% x\n"},
        {"both add one key differently", base + c, base + bibRecord("c", "other"), std::nullopt},
        {"duplicate key", base + a, base + c, std::nullopt},
        {"unterminated side", base + "@misc{z,", base + c, std::nullopt},
    };
    for (const Case &k : cases)
        EXPECT_EQ(BibMerge::merge(base, k.local, k.remote), k.expected) << k.name;
}

TEST(BibMerge, LayoutAndSurroundingText)
{
    const QString base = "% head\n" + a + "\n\n" + b + "\n";
    // Only remote changed the comment: remote's layout, with local's edit in it.
    const QString remote = "% new head\n" + a + "\n\n" + b + "\n";
    // This side leaves the header alone and edits only entry a, so there is no clash with the new
    // comment.
    const QString local = "% head\n" + bibRecord("a", "A2") + "\n\n" + b + "\n";
    EXPECT_EQ(BibMerge::merge(base, local, remote), "% new head\n" + bibRecord("a", "A2") + "\n\n" + b + "\n");
    // Both changed the surrounding text differently.
    EXPECT_EQ(BibMerge::merge(base, "% one\n" + a + "\n\n" + b + "\n", "% two\n" + a + "\n\n" + b + "\n"),
              std::nullopt);
    // Blank lines alone are no change of the surrounding text.
    EXPECT_EQ(BibMerge::merge(base, "% head\n\n\n" + a + "\n\n" + b + "\n", remote),
              "% new head\n" + a + "\n\n" + b + "\n");
    // A dropped entry takes the whitespace gap after it along.
    const QString three = a + "\n\n" + b + "\n\n" + c + "\n";
    EXPECT_EQ(BibMerge::merge(three, a + "\n\n" + c + "\n", a + "\n\n" + b + "\n\n" + bibRecord("c", "C2") + "\n"),
              a + "\n\n" + bibRecord("c", "C2") + "\n");
    // Equal sides short-cut before any splitting.
    EXPECT_EQ(BibMerge::merge("x", "@misc{", "@misc{"), "@misc{");
}

TEST(BibMerge, CrLfFiles)
{
    // The entries have CR LF inside as well, and the merge must carry those over unchanged.
    const QString crlfA = "@article{a,\r\n  title = {A}\r\n}";
    const QString crlfC = "@article{c,\r\n  title = {C}\r\n}";
    const QString base = crlfA + "\r\n";
    // The result ends with CR LF, which is not a line feed here: two are added.
    EXPECT_EQ(BibMerge::merge(base, base + crlfC + "\r\n", base + b + "\r\n"),
              base + crlfC + "\r\n\n\n" + b + "\n");
}

TEST(DocumentMerge, LinesFirstThenBibliographyEntries)
{
    // Each side changes one of two neighbouring lines; the line merge accepts this without an
    // unchanged line between them.
    EXPECT_EQ(DocumentMerge::merge("one\ntwo\n", "one!\ntwo\n", "one\ntwo!\n"), "one!\ntwo!\n");
    const QString base = a + "\n";
    const QString local = base + b + "\n";
    const QString remote = base + c + "\n";
    // Both sides add different lines at the same spot, which a merge by lines cannot settle.
    // Without a path, or with one of another type, it stays a conflict.
    EXPECT_EQ(DocumentMerge::merge(base, local, remote), std::nullopt);
    EXPECT_EQ(DocumentMerge::merge(base, local, remote, QString("notes.md")), std::nullopt);
    // The same three texts merge once the path ends in ".BIB"; case does not matter.
    EXPECT_EQ(DocumentMerge::merge(base, local, remote, QString("Bibliography/refs.BIB")),
              base + b + "\n\n" + c + "\n");
    EXPECT_TRUE(BibMerge::isBibPath("x.bib"));
    // The suffix needs its dot and must belong to the last part of the path, so neither a file
    // named "bib" nor a folder "dir.bib" qualifies.
    EXPECT_FALSE(BibMerge::isBibPath("bib"));
    EXPECT_FALSE(BibMerge::isBibPath("dir.bib/file"));
}
