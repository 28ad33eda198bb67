// search_project and search_bibliography.
#include "VeltoCore/mcp/OrderedParallel.h"
#include "VeltoCore/mcp/ProjectSearch.h"
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "support/McpFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <stdexcept>
#include <thread>

using velto::VeltoMCPWorkspace;
using mcptest::call;
using mcptest::doc;
using mcptest::folder;

namespace {

// Checks the two search tools on a small project, and then the parts below them without a
// workspace. The tool tests compare replies after the fixture has written its files, and some
// overwrite a file to get the lines or references they need. ProjectSearch is run on the same
// random documents as bytes and as text, and both results must agree. OrderedParallel is run with
// several thread counts to check that results arrive in index order, that a false from the
// consuming callback ends the run, and that an exception from a worker reaches the caller.
class SearchTools : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project;

    void SetUp() override
    {
        // Results follow this order, One before Two and refs.bib before more.BIB. The upper-case
        // extension still has to count as a bibliography.
        const QJsonArray items{
            doc("A0000000-0000-4000-8000-000000000001", "One", "one.md"),
            doc("B0000000-0000-4000-8000-000000000002", "Two", "two.md"),
            doc("C0000000-0000-4000-8000-000000000003", "Refs", "refs.bib"),
            doc("D0000000-0000-4000-8000-000000000004", "More refs", "more.BIB"),
            folder("E0000000-0000-4000-8000-000000000000", "Trash",
                   {doc("F0000000-0000-4000-8000-000000000005", "Gone", "gone.md")}),
        };
        project = mcptest::writeProject(dir.path(), "S.velto", "Search Book", items);
        mcptest::writeFile(project + "/one.md", QString::fromUtf8("Caf\u00E9 one, CAFE two, cafe three\n"
                                                                  "{--hidden cafe--}{>>cafe note<<}line two\n"
                                                                  "{++Cafe added++}\n").toUtf8());
        mcptest::writeFile(project + "/two.md", "nothing\r\nCafe at the end\r\n");
        // Would match the query, but lies in the Trash, so no result may name it.
        mcptest::writeFile(project + "/gone.md", "cafe");
        mcptest::writeFile(project + "/refs.bib",
                           "@book{orla2020, title={The Harbour Light}, author={Byrne, Orla}, year={2020}}\n"
                           "@article{tide1999, title={Tides}, author={Moss, Ann}, year={1999}}\n");
        // Repeats the key orla2020 from refs.bib. The entry read first is kept, so the project has
        // three references, not four.
        mcptest::writeFile(project + "/more.BIB", "@misc{orla2020, title={Duplicate}}\n@misc{zed, title={Zed}}\n");
    }
};

} // namespace

TEST_F(SearchTools, MatchesOneLinePerLineIgnoringCaseAndAccents)
{
    const VeltoMCPWorkspace workspace({project}, {});
    // The query is trimmed before the search, so the spaces around it do not have to occur in the
    // text.
    const QString result = call(workspace, "search_project", {{"query", QString::fromUtf8("  Caf\u00E9 ")}}).text;
    // The carriage return of a CR LF line stays at the end of its line.
    EXPECT_EQ(result, QString::fromUtf8("3 match(es) in 2 document(s):\n\n"
                                        "One (id a0000000, line 1): Caf\u00E9 one, CAFE two, cafe three\n"
                                        "One (id a0000000, line 3): Cafe added\n"
                                        "Two (id b0000000, line 2): Cafe at the end\r"));

    // The deletion and the comment in front vanish from the snippet, while the line keeps its
    // number 2.
    EXPECT_EQ(call(workspace, "search_project", {{"query", "line two"}}).text,
              "1 match(es) in 1 document(s):\n\nOne (id a0000000, line 2): line two");
    // The message quotes the query trimmed but with its case and accent as given.
    EXPECT_EQ(call(workspace, "search_project", {{"query", QString::fromUtf8("\tZzz\u00E9 ")}}).text,
              QString::fromUtf8("No matches for \u201CZzz\u00E9\u201D in Search Book."));
    // Only white space, so nothing is left after trimming. It is refused here, while
    // search_bibliography takes it as a request for the whole list.
    const auto blank = call(workspace, "search_project", {{"query", " \t"}});
    EXPECT_TRUE(blank.isError);
    EXPECT_EQ(blank.text, "Pass `query`.");
}

TEST_F(SearchTools, LimitStopsTheSearch)
{
    const VeltoMCPWorkspace workspace({project}, {});
    // One fills the limit with its two lines, so Two is not counted and the reply says one
    // document.
    EXPECT_EQ(call(workspace, "search_project", {{"query", "cafe"}, {"limit", 2}}).text,
              QString::fromUtf8("2 match(es) in 1 document(s) (stopped at the limit of 2):\n\n"
                                "One (id a0000000, line 1): Caf\u00E9 one, CAFE two, cafe three\n"
                                "One (id a0000000, line 3): Cafe added"));
    // The note shows whenever the count reached the limit, even with nothing left.
    EXPECT_TRUE(call(workspace, "search_project", {{"query", "cafe"}, {"limit", 3}})
                    .text.startsWith("3 match(es) in 2 document(s) (stopped at the limit of 3):"));
    // Three matches stay below a limit of 4, so the note is left out.
    EXPECT_TRUE(call(workspace, "search_project", {{"query", "cafe"}, {"limit", 4}})
                    .text.startsWith("3 match(es) in 2 document(s):\n\n"));
    // A limit below one is refused, as its schema says.
    EXPECT_EQ(call(workspace, "search_project", {{"query", "cafe"}, {"limit", 0}}).text,
              "`limit` must be a whole number of at least 1.");
}

