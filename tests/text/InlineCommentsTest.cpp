/*
 * Pins down the text format of inline comments and the edits made to it. Parsing turns a document
 * into comments that carry their ranges, quote, author, date, body and replies; the editing
 * functions turn such a comment back into text edits, and applying those to the same text gives
 * the new document. Since the ranges are offsets into the text that was parsed, a changed document
 * has to be parsed again before the next edit. Adding to a document is also checked against the
 * accept and reject results of tracked changes, and the reply scanner against a regular expression
 * on generated input.
 */
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
namespace IC = InlineComments;

namespace {

// Whole minutes only: the written form has no seconds, so a time with seconds would not come back
// equal from parsing.
const QDateTime when(QDate(2024, 5, 1), QTime(10, 30));

} // namespace

TEST(InlineComments, ListingAndAnchoring)
{
    // A highlight without a comment and a bare insertion are not comments, so the list stays
    // empty.
    EXPECT_TRUE(IC::parse(QStringLiteral("{==x==}{++y++}")).isEmpty());

    const QString text = QStringLiteral("A {==quoted==}{>>Ann (2024-05-01 10:30): first<<}{>>second<<} "
                                        "{==h==} {>>loose<<} {++x++}{>>@Bob<<}{>>after tag<<}");
    const auto comments = IC::parse(text);
    ASSERT_EQ(comments.size(), 4);
    EXPECT_EQ(comments[0].quote(), QStringLiteral("quoted"));
    // The quote range takes in the highlight marks, offsets 2 to 14, while the passage range holds
    // just the words, 5 to 11.
    EXPECT_EQ(comments[0].quoteRange, TextRange(2, 12));
    EXPECT_EQ(comments[0].passageRange, TextRange(5, 6));
    EXPECT_EQ(comments[0].author, QStringLiteral("Ann"));
    EXPECT_EQ(comments[0].createdText, QStringLiteral("2024-05-01 10:30"));
    EXPECT_EQ(comments[0].body, QStringLiteral("first"));
    // Comments that follow one another without a gap share the highlight in front of them.
    EXPECT_EQ(comments[1].quoteRange, comments[0].quoteRange);
    EXPECT_EQ(comments[1].author, QString());
    EXPECT_EQ(comments[1].body, QStringLiteral("second"));
    EXPECT_TRUE(comments[2].hasNoQuote()); // one blank after the highlight
    EXPECT_TRUE(comments[3].hasNoQuote()); // the author tag breaks the chain
    EXPECT_EQ(comments[3].body, QStringLiteral("after tag"));
}

TEST(InlineComments, CommentsInsideAHighlightComeFirst)
{
    const auto comments = IC::parse(QStringLiteral("{==a {==b==}{>>inner<<} c==}{>>outer<<}"));
    ASSERT_EQ(comments.size(), 2);
    EXPECT_EQ(comments[0].body, QStringLiteral("inner"));
    EXPECT_EQ(comments[0].quote(), QStringLiteral("b"));
    EXPECT_EQ(comments[0].depth, 1);
    EXPECT_EQ(comments[1].body, QStringLiteral("outer"));
    EXPECT_EQ(comments[1].quote(), QStringLiteral("a {==b==}{>>inner<<} c"));
    // The accepted quote drops inner marks and inner comments but keeps the highlighted words, so
    // it reads as the plain passage.
    EXPECT_EQ(comments[1].acceptedQuote(), QStringLiteral("a b c"));
}

TEST(InlineComments, ContentGrammar)
{
    // A colon alone does not make an author: a name is recognised when a date in parentheses
    // follows it.
    auto c = IC::parseContent(QStringLiteral("Note: just a label"));
    EXPECT_EQ(c.author, QString());
    EXPECT_EQ(c.body, QStringLiteral("Note: just a label"));

    c = IC::parseContent(QStringLiteral("[resolved]: done"));
    EXPECT_TRUE(c.resolved);
    EXPECT_EQ(c.body, QStringLiteral("done"));
    // With no author and no resolved state there is no head to write, so the body stands without a
    // leading colon.
    EXPECT_EQ(IC::content(c.author, c.createdText, false, c.body, c.replies), QStringLiteral("done"));
    EXPECT_EQ(IC::content(QString(), QString(), true, QStringLiteral("b"), {}), QStringLiteral("[resolved]: b"));

    // The second reply has no blank after its colon. Parsing accepts that, and writing puts the
    // blank in, so the text is normalised on its way back.
    c = IC::parseContent(QStringLiteral("A (2024-05-01 10:30) [resolved]: body \u21A9 B (2024-05-02 11:00): yes "
                                        "\u21A9 C (2024-05-03 12:00):no"));
    EXPECT_TRUE(c.resolved);
    EXPECT_EQ(c.body, QStringLiteral("body"));
    ASSERT_EQ(c.replies.size(), 2);
    EXPECT_EQ(c.replies[0], (InlineComment::Reply{"B", "2024-05-02 11:00", "yes"}));
    EXPECT_EQ(c.replies[1], (InlineComment::Reply{"C", "2024-05-03 12:00", "no"}));
    EXPECT_EQ(IC::content(c.author, c.createdText, c.resolved, c.body, c.replies),
              QStringLiteral("A (2024-05-01 10:30) [resolved]: body \u21A9 B (2024-05-02 11:00): yes \u21A9 C "
                             "(2024-05-03 12:00): no"));
}

