/*
 * The editor's text and geometry rules are called here as plain functions, with no view or
 * document: a string, a caret offset or some sizes go in, and a range, a key or a measure comes
 * out. TextRange takes a start and a length, and the rules for typing return the range to cut or
 * replace and leave the change to the caller. Most calls stand alone; in the character edit rules,
 * what announce returns before an edit is handed to settle after it.
 */
#include "app/editor/rules/CaretParagraphKey.h"
#include "app/editor/rules/CharacterEdit.h"
#include "app/editor/rules/EditorGeometry.h"
#include "app/editor/rules/FindMatches.h"
#include "app/editor/rules/KeywordTagCommit.h"
#include "app/editor/rules/SmartSubstitutions.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(CaretParagraphKeyTest, KeysWithoutMarkup)
{
    struct Case {
        QString text;
        qint64 at;
        QString key;
    };
    const QString eighty = QStringLiteral("word ").repeated(16);
    // The heading and its plain twin share a key, since markup is removed; offset 20 lies in the
    // second paragraph, which starts at 14. Runs of spaces become one, and an offset past the end,
    // such as 99, is accepted.
    for (const Case &c : {Case{"## **Results** and *discussion*", 3, "Results and discussion"},
                          Case{"# Chapter One\nChapter One", 1, "Chapter One"},
                          Case{"# Chapter One\nChapter One", 20, "Chapter One"},
                          Case{"> quoted `code`  here", 0, "quoted code here"},
                          Case{"", 0, ""},
                          Case{"12. item", 99, "item"}}) {
        EXPECT_EQ(caretParagraphKey(c.text, c.at), c.key) << c.text.toStdString();
    }
    const QString key = caretParagraphKey(eighty, 0);
    // The first 50 characters of this text end in a space, so a key cut to length must be trimmed
    // as well.
    EXPECT_LE(key.size(), 50);
    EXPECT_FALSE(key.endsWith(u' '));
    EXPECT_TRUE(eighty.startsWith(key));
}

TEST(KeywordTagCommitTest, TagsLeaveTheTextWhenEnded)
{
    struct Case {
        QString text; // as typed; the caret at its end
        std::optional<TextRange> cut;
        QString name;
    };
    // A space that ends the tag is cut with it, so "#idea " takes 6 characters, while a comma
    // stays in the text and the cut is 5. The name keeps its case. "fig" and "Tbl" are refused
    // whatever follows, a hash inside a word starts no tag, and a tag not yet ended is left alone.
    for (const Case &c : {Case{"see #idea ", TextRange(4, 6), "idea"}, Case{"see #idea,", TextRange(4, 5), "idea"},
                          Case{"see #Idea ", TextRange(4, 6), "Idea"}, Case{"#a ", TextRange(0, 3), "a"},
                          Case{"see #fig ", std::nullopt, ""}, Case{"see #Tbl ", std::nullopt, ""},
                          Case{"see #idea", std::nullopt, ""}, Case{"a#b ", std::nullopt, ""},
                          Case{"#a", std::nullopt, ""}}) {
        const auto cut = KeywordTagCommit::cutAfterTyping(c.text, c.text.size(), {});
        EXPECT_EQ(cut.has_value(), c.cut.has_value()) << c.text.toStdString();
        // The expectation above doesn't stop the test, so both must hold a value before they are
        // read.
        if (cut && c.cut) {
            EXPECT_EQ(cut->range, *c.cut) << c.text.toStdString();
            EXPECT_EQ(cut->name, c.name);
        }
    }
    // The same text is cut in the first case; here the tag lies inside a range passed as excluded.
    EXPECT_FALSE(KeywordTagCommit::cutAfterTyping(QStringLiteral("see #idea "), 10, {TextRange(0, 20)}));
}

TEST(CharacterEditTest, LineStructureFlag)
{
    using namespace CharacterEdit;
    // The range, the text it holds and the replacement are announced; settle then gets the change
    // in length and the text now there.
    const Pending letter = announce(TextRange(3, 0), QString(), QStringLiteral("a"));
    EXPECT_FALSE(settle(letter, 1, QStringLiteral("a")).changedLineStructure);
    const Pending enter = announce(TextRange(3, 0), QString(), QStringLiteral("\n"));
    EXPECT_TRUE(settle(enter, 1, QStringLiteral("\n")).changedLineStructure);
    // After a deletion the removed break can be known only from the announcement, as the settled
    // text is empty.
    const Pending joining = announce(TextRange(3, 1), QStringLiteral("\n"), std::nullopt);
    EXPECT_TRUE(settle(joining, -1, QString()).changedLineStructure);
    // Nothing announced: a deletion is no change, an insertion holds a break or not.
    EXPECT_FALSE(settle(std::nullopt, -1, QString()).changedLineStructure);
    EXPECT_TRUE(settle(std::nullopt, 3, QStringLiteral("a\nb")).changedLineStructure);
    EXPECT_FALSE(settle(std::nullopt, 1, QStringLiteral("a")).matched);
    // An announcement whose length change differs does not match.
    const Outcome mismatch = settle(enter, 2, QStringLiteral("ab"));
    // Enter announced a change of 1 and 2 arrived, so its line break must not be counted for this
    // edit.
    EXPECT_FALSE(mismatch.matched);
    EXPECT_FALSE(mismatch.changedLineStructure);
}

