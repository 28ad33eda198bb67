/*
 * Exercises a text index that cuts documents into chunks, turns them into terms and ranks the
 * chunks for a query. The chunking and tokenizing tests call the static steps directly; the later
 * ones build whole indexes and look at order, limits and empty cases. The search arguments bound
 * the number of results, the text size and the excerpts per source.
 */
#include "VeltoCore/history/ProjectIndex.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(ProjectIndex, Chunking)
{
    const QString p500a(500, 'a'), p500b(500, 'b'), p500c(500, 'c');
    // The first two paragraphs and the blank line between them make 500 + 2 + 500 = 1002
    // characters, within 1100; the third would bring the chunk to 1504, so it starts a new one.
    const QStringList chunks = ProjectIndex::chunkText(p500a + "\n\n" + p500b + "\n\n\n" + p500c, 1100);
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(chunks[0].size(), 1002);
    EXPECT_EQ(chunks[1], p500c);

    // A heading opens a new chunk even where the limit leaves room, and the text below it stays
    // with it.
    EXPECT_EQ(ProjectIndex::chunkText("short\n\n# Heading\n\nbody", 1100), (QStringList{"short", "# Heading\n\nbody"}));
    // A single paragraph longer than the limit is kept whole, so the limit does not bound the size
    // of a chunk.
    EXPECT_EQ(ProjectIndex::chunkText(QString(5000, 'x'), 1100).first().size(), 5000);
    EXPECT_EQ(ProjectIndex::chunkText(p500a + "\r\n\r\n" + p500b + "\r\n\r\n" + p500c, 1100).size(), 1);
}

TEST(ProjectIndex, Tokenizing)
{
    // Apostrophes and hyphens split words, and the single letters left over, "t" and "e", are
    // dropped.
    EXPECT_EQ(ProjectIndex::tokenize("Don't re-use e-mail"), (QStringList{"don", "re", "use", "mail"}));
    // Each of these characters gives a term by itself and one together with its successor, so text
    // without spaces can be matched.
    EXPECT_EQ(ProjectIndex::tokenize(QString::fromUtf8("東京都")),
              (QStringList{QString::fromUtf8("東"), QString::fromUtf8("東京"), QString::fromUtf8("京"),
                           QString::fromUtf8("京都"), QString::fromUtf8("都")}));
    EXPECT_EQ(ProjectIndex::tokenize(QString::fromUtf8("abc東 2024 ÉTÉ")),
              (QStringList{"abc", QString::fromUtf8("東"), "2024", QString::fromUtf8("été")}));
    EXPECT_EQ(ProjectIndex::termCounts({"the", "cat", "cat"}).value("cat"), 2);
    EXPECT_FALSE(ProjectIndex::termCounts({"the"}).contains("the"));
}

TEST(ProjectIndex, EmptyIndex)
{
    const ProjectIndex none({}, 1100);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_DOUBLE_EQ(none.averageLength(), 1.0);
    const ProjectIndex stops({{"a", "the of a I !"}}, 1100);
    // Only stop words, single letters and punctuation: nothing is left to index, so the document
    // adds no chunk.
    EXPECT_TRUE(stops.isEmpty());
    EXPECT_TRUE(stops.search("the", 8, 9000, 3).isEmpty());
    const ProjectIndex some({{"a", "cats sleep"}}, 1100);
    EXPECT_TRUE(some.search("the and a", 8, 9000, 3).isEmpty());
}

TEST(ProjectIndex, RankingAndSelection)
{
    QList<std::pair<QString, QString>> docs;
    docs.append(std::pair<QString, QString>("A", "cats everywhere\n\ncats again\n\ncats and cats\n\n# cats more"));
    docs.append(std::pair<QString, QString>("B", "dogs here\n\n" + QString(9500, 'x') + " cats"));
    docs.append(std::pair<QString, QString>("C", "cats and dogs\n\nnothing relevant"));
    // The limit of 20 keeps these paragraphs apart: "cats everywhere" and "cats again" would need
    // 15 + 2 + 10 = 27. Source A thus has four chunks with "cats", one more than the cap of three
    // lets through.
    const ProjectIndex index(docs, 20);
    const auto results = index.search("Cats and DOGS", 8, 9000, 3);
    // Source A is capped at three excerpts; the 9500-character chunk never fits.
    int fromA = 0;
    for (const auto &e : results) {
        EXPECT_GT(e.score, 0);
        EXPECT_LT(e.text.size(), 9000);
        fromA += e.source == "A";
    }
    EXPECT_EQ(fromA, 3);
    ASSERT_FALSE(results.isEmpty());
    // This is the only chunk that holds both query terms.
    EXPECT_EQ(results.first().text, "cats and dogs");
    EXPECT_EQ(index.search("cats", 1, 9000, 3).size(), 1);

    // A term in every chunk still scores; equal scores keep index order.
    const ProjectIndex same({{"x", "word one"}, {"y", "word one"}}, 1100);
    const auto tied = same.search("word", 8, 9000, 3);
    ASSERT_EQ(tied.size(), 2);
    EXPECT_EQ(tied[0].source, "x");
    EXPECT_EQ(tied[0].score, tied[1].score);
    EXPECT_GT(tied[0].score, 0);
}