TEST_F(SearchTools, SnippetsAreCutAtEightyCharacters)
{
    const QString before(100, 'b');
    const QString after(100, 'a');
    // The first line has 100 characters on each side of the match and is cut at both ends. The
    // second starts with the match, so it gets an ellipsis at its end only.
    mcptest::writeFile(project + "/two.md", (before + "needle" + after + "\n" + "needle" + after + after).toUtf8());
    const VeltoMCPWorkspace workspace({project}, {});
    const QString result = call(workspace, "search_project", {{"query", "NEEDLE"}}).text;
    EXPECT_EQ(result, QString::fromUtf8("2 match(es) in 1 document(s):\n\n"
                                        "Two (id b0000000, line 1): \u2026") +
                          QString(80, 'b') + "needle" + QString(80, 'a') + QString::fromUtf8("\u2026\n") +
                          "Two (id b0000000, line 2): needle" + QString(80, 'a') + QString::fromUtf8("\u2026"));
}

TEST_F(SearchTools, Bibliography)
{
    const VeltoMCPWorkspace workspace({project}, {});
    // A blank query lists the whole bibliography, with the total as the second number.
    const QString all = call(workspace, "search_bibliography", {{"query", "   "}}).text;
    EXPECT_TRUE(all.startsWith("3 of 3 reference(s). Cite one in the text as [@key].\n\n- @orla2020 \u2014 "))
        << all.toStdString();
    EXPECT_TRUE(all.contains("\n- @tide1999 \u2014 "));
    // The title of the second orla2020 entry must not show, as the key already belongs to the
    // first.
    EXPECT_FALSE(all.contains("Duplicate"));

    // The words may stand in different fields and in either order: 2020 is in the year, HARBOUR in
    // the title.
    const QString one = call(workspace, "search_bibliography", {{"query", "2020 HARBOUR"}}).text;
    EXPECT_TRUE(one.startsWith("1 of 3 reference(s)."));
    EXPECT_EQ(one, call(workspace, "search_bibliography", {{"query", "harbour 2020"}}).text);

    // Here the message shows the query in lower case, unlike that of search_project.
    EXPECT_EQ(call(workspace, "search_bibliography", {{"query", "Nothing"}}).text,
              QString::fromUtf8("No references match \u201Cnothing\u201D (3 in the project)."));
    // One of three is shown, which leaves 2 for the closing line.
    const QString limited = call(workspace, "search_bibliography", {{"limit", 1}}).text;
    EXPECT_TRUE(limited.endsWith(QString::fromUtf8("\n\u2026 and 2 more")));

    // The workspace was built and used before these writes, so the reply must come from the files
    // as they are now. Both have to lose their entries, or the message would be the one for no
    // match.
    mcptest::writeFile(project + "/refs.bib", "");
    mcptest::writeFile(project + "/more.BIB", "not bibtex");
    EXPECT_EQ(call(workspace, "search_bibliography", {{"query", "x"}}).text,
              "This project has no bibliography (.bib) entries.");
}

