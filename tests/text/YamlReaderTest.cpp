/*
 * Turns small YAML texts into fields and compares the resulting trees of scalars, lists and maps.
 * The reader handles a subset of YAML: indentation decides nesting, and a line that fits no open
 * level ends the mapping, leaving out what follows while keeping the fields already read. Many
 * tests therefore check the number of fields before looking at a value. The last test uses extreme
 * nesting to show that depth in the input cannot exhaust the call stack.
 */
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using FM = FrontMatter;
using V = FM::Value;

namespace {

QList<FM::Field> read(const QString &yaml)
{
    return FM::parseYAML(yaml);
}

V s(const char *text)
{
    return V::scalar(QString::fromUtf8(text));
}

} // namespace

TEST(YamlReader, ListAtTheKeysIndentationAndMapsInItems)
{
    // The dashes stand at the same column as `authors:` and still belong to it; `title` ends the
    // list because it has no dash. An item's map is aligned with its first key, so after `-
    // name` the next key is expected at column 4.
    const auto fields = read(QStringLiteral("authors:\n- name: A\n  email: a@x\n-   name: B\n    city: P\n"
                                            "- C\ntitle: T"));
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].value,
              V::list({V::map({{QStringLiteral("name"), s("A")}, {QStringLiteral("email"), s("a@x")}}),
                       V::map({{QStringLiteral("name"), s("B")}, {QStringLiteral("city"), s("P")}}), s("C")}));
    EXPECT_EQ(fields[1], (FM::Field{QStringLiteral("title"), s("T")}));
}

TEST(YamlReader, ShallowerEntryEndsAWideItem)
{
    // `k` sits at column 6 and `j` at column 4, deeper than the dash but too shallow for the
    // item's map. Reading stops there, so `b` is not returned either.
    const auto fields = read(QStringLiteral("a:\n  -   k: 1\n    j: 2\nb: 3"));
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0].value, V::list({V::map({{QStringLiteral("k"), s("1")}})}));
}

TEST(YamlReader, ContinuationOfAnInlineValueEndsTheMapping)
{
    // A value that starts on the key's line takes no continuation: `two` ends the mapping and `b`
    // is never reached.
    const auto fields = read(QStringLiteral("a: one\n  two\nb: 3"));
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0].value, s("one"));
}

TEST(YamlReader, MultiLinePlainScalarOrNestedMap)
{
    // The first indented line decides. `First line` is no pair, so the whole block is text joined
    // with spaces, even though `second: line` looks like one.
    auto fields = read(QStringLiteral("abstract:\n  First line\n  second: line\nnext: x"));
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].value, s("First line second: line"));

    fields = read(QStringLiteral("journal:\n  name: J\n  volume: 2"));
    EXPECT_EQ(fields[0].value, V::map({{QStringLiteral("name"), s("J")}, {QStringLiteral("volume"), s("2")}}));
}

TEST(YamlReader, BlockScalars)
{
    auto fields = read(QStringLiteral("a: |\n    one\n      two\n    # not a comment\nb: >\n  x\n  y\n\n  z\n"
                                      "c: |+\n  keep\n\n\nd: |-\n  strip\n"));
    ASSERT_EQ(fields.size(), 4);
    // The first body line sets the indentation to strip, here 4, so `two` at 6 keeps two spaces.
    EXPECT_EQ(fields[0].value, s("one\n  two\n# not a comment"));
    // Folding joins x and y with a space, and the blank line before z becomes a line feed.
    EXPECT_EQ(fields[1].value, s("x y\nz"));
    EXPECT_EQ(fields[2].value, s("keep\n"));
    EXPECT_EQ(fields[3].value, s("strip"));
}

TEST(YamlReader, FlowCollections)
{
    auto fields = read(QStringLiteral("k: [a, 'b, c', [d, e]] # note\nm: {x: 1, bare}\nq: \"a: b\""));
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0].value, V::list({s("a"), s("b, c"), V::list({s("d"), s("e")})}));
    // `bare` has no colon and is left out of the map.
    EXPECT_EQ(fields[1].value, V::map({{QStringLiteral("x"), s("1")}}));
    EXPECT_EQ(fields[2].value, s("a: b"));

    fields = read(QStringLiteral("k: [a,\n  b]\nn: 1"));
    ASSERT_EQ(fields.size(), 1);
    // Flow lists are read from a single line; without its closing bracket the value stays plain
    // text, and the indented `b]` ends the mapping before `n`.
    EXPECT_EQ(fields[0].value, s("[a,"));

    fields = read(QStringLiteral("l:\n  - \"x: y\"\n  - [ ]"));
    EXPECT_EQ(fields[0].value, V::list({s("x: y"), V::list({})}));
}

TEST(YamlReader, EmptyValues)
{
    const auto fields = read(QStringLiteral("a: ~\nb: Null\nc:\nd: x"));
    ASSERT_EQ(fields.size(), 4);
    // Null in its different spellings and a missing value all become the empty scalar, so callers
    // cannot tell them apart.
    EXPECT_EQ(fields[0].value, s(""));
    EXPECT_EQ(fields[1].value, s(""));
    EXPECT_EQ(fields[2].value, s(""));
    EXPECT_EQ(fields[3].value, s("x"));
}

TEST(YamlReader, TopLevelThatIsNotAMappingGivesNoFields)
{
    EXPECT_TRUE(read(QStringLiteral("- a\n- b")).isEmpty());
    EXPECT_TRUE(read(QStringLiteral("just words")).isEmpty());
    EXPECT_TRUE(read(QString()).isEmpty());
    // Fence lines are blank to the reader; tabs are two spaces.
    const auto fields = read(QStringLiteral("---\na:\n\tb: 1\n---"));
    EXPECT_EQ(fields[0].value, V::map({{QStringLiteral("b"), s("1")}}));
}

TEST(YamlReader, DeepNestingNeverExhaustsTheStack)
{
    // One nested call per bracket would need 200000 frames. Only the field count is checked, since
    // reaching the assertion is the main point.
    const QString brackets = QStringLiteral("k: ") + QString(200000, u'[') + QString(200000, u']');
    const auto flow = read(brackets);
    ASSERT_EQ(flow.size(), 1);

    // Each dash is one column deeper than the last, from 1 to 4999, with the leaf at 5000, so
    // every item holds the next list.
    QString stairs = QStringLiteral("k:\n");
    for (int i = 1; i < 5000; ++i)
        stairs += QString(i, u' ') + QStringLiteral("-\n");
    stairs += QString(5000, u' ') + QStringLiteral("leaf\n");
    const auto lists = read(stairs);
    ASSERT_EQ(lists.size(), 1);
    EXPECT_TRUE(lists[0].value.isList());

    QString maps;
    for (int i = 0; i < 5000; ++i)
        maps += QString(i, u' ') + QStringLiteral("k%1:\n").arg(i);
    const auto nested = read(maps);
    ASSERT_EQ(nested.size(), 1);
    EXPECT_FALSE(nested[0].value.text().isEmpty());
}
