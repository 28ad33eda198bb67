/*
 * Checks how titles become portable file names, how a taken name gets a version number, how
 * citations are ranked against a query, and which files count as leftovers of other programs. The
 * naming functions touch no disk: the caller passes in a predicate that says which names are
 * taken, and the moment and time zone for generated stems.
 */
#include "VeltoCore/history/ResearchNaming.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(ResearchNaming, SafeStems)
{
    // The cut comes before the final trim: 59 letters and " yy" are cut to 60 characters, which
    // leaves a separator at the end, and that is removed to give 59. "CON" is a reserved device
    // name on Windows and gets a suffix.
    const std::pair<QString, QString> cases[] = {
        {QString::fromUtf8("\"'\xE2\x80\x9C#  %"), "File"},
        {"Smith: A/B test", "Smith-A-B_test"},
        {"  Essay (2nd)  ", "Essay_2nd"},
        {"a - b", "a-b"},
        {"CON", "CON_file"},
        {"con.txt", "con.txt"},
        {QString(100, QLatin1Char('x')), QString(60, QLatin1Char('x'))},
        {QString(59, QLatin1Char('x')) + " yy", QString(59, QLatin1Char('x'))},
        {QString::fromUtf8("line\nbreak\xE2\x80\x8Bzero"), "line_breakzero"},
    };
    for (const auto &[title, stem] : cases)
        EXPECT_EQ(ResearchNaming::safeStem(title), stem) << title.toStdString();
    // The same word with a composed and with a combining accent must give one stem, or two files
    // would look alike.
    EXPECT_EQ(ResearchNaming::safeStem(QString::fromUtf8("Caf\xC3\xA9")), ResearchNaming::safeStem(QString::fromUtf8("Cafe\xCC\x81")));
}

TEST(ResearchNaming, ExtensionsNamesAndVersions)
{
    EXPECT_EQ(ResearchNaming::safeExtension("PDF"), "pdf");
    EXPECT_EQ(ResearchNaming::safeExtension("tar.gz"), "targz");
    EXPECT_EQ(ResearchNaming::safeExtension(QString::fromUtf8("\xC3\xA9\xC3\xA9")), "");
    EXPECT_EQ(ResearchNaming::safeExtension("abcdefghijklmn"), "abcdefghij");
    EXPECT_EQ(ResearchNaming::fileName("a", ""), "a");

    const auto taken = ResearchNaming::caseInsensitive({"notes.md", "Notes_V2.md", "Notes_V8.MD"});
    EXPECT_TRUE(taken(QString::fromUtf8("NOTES.md")));
    // notes.md and version 2 are taken in some spelling, so 3 is the first free number; the gap is
    // used although 8 exists.
    EXPECT_EQ(ResearchNaming::versioned("Notes", "md", taken), "Notes_V3.md");
    EXPECT_EQ(ResearchNaming::versioned("Notes_v7", "md", taken), "Notes_v7.md");
    EXPECT_EQ(ResearchNaming::versioned("Notes_v7", "md", ResearchNaming::caseInsensitive({"Notes_v7.md", "notes_v8.md"})),
              "Notes_V9.md");
    EXPECT_EQ(ResearchNaming::versioned("Essay_V3", "", ResearchNaming::caseInsensitive({})), "Essay_V3");
    // The number is the largest signed 64-bit value and cannot be raised, so it is treated as part
    // of the name and counting starts again at 2.
    EXPECT_EQ(ResearchNaming::versioned("A_V9223372036854775807", "md", ResearchNaming::caseInsensitive({"A_V9223372036854775807.md"})),
              "A_V9223372036854775807_V2.md");

    EXPECT_EQ(ResearchNaming::version("Essay_V12.docx"), QStringLiteral("V12"));
    EXPECT_FALSE(ResearchNaming::version("Essay_v12.docx").has_value());
    EXPECT_FALSE(ResearchNaming::version("Essay.docx").has_value());

    const QDateTime moment(QDate(2024, 5, 1), QTime(18, 5), Qt::UTC);
    EXPECT_EQ(ResearchNaming::generatedStem("Web page", moment, QTimeZone("UTC")), "Web_page_2024-05-01_1805");
    // Tokyo is nine hours ahead, so 18:05 becomes 03:05 on the next day and the date changes too.
    EXPECT_EQ(ResearchNaming::generatedStem("Web page", moment, QTimeZone("Asia/Tokyo")), "Web_page_2024-05-02_0305");
}

namespace {
// A type of the test's own: the ranking hands back the entries it was given, each paired with its
// score.
struct Entry {
    QString key;
    std::optional<QString> title;
    std::optional<QString> author;
    std::optional<QString> year;
};
} // namespace

TEST(ResearchNaming, RanksCitations)
{
    const QList<Entry> entries = {
        {"none", std::nullopt, std::nullopt, QStringLiteral("2020")},
        {"short", QStringLiteral("Whales"), QStringLiteral("X, Y"), QStringLiteral("20")},
        {"best", QStringLiteral("Deep {Ocean} Whales"), QStringLiteral("Doe, Jane and Roe, R"), QStringLiteral("2020")},
        {"also", QStringLiteral("Ocean Whales"), QStringLiteral("Jane Doe"), std::nullopt},
    };
    const auto ranked = ResearchNaming::rankCitations(entries, QStringLiteral("Ocean whales of 2020 by Doe x"));
    ASSERT_EQ(ranked.size(), 4);
    EXPECT_EQ(ranked[0].first.key, "short");
    EXPECT_DOUBLE_EQ(ranked[0].second, 1.0);
    EXPECT_EQ(ranked[1].first.key, "also");
    EXPECT_EQ(ranked[2].first.key, "best");
    // Two of the three title words occur in the query, which gives 2/3; author and year add 0.25
    // together, of which the year makes up 0.1, as the entry without a title shows.
    EXPECT_NEAR(ranked[2].second, 2.0 / 3.0 + 0.25, 1e-9);
    EXPECT_EQ(ranked[3].first.key, "none");
    EXPECT_DOUBLE_EQ(ranked[3].second, 0.1);
}

TEST(ScratchFiles, RecognisesJunk)
{
    for (const char *name : {"~$Chapter.docx", ".DS_Store", "~WRL0001.TMP", "Thumbs.db", "Desktop.ini", "Icon\r"})
        EXPECT_TRUE(ScratchFiles::isScratch(name)) << name;
    // A leading tilde alone is not enough, nor is a known name with something after it.
    for (const char *name : {"~notes.txt", "thumbs.db.bak", "Chapter.md"})
        EXPECT_FALSE(ScratchFiles::isScratch(name)) << name;
}
