/*
 * Checks which keys previewSettings lists, namely the fields whose content the title page does not
 * already show in full. The helper parses YAML and collects the listed keys in order, so an empty
 * list means nothing was left over.
 */
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using FM = FrontMatter;

namespace {

QStringList shownKeys(const QString &yaml)
{
    QStringList keys;
    for (const auto &field : FM::parse(yaml).previewSettings())
        keys.append(field.key);
    return keys;
}

} // namespace

TEST(FrontMatterExtraFields, TitleFieldsAndKeywords)
{
    // Empty subtitle and keywords entries are listed because they put nothing on the title page;
    // the title and the filled keyword entry are left out.
    EXPECT_EQ(shownKeys(QStringLiteral("title: T\nsubtitle: ''\nkeywords:\nkeyword: [a]\ninstitution: I\nlang: en")),
              (QStringList{"subtitle", "keywords", "institution", "lang"}));
}

TEST(FrontMatterExtraFields, Authors)
{
    EXPECT_TRUE(shownKeys(QStringLiteral("author:\n  - A\n  - B")).isEmpty());
    // Name parts are joined into one name, so the author entry is still listed to show how it was
    // written.
    EXPECT_EQ(shownKeys(QStringLiteral("author:\n  - given: A\n    family: B")), QStringList{"author"});
    EXPECT_EQ(shownKeys(QStringLiteral("author:\n  - name: A\n    corresponding: false")), QStringList{"author"});
    // A is the contact because it is corresponding and has an e-mail. B's e-mail then appears
    // nowhere on the page, which brings the author entry into the list.
    EXPECT_TRUE(shownKeys(QStringLiteral("author:\n  - name: A\n    corresponding: true\n    email: a@x\n"
                                         "  - name: B\n    email: b@x"))
                    .contains(QStringLiteral("author")));
    EXPECT_TRUE(shownKeys(QStringLiteral("author:\n  - name: A\n    corresponding: true\n    email: a@x\n  - name: B"))
                    .isEmpty());
    // No corresponding author with an e-mail: every author is a contact.
    EXPECT_TRUE(shownKeys(QStringLiteral("author:\n  - name: A\n    email: a@x\n    orcid: 1")).isEmpty());
    EXPECT_EQ(shownKeys(QStringLiteral("author: []")), QStringList{"author"});
}

TEST(FrontMatterExtraFields, Affiliations)
{
    // The author refers to u1 by id, so a definition made of name and city is fully shown. A url
    // has no place in the displayed affiliation and makes the entry reappear.
    const QString authors = QStringLiteral("author:\n  - name: A\n    affiliations:\n      - ref: u1\n");
    EXPECT_TRUE(shownKeys(authors + QStringLiteral("affiliations:\n  - id: u1\n    name: Univ\n    city: C")).isEmpty());
    EXPECT_EQ(shownKeys(authors + QStringLiteral("affiliations:\n  - id: u1\n    name: Univ\n    url: http://u")),
              QStringList{"affiliations"});
    // No author uses Other, so institute is listed while the resolved affiliations entry is not.
    EXPECT_EQ(shownKeys(authors + QStringLiteral("affiliations:\n  - id: u1\n    name: Univ\ninstitute:\n  - Other")),
              QStringList{"institute"});
}

TEST(FrontMatterExtraFields, ModelWithoutSourceFieldsListsExtra)
{
    // This model was filled by hand and has no source fields to examine, so the extra fields are
    // returned as they are.
    FM fm;
    fm.extra.append(FM::Field{QStringLiteral("k"), FM::Value::scalar(QStringLiteral("v"))});
    EXPECT_EQ(fm.previewSettings(), fm.extra);
}
