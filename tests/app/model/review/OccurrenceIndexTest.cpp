// The first place of a passage in a long text that keeps being written
// into, read through the block index: always where a search of the whole
// text finds it, after any run of edits.

#include "app/model/review/OccurrenceIndex.h"
#include "tests/QStringPrinting.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace velto::testing {
namespace {

using PassageLocating::OccurrenceIndex;

QString wordsText(QRandomGenerator &random, int count)
{
    static const char *words[] = {"storm", "hill", "village", "roof", "river", "night", "lamp", "keeper", "stair", "sea"};
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1StringView(words[random.bounded(10)]);
        text += i % 17 == 16 ? u'\n' : u' ';
    }
    return text;
}

// A text long enough that its index is made in several groups of blocks
// side by side finds what the whole-text search finds.
TEST(OccurrenceIndexTest, ALongTextsIndexFindsWhatTheWholeTextSearchFinds)
{
    QRandomGenerator random(108);
    const QString text = wordsText(random, 120000); // some 170 blocks
    const OccurrenceIndex index(text);
    for (int n = 0; n < 400; ++n) {
        const qsizetype length = 1 + random.bounded(n % 2 == 0 ? 29 : 90);
        const qsizetype at = random.bounded(int(text.size() - length));
        const QString needle = n % 8 == 7 ? u"no such passage here"_qs : text.mid(at, length);
        ASSERT_EQ(index.firstOccurrence(text, needle), text.indexOf(needle)) << needle.toStdString();
    }
}

TEST(OccurrenceIndexTest, FindsWhatTheWholeTextSearchFindsAfterEdits)
{
    QRandomGenerator random(7);
    QString text = wordsText(random, 6000); // several blocks
    OccurrenceIndex index(text);
    const auto checkNeedles = [&] {
        for (int n = 0; n < 40; ++n) {
            // Pieces of the text itself, and a few absent ones.
            // Short needles, and long ones whose later pieces lie in the
            // block after the one they start in.
            const qsizetype length = 1 + random.bounded(n % 2 == 0 ? 29 : 90);
            const qsizetype at = random.bounded(int(text.size() - length));
            const QString needle = n % 8 == 7 ? u"no such passage here"_qs : text.mid(at, length);
            ASSERT_EQ(index.firstOccurrence(text, needle), text.indexOf(needle)) << needle.toStdString();
        }
    };
    checkNeedles();
    for (int edit = 0; edit < 60; ++edit) {
        // Insertions, replacements and removals, some across block ends.
        const qsizetype location = random.bounded(int(text.size()));
        const qsizetype length = std::min<qsizetype>(random.bounded(edit % 5 == 4 ? 9000 : 40), text.size() - location);
        const QString written =
            edit % 3 == 0 ? QString() : u"{==marked %1==}{>>Ann: note %1<<}"_qs.arg(edit) + wordsText(random, 3);
        text.replace(location, length, written);
        index.replaced(TextRange(location, length), written.size(), text);
        checkNeedles();
    }
    // Removals and insertions right around where blocks of the index meet
    // (every 4,096 units when it is made): what follows a removal comes
    // close to the end of the block before.
    for (const qsizetype near : {4096, 8192, 12288, 16384}) {
        for (const qsizetype shift : {-20, -3, 0, 5, 31}) {
            const qsizetype location = near + shift;
            const bool removal = shift % 2 != 0 || shift == 0;
            const qsizetype length = removal ? std::min<qsizetype>(25, text.size() - location) : 0;
            const QString written = removal ? QString() : u"keeper stair sea"_qs;
            text.replace(location, length, written);
            index.replaced(TextRange(location, length), written.size(), text);
            for (qsizetype from = location - 45; from < location + 5; from += 7) {
                const QString needle = text.mid(from, 60);
                ASSERT_EQ(index.firstOccurrence(text, needle), text.indexOf(needle)) << needle.toStdString();
            }
            checkNeedles();
        }
    }
    // Written at the very end, and an edit of the whole text.
    text += u"the last words"_qs;
    index.replaced(TextRange(text.size() - 14, 0), 14, text);
    EXPECT_EQ(index.firstOccurrence(text, u"the last words"_qs), text.size() - 14);
    const qsizetype whole = text.size();
    text = u"a short text with storm night in it"_qs;
    index.replaced(TextRange(0, whole), text.size(), text);
    EXPECT_EQ(index.firstOccurrence(text, u"storm night"_qs), 18);
}

} // namespace
} // namespace velto::testing
