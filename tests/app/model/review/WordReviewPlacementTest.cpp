// Where a Word review's comments and changes land in the documents' texts,
// what is recognised as already there, and what is listed as not placed.

#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/WordReviewPlacement.h"
#include "app/model/review/WordReviewTypography.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <atomic>

namespace velto::testing {
namespace {

using namespace WordReviewPlacement;
using WordReview::Change;
using WordReview::Comment;
using WordReview::Reply;

// Local time, as no time spec is given. It serves both as the review's date and as the options'
// current time, so heads read "(2024-03-05 09:00)" whatever time zone the tests run in.
const QDateTime placeWhen(QDate(2024, 3, 5), QTime(9, 0));

// gatherPiledComments stays at its default here. The tests that compare with one-by-one placing
// copy these options and set it to false.
Options placeOptions()
{
    Options o;
    o.now = placeWhen;
    return o;
}

// The parameters run quote, anchor, body, while Comment is filled as author, date, quote, body,
// replies, anchor. The three strings have the same type, so a swap would compile and only show as
// a failed placement.
Comment placedComment(const QString &quote, const QString &anchor, const QString &body, QList<Reply> replies = {})
{
    return Comment{u"Ann"_qs, placeWhen, quote, body, std::move(replies), anchor};
}

// The anchor is the text just before the quote and `after` the text just behind it. An empty quote
// makes an insertion, an empty replacement a deletion.
Change placedChange(const QString &quote, const QString &replacement, const QString &anchor, const QString &after)
{
    return Change{u"Bo"_qs, placeWhen, quote, replacement, anchor, after};
}

struct Placed {
    QString text;
    Placement placement;
};

// The returned text is the given one when nothing changed, because `changed` then has no entry to
// take it from. With a single document, a first entry can only be that document. A new id is made
// on each call, so ids from two calls cannot be compared.
Placed placeInOne(const QString &text, const WordReview::Result &review)
{
    const Document document{QUuid::createUuid(), u"Chapter"_qs, text};
    Placement placement = place({document}, review, placeOptions());
    const QString result = placement.changed.isEmpty() ? text : placement.changed.first().text;
    return {result, placement};
}

TEST(WordReviewPlacementTest, AnchorsPlaceCommentsAndChangesTable)
{
    // The two deletions of "very" differ only in where the quote ends. With the quote "very" and "
    // c" after it, both blanks stay outside the markup, giving "was {--very--}... cold". With
    // "very " and "co", the second blank goes inside, giving "{--very --}...cold". An edit to a
    // quote must therefore keep its context in step, blank for blank.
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
        {"a deleted word keeps the blanks the reviewer left", "It was very cold.",
         {{}, {placedChange(u"very"_qs, QString(), u"It was "_qs, u" c"_qs)}},
         "It was {--very--}{>>@Bo (2024-03-05 09:00)<<} cold."},
        {"a deleted word goes with the blank the reviewer took", "It was very cold.",
         {{}, {placedChange(u"very "_qs, QString(), u"It was "_qs, u"co"_qs)}},
         "It was {--very --}{>>@Bo (2024-03-05 09:00)<<}cold."},
        {"a deleted word at the end goes alone", "It was cold",
         {{}, {placedChange(u"cold"_qs, QString(), u"It was "_qs, QString())}},
         "It was {--cold--}{>>@Bo (2024-03-05 09:00)<<}"},
        {"an insertion gets the space the document lacks", "She wrote letters.",
         {{}, {placedChange(QString(), u"careful"_qs, u"She wrote "_qs, u" l"_qs)}},
         "She wrote {++careful ++}{>>@Bo (2024-03-05 09:00)<<}letters."},
        {"a replacement by words", "Swap the old word here.",
         {{}, {placedChange(u"the old word"_qs, u"the new word"_qs, u"Swap "_qs, u" h"_qs)}},
         "Swap {~~the old word~>the new word~~}{>>@Bo (2024-03-05 09:00)<<} here."},
        {"white space forgiven, found across a line break", "A long\npassage here.",
         {{placedComment(u"long passage"_qs, u"A "_qs, u"Note"_qs)}, {}},
         "A {==long\npassage==}{>>Ann (2024-03-05 09:00): Note<<} here."},
    };
    // Every row is expected to be placed, so notImported must be 0 as well as the text matching.
    // The row's name is streamed because the loop would otherwise not tell which row failed.
    for (const Case &c : cases) {
        const Placed placed = placeInOne(QString::fromUtf8(c.text), c.review);
        EXPECT_EQ(placed.text, QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(placed.placement.counts().notImported, 0) << c.name;
    }
}

TEST(WordReviewPlacementTest, WhatCannotBePlacedIsListedWithWhy)
{
    // Four items, of which only "cold" to "freezing" can land. The order matters: "was cold" fails
    // because "cold" was placed before it, and the entries checked below come as the comment
    // first, then the changes in review order.
    const WordReview::Result review{
        {placedComment(u"a passage that was rewritten"_qs, u"Gone "_qs, u"Lost?"_qs)},
        {placedChange(u"cold"_qs, u"freezing"_qs, u"It was "_qs, u"."_qs),
         // Overlaps the first change of this same file.
         placedChange(u"was cold"_qs, u"is warm"_qs, u"It "_qs, u"."_qs),
         // Runs through a suggestion already in the document.
         placedChange(u"tea and"_qs, u"coffee or"_qs, u"Then "_qs, u" c"_qs)}};
    const Placed placed = placeInOne(u"It was cold. Then {~~tea~>milk~~} and cake."_qs, review);
    EXPECT_EQ(placed.text, u"It was {~~cold~>freezing~~}{>>@Bo (2024-03-05 09:00)<<}. Then {~~tea~>milk~~} and cake."_qs);
    const Counts counts = placed.placement.counts();
    // The "tea" to "milk" suggestion stood in the text beforehand and is not counted. The three
    // not imported are the comment, "was cold" and "tea and".
    EXPECT_EQ(counts.suggestions, 1);
    EXPECT_EQ(counts.notImported, 3);
    const QStringList entries = placed.placement.summaryEntries();
    // An assertion and not an expectation, as the lines below index entries 0 to 2 and must not
    // run on a shorter list.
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
    // The insertion of "old " falls inside the commented passage "climbed the stairs". On the
    // second import that passage is interrupted by the markup of the first, and the comment still
    // has to be recognised.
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

    // The input is the first result, not the original. An empty `changed` is the strict check
    // here: the text must not even be rewritten to an equal meaning.
    const Placed second = placeInOne(first.text, review);
    EXPECT_TRUE(second.placement.changed.isEmpty()) << second.text.toStdString();
    const Counts again = second.placement.counts();
    // A sum of 0 over counts that cannot be negative means each of the four is 0. What was found
    // again is reported apart, as one comment and two changes present.
    EXPECT_EQ(again.comments + again.replies + again.suggestions + again.notImported, 0);
    EXPECT_EQ(again.commentsPresent, 1);
    EXPECT_EQ(again.changesPresent, 2);
    // Accepting applies the suggestions and leaves out comments and highlights, so this shows both
    // changes landed in the right words: "old" before "stairs", and "quickly" for "slowly".
    EXPECT_EQ(CriticMarkup::acceptedText(first.text), u"The keeper climbed the old stairs quickly, every night."_qs);

    // A comment already there with one of its two replies: only the other is added.
    const QString oneReply = u"The keeper {==climbed the stairs==}{>>Ann (2024-03-05 09:00): Which? \u21A9 "
                             "Di (2024-03-04 10:00): Agreed<<} slowly."_qs;
    // Di's reply has a date in the document and none in the review, yet counts as the same reply,
    // so "Agreed" must still occur once. Only Cy's is added, and the comment itself is reported as
    // present.
    const Placed replied = placeInOne(oneReply, {{review.comments}, {}});
    EXPECT_EQ(replied.placement.counts().commentsPresent, 1);
    EXPECT_EQ(replied.placement.counts().replies, 1);
    EXPECT_EQ(replied.text.count(u"Agreed"_qs), 1);
    EXPECT_TRUE(replied.text.contains(u"Cy (2024-03-05 09:00): The tower ones."_qs));
}

// At namespace scope because the listener is a plain function and cannot capture. Atomic, so the
// counts hold even when the listener is called from more than one thread.
std::atomic<qsizetype> wholeTextLength{0};
std::atomic<int> wholeTextPasses{0};

// Counts the passes that read at least as many units as the original document has. The text grows
// as comments are written, so a later pass over the whole of it is longer still and counts too,
// while reads of a few lines fall below the limit.
void countWholeTextPass(const char *, qsizetype units)
{
    if (units >= wholeTextLength.load())
        ++wholeTextPasses;
}

TEST(WordReviewPlacementTest, ManyCommentsInOneLongDocumentAreNotEachReadWithTheWholeText)
{
    // Each comment is read and written in the lines around its passage: the
    // document's markup is read whole once before the comments are written
    // together and once after them (and its two views once for the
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
        // "gamma" stands in every line, so only the anchor tells which one is meant. The blank at
        // its end matters: "beta1 " does not match in "beta10 gamma".
        if (i % 5 == 0)
            review.changes.append(placedChange(u"gamma"_qs, u"delta"_qs, u"beta%1 "_qs.arg(i), u"."_qs));
    }
    const QString original = text.join(u"\n\n"_qs) + u'\n';
    // Both counters are set before the listener is installed, since it compares with the length
    // from its first call. The listener is shared by the whole process and is taken off again
    // right after the call, so that later steps are not counted.
    wholeTextLength = original.size();
    wholeTextPasses = 0;
    ScanProbe::setListener(&countWholeTextPass);
    const Placed placed = placeInOne(original, review);
    ScanProbe::setListener(nullptr);
    // The passes named above come to four, one before and one after the comments and two views for
    // the changes, so the limit leaves one to spare. A whole read for each comment would give 300
    // or more.
    EXPECT_LE(wholeTextPasses.load(), 5);
    const Counts counts = placed.placement.counts();
    EXPECT_EQ(counts.comments, lines);
    // The divisions are exact because 300 is a multiple of both 3 and 5: 100 replies and 60
    // suggestions. Another number of lines that is not such a multiple would need rounding up, as
    // i = 0 always takes part.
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

TEST(WordReviewPlacementTest, ManyChangesInALongDocumentLandAsEachDoesInItsOwnParagraph)
{
    // A long review's changes are found side by side before they are
    // placed: each lands as it does alone in its paragraph, its passage
    // plain, under a comment of the same review (found in the views),
    // across emphasis, or gone.
    constexpr int paragraphs = 1200;
    // Paragraph and expected text are collected side by side and joined in the same way at the
    // end. That works only while each paragraph's own review touches nothing but that paragraph,
    // which the numbered words ensure.
    QStringList text;
    QStringList expected;
    WordReview::Result review;
    Counts sum;
    for (int i = 0; i < paragraphs; ++i) {
        const QString paragraph = u"Part %1 opens with kappa%1 and *lambda%1 mu%1* then it ends here."_qs.arg(i);
        const QString opening = u"Part %1 opens with "_qs.arg(i);
        WordReview::Result own;
        // The four kinds take turns: a plain replacement, a change inside a commented passage, a
        // deletion running into emphasis, and a passage that does not exist. For i = 2 the quote
        // is "and lambda2" while the text has "and *lambda2", so it can be found only with the
        // asterisk left out of the reading.
        switch (i % 4) {
        case 0:
            own.changes.append(placedChange(u"kappa%1"_qs.arg(i), u"iota%1"_qs.arg(i), opening, u" a"_qs));
            break;
        case 1:
            own.comments.append(placedComment(u"kappa%1 and"_qs.arg(i), opening, u"Note %1."_qs.arg(i)));
            own.changes.append(placedChange(u"and"_qs, u"or"_qs, opening + u"kappa%1 "_qs.arg(i), u" l"_qs));
            break;
        case 2:
            own.changes.append(placedChange(u"and lambda%1"_qs.arg(i), QString(), opening + u"kappa%1 "_qs.arg(i),
                                            u" m"_qs));
            break;
        default:
            own.changes.append(placedChange(u"omega%1"_qs.arg(i), u"psi"_qs, u"Gone %1 "_qs.arg(i), u"."_qs));
            break;
        }
        // The expected result is the placer's own on one paragraph, so this test checks agreement
        // between short and long documents. What the markup looks like is fixed by the table test
        // at the top.
        const Placed alone = placeInOne(paragraph + u'\n', own);
        expected.append(alone.text.trimmed());
        const Counts counts = alone.placement.counts();
        sum.comments += counts.comments;
        sum.suggestions += counts.suggestions;
        sum.notImported += counts.notImported;
        text.append(paragraph);
        // Comments and changes are gathered in paragraph order, the order in which the single
        // reviews were placed.
        review.comments.append(own.comments);
        review.changes.append(own.changes);
    }
    // With 1200 paragraphs this comes to some 85,000 characters. Cutting the number of paragraphs
    // or their wording much would fall under the limit asserted next, and the test would stop
    // there.
    const QString original = text.join(u"\n\n"_qs) + u'\n';
    // Long enough to be searched through its indexes.
    ASSERT_GE(original.size(), 65536);
    const Placed placed = placeInOne(original, review);
    EXPECT_EQ(placed.text, expected.join(u"\n\n"_qs) + u'\n');
    const Counts counts = placed.placement.counts();
    EXPECT_EQ(counts.comments, sum.comments);
    EXPECT_EQ(counts.suggestions, sum.suggestions);
    EXPECT_EQ(counts.notImported, sum.notImported);
    // Guards against an agreement in which nothing is placed on either side. The first two kinds
    // alone give 600 suggestions, and exactly the 300 "omega" changes may be missing, so the
    // deletions across emphasis must land as well.
    EXPECT_GE(counts.suggestions, paragraphs / 2);
    EXPECT_EQ(counts.notImported, paragraphs / 4);
}

// A review of comments piled on one passage, made from a seed: most on the
// passage, some answered, some repeating an earlier one (same body, or a
// date within 90 seconds), some on a wider, narrower or overlapping passage
// between them, some without a date, bodies with markup in them.
WordReview::Result piledReview(int comments, quint32 seed)
{
    // A fixed seed gives the same review on each run, so a failure named by its size can be
    // repeated. Adding, removing or reordering a draw below changes all the reviews made from then
    // on.
    QRandomGenerator random(seed);
    const QString passage = u"village slept under its roofs"_qs;
    // The first and last quotes stand apart from the passage, the second runs out of its end, the
    // third lies within it, and the fourth starts with it and goes on past it.
    const QString quotes[] = {u"storm came over the hills"_qs, u"slept under its roofs while"_qs, u"village slept"_qs,
                              u"village slept under its roofs while the river"_qs, u"the river rose"_qs};
    const QString authors[] = {u"Ann"_qs, u"Bo Editor"_qs, u"@Cy"_qs};
    // Apart from the first, the bodies carry what the comment syntax itself uses: a highlight, an
    // early closing mark, the arrow that opens a reply, and a line break. Written unchanged, they
    // could be read back as something else.
    const QString bodies[] = {u"Check this (%1)."_qs, u"A {==marked==} word %1"_qs, u"Ends <<} early %1"_qs,
                              u"\u21A9 not a reply %1"_qs, u"Two\nlines %1"_qs};
    const QDateTime start(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
    WordReview::Result review;
    for (int i = 0; i < comments; ++i) {
        WordReview::Comment c;
        c.author = authors[random.bounded(3)];
        // One draw of 20 selects at most one oddity for each comment: 0 another quote, 1 an
        // earlier number in the body, 2 no date, 3 an earlier date. The other sixteen values give
        // an ordinary comment on the passage.
        const int kind = random.bounded(20);
        c.quote = kind == 0 ? quotes[random.bounded(5)] : passage;
        // In the chapter, "The " stands between this context and the passage, so the anchor does
        // not directly adjoin the quote.
        c.anchor = u"The storm came over the hills at night. "_qs;
        // The check i > 0 keeps bounded() from being asked for a number below 0. An earlier number
        // repeats a body only when the same one of the five texts was drawn too.
        c.body = bodies[random.bounded(5)].arg(kind == 1 && i > 0 ? random.bounded(i) : i);
        // Comment i is dated i * 120 seconds after the start plus 0 to 59. With kind 3 and a drawn
        // 2, comment 5 falls at 240 to 299 seconds, the same minute-long span as an ordinary
        // comment 2, and so less than 60 seconds from it.
        if (kind != 2)
            c.date = start.addSecs(qint64(kind == 3 ? random.bounded(i + 1) : i) * 120 + random.bounded(60));
        if (random.bounded(6) == 0)
            c.replies.append(Reply{authors[random.bounded(3)], start.addSecs(i * 120 + 30), u"Agreed %1."_qs.arg(i)});
        // Di is not among the authors above, and the body is the same as that of the reply before.
        // When a comment gets both, the author and the missing date are what tells them apart.
        if (random.bounded(12) == 0)
            c.replies.append(Reply{u"Di"_qs, std::nullopt, u"Agreed %1."_qs.arg(i)});
        review.comments.append(c);
    }
    if (random.bounded(2) == 0)
        review.changes.append(placedChange(u"rose"_qs, u"fell"_qs, u"the river "_qs, u"."_qs));
    return review;
}

// Both placements must come from the same list of documents, as ids are compared. An ASSERT here
// leaves only this function: it protects the indexing below, and the calling test goes on to its
// next case.
void expectSamePlacement(const Placement &gathered, const Placement &alone, const std::string &what)
{
    ASSERT_EQ(gathered.changed.size(), alone.changed.size()) << what;
    for (qsizetype d = 0; d < alone.changed.size(); ++d) {
        EXPECT_EQ(gathered.changed[d].id, alone.changed[d].id) << what;
        EXPECT_EQ(gathered.changed[d].text, alone.changed[d].text) << what;
    }
    ASSERT_EQ(gathered.items.size(), alone.items.size()) << what;
    for (qsizetype i = 0; i < alone.items.size(); ++i) {
        const Item &a = gathered.items[i];
        const Item &b = alone.items[i];
        // One expectation covers the fields of an item, so a failure names the item but not the
        // field that differs. A field added to Item has to be added here too, or a difference in
        // it goes unnoticed.
        EXPECT_TRUE(a.isComment == b.isComment && a.index == b.index && a.outcome == b.outcome
                    && a.document == b.document && a.repliesAdded == b.repliesAdded && a.entry == b.entry)
            << what << ", item " << i;
    }
}

TEST(WordReviewPlacementTest, CommentsPiledOnOnePassageLandAsPlacedOneByOneTable)
{
    // The gathered comments of a passage are the texts and outcomes the
    // one-by-one placing gives, on piles of every size, in documents with
    // and without comments there before, imported once and twice.
    const QString plain = u"# Chapter 1\n\nThe storm came over the hills at night. The village slept under its "
                          "roofs while the river rose.\n"_qs;
    struct Case {
        const char *name;
        QString text;
    } cases[] = {
        {"a plain chapter", plain},
        {"a comment already on the passage",
         u"# Chapter 1\n\nThe storm came over the hills at night. The {==village slept under its roofs==}{>>Ed "
         "(2024-02-01 10:00): Before.<<} while the river rose.\n"_qs},
        {"the passage already highlighted by an earlier import",
         u"# Chapter 1\n\nThe storm came over the hills at night. {==The village slept under its roofs==}{>>Ann "
         "(2024-03-01 09:00): Check this (0).<<} while the river rose.\n"_qs},
        {"a tracked change before it", u"# Chapter 1\n\nThe {~~storm~>gale~~} came over the hills at night. The "
                                        "village slept under its roofs while the river rose.\n"_qs},
        {"a long chapter around it", u"Before the night. "_qs.repeated(1500) + plain + u"After the night. "_qs.repeated(1500)},
    };
    // Placed first in the list although no quote stands in it, so the search has to pass over a
    // document before it reaches the chapter.
    const Document other{QUuid::createUuid(), u"Other"_qs, u"Nothing of the passage here."_qs};
    int seed = 1;
    for (const Case &c : cases) {
        // From a single comment, which is no pile, up to 200. The seed goes up for each size of
        // each case, so the forty reviews are made from different seeds.
        for (const int size : {1, 2, 3, 4, 7, 20, 65, 200}) {
            ++seed;
            const WordReview::Result review = piledReview(size, quint32(seed));
            const std::string what = std::string(c.name) + ", " + std::to_string(size) + " comments";
            const QList<Document> documents{other, {QUuid::createUuid(), u"Chapter"_qs, c.text}};
            Options alone = placeOptions();
            alone.gatherPiledComments = false;
            // Placing one by one is the reference and the gathered placing is held against it.
            // Both get the same `documents`, so the ids agree.
            const Placement one = place(documents, review, alone);
            const Placement gathered = place(documents, review, placeOptions());
            expectSamePlacement(gathered, one, what);
            if (one.changed.isEmpty())
                continue;
            // The same file imported again onto the result.
            const QList<Document> again{other, {documents[1].id, u"Chapter"_qs, one.changed.last().text}};
            // Both ways start from the one-by-one result under the chapter's old id. That keeps
            // this comparison of its own: a difference here comes from recognising what is
            // present, not from the first import.
            expectSamePlacement(place(again, review, placeOptions()), place(again, review, alone), what + ", again");
        }
    }
}

// A review of comments spread over a chapter, made from a seed: passages of
// one to four words anywhere (the words repeat, so a passage stands in many
// places and its context tells which), next to one another, overlapping or
// the same as an earlier one, in the order of the text or not, some
// answered, some repeated later; contexts cut anywhere in the words before
// the passage, some with the line breaks of another copy.
WordReview::Result spreadReview(const QString &text, int comments, quint32 seed)
{
    QRandomGenerator random(seed);
    const QString authors[] = {u"Ann"_qs, u"Bo Editor"_qs};
    const QString bodies[] = {u"Check this (%1)."_qs, u"A {==marked==} word %1"_qs, u"Two\nlines %1"_qs};
    // Holds where each word begins, as positions in the raw text, markup included. The text needs
    // at least one word, or there would be no start to draw from.
    QList<qsizetype> starts;
    // A letter begins a word only when no letter or digit stands before it, and a digit never
    // does. In "Before 3." the only start is the B.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).isLetter() && (i == 0 || !text.at(i - 1).isLetterOrNumber()))
            starts.append(i);
    WordReview::Result review;
    qsizetype cursor = 0;
    for (int i = 0; i < comments; ++i) {
        WordReview::Comment c;
        const int kind = random.bounded(10);
        // Takes an earlier comment with its date, replies and context. Half the time it stays an
        // exact repeat, otherwise it gets a new body. The `continue` leaves the cursor where it
        // was, so the walk through the text goes on from there.
        if (kind == 0 && !review.comments.isEmpty()) {
            // An earlier comment again, or its passage with a new body.
            c = review.comments.at(random.bounded(int(review.comments.size())));
            if (random.bounded(2) == 0)
                c.body = bodies[0].arg(i);
            review.comments.append(c);
            continue;
        }
        // Mostly onwards through the text, now and then back.
        const qsizetype step = random.bounded(3) == 0 ? random.bounded(25) : random.bounded(4);
        // The cursor is an index into `starts`, not a position in the text. A step of 0 stays on
        // the same word, which gives passages with a common start, and steps shorter than the
        // passage give overlaps. At the end it is held on the last word until a jump takes it
        // back.
        cursor = kind == 1 ? random.bounded(int(starts.size())) : std::min(cursor + step, starts.size() - 1);
        const qsizetype words = 1 + random.bounded(4);
        const qsizetype from = starts.at(cursor);
        // The passage ends where the word after it begins, and the loop then takes off blanks,
        // stops and marks. For "rose. The" and one word, "rose. " is cut to "rose". As `from` is a
        // letter, at least that letter remains.
        qsizetype to = cursor + words < starts.size() ? starts.at(cursor + words) : text.size();
        while (to > from && !text.at(to - 1).isLetterOrNumber())
            --to;
        c.quote = text.mid(from, to - from);
        const qsizetype contextLength = random.bounded(100);
        // Near the start of the text there is less before the passage than was drawn: with from =
        // 10 and a length of 40, this takes the first 10 characters. A length of 0 gives a comment
        // with no context at all.
        c.anchor = text.mid(std::max<qsizetype>(0, from - contextLength), std::min(from, contextLength));
        if (random.bounded(8) == 0)
            c.anchor.replace(u"\n\n"_qs, u" "_qs);
        c.author = authors[random.bounded(2)];
        c.body = bodies[random.bounded(3)].arg(i);
        c.date = placeWhen.addSecs(qint64(i) * 120);
        if (random.bounded(5) == 0)
            c.replies.append(Reply{u"Cy"_qs, placeWhen.addSecs(i * 120 + 30), u"Agreed %1."_qs.arg(i)});
        review.comments.append(c);
    }
    if (random.bounded(2) == 0)
        review.changes.append(placedChange(u"river"_qs, u"stream"_qs, u"the "_qs, u" "_qs));
    return review;
}

TEST(WordReviewPlacementTest, CommentsSpreadOverAChapterLandAsPlacedOneByOneSweep)
{
    // Comments written into the text together are the texts and outcomes
    // the one-by-one placing gives, whatever lies between their passages:
    // comments placed before, earlier imports, tracked changes, emphasis.
    const QString words[] = {u"the"_qs, u"river"_qs, u"rose"_qs, u"night"_qs, u"village"_qs, u"slept"_qs,
                             u"under"_qs, u"roofs"_qs, u"storm"_qs, u"came"_qs, u"over"_qs, u"hills"_qs};
    for (quint32 seed = 1; seed <= 120; ++seed) {
        // Multiplied so that the text is not drawn from the same sequence as the review, which is
        // seeded with the plain number.
        QRandomGenerator random(seed * 7919);
        QStringList paragraphs;
        // The limit is drawn anew at each turn of the loop, so there are at least 6 and at most 15
        // paragraphs, with small numbers the likelier. The words of a sentence work the same way,
        // from 8 to 37.
        for (int p = 0; p < 6 + random.bounded(10); ++p) {
            QStringList sentence;
            for (int w = 0; w < 8 + random.bounded(30); ++w) {
                QString word = words[random.bounded(12)];
                // Three values in 40 dress the word in markup: emphasis, a replacement or an
                // existing comment. Passages are later cut from this raw text, so quotes and
                // contexts can contain pieces of markup. Such a comment may fail to land, but must
                // then fail alike both ways.
                const int look = random.bounded(40);
                if (look == 0)
                    word = u"*"_qs + word + u"*"_qs;
                else if (look == 1)
                    word = u"{~~"_qs + word + u"~>"_qs + words[random.bounded(12)] + u"~~}"_qs;
                else if (look == 2)
                    word = u"{==%1==}{>>Ed (2024-02-01 10:00): Before %2.<<}"_qs.arg(word).arg(w);
                sentence.append(word);
            }
            paragraphs.append(sentence.join(u' ') + u'.');
        }
        const QString text = paragraphs.join(u"\n\n"_qs) + u'\n';
        const WordReview::Result review = spreadReview(text, 10 + random.bounded(80), seed);
        const std::string what = "seed " + std::to_string(seed);
        // The first document repeats the chapter's first paragraph, so passages from there stand
        // in two documents and the choice between them is compared as well.
        const QList<Document> documents{{QUuid::createUuid(), u"Before"_qs, paragraphs.first()},
                                        {QUuid::createUuid(), u"Chapter"_qs, text}};
        Options alone = placeOptions();
        alone.gatherPiledComments = false;
        const Placement one = place(documents, review, alone);
        expectSamePlacement(place(documents, review, placeOptions()), one, what);
        if (one.changed.isEmpty())
            continue;
        // The same file imported again onto the result.
        QList<Document> again = documents;
        // Either document or both may have changed, so the new texts are put back by id. A
        // document that did not change keeps its text and its place in the order.
        for (const Document &changed : one.changed)
            for (Document &document : again)
                if (document.id == changed.id)
                    document.text = changed.text;
        expectSamePlacement(place(again, review, placeOptions()), place(again, review, alone), what + ", again");
    }
}

TEST(WordReviewPlacementTest, ACommentsDateIsReadByTheInstantItNames)
{
    // The review's dates in local time, as the Word file's are read, and the
    // same instants in UTC and at another offset: the same heads, replies,
    // summary entries and the same review recognised when imported again.
    const QDateTime locals[] = {
        placeWhen, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 30)),
        QDateTime(QDate(2024, 7, 14), QTime(12, 30)), QDateTime(QDate(2023, 10, 29), QTime(2, 30)),
        QDateTime(QDate(2024, 3, 31), QTime(1, 59, 59)),
    };
    // Takes the review by value, so the caller's keeps its local dates for the comparison. Both
    // conversions keep the instant and change only how it is written: 12:00 UTC becomes 17:30 at
    // the offset of five and a half hours. Missing dates stay missing, and the dates of changes
    // are left as they are.
    const auto inForm = [](WordReview::Result review, int form) {
        const auto converted = [form](std::optional<QDateTime> &date) {
            if (date && form == 1)
                date = date->toUTC();
            else if (date && form == 2)
                date = date->toOffsetFromUtc(5 * 3600 + 1800);
        };
        for (Comment &c : review.comments) {
            converted(c.date);
            for (Reply &reply : c.replies)
                converted(reply.date);
        }
        return review;
    };
    const QString text = u"The storm came over the hills at night.\n\nThe village slept under its roofs while the "
                         "river rose.\n\nThe hills were dark, the roofs were wet.\n"_qs;
    for (quint32 seed = 1; seed <= 12; ++seed) {
        WordReview::Result review = spreadReview(text, 20, seed);
        QRandomGenerator random(seed);
        // Replaces the dates of spreadReview, which are evenly spaced, by six fixed ones and now
        // and then none. Many comments thus share a date. Two of the six lie at the hours where
        // clocks change in much of Europe, the one in October on a time that occurs twice there.
        for (Comment &c : review.comments) {
            c.date = random.bounded(8) == 0 ? std::nullopt : std::optional<QDateTime>(locals[random.bounded(6)]);
            for (Reply &reply : c.replies)
                reply.date = locals[random.bounded(6)];
        }
        const QList<Document> documents{{QUuid::createUuid(), u"Chapter"_qs, text}};
        // The local form is the reference for the other two. The assertion comes before first() is
        // used below.
        const Placement local = place(documents, review, placeOptions());
        ASSERT_FALSE(local.changed.isEmpty());
        const QList<Document> again{{documents[0].id, u"Chapter"_qs, local.changed.first().text}};
        for (const int form : {1, 2}) {
            const std::string what = "seed " + std::to_string(seed) + ", form " + std::to_string(form);
            expectSamePlacement(place(documents, inForm(review, form), placeOptions()), local, what);
            // The text imported into was written from local dates, while the review now names the
            // same instants in another form. A comparison of clock readings would take the
            // comments for new ones.
            expectSamePlacement(place(again, inForm(review, form), placeOptions()), place(again, review, placeOptions()),
                                what + ", again");
        }
    }
}

std::atomic<qsizetype> markupUnitsRead{0};

// Sums the units of three passes picked by name, so other scans do not count. The names must be
// kept equal to those the passes report, since one that no longer matches drops out of the sum
// without a failure.
void countMarkupRead(const char *pass, qsizetype units)
{
    if (qstrcmp(pass, "CriticMarkup::tree") == 0 || qstrcmp(pass, "InlineComments::parse") == 0
        || qstrcmp(pass, "ReviewImportChecks::existingImportedComment") == 0)
        markupUnitsRead += units;
}

TEST(WordReviewPlacementTest, CommentsPiledOnOnePassageAreNotEachReadWithThoseBefore)
{
    // Each comment on a passage goes after the passage's last one: gathered,
    // the comments already written there are not read again for each new one.
    constexpr int comments = 400;
    WordReview::Result review;
    // The numbered bodies make all 400 different, so none is taken for a repeat of another. Every
    // tenth has a reply, which gives the 40 counted below.
    for (int i = 0; i < comments; ++i)
        review.comments.append(Comment{i % 2 ? u"Ann"_qs : u"Bo"_qs, placeWhen.addSecs(i * 120),
                                       u"village slept under its roofs"_qs, u"Check this, please (%1)."_qs.arg(i),
                                       i % 10 ? QList<Reply>() : QList<Reply>{Reply{u"Cy"_qs, placeWhen, u"Yes."_qs}},
                                       u"The "_qs});
    markupUnitsRead = 0;
    ScanProbe::setListener(&countMarkupRead);
    const Placed placed = placeInOne(u"The storm came. The village slept under its roofs while the river rose.\n"_qs, review);
    ScanProbe::setListener(nullptr);
    EXPECT_EQ(placed.placement.counts().comments, comments);
    EXPECT_EQ(placed.placement.counts().replies, comments / 10);
    // The limit grows with the finished text, not with the number of comments. Reading what is
    // already there for each new comment would add up to about half the text 400 times, some 200
    // times its length and well above 20.
    EXPECT_LE(markupUnitsRead.load(), 20 * placed.text.size());
    EXPECT_TRUE(placed.text.contains(u"{==village slept under its roofs==}{>>Bo (2024-03-05 09:00): Check this, please "
                                     "(0). \u21A9 Cy (2024-03-05 09:00): Yes.<<}{>>Ann (2024-03-05 09:02): Check "
                                     "this, please (1).<<}"_qs))
        << placed.text.left(400).toStdString();
    // Number 399 is the last of the review, so the pile keeps the review's order and the rest of
    // the sentence follows directly after it.
    EXPECT_TRUE(placed.text.endsWith(u"(399).<<} while the river rose.\n"_qs)) << placed.text.right(200).toStdString();

    // Imported again, each is found among those on the passage without
    // going through the ones before it.
    markupUnitsRead = 0;
    ScanProbe::setListener(&countMarkupRead);
    const Placed again = placeInOne(placed.text, review);
    ScanProbe::setListener(nullptr);
    EXPECT_EQ(again.placement.counts().commentsPresent, comments);
    EXPECT_TRUE(again.placement.changed.isEmpty());
    EXPECT_LE(markupUnitsRead.load(), 20 * placed.text.size());

    // Progress is told through the gathering, and Cancel stops it there.
    std::atomic_bool cancelled(false);
    qsizetype lastDone = 0;
    Options options = placeOptions();
    options.cancelled = &cancelled;
    // Runs inside place() and sets the flag that place() watches. The total is 400 because this
    // review has comments only.
    options.progress = [&](qsizetype done, qsizetype total) {
        EXPECT_EQ(total, comments);
        lastDone = done;
        if (done >= 200)
            cancelled = true;
    };
    const Placement stopped = place({{QUuid::createUuid(), u"Chapter"_qs, u"The village slept under its roofs."_qs}},
                                    review, options);
    // Half the comments had been dealt with, yet no changed text is handed out: a cancelled
    // placement is all or nothing. The last value of exactly 200 means that no further step was
    // reported after the flag was set.
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.changed.isEmpty());
    EXPECT_EQ(lastDone, 200);
}

