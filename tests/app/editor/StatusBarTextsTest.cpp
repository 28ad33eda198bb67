/*
 * Checks the status bar's word count, reading time and mode texts, taking a locale only for the
 * word count, whose digits it groups.
 */
#include "app/editor/bars/StatusBarTexts.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(StatusBarTextsTest, WordsAndReadingTime)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Rows sit on the rounding edges: the times fit 230 words a minute, rounded half up, so 344
    // (1.496) gives 1 and 345 (1.5) gives 2. One word still gives a minute, zero an empty text.
    const struct {
        qint64 words;
        const char *wordText;
        const char *readingTime;
    } cases[] = {
        {0, "0 words", ""},           {1, "1 word", "1 min read"},       {114, "114 words", "1 min read"},
        {344, "344 words", "1 min read"}, {345, "345 words", "2 min read"}, {574, "574 words", "2 min read"},
        {575, "575 words", "3 min read"}, {12345, "12,345 words", "54 min read"},
        {1000000, "1,000,000 words", "4348 min read"},
    };
    for (const auto &row : cases) {
        EXPECT_EQ(StatusBarTexts::wordText(row.words, english), QString::fromUtf8(row.wordText)) << row.words;
        EXPECT_EQ(StatusBarTexts::readingTimeText(row.words), QString::fromUtf8(row.readingTime)) << row.words;
    }
    EXPECT_EQ(StatusBarTexts::modeText(true), u"Suggesting");
    EXPECT_EQ(StatusBarTexts::modeText(false), u"Editing");
}
