// Character counting and the search's ASCII shortcut agree with ICU.
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/mcp/WorkspaceText.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace WT = velto::WorkspaceText;

// Compares the character functions of WorkspaceText with the cluster list from Unicode, and Qt's
// case-insensitive search with findFirstInsensitive on ASCII text. The samples are fixed strings
// with hard cluster borders; the search test draws short texts from a fixed seed, so a failure can
// be repeated.
TEST(WorkspaceText, CharacterCountsMatchGraphemeClusters)
{
    const QStringList samples{
        "",
        "plain ascii",
        "a\r\nb\r\n",
        "\r\n",
        "\r\r\n\n",
        QString::fromUtf8("e\u0301 caf\u00E9 a\u0308\u0304x"),
        QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467 family"),
        QString::fromUtf8("flags \U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EC"),
        QString::fromUtf8("\u0915\u094D\u0937 devanagari"),
        QString::fromUtf8("\u1100\u1161\u11A8 hangul"),
        QString::fromUtf8("x\u0600\u0661 prepend"),
        QString::fromUtf8("a\r\n\u0301b"),
        QString::fromUtf8("\u0301leading mark"),
    };
    for (const QString &text : samples) {
        const QList<velto::TextRange> clusters = velto::Unicode::graphemeClusters(text);
        EXPECT_EQ(WT::characterCount(text), clusters.size()) << text.toStdString();
        // Goes one past the last cluster, where the offset must stay at the end of the text. For
        // "a\r\nb\r\n", with four clusters, k = 2 gives 3, as CR LF is one character.
        for (qsizetype k = 0; k <= clusters.size() + 1; ++k) {
            const qsizetype expected = k == 0 ? 0 : k <= clusters.size() ? clusters[k - 1].end() : text.size();
            EXPECT_EQ(WT::offsetOfCharacter(text, k), expected) << text.toStdString() << " at " << k;
        }
    }
}

TEST(WorkspaceText, AsciiCaseFoldingMatchesInsensitiveSearch)
{
    // The shortcut of search_project for plain ASCII must find what ICU finds.
    const QString alphabet = "aAbB .-_'!?\t\n\r"; // the last two only in texts
    QRandomGenerator random(42);
    for (int round = 0; round < 300; ++round) {
        QString text;
        for (int i = 0; i < 40; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        QString needle;
        // The bound is drawn again on each pass, yet the needle gets one to three characters and
        // is not empty.
        for (int i = 0; i < 1 + random.bounded(3); ++i)
            needle += alphabet[random.bounded(int(alphabet.size() - 2))]; // no line breaks in a query
        const auto icu = velto::Unicode::findFirstInsensitive(text, needle);
        const qsizetype ascii = text.indexOf(needle, 0, Qt::CaseInsensitive);
        // Turns "not found" into the -1 that indexOf returns.
        ASSERT_EQ(icu.has_value() ? icu->location : -1, ascii)
            << "text " << text.toStdString() << " needle " << needle.toStdString();
    }
}
