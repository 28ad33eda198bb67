// How much of a long assistant reply a message shows, and which of its
// blocks are built when.

#include "tests/QStringPrinting.h"

#include "app/model/assist/LazyBlockFeed.h"
#include "app/model/assist/ReplyExcerpt.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Checks the two limits on what a long reply costs to show: the excerpt cuts the text at a limit,
// preferably at a break, and the feed says how many blocks a view may build now. The excerpt
// depends on its arguments alone. The feed keeps a count, so the calls in its test build on each
// other: reset sets the total, markBuilt advances the count, and allowance only reads it.
TEST(ReplyExcerpt, ShortRepliesShowWholeAndLongOnesEndBetweenBlocks)
{
    const QString half(50, u'a');
    struct Case {
        const char *name;
        QString text;
        qsizetype limit;
        QString shown;
    };
    // Lengths are in UTF-16 units. In the late-break row the paragraph break is at 2 and the line
    // break at 54, so 54 units are shown. The emoji takes units 99 and 100; cutting at 100 would
    // split it, so the cut moves back to 99.
    const QList<Case> cases = {
        {"at the limit", QString(100, u'a'), 100, QString(100, u'a')},
        {"at a paragraph break", half + u"\n\nnext"_qs + QString(100, u'b'), 100, half},
        {"a late line break beats an early paragraph break", u"aa\n\n"_qs + half + u"\nrest"_qs + QString(100, u'b'),
         100, u"aa\n\n"_qs + half},
        {"no break at all", QString(200, u'a'), 100, QString(100, u'a')},
        {"never half a surrogate pair", QString(99, u'a') + u"\U0001F600"_qs + QString(10, u'a'), 100,
         QString(99, u'a')},
        {"no limit shows nothing", u"text"_qs, 0, QString()},
    };
    for (const Case &c : cases) {
        const ReplyExcerpt::Excerpt excerpt = ReplyExcerpt::excerpt(c.text, c.limit);
        EXPECT_EQ(excerpt.shown, c.shown) << c.name;
        EXPECT_EQ(excerpt.total, c.text.size()) << c.name;
        EXPECT_EQ(excerpt.isCut(), c.shown.size() < c.text.size()) << c.name;
    }
}

TEST(ReplyExcerpt, AFiveMegabyteReplyShowsItsFirstPagesAndSaysSo)
{
    QString reply;
    while (reply.size() < 5 * 1024 * 1024)
        reply += u"A paragraph of an endless reply, with **bold** words.\n\n"_qs;
    const ReplyExcerpt::Excerpt excerpt = ReplyExcerpt::excerpt(reply);
    EXPECT_TRUE(excerpt.isCut());
    EXPECT_LE(excerpt.shown.size(), ReplyExcerpt::shownLimit);
    // Paragraphs are 55 units long, so a break is always close to the limit; a much shorter
    // excerpt would mean the cut went back too far.
    EXPECT_GT(excerpt.shown.size(), ReplyExcerpt::shownLimit * 9 / 10);
    EXPECT_TRUE(reply.startsWith(excerpt.shown));
    EXPECT_TRUE(excerpt.shown.endsWith(u"words."_qs));
    const QString note = ReplyExcerpt::cutNote(excerpt);
    EXPECT_TRUE(note.startsWith(u"Showing the first "_qs)) << note.toStdString();
    // Formatted with the default locale, as digit grouping differs between systems.
    EXPECT_TRUE(note.contains(QLocale().toString(excerpt.total))) << note.toStdString();
}

TEST(LazyBlockFeed, BuildsABatchAtATimeOnlyWhileTheFrontierIsNearTheScreen)
{
    LazyBlockFeed feed;
    feed.reset(60);
    // The beginning always, wherever it lies.
    EXPECT_EQ(feed.allowance(5000, 400), LazyBlockFeed::batch);
    feed.markBuilt(LazyBlockFeed::batch);
    struct Case {
        const char *name;
        int frontier;
        qsizetype allowed;
    };
    // With a screen 400 high, the frontier may lie from -400 to 800, both included: one screen
    // beyond either edge.
    const QList<Case> cases = {
        {"on screen", 200, LazyBlockFeed::batch},        {"a screen below", 800, LazyBlockFeed::batch},
        {"further below", 801, 0},                       {"a screen above", -400, LazyBlockFeed::batch},
        {"further above", -401, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(feed.allowance(c.frontier, 400), c.allowed) << c.name;
    // A view short of time builds fewer; the rest stays allowed.
    feed.markBuilt(5);
    EXPECT_EQ(feed.built(), LazyBlockFeed::batch + 5);
    feed.markBuilt(LazyBlockFeed::batch);
    // Built so far is two batches and 5, so only the remainder of the 60 is allowed.
    EXPECT_EQ(feed.allowance(300, 400), 60 - 2 * LazyBlockFeed::batch - 5);
    // More than remains is reported on purpose: the count stops at 60.
    feed.markBuilt(100);
    EXPECT_TRUE(feed.isComplete());
    EXPECT_EQ(feed.built(), 60);
    EXPECT_EQ(feed.allowance(300, 400), 0);
    feed.reset(0);
    EXPECT_TRUE(feed.isComplete());
    // With no blocks, even the rule that the beginning is always built allows nothing.
    EXPECT_EQ(feed.allowance(0, 400), 0);
}

} // namespace
