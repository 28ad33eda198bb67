// The place in a long paragraph stays in view: the excerpt starts a few
// words before it.

#include "app/model/search/ContextExcerpt.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(ContextExcerptTest, ALatePlaceShowsWithTheWordsBeforeIt)
{
    const QString paragraph = QStringLiteral("The ferry left Orla on the quay with two suitcases and a box of seed "
                                             "packets she had not meant to bring, and the island was grey.");
    const qsizetype at = paragraph.indexOf(QStringLiteral("island"));
    const ContextExcerpt::Excerpt late = ContextExcerpt::around(paragraph, TextRange(at, 6));
    EXPECT_TRUE(late.text.startsWith(QStringLiteral("\u2026"))) << late.text.toStdString();
    EXPECT_EQ(late.text.mid(late.range.location, late.range.length), QStringLiteral("island"));
    EXPECT_TRUE(late.text.mid(1).startsWith(QStringLiteral("had not"))) << "a whole word first: " << late.text.toStdString();
    EXPECT_LE(late.range.location, 40);

    // Near the start, or without a place, the paragraph as it is.
    const TextRange ferry(4, 5);
    EXPECT_EQ(ContextExcerpt::around(paragraph, ferry), (ContextExcerpt::Excerpt{paragraph, ferry}));
    EXPECT_EQ(ContextExcerpt::around(paragraph, TextRange()).text, paragraph);
    // Characters, not code units: an emoji before the place counts once.
    const QString emoji = QString(40, u'x') + QStringLiteral(" \U0001F600\U0001F600 end");
    const ContextExcerpt::Excerpt around = ContextExcerpt::around(emoji, TextRange(emoji.size() - 3, 3), 3);
    EXPECT_EQ(around.text, QStringLiteral("\u2026\U0001F600\U0001F600 end"));
}

} // namespace
} // namespace velto
