// An assistant's words where they meet the writer's: a rewrite keeps the
// passage's edges, a reply at the caret keeps a blank from the words
// around it.
#include "app/model/assist/ReplyPlacement.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(ReplyPlacementTest, ARewriteKeepsThePassagesLineBreaksAndBlanksItDoesNotCarry)
{
    // An end of the rewrite that already has whitespace stays as written: with "Nobody met her.\n"
    // and " No one met her. " the result ends in the rewrite's own blank, without the line break
    // being added. An end that has none takes the passage's, tabs and double line breaks included.
    const struct {
        const char *passage;
        const char *rewrite;
        const char *placed;
    } cases[] = {
        {"Nobody met her.\n", "No one met her.", "No one met her.\n"},
        {"Nobody met her.\n\n", "No one met her.", "No one met her.\n\n"},
        {" met her ", "greeted her", " greeted her "},
        {"\tmet her", "greeted her", "\tgreeted her"},
        // What the rewrite carries itself is its own.
        {"Nobody met her.\n", "No one met her.\n", "No one met her.\n"},
        {"Nobody met her.\n", " No one met her. ", " No one met her. "},
        {"met her", "greeted her", "greeted her"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.passage);
        EXPECT_EQ(ReplyPlacement::keepingEdges(QString::fromUtf8(c.passage), QString::fromUtf8(c.rewrite)),
                  QString::fromUtf8(c.placed));
    }
}

TEST(ReplyPlacementTest, AReplyAtTheCaretKeepsABlankFromTheWordsAroundIt)
{
    // Each join is decided by the characters on both sides of it. "would", "never", "be" gets a
    // blank at both ends, while an empty neighbour or a line break needs none. Punctuation counts
    // too: no blank goes after "(", before ")" or ".", or before a reply that opens with a comma.
    const struct {
        const char *before;
        const char *reply;
        const char *after;
        const char *placed;
    } cases[] = {
        {"it said it would be.", "The gulls rose.", "", " The gulls rose."},
        {"it said it would be.", "The gulls rose.", " Nobody", " The gulls rose."},
        {"would", "never", "be", " never "},
        {"", "The gulls rose.", "Nobody", "The gulls rose. "},
        {"line\n", "The gulls rose.", "\nnext", "The gulls rose."},
        {"would ", "never", " be", "never"},
        {"would", "never", ".", " never"},
        {"(", "never", ")", "never"},
        {"would", ", said she", " be", ", said she"},
    };
    for (const auto &c : cases) {
        // The trace joins both sides because "would" alone opens three of the rows.
        SCOPED_TRACE(std::string(c.before) + "|" + c.after);
        EXPECT_EQ(ReplyPlacement::separated(QString::fromUtf8(c.before), QString::fromUtf8(c.reply),
                                            QString::fromUtf8(c.after)),
                  QString::fromUtf8(c.placed));
    }
}

} // namespace
} // namespace velto
