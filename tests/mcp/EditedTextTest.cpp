// A text edited in its own buffer: the same result as splicing a copy, and
// the old text still spelled exactly by the slices it hands out.
#include "VeltoCore/mcp/EditedText.h"
#include "VeltoCore/mcp/EditedViews.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "tests/QStringPrinting.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using velto::EditedText;
using velto::TextRange;

namespace {

// Applies lists of edits to an EditedText and checks both sides of the result: the new text
// against a copy spliced in the simplest way, and the old text against the pieces still handed out
// for it, put together by joined. Fixed cases come first, then refusals, then random edits from a
// fixed seed, so that a failing round can be run again. The last test checks EditedViews against
// the views CriticMarkup makes from the whole edited text.
QString joined(const QList<QStringView> &pieces)
{
    QString text;
    for (const QStringView piece : pieces)
        text.append(piece);
    return text;
}

// The plain way: a new string built from the old one.
QString splicedCopy(const QString &text, const QList<EditedText::Edit> &edits)
{
    QString result;
    qsizetype at = 0;
    // Positions refer to the old text, so the edits must come in order; `at` is where the unused
    // rest of it begins. For {0, 3, "A"} and {16, 5, ...} on the harbour sentence, "A" is followed
    // by the 13 characters from 3 to 15, then the second insertion, then the rest from 21.
    for (const EditedText::Edit &edit : edits) {
        result.append(QStringView(text).sliced(at, edit.at - at)).append(edit.inserted);
        at = edit.at + edit.removed;
    }
    return result.append(QStringView(text).sliced(at));
}

} // namespace

TEST(EditedText, EditsInPlaceLikeASplicedCopy)
{
    const QString text = QStringLiteral("The harbour was quiet.");
    // Besides plain replacements there are the borders: no edits, an insertion at index 22, the
    // very end of the text, the removal of everything, and two insertions at one index, which keep
    // the order of the list ("12").
    const struct {
        QList<EditedText::Edit> edits;
        QString expected;
    } cases[] = {
        {{}, "The harbour was quiet."},
        {{{4, 0, "{=="}, {11, 0, "==}{>>c<<}"}}, "The {==harbour==}{>>c<<} was quiet."},
        {{{0, 3, "A"}}, "A harbour was quiet."},
        {{{0, 3, "A"}, {16, 5, "calm, calm, calm"}}, "A harbour was calm, calm, calm."},
        {{{4, 8, ""}, {21, 1, "!!"}}, "The was quiet!!"},
        {{{22, 0, " End."}}, "The harbour was quiet. End."},
        {{{0, 22, ""}}, ""},
        {{{3, 0, "1"}, {3, 0, "2"}}, "The12 harbour was quiet."},
    };
    for (const auto &c : cases) {
        EditedText edited(text);
        ASSERT_TRUE(edited.apply(c.edits)) << c.expected.toStdString();
        EXPECT_EQ(edited.text(), c.expected);
        // Holds whether the text grew or shrank: the pieces join up to the old text, removed
        // characters included.
        EXPECT_EQ(joined(edited.old()), text) << c.expected.toStdString();
        EXPECT_EQ(edited.oldCopy(), text);
    }
}

TEST(EditedText, RefusesEditsOutOfOrderOverlappingOrOutsideAndChangesNothing)
{
    const QString text = QStringLiteral("abcdef");
    // In turn: a start before the previous edit, a start at 2 inside the removed stretch 1 to 4,
    // an end at 7 in a text of six characters, a negative position and a negative count.
    const QList<QList<EditedText::Edit>> refused{
        {{3, 0, "x"}, {1, 0, "y"}},
        {{1, 3, "x"}, {2, 1, "y"}},
        {{5, 2, "x"}},
        {{-1, 1, "x"}},
        {{2, -1, "x"}},
    };
    for (const QList<EditedText::Edit> &edits : refused) {
        EditedText edited(text);
        EXPECT_FALSE(edited.apply(edits));
        EXPECT_EQ(edited.text(), text);
    }
    EditedText once(text);
    ASSERT_TRUE(once.apply({{1, 1, "B"}}));
    // The edit would fit the text, but an EditedText takes one successful list of edits; a second
    // is refused and the first result stays.
    EXPECT_FALSE(once.apply({{2, 1, "C"}}));
    EXPECT_EQ(once.text(), QStringLiteral("aBcdef"));
}