TEST(WordReviewPlacementTest, FirstDocumentInBinderOrderWinsAndCancelChangesNothing)
{
    const Document one{QUuid::createUuid(), u"One"_qs, u"A shared sentence here."_qs};
    const Document two{QUuid::createUuid(), u"Two"_qs, u"A shared sentence here, too."_qs};
    const WordReview::Result review{{placedComment(u"shared sentence"_qs, u"A "_qs, u"x"_qs)}, {}};
    // The passage and its context fit both documents, so the order of the list alone decides. The
    // comment goes to the first and is not repeated in the second.
    const Placement placement = place({one, two}, review, placeOptions());
    ASSERT_EQ(placement.changed.size(), 1);
    EXPECT_EQ(placement.changed.first().id, one.id);
    EXPECT_EQ(placement.items.first().document, one.id);

    // Set before the call, unlike the cancelling halfway in the test above, so that even the first
    // item must not be written.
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
    // Each fold is switched on by what the project's text contains: the apostrophe in "don't", the
    // straight quotes, "--" for the en dash and "..." for the ellipsis.
    const WordReviewTypography::Folds folds = WordReviewTypography::projectFolds(project);
    EXPECT_TRUE(folds.apostrophes && folds.quotes && folds.enDash && folds.ellipsis);
    EXPECT_FALSE(folds.emDash); // the project never uses "---"
    WordReview::Result review{{placedComment(u"\u201Cdon\u2019t\u201D \u2013 then"_qs, u"He said "_qs, u"\u201Cbody\u201D"_qs)},
                              {placedChange(u"left\u2026"_qs, u"ran\u2026 \u2014 fast"_qs, u"then "_qs, QString())}};
    // Changes the review in place. Quotes and replacements are folded, since they have to match or
    // join the manuscript's text, while a comment's body is not part of it.
    WordReviewTypography::matchProject(review, folds);
    EXPECT_EQ(review.comments[0].quote, u"\"don't\" -- then"_qs);
    EXPECT_EQ(review.comments[0].body, u"\u201Cbody\u201D"_qs); // the reviewer's own words stay
    // Only the ellipsis becomes "...". The em dash stays because its fold is off, which shows that
    // the folds work one by one.
    EXPECT_EQ(review.changes[0].replacement, u"ran... \u2014 fast"_qs);
    // With the folds applied, the comment and the change are both found in the straight text,
    // where "left..." is typed with three dots.
    EXPECT_EQ(placeInOne(project.first(), review).placement.counts().notImported, 0);
    // A document of another project shares no text with this one.
    EXPECT_TRUE(WordReviewTypography::sharesText(u"# Title\n\nHe said \u201Cdon\u2019t\u201D \u2013 then left\u2026"_qs,
                                                 project));
    EXPECT_FALSE(WordReviewTypography::sharesText(u"An entirely different manuscript about sailing boats."_qs, project));
    // This text is not in the project either, but it is too short to judge by, and the answer is
    // then yes. Only a text of some length without a match counts as foreign.
    EXPECT_TRUE(WordReviewTypography::sharesText(u"Too short."_qs, project));
}

} // namespace
} // namespace velto::testing