TEST(EditorGeometryTest, CaretWidthAndReadingColumn)
{
    // The caret grows far less than the text: from 9 * 0.5 = 4.5 to 36 * 2 = 72 points it goes
    // from 1.5 to 2.5.
    EXPECT_EQ(EditorGeometry::caretWidth(16, 1), 2);
    EXPECT_EQ(EditorGeometry::caretWidth(9, 0.5), 1.5);
    EXPECT_EQ(EditorGeometry::caretWidth(36, 2), 2.5);
    const auto f = EditorGeometry::columnFragment(0, 700, 700, 400);
    // The spare width is split evenly: (700 - 400) / 2 = 150.
    EXPECT_EQ(f.x, 150);
    EXPECT_EQ(f.width, 400);
    const auto wide = EditorGeometry::columnFragment(0, 300, 300, 400);
    // A column wider than the space takes what there is and isn't shifted.
    EXPECT_EQ(wide.x, 0);
    EXPECT_EQ(wide.width, 300);
    // Text is never narrower than 60 here, though a column of 50 was asked for.
    EXPECT_EQ(EditorGeometry::columnFragment(0, 70, 70, 50).width, 60);
    EXPECT_EQ(EditorGeometry::fittingHeight(0, 0), 60);
    // 80.2 with an inset of 2 above and below is 84.2, raised to the whole 85.
    EXPECT_EQ(EditorGeometry::fittingHeight(80.2, 2), 85);
}

TEST(SmartSubstitutionsTest, QuotesDashesAndReplacements)
{
    using SmartSubstitutions::forTyping;
    using SmartSubstitutions::Replacement;
    // The typed character isn't in the text yet, so the range covers just what is already there,
    // and a length of 0 is a plain insertion. The three switches are quotes, dashes and
    // replacements, in that order.
    EXPECT_EQ(forTyping(QStringLiteral("say "), 4, u'"', true, true, true), (Replacement{TextRange(4, 0), "\u201C"}));
    EXPECT_EQ(forTyping(QStringLiteral("say \u201Chi"), 7, u'"', true, true, true), (Replacement{TextRange(7, 0), "\u201D"}));
    // After a letter the single quote is an apostrophe; at the start of the text it opens.
    EXPECT_EQ(forTyping(QStringLiteral("it"), 2, u'\'', true, true, true), (Replacement{TextRange(2, 0), "\u2019"}));
    EXPECT_EQ(forTyping(QString(), 0, u'\'', true, true, true), (Replacement{TextRange(0, 0), "\u2018"}));
    // The hyphen at 1 is replaced and the second one never enters the text.
    EXPECT_EQ(forTyping(QStringLiteral("a-"), 2, u'-', true, true, true), (Replacement{TextRange(1, 1), "\u2014"}));
    EXPECT_FALSE(forTyping(QStringLiteral("--"), 2, u'-', true, true, true)); // a rule line
    EXPECT_FALSE(forTyping(QStringLiteral("a-"), 2, u'-', true, false, true));
    EXPECT_EQ(forTyping(QStringLiteral("(c"), 2, u')', false, false, true), (Replacement{TextRange(0, 2), "\u00A9"}));
    EXPECT_EQ(forTyping(QStringLiteral("x (TM"), 5, u')', false, false, true), (Replacement{TextRange(2, 3), "\u2122"}));
    EXPECT_FALSE(forTyping(QStringLiteral("say "), 4, u'"', false, true, true));
}

TEST(FindMatchesTest, SearchingAndReplacing)
{
    using namespace FindMatches;
    const QString text = QStringLiteral("Café cafe CAFE cafeteria");
    // Accents and case are ignored by default, so "Café" and the start of "cafeteria" count too.
    EXPECT_EQ(find(text, QStringLiteral("cafe"), Options{}).size(), 4);
    Options whole;
    whole.wholeWords = true;
    EXPECT_EQ(find(text, QStringLiteral("cafe"), whole).size(), 3);
    Options exact;
    exact.ignoreCase = false;
    // "Café" and "CAFE" drop out by their capitals.
    EXPECT_EQ(find(text, QStringLiteral("cafe"), exact), QList<TextRange>({TextRange(5, 4), TextRange(15, 4)}));
    Options regex;
    regex.regularExpression = true;
    QString error;
    // A pattern that doesn't compile finds nothing and reports through the error string.
    EXPECT_TRUE(find(text, QStringLiteral("("), regex, matchLimit, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(find(QString(6000, u'a'), QStringLiteral("a"), Options{}).size(), matchLimit);

    const QList<TextRange> matches{TextRange(0, 2), TextRange(10, 2), TextRange(20, 2)};
    EXPECT_EQ(nextIndex(matches, 5, false), 1);
    EXPECT_EQ(nextIndex(matches, 25, false), 0); // wraps
    // Going backwards, a match that starts at the caret is skipped, so repeated steps move on;
    // from 0 the search wraps to the last.
    EXPECT_EQ(nextIndex(matches, 10, true), 0);
    EXPECT_EQ(nextIndex(matches, 0, true), 2);

    // Replacements run from the end of the text, so applying one doesn't move the ranges still to
    // come: changing "b22" at 3 leaves "a1" at 0.
    const QList<Replacement> all = replaceAll(QStringLiteral("a1 b22"), QStringLiteral("([a-z])(\\d+)"),
                                              QStringLiteral("$2$1"), regex);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.first().range, TextRange(3, 3)); // last first
    EXPECT_EQ(all.first().text, QStringLiteral("22b"));
    EXPECT_EQ(all.last().text, QStringLiteral("1a"));
}