TEST(EditedText, SeededRandomEditsMatchTheSplicedCopyAndKeepTheOldText)
{
    QRandomGenerator random(16017);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = random.bounded(0, 60);
        // Old text is in small letters and insertions are in capitals, so an inserted character
        // among the old pieces shows at once in a failure.
        for (int i = 0; i < length; ++i)
            text.append(QChar(u'a' + random.bounded(0, 26)));

        QList<EditedText::Edit> edits;
        qsizetype at = 0;
        const int count = random.bounded(0, 4);
        for (int i = 0; i < count && at <= text.size(); ++i) {
            // The upper bound is exclusive, hence the + 1: an edit may start at the end of the
            // text and may remove all that is left. As each start is at or after the previous end,
            // apply has to accept every list made here.
            const qsizetype start = at + random.bounded(0, int(text.size() - at) + 1);
            const qsizetype removed = random.bounded(0, int(text.size() - start) + 1);
            QString inserted;
            const int added = random.bounded(0, 12);
            for (int k = 0; k < added; ++k)
                inserted.append(QChar(u'A' + random.bounded(0, 26)));
            edits.append({start, removed, inserted});
            at = start + removed;
        }

        EditedText edited(text);
        // Taken before the edit and kept as ranges, to be looked up afterwards. The two slices
        // overlap on purpose: with 12 characters they cover 0 to 6 and 4 to 12, so a stretch of
        // old text may be asked for twice.
        const QList<TextRange> slices = EditedText::rangesIn({QStringView(text).first(text.size() / 2),
                                                              QStringView(text).sliced(text.size() / 3)},
                                                             text);
        ASSERT_TRUE(edited.apply(edits)) << round;
        ASSERT_EQ(edited.text(), splicedCopy(text, edits)) << round;
        ASSERT_EQ(joined(edited.old()), text) << round;
        // Any stretch of the old text, and slices taken before the edit.
        const qsizetype from = random.bounded(0, int(text.size()) + 1);
        // The stretch can be empty or the whole text, and its borders can fall inside a removed
        // part.
        const qsizetype to = from + random.bounded(0, int(text.size() - from) + 1);
        ASSERT_EQ(joined(edited.old(TextRange::fromBounds(from, to))), text.mid(from, to - from)) << round;
        ASSERT_EQ(joined(edited.oldPieces(slices)), text.first(text.size() / 2) + text.sliced(text.size() / 3))
            << round;
    }
}

// A text without opening marks, edited with markup of every kind (lone and
// unclosed marks included): the views read from a window around the edit
// are the views of the whole edited text.
TEST(EditedViews, WindowViewsEqualTheWholeTextsViewsOnSeededRandomEdits)
{
    // Closing marks and separators are plain text while nothing opens them.
    const QStringList plain{"the harbour ", "lamp. ", "\n\n", "++}", "--}", "==}", "<<}", "~~}", "~>", "}", "+",
                            "=", "-", ">", QString::fromUtf8("\u00E9")};
    // Partial marks matter as much as whole ones: a lone "{" placed before two "=" of the plain
    // text forms an opener across the edge of the edit.
    const QStringList inserted{"{++new++}", "{--old--}", "{~~a~>b~~}", "{==lit==}{>>Ed: hm<<}", "{>>@Ann<<}",
                               "{==", "{++", "{>>", "{~~", "{--", "{", "+", "{+", "=", "==}", "<<}", "++}", "x"};
    QRandomGenerator random(16117);
    int windowed = 0;
    for (int round = 0; round < 400; ++round) {
        QString text;
        const int size = random.bounded(3000, 30000);
        while (text.size() < size)
            text.append(plain[random.bounded(int(plain.size()))]);
        // The views under test are read from a window only because the old text opens nothing, so
        // each round makes sure of that first.
        ASSERT_FALSE(velto::CriticMarkup::hasMarkup(text));
        QList<EditedText::Edit> edits;
        const qsizetype at = random.bounded(int(text.size()));
        QString first;
        for (int k = random.bounded(1, 4); k > 0; --k)
            first.append(inserted[random.bounded(int(inserted.size()))]);
        edits.append({at, random.bounded(0, 4), first});
        if (random.bounded(2) == 0 && at + 20 < text.size()) {
            // At least 10 characters after the first edit, which removes 3 at most, so the two
            // stay in order and apart.
            const qsizetype second = at + 10 + random.bounded(0, 200);
            if (second < text.size())
                edits.append({second, 0, inserted[random.bounded(int(inserted.size()))]});
        }
        EditedText edited(text);
        ASSERT_TRUE(edited.apply(edits)) << round;
        const velto::EditedViews views(edited, false);
        ASSERT_EQ(joined(views.accepted()), velto::CriticMarkup::accept(edited.text())) << round;
        ASSERT_EQ(joined(views.original()), velto::CriticMarkup::reject(edited.text())) << round;
        // The comparisons above would also hold if every round parsed the whole text; this count
        // shows that the shorter way was really taken.
        windowed += views.parsedWindowOnly() ? 1 : 0;
    }
    // Most edits were read from a window alone.
    EXPECT_GT(windowed, 200);
}
