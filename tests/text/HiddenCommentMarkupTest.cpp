/*
 * Checks how the caret, selections and deletions behave around comment markup that is hidden from
 * the reader. Several tests share one short sample, whose hidden ranges are computed afresh by
 * CriticMarkup and handed to InlineComments as pairs of start and length. The later tests use
 * strings of their own for what a deletion leaves behind and for comments whose closing mark was
 * damaged.
 */
#include "VeltoCore/text/comments/InlineComments.h"

#include <gtest/gtest.h>

using namespace velto;
namespace IC = InlineComments;

namespace {

// "ab{==cd==}{>>note<<}ef": hidden ranges "{==" (2,3), "==}" (7,3), the comment (10,10).
const QString text = QStringLiteral("ab{==cd==}{>>note<<}ef");

QList<TextRange> hidden()
{
    return CriticMarkup::protectedRanges(text);
}

} // namespace

TEST(HiddenCommentMarkup, CaretLeavesHiddenMarkup)
{
    ASSERT_EQ(hidden(), (QList<TextRange>{{2, 3}, {7, 3}, {10, 10}}));
    EXPECT_EQ(IC::moveOutOfHidden(12, true, hidden()), 20);
    // The closing mark and the comment touch, so going backwards from 12 passes both and ends at
    // 7.
    EXPECT_EQ(IC::moveOutOfHidden(12, false, hidden()), 7);
    EXPECT_EQ(IC::moveOutOfHidden(8, true, hidden()), 20);
    // Offset 10 is the border between two hidden ranges and strictly inside neither, so the caret
    // stays.
    EXPECT_EQ(IC::moveOutOfHidden(10, true, hidden()), 10);
    EXPECT_EQ(IC::moveOutOfHidden(20, false, hidden()), 20);
    // For an empty selection the third argument settles the direction: coming from 11 the caret
    // goes on to 20, coming from 13 it goes back to 7.
    EXPECT_EQ(IC::snappedSelection(12, 0, 11, hidden()), (IC::Selection{20, 0}));
    EXPECT_EQ(IC::snappedSelection(12, 0, 13, hidden()), (IC::Selection{7, 0}));
}

TEST(HiddenCommentMarkup, SelectionsStayVisible)
{
    // The start moves forwards and the end backwards, so 3 to 7 shrinks to 5 to 7. With 12 to 15
    // the two ends would cross, which leaves a bare caret at 20.
    EXPECT_EQ(IC::snappedSelection(3, 4, 0, hidden()), (IC::Selection{5, 2}));
    EXPECT_EQ(IC::snappedSelection(0, 12, 0, hidden()), (IC::Selection{0, 7}));
    EXPECT_EQ(IC::snappedSelection(12, 3, 0, hidden()), (IC::Selection{20, 0}));
}

TEST(HiddenCommentMarkup, DeletionKeysStepOverMarkup)
{
    EXPECT_EQ(IC::caretSteppingOverUnits(20, true, hidden()), 7);
    EXPECT_EQ(IC::caretSteppingOverUnits(7, false, hidden()), 20);
    EXPECT_FALSE(IC::caretSteppingOverUnits(21, true, hidden()));
    EXPECT_FALSE(IC::caretSteppingOverUnits(20, true, {}));
}

TEST(HiddenCommentMarkup, DeletablePieces)
{
    // Pieces come last first, so deleting 5 to 10 does not shift the offsets of 0 to 2.
    EXPECT_EQ(IC::deletablePieces(0, 10, {TextRange(2, 3)}), (QList<TextRange>{{5, 5}, {0, 2}}));
    EXPECT_EQ(IC::deletablePieces(0, 10, {}), (QList<TextRange>{{0, 10}}));
}

TEST(HiddenCommentMarkup, ProtectingMarkupInADeletedSelection)
{
    EXPECT_TRUE(IC::protectedRangesToKeep(TextRange(0, 22), text).isEmpty());
    // Offsets 6 to 14 cut into the construct, so its marks are kept whole, even the part of the
    // comment past 14. Only the d at 6 remains deletable.
    const auto keep = IC::protectedRangesToKeep(TextRange(6, 8), text);
    EXPECT_EQ(keep, (QList<TextRange>{{7, 3}, {10, 10}}));
    EXPECT_EQ(IC::deletablePieces(6, 8, keep), (QList<TextRange>{{6, 1}}));
    EXPECT_TRUE(IC::protectedRangesToKeep(TextRange(0, 2), text).isEmpty());
}

TEST(HiddenCommentMarkup, LeftoversAfterADeletion)
{
    const QString emptied = QStringLiteral("ab{====}{>>note<<}ef");
    EXPECT_EQ(IC::staleRangesAfterDeletion(emptied, TextRange(0, emptied.size())), (QList<TextRange>{{2, 16}}));
    const QString stray = QStringLiteral("ab<<} x ==} y");
    // Only leftovers within the given range count, and the later one comes first.
    EXPECT_EQ(IC::staleRangesAfterDeletion(stray, TextRange(0, stray.size())), (QList<TextRange>{{8, 3}, {2, 3}}));
    EXPECT_TRUE(IC::staleRangesAfterDeletion(stray, TextRange(12, 1)).isEmpty());
}

// A remark whose closing mark was cut short reads on to a later comment's:
// what it runs over is the writer's text and other constructs, never left
// over by a deletion.
TEST(HiddenCommentMarkup, ACommentReadOnOverLaterConstructsIsNoLeftover)
{
    const QString cut = QStringLiteral("ab{====}{>>note<}cd {==ef==}{>>why<<}.");
    EXPECT_TRUE(IC::staleRangesAfterDeletion(cut, TextRange(0, cut.size())).isEmpty());
    struct Case {
        const char *name;
        QString text;
        bool runsOver;
    };
    const QList<Case> cases{
        {"a whole remark", QStringLiteral("{>>note<<}"), false},
        {"a remark with braces of its own", QStringLiteral("{>>a {b} <c> note<<}"), false},
        {"over a highlight", QStringLiteral("{>>note<}cd {==ef==}{>>why<<}"), true},
        {"over a remark alone", QStringLiteral("{>>note<cd{>>why<<}"), true},
        {"over a suggestion", QStringLiteral("{>>note}cd {~~ef~>gh~~}{>>@Bo<<}"), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IC::remarkRunsOverMarks(c.text, TextRange(0, c.text.size())), c.runsOver) << c.name;

    // Cut at the deletion's place, the comment ends after what is left of
    // its closing mark there.
    const QString comment = QStringLiteral("{>>note<<}");
    const QString after = QStringLiteral("cd {==ef==}{>>why<<}");
    for (qsizetype cut = comment.size() - 2; cut <= comment.size(); ++cut) {
        // Drops one of the three closing characters in turn. The nine that remain end at offset 9,
        // whichever was lost.
        const QString broken = QString(comment).remove(cut - 1, 1) + after;
        const TextRange read(0, broken.indexOf(u"<<}") + 3);
        EXPECT_EQ(IC::endOfCutRemark(broken, read, cut - 1), comment.size() - 1) << broken.toStdString();
    }
    const QString broken = QStringLiteral("{>>note<}") + after;
    const TextRange read(0, broken.size());
    EXPECT_FALSE(IC::endOfCutRemark(broken, read, 12)) << "among the words after it";
    EXPECT_FALSE(IC::endOfCutRemark(broken, read, 25)) << "past the later marks";
    EXPECT_FALSE(IC::endOfCutRemark(comment + after, TextRange(0, comment.size()), 7)) << "a whole remark";
}
