// Where a Word review's comments and changes land in the documents' texts,
// what is recognised as already there, and what is listed as not placed.

#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/WordReviewPlacement.h"
#include "app/model/review/WordReviewTypography.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <atomic>

namespace velto::testing {
namespace {

using namespace WordReviewPlacement;
using WordReview::Change;
using WordReview::Comment;
using WordReview::Reply;

const QDateTime placeWhen(QDate(2024, 3, 5), QTime(9, 0));

Options placeOptions()
{
    Options o;
    o.now = placeWhen;
    return o;
}

Comment placedComment(const QString &quote, const QString &anchor, const QString &body, QList<Reply> replies = {})
{
    return Comment{u"Ann"_qs, placeWhen, quote, body, std::move(replies), anchor};
}

Change placedChange(const QString &quote, const QString &replacement, const QString &anchor, const QString &after)
{
    return Change{u"Bo"_qs, placeWhen, quote, replacement, anchor, after};
}

struct Placed {
    QString text;
    Placement placement;
};

Placed placeInOne(const QString &text, const WordReview::Result &review)
{
    const Document document{QUuid::createUuid(), u"Chapter"_qs, text};
    Placement placement = place({document}, review, placeOptions());
    const QString result = placement.changed.isEmpty() ? text : placement.changed.first().text;
    return {result, placement};
}

TEST(WordReviewPlacementTest, AnchorsPlaceCommentsAndChangesTable)
{
    struct Case {
        const char *name;
        const char *text;
        WordReview::Result review;
        const char *expected;
    } cases[] = {
        {"a comment on a passage", "The keeper climbed the stairs.",
         {{placedComment(u"climbed the stairs"_qs, u"The keeper "_qs, u"Which?"_qs)}, {}},
         "The keeper {==climbed the stairs==}{>>Ann (2024-03-05 09:00): Which?<<}."},
        {"a comment on a point, after its anchor", "First sentence. Second.",
         {{placedComment(QString(), u"First sentence."_qs, u"Add one"_qs)}, {}},
         "First sentence.{>>Ann (2024-03-05 09:00): Add one<<} Second."},
        {"a deleted word takes one space along", "It was very cold.",
         {{}, {placedChange(u"very"_qs, QString(), u"It was "_qs, u" c"_qs)}},
         "It was {--very --}{>>@Bo<<}cold."},
        {"a deleted word at the end goes alone", "It was cold",
         {{}, {placedChange(u"cold"_qs, QString(), u"It was "_qs, QString())}},
         "It was {--cold--}{>>@Bo<<}"},
        {"an insertion gets the space the document lacks", "She wrote letters.",
         {{}, {placedChange(QString(), u"careful"_qs, u"She wrote "_qs, u" l"_qs)}},
         "She wrote {++careful ++}{>>@Bo<<}letters."},
        {"a replacement by words", "Swap the old word here.",
         {{}, {placedChange(u"the old word"_qs, u"the new word"_qs, u"Swap "_qs, u" h"_qs)}},
         "Swap {~~the old word~>the new word~~}{>>@Bo<<} here."},
        {"white space forgiven, found across a line break", "A long\npassage here.",
         {{placedComment(u"long passage"_qs, u"A "_qs, u"Note"_qs)}, {}},
         "A {==long\npassage==}{>>Ann (2024-03-05 09:00): Note<<} here."},
    };
    for (const Case &c : cases) {
        const Placed placed = placeInOne(QString::fromUtf8(c.text), c.review);
        EXPECT_EQ(placed.text, QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(placed.placement.counts().notImported, 0) << c.name;
    }
}

TEST(WordReviewPlacementTest, WhatCannotBePlacedIsListedWithWhy)
{
    const WordReview::Result review{
        {placedComment(u"a passage that was rewritten"_qs, u"Gone "_qs, u"Lost?"_qs)},
        {placedChange(u"cold"_qs, u"freezing"_qs, u"It was "_qs, u"."_qs),
         // Overlaps the first change of this same file.
         placedChange(u"was cold"_qs, u"is warm"_qs, u"It "_qs, u"."_qs),
         // Runs through a suggestion already in the document.
         placedChange(u"tea and"_qs, u"coffee or"_qs, u"Then "_qs, u" c"_qs)}};
    const Placed placed = placeInOne(u"It was cold. Then {~~tea~>milk~~} and cake."_qs, review);
    EXPECT_EQ(placed.text, u"It was {~~cold~>freezing~~}{>>@Bo<<}. Then {~~tea~>milk~~} and cake."_qs);
    const Counts counts = placed.placement.counts();
    EXPECT_EQ(counts.suggestions, 1);
    EXPECT_EQ(counts.notImported, 3);
    const QStringList entries = placed.placement.summaryEntries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0].startsWith(u"**Comment** by Ann ("_qs)) << entries[0].toStdString();
    EXPECT_FALSE(entries[0].contains(u"\u2014 in \u201C"_qs)); // not found anywhere: no document named
    EXPECT_TRUE(entries[0].endsWith(commentNotFoundReason()));
    EXPECT_TRUE(entries[1].contains(u"\u2014 in \u201CChapter\u201D"_qs));
    EXPECT_TRUE(entries[1].endsWith(changeOverlapReason()));
    EXPECT_TRUE(entries[2].endsWith(changeThroughMarkupReason()));
}

TEST(WordReviewPlacementTest, TheSameReviewTwiceAddsNothing)
{
    const WordReview::Result review{
        {placedComment(u"climbed the stairs"_qs, u"The keeper "_qs, u"Which?"_qs,
                 {Reply{u"Cy"_qs, placeWhen, u"The tower ones."_qs}, Reply{u"Di"_qs, std::nullopt, u"Agreed"_qs}})},
        {placedChange(u"slowly"_qs, u"quickly"_qs, u"the stairs "_qs, u", "_qs),
         placedChange(QString(), u"old "_qs, u"climbed the "_qs, u"st"_qs)}};
    const QString original = u"The keeper climbed the stairs slowly, every night."_qs;
    const Placed first = placeInOne(original, review);
    EXPECT_EQ(first.placement.counts().comments, 1);
    EXPECT_EQ(first.placement.counts().replies, 2);
    EXPECT_EQ(first.placement.counts().suggestions, 2);
    EXPECT_TRUE(first.text.contains(u"\u21A9 Cy (2024-03-05 09:00): The tower ones."_qs)) << first.text.toStdString();

    const Placed second = placeInOne(first.text, review);
    EXPECT_TRUE(second.placement.changed.isEmpty()) << second.text.toStdString();
    const Counts again = second.placement.counts();
    EXPECT_EQ(again.comments + again.replies + again.suggestions + again.notImported, 0);
    EXPECT_EQ(again.commentsPresent, 1);
    EXPECT_EQ(again.changesPresent, 2);
    EXPECT_EQ(CriticMarkup::acceptedText(first.text), u"The keeper climbed the old stairs quickly, every night."_qs);

    // A comment already there with one of its two replies: only the other is added.
    const QString oneReply = u"The keeper {==climbed the stairs==}{>>Ann (2024-03-05 09:00): Which? \u21A9 "
                             "Di (2024-03-04 10:00): Agreed<<} slowly."_qs;
    const Placed replied = placeInOne(oneReply, {{review.comments}, {}});
    EXPECT_EQ(replied.placement.counts().commentsPresent, 1);
    EXPECT_EQ(replied.placement.counts().replies, 1);
    EXPECT_EQ(replied.text.count(u"Agreed"_qs), 1);
    EXPECT_TRUE(replied.text.contains(u"Cy (2024-03-05 09:00): The tower ones."_qs));
}

std::atomic<qsizetype> wholeTextLength{0};
std::atomic<int> wholeTextPasses{0};

void countWholeTextPass(const char *, qsizetype units)
{
    if (units >= wholeTextLength.load())
        ++wholeTextPasses;
}

TEST(WordReviewPlacementTest, ManyCommentsInOneLongDocumentAreNotEachReadWithTheWholeText)
{
    // Each comment is read and written in the lines around its passage: the
    // document's markup is read whole once (and its two views once for the
    // changes), not again for each comment.
    constexpr int lines = 300;
    QStringList text;
    WordReview::Result review;
    for (int i = 0; i < lines; ++i) {
        text.append(u"Line %1 has words alpha%1 beta%1 gamma."_qs.arg(i));
        QList<Reply> replies;
        if (i % 3 == 0)
            replies.append(Reply{u"Cy"_qs, placeWhen, u"Yes %1."_qs.arg(i)});
        review.comments.append(placedComment(u"alpha%1 beta%1"_qs.arg(i), u"Line %1 has words "_qs.arg(i),
                                             u"Note %1."_qs.arg(i), replies));
        if (i % 5 == 0)
            review.changes.append(placedChange(u"gamma"_qs, u"delta"_qs, u"beta%1 "_qs.arg(i), u"."_qs));
    }
    const QString original = text.join(u"\n\n"_qs) + u'\n';
    wholeTextLength = original.size();
    wholeTextPasses = 0;
    ScanProbe::setListener(&countWholeTextPass);
    const Placed placed = placeInOne(original, review);
    ScanProbe::setListener(nullptr);
    EXPECT_LE(wholeTextPasses.load(), 4);
    const Counts counts = placed.placement.counts();
    EXPECT_EQ(counts.comments, lines);
    EXPECT_EQ(counts.replies, lines / 3);
    EXPECT_EQ(counts.suggestions, lines / 5);
    EXPECT_TRUE(placed.text.contains(u"Line 4 has words {==alpha4 beta4==}{>>Ann (2024-03-05 09:00): Note 4.<<} "
                                     "gamma."_qs));
    EXPECT_TRUE(placed.text.contains(u"{==alpha0 beta0==}{>>Ann (2024-03-05 09:00): Note 0. \u21A9 Cy "
                                     "(2024-03-05 09:00): Yes 0.<<} "_qs))
        << placed.text.left(300).toStdString();
    EXPECT_TRUE(CriticMarkup::acceptedText(placed.text).startsWith(u"Line 0 has words alpha0 beta0 delta.\n"_qs));
    // The same as each comment placed in its own line.
    const Placed alone = placeInOne(text.at(7) + u'\n', {{review.comments.at(7)}, {}});
    EXPECT_TRUE(placed.text.contains(alone.text.trimmed()));
}

TEST(WordReviewPlacementTest, FirstDocumentInBinderOrderWinsAndCancelChangesNothing)
{
    const Document one{QUuid::createUuid(), u"One"_qs, u"A shared sentence here."_qs};
    const Document two{QUuid::createUuid(), u"Two"_qs, u"A shared sentence here, too."_qs};
    const WordReview::Result review{{placedComment(u"shared sentence"_qs, u"A "_qs, u"x"_qs)}, {}};
    const Placement placement = place({one, two}, review, placeOptions());
    ASSERT_EQ(placement.changed.size(), 1);
    EXPECT_EQ(placement.changed.first().id, one.id);
    EXPECT_EQ(placement.items.first().document, one.id);

    std::atomic_bool cancelled(true);
    Options stopped = placeOptions();
    stopped.cancelled = &cancelled;
    const Placement none = place({one, two}, review, stopped);
    EXPECT_TRUE(none.cancelled);
    EXPECT_TRUE(none.changed.isEmpty());
}

TEST(WordReviewPlacementTest, TheReviewTakesTheProjectsPlainTypography)
{
    // The manuscript types straight quotes and "--"; Word's copy came back
    // curled. The review is read in the manuscript's own typing.
    const QStringList project{u"He said \"don't\" -- then left..."_qs};
    const WordReviewTypography::Folds folds = WordReviewTypography::projectFolds(project);
    EXPECT_TRUE(folds.apostrophes && folds.quotes && folds.enDash && folds.ellipsis);
    EXPECT_FALSE(folds.emDash); // the project never uses "---"
    WordReview::Result review{{placedComment(u"\u201Cdon\u2019t\u201D \u2013 then"_qs, u"He said "_qs, u"\u201Cbody\u201D"_qs)},
                              {placedChange(u"left\u2026"_qs, u"ran\u2026 \u2014 fast"_qs, u"then "_qs, QString())}};
    WordReviewTypography::matchProject(review, folds);
    EXPECT_EQ(review.comments[0].quote, u"\"don't\" -- then"_qs);
    EXPECT_EQ(review.comments[0].body, u"\u201Cbody\u201D"_qs); // the reviewer's own words stay
    EXPECT_EQ(review.changes[0].replacement, u"ran... \u2014 fast"_qs);
    EXPECT_EQ(placeInOne(project.first(), review).placement.counts().notImported, 0);
    // A document of another project shares no text with this one.
    EXPECT_TRUE(WordReviewTypography::sharesText(u"# Title\n\nHe said \u201Cdon\u2019t\u201D \u2013 then left\u2026"_qs,
                                                 project));
    EXPECT_FALSE(WordReviewTypography::sharesText(u"An entirely different manuscript about sailing boats."_qs, project));
    EXPECT_TRUE(WordReviewTypography::sharesText(u"Too short."_qs, project));
}

} // namespace
} // namespace velto::testing
