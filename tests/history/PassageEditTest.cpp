/*
 * Checks how an edit made on an old text is carried over to a text that others have changed since.
 * PassageEdit::between reduces two versions to one replaced stretch, and PassageEdit::rebase takes
 * that stretch, the text it was made on and the current text, and returns the merged text or
 * nothing on a conflict. The tests cover the stretch itself, a table of single foreign changes
 * with the expected verdict, and forty edits of one paragraph applied in shuffled orders.
 */
#include "VeltoCore/history/PassageEdit.h"

#include "tests/QStringPrinting.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace velto;

namespace {

const QString base = QStringLiteral("The quay was quiet. The ferry left at nine, and the gulls followed it out.");

// `text` with `passage` (which occurs once) replaced by `by`.
QString replaced(const QString &text, const QString &passage, const QString &by)
{
    QString result = text;
    // The passage must be unique, otherwise the replacement could land on another occurrence than
    // the one the test means; both expectations report the passage if the sample text stops
    // meeting this.
    const qsizetype at = text.indexOf(passage);
    EXPECT_GE(at, 0) << passage.toStdString();
    EXPECT_EQ(text.indexOf(passage, at + 1), -1) << passage.toStdString();
    result.replace(at, passage.size(), by);
    return result;
}

QString commented(const QString &text, const QString &passage, const QString &remark)
{
    return replaced(text, passage, QStringLiteral("{==") + passage + QStringLiteral("==}{>>MCP: ") + remark +
                                       QStringLiteral("<<}"));
}

} // namespace

TEST(PassageEdit, TheEditIsTheOneStretchThatChanged)
{
    EXPECT_EQ(PassageEdit::between(base, base), std::nullopt);
    const std::optional<PassageEdit::Edit> edit = PassageEdit::between(base, commented(base, "ferry", "Which?"));
    ASSERT_TRUE(edit);
    // The new text still contains "ferry", yet the whole word counts as replaced: the common start
    // ends where "f" meets "{", and the common end stops where "y" meets "}".
    EXPECT_EQ(base.mid(edit->from, edit->to - edit->from), QStringLiteral("ferry"));
    EXPECT_EQ(edit->replacement, QStringLiteral("{==ferry==}{>>MCP: Which?<<}"));
    // Never between the two halves of a surrogate pair.
    const QString emoji = QStringLiteral("a\U0001F600b");
    const QString other = QStringLiteral("a\U0001F601b");
    const std::optional<PassageEdit::Edit> pair = PassageEdit::between(emoji, other);
    ASSERT_TRUE(pair);
    // Both emoji share their first UTF-16 unit, so comparing unit by unit would start the edit at
    // 2. It has to step back to 1 and cover the pair up to 3, or the replacement would hold half a
    // character.
    EXPECT_EQ(pair->from, 1);
    EXPECT_EQ(pair->to, 3);
    EXPECT_EQ(pair->replacement, QStringLiteral("\U0001F601"));
}

