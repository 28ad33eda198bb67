/*
 * Runs the style checks on short texts and compares what they mark, in order. The marks carry
 * ranges into the checked text, so a helper turns each into its category and the words it covers,
 * which lets a failure show words instead of offsets. Fixed patterns and custom terms go through
 * the same call, chosen by a category set, while echoes are asked for directly.
 */
#include "app/editor/lint/StyleCheck.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::StyleCheck;

namespace {

QStringList marked(const QString &text, const QList<StyleCheck::Mark> &marks)
{
    QStringList out;
    for (const StyleCheck::Mark &mark : marks)
        out.append(rawValue(mark.category) + u':' + text.mid(mark.range.location, mark.range.length));
    return out;
}

} // namespace

TEST(StyleCheckTest, FixedPatternsMarkInPaintingOrder)
{
    const QSet<Category> all{Category::fillers, Category::cliches, Category::redundancies};
    const QString text = QStringLiteral("Basically, this is very unique. Really really good. A very very tall tree.\nreally\nreally");
    // Marks come grouped by category, then by position, and may overlap: "Really really" is two
    // fillers and one redundancy. The pair split by a line break stays two fillers.
    EXPECT_EQ(marked(text, marks(text, all, QString())),
              (QStringList{"fillers:Basically", "fillers:very", "fillers:Really", "fillers:really", "fillers:very",
                           "fillers:very", "fillers:really", "fillers:really", "redundancies:very unique",
                           "redundancies:Really really"}));
    EXPECT_TRUE(marks(text, {}, QString()).isEmpty());
    EXPECT_TRUE(marks(QString(maximumLength, u'a'), all, QString()).isEmpty());
    // The text is one unit short of maximumLength and is still checked.
    EXPECT_FALSE(marks(QString(maximumLength - 13, u' ') + QStringLiteral(" basically x"), all, QString()).isEmpty());
}

TEST(StyleCheckTest, EchoesCountEveryWordWithinFifty)
{
    const auto words = [](int between) {
        QStringList list{"journey"};
        for (int i = 0; i < between; ++i)
            list.append(QStringLiteral("x%1").arg(i));
        list.append("journey");
        return list.join(u' ');
    };
    EXPECT_EQ(echoes(words(49)).size(), 2);  // the second use is word n + 50
    EXPECT_EQ(echoes(words(50)).size(), 0);  // word n + 51
    EXPECT_TRUE(echoes(QStringLiteral("2024 and 2024, while while, the cat cat")).isEmpty());
    const QString three = QStringLiteral("journey one journey two journey");
    // The middle use is near both others yet is marked once.
    EXPECT_EQ(marked(three, echoes(three)), (QStringList{"echoes:journey", "echoes:journey", "echoes:journey"}));
}

TEST(StyleCheckTest, CustomTermsAreLiteralAndBounded)
{
    const QSet<Category> custom{Category::custom};
    const QString text = QStringLiteral("foo bar and BAZ, qux; a+b (x) foox");
    // Commas and line breaks part the terms, outer spaces are dropped and case is ignored.
    EXPECT_EQ(marked(text, marks(text, custom, QStringLiteral("Foo Bar,baz\n  qux  "))),
              (QStringList{"custom:foo bar", "custom:BAZ", "custom:qux"}));
    EXPECT_TRUE(marks(text, custom, QStringLiteral(" , \n ,")).isEmpty());
    // Pattern characters are matched as themselves, never as a pattern.
    EXPECT_EQ(marked(text, marks(text, custom, QStringLiteral("a+b, (x), .*"))), (QStringList{"custom:a+b"}));
    // A term of 101 characters is dropped whole, not cut, and the next one is kept.
    EXPECT_EQ(customTerms(QString(101, u'x') + QStringLiteral(",ok")), QStringList{"ok"});
    QString many;
    for (int i = 0; i < 600; ++i)
        many += QStringLiteral("t%1,").arg(i);
    EXPECT_EQ(customTerms(many).size(), maximumCustomTerms);

    EXPECT_EQ(setFromRaw(QStringLiteral("fillers, bogus,echoes")), (QSet<Category>{Category::fillers, Category::echoes}));
    EXPECT_TRUE(setFromRaw(QStringLiteral("off")).isEmpty());
    // A QSet has no order of its own, so the written order must be fixed.
    EXPECT_EQ(rawFromSet({Category::redundancies, Category::fillers, Category::cliches}), QStringLiteral("fillers,cliches,redundancies"));
}
