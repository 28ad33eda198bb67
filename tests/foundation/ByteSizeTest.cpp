// Sizes as the file manager shows them, in the writer's own language: the
// figure in the locale's digits and the unit in the locale's own name.

#include "VeltoCore/foundation/ByteSize.h"

#include "tests/QStringPrinting.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(ByteSizeTest, FigureAndUnitFollowTheLocale)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const struct {
        qint64 bytes;
        const char *english, *german, *french;
    } cases[] = {
        {1, "1 byte", "1 byte", "1 byte"},
        {999, "999 bytes", "999 Bytes", "999 octets"},
        {12'345, "12 kB", "12 kB", "12 ko"},
        {100'000'000, "100 MB", "100 MB", "100 Mo"},
        {536'870'912, "536.9 MB", "536,9 MB", "536,9 Mo"},
        {3'050'000'000, "3.05 GB", "3,05 GB", "3,05 Go"},
        {2'500'000'000'000, "2.5 TB", "2,5 TB", "2,5 To"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ByteSize::text(c.bytes, english), QString::fromUtf8(c.english)) << c.bytes;
        EXPECT_EQ(ByteSize::text(c.bytes, german), QString::fromUtf8(c.german)) << c.bytes;
        EXPECT_EQ(ByteSize::text(c.bytes, french), QString::fromUtf8(c.french)) << c.bytes;
    }
}

} // namespace
} // namespace velto
