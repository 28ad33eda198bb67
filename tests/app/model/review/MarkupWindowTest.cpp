// Writing review markup into a stretch of a text instead of the whole: for
// every passage of a table of small texts, a comment written through the
// stretch gives the text, offset and markup that writing it into the whole
// text and reading that again gives; a stretch is refused where an opener
// left unclosed before it could take a closing mark written inside it.

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/MarkupWindow.h"
#include "tests/QStringPrinting.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace velto::testing {
namespace {

using CriticMarkup::Span;

// One fixed time for all comments and replies, so that text written through a stretch and text
// written into the whole carry the same stamp and can be compared exactly.
const QDateTime windowWhen(QDate(2024, 3, 5), QTime(9, 0));

// Text without markup gives an empty list without being parsed. The tests use this both for whole
// texts and for stretches, so the two are read in the same way.
QList<Span> spansOf(const QString &text)
{
    return CriticMarkup::hasMarkup(text) ? CriticMarkup::spans(text) : QList<Span>();
}

// Puts a rewritten stretch back: the text before the window, the new text, then the text from the
// window's end in the old text. The new text may be longer or shorter than the window.
QString replaced(const QString &text, TextRange window, const QString &windowText)
{
    return text.left(window.location) + windowText + text.mid(window.end());
}

// Each text brings one difficulty: nested highlights, closing marks without an opener, a comment
// on no passage, each kind of tracked change, a last line without a line break, and an opener that
// is never closed.
const char *const windowTexts[] = {
    "Plain line one.\nSecond line, more words.\n",
    "A {==marked==}{>>Ann (2024-01-01 10:00): note<<} word.\nNext line here.\n",
    "{==outer {==inner==}{>>one<<} text==}{>>two<<}\nTail {==x==} line.\n",
    "Closer <<} stray ==} and\n{>>a lone comment<<} after.\n",
    "Line {++added++} here.\nAnother {--gone--} line.\n",
    "Line {~~old~>new~~} here.\nA plain line after.\n",
    "No line end {==a==}{>>b<<} at all",
    "Early {>> opener never closed.\nLater words to mark.\n",
};

TEST(MarkupWindowTest, ACommentWrittenInItsStretchIsTheCommentWrittenInTheWholeText)
{
    // Counts the passages that got a stretch. Refused ones are skipped, so without this count the
    // test would also pass if every stretch were refused.
    int windowed = 0;
    for (const char *source : windowTexts) {
        const QString text = QString::fromUtf8(source);
        const QList<Span> spans = spansOf(text);
        const QList<qint64> strays = MarkupWindow::strayOpeners(text, spans, 0, text.size());
        const QList<InlineComment> comments = InlineComments::parse(text);
        // Tries every pair of bounds, including empty passages and the very end of the text. The
        // first text has 41 characters and so gives 42 * 43 / 2 = 903 passages.
        for (qint64 start = 0; start <= text.size(); ++start) {
            for (qint64 end = start; end <= text.size(); ++end) {
                const TextRange range = TextRange::fromBounds(start, end);
                const std::optional<TextRange> window = MarkupWindow::around(text, spans, strays, range);
                if (!window)
                    continue;
                ++windowed;
                SCOPED_TRACE(text.toStdString() + " @" + std::to_string(start) + "-" + std::to_string(end));
                // The stretch must contain the passage, or the offsets taken relative to it below
                // would point outside the cut-out text; hence an assertion that stops the test.
                ASSERT_LE(window->location, start);
                ASSERT_GE(window->end(), end);
                QList<Span> wholeSpans;
                // Writing into the whole text is the reference that the result from the stretch is
                // held against.
                const auto whole =
                    InlineComments::addToDocument(text, spans, range, u"Bo"_qs, windowWhen, u"Why?"_qs, wholeSpans);
                const QString windowText = text.mid(window->location, window->length);
                QList<Span> partSpans;
                // The same comment is written with all offsets counted from the start of the
                // stretch. If that starts at 16, a passage from 23 to 27 becomes offset 7 with
                // length 4, and the spans are shifted in the same way.
                auto part = InlineComments::addToDocument(
                    windowText, MarkupWindow::spansWithin(spans, *window, windowText),
                    TextRange(start - window->location, end - start), u"Bo"_qs, windowWhen, u"Why?"_qs, partSpans);
                // A passage that cannot take a comment must be refused in both ways of writing;
                // then there is no new text to compare.
                ASSERT_EQ(whole.has_value(), part.has_value());
                if (!whole)
                    continue;
                const QString newText = replaced(text, *window, part->first);
                EXPECT_EQ(newText, whole->first);
                // The offset returned for the stretch counts from its start, so its location is
                // added back.
                EXPECT_EQ(part->second + window->location, whole->second);
                const QList<Span> windowSpans = spansOf(part->first);
                // The splice keeps the old spans outside the stretch, moves the later ones by the
                // change in length and takes the inner ones from the new reading. The result must
                // equal a full reading of the new text, or later edits would work on wrong
                // offsets.
                EXPECT_EQ(MarkupWindow::spliceSpans(spans, *window, windowSpans, part->first.size(), newText),
                          spansOf(newText));
                EXPECT_EQ(MarkupWindow::spliceComments(comments, *window, part->first, newText),
                          InlineComments::parse(newText));
                // Unclosed openers are carried over too, because the next call of around depends
                // on that list to refuse a stretch.
                EXPECT_EQ(MarkupWindow::spliceStrays(strays, *window, part->first, windowSpans),
                          MarkupWindow::strayOpeners(newText, spansOf(newText), 0, newText.size()));
            }
        }
    }
    EXPECT_GT(windowed, 1000);
}

TEST(MarkupWindowTest, AReplyWrittenInItsStretchReadsAsInTheWholeText)
{
    for (const char *source : windowTexts) {
        const QString text = QString::fromUtf8(source);
        const QList<Span> spans = spansOf(text);
        const QList<qint64> strays = MarkupWindow::strayOpeners(text, spans, 0, text.size());
        const QList<InlineComment> comments = InlineComments::parse(text);
        for (const InlineComment &comment : comments) {
            // A reply is a single replacement inside the comment's markup, so the stretch is
            // sought around the range of that edit instead of a selected passage.
            const InlineComments::TextEdit edit = InlineComments::addReply(comment, u"Cy"_qs, windowWhen, u"Yes."_qs);
            const std::optional<TextRange> window = MarkupWindow::around(text, spans, strays, edit.range);
            if (!window)
                continue;
            QString windowText = text.mid(window->location, window->length);
            // The edit's location counts from the start of the whole text and has to be moved into
            // the stretch before it is applied.
            windowText.replace(edit.range.location - window->location, edit.range.length, edit.replacement);
            const QString newText = replaced(text, *window, windowText);
            // The texts have to agree first; with different texts, comparing spliced comments and
            // spans would say nothing.
            ASSERT_EQ(newText, InlineComments::apply({edit}, text));
            EXPECT_EQ(MarkupWindow::spliceComments(comments, *window, windowText, newText),
                      InlineComments::parse(newText));
            EXPECT_EQ(MarkupWindow::spliceSpans(spans, *window, spansOf(windowText), windowText.size(), newText),
                      spansOf(newText));
        }
    }
}

TEST(MarkupWindowTest, StretchesKeepClearOfSpansChangesAndUnclosedOpeners)
{
    // An expected range is a location and a length without the final line break: "Two words here."
    // starts at 10 and is 15 long. In the second case the line of the passage starts at 11, inside
    // the highlight, so the stretch begins at the highlight's opening, 4, and runs 28 characters
    // to the end of that line. In the third the passage does not touch the change, but sharing its
    // line is enough for a refusal.
    struct Case {
        const char *text;
        qint64 start;
        qint64 end;
        std::optional<TextRange> expected;
    } cases[] = {
        // The line of the passage.
        {"One line.\nTwo words here.\nThree.\n", 14, 19, TextRange(10, 15)},
        // Widened over a highlight that runs across the line end.
        {"One {==two\nthree==}{>>c<<} four.\nFive.\n", 30, 32, TextRange(4, 28)},
        // A tracked change inside: no stretch.
        {"Line {++added++} here.\nNext.\n", 0, 4, std::nullopt},
        // An unclosed opener before: no stretch; one after is no matter.
        {"A {>> open.\nWords here.\n", 12, 17, std::nullopt},
        {"Words here.\nA {>> open.\n", 0, 5, TextRange(0, 11)},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const QList<Span> spans = spansOf(text);
        EXPECT_EQ(MarkupWindow::around(text, spans, MarkupWindow::strayOpeners(text, spans, 0, text.size()),
                                       TextRange::fromBounds(c.start, c.end)),
                  c.expected);
    }
}

// The stretch and the spans inside it read from the spans' index are those
// read from every span, on random texts of nested, touching, unclosed and
// multi-line markup.
TEST(MarkupWindowTest, TheSpanIndexGivesWhatReadingEverySpanGives)
{
    // Loose marks are mixed with complete passages, so joining pieces at random produces openers
    // without an end, closers without a start and markup running over line ends.
    const char *const pieces[] = {
        "word ", "more words ", "\n", "\n\n", "{==", "==}", "{>>", "<<}", "{++", "++}", "{--", "--}", "{~~",
        "~>", "~~}", "{==marked==}", "{>>Ann (2024-01-01 10:00): note<<}", "{++added++}", "{--gone--}",
        "{~~old~>new~~}", "{==two\nlines==}{>>c<<}", "{==outer {==inner==}{>>one<<} text==}{>>two<<}",
    };
    // A fixed seed gives the same texts and probes on every run, so a failure can be repeated.
    QRandomGenerator random(108);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        // bounded(30) gives 0 to 29, so a text has 1 to 30 pieces and is never empty.
        const int count = 1 + random.bounded(30);
        for (int k = 0; k < count; ++k)
            text += QString::fromUtf8(pieces[random.bounded(int(std::size(pieces)))]);
        const QList<Span> spans = spansOf(text);
        const QList<qint64> strays = MarkupWindow::strayOpeners(text, spans, 0, text.size());
        // The index is built once for each text and serves all eight probes. It is passed along
        // with the very list it was built from.
        const MarkupWindow::SpanIndex index(spans);
        for (int probe = 0; probe < 8; ++probe) {
            // The upper bound is exclusive, so adding one lets a probe reach the end of the text.
            const qint64 a = random.bounded(int(text.size()) + 1);
            const qint64 b = random.bounded(int(text.size()) + 1);
            // The two positions come in any order and are sorted into start and end; equal ones
            // give an empty passage.
            const TextRange range = TextRange::fromBounds(std::min(a, b), std::max(a, b));
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(range.location) + "+" + std::to_string(range.length));
            const std::optional<TextRange> plain = MarkupWindow::around(text, spans, strays, range);
            // Both results are optional, so this also checks that the two ways refuse the same
            // passages.
            ASSERT_EQ(MarkupWindow::around(text, spans, index, strays, range), plain);
            // Where no stretch is given, the raw passage is used instead. Its bounds can cut
            // through markup, so the two readings of the spans are compared on such windows as
            // well.
            const TextRange window = plain.value_or(range);
            const QString windowText = text.mid(window.location, window.length);
            ASSERT_EQ(MarkupWindow::spansWithin(spans, index, window, windowText),
                      MarkupWindow::spansWithin(spans, window, windowText));
        }
    }
}

} // namespace
} // namespace velto::testing
