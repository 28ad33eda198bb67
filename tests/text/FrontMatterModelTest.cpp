/*
 * Checks the model that parse builds from YAML. Known keys fill the title, author, affiliation and
 * keyword members, other fields go to extra, and sourceFields keeps the entries as they were read.
 * Author affiliations are matched against top-level definitions by id, and numberedAffiliations
 * then collects the distinct display texts. The remaining tests cover the Value and Affiliation
 * helpers and the split of a document into model and body.
 */
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using FM = FrontMatter;

TEST(FrontMatterModel, TitleFieldsAndKeywords)
{
    // For a repeated title or subtitle the last entry wins even when it is empty, so '' clears S.
    // Keywords add up across entries instead: the scalar is cut at commas, blanks are dropped, and
    // the later x and y are appended.
    const FM fm = FM::parse(QStringLiteral("title: First\ntitle: Second\nsubtitle: S\nsubtitle: ''\n"
                                           "keywords: a, b,, c \nkeyword: [x, '']\nkeyword: y\ninstitution: I"));
    EXPECT_EQ(fm.title, QStringLiteral("Second"));
    EXPECT_FALSE(fm.subtitle);
    EXPECT_EQ(fm.keywords, (QStringList{"a", "b", "c", "x", "y"}));
    ASSERT_EQ(fm.extra.size(), 1);
    EXPECT_EQ(fm.extra[0].key, QStringLiteral("institution"));
    // Repeated keys are counted one by one here: two titles, two subtitles, three keyword entries
    // and institution make 8.
    EXPECT_EQ(fm.sourceFields.size(), 8);
}

TEST(FrontMatterModel, AuthorNames)
{
    // A scalar author stays one name, with no split at "and". Both author keys feed the same list.
    // An empty name falls back to the first and last parts, and the entry with just a city is
    // dropped because it yields no name.
    const FM fm = FM::parse(QStringLiteral("author: Ann and Bob\nauthors:\n  - given: Ada\n    family: Lovelace\n"
                                           "  - name: ''\n    first: X\n    last: Y\n  - surname: Solo\n"
                                           "  - city: Nowhere\n  - Plain"));
    QStringList names;
    for (const auto &a : fm.authors)
        names.append(a.name);
    EXPECT_EQ(names, (QStringList{"Ann and Bob", "Ada Lovelace", "X Y", "Solo", "Plain"}));
}

TEST(FrontMatterModel, OrcidEmailAndCorresponding)
{
    // The orcid.org prefix is cut for http and https, with or without www, while the ftp form
    // stays whole. Yes and 1 count as true for corresponding, but y does not.
    const FM fm = FM::parse(QStringLiteral(
        "author:\n"
        "  - name: A\n    orcid: https://orcid.org/0000-0001\n    corresponding: Yes\n    email: a@x\n"
        "  - name: B\n    orcid: http://www.orcid.org/0000-0002\n    corresponding: 1\n"
        "  - name: C\n    orcid: ftp://orcid.org/0003\n    corresponding: y\n"
        "  - name: D\n    orcid: https://www.orcid.org/0004\n"));
    ASSERT_EQ(fm.authors.size(), 4);
    EXPECT_EQ(fm.authors[0].orcid, QStringLiteral("0000-0001"));
    EXPECT_EQ(fm.authors[1].orcid, QStringLiteral("0000-0002"));
    EXPECT_EQ(fm.authors[2].orcid, QStringLiteral("ftp://orcid.org/0003"));
    EXPECT_EQ(fm.authors[3].orcid, QStringLiteral("0004"));
    EXPECT_TRUE(fm.authors[0].corresponding);
    EXPECT_TRUE(fm.authors[1].corresponding);
    EXPECT_FALSE(fm.authors[2].corresponding);
    EXPECT_FALSE(fm.authors[3].corresponding);
    EXPECT_EQ(fm.authors[0].email, QStringLiteral("a@x"));
    EXPECT_FALSE(fm.authors[1].email);
}

