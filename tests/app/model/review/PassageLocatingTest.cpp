#include "ReviewTestSupport.h"

#include "app/model/review/PassageLocating.h"
#include "VeltoCore/foundation/Unicode.h"

#include <QRandomGenerator>

namespace velto::testing {
namespace {

using namespace PassageLocating;

Candidate doc(const QString &text) { return {QUuid::createUuid(), text}; }

TEST(PassageLocatingTest, WhitespaceTolerantMatchTable)
{
    struct Case {
        const char *needle;
        const char *haystack;
        qint64 location; // -1: none
        qint64 length;
    } cases[] = {
        {"the quick brown", "so the quick\n   brown fox", 3, 18},
        {"quick", "qu ick", -1, 0},             // one word split: no match
        {"a b", "a  b", 0, 4},
        {"", "anything", -1, 0},
        {"brown fox", "the brown dog, the brown fox", 19, 9},
        {"fox\xc2\xa0", "the brown fox ran", 10, 3}, // one word, its blank written otherwise
    };
    for (const Case &c : cases) {
        const auto found = findQuotedPassage(QString::fromUtf8(c.needle), QString::fromUtf8(c.haystack), 0);
        if (c.location < 0)
            EXPECT_FALSE(found) << c.needle;
        else
            EXPECT_EQ(found, TextRange(c.location, c.length)) << c.needle;
    }
}

// The first needle is the context's last 60 characters (grapheme clusters)
// and the quote, whatever the context holds where a long one is cut: marks
// that join their letter, flags of two halves, joined emoji, line feeds.
TEST(PassageLocatingTest, ALongContextsNeedleCountsWholeCharactersTable)
{
    const QString quote = QStringLiteral(" the quoted words");
    const QString joined[] = {
        QStringLiteral("e\u0301"),                              // a mark on its letter
        QStringLiteral("\U0001F1EB\U0001F1F7"),                // a flag
        QStringLiteral("\U0001F469\u200D\U0001F467"),         // people joined
        QStringLiteral("\r\n"),
        QStringLiteral("a\u0308\u0301"),
        QStringLiteral("x"),
    };
    for (const QString &piece : joined) {
        for (const int count : {40, 61, 90, 200, 400}) {
            for (const QString &filler : {QStringLiteral("ab"), QString()}) {
                QString context = QStringLiteral("Plain words lead in. ").repeated(12);
                for (int i = 0; i < count; ++i)
                    context += piece + filler;
                const QList<TextRange> characters = Unicode::graphemeClusters(context);
                const qsizetype from = characters.size() > 60 ? characters.at(characters.size() - 60).location : 0;
                EXPECT_EQ(firstContextNeedle(quote, context), context.mid(from) + quote)
                    << count << " " << piece.toStdString() << " " << filler.toStdString();
            }
        }
    }
    // Plain ASCII to the end, after a character that joins what follows it
    // or a carriage return.
    for (const QString &before : {QStringLiteral("\u0600"), QStringLiteral("\r"), QStringLiteral("e\u0301")}) {
        for (const int count : {59, 60, 61, 62}) {
            const QString context = QStringLiteral("Lead in ") + before + QStringLiteral("\nb").repeated(count / 2)
                + QStringLiteral("c").repeated(count % 2);
            const QList<TextRange> characters = Unicode::graphemeClusters(context);
            const qsizetype from = characters.size() > 60 ? characters.at(characters.size() - 60).location : 0;
            EXPECT_EQ(firstContextNeedle(quote, context), context.mid(from) + quote) << count;
        }
    }
    // Short contexts of plain ASCII, as long as an anchor or shorter, line
    // ends of both kinds among their letters.
    const QString units[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" "), QStringLiteral("\r"),
                             QStringLiteral("\n"), QStringLiteral(".")};
    QRandomGenerator random(108);
    for (int round = 0; round < 500; ++round) {
        QString context;
        const int length = 1 + random.bounded(64);
        for (int i = 0; i < length; ++i)
            context += units[random.bounded(int(std::size(units)))];
        qsizetype blanks = 0;
        while (blanks < context.size() && context.at(blanks).isSpace())
            ++blanks;
        const QString lead = context.mid(blanks);
        const QList<TextRange> characters = Unicode::graphemeClusters(lead);
        const qsizetype from = characters.size() > 60 ? characters.at(characters.size() - 60).location : 0;
        const std::optional<QString> needle = firstContextNeedle(quote, context);
        if (needle) {
            EXPECT_EQ(*needle, lead.mid(from) + quote) << context.toStdString();
        }
    }
}

TEST(PassageLocatingTest, MarkupOverlapCountsChangesCommentsAndHighlightMarksOnly)
{
    const QString text = QStringLiteral("ab {==inside==}{>>c<<} x{++new++}y");
    const qint64 inside = text.indexOf(QStringLiteral("inside"));
    const qint64 added = text.indexOf(QStringLiteral("{++"));
    EXPECT_FALSE(rangeOverlapsMarkup(TextRange(inside, 6), text));
    EXPECT_TRUE(rangeOverlapsMarkup(TextRange(inside - 1, 3), text)); // the "{==" mark
    EXPECT_TRUE(rangeOverlapsMarkup(TextRange(added + 4, 1), text));
    EXPECT_FALSE(rangeOverlapsMarkup(TextRange(0, 2), text));
    EXPECT_FALSE(rangeOverlapsMarkup(TextRange(0, 2), QStringLiteral("plain")));
}

TEST(PassageLocatingTest, LocatingTable)
{
    const Candidate lineBreaks = doc(QStringLiteral("One day the passage\n     came back to us."));
    const Candidate accepted = doc(QStringLiteral("It was {++very ++}dark and stormy tonight."));
    const Candidate highlight = doc(QStringLiteral("Here {==a long highlighted passage==}{>>Ann: ok<<} ends."));
    const QList<Candidate> docs{lineBreaks, accepted, highlight};

    const auto located = locate(QStringLiteral("the passage came back"), QString(), docs, nullptr);
    ASSERT_TRUE(located);
    EXPECT_EQ(located->documentID, lineBreaks.id);
    EXPECT_EQ(located->range, TextRange(8, 26));
    EXPECT_TRUE(located->plain);

    // Only in the accepted view: mapped back over the markup, not plain.
    const auto stormy = locate(QStringLiteral("was very dark"), QString(), docs, nullptr);
    ASSERT_TRUE(stormy);
    EXPECT_EQ(stormy->documentID, accepted.id);
    EXPECT_EQ(stormy->range.location, 3);
    EXPECT_EQ(stormy->range.end(), accepted.text.indexOf(QStringLiteral("dark")) + 4);
    EXPECT_FALSE(stormy->plain);

    // Inside a highlight is plain; over its mark is not.
    const auto inner = locate(QStringLiteral("long highlighted"), QString(), docs, nullptr);
    ASSERT_TRUE(inner);
    EXPECT_TRUE(inner->plain);
    const auto over = locate(QStringLiteral("Here a long"), QString(), docs, nullptr);
    ASSERT_TRUE(over);
    EXPECT_FALSE(over->plain);

    // Short quotes need a context; an empty quote is the point after it.
    EXPECT_FALSE(locate(QStringLiteral("back"), QString(), docs, nullptr));
    const auto shortQuote = locate(QStringLiteral("back"), QStringLiteral("  passage came "), docs, nullptr);
    ASSERT_TRUE(shortQuote);
    EXPECT_EQ(shortQuote->range, TextRange(lineBreaks.text.indexOf(QStringLiteral("back")), 4));
    const auto point = locate(QString(), QStringLiteral("dark and stormy"), docs, nullptr);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->documentID, accepted.id);
    EXPECT_EQ(point->range, TextRange(accepted.text.indexOf(QStringLiteral(" tonight")), 0));