TEST(InlineComments, WritingCleansAuthorsAndClosingMarks)
{
    // A closing mark inside the body would end the comment early, so a blank is put between its
    // signs. Leading at signs go too, because a comment starting with one is read as the author
    // tag of a tracked change.
    EXPECT_EQ(IC::commentMarkup(QStringLiteral("  @@Ann \n"), when, QStringLiteral("a <<} b"), false),
              QStringLiteral("{>>Ann (2024-05-01 10:30): a << } b<<}"));
    EXPECT_EQ(IC::cleanAuthor(QStringLiteral("   ")), QStringLiteral("Anonymous"));
    EXPECT_EQ(IC::cleanAuthor(QStringLiteral("A\nB")), QStringLiteral("A B"));
    const QString text = QStringLiteral("x{>>") + QStringLiteral("a << } b") + QStringLiteral("<<}");
    // Reading does not take the added blank out again; the body keeps the form that was written.
    EXPECT_EQ(IC::parse(text)[0].body, QStringLiteral("a << } b"));
}

TEST(InlineComments, Dates)
{
    EXPECT_EQ(IC::formatDate(when), QStringLiteral("2024-05-01 10:30"));
    EXPECT_EQ(IC::parseDate(QStringLiteral("2024-05-01 10:30")), when);
    // The month needs two digits, and empty input gives no date rather than a default one.
    EXPECT_FALSE(IC::parseDate(QStringLiteral("2024-5-01 10:30")));
    EXPECT_FALSE(IC::parseDate(QString()));
}

TEST(InlineComments, EditsOfOneComment)
{
    const QString text = QStringLiteral("{==p==}{>>[resolved]: b<<}");
    const InlineComment comment = IC::parse(text).first();
    // Clearing the resolved state of a comment without an author removes the whole head, colon
    // included.
    EXPECT_EQ(IC::apply({IC::setResolved(comment, false)}, text), QStringLiteral("{==p==}{>>b<<}"));
    EXPECT_EQ(IC::apply({IC::setBody(comment, QStringLiteral("new"))}, text), QStringLiteral("{==p==}{>>[resolved]: new<<}"));
    // The reply's author goes through the same cleaning as a comment's, and the comment's own head
    // and body stay in front of the reply.
    const QString replied = IC::apply({IC::addReply(comment, QStringLiteral("@Zed"), when, QStringLiteral("ok"))}, text);
    EXPECT_EQ(replied, QStringLiteral("{==p==}{>>[resolved]: b \u21A9 Zed (2024-05-01 10:30): ok<<}"));
    EXPECT_EQ(IC::parse(replied).first().replies.size(), 1);

    const InlineComment plain = IC::parse(QStringLiteral("{>>b<<}")).first();
    EXPECT_EQ(IC::setResolved(plain, true).replacement, QStringLiteral("{>>[resolved]: b<<}"));
}

TEST(InlineComments, Removal)
{
    const QString two = QStringLiteral("A {==p==}{>>one<<}{>>two<<} B");
    auto comments = IC::parse(two);
    // The second comment still needs the highlight, so only the first comment's own markup goes.
    const QString afterFirst = IC::apply(IC::removal(comments[0], two), two);
    EXPECT_EQ(afterFirst, QStringLiteral("A {==p==}{>>two<<} B"));
    // Offsets have shifted after the first removal, hence the new parse. With no comment left on
    // the passage, its highlight marks go as well and the words stay.
    const InlineComment last = IC::parse(afterFirst).first();
    EXPECT_EQ(IC::apply(IC::removal(last, afterFirst), afterFirst), QStringLiteral("A p B"));
}