TEST(FrontMatterModel, KnownAffiliationsDefinedAfterTheAuthors)
{
    // The definitions come last, so ids can be resolved only after the whole block is read. Ids
    // match without regard to case: AFF1 finds aff1. A map with a ref starts from the known entry
    // and adds its own members, here the city.
    const FM fm = FM::parse(QStringLiteral(
        "author:\n"
        "  - name: A\n    affiliation: AFF1\n"
        "  - name: B\n    affiliations:\n      - ref: aff1\n        city: Paris\n"
        "  - name: C\n    affiliation: Unknown Lab\n"
        "affiliations:\n  - id: aff1\n    name: Univ\n"));
    ASSERT_EQ(fm.authors.size(), 3);
    FM::Affiliation univ;
    univ.id = QStringLiteral("aff1");
    univ.name = QStringLiteral("Univ");
    EXPECT_EQ(fm.authors[0].affiliations, QList<FM::Affiliation>{univ});
    FM::Affiliation paris = univ;
    paris.city = QStringLiteral("Paris");
    EXPECT_EQ(fm.authors[1].affiliations, QList<FM::Affiliation>{paris});
    EXPECT_EQ(fm.authors[2].affiliation(), QStringLiteral("Unknown Lab"));
    // Entries are told apart by display text, so the same id with an added city gets a number of
    // its own.
    EXPECT_EQ(fm.numberedAffiliations(), (QStringList{"Univ", "Univ, Paris", "Unknown Lab"}));
}

TEST(FrontMatterModel, SingleMapTopLevelAffiliationIsNotKnown)
{
    // A top-level affiliation written as one map, not a list, does not register its id. The
    // author's a1 is then taken as a plain name.
    const FM fm = FM::parse(QStringLiteral("affiliation:\n  id: a1\n  name: U\nauthor:\n  - name: A\n    affiliation: a1"));
    ASSERT_EQ(fm.authors.size(), 1);
    EXPECT_EQ(fm.authors[0].affiliations[0].name, QStringLiteral("a1"));
    EXPECT_FALSE(fm.authors[0].affiliations[0].id);
}

TEST(FrontMatterModel, AffiliationDisplayAndValueText)
{
    FM::Affiliation a;
    a.name = QStringLiteral("Univ");
    a.department = QStringLiteral("Dept");
    a.url = QStringLiteral("http://x");
    // The department comes before the name, and the url is not part of the display text.
    EXPECT_EQ(a.display(), QStringLiteral("Dept, Univ"));
    EXPECT_EQ(FM::Affiliation().display(), QString());

    // Nested lists are flattened into one comma-separated text, and a map member is written as
    // key: value.
    const auto v = FM::Value::list({FM::Value::scalar("a"),
                                    FM::Value::list({FM::Value::scalar("b"), FM::Value::scalar("c")}),
                                    FM::Value::map({{"k", FM::Value::scalar("v")}})});
    EXPECT_EQ(v.text(), QStringLiteral("a, b, c, k: v"));
    EXPECT_EQ(FM::Value::scalar(QString()).items().size(), 0);
    // Member lookup ignores the case of the key.
    EXPECT_EQ(FM::Value::map({{"Key", FM::Value::scalar("1")}}).member("KEY")->text(), QStringLiteral("1"));
}

TEST(FrontMatterModel, EmptinessAndSplit)
{
    // Emptiness concerns the title page fields, so a block holding just settings still counts as
    // empty. A top-level list gives a model equal to a default one.
    EXPECT_TRUE(FM::parse(QStringLiteral("lang: en\ntoc: true")).isEmpty());
    EXPECT_TRUE(FM::parse(QStringLiteral("- a")).isEmpty());
    EXPECT_EQ(FM::parse(QStringLiteral("- a")), FM());

    auto [fm, body] = FM::split(QStringLiteral("---\ntitle: T\n---\nBody"));
    ASSERT_TRUE(fm);
    EXPECT_EQ(fm->title, QStringLiteral("T"));
    EXPECT_EQ(body, QStringLiteral("Body"));
    std::tie(fm, body) = FM::split(QStringLiteral("No front matter"));
    EXPECT_FALSE(fm);
    EXPECT_EQ(body, QStringLiteral("No front matter"));

    // Empty affiliation text adds no affiliation, so callers can pass it without creating a blank
    // entry.
    const auto author = FM::Author::make(QStringLiteral("N"), QStringLiteral(""));
    EXPECT_TRUE(author.affiliations.isEmpty());
    EXPECT_EQ(FM::Author::make(QStringLiteral("N"), QStringLiteral("L")).affiliation(), QStringLiteral("L"));
}