    // The shortest tail that still matches counts characters: fifteen of
    // them here start at a whole emoji, never half of one.
    const QString waves = QStringLiteral("\U0001F30A").repeated(8);
    const Candidate sea = doc(QStringLiteral("Short: long enough ") + waves + QStringLiteral(" at last."));
    const auto afterWaves =
        locate(QString(), QStringLiteral("Wholly different wording, and long enough ") + waves, {sea}, nullptr);
    ASSERT_TRUE(afterWaves);
    EXPECT_EQ(afterWaves->range, TextRange(sea.text.indexOf(QStringLiteral(" at last")), 0));
}

// A quote's edge blanks are part of its passage even where the reviewer's
// copy writes them otherwise than the text (a no-break space for a plain
// one), and only as many as the quote has.
TEST(PassageLocatingTest, AQuotesEdgeBlanksWrittenOtherwiseArePartOfItsPassageTable)
{
    struct Case {
        const char *name;
        QString text;
        QString quote;
        QString context;
        QString passage;
    } cases[] = {
        {"leading, after its context", u"Nobody met her, and still it stung a little, the way cold water stings."_qs,
         u"\u00A0a little"_qs, u"Nobody met her, and still it stung"_qs, u" a little"_qs},
        {"trailing, after its context", u"The ferry left Orla on the quay with two suitcases."_qs, u"Orla\u00A0"_qs,
         u"The ferry left "_qs, u"Orla "_qs},
        {"leading, the quote alone", u"In the end she stayed a little while longer than planned."_qs,
         u"\u00A0a little while longer"_qs, QString(), u" a little while longer"_qs},
        {"one of two blanks", u"Nobody met her, and still it stung  a little, the way cold water stings."_qs,
         u"\u00A0a little"_qs, u"Nobody met her, and still it stung"_qs, u" a little"_qs},
        {"across emphasis", u"Nobody met her, and still it stung *a little*, the way cold water stings."_qs,
         u"\u00A0a little"_qs, u"Nobody met her, and still it stung"_qs, u" *a little"_qs},
    };
    for (const Case &c : cases) {
        const Candidate document = doc(c.text);
        const auto located = locate(c.quote, c.context, {document}, nullptr);
        ASSERT_TRUE(located) << c.name;
        EXPECT_EQ(c.text.mid(located->range.location, located->range.length), c.passage) << c.name;
        // The same as the quote written with plain spaces finds.
        QString plain = c.quote;
        plain.replace(u'\u00A0', u' ');
        const auto same = locate(plain, c.context, {document}, nullptr);
        ASSERT_TRUE(same) << c.name;
        EXPECT_EQ(located->range, same->range) << c.name;
        EXPECT_EQ(located->acrossEmphasis, same->acrossEmphasis) << c.name;
    }
}

