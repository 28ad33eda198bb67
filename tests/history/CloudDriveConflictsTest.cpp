/*
 * Checks how file names found in a folder are paired with the documents they may be cloud copies
 * of. A table runs one known name against many candidates with the hyphen rule on or off; the rest
 * covers copies of copies, equivalent spellings, identifier tokens, list order and OneDrive paths.
 * Names and paths are plain strings here, and the tests create no files.
 */
#include "VeltoCore/history/CloudDriveConflicts.h"

#include <gtest/gtest.h>

namespace CDC = velto::CloudDriveConflicts;

TEST(CloudDriveConflicts, PairsCopiesWithKnownNames)
{
    const QStringList known = {QStringLiteral("Chapter.md")};
    struct Case {
        const char *name;
        bool hyphen;
        bool isCopy;
    };
    // The flag alone separates the two Chapter-MacBook.md rows: a copy with it on, none with it
    // off. Even with it on, a suffix that is an identifier token or ends in one, such as 3fa9-2 or
    // MacBook-3fa9, is refused.
    const Case cases[] = {
        {"Chapter 2.md", false, true},
        {"Chapter (1).md", false, true},
        {"Chapter (1234).md", false, false},
        {"Chapter 12a.md", false, false},
        {"Chapter (conflicted copy 2024-01-05).md", false, true},
        {"Chapter_Konflikt.md", false, true},
        {"Chapter conflict.md", false, true},
        {"Chapterconflict.md", false, false},
        {"Chapter-MacBook.md", true, true},
        {"Chapter-My-Laptop.md", true, true},
        {"Chapter-3fa9.md", true, false},
        {"Chapter-3fa9-2.md", true, false},
        {"Chapter-MacBook-3fa9.md", true, false},
        {"Chapter-MacBook.md", false, false},
        {"Chapter-My-Laptop.md", false, false},
        {"Chapter 2.MD", false, true},
        {"Chapter 2.txt", false, false},
        {".Chapter 2.md", false, false},
        {"Chapter.md", false, false},
        {"Chapter \xD9\xA3.md", false, true}, // Arabic-Indic digit three
    };
    for (const Case &c : cases) {
        const auto found = CDC::source(QString::fromUtf8(c.name), known, c.hyphen);
        EXPECT_EQ(found.has_value(), c.isCopy) << c.name;
        if (found) {
            EXPECT_EQ(*found, QStringLiteral("Chapter.md"));
        }
    }
    // A candidate that is itself a known name is no copy, though Chapter 2.md would pair with
    // Chapter.md if only that were known.
    EXPECT_FALSE(CDC::source("Chapter 2.md", {"Chapter.md", "Chapter 2.md"}, false).has_value());
    // Taking off one suffix leads to Ch_conflict.md, and that nearer source wins over Ch.md, which
    // is known too.
    EXPECT_EQ(CDC::source("Ch_conflict_conflict.md", {"Ch.md", "Ch_conflict.md"}, false), QStringLiteral("Ch_conflict.md"));
    // Canonically equivalent spellings match; the known spelling comes back.
    const QString precomposed = QString::fromUtf8("Caf\xC3\xA9.md");
    EXPECT_EQ(CDC::source(QString::fromUtf8("Cafe\xCC\x81 2.md"), {precomposed}, false), precomposed);
}

TEST(CloudDriveConflicts, IdentifierTokens)
{
    EXPECT_TRUE(CDC::isIdentifierToken("3fa9"));
    EXPECT_TRUE(CDC::isIdentifierToken("3fa9-2"));
    EXPECT_TRUE(CDC::isIdentifierToken("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(CDC::isIdentifierToken("3FA9"));
    EXPECT_FALSE(CDC::isIdentifierToken("3fa"));
    EXPECT_FALSE(CDC::isIdentifierToken("3fa9-"));
    EXPECT_FALSE(CDC::isIdentifierToken("3fa9-2-1"));
}

TEST(CloudDriveConflicts, DetectSortsAndOneDrive)
{
    const auto matches = CDC::detect({"b 2.md", "a.md", "B 2.md", "a (1).md", "notes.txt"}, {"a.md", "b.md", "B.md"}, false);
    ASSERT_EQ(matches.size(), 3);
    // Capitals sort before small letters, so B 2.md comes ahead of a (1).md; with b.md and B.md
    // both known, each copy goes to the one spelt in its own case.
    EXPECT_EQ(matches[0], (CDC::Match{"B 2.md", "B.md"}));
    EXPECT_EQ(matches[1], (CDC::Match{"a (1).md", "a.md"}));
    EXPECT_EQ(matches[2], (CDC::Match{"b 2.md", "b.md"}));
    EXPECT_TRUE(CDC::isOneDrivePath("/home/u/OneDrive-Personal/Book.velto"));
    EXPECT_FALSE(CDC::isOneDrivePath("/home/u/onedrive/Book.velto"));
    // The path resolves to /home/u/Book.velto, outside the folder it names on the way.
    EXPECT_FALSE(CDC::isOneDrivePath("/home/u/OneDrive/../Book.velto"));
}
