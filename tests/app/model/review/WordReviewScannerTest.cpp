// The converter's Markdown of a reviewed document read into comments and
// changes with their quotes, anchors and the text after them. The Markdown
// is what pandoc 2.17 (Debian 12's) writes for the package built below; the
// last test checks that pandoc still writes exactly that.

#include "app/model/review/WordReviewScanner.h"
#include "tests/app/support/ProcessFinished.h"
#include "tests/QStringPrinting.h"
#include "tests/app/model/review/WordTestPackages.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velto::testing {
// A namespace of its own rather than the shared unnamed one: WordReview's
// names (its Result among them) stay out of the files built beside it.
namespace wordReviewScanner {

using namespace WordReview;

const WordParts scannedDocument{
    QStringLiteral(
        "<w:p><w:r><w:t xml:space=\"preserve\">One </w:t></w:r><w:commentRangeStart w:id=\"1\"/><w:r><w:t>two "
        "words</w:t></w:r><w:commentRangeEnd w:id=\"1\"/><w:r><w:commentReference w:id=\"1\"/></w:r><w:r><w:t "
        "xml:space=\"preserve\"> and </w:t></w:r><w:commentRangeStart w:id=\"2\"/><w:r><w:t "
        "xml:space=\"preserve\">kept </w:t></w:r><w:ins w:id=\"11\" w:author=\"Bo\" "
        "w:date=\"2024-03-05T10:00:00Z\"><w:r><w:t xml:space=\"preserve\">added </w:t></w:r></w:ins><w:del "
        "w:id=\"12\" w:author=\"Bo\" w:date=\"2024-03-05T10:00:00Z\"><w:r><w:delText xml:space=\"preserve\">removed "
        "</w:delText></w:r></w:del><w:r><w:t>text</w:t></w:r><w:commentRangeEnd w:id=\"2\"/><w:r><w:commentReference "
        "w:id=\"2\"/></w:r><w:r><w:t>.</w:t></w:r></w:p>"
        "<w:p><w:r><w:t xml:space=\"preserve\">Swap </w:t></w:r><w:del w:id=\"13\" w:author=\"Ann\" "
        "w:date=\"2024-03-05T10:00:00Z\"><w:r><w:delText>old</w:delText></w:r></w:del><w:r><w:t "
        "xml:space=\"preserve\"> </w:t></w:r><w:ins w:id=\"14\" w:author=\"Ann\" "
        "w:date=\"2024-03-05T10:00:00Z\"><w:r><w:t>new</w:t></w:r></w:ins><w:r><w:t xml:space=\"preserve\">, then "
        "</w:t></w:r><w:ins w:id=\"15\" w:author=\"Ann\"><w:r><w:t>more</w:t></w:r></w:ins><w:del w:id=\"16\" "
        "w:author=\"Ann\"><w:r><w:delText>less</w:delText></w:r></w:del><w:r><w:t xml:space=\"preserve\"> and "
        "</w:t></w:r><w:ins w:id=\"17\" w:author=\"Ann\"><w:r><w:t>this</w:t></w:r></w:ins><w:del w:id=\"18\" "
        "w:author=\"Bo\"><w:r><w:delText>that</w:delText></w:r></w:del><w:r><w:t xml:space=\"preserve\"> or "
        "</w:t></w:r><w:del w:id=\"19\" w:author=\"Ann\"><w:r><w:delText>first</w:delText></w:r></w:del><w:del "
        "w:id=\"20\" w:author=\"Bo\"><w:r><w:delText>second</w:delText></w:r></w:del><w:r><w:t "
        "xml:space=\"preserve\"> end</w:t></w:r><w:del w:id=\"21\" w:author=\"Ann\"><w:r><w:delText "
        "xml:space=\"preserve\"> gone</w:delText></w:r></w:del></w:p>"
        "<w:p><w:r><w:t xml:space=\"preserve\">Stars *and* a \\back, </w:t></w:r><w:r><w:rPr><w:highlight "
        "w:val=\"yellow\"/></w:rPr><w:t>bright</w:t></w:r><w:r><w:t xml:space=\"preserve\"> and "
        "</w:t></w:r><w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t>under</w:t></w:r><w:r><w:t "
        "xml:space=\"preserve\"> and </w:t></w:r><w:r><w:rPr><w:smallCaps/></w:rPr><w:t>Small</w:t></w:r><w:r><w:t "
        "xml:space=\"preserve\"> see </w:t></w:r><w:hyperlink r:id=\"rId9\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:r><w:t>the "
        "site</w:t></w:r></w:hyperlink><w:r><w:t>.</w:t></w:r></w:p>"),
    QStringLiteral("<w:comment w:id=\"1\" w:author=\"Ann\" w:date=\"2024-03-05T09:00:00Z\"><w:p><w:r><w:t>Why "
                   "two?</w:t></w:r></w:p></w:comment><w:comment w:id=\"2\" w:author=\"Cy\" "
                   "w:date=\"2024-03-05T09:30:00Z\"><w:p><w:r><w:t>Mixed *marks*</w:t></w:r></w:p><w:p><w:r><w:t>"
                   "\u2014 Bo (2024-03-05 14:30): Agreed</w:t></w:r></w:p></w:comment>"),
    QString()};

// pandoc 2.17 -f docx -t markdown-smart --wrap=none --track-changes=all of scannedDocument.
const QString pinned = QStringLiteral(
    "One [Why two?]{.comment-start id=\"1\" author=\"Ann\" date=\"2024-03-05T09:00:00Z\"}two words[]{.comment-end "
    "id=\"1\"} and [Mixed \\*marks\\* \u00B6 \u2014 Bo (2024-03-05 14:30): Agreed]{.comment-start id=\"2\" "
    "author=\"Cy\" date=\"2024-03-05T09:30:00Z\"}kept [added]{.insertion author=\"Bo\" "
    "date=\"2024-03-05T10:00:00Z\"} [removed]{.deletion author=\"Bo\" date=\"2024-03-05T10:00:00Z\"} "
    "text[]{.comment-end id=\"2\"}.\n\n"
    "Swap [old]{.deletion author=\"Ann\" date=\"2024-03-05T10:00:00Z\"} [new]{.insertion author=\"Ann\" "
    "date=\"2024-03-05T10:00:00Z\"}, then [more]{.insertion author=\"Ann\"}[less]{.deletion author=\"Ann\"} and "
    "[this]{.insertion author=\"Ann\"}[that]{.deletion author=\"Bo\"} or [first]{.deletion "
    "author=\"Ann\"}[second]{.deletion author=\"Bo\"} end [gone]{.deletion author=\"Ann\"}\n\n"
    "Stars \\*and\\* a \\\\back, bright and [under]{.underline} and [Small]{.smallcaps} see [the "
    "site](https://example.org/).\n");

QDateTime scanLocal(int hour, int minute) { return QDateTime(QDate(2024, 3, 5), QTime(hour, minute)); }

TEST(WordReviewScannerTest, CommentsQuoteTheBaseTextAndKeepTheirReplies)
{
    const Scan scan = scanMarkdownWithBase(pinned, Threads());
    ASSERT_EQ(scan.result.comments.size(), 2);
    const Comment &first = scan.result.comments[0];
    EXPECT_EQ(first.author, u"Ann"_qs);
    EXPECT_EQ(first.date, scanLocal(9, 0));
    EXPECT_EQ(first.quote, u"two words"_qs);
    EXPECT_EQ(first.anchor, u"One "_qs);
    EXPECT_EQ(first.body, u"Why two?"_qs);
    // The inserted word is not quoted, the deleted one is; the reply line of
    // the second paragraph comes back as a reply.
    const Comment &second = scan.result.comments[1];
    EXPECT_EQ(second.quote, u"kept  removed text"_qs);
    EXPECT_EQ(second.anchor, u"One two words and "_qs);
    EXPECT_EQ(second.body, u"Mixed *marks*"_qs);
    ASSERT_EQ(second.replies.size(), 1);
    EXPECT_EQ(second.replies[0], (Reply{u"Bo"_qs, scanLocal(14, 30), u"Agreed"_qs}));
    // Unescaped, highlight dropped by the converter, underline kept as a
    // span, small capitals and the link as plain text.
    EXPECT_TRUE(scan.baseText.endsWith(
        u"Stars *and* a \\back, bright and [under]{.underline} and Small see [the site](https://example.org/).\n"_qs))
        << scan.baseText.toStdString();
}

TEST(WordReviewScannerTest, ChangesPairUpAndCarryTheTextAfterThem)
{
    const QList<Change> changes = scanMarkdown(pinned, Threads()).changes;
    struct Expected {
        const char *author;
        const char *quote;
        const char *replacement;
        const char *anchorEnd;
        const char *after;
    } expected[] = {
        // An insertion then a deletion of one author: one replacement.
        {"Bo", "removed", "added", "two words and kept ", " t"},
        // A deletion, a space, an insertion: one replacement.
        {"Ann", "old", "new", "Swap ", ", "},
        {"Ann", "less", "more", "then ", " a"},
        // Of two authors: an insertion, then a separate deletion; what
        // follows a change is the text before the reviewer's changes, the
        // deleted text too.
        {"Ann", "", "this", " and ", "th"},
        {"Bo", "that", "", " and ", " o"},
        // Two deletions in a row are two changes.
        {"Ann", "first", "", " or ", "se"},
        {"Bo", "second", "", " or first", " e"},
        {"Ann", "gone", "", " end ", "\n\n"},
    };
    ASSERT_EQ(changes.size(), std::size(expected));
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const Expected &e = expected[i];
        EXPECT_EQ(changes[i].author, QString::fromUtf8(e.author)) << i;
        EXPECT_EQ(changes[i].quote, QString::fromUtf8(e.quote)) << i;
        EXPECT_EQ(changes[i].replacement, QString::fromUtf8(e.replacement)) << i;
        EXPECT_TRUE(changes[i].anchor.endsWith(QString::fromUtf8(e.anchorEnd))) << i << changes[i].anchor.toStdString();
        EXPECT_LE(changes[i].anchor.size(), 60) << i;
        EXPECT_EQ(changes[i].after, QString::fromUtf8(e.after)) << i;
    }
    EXPECT_EQ(changes[1].date, scanLocal(10, 0));
    EXPECT_FALSE(changes[2].date.has_value());
}