TEST(PassageLocatingTest, APassageIsNeverFoundInsideACommentsText)
{
    // A note an earlier import wrote quotes the passage it could not place.
    const QString noteText = QStringLiteral("{>>Ann (2024-05-01 10:00): (on \u201Cthe lamp was cold\u201D) Why?<<}");
    const Candidate onlyNote = doc(QStringLiteral("Other words.\n\n") + noteText);
    EXPECT_FALSE(locate(QStringLiteral("the lamp was cold"), QString(), {onlyNote}, nullptr));
    EXPECT_FALSE(locate(QStringLiteral("the   lamp was\ncold"), QString(), {onlyNote}, nullptr));
    // Written in the text after the note: found there, and plain.
    const Candidate later = doc(noteText + QStringLiteral("\n\nAt night the lamp was cold again."));
    const auto found = locate(QStringLiteral("the lamp was cold"), QString(), {later}, nullptr);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->range, TextRange(later.text.lastIndexOf(QStringLiteral("the lamp was cold")), 17));
    EXPECT_TRUE(found->plain);
}

TEST(PassageLocatingTest, TheCacheComputesViewsAgainOnlyAfterAnEdit)
{
    Candidate marked = doc(QStringLiteral("It was {++very ++}dark and stormy tonight."));
    ProjectionCache cache;
    EXPECT_TRUE(locate(QStringLiteral("was very dark"), QString(), {marked}, &cache));
    EXPECT_TRUE(locate(QStringLiteral("very dark and"), QString(), {marked}, &cache));
    EXPECT_EQ(cache.computed(), 1);
    marked.text.replace(QStringLiteral("stormy"), QStringLiteral("windy"));
    EXPECT_TRUE(locate(QStringLiteral("was very dark"), QString(), {marked}, &cache));
    EXPECT_EQ(cache.computed(), 2);
}