// What other hands did meanwhile, and whether an edit of "ferry" still goes in.
TEST(PassageEdit, AnEditGoesInWhereItsPassageStillIsAndOnlyARealOverlapRefusesIt)
{
    struct Case {
        const char *what;
        QString current;
        bool applies;
    };
    // Touching the passage is not yet an overlap. Removing "The " right before it or typing "old "
    // there leaves the word whole, so the edit applies, while "Aferry" and "ferrys" turn it into
    // another word. "Terry" comes from removing "he f", which takes the passage's first letter
    // with it.
    const QList<Case> cases{
        {"nothing changed", base, true},
        {"a comment elsewhere in the same sentence", commented(base, "gulls", "Seagulls?"), true},
        {"another hand's comment on a passage that holds it", commented(base, "The ferry", "Hm"), false},
        {"a comment on the word before", commented(base, "quiet", "Really?"), true},
        {"a suggestion after it", replaced(base, "nine", "{~~nine~>ten~~}"), true},
        {"text typed at the start of the paragraph", QStringLiteral("Dawn. ") + base, true},
        {"text typed at the end", base + QStringLiteral(" Then rain."), true},
        {"a word removed right before it", replaced(base, "The ferry", "ferry"), true},
        {"the passage itself retyped", replaced(base, "ferry", "fairy"), false},
        {"a letter added at its end", replaced(base, "ferry", "ferrys"), false},
        {"a word typed before it", replaced(base, "ferry", "old ferry"), true},
        {"letters typed onto its start", replaced(base, "ferry", "Aferry"), false},
        {"the same passage commented by another hand", commented(base, "ferry", "Mine"), false},
        {"a removal across its start", replaced(base, "The ferry", "Terry"), false},
        {"the whole sentence deleted", replaced(base, " The ferry left at nine, and the gulls followed it out.", ""), false},
    };
    const QString mine = commented(base, "ferry", "Which?");
    const std::optional<PassageEdit::Edit> edit = PassageEdit::between(base, mine);
    ASSERT_TRUE(edit);
    for (const Case &c : cases) {
        const std::optional<QString> result = PassageEdit::rebase(*edit, base, c.current);
        EXPECT_EQ(result.has_value(), c.applies) << c.what;
        if (!result)
            continue;
        // The other hands' change stays, and the comment sits on "ferry".
        EXPECT_TRUE(result->contains(QStringLiteral("{==ferry==}{>>MCP: Which?<<}"))) << c.what;
        // Taking the comment out again must give back exactly the text the others left, which
        // shows that the merge neither lost nor doubled anything of theirs.
        EXPECT_EQ(QString(*result).replace(QStringLiteral("{==ferry==}{>>MCP: Which?<<}"), QStringLiteral("ferry")),
                  c.current)
            << c.what;
    }
}

// Twenty hands, each commenting on a word of its own and suggesting a
// change to the next one, in one paragraph, in any order: every edit lands,
// all made on the paragraph as it was before any of them.
TEST(PassageEdit, EditsOfTheirOwnWordsInOneParagraphAllLandInAnyOrder)
{
    QStringList alphas;
    QStringList betas;
    QString paragraph;
    for (int i = 0; i < 20; ++i) {
        // The zero padding keeps the words unique: an unpadded "alpha1" would also be found inside
        // "alpha10", and replaced() needs a single occurrence.
        alphas << QStringLiteral("alpha%1").arg(i, 2, 10, QLatin1Char('0'));
        betas << QStringLiteral("beta%1").arg(i, 2, 10, QLatin1Char('0'));
        paragraph += alphas.last() + u' ' + betas.last() + QString::fromLatin1(i % 3 ? " and " : ", ");
    }
    QStringList edited;
    // Each turn appends two edits, the comment at index 2 * i and the suggestion at 2 * i + 1, so
    // a failure naming edit 7 means the suggestion on "beta03".
    for (int i = 0; i < 20; ++i) {
        edited << replaced(paragraph, alphas[i],
                           QStringLiteral("{==%1==}{>>MCP (2025-12-31 15:34): Why %2<<}").arg(alphas[i]).arg(i, 2, 10, QLatin1Char('0')));
        // As the suggestion tool writes it: the shared ends stay outside.
        edited << replaced(paragraph, betas[i],
                           QStringLiteral("{~~bet~>gamm~~}{>>@MCP 2025-12-31 15:34<<}a%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    for (const quint32 seed : {1u, 7u, 42u, 2024u, 99u, 12345u}) {
        QRandomGenerator random(seed);
        // Inserting each index at a random place from 0 up to and including the end builds a
        // shuffled order of all forty edits; the upper bound is exclusive, hence the + 1.
        QList<int> order;
        for (int i = 0; i < edited.size(); ++i)
            order.insert(random.bounded(order.size() + 1), i);
        QString current = paragraph;
        for (const int i : order) {
            // The edit is computed against the untouched paragraph, not against current, so each
            // one has to find its place among the changes already merged.
            const std::optional<PassageEdit::Edit> edit = PassageEdit::between(paragraph, edited[i]);
            ASSERT_TRUE(edit);
            const std::optional<QString> rebased = PassageEdit::rebase(*edit, paragraph, current);
            ASSERT_TRUE(rebased) << "seed " << seed << " edit " << i << "\n" << current.toStdString();
            current = *rebased;
        }
        EXPECT_EQ(current.count(QStringLiteral("{==alpha")), 20) << seed;
        EXPECT_EQ(current.count(QStringLiteral("{~~bet~>gamm~~}")), 20) << seed;
    }
}
