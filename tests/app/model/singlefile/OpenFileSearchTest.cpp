/*
 * Checks the text search over open files, from the query's minimum length through match offsets to
 * finished hits. The small helpers build a file with a fresh identifier and shorten the call for
 * offsets. Hits are then checked for line number, excerpt, identifier and order, and for the cap
 * that ends a search early.
 */
#include "app/model/singlefile/OpenFileSearch.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using OpenFileSearch::File;
using OpenFileSearch::Hit;

// Two files made with the same name still differ in their identifier.
File file(const QString &name, const QString &text, int source = 0)
{
    return {source, QUuid::createUuid(), name, text};
}

QList<qint64> offsets(const QString &query, const QString &text)
{
    return OpenFileSearch::matchOffsets(query, text);
}

TEST(OpenFileSearchTest, SearchModeNeedsTwoCharacters)
{
    // Blanks at the ends are not counted, and length is measured in whole characters: an e with a
    // combining accent is two code units but one character.
    EXPECT_FALSE(OpenFileSearch::isSearchMode(QStringLiteral("a")));
    EXPECT_FALSE(OpenFileSearch::isSearchMode(QStringLiteral(" a ")));
    EXPECT_FALSE(OpenFileSearch::isSearchMode(QStringLiteral("   ")));
    EXPECT_TRUE(OpenFileSearch::isSearchMode(QStringLiteral(" ab ")));
    EXPECT_FALSE(OpenFileSearch::isSearchMode(QStringLiteral("e\u0301"))); // one character
    // The search applies the same minimum itself, so a caller that skips the check gets no hits
    // even though the text is full of the letter.
    EXPECT_TRUE(OpenFileSearch::search(QStringLiteral("a"), {file(QStringLiteral("a.md"), QStringLiteral("aaa"))}).isEmpty());
}

TEST(OpenFileSearchTest, MatchingRules)
{
    struct Case {
        QString query;
        QString text;
        QList<qint64> found;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two code units
    // Offsets count UTF-16 code units of the text as given, and matches do not overlap: "aa" is
    // found in "aaaa" at 0 and 2, not at 1. In the sixth case the decomposed word takes five units
    // and the space one, so the second match starts at 6.
    for (const Case &c : {
             Case{QStringLiteral("aa"), QStringLiteral("aaaa"), {0, 2}},
             Case{QStringLiteral(" ab "), QStringLiteral("xab"), {1}},
             Case{QStringLiteral("Rose"), QStringLiteral("rose ROSE RoSe"), {0, 5, 10}},
             Case{QStringLiteral("cafe"), QStringLiteral("café"), {}},                  // e does not find é
             Case{QStringLiteral("cafe"), QStringLiteral("cafe\u0301"), {}},            // nor a decomposed one
             Case{QStringLiteral("café"), QStringLiteral("cafe\u0301 CAFÉ"), {0, 6}},   // composed finds decomposed
             Case{QStringLiteral("cafe\u0301"), QStringLiteral("café"), {0}},
             Case{QStringLiteral("hi"), emoji + QStringLiteral("hi"), {2}},
             Case{QStringLiteral("a.b"), QStringLiteral("a.b axb"), {0}},              // no pattern syntax
         }) {
        EXPECT_EQ(offsets(c.query, c.text), c.found) << c.query.toStdString() << " in " << c.text.toStdString();
    }
}

TEST(OpenFileSearchTest, LinesAndExcerpts)
{
    // The same text with both kinds of line ending must give the same line numbers, counted from
    // 1, and excerpts trimmed of blanks and of the carriage return.
    const QList<Hit> lf = OpenFileSearch::search(QStringLiteral("needle"),
                                                 {file(QStringLiteral("a.md"), QStringLiteral("one\ntwo\n   a needle here  \nfour needle"))});
    const QList<Hit> crlf = OpenFileSearch::search(
        QStringLiteral("needle"), {file(QStringLiteral("a.md"), QStringLiteral("one\r\ntwo\r\n   a needle here  \r\nfour needle"))});
    ASSERT_EQ(lf.size(), 2);
    ASSERT_EQ(crlf.size(), 2);
    EXPECT_EQ(lf.at(0).line, 3);
    EXPECT_EQ(lf.at(1).line, 4);
    EXPECT_EQ(crlf.at(0).line, 3);
    EXPECT_EQ(crlf.at(1).line, 4);
    EXPECT_EQ(lf.at(0).excerpt, QStringLiteral("a needle here"));
    EXPECT_EQ(crlf.at(0).excerpt, QStringLiteral("a needle here"));
    // A lone carriage return does not begin a line.
    const QList<Hit> lone = OpenFileSearch::search(QStringLiteral("xy"), {file(QStringLiteral("a.md"), QStringLiteral("a\rb\nxy"))});
    EXPECT_EQ(lone.first().line, 2);
    EXPECT_TRUE(lone.first().id.endsWith(QStringLiteral(":4")));
    EXPECT_EQ(lone.first().id.left(36), lone.first().documentID.toString(QUuid::WithoutBraces).toUpper());
}

TEST(OpenFileSearchTest, HitsStopAtTheCapInFileOrder)
{
    // Each file holds 300 matches, more than the default cap of 250, so the first file uses it up
    // and the second gives none.
    const QString many = QStringLiteral("ab ").repeated(300);
    const QList<Hit> hits = OpenFileSearch::search(
        QStringLiteral("ab"), {file(QStringLiteral("a.md"), many, 0), file(QStringLiteral("b.md"), many, 1)});
    ASSERT_EQ(hits.size(), 250);
    EXPECT_TRUE(std::all_of(hits.cbegin(), hits.cend(), [](const Hit &h) { return h.source == 0; }));
    // A negative cap means no cap.
    EXPECT_EQ(OpenFileSearch::search(QStringLiteral("ab"), {file(QStringLiteral("a.md"), many)}, -1).size(), 300);
    // Two files of one name give hits of one name and different ids.
    const QList<Hit> same = OpenFileSearch::search(
        QStringLiteral("ab"), {file(QStringLiteral("n.md"), QStringLiteral("ab"), 0), file(QStringLiteral("n.md"), QStringLiteral("ab"), 1)});
    ASSERT_EQ(same.size(), 2);
    EXPECT_EQ(same.at(0).documentName, same.at(1).documentName);
    EXPECT_NE(same.at(0).id, same.at(1).id);
    EXPECT_TRUE(OpenFileSearch::search(QStringLiteral("ab"), {file(QStringLiteral("e.md"), QString())}).isEmpty());
}

} // namespace
} // namespace velto
