// Counts of things as a writer reads them.

#include "VeltoCore/foundation/CountText.h"

#include "tests/QStringPrinting.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(CountTextTest, OneIsSingularEveryOtherNumberPlural)
{
    // A default-constructed QLocale copies the current default, kept here so that the last line
    // can restore it for other tests.
    const QLocale before;
    // CountText::of is given no locale, so the comma in "1,204" depends on this default.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        qint64 count;
        const char *words;
        const char *replies;
    } cases[] = {{0, "0 words", "0 replies"},
                 {1, "1 word", "1 reply"},
                 {2, "2 words", "2 replies"},
                 {-1, "-1 words", "-1 replies"},
                 {1204, "1,204 words", "1,204 replies"}};
    for (const auto &c : cases) {
        // Without a plural of its own a noun takes an "s". The singular is for exactly 1, so -1 is
        // plural.
        EXPECT_EQ(CountText::of(c.count, u"word"), QString::fromUtf8(c.words));
        EXPECT_EQ(CountText::of(c.count, u"reply", u"replies"), QString::fromUtf8(c.replies));
    }
    EXPECT_EQ(CountText::noun(1, u"word", u"words"), QStringLiteral("word"));
    QLocale::setDefault(before);
}

} // namespace
} // namespace velto