TEST(InlineComments, InsertionOnRanges)
{
    const QString text = QStringLiteral("Hello {==world==}{>>a<<} end");
    const QString comment = QStringLiteral("{>>Me (2024-05-01 10:30): hi<<}");
    // An empty range has nothing to highlight, so the comment is put at the caret by itself.
    EXPECT_EQ(IC::insertion(TextRange(2, 0), text, QStringLiteral("Me"), when, QStringLiteral("hi")),
              (QList<IC::TextEdit>{{TextRange(2, 0), comment}}));
    // The words alone (9 to 14), the highlight with its marks (6 to 17) and the highlight with its
    // comment (6 to 24) all name the same passage. Each puts the new comment at 24, after the
    // existing one, instead of adding a second highlight.
    for (const TextRange &range : {TextRange(9, 5), TextRange(6, 11), TextRange(6, 18)})
        EXPECT_EQ(IC::insertion(range, text, QStringLiteral("Me"), when, QStringLiteral("hi")),
                  (QList<IC::TextEdit>{{TextRange(24, 0), comment}}));
    const auto edits = IC::insertion(TextRange(0, 5), text, QStringLiteral("Me"), when, QStringLiteral("hi"));
    EXPECT_EQ(IC::apply(edits, text), QStringLiteral("{==Hello==}") + comment + QStringLiteral(" {==world==}{>>a<<} end"));
}

TEST(InlineComments, AddToDocument)
{
    // No value is returned for a range past the end of the text, here 6 in a text of 3 characters,
    // nor for a passage with an unpaired opening or closing mark.
    EXPECT_FALSE(IC::addToDocument(QStringLiteral("abc"), TextRange(1, 5), QStringLiteral("Me"), when, "x"));
    EXPECT_FALSE(IC::addToDocument(QStringLiteral("a {== b"), TextRange(0, 7), QStringLiteral("Me"), when, "x"));
    EXPECT_FALSE(IC::addToDocument(QStringLiteral("a <<} b"), TextRange(0, 7), QStringLiteral("Me"), when, "x"));

    const auto plain = IC::addToDocument(QStringLiteral("one two"), TextRange(4, 3), QStringLiteral("Me"), when, "x");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->first, QStringLiteral("one {==two==}{>>Me (2024-05-01 10:30): x<<}"));
    // The second result is where the new comment starts: 4 characters before the highlight and 9
    // for the highlight itself.
    EXPECT_EQ(plain->second, 13);

    // A range that cuts into a comment's markup is widened to the whole unit.
    const QString text = QStringLiteral("a {==b==}{>>c<<} d");
    // Offsets 4 to 8 begin inside the opening mark. The unit spans 2 to 16, so the new comment
    // joins its chain at 16.
    const auto widened = IC::addToDocument(text, TextRange(4, 4), QStringLiteral("Me"), when, "x");
    ASSERT_TRUE(widened);
    EXPECT_EQ(widened->first, QStringLiteral("a {==b==}{>>c<<}{>>Me (2024-05-01 10:30): x<<} d"));
    EXPECT_EQ(widened->second, 16);
}

TEST(InlineComments, AddToDocumentInsideATrackedInsertion)
{
    const QString text = QStringLiteral("a {++new words++}{>>@Ann<<} b");
    const auto result = IC::addToDocument(text, TextRange(9, 5), QStringLiteral("Me"), when, "x");
    ASSERT_TRUE(result);
    // A comment must not alter the tracked change it sits in: accepting or rejecting everything
    // gives the same text with and without it.
    EXPECT_EQ(CriticMarkup::accept(result->first), CriticMarkup::accept(text));
    EXPECT_EQ(CriticMarkup::reject(result->first), CriticMarkup::reject(text));
    EXPECT_TRUE(result->first.mid(result->second).startsWith(QStringLiteral("{>>Me (")));
    const auto comments = IC::parse(result->first);
    // The author tags of tracked changes are not listed, which leaves the new comment alone.
    ASSERT_EQ(comments.size(), 1);
    EXPECT_EQ(comments[0].acceptedQuote(), QStringLiteral("words"));
}

TEST(InlineComments, UnitsAndValidity)
{
    const QString text = QStringLiteral("{++a++}{>>@Ann<<} {==h==}{>>c1<<}{>>c2<<}");
    const auto spans = CriticMarkup::spans(text);
    ASSERT_EQ(spans.size(), 5);
    // A change and its author tag form one unit, as do a highlight and its chain of comments.
    // Asking from any of the spans tested gives the full range.
    EXPECT_EQ(IC::unitRange(spans[0], spans), TextRange(0, 17));
    EXPECT_EQ(IC::unitRange(spans[1], spans), TextRange(0, 17));
    EXPECT_EQ(IC::unitRange(spans[2], spans), TextRange(18, 23));
    EXPECT_EQ(IC::unitRange(spans[4], spans), TextRange(18, 23));
    EXPECT_TRUE(IC::isValidPassageRange(TextRange(18, 23), text));
    // Offsets 18 to 28 end inside the first comment. A passage has to hold markup in whole pieces
    // or lie wholly between marks, as the single h at 21 does.
    EXPECT_FALSE(IC::isValidPassageRange(TextRange(18, 10), text));
    EXPECT_TRUE(IC::isValidPassageRange(TextRange(21, 1), text));
    EXPECT_FALSE(IC::isValidPassage(QStringLiteral("a ==} b")));
}

