#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/history/CharacterMerge.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace velto;

namespace {

const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair
const QString grin = QString::fromUtf8("\xF0\x9F\x98\x81");  // U+1F601, same high surrogate

} // namespace

TEST(CharacterDiff, FindsSmallHunksThatRebuildTheNewText)
{
    struct Case {
        const char *name;
        QString from, to;
        QList<CharacterDiff::Hunk> expected;
    };
    const Case cases[] = {
        {"same", "abc", "abc", {}},
        {"insert", "abc", "abXc", {{2, 0, 2, 1}}},
        {"delete", "abc", "ac", {{1, 1, 1, 0}}},
        // Two places far apart stay two hunks, so text between them is untouched.
        {"two places", "one two three", "{==one==} two three!", {{0, 0, 0, 3}, {3, 0, 6, 3}, {13, 0, 19, 1}}},
        {"from empty", "", "new", {{0, 0, 0, 3}}},
        {"to empty", "old", "", {{0, 3, 0, 0}}},
        // A change of the low half only replaces the whole character.
        {"surrogate pair", "a" + smile + "b", "a" + grin + "b", {{1, 2, 1, 2}}},
        {"insert inside nothing split", smile + smile, smile + "x" + smile, {{2, 0, 2, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<CharacterDiff::Hunk> found = CharacterDiff::hunks(c.from, c.to);
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(CharacterDiff::apply(c.from, c.to, found), c.to);
    }
}

// Another hand took out a passage around a key they had not heard of (K),
// maybe typing a key of their own before it (X): the key is read as kept,
// the passage as taken out on either side of it, never as written over by
// that key, which would move a caret after it to before it.
TEST(CharacterDiff, AKeyLeftOfAPassageTakenOutAroundItIsReadAsKept)
{
    const QString from = QStringLiteral("The ferry left Orla on the quay with two suitcases and K a box of seed "
                                        "packets, the way cold.\n");
    const struct {
        const char *name;
        QString to;
    } cases[] = {
        {"beside the words before", QStringLiteral("The ferry leftK way cold.\n")},
        {"beside the words before, their key before", QStringLiteral("The ferry X leftK way cold.\n")},
        {"beside the words after, their key before", QStringLiteral("The ferry X left Kway cold.\n")},
    };
    const qsizetype key = from.indexOf(u'K');
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<CharacterDiff::Hunk> found = CharacterDiff::hunks(from, c.to);
        EXPECT_EQ(CharacterDiff::apply(from, c.to, found), c.to);
        qsizetype inserted = 0;
        for (const CharacterDiff::Hunk &hunk : found) {
            EXPECT_FALSE(hunk.location <= key && key < hunk.end()) << hunk.location << " " << hunk.removed;
            inserted += hunk.inserted;
        }
        EXPECT_EQ(inserted, c.to.contains(u'X') ? 2 : 0); // their key and its blank alone
    }
}

TEST(CharacterDiff, RandomEditsRebuildExactly)
{
    QRandomGenerator random(7);
    const QString alphabet = QStringLiteral("ab \n") + smile;
    for (int round = 0; round < 200; ++round) {
        QString from;
        for (int i = random.bounded(40); i > 0; --i)
            from += alphabet.at(random.bounded(4));
        QString to = from;
        for (int edits = random.bounded(4); edits > 0; --edits) {
            const qsizetype at = to.isEmpty() ? 0 : random.bounded(int(to.size()));
            to.insert(at, random.bounded(2) ? smile : QStringLiteral("x"));
            if (!to.isEmpty() && random.bounded(2))
                to.remove(random.bounded(int(to.size())), 1);
        }
        const auto found = CharacterDiff::hunks(from, to);
        ASSERT_EQ(CharacterDiff::apply(from, to, found), to) << round;
        for (qsizetype i = 1; i < found.size(); ++i)
            ASSERT_LT(found.at(i - 1).end(), found.at(i).location) << round;
    }
}

TEST(CharacterDiff, ALongTextChangedInAFewPlacesGivesAFewSmallHunks)
{
    QString from;
    for (int i = 0; i < 3000; ++i)
        from += QStringLiteral("Line %1 of a long chapter, with words enough.\n").arg(i);
    QString to = from;
    to.insert(to.indexOf(QStringLiteral("Line 2500 ")) + 5, QStringLiteral("[late] "));
    to.replace(QStringLiteral("Line 1500 of"), QStringLiteral("Line 1500 in"));
    to.insert(10, QStringLiteral("[early] "));
    const QList<CharacterDiff::Hunk> found = CharacterDiff::hunks(from, to);
    EXPECT_EQ(CharacterDiff::apply(from, to, found), to);
    ASSERT_EQ(found.size(), 3);
    for (const CharacterDiff::Hunk &hunk : found)
        EXPECT_LE(hunk.removed + hunk.inserted, 8);
}

TEST(CharacterMerge, BothSidesOfOneParagraphKeepTheirChanges)
{
    struct Case {
        const char *name;
        QString base, local, remote;
        std::optional<QString> expected;
    };
    const QString base = QStringLiteral("The keeper climbed the stairs.\nThe lamp was cold.\n");
    const Case cases[] = {
        // The writer typed on at the end of a line; a remark was attached to
        // a passage of the same line.
        {"typing and a comment in one line", base,
         QStringLiteral("The keeper climbed the stairs slowly.\nThe lamp was cold.\n"),
         QStringLiteral("The {==keeper==}{>>who?<<} climbed the stairs.\nThe lamp was cold.\n"),
         QStringLiteral("The {==keeper==}{>>who?<<} climbed the stairs slowly.\nThe lamp was cold.\n")},
        // At the very place of the remark, what was typed follows it.
        {"insertions at one place", QStringLiteral("stairs"), QStringLiteral("stairs slowly"),
         QStringLiteral("stairs{>>x<<}"), QStringLiteral("stairs{>>x<<} slowly")},
        {"the same insertion once", QStringLiteral("ab"), QStringLiteral("aXb"), QStringLiteral("aXb"),
         QStringLiteral("aXb")},
        {"one side unchanged", base, base, QStringLiteral("new"), QStringLiteral("new")},
        {"insertion beside a deletion", QStringLiteral("abcd"), QStringLiteral("ad"), QStringLiteral("aXbcd"),
         QStringLiteral("aXd")},
        {"insertion after a deletion", QStringLiteral("abcd"), QStringLiteral("ad"), QStringLiteral("abcXd"),
         QStringLiteral("aXd")},
        {"same characters changed apart", QStringLiteral("a\nb\nc\n"), QStringLiteral("a\nX\nc\n"),
         QStringLiteral("a\nY\nc\n"), std::nullopt},
        // One side typed where the other deleted a passage: the passage
        // goes, the keys stay (whichever side typed them).
        {"typing over a stretch the other side deleted", QStringLiteral("The ferry left Orla on the quay"),
         QStringLiteral("TXYZon the quay"), QStringLiteral("Ton the quay"), QStringLiteral("TXYZon the quay")},
        {"a stretch deleted where the other side typed over it", QStringLiteral("The ferry left Orla on the quay"),
         QStringLiteral("Ton the quay"), QStringLiteral("TXYZon the quay"), QStringLiteral("TXYZon the quay")},
        {"two deletions inside one stretch typed over", QStringLiteral("abcdefgh"), QStringLiteral("aXh"),
         QStringLiteral("adgh"), QStringLiteral("aXh")},
        {"typing inside a stretch the other side deleted", QStringLiteral("The ferry left Orla on the quay"),
         QStringLiteral("The ferry leXYZft Orla on the quay"), QStringLiteral("Ton the quay"),
         QStringLiteral("TXYZon the quay")},
        {"a stretch deleted around what the other side typed", QStringLiteral("abcdefgh"), QStringLiteral("ah"),
         QStringLiteral("abXcdeYfgh"), QStringLiteral("aXYh")},
        {"insertion inside a replaced stretch", QStringLiteral("abcd"), QStringLiteral("aZd"),
         QStringLiteral("abXcd"), std::nullopt},
        // "X " typed before " quay", with more typed further on, is found
        // as "X" and " " on either side of the blank: still one insertion
        // before the stretch the other side wrote over, on either side.
        {"an insertion found in two pieces before a replaced stretch", QStringLiteral("the quay packets she had not meant"),
         QStringLiteral("theX  quay packets she had notQQ meant"), QStringLiteral("theYZshe had not meant"),
         QStringLiteral("theX YZshe had notQQ meant")},
        {"a replaced stretch before an insertion found in two pieces", QStringLiteral("the quay packets she had not meant"),
         QStringLiteral("theYZshe had not meant"), QStringLiteral("theX  quay packets she had notQQ meant"),
         QStringLiteral("theX YZshe had notQQ meant")},
        {"half a character", "a" + smile, "a" + grin, "a" + smile + "b", "a" + grin + "b"},
        // Typed inside a stretch the other side deleted, and more of that
        // stretch written over further on: the same characters changed,
        // never the rest of the text twice.
        {"typing and a replacement inside a deleted stretch", QStringLiteral("abcdefgh"),
         QStringLiteral("abcXdYgh"), QStringLiteral("abgh"), std::nullopt},
        {"a deleted stretch around typing and a replacement", QStringLiteral("abcdefgh"), QStringLiteral("abgh"),
         QStringLiteral("abcXdYgh"), std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CharacterMerge::merge(c.base, c.local, c.remote), c.expected) << c.name;
        // Copies typed into at once merge the same wherever the changes
        // stand apart.
        if (c.expected) {
            EXPECT_EQ(CharacterMerge::merge(c.base, c.local, c.remote, {}, nullptr,
                                            CharacterMerge::Overlaps::keepEveryWord),
                      c.expected)
                << c.name;
        }
    }
}

// Two copies of one text typed into at once, changed at the same
// characters: what either took out goes, what each wrote stays where it
// was written (the other side's first at one place), as one shared text
// both typed into reads; the plain merge gives up on each of them.
TEST(CharacterMerge, CopiesTypedIntoAtOnceKeepEveryWordOfBoth)
{
    struct Case {
        const char *name;
        QString base, local, remote, expected;
    };
    const QString chapter =
        QStringLiteral("She had expected that, and still it stung. By the time she reached the cottage the light had gone.");
    const Case cases[] = {
        {"typed inside a stretch the other side typed over", QStringLiteral("abcd"), QStringLiteral("abXcd"),
         QStringLiteral("aZd"), QStringLiteral("aZXd")},
        {"a stretch typed over around what the other side typed", QStringLiteral("abcd"), QStringLiteral("aZd"),
         QStringLiteral("abXcd"), QStringLiteral("aZXd")},
        {"the same characters typed over", QStringLiteral("a\nb\nc\n"), QStringLiteral("a\nX\nc\n"),
         QStringLiteral("a\nY\nc\n"), QStringLiteral("a\nYX\nc\n")},
        {"overlapping selections typed over", QStringLiteral("abcdefgh"), QStringLiteral("abXfgh"),
         QStringLiteral("aYefgh"), QStringLiteral("aYXfgh")},
        {"words typed in a passage the other writer replaced", chapter,
         QString(chapter).insert(chapter.indexOf(QStringLiteral(" reached")), QStringLiteral("WXY")),
         QStringLiteral("She had expected that, andQR the light had gone."),
         QStringLiteral("She had expected that, andQRWXY the light had gone.")},
        // Stretches taken out on both sides, one side's reaching past the
        // other's at both ends: all of both goes.
        {"deletions overlapping one another by turns", QStringLiteral("abcdefghij"), QStringLiteral("dhij"),
         QStringLiteral("bhij"), QStringLiteral("hij")},
        // This side typed over words from inside a stretch the other side
        // took out, which goes first: the text after that stretch is
        // written over, not written again behind it.
        {"typed over from inside a stretch the other side took out", QStringLiteral("The ferry left Orla."),
         QStringLiteral("TheferryXY"), QStringLiteral("TheleftZ"), QStringLiteral("TheXYZ")},
        {"a suggestion accepted on one side and rejected on the other",
         QStringLiteral("the way {~~cold~>icy~~}{>>@Ann<<} water"), QStringLiteral("the way icy water"),
         QStringLiteral("the way cold water"), QStringLiteral("the way  water")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CharacterMerge::merge(c.base, c.local, c.remote), std::nullopt)
            << c.name << ": " << CharacterMerge::merge(c.base, c.local, c.remote).value_or(QString()).toStdString();
        EXPECT_EQ(CharacterMerge::merge(c.base, c.local, c.remote, {}, nullptr, CharacterMerge::Overlaps::keepEveryWord),
                  c.expected)
            << c.name << ": "
            << CharacterMerge::merge(c.base, c.local, c.remote, {}, nullptr, CharacterMerge::Overlaps::keepEveryWord)
                   .value_or(QString())
                   .toStdString();
    }
}

TEST(CharacterMerge, ManyRemarksWhileTypingAllArrive)
{
    // The writer types on at the end; another program adds a remark to what
    // it reads on disk after every keystroke, while the writer's text reaches
    // the disk only every third one. Each merge starts from the last copy
    // taken in, and keeps every remark and every typed character in order.
    QStringList words;
    for (int i = 0; i < 30; ++i)
        words << QStringLiteral("k%1").arg(i);
    QString disk = words.join(u' ') + QStringLiteral(" end.");
    QString base = disk;
    QString local = disk;
    QString typed;
    for (int round = 0; round < 30; ++round) {
        const QString word = QStringLiteral(" w%1").arg(round);
        local += word;
        typed += word;
        if (round % 3 == 2) {
            disk = local;
            base = local;
        }
        const QString quote = words.at(29 - round) + u' ';
        disk.replace(disk.indexOf(quote), quote.size() - 1,
                     QStringLiteral("{==%1==}{>>r%2<<}").arg(words.at(29 - round)).arg(round));
        const std::optional<QString> merged = CharacterMerge::merge(base, local, disk);
        ASSERT_TRUE(merged) << round;
        for (int earlier = 0; earlier <= round; ++earlier)
            ASSERT_TRUE(merged->contains(QStringLiteral("{>>r%1<<}").arg(earlier))) << merged->toStdString();
        ASSERT_TRUE(merged->endsWith(typed)) << merged->toStdString();
        local = *merged;
        base = disk;
    }
}

// Both copies typed into at once replaced the same words, one also typed
// further on: a diff of that one finds the replaced words as pieces, the
// blank and the "h" of "She" kept for those of " had". Joined, both
// replacements stand where the words were, and the blank and "had" after
// them stay.
TEST(CharacterMerge, BothReplacingTheSameWordsKeepTheWordsAfterThem)
{
    const QString base = QStringLiteral("Nobody met her. She had expected that, the way cold water");
    const QString local = QStringLiteral("Nobody met X had expected that, the way cold water");
    const QString remote = QStringLiteral("Nobody met Y had expected that, the way cold wQater");
    EXPECT_EQ(CharacterMerge::merge(base, local, remote, {}, nullptr, CharacterMerge::Overlaps::keepEveryWord),
              QStringLiteral("Nobody met YX had expected that, the way cold wQater"));
    EXPECT_EQ(CharacterMerge::merge(base, remote, local, {}, nullptr, CharacterMerge::Overlaps::keepEveryWord),
              QStringLiteral("Nobody met XY had expected that, the way cold wQater"));
}
