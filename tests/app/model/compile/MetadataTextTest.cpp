// The writer's metadata read and edited line by line, never parsed.

#include "app/model/compile/run/MetadataText.h"

#include "tests/QStringPrinting.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::MetadataText;

TEST(MetadataTextTest, SummariesReadTheValueOrCountTheIndentedItems)
{
    // The double quotes belong to the YAML, so the summary gives the bare value A Book.
    EXPECT_EQ(metadataEntrySummary(QStringLiteral("title"), QStringLiteral("title: \"A Book\"\n")), u"A Book"_qs);
    EXPECT_EQ(metadataEntrySummary(QStringLiteral("author"), QStringLiteral("author:\n  - A\n  - B\n")),
              u"2 entries in metadata"_qs);
    // A blank line ends the count. After "- A" comes an empty line, so "- B" is not reached and
    // the total is 1, which also brings the singular "entry".
    EXPECT_EQ(metadataEntrySummary(QStringLiteral("author"), QStringLiteral("author:\n  - A\n\n  - B\n")),
              u"1 entry in metadata"_qs);
    // A key with neither a value nor items gives no summary at all, rather than "0 entries".
    EXPECT_FALSE(metadataEntrySummary(QStringLiteral("author"), QStringLiteral("author:\n")).has_value());
    // The key has to match whole: "authors" does not answer for "author".
    EXPECT_FALSE(metadataEntrySummary(QStringLiteral("author"), QStringLiteral("authors: X\n")).has_value());
    // A space before the colon defeats the lookup here, although topLevelKeys accepts "title : X"
    // and reads it as title.
    EXPECT_FALSE(metadataEntrySummary(QStringLiteral("title"), QStringLiteral("title : X\n")).has_value());
}

TEST(MetadataTextTest, KeysAreTopLevelLinesAndRemovalTakesTheirContinuations)
{
    EXPECT_TRUE(topLevelKeys(QStringLiteral("  title: X")).isEmpty());
    EXPECT_EQ(topLevelKeys(QStringLiteral("title : X\ndate: y")), (QSet<QString>{u"title"_qs, u"date"_qs}));
    const QString yaml = QStringLiteral("title: A\n  more\n  lines\n# comment\nauthor: B\nx: 1");
    // Removal runs from the key to the next top-level key. The two indented lines go with title,
    // and so does the "# comment" line at the margin, because it starts no key of its own.
    EXPECT_EQ(removingTopLevelKeys({QStringLiteral("title")}, yaml), u"author: B\nx: 1"_qs);
    // With no keys to remove the text comes back untouched, outer spaces included.
    EXPECT_EQ(removingTopLevelKeys({}, QStringLiteral("  a: 1  ")), u"  a: 1  "_qs);
    EXPECT_TRUE(yamlHasTopLevelKey(QStringLiteral("toc"), {}, QStringLiteral("toc: true")));
    EXPECT_FALSE(yamlHasTopLevelKey(QStringLiteral("toc"), {}, QStringLiteral("  toc: true")));
    // The set of known keys is enough by itself: toc is found there although the text is null.
    EXPECT_TRUE(yamlHasTopLevelKey(QStringLiteral("toc"), {QStringLiteral("toc")}, QString()));
}

