// A line count told from character widths must be the one the layout gives,
// or a row is drawn too short for its text (or with a gap below it).
#include "app/panels/WrappedLineBounds.h"
#include "app/panels/WrappedText.h"

#include "tests/QStringPrinting.h"

#include <QFontMetricsF>
#include <QRandomGenerator>

#include <cmath>
#include <gtest/gtest.h>

using namespace velto;

namespace {

int laidOutLines(const QString &text, const QFont &font, qreal width, int maximumLines)
{
    return int(std::lround(WrappedText::height(text, font, width, maximumLines) / QFontMetricsF(font).lineSpacing()));
}

// Prose-like text with what moves a layout away from the sum of its widths:
// kerning pairs, ligatures, accents, dashes, runs of spaces, long words.
QString generatedText(QRandomGenerator &random)
{
    static const QStringList words = {
        u"AVAVA"_qs,  u"To"_qs,   u"Wavy"_qs,    u"office"_qs,      u"fluffy"_qs, u"harbour"_qs, u"—"_qs,
        u"«Été»"_qs,  u"naïve"_qs, u"W.A.V.E."_qs, u"lighthouse-keeper"_qs, u"ffi"_qs,   u"Ωmega"_qs,
        u"a"_qs,      u"I"_qs,    u"mmmmmmmm"_qs, u"“quoted”"_qs,   u"it’s"_qs,   u"…"_qs,
        u"Padraig"_qs, u"yyyy"_qs, u"xoxoxoxoxoxoxoxoxoxoxoxoxoxoxoxoxo"_qs};
    QString text;
    const int count = int(random.bounded(1, 40));
    for (int i = 0; i < count; ++i) {
        if (!text.isEmpty())
            text += random.bounded(6) == 0 ? u"  "_qs : (random.bounded(10) == 0 ? QString(QChar(0x00A0)) : u" "_qs);
        text += words.at(int(random.bounded(words.size())));
    }
    return text;
}

} // namespace

TEST(WrappedLineBounds, AToldCountIsTheLaidOutCount)
{
    QFont bold(u"DejaVu Sans"_qs, 11);
    bold.setWeight(QFont::DemiBold);
    QFont small(u"DejaVu Sans"_qs);
    small.setPointSizeF(8.5);
    const QList<QFont> fonts = {small, bold, QFont(u"DejaVu Serif"_qs, 13), QFont(u"Liberation Sans"_qs, 10)};
    QRandomGenerator random(20240601);
    int told = 0;
    int asked = 0;
    for (const QFont &font : fonts) {
        const WrappedLineBounds bounds(font);
        for (int i = 0; i < 600; ++i) {
            const QString text = generatedText(random);
            const qreal width = 80 + random.bounded(400.0);
            for (const int maximumLines : {1, 2, 3, 5}) {
                ++asked;
                const std::optional<int> lines = bounds.lineCount(text, width, maximumLines);
                if (!lines)
                    continue;
                ++told;
                ASSERT_EQ(*lines, laidOutLines(text, font, width, maximumLines))
                    << text.toStdString() << " at " << width << " in " << font.toString().toStdString() << ", at most " << maximumLines;
            }
        }
    }
    // Many are short or long enough to be told without a layout (these
    // texts are chosen to be hard; a search's excerpts mostly are told).
    EXPECT_GT(told, asked / 3);
}

TEST(WrappedLineBounds, TellsASearchExcerptAndLeavesWhatOnlyALayoutKnows)
{
    QFont caption(u"DejaVu Sans"_qs);
    caption.setPointSizeF(8.5);
    const WrappedLineBounds bounds(caption);
    // A hundred characters around a match, at a sidebar's width: three lines.
    const QString excerpt =
        u"…the keeper rowed out past the breakwater while Padraig watched from the quay, the lamp still lit behind…"_qs;
    EXPECT_EQ(bounds.lineCount(excerpt, 228, 3), 3);
    EXPECT_EQ(bounds.lineCount(u"…a short one…"_qs, 228, 3), 1);
    EXPECT_EQ(bounds.lineCount(QString(), 228, 3), 0);
    // Not told: a text that ends near a line's end, and scripts whose
    // shaping joins or reorders letters, marks that combine, and controls.
    const qreal oneLine = QFontMetricsF(caption).horizontalAdvance(excerpt.left(40));
    EXPECT_EQ(bounds.lineCount(excerpt.left(40), oneLine, 3), std::nullopt);
    for (const QString &text : {u"मुलर नमस्ते"_qs, u"مرحبا بالعالم"_qs, u"mu\u0308ller"_qs, u"tab\there"_qs,
                                u"soft\u00ADhyphen"_qs, u"left\u202Eright"_qs, u"emoji 😀"_qs})
        EXPECT_EQ(bounds.lineCount(text, 228, 3), std::nullopt) << text.toStdString();
    // A line a few characters wide breaks inside words: laid out.
    EXPECT_EQ(bounds.lineCount(excerpt, 12, 3), std::nullopt);
}
