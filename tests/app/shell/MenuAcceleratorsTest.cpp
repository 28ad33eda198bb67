// The accelerator rule over plain titles: how a menu text marks its letter,
// and how a menu's items share the letters out.

#include "app/shell/menus/MenuAccelerators.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

namespace MA = MenuAccelerators;

// Pins the text side of the rule in both directions: marked() and plainTitle() read a menu text,
// withMark() and candidates() build one, and the round trip at the end ties the two together.
TEST(MenuAcceleratorsTest, AMarkIsOneLetterAndAnAmpersandIsACharacter)
{
    // A `marked` of 0 stands for no mark, compared below as a null QChar.
    struct Case {
        const char16_t *text;
        char16_t marked;
        const char16_t *plain;
    };
    const Case cases[] = {
        {u"&Save", u'S', u"Save"},
        {u"Save &As…", u'A', u"Save As…"},
        {u"Comments && Suggestions", 0, u"Comments & Suggestions"},
        {u"Figures && &Tables", u'T', u"Figures & Tables"},
        {u"Bold", 0, u"Bold"},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(MA::marked(text), c.marked ? QChar(c.marked) : QChar()) << text.toStdString();
        EXPECT_EQ(MA::plainTitle(text), QString::fromUtf16(c.plain)) << text.toStdString();
    }
    // The mark goes where a word starts with the letter, else on its first
    // occurrence; the title's own "&" stays a character.
    EXPECT_EQ(MA::withMark(QStringLiteral("Split at Selection"), u'S'), QStringLiteral("&Split at Selection"));
    // No word starts with E, so the first one inside "Selection" takes the mark. The letter
    // matches whatever its case.
    EXPECT_EQ(MA::withMark(QStringLiteral("Split at Selection"), u'e'), QStringLiteral("Split at S&election"));
    // The "i" in "Hide" comes earlier, but "Inspector" starts with the letter and wins.
    EXPECT_EQ(MA::withMark(QStringLiteral("Hide Binder & Inspector"), u'I'), QStringLiteral("Hide Binder && &Inspector"));
    EXPECT_EQ(MA::withMark(QStringLiteral("Hide Binder & Inspector"), u'N'), QStringLiteral("Hide Bi&nder && Inspector"));
    // A null letter adds no mark, yet the title's "&" must still be doubled or the menu would read
    // it as one.
    EXPECT_EQ(MA::withMark(QStringLiteral("A & B"), QChar()), QStringLiteral("A && B"));
    EXPECT_EQ(MA::withMark(QStringLiteral("Bold"), u'Z'), QStringLiteral("Bold"));
    for (const QString &title : {QStringLiteral("Comments & Suggestions"), QStringLiteral("✓ Pass 2 — Blue")}) {
        for (const QChar letter : MA::candidates(title))
            EXPECT_EQ(MA::plainTitle(MA::withMark(title, letter)), title) << title.toStdString();
    }
    // Word starts come first (P, 2, B), then the other letters in reading order: A, S, L, U, E.
    // Letters are upper-cased, the second "s" is dropped, and "✓" and "—" can't be typed as
    // letters, so they are skipped.
    EXPECT_EQ(MA::candidates(QStringLiteral("✓ Pass 2 — Blue")),
              (QList<QChar>{u'P', u'2', u'B', u'A', u'S', u'L', u'U', u'E'}));
}

TEST(MenuAcceleratorsTest, EveryItemGetsItsOwnLetterWhereTheTitlesAllowIt)
{
    // `letters` runs parallel to `items`; a null QChar there means the item goes without an
    // accelerator.
    struct Case {
        const char *name;
        QList<MA::Item> items;
        QSet<QChar> taken;
        QList<QChar> letters;
    };
    // In the second case "Paste" would start with P, but "Print" prefers it, so "Paste" falls back
    // to A. In the fifth, "Ab" gives up A for B because "A" has no other letter.
    const QList<Case> cases = {
        {"word starts first",
         {{QStringLiteral("Find"), {}}, {QStringLiteral("Find Next"), {}}, {QStringLiteral("Find Previous"), {}}},
         {},
         {u'F', u'N', u'P'}},
        {"a preferred letter wins over menu order",
         {{QStringLiteral("Paste"), {}}, {QStringLiteral("Preferences…"), u'E'}, {QStringLiteral("Print"), u'P'}},
         {},
         {u'A', u'E', u'P'}},
        {"a preferred letter the title lacks is ignored",
         {{QStringLiteral("Quit"), u'X'}},
         {},
         {u'Q'}},
        {"taken letters are never given",
         {{QStringLiteral("Edit"), {}}, {QStringLiteral("Review"), {}}},
         {u'E', u'R'},
         {u'D', u'V'}},
        {"an earlier item moves to free a letter for a later one",
         {{QStringLiteral("Ab"), {}}, {QStringLiteral("A"), {}}},
         {},
         {u'B', u'A'}},
        {"no letter left",
         {{QStringLiteral("Go"), {}}, {QStringLiteral("Go"), {}}, {QStringLiteral("—"), {}}},
         {},
         {u'G', u'O', QChar()}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MA::assign(c.items, c.taken), c.letters) << c.name;
}

} // namespace
} // namespace velto