// Replies are found without backtracking; they must agree with the pattern
// \s↩ (.+?) \((date)\):[ ]? that the comment format is defined by.
TEST(InlineComments, ReplyScanAgreesWithItsPattern)
{
    const Regex reply(QStringLiteral("\\s\u21A9 (.+?) \\((\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2})\\):[ ]?"));
    // The pieces are chosen to form near misses when joined at random: arrows without blanks, a
    // one-digit month, a lone parenthesis, and several kinds of white space and line separators.
    const QStringList tokens{QStringLiteral(" \u21A9 "), QStringLiteral("\u21A9"), QStringLiteral("A"),
                             QStringLiteral(" (2024-05-01 10:30):"), QStringLiteral(" (2024-05-01 10:30): "),
                             QStringLiteral(" (2024-5-01 10:30):"), QStringLiteral("\n"), QStringLiteral("\f"),
                             QStringLiteral("\v"), QStringLiteral("\u2028"), QStringLiteral(" "), QStringLiteral("(")};
    // The fixed seed makes each run test the same contents. The product wraps at 32 bits, and the
    // upper bits are taken because the low ones of such a generator repeat quickly.
    quint32 seed = 99;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int round = 0; round < 4000; ++round) {
        QString content;
        const int count = int(next() % 12);
        for (int i = 0; i < count; ++i)
            content += tokens.at(next() % tokens.size());
        const IC::Content parsed = IC::parseContent(content);
        // The reference: replies cut with the pattern after the head.
        static const Regex headPattern(QStringLiteral(
            "^(?:([^\\n\u21A9]+?) \\((\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2})\\))?(\\s?\\[resolved\\])?:[ ]?"));
        const auto head = headPattern.firstMatch(content);
        // Replies are looked for after the head only. The head may consume the blank after its
        // colon, and then an arrow right behind it has no white space before it and starts no
        // reply.
        const qint64 start = head && head->start() == 0 ? head->end() : 0;
        const QList<RegexMatch> fromHead = reply.allMatches(content, TextRange(start, content.size() - start));
        QList<InlineComment::Reply> expected;
        for (qsizetype i = 0; i < fromHead.size(); ++i) {
            // A reply's text runs up to the next reply, or to the end of the content for the last
            // one.
            const qint64 end = i + 1 < fromHead.size() ? fromHead.at(i + 1).start() : content.size();
            expected.append(InlineComment::Reply{fromHead.at(i).captured(1), fromHead.at(i).captured(2),
                                                 content.mid(fromHead.at(i).end(), end - fromHead.at(i).end())});
        }
        // The content is printed percent-encoded, since control characters and separators would be
        // invisible in a failure message.
        ASSERT_EQ(parsed.replies, expected) << QString::fromLatin1(content.toUtf8().toPercentEncoding()).toStdString();
    }
    // A comment full of separators without dates is read in linear time.
    EXPECT_TRUE(IC::parseContent(QStringLiteral(" \u21A9 x").repeated(50000)).replies.isEmpty());
}

// Another hand's tracked changes stay as that hand wrote them when a comment
// is added elsewhere or inside one of them (a suggestion and an insertion
// side by side are not written as one suggestion), and the comment's marks
// go around the passage given, however briefly the markup before it could
// be written.
TEST(InlineComments, AddToDocumentLeavesEveryOtherChangeAsWritten)
{
    const QString pair = QStringLiteral("{~~cold~>踁~~}{>>@Claude<<}{++踃++}{>>@Claude<<}");
    const QString text = QStringLiteral("the ") + pair + QStringLiteral(" water {++and the++}{>>@Ann<<} cottage.");
    const QString comment = QStringLiteral("{>>Me (2024-05-01 10:30): x<<}");
    struct Case {
        const char *what;
        qsizetype at;
        qsizetype length;
        QString expected;
    };
    // The plus signs in the second search pick the word inside the insertion, not the one that
    // opens the text. There the insertion is split in two, each part with its own author tag, so
    // that the highlight encloses a complete change rather than cutting into one.
    const Case cases[] = {
        {"a plain word after them", text.indexOf(u"cottage"), 7,
         QString(text).replace(QStringLiteral("cottage"), QStringLiteral("{==cottage==}") + comment)},
        {"a word inside an insertion", text.indexOf(u"the++"), 3,
         QString(text).replace(QStringLiteral("{++and the++}{>>@Ann<<}"),
                               QStringLiteral("{++and ++}{>>@Ann<<}{=={++the++}{>>@Ann<<}==}") + comment)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto added = IC::addToDocument(text, TextRange(c.at, c.length), QStringLiteral("Me"), when, "x");
        ASSERT_TRUE(added);
        EXPECT_EQ(added->first, c.expected);
        EXPECT_EQ(added->second, c.expected.indexOf(comment));
    }
}