// Comments written one after another into a long text change where the
// views' letters lie, not the views: the cache moves them and computes none
// again, and every passage is found where a fresh reading finds it.
TEST(PassageLocatingTest, CommentsWrittenThroughWindowsKeepTheViews)
{
    QString text;
    for (int p = 0; p < 40; ++p)
        text += QStringLiteral("Paragraph %1 begins here, the lamp number %1 was lit at dusk and kept burning.\n\n")
                    .arg(p);
    text += QStringLiteral("It was {++very ++}dark.\n");
    Candidate document = doc(text);
    ProjectionCache cache;
    // Found through the views: the passage runs on past a comment written
    // before it.
    const auto passage = [](int p) { return QStringLiteral("lamp number %1 was lit at dusk").arg(p); };
    EXPECT_TRUE(locate(QStringLiteral("was very dark"), QString(), {document}, &cache));
    const int computed = cache.computed();
    for (int p = 0; p < 40; ++p) {
        const QString lamp = QStringLiteral("the lamp number %1").arg(p);
        const TextRange range(document.text.indexOf(lamp), lamp.size());
        const std::optional<TextRange> window = cache.editWindow(document.id, document.text, range);
        ASSERT_TRUE(window) << p;
        QString windowText = document.text.mid(window->location, window->length);
        windowText.replace(range.location - window->location, range.length,
                           QStringLiteral("{==") + lamp + QStringLiteral("==}{>>Note %1.<<}").arg(p));
        document.text = cache.replaceWindow(document.id, document.text, *window, windowText);
        for (const QString &needle : {QStringLiteral("begins here, the lamp number %1 was lit").arg(p), passage(p),
                                      QStringLiteral("was very dark")}) {
            const auto cached = locate(needle, QString(), {document}, &cache);
            const auto fresh = locate(needle, QString(), {document}, nullptr);
            ASSERT_TRUE(fresh) << needle.toStdString();
            EXPECT_EQ(cached, fresh) << needle.toStdString();
        }
    }
    EXPECT_EQ(cache.computed(), computed);

    // A change written through a window changes a view: read afresh.
    const QString dusk = QStringLiteral("at dusk and kept");
    const TextRange range(document.text.lastIndexOf(dusk), dusk.size());
    const std::optional<TextRange> window = cache.editWindow(document.id, document.text, range);
    ASSERT_TRUE(window);
    QString windowText = document.text.mid(window->location, window->length);
    windowText.replace(range.location - window->location, range.length, QStringLiteral("at {--dusk--}night and kept"));
    document.text = cache.replaceWindow(document.id, document.text, *window, windowText);
    const QString changed = QStringLiteral("lit at night and kept burning");
    EXPECT_EQ(locate(changed, QString(), {document}, &cache), locate(changed, QString(), {document}, nullptr));
    EXPECT_TRUE(locate(changed, QString(), {document}, nullptr));
    EXPECT_EQ(cache.computed(), computed + 1);
}

TEST(PassageLocatingTest, TheCacheFindsWhatTheTextFindsAloneTable)
{
    // The cache reads a text's comments and markup from an index; each
    // passage is found where the text read alone finds it, plain or not.
    const QString note = QStringLiteral("{>>Ann (2024-05-01 10:00): the lamp was cold<<}");
    struct Case {
        const char *name;
        QString text;
    } cases[] = {
        {"inside notes first, then outside", note + note + QStringLiteral(" Then the lamp was cold.")},
        {"touching a comment on both sides", QStringLiteral("{>>x<<}the lamp was cold{>>y<<} and more.")},
        {"inside a highlight with its comments",
         QStringLiteral("A {==the lamp was cold==}{>>Bo (2024-05-01 10:00): one<<}") + note + QStringLiteral(" end.")},
        {"across a change", QStringLiteral("So the lamp {++was ++}cold, and the lamp was cold.")},
        {"a change inside a comment's highlight",
         QStringLiteral("{==the {--old --}lamp was cold==}{>>c<<} and the lamp was cold")},
        {"an unclosed opener before", QStringLiteral("{>> the lamp was cold and {==the lamp was cold==}{>>n<<}")},
        {"only in notes", note + QStringLiteral(" nothing else.")},
        {"many notes, long text", QStringLiteral("Words and more words. ").repeated(4000) + note.repeated(300)
                                      + QStringLiteral(" the lamp was cold.")},
    };
    for (const Case &c : cases) {
        for (const QString &quote : {QStringLiteral("the lamp was cold"), QStringLiteral("lamp was"),
                                     QStringLiteral("the lamp  was\ncold")}) {
            const Candidate document = doc(c.text);
            ProjectionCache cache;
            for (int again = 0; again < 3; ++again)
                EXPECT_EQ(locate(quote, QStringLiteral("So "), {document}, &cache),
                          locate(quote, QStringLiteral("So "), {document}, nullptr))
                    << c.name << ", " << quote.toStdString();
        }
    }
}

class ProjectLocatingTest : public ReviewFixture {};

TEST_F(ProjectLocatingTest, TheEarlierDocumentWinsAndTheTrashIsNeverSearched)
{
    BinderItem trashed = document(QStringLiteral("Old"), QStringLiteral("Old.md"));
    writeFile(QStringLiteral("Draft/Old.md"), "a shared passage of text");
    items.append(folder(QStringLiteral("Trash"), {trashed}));
    const BinderItem first = add(QStringLiteral("First"), QStringLiteral("here is a shared passage of text"));
    add(QStringLiteral("Second"), QStringLiteral("a shared passage of text again"));
    items.move(0, 2); // the Trash last
    openItems();
    const auto found = locatePassage(*model, QStringLiteral("shared passage"), QString());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->documentID, first.id);
}

} // namespace
} // namespace velto::testing
