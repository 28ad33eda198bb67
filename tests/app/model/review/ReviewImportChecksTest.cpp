/*
 * Checks the rules that decide where an imported comment or change may go in a text that already
 * holds CriticMarkup, and whether it is there already. Offsets must not split a piece of markup,
 * so they are moved to its edge. Comments, changes and replies are compared with the markup found
 * near their place, which is what keeps a second import from doubling them. The functions under
 * test take plain text, spans and offsets, so no project or file is needed.
 */
#include <gtest/gtest.h>

#include "app/model/review/ReviewImportChecks.h"

#include <QTimeZone>

namespace velto {
namespace {

using namespace ReviewImportChecks;

TEST(ReviewImportChecksTest, SafeInsertionIndexTable)
{
    // The addition covers offsets 2 to 11, the comment 13 to 23 and the highlight 25 to 33, ends
    // exclusive, with "hi" at 28. An offset of 6, inside the addition, therefore moves to 11.
    const QString text = QStringLiteral("ab{++new++}cd{>>note<<}ef{==hi==}gh");
    const qint64 addition = text.indexOf(QStringLiteral("{++"));
    const qint64 comment = text.indexOf(QStringLiteral("{>>"));
    const qint64 highlight = text.indexOf(QStringLiteral("{=="));
    const qint64 closing = text.indexOf(QStringLiteral("==}"));
    struct Case {
        qint64 offset;
        qint64 expected;
    } cases[] = {
        {1, 1},                                      // plain text
        {addition + 4, addition + 9},                // inside an addition: after "++}"
        {comment, comment + 10},                     // where a comment starts: after it
        {highlight + 1, highlight},                  // inside "{==": the highlight's start
        {highlight + 3, highlight + 3},              // at the start of the highlighted text
        {closing, closing + 3},                      // at the end of the highlighted text
        {closing + 1, closing + 3},                  // inside "==}"
    };
    for (const Case &c : cases)
        EXPECT_EQ(safeInsertionIndex(c.offset, text), c.expected) << c.offset;
    EXPECT_EQ(safeInsertionIndex(4, QStringLiteral("no markup here")), 4);
}

// InsertionPoints is built once from the spans and then asked for many offsets, while the free
// function goes by the spans on each call. The two must agree, so a rule changed in one has to
// change in the other.
TEST(ReviewImportChecksTest, InsertionPointsAnswerAsTheSpansReadOneByOne)
{
    // Spans side by side and one inside another, several at one place.
    const QString texts[] = {
        QStringLiteral("ab{++new++}cd{>>note<<}ef{==hi==}gh"),
        QStringLiteral("{>>one<<}{>>two<<}{>>three<<}after"),
        QStringLiteral("x{==passage==}{>>a<<}{>>b<<}{>>c<<}{++more++}{--less--}y"),
        QStringLiteral("{==outer {==inner==}{>>on inner<<} still outer==}{>>on outer<<}{~~old~>new~~}"),
        QStringLiteral("{====}{>><<}{++++}{==a==}{>>b<<}"),
        QStringLiteral("start {==*marked* words==}{>>n<<}{++ added ++}{>>after addition<<} end"),
        QStringLiteral("no markup at all"),
    };
    for (const QString &text : texts) {
        const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
        const InsertionPoints points(spans);
        // Runs up to and including text.size(), since the end of the text is a valid place to
        // insert.
        for (qint64 offset = 0; offset <= text.size(); ++offset)
            EXPECT_EQ(points.safeInsertionIndex(offset), safeInsertionIndex(offset, spans))
                << text.toStdString() << " at " << offset;
    }
}

TEST(ReviewImportChecksTest, ImportedCommentsAreRecognisedTheSecondTime)
{
    // Offset 5, used below, is where the highlight begins. The comment's quote has two spaces and
    // its body a space where the text has a line break, and it still has to match.
    const QString text = QStringLiteral("Some {==quoted words==}{>>Ann (2024-05-01 10:00): Please\ncheck<<} here.\n\n"
                                        "{>>Ann (2024-05-01 10:00): standalone note<<}");
    WordReview::Comment comment{QStringLiteral("Ann"), std::nullopt, QStringLiteral("quoted  words"),
                                QStringLiteral("Please check"), {}, QString()};
    EXPECT_TRUE(existingImportedComment(comment, 5, text));
    comment.author = QStringLiteral("Bo");
    EXPECT_FALSE(existingImportedComment(comment, 5, text));
    // A changed body is still the same comment when both dates are close.
    comment.author = QStringLiteral("Ann");
    // Without a date, a different body makes it a different comment. With a date 60 seconds from
    // the one in the text, it is taken as the same comment, edited.
    comment.body = QStringLiteral("Different");
    EXPECT_FALSE(existingImportedComment(comment, 5, text));
    comment.date = InlineComments::parseDate(QStringLiteral("2024-05-01 10:00"))->addSecs(60);
    EXPECT_TRUE(existingImportedComment(comment, 5, text));

    // No quote, placed right after a commented passage: that comment.
    const WordReview::Comment after{QStringLiteral("Ann"), std::nullopt, QString(), QStringLiteral("Please check"),
                                    {}, {}};
    EXPECT_TRUE(existingImportedComment(after, text.indexOf(QStringLiteral(" here")), text));

    // Standalone: 60 units from either end of its markup, not 61.
    const qint64 start = text.lastIndexOf(QStringLiteral("{>>"));
    // The standalone comment ends the text, so the text's size is also the end of its markup.
    const qint64 end = text.size();
    WordReview::Comment note{QStringLiteral("Ann"), std::nullopt, QString(), QStringLiteral("standalone note"), {}, {}};
    EXPECT_TRUE(existingImportedComment(note, start - 60, text));
    EXPECT_FALSE(existingImportedComment(note, start - 61, text));
    // The 70 spaces make end + 60 a real offset within the text.
    EXPECT_TRUE(existingImportedComment(note, end + 60, text + QString(70, u' ')));
}

TEST(ReviewImportChecksTest, ChangesAlreadyMarkedAreFound)
{
    const QString text = QStringLiteral("Keep {--this bit--}{>>@Ann<<} and {++that++}{>>@Ann<<} here.");
    const qint64 deletion = text.indexOf(QStringLiteral("{--"));
    WordReview::Change deleted{QStringLiteral("Ann"), std::nullopt, QStringLiteral("this bit"), QString(), {}, {}};
    // The deletion's markup is 14 units long, so 19 units reach into the author tag behind it. The
    // next range covers just the eight units of "this bit". Either is enough to recognise the
    // deletion, as long as the quote agrees.
    EXPECT_TRUE(isChangeAlreadyPresent(deleted, TextRange(deletion, 19), text));
    EXPECT_TRUE(isChangeAlreadyPresent(deleted, TextRange(deletion + 3, 8), text));
    deleted.quote = QStringLiteral("other");
    EXPECT_FALSE(isChangeAlreadyPresent(deleted, TextRange(deletion, 19), text));

    // An insertion point just before the insertion, or after its tag.
    const qint64 insertion = text.indexOf(QStringLiteral("{++"));
    const qint64 afterTag = text.indexOf(QStringLiteral(" here"));
    WordReview::Change inserted{QStringLiteral("Ann"), std::nullopt, QString(), QStringLiteral("that"), {}, {}};
    // The insertion's markup starts at 34 and its tag ends at 54, so 33 and 54 both count as its
    // place, while 2, inside "Keep", is too far away.
    EXPECT_TRUE(isChangeAlreadyPresent(inserted, TextRange(insertion - 1, 0), text));
    EXPECT_TRUE(isChangeAlreadyPresent(inserted, TextRange(afterTag, 0), text));
    EXPECT_FALSE(isChangeAlreadyPresent(inserted, TextRange(2, 0), text));
    EXPECT_FALSE(isChangeAlreadyPresent(inserted, TextRange(0, 0), QStringLiteral("plain")));
}

// Ranges are a start and a length with the end exclusive: 0 to 5 overlaps 4 to 7 but merely
// touches 5 to 8. An empty range is an insertion point. It conflicts strictly inside another
// range, as 2 does in 0 to 5, but not at that range's start, and two points conflict when they are
// equal.
TEST(ReviewImportChecksTest, RangeConflictTable)
{
    struct Case {
        TextRange a, b;
        bool conflict;
    } cases[] = {
        {{0, 5}, {4, 3}, true},  {{0, 5}, {5, 3}, false}, {{0, 5}, {2, 0}, true},
        {{0, 5}, {0, 0}, false}, {{3, 0}, {0, 5}, true},  {{3, 0}, {3, 0}, true},
        {{3, 0}, {4, 0}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rangesConflict(c.a, c.b), c.conflict) << c.a.location << "," << c.a.length << " " << c.b.location;
}

TEST(ReviewImportChecksTest, RepliesMatchByAuthorAndTextWithoutWhitespace)
{
    // The text to compare with comes with its whitespace already removed, so "Fixed it\nnow" is
    // matched as "Fixeditnow". The author's name must agree in case as well.
    const InlineComment::Reply reply{QStringLiteral("Bo"), QString(), QStringLiteral("Fixed it\nnow")};
    EXPECT_TRUE(importedReplyMatches(reply, QStringLiteral("Bo"), QStringLiteral("Fixeditnow")));
    EXPECT_FALSE(importedReplyMatches(reply, QStringLiteral("bo"), QStringLiteral("Fixeditnow")));
}

} // namespace
} // namespace velto