TEST(WordReviewScannerTest, TheTextAfterAChangeIsItsFirstTwoCharactersHoweverLongTable)
{
    // Characters of one code unit, of two, and of more units than the
    // stretch first looked at.
    const QString accented = u"e"_qs + QString(20, QChar(0x0301));
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_qs;
    struct Case {
        QString following;
        QString after;
    } cases[] = {
        {u" then"_qs, u" t"_qs},
        {u"\U0001F600\U0001F601 x"_qs, u"\U0001F600\U0001F601"_qs},
        {accented + u"x and more"_qs, accented + u"x"_qs},
        {u"x"_qs + accented + u" and"_qs, u"x"_qs + accented},
        {family + family + u" y"_qs, family + family},
        {u"."_qs, u".\n"_qs},
    };
    for (const Case &c : cases) {
        const QString markdown = u"Kept [gone]{.deletion author=\"Ann\"}"_qs + c.following + u"\n"_qs;
        const QList<Change> changes = scanMarkdown(markdown, Threads()).changes;
        ASSERT_EQ(changes.size(), 1) << markdown.toStdString();
        EXPECT_EQ(changes.first().after, c.after) << markdown.toStdString();
    }
}

TEST(WordReviewScannerTest, ThreadsOverlapsAndMissingIdsTable)
{
    // Replies that Word keeps as comments of their own come in through the
    // thread's root; a start without an id is never closed; two comments
    // overlap; a deletion at the very end is flushed.
    Threads threads;
    threads.replyIDs.insert(u"9"_qs);
    threads.replies.insert(u"1"_qs, {Reply{u"Bo"_qs, std::nullopt, u"Word reply"_qs}});
    threads.dates.insert(u"1"_qs, scanLocal(8, 15));
    const QString markdown = QStringLiteral(
        "A [root \u00B6 \u2014 Cy (2024-03-05 14:30): inline]{.comment-start id=\"1\" author=\"Ann\"}b "
        "[]{.comment-start id=\"9\" author=\"Bo\"}c[]{.comment-start id=\"2\" author=\"Di\"} "
        "[no id]{.comment-start author=\"Ed\"}d[]{.comment-end id=\"1\"}e[]{.comment-end id=\"9\"}f"
        "[]{.comment-end id=\"2\"}[]{.comment-end} g [tail]{.deletion}");
    const WordReview::Result result = scanMarkdown(markdown, threads);
    ASSERT_EQ(result.comments.size(), 2);
    EXPECT_EQ(result.comments[0].quote, u"b c d"_qs);
    EXPECT_EQ(result.comments[0].date, scanLocal(8, 15));
    ASSERT_EQ(result.comments[0].replies.size(), 2);
    EXPECT_EQ(result.comments[0].replies[0].author, u"Cy"_qs); // its own lines first
    EXPECT_EQ(result.comments[0].replies[1].text, u"Word reply"_qs);
    EXPECT_EQ(result.comments[1].author, u"Di"_qs);
    EXPECT_EQ(result.comments[1].quote, u"def"_qs);
    ASSERT_EQ(result.changes.size(), 1);
    EXPECT_EQ(result.changes[0].quote, u"tail"_qs);
    EXPECT_EQ(result.changes[0].author, u"Reviewer"_qs);
    EXPECT_TRUE(result.changes[0].after.isEmpty());
    // A point comment quotes nothing and is placed after its anchor.
    const WordReview::Result point = scanMarkdown(u"Before it[here]{.comment-start id=\"3\"}[]{.comment-end id=\"3\"} after"_qs, {});
    ASSERT_EQ(point.comments.size(), 1);
    EXPECT_TRUE(point.comments[0].quote.isEmpty());
    EXPECT_EQ(point.comments[0].anchor, u"Before it"_qs);
}