TEST(ProjectSearch, BytesAndTextGiveTheSameLines)
{
    // Plain ASCII documents are searched in their bytes; every other one as
    // decoded text. On random ASCII documents both ways must agree exactly:
    // lines, line numbers and snippets.
    std::mt19937 random(20240501);
    // Holds the characters of review marks, so that lone braces and signs turn up, and by chance
    // whole opening marks too, which the check below sorts out.
    const QByteArray alphabet = "abcAB \t\r\n-.{}+~=";
    // These reach ProjectSearch directly, with no trimming by the tool, so blanks, a tab and a
    // carriage return count as part of the query.
    const QStringList queries{"a", "ab", "AbC", "b a", "c.", "-", "{", "aaaaaaaaaaaaaaaaa", "ca\tb", "B \r"};
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        // From 0 to 399 bytes, so an empty document can occur.
        const int length = int(random() % 400);
        for (int i = 0; i < length; ++i)
            bytes += alphabet[int(random() % alphabet.size())];
        // Puts 120 letters before each line feed, more than the 80 characters a snippet keeps
        // beside a match, so that cutting is compared as well.
        if (round % 3 == 0) // lines far longer than a snippet
            bytes.replace('\n', QByteArray(120, 'a') + "\n");
        // inPlainAscii is meant for documents that pass this check, so the others are skipped.
        if (!velto::ProjectSearch::isPlainAsciiWithoutMarkup(bytes))
            continue;
        const QString text = QString::fromLatin1(bytes);
        for (const QString &query : queries) {
            for (const qsizetype limit : {1, 3, 200}) {
                const velto::ProjectSearch search(query, limit);
                const auto fromBytes = search.inPlainAscii(bytes);
                const auto fromText = search.inText(text);
                // Must stop the test on a difference, because the loop below uses one index for
                // both lists.
                ASSERT_EQ(fromBytes.size(), fromText.size()) << bytes.toStdString() << " / " << query.toStdString();
                for (qsizetype i = 0; i < fromBytes.size(); ++i) {
                    EXPECT_EQ(fromBytes[i].lineNumber, fromText[i].lineNumber);
                    EXPECT_EQ(fromBytes[i].snippet, fromText[i].snippet);
                }
            }
        }
    }
    EXPECT_FALSE(velto::ProjectSearch::isPlainAsciiWithoutMarkup("a {++b++}"));
    EXPECT_FALSE(velto::ProjectSearch::isPlainAsciiWithoutMarkup("a {>>b<<}"));
    EXPECT_FALSE(velto::ProjectSearch::isPlainAsciiWithoutMarkup("caf\xC3\xA9"));
    // The explicit length keeps the zero byte; a plain literal would end at it and pass as "a".
    EXPECT_FALSE(velto::ProjectSearch::isPlainAsciiWithoutMarkup(QByteArray("a\0b", 3)));
    // An opening mark needs its sign doubled, so these braces are plain text.
    EXPECT_TRUE(velto::ProjectSearch::isPlainAsciiWithoutMarkup("a {+b+} {-}{"));
}

TEST(OrderedParallel, ResultsComeInOrderAndStopWhenAsked)
{
    for (const int threads : {1, 2, 8}) {
        // A plain list without a lock: the test relies on the consuming callback not running on
        // two threads at once. `started` is atomic because the workers do raise it at the same
        // time.
        QList<qsizetype> taken;
        std::atomic<int> started{0};
        velto::OrderedParallel::run<qsizetype>(
            1000, threads,
            [&](qsizetype i) {
                ++started;
                // Gives up the processor on some items, so that they tend to finish out of order.
                if (i % 7 == 0)
                    std::this_thread::yield();
                return i * i;
            },
            [&](qsizetype i, qsizetype &&square) {
                EXPECT_EQ(square, i * i);
                taken.append(i);
                // Item 99 is appended before false is returned, so exactly 100 are taken.
                return i < 99;
            },
            16);
        ASSERT_EQ(taken.size(), 100) << threads;
        for (qsizetype i = 0; i < taken.size(); ++i)
            EXPECT_EQ(taken[i], i);
        EXPECT_LE(started.load(), 100 + 16 + threads); // nothing much starts after the stop
    }
    // The exception is thrown in the work for item 20 and must come out of run itself.
    EXPECT_THROW(velto::OrderedParallel::run<int>(
                     50, 4, [](qsizetype i) { return i == 20 ? throw std::runtime_error("no") : int(i); },
                     [](qsizetype, int &&) { return true; }),
                 std::runtime_error);
}

TEST(OrderedParallel, ManySmallItemsKeepTheirOrderStopAndFailure)
{
    // Enough items that workers claim them in runs.
    constexpr qsizetype count = 20000;
    for (const int threads : {2, 8}) {
        qsizetype expected = 0;
        bool inOrder = true;
        velto::OrderedParallel::run<qsizetype>(
            count, threads, [](qsizetype i) { return i * 3; },
            [&](qsizetype i, qsizetype &&value) {
                // Gathers the result in one flag, so a broken order gives one failure and not up
                // to 20000.
                inOrder = inOrder && i == expected && value == i * 3;
                ++expected;
                return true;
            });
        EXPECT_TRUE(inOrder) << threads;
        EXPECT_EQ(expected, count) << threads;

        std::atomic<qsizetype> started{0};
        qsizetype taken = 0;
        velto::OrderedParallel::run<qsizetype>(
            count, threads,
            [&](qsizetype i) {
                ++started;
                return i;
            },
            [&](qsizetype i, qsizetype &&) {
                ++taken;
                return i < 4999;
            });
        EXPECT_EQ(taken, 5000) << threads;
        // Work started ahead of the stop may go to waste, but this bound limits it to 256 items
        // plus one for each thread.
        EXPECT_LE(started.load(), 5000 + 256 + threads) << threads;

        qsizetype before = 0;
        EXPECT_THROW(velto::OrderedParallel::run<int>(
                         count, threads,
                         [](qsizetype i) { return i == 12345 ? throw std::runtime_error("no") : int(i); },
                         [&](qsizetype, int &&) {
                             ++before;
                             return true;
                         }),
                     std::runtime_error);
        // Items 0 to 12344 must all be delivered before the failure of 12345 comes out, and none
        // after it, whichever worker fails first.
        EXPECT_EQ(before, 12345) << threads;
    }
}