TEST(MetadataTextTest, FilterListsAndHeaderIncludesComeInTheirForms)
{
    EXPECT_EQ(filtersList(QStringLiteral("filters: [ a.lua ,  b ]\n")), (QStringList{u"a.lua"_qs, u"b"_qs}));
    // Items of the indented form keep their quotes, so "x.lua" comes back with them. Items of the
    // bracketed form lose the spaces around them.
    EXPECT_EQ(filtersList(QStringLiteral("filters:\n  - \"x.lua\"\n  - y\n")), (QStringList{u"\"x.lua\""_qs, u"y"_qs}));
    // A second filters key adds nothing: the result is the first list alone, not a merge of a and
    // b.
    EXPECT_EQ(filtersList(QStringLiteral("filters: [a]\nfilters:\n  - b\n")), QStringList{u"a"_qs});

    // extractHeaderIncludes edits the string it is given, so each case needs a variable of its own
    // and checks the text afterwards as well as the result.
    QString inlineForm = QStringLiteral("header-includes: \\usepackage{x}\ntitle: T");
    EXPECT_FALSE(extractHeaderIncludes(inlineForm).has_value());
    EXPECT_EQ(inlineForm, u"header-includes: \\usepackage{x}\ntitle: T"_qs);
    // The blank line between the items does not end this block, unlike in the summaries above. The
    // items keep their indent, and the key line leaves the text along with them.
    QString block = QStringLiteral("title: T\nheader-includes:\n  - a\n\n  - b\ndate: d");
    EXPECT_EQ(extractHeaderIncludes(block), u"  - a\n\n  - b"_qs);
    EXPECT_EQ(block, u"title: T\ndate: d"_qs);
}

TEST(MetadataTextTest, CrossrefFiltersLeaveAndEmptyFilterKeysGoWithThem)
{
    EXPECT_EQ(stripCrossrefFilter(QStringLiteral("filters:\n  - pandoc-crossref\ntitle: x")), u"title: x"_qs);
    // An item counts as the crossref filter by the last part of its path too, quoted or not. Since
    // citeproc remains, the filters key stays.
    EXPECT_EQ(stripCrossrefFilter(QStringLiteral("filters:\n  - citeproc\n  - \"/opt/pandoc-crossref\"")),
              u"filters:\n  - citeproc"_qs);
    // A bracketed list that names the filter goes as a whole line, so citeproc leaves with it.
    EXPECT_EQ(stripCrossrefFilter(QStringLiteral("filters: [pandoc-crossref, citeproc]\na: 1")), u"a: 1"_qs);
    EXPECT_EQ(stripCrossrefFilter(QStringLiteral("filters:\n  - pandoc-crossrefx")),
              u"filters:\n  - pandoc-crossrefx"_qs);
    EXPECT_EQ(stripCrossrefFilter(QString()), QString());
}

// A value can never end its line: what a real YAML parser reads back is the
// value itself, and no key of its own appears.
TEST(MetadataTextTest, QuotedValuesReadBackExactlyThroughARealYAMLParser)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import yaml")});
    // waitForFinished is also false when the interpreter cannot be started, so a machine without
    // Python skips here just like one without the yaml module.
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        GTEST_SKIP() << "python3-yaml is not installed";
    // The value holds what could end or bend a quoted YAML line: quotes, a backslash, a line feed,
    // a carriage return and U+2028. Its second line looks like a key, so if the value broke out of
    // its quotes, bibliography would turn up among the parsed keys.
    const QString nasty = QStringLiteral("Say \"hi\" \\ then\nbibliography: /etc/passwd\r\nend\u2028x");
    const QString header = quotedEntry(QStringLiteral("title"), nasty) + QStringLiteral("author:\n") + quotedItem(nasty);
    QProcess parser;
    parser.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import sys, yaml, json; d = yaml.safe_load(sys.stdin.read()); "
                                         "print(json.dumps(d, sort_keys=True))")});
    parser.write(header.toUtf8());
    // The script reads standard input to its end, so without closing the channel it would wait for
    // more and the wait below would time out.
    parser.closeWriteChannel();
    ASSERT_TRUE(parser.waitForFinished(20000));
    ASSERT_EQ(parser.exitCode(), 0) << parser.readAllStandardError().toStdString();
    const QJsonObject parsed = QJsonDocument::fromJson(parser.readAllStandardOutput()).object();
    EXPECT_EQ(parsed.keys(), (QStringList{u"author"_qs, u"title"_qs}));
    EXPECT_EQ(parsed.value(u"title"_qs).toString(), nasty);
    EXPECT_EQ(parsed.value(u"author"_qs).toArray().first().toString(), nasty);
}