TEST(WordReviewScannerTest, EscapesAndFormatsTable)
{
    const std::pair<const char *, const char *> unescaped[] = {
        {"\\*star\\*", "*star*"}, {"\\a stays", "\\a stays"}, {"end\\", "end\\"},
        {"line\\\nbreak", "line\nbreak"}, {"\\\\", "\\"}, {"\\\u00A9", "\u00A9"},
    };
    for (const auto &[in, out] : unescaped)
        EXPECT_EQ(unescapeMarkdown(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    EXPECT_EQ(wrapFormats(u"w"_qs, true, true), u"==[w]{.underline}=="_qs);
    EXPECT_EQ(scanMarkdownWithBase(u"x [==lit==]{.mark} y"_qs, {}).baseText, u"x ====lit==== y"_qs);
}

TEST(WordReviewScannerTest, PandocWritesThePinnedMarkdown)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    QProcess version;
    version.start(pandoc, {QStringLiteral("--version")});
    version.waitForFinished(30000);
    if (!version.readAllStandardOutput().startsWith("pandoc 2.17"))
        GTEST_SKIP() << "the pinned Markdown is pandoc 2.17's";
    QTemporaryDir temp;
    const QString docx = temp.filePath(QStringLiteral("scanned.docx"));
    ASSERT_TRUE(writeWordPackage(scannedDocument, docx));
    QProcess run;
    run.start(pandoc, {QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"),
                       QStringLiteral("markdown-smart"), QStringLiteral("--wrap=none"),
                       QStringLiteral("--track-changes=all"), docx});
    ASSERT_TRUE(velto::testing::processFinished(run, 60000));
    EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()), pinned);
}

} // namespace
} // namespace velto::testing
