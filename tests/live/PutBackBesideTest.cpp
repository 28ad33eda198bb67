#include "VeltoCore/live/PutBackBeside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <optional>

using namespace velto;

// What a writer's own edits and the others' make of the put-back beside
// which another copy of it may go in: the writer took out "XY" at 10 and
// its Undo put it back there, unless a case says otherwise.
TEST(PutBackBeside, FindsACopyOfTheWritersPutBackRightBesideItAndNothingElse)
{
    struct Case {
        const char *name;
        std::function<void(PutBackBeside &)> before; // after the removal, before the put-back
        qsizetype putBackAt;                          // where the Undo puts it back
        std::function<void(PutBackBeside &)> after;  // after the put-back, before the other's insertion
        qsizetype at;
        QString inserted;
        std::optional<qsizetype> copy;
        std::optional<qsizetype> putBackNow;
    };
    const auto nothing = [](PutBackBeside &) {};
    const std::vector<Case> cases{
        {"a copy right after it", nothing, 10, nothing, 12, QStringLiteral("XY"), 12, 10},
        {"a copy right before it", nothing, 10, nothing, 10, QStringLiteral("XY"), 10, 12},
        {"other text beside it", nothing, 10, nothing, 12, QStringLiteral("XZ"), std::nullopt, 10},
        {"a copy away from it", nothing, 10, nothing, 14, QStringLiteral("XY"), std::nullopt, 10},
        {"a copy after the others wrote before it meanwhile",
         [](PutBackBeside &t) { EXPECT_FALSE(t.remoteEdit(2, 0, u"abc")); }, 13, nothing, 15, QStringLiteral("XY"), 15,
         13},
        {"the others wrote into it", nothing, 10, [](PutBackBeside &t) { EXPECT_FALSE(t.remoteEdit(11, 0, u"q")); }, 13,
         QStringLiteral("XY"), std::nullopt, std::nullopt},
        {"the writer typed on after it", nothing, 10,
         [](PutBackBeside &t) { t.localEdit(12, u"", u"Z"); }, 13, QStringLiteral("XY"), std::nullopt, std::nullopt},
        {"the others wrote right where it was taken out",
         [](PutBackBeside &t) { EXPECT_FALSE(t.remoteEdit(10, 0, u"q")); }, 11, nothing, 13, QStringLiteral("XY"),
         std::nullopt, std::nullopt},
        // The writer's in-app endpoint put a key in, which no Undo of the
        // writer's takes back: the next puts the removal back yet.
        {"a key of the writer's put in before it meanwhile", [](PutBackBeside &t) { t.localEdit(2, u"", u"k"); }, 11,
         nothing, 13, QStringLiteral("XY"), 13, 11},
        {"a key of the writer's put in after it meanwhile", [](PutBackBeside &t) { t.localEdit(14, u"", u"k"); }, 10,
         nothing, 12, QStringLiteral("XY"), 12, 10},
        // Keys the writer typed or took out away from it leave it as it was.
        {"the writer typed before it", nothing, 10, [](PutBackBeside &t) { t.localEdit(2, u"", u"Z"); }, 13,
         QStringLiteral("XY"), 13, 11},
        {"the writer typed after it", nothing, 10, [](PutBackBeside &t) { t.localEdit(13, u"", u"Z"); }, 10,
         QStringLiteral("XY"), 10, 12},
        {"the writer took out keys before it", nothing, 10, [](PutBackBeside &t) { t.localEdit(2, u"ab", u""); }, 10,
         QStringLiteral("XY"), 10, 8},
        {"the writer took out keys right before it", nothing, 10,
         [](PutBackBeside &t) { t.localEdit(8, u"ab", u""); }, 8, QStringLiteral("XY"), std::nullopt, std::nullopt},
        {"the writer typed over keys after it", nothing, 10, [](PutBackBeside &t) { t.localEdit(13, u"a", u"Z"); },
         12, QStringLiteral("XY"), std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        PutBackBeside tracker;
        tracker.localEdit(10, u"XY", u"");
        c.before(tracker);
        tracker.localEdit(c.putBackAt, u"", u"XY");
        c.after(tracker);
        EXPECT_EQ(tracker.remoteEdit(c.at, 0, c.inserted), c.copy) << c.name;
        const std::optional<qsizetype> now =
            tracker.putBack() ? std::optional<qsizetype>(tracker.putBack()->at) : std::nullopt;
        EXPECT_EQ(now, c.putBackNow) << c.name;
    }
}

// Keys taken out one by one, with Backspace or Delete, are one removal that
// one Undo puts back; keys typed one by one where text went out are no
// put-back.
TEST(PutBackBeside, KeysTakenOutOneByOneArePutBackAsOneAndKeysTypedAreNone)
{
    PutBackBeside backspaced;
    backspaced.localEdit(11, u"Y", u"");
    backspaced.localEdit(10, u"X", u"");
    backspaced.localEdit(10, u"", u"XY");
    ASSERT_TRUE(backspaced.putBack());
    EXPECT_EQ(backspaced.putBack()->text, QStringLiteral("XY"));

    PutBackBeside deleted;
    deleted.localEdit(10, u"X", u"");
    deleted.localEdit(10, u"Y", u"");
    deleted.localEdit(10, u"", u"XY");
    EXPECT_TRUE(deleted.putBack());

    PutBackBeside typed;
    typed.localEdit(10, u"XY", u"");
    typed.localEdit(10, u"", u"X");
    typed.localEdit(11, u"", u"Y");
    EXPECT_FALSE(typed.putBack());
    EXPECT_FALSE(typed.remoteEdit(12, 0, u"XY"));
}

// The writer took out "XY" at 10; what another writer's removal that
// reaches the place took out there is noted on the side it lay, and an
// Undo at the place it leaves still puts "XY" back with that note.
TEST(PutBackBeside, NotesWhatAnotherWritersRemovalTookOutRightBesideTheWritersRemoval)
{
    struct Case {
        const char *name;
        qsizetype at, removed;
        QString removedText, inserted;
        std::optional<qsizetype> place; // where an Undo then puts "XY" back alone
        QString before, after;
    };
    const std::vector<Case> cases{
        {"taken out right before it", 7, 3, QStringLiteral("abc"), {}, 7, QStringLiteral("abc"), {}},
        {"taken out right after it", 10, 3, QStringLiteral("def"), {}, 10, {}, QStringLiteral("def")},
        {"taken out around it", 8, 4, QStringLiteral("bcde"), {}, 8, QStringLiteral("bc"), QStringLiteral("de")},
        {"taken out further before it", 2, 3, QStringLiteral("uvw"), {}, 7, {}, {}},
        {"taken out further after it", 11, 3, QStringLiteral("uvw"), {}, 10, {}, {}},
        {"typed over right before it", 7, 3, QStringLiteral("abc"), QStringLiteral("q"), 8, QStringLiteral("abc"), {}},
        {"typed over right after it", 10, 3, QStringLiteral("def"), QStringLiteral("q"), 10, {}, QStringLiteral("def")},
        {"replaced around it", 8, 4, QStringLiteral("bcde"), QStringLiteral("q"), std::nullopt, {}, {}},
        {"typed over right before it, its text not told", 7, 3, {}, QStringLiteral("q"), std::nullopt, {}, {}},
        {"taken out around it, its text not told", 8, 4, {}, {}, std::nullopt, {}, {}},
    };
    for (const Case &c : cases) {
        for (const qsizetype at : {7, 8, 10}) {
            PutBackBeside tracker;
            tracker.localEdit(10, u"XY", u"");
            EXPECT_FALSE(tracker.remoteEdit(c.at, c.removed, c.inserted, c.removedText)) << c.name;
            tracker.localEdit(at, u"", u"XY");
            ASSERT_EQ(tracker.putBack().has_value(), c.place == at) << c.name << ", put back at " << at;
            if (tracker.putBack()) {
                EXPECT_EQ(tracker.putBack()->takenBefore, c.before) << c.name;
                EXPECT_EQ(tracker.putBack()->takenAfter, c.after) << c.name;
            }
        }
    }
}

// Another writer's Backspaces from further after the writer's removal of
// "XY" at 10 (or after its put-back there) come one key at a time: once
// they reach it, all they took out was taken out right after it.
TEST(PutBackBeside, NotesKeysAnotherWriterTookOutOneAtATimeTowardsTheWritersRemovalOnceTheyReachIt)
{
    struct Remote {
        qsizetype at;
        QString removedText;
        QString inserted = {};
    };
    struct Case {
        const char *name;
        std::vector<Remote> edits; // at the place; after a put-back, 2 further on
        QString after;
        QString near; // what the removal reaching it took out
    };
    const auto key = [](const char *text) { return QString::fromUtf8(text); };
    const std::vector<Case> cases{
        {"Backspaces reaching it", {{12, key("f")}, {11, key("e")}, {10, key("d")}}, key("def"), key("d")},
        {"a removal, then a Backspace reaching it", {{11, key("ef")}, {10, key("d")}}, key("def"), key("d")},
        {"Backspaces stopping short of it", {{12, key("f")}, {11, key("e")}}, {}, {}},
        {"a key typed between", {{12, key("f")}, {11, {}, key("q")}, {10, key("d")}}, key("d"), key("d")},
        {"Backspaces away from the one reaching it", {{13, key("g")}, {12, key("f")}, {10, key("d")}}, key("d"),
         key("d")},
    };
    for (const Case &c : cases) {
        for (const bool putBackFirst : {false, true}) {
            PutBackBeside tracker;
            tracker.localEdit(10, u"XY", u"");
            const qsizetype shift = putBackFirst ? 2 : 0;
            if (putBackFirst)
                tracker.localEdit(10, u"", u"XY");
            for (const Remote &edit : c.edits)
                tracker.remoteEdit(edit.at + shift, edit.removedText.size(), edit.inserted, edit.removedText);
            if (!putBackFirst)
                tracker.localEdit(10, u"", u"XY");
            ASSERT_TRUE(tracker.putBack()) << c.name;
            const PutBackBeside::Stretch &putBack = *tracker.putBack();
            EXPECT_EQ(putBack.takenAfter + putBack.takenAfterFurther, c.after)
                << c.name << (putBackFirst ? ", put back first" : "");
            EXPECT_EQ(putBack.takenAfter, c.near) << c.name << (putBackFirst ? ", put back first" : "");
        }
    }
}

// The other writer took out "ef" after the writer's "X", then "d" right
// after it, where the writer had taken out "X" too. Their Undo puts back
// all of it where that was one step of theirs (Backspaces), or only "Xd"
// where it was two: either way the writer's copy of "X" goes.
TEST(PutBackBeside, KeysTheOtherTookOutFurtherAfterGoWithTheirPutBackOnlyWhereItHoldsThem)
{
    const struct {
        const char *name;
        QString theirs;
    } cases[] = {
        {"one step put back", QStringLiteral("Xdef")},
        {"the nearer step put back", QStringLiteral("Xd")},
    };
    for (const auto &c : cases) {
        for (const bool theirsBefore : {true, false}) {
            for (const bool higher : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (theirsBefore ? ", their copy first" : ", the writer's first")
                             + (higher ? ", higher" : ", lower"));
                PutBackBeside::Stretch mine{theirsBefore ? 3 + c.theirs.size() : 3, QStringLiteral("X"), {},
                                            QStringLiteral("d")};
                mine.takenAfterFurther = QStringLiteral("ef");
                QString text = QStringLiteral("...") + (theirsBefore ? c.theirs + mine.text : mine.text + c.theirs)
                               + QStringLiteral("!!!");
                for (const PutBackEdit &edit : keepOnce(mine, c.theirs, theirsBefore, higher))
                    text.replace(edit.at, edit.removed, edit.inserted);
                EXPECT_EQ(text, QStringLiteral("...") + c.theirs + QStringLiteral("!!!"));
            }
        }
    }
}

// Once the writer put "XY" back at 10, another writer's text right beside
// it may be that writer's put-back: of the same text, or of any where the
// writer's removal had text taken out beside it, then or after the Undo.
TEST(PutBackBeside, TakesTextBesideThePutBackForAnothersPutBackWhereTheirRemovalMetTheWriters)
{
    PutBackBeside before;
    before.localEdit(10, u"XY", u"");
    before.remoteEdit(8, 2, u"", u"vw");
    before.localEdit(8, u"", u"XY");
    EXPECT_EQ(before.remoteEdit(8, 0, u"vwX"), 8);
    EXPECT_EQ(before.putBack()->at, 11);

    PutBackBeside afterTheUndo;
    afterTheUndo.localEdit(10, u"XY", u"");
    afterTheUndo.localEdit(10, u"", u"XY");
    afterTheUndo.remoteEdit(12, 2, u"", u"zq");
    ASSERT_TRUE(afterTheUndo.putBack());
    EXPECT_EQ(afterTheUndo.putBack()->takenAfter, u"zq");
    EXPECT_EQ(afterTheUndo.remoteEdit(12, 0, u"Yzq"), 12);

    // The other writer typed "q" over what they took out beside it, and
    // their Undo puts that text back in place of "q", with or without the
    // writer's first (last) key; "q" taken out first, then the text put in,
    // is the same.
    PutBackBeside typedBefore;
    typedBefore.localEdit(10, u"XY", u"");
    typedBefore.remoteEdit(7, 3, u"q", u"abc");
    typedBefore.localEdit(8, u"", u"XY");
    ASSERT_TRUE(typedBefore.putBack());
    EXPECT_TRUE(typedBefore.putBack()->typedOver);
    EXPECT_EQ(typedBefore.remoteEdit(7, 1, u"abcX", u"q"), 7);
    EXPECT_EQ(typedBefore.putBack()->at, 11);

    PutBackBeside typedAfter;
    typedAfter.localEdit(10, u"XY", u"");
    typedAfter.remoteEdit(10, 3, u"q", u"def");
    typedAfter.localEdit(10, u"", u"XY");
    EXPECT_EQ(typedAfter.remoteEdit(12, 1, u"Ydef", u"q"), 12);
    EXPECT_EQ(typedAfter.putBack()->at, 10);

    PutBackBeside typedTakenOut;
    typedTakenOut.localEdit(10, u"XY", u"");
    typedTakenOut.remoteEdit(7, 3, u"q", u"abc");
    typedTakenOut.localEdit(8, u"", u"XY");
    EXPECT_FALSE(typedTakenOut.remoteEdit(7, 1, u"", u"q"));
    ASSERT_TRUE(typedTakenOut.putBack());
    EXPECT_EQ(typedTakenOut.putBack()->takenBefore, u"abc");
    EXPECT_EQ(typedTakenOut.remoteEdit(7, 0, u"abcX"), 7);

    // A plain removal beside it after the typing-over: the session that
    // made it may follow it, and the ids tell again which copy changes.
    PutBackBeside typedThenTaken;
    typedThenTaken.localEdit(10, u"XY", u"");
    typedThenTaken.remoteEdit(7, 3, u"q", u"abc");
    typedThenTaken.remoteEdit(8, 2, u"", u"de");
    typedThenTaken.localEdit(8, u"", u"XY");
    ASSERT_TRUE(typedThenTaken.putBack());
    EXPECT_FALSE(typedThenTaken.putBack()->typedOver);
    EXPECT_EQ(typedThenTaken.putBack()->takenAfter, u"de");
    EXPECT_EQ(typedThenTaken.putBack()->typedBefore, u"q");

    // Other text in place of "q", or "q" taken out after keys went in at it.
    PutBackBeside otherText;
    otherText.localEdit(10, u"XY", u"");
    otherText.remoteEdit(7, 3, u"q", u"abc");
    otherText.localEdit(8, u"", u"XY");
    EXPECT_FALSE(otherText.remoteEdit(7, 1, u"abcX", u"z"));
    PutBackBeside typedOn;
    typedOn.localEdit(10, u"XY", u"");
    typedOn.remoteEdit(7, 3, u"q", u"abc");
    typedOn.localEdit(8, u"", u"XY");
    EXPECT_FALSE(typedOn.remoteEdit(7, 0, u"r"));
    EXPECT_FALSE(typedOn.remoteEdit(8, 1, u"abcX", u"q"));

    PutBackBeside nothingBeside;
    nothingBeside.localEdit(10, u"XY", u"");
    nothingBeside.localEdit(10, u"", u"XY");
    EXPECT_FALSE(nothingBeside.remoteEdit(12, 0, u"Yzq"));
}

// Two writers took out stretches of "abcdef" that share keys and each put
// theirs back, the two copies side by side in either order. Each session
// asks keepOnce about its own copy with what it knows: its removal, what
// the other's took out beside it, the other's text, which side that is on
// and whose id is higher. Exactly one of the two changes its copy, and the
// text then holds the keys once, in order, whichever id is higher.
TEST(PutBackBeside, OneOfTwoWritersLeavesTheKeysBothPutBackOnceInTheirOrder)
{
    struct Case {
        const char *name;
        qsizetype firstFrom, firstLength, secondFrom, secondLength;
    };
    const std::vector<Case> cases{
        {"the first ends inside the second", 0, 4, 2, 4},
        {"the second ends inside the first", 2, 4, 0, 4},
        {"the first holds the second", 0, 6, 2, 2},
        {"the second holds the first", 1, 3, 0, 6},
        {"both start at one key", 0, 2, 0, 5},
        {"both end at one key", 1, 5, 4, 2},
        {"the same keys", 1, 3, 1, 3},
    };
    const QString keys = QStringLiteral("abcdef");
    // A removal of [from, from + length) and what the other's, of
    // [otherFrom, otherFrom + otherLength), took out beside it.
    const auto stretch = [&](qsizetype at, qsizetype from, qsizetype length, qsizetype otherFrom,
                             qsizetype otherLength) {
        const qsizetype otherEnd = otherFrom + otherLength;
        const QString before = keys.mid(otherFrom, std::max<qsizetype>(0, from - otherFrom));
        const QString after = keys.mid(from + length, std::max<qsizetype>(0, otherEnd - from - length));
        return PutBackBeside::Stretch{at, keys.mid(from, length), before, after};
    };
    for (const Case &c : cases) {
        const QString first = keys.mid(c.firstFrom, c.firstLength);
        const QString second = keys.mid(c.secondFrom, c.secondLength);
        const qsizetype from = std::min(c.firstFrom, c.secondFrom);
        const qsizetype to = std::max(c.firstFrom + c.firstLength, c.secondFrom + c.secondLength);
        for (const bool firstGoesFirst : {true, false}) {
            for (const bool firstIsHigher : {true, false}) {
                const std::string name = std::string(c.name)
                                         + (firstGoesFirst ? ", first copy first" : ", second copy first")
                                         + (firstIsHigher ? ", first id higher" : ", second id higher");
                const qsizetype start = 3; // after "..."
                const PutBackBeside::Stretch firstCopy =
                    stretch(firstGoesFirst ? start : start + second.size(), c.firstFrom, c.firstLength,
                            c.secondFrom, c.secondLength);
                const PutBackBeside::Stretch secondCopy =
                    stretch(firstGoesFirst ? start + first.size() : start, c.secondFrom, c.secondLength,
                            c.firstFrom, c.firstLength);
                const std::vector<PutBackEdit> byFirst = keepOnce(firstCopy, second, !firstGoesFirst, firstIsHigher);
                const std::vector<PutBackEdit> bySecond = keepOnce(secondCopy, first, firstGoesFirst, !firstIsHigher);
                EXPECT_NE(byFirst.empty(), bySecond.empty()) << name;
                QString text = QStringLiteral("...") + (firstGoesFirst ? first + second : second + first)
                               + QStringLiteral("!!!");
                for (const PutBackEdit &edit : byFirst.empty() ? bySecond : byFirst)
                    text.replace(edit.at, edit.removed, edit.inserted);
                EXPECT_EQ(text, QStringLiteral("...") + keys.mid(from, to - from) + QStringLiteral("!!!")) << name;
            }
        }
    }
}

// Text beside the writer's put-back that is no put-back of a removal that
// met the writer's, as either writer's session sees it: it is left alone.
TEST(PutBackBeside, LeavesTextBesideThePutBackThatIsNoPutBackOfARemovalThatMetTheWriters)
{
    struct Case {
        const char *name;
        QString before, after; // taken out beside the writer's "abc"
        QString theirs;
        bool theirsBefore;
    };
    const std::vector<Case> cases{
        {"nothing taken out beside, other text", {}, {}, QStringLiteral("cde"), false},
        {"taken out after, their text does not end with it", {}, QStringLiteral("de"), QStringLiteral("cdx"), false},
        {"taken out after, no shared keys", {}, QStringLiteral("de"), QStringLiteral("de"), false},
        {"taken out after, their keys before it not mine", {}, QStringLiteral("de"), QStringLiteral("xde"), false},
        {"taken out before, their keys after it not mine", QStringLiteral("yz"), {}, QStringLiteral("yzx"), true},
        {"taken out on both sides, theirs not all of mine", QStringLiteral("z"), QStringLiteral("d"),
         QStringLiteral("zbcd"), false},
    };
    for (const Case &c : cases) {
        const PutBackBeside::Stretch mine{3, QStringLiteral("abc"), c.before, c.after};
        for (const bool higher : {true, false})
            EXPECT_TRUE(keepOnce(mine, c.theirs, c.theirsBefore, higher).empty())
                << c.name << (higher ? " (higher)" : "");
    }
}

// One writer took out keys one by one, the other, having heard of all but
// the last, took those out too, and both put theirs back at once: neither
// saw text going beside its own removal. The copy the other holds at an
// edge goes, and only that one, whichever writer's id is the higher.
TEST(PutBackBeside, WhereARemovalHeldTheOtherAtAnEdgeWithNothingSeenBesideTheSmallerCopyGoes)
{
    const struct {
        const char *name;
        QString held, holder;
    } cases[] = {
        {"at its start", QStringLiteral("b"), QStringLiteral("bcd")},
        {"at its end", QStringLiteral("cd"), QStringLiteral("bcd")},
    };
    for (const auto &c : cases) {
        for (const bool heldFirst : {true, false}) {
            for (const bool heldIsHigher : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (heldFirst ? ", held copy first" : ", holder's copy first")
                             + (heldIsHigher ? ", held id higher" : ", holder's id higher"));
                const qsizetype start = 3;
                const PutBackBeside::Stretch held{heldFirst ? start : start + c.holder.size(), c.held, {}, {}};
                const PutBackBeside::Stretch holder{heldFirst ? start + c.held.size() : start, c.holder, {}, {}};
                const std::vector<PutBackEdit> byHeld = keepOnce(held, c.holder, !heldFirst, heldIsHigher);
                const std::vector<PutBackEdit> byHolder = keepOnce(holder, c.held, heldFirst, !heldIsHigher);
                EXPECT_TRUE(byHolder.empty());
                QString text = QStringLiteral("...") + (heldFirst ? c.held + c.holder : c.holder + c.held)
                               + QStringLiteral("!!!");
                for (const PutBackEdit &edit : byHeld)
                    text.replace(edit.at, edit.removed, edit.inserted);
                EXPECT_EQ(text, QStringLiteral("...") + c.holder + QStringLiteral("!!!"));

                PutBackBeside tracker;
                tracker.localEdit(start, c.held, u"");
                tracker.localEdit(start, u"", c.held);
                EXPECT_EQ(tracker.remoteEdit(heldFirst ? start + c.held.size() : start, 0, c.holder),
                          std::optional<qsizetype>(heldFirst ? start + c.held.size() : start));
            }
        }
    }
}

// The writer takes "bc" out of "abcd" with two Backspaces; the other writer,
// having heard only of "c" going, takes out "d", "b" and "a" the same way.
// Both put theirs back, side by side in either order: "b" is in both
// copies. Each session asks keepOnce with what it followed; exactly one
// changes its copy, and the text holds each key once, in order, whichever
// id is higher.
TEST(PutBackBeside, WhereTheOthersRemovalRanOverTheWritersFromBeforeToAfterOneSessionKeepsTheKeysOnce)
{
    for (const bool writersFirst : {true, false}) {
        for (const bool writerIsHigher : {true, false}) {
            SCOPED_TRACE(std::string(writersFirst ? "the writer's copy first" : "the other's copy first")
                         + (writerIsHigher ? ", the writer's id higher" : ", the other's id higher"));
            // "...abcd!!!": a at 3.
            PutBackBeside writer;
            writer.localEdit(5, u"c", u"");
            writer.localEdit(4, u"b", u"");
            writer.remoteEdit(4, 1, u"", u"d"); // "...ad!!!"
            writer.remoteEdit(3, 1, u"", u"a"); // their "b" was gone here already
            writer.localEdit(3, u"", u"bc");
            PutBackBeside other;
            other.remoteEdit(5, 1, u"", u"c");
            other.localEdit(5, u"d", u"");
            other.localEdit(4, u"b", u"");
            other.localEdit(3, u"a", u""); // the writer's "b" comes to nothing here
            other.localEdit(3, u"", u"abd");
            EXPECT_EQ(writer.remoteEdit(writersFirst ? 5 : 3, 0, u"abd"),
                      std::optional<qsizetype>(writersFirst ? 5 : 3));
            // The other's session, which saw nothing go beside its removal,
            // may take the writer's text for no copy at all.
            const bool otherSeesACopy = other.remoteEdit(writersFirst ? 3 : 6, 0, u"bc").has_value();
            ASSERT_TRUE(writer.putBack());
            ASSERT_TRUE(other.putBack());
            const std::vector<PutBackEdit> byWriter = keepOnce(*writer.putBack(), u"abd", !writersFirst, writerIsHigher);
            const std::vector<PutBackEdit> byOther = otherSeesACopy
                                                         ? keepOnce(*other.putBack(), u"bc", writersFirst, !writerIsHigher)
                                                         : std::vector<PutBackEdit>{};
            EXPECT_NE(byWriter.empty(), byOther.empty());
            QString text = writersFirst ? QStringLiteral("...bcabd!!!") : QStringLiteral("...abdbc!!!");
            for (const PutBackEdit &edit : byWriter.empty() ? byOther : byWriter)
                text.replace(edit.at, edit.removed, edit.inserted);
            EXPECT_EQ(text, QStringLiteral("...abcd!!!"));
        }
    }
}

// Keys the writer types right after its put-back (where its Undo left the
// caret) leave it as it was: the other's put-back of a removal that held it
// all, going in right before it, is still met, and only this copy goes.
TEST(PutBackBeside, KeysTypedOnRightAfterThePutBackLeaveItToMeetTheOthers)
{
    PutBackBeside writer;
    writer.localEdit(10, u"XY", u"");
    writer.remoteEdit(8, 2, u"", u"ab"); // theirs ran over the writer's: "abXY"
    writer.localEdit(8, u"", u"XY");
    writer.localEdit(10, u"", u"Z");
    ASSERT_TRUE(writer.putBack());
    EXPECT_EQ(writer.putBack()->text, QStringLiteral("XY"));
    EXPECT_EQ(writer.remoteEdit(8, 0, u"abXY"), std::optional<qsizetype>(8));
    ASSERT_TRUE(writer.putBack());
    QString text = QStringLiteral("........abXYXYZ!!!");
    for (const PutBackEdit &edit : keepOnce(*writer.putBack(), u"abXY", true, false))
        text.replace(edit.at, edit.removed, edit.inserted);
    EXPECT_EQ(text, QStringLiteral("........abXYZ!!!"));
}

// The other's removal took "ab" and the "X" the writer took out with "Y";
// before putting it back, they typed keys right beside the writer's
// put-back and took them out again (their Undo of those keys, or
// Backspaces or Deletes one key at a time): no more went beside it than
// before, and only the writer's "X" goes once their put-back comes,
// whichever side their keys stood on.
TEST(PutBackBeside, KeysTheOtherPutInBesideThePutBackAndTookOutAgainLeaveItToMeetTheirs)
{
    struct Out {
        qsizetype at; // from where their keys start
        qsizetype removed;
    };
    const std::vector<Out> undo{{0, 2}};
    const std::vector<Out> backspaces{{1, 1}, {0, 1}};
    const std::vector<Out> deletes{{0, 1}, {0, 1}};
    const struct {
        const char *name;
        qsizetype keysAt; // where the other's keys go in, the put-back at 8
        QString typedOn; // the writer's keys typed right after its put-back
        std::vector<Out> out;
        QString left;
    } cases[] = {
        {"their keys right before it", 8, u"Z"_qs, undo, u"........abXYZ!!!"_qs},
        {"their keys right after it", 10, {}, undo, u"........abXY!!!"_qs},
        {"their keys right before it, Backspaces", 8, u"Z"_qs, backspaces, u"........abXYZ!!!"_qs},
        {"their keys right after it, Backspaces", 10, {}, backspaces, u"........abXY!!!"_qs},
        {"their keys right before it, Deletes", 8, {}, deletes, u"........abXY!!!"_qs},
        {"their keys right after it, Deletes", 10, {}, deletes, u"........abXY!!!"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PutBackBeside writer;
        writer.localEdit(11, u"Y", u"");
        writer.localEdit(10, u"X", u"");
        writer.remoteEdit(8, 2, u"", u"ab"); // theirs took "abX"
        writer.localEdit(8, u"", u"XY");
        if (!c.typedOn.isEmpty())
            writer.localEdit(10, u"", c.typedOn);
        writer.remoteEdit(c.keysAt, 0, u"P");
        writer.remoteEdit(c.keysAt + 1, 0, u"Q");
        QString keys = u"PQ"_qs;
        for (const Out &out : c.out) {
            writer.remoteEdit(c.keysAt + out.at, out.removed, u"", keys.mid(out.at, out.removed));
            keys.remove(out.at, out.removed);
        }
        ASSERT_TRUE(writer.putBack());
        EXPECT_EQ(writer.putBack()->at, 8);
        EXPECT_EQ(writer.remoteEdit(8, 0, u"abX"), std::optional<qsizetype>(8));
        ASSERT_TRUE(writer.putBack());
        QString text = u"........abXXY"_qs + c.typedOn + u"!!!"_qs;
        for (const PutBackEdit &edit : keepOnce(*writer.putBack(), u"abX", true, true))
            text.replace(edit.at, edit.removed, edit.inserted);
        EXPECT_EQ(text, c.left);
    }
}

// So do keys typed right after it before anything was seen going beside
// it, once another's removal that ran over it unheard of is seen right
// around the two (right after the keys is right after it), whichever side
// is heard first.
TEST(PutBackBeside, KeysTypedOnRightAfterThePutBackUnheardOfTheOthersRemovalLeaveItToMeetTheirs)
{
    for (const bool beforeFirst : {true, false}) {
        SCOPED_TRACE(beforeFirst ? "what went before it heard first" : "what went after the keys heard first");
        // "........abXYZcd!!!", the writer's "Z" typed on from its "XY".
        PutBackBeside writer;
        writer.localEdit(10, u"XY", u"");
        writer.localEdit(10, u"", u"XY");
        writer.localEdit(12, u"", u"Z");
        EXPECT_FALSE(writer.putBack());
        if (beforeFirst) {
            writer.remoteEdit(8, 2, u"", u"ab");
            writer.remoteEdit(11, 2, u"", u"cd");
        } else {
            writer.remoteEdit(13, 2, u"", u"cd");
            writer.remoteEdit(8, 2, u"", u"ab");
        }
        ASSERT_TRUE(writer.putBack());
        EXPECT_EQ(writer.remoteEdit(8, 0, u"abXYcd"), std::optional<qsizetype>(8));
        ASSERT_TRUE(writer.putBack());
        QString text = QStringLiteral("........abXYcdXYZ!!!");
        for (const PutBackEdit &edit : keepOnce(*writer.putBack(), u"abXYcd", true, false))
            text.replace(edit.at, edit.removed, edit.inserted);
        EXPECT_EQ(text, QStringLiteral("........abXYcdZ!!!"));
    }
}

// The writer takes "d", "c" and "b" out of "abcde" with Backspaces while
// the other, unheard, takes out "e" and "d"; having heard the writer's, the
// other takes out "a" too (one step of its history with its others). The
// writer puts its removal back, then the other its own ("ade", which holds
// the writer's last key): the writer's session keeps every key once, in its
// order, whichever id is higher, and the other's follows no put-back.
TEST(PutBackBeside, WhereTheOthersRemovalWentOnBeforeTheWritersAfterHearingItTheWritersSessionKeepsTheKeysOnce)
{
    for (const bool writerIsHigher : {true, false}) {
        SCOPED_TRACE(writerIsHigher ? "the writer's id higher" : "the other's id higher");
        // "...abcde!!!": a at 3.
        PutBackBeside writer;
        writer.localEdit(6, u"d", u"");
        writer.localEdit(5, u"c", u"");
        writer.localEdit(4, u"b", u"");
        writer.remoteEdit(4, 1, u"", u"e"); // their "d" was gone here already
        writer.remoteEdit(3, 1, u"", u"a");
        writer.localEdit(3, u"", u"bcd");
        PutBackBeside other;
        other.localEdit(7, u"e", u"");
        other.localEdit(6, u"d", u"");
        other.remoteEdit(4, 2, u"", u"bc");
        other.localEdit(3, u"a", u"");
        other.remoteEdit(3, 0, u"bcd");
        other.localEdit(3, u"", u"ade");
        EXPECT_FALSE(other.putBack());
        EXPECT_EQ(writer.remoteEdit(3, 0, u"ade"), std::optional<qsizetype>(3));
        ASSERT_TRUE(writer.putBack());
        QString text = QStringLiteral("...adebcd!!!");
        for (const PutBackEdit &edit : keepOnce(*writer.putBack(), u"ade", true, writerIsHigher))
            text.replace(edit.at, edit.removed, edit.inserted);
        EXPECT_EQ(text, QStringLiteral("...abcde!!!"));
    }
}

// The other writer takes "e" and "d" out of "abcde" with Backspaces, heard
// by the writer, who then takes out "b" and "a" the same way; the other,
// having heard nothing more, takes out "c" and "b" on from its own (one
// removal, "bcde"). Both put theirs back, the other maybe taking its last
// key out again before the writer's is heard; the other's copy goes in
// after the writer's or, joined by its session with the writer's removal
// first, before it. "b" is in both copies, and exactly one session takes
// one out, whichever id is higher.
TEST(PutBackBeside, WhereTheOthersPutBackHeldKeysTakenOutBeforeTheWritersRemovalOneSessionKeepsTheKeysOnce)
{
    for (const bool lastOutAgain : {false, true}) {
        for (const bool theirsFirst : {false, true}) {
            for (const bool writerIsHigher : {true, false}) {
                SCOPED_TRACE(std::string(lastOutAgain ? "the other's last key out again" : "the other's put-back whole")
                             + (theirsFirst ? ", the other's copy first" : ", the writer's copy first")
                             + (writerIsHigher ? ", the writer's id higher" : ", the other's id higher"));
                // "...abcde!!!": a at 3.
                PutBackBeside writer;
                PutBackBeside other;
                other.localEdit(7, u"e", u"");
                other.localEdit(6, u"d", u"");
                writer.remoteEdit(7, 1, u"", u"e");
                writer.remoteEdit(6, 1, u"", u"d");
                writer.localEdit(4, u"b", u"");
                writer.localEdit(3, u"a", u"");
                other.localEdit(5, u"c", u"");
                other.localEdit(4, u"b", u"");
                writer.remoteEdit(3, 1, u"", u"c"); // their "b" was gone here already
                other.remoteEdit(3, 1, u"", u"a");
                other.localEdit(3, u"", u"bcde");
                const QString theirs = lastOutAgain ? QStringLiteral("bcd") : QStringLiteral("bcde");
                if (lastOutAgain)
                    other.localEdit(6, u"e", u"");
                writer.localEdit(3, u"", u"ab");
                const qsizetype theirsAt = theirsFirst ? 3 : 5;
                const qsizetype writersAt = theirsFirst ? 3 + theirs.size() : 3;
                EXPECT_EQ(writer.remoteEdit(theirsAt, 0, theirs), std::optional<qsizetype>(theirsAt));
                EXPECT_EQ(other.remoteEdit(writersAt, 0, u"ab"), std::optional<qsizetype>(writersAt));
                ASSERT_TRUE(writer.putBack());
                ASSERT_TRUE(other.putBack());
                const std::vector<PutBackEdit> byWriter = keepOnce(*writer.putBack(), theirs, theirsFirst, writerIsHigher);
                const std::vector<PutBackEdit> byOther = keepOnce(*other.putBack(), u"ab", !theirsFirst, !writerIsHigher);
                EXPECT_NE(byWriter.empty(), byOther.empty());
                const QString ours = QStringLiteral("ab");
                QString text = QStringLiteral("...") + (theirsFirst ? theirs + ours : ours + theirs) + QStringLiteral("!!!");
                for (const PutBackEdit &edit : byWriter.empty() ? byOther : byWriter)
                    text.replace(edit.at, edit.removed, edit.inserted);
                EXPECT_EQ(text, QStringLiteral("...a") + theirs + QStringLiteral("!!!"));
            }
        }
    }
}

// The other writer took out a key from the middle of what the writer then
// took out ("c" of "bcd") and, having heard of that, a key right beside it;
// their Undo puts both back as one text. Their session followed no one
// removal of theirs, so the writer's keeps the keys once, in their order,
// writing its other keys around the other's copy of "c", whichever id is
// higher.
TEST(PutBackBeside, WhereTheOthersRemovalTookKeysInsideTheWritersTheWritersSessionKeepsThemOnceWhateverTheIds)
{
    const struct {
        const char *name;
        QString before, after; // what the other took out beside "bcd"
        QString theirs;
        QString once;
    } cases[] = {
        {"the key beside went out before it", QStringLiteral("a"), {}, QStringLiteral("ac"), QStringLiteral("abcd")},
        {"the key beside went out after it", {}, QStringLiteral("e"), QStringLiteral("ce"), QStringLiteral("bcde")},
    };
    for (const auto &c : cases) {
        for (const bool theirsBefore : {true, false}) {
            for (const bool higher : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (theirsBefore ? ", their copy first" : ", the writer's first")
                             + (higher ? ", higher" : ", lower"));
                const PutBackBeside::Stretch mine{theirsBefore ? 3 + c.theirs.size() : 3, QStringLiteral("bcd"),
                                                  c.before, c.after};
                const std::vector<PutBackEdit> edits = keepOnce(mine, c.theirs, theirsBefore, higher);
                QString text = QStringLiteral("...") + (theirsBefore ? c.theirs + mine.text : mine.text + c.theirs)
                               + QStringLiteral("!!!");
                for (const PutBackEdit &edit : edits)
                    text.replace(edit.at, edit.removed, edit.inserted);
                EXPECT_EQ(text, QStringLiteral("...") + c.once + QStringLiteral("!!!"));
            }
        }
    }
}

// The other writer typed over what it took out right beside the writer's
// removal, which had taken out the rest of theirs: their session follows
// no removal, so the writer's own keeps the keys both put back once, in
// their order, whichever id is higher.
TEST(PutBackBeside, WhereTheOthersRemovalTypedOverTheWritersSessionKeepsTheKeysOnceWhateverTheIds)
{
    struct Case {
        const char *name;
        PutBackBeside::Stretch mine; // in "..." + copies + "!!!"
        QString theirs;
        bool theirsBefore;
    };
    const std::vector<Case> cases{
        {"theirs ran on into mine", {6, QStringLiteral("cde"), QStringLiteral("ab"), {}, {}, {}, true},
         QStringLiteral("abc"), true},
        {"mine ran on into theirs", {3, QStringLiteral("abc"), {}, QStringLiteral("de"), {}, {}, true},
         QStringLiteral("cde"), false},
    };
    for (const Case &c : cases) {
        for (const bool higher : {true, false}) {
            const std::vector<PutBackEdit> edits = keepOnce(c.mine, c.theirs, c.theirsBefore, higher);
            ASSERT_FALSE(edits.empty()) << c.name << (higher ? " (higher)" : "");
            QString text = QStringLiteral("...") + (c.theirsBefore ? c.theirs + c.mine.text : c.mine.text + c.theirs)
                           + QStringLiteral("!!!");
            for (const PutBackEdit &edit : edits)
                text.replace(edit.at, edit.removed, edit.inserted);
            EXPECT_EQ(text, QStringLiteral("...abcde!!!")) << c.name << (higher ? " (higher)" : "");
        }
    }
}

// The writer took a stretch out of "..abcdef!!" and put it back; another
// writer's removal that overlapped it on either side, and their put-back,
// heard at once, are one edit right beside the writer's copy: a copy, with
// what went beside the writer's removal noted. Only keys they typed and
// took out again right beside it, unseen here, tell it was a typing-over.
TEST(PutBackBeside, AnOverlappingRemovalAndItsPutBackHeardAtOnceAreACopyATypingOverWhereUnseenKeysTellIt)
{
    struct Case {
        const char *name;
        qsizetype mineAt;
        QString mine;
        qsizetype at;
        QString removed, inserted;
        QString takenBefore, takenAfter;
    };
    const Case cases[] = {
        {"theirs ran on from inside mine", 2, u"abc"_qs, 5, u"de"_qs, u"cde"_qs, {}, u"de"_qs},
        {"theirs ran on into mine", 5, u"def"_qs, 3, u"bc"_qs, u"bcd"_qs, u"bc"_qs, {}},
    };
    for (const Case &c : cases)
        for (const bool besideUnseen : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (besideUnseen ? ", beside unseen keys" : ""));
            PutBackBeside tracker;
            tracker.localEdit(c.mineAt, c.mine, {});
            tracker.localEdit(c.mineAt, {}, c.mine);
            EXPECT_EQ(tracker.remoteEdit(c.at, c.removed.size(), c.inserted, c.removed, besideUnseen), c.at);
            ASSERT_TRUE(tracker.putBack());
            EXPECT_EQ(tracker.putBack()->at, c.mineAt + (c.at < c.mineAt ? c.inserted.size() - c.removed.size() : 0));
            EXPECT_EQ(tracker.putBack()->takenBefore, c.takenBefore);
            EXPECT_EQ(tracker.putBack()->takenAfter, c.takenAfter);
            EXPECT_EQ(tracker.putBack()->typedOver, besideUnseen);
        }
}

// The writer typed "Q" over "abcXYdef" at 10, then more keys, or took some
// out (before hearing of the other's text or after); another writer, not
// having heard of that, took out "XY" and put it back, which lands right
// beside the writer's keys. The writer's Undo of
// its typing-over, as one edit or as two, puts the stretch back beside
// their copy, which it holds once; not where their text is none of the
// stretch's, is in it twice, or the writer's keys changed otherwise.
TEST(PutBackBeside, AnUndoOfATypingOverMeetsTheOthersPutBackOfKeysInsideItBesideTheKeys)
{
    using Edit = std::function<std::optional<PutBackBeside::Beside>(PutBackBeside &, qsizetype at)>;
    const QString stretch = QStringLiteral("abcXYdef");
    const auto undoAsOne = [](QString keys, QString text) -> Edit {
        return [=](PutBackBeside &b, qsizetype at) { return b.localEdit(at, keys, text); };
    };
    const auto undoAsTwo = [](QString keys, QString text) -> Edit {
        return [=](PutBackBeside &b, qsizetype at) {
            EXPECT_FALSE(b.localEdit(at, keys, u""));
            return b.localEdit(at, u"", text);
        };
    };
    const struct {
        const char *name;
        QString typedOver;
        std::vector<PutBackEdit> moreKeys; // after "Q" at 10
        QString theirs;
        bool theirsBefore;
        Edit undo;
        std::optional<qsizetype> theirsAt; // once the stretch is back
        std::vector<PutBackEdit> keysAfterHearing = {};
        // Their text that stood there first, which their one edit replaced
        // by `theirs` (their Redo of a typing-over whose Undo put it in).
        QString replacedFirst = {};
        // Keys they typed on right after their text (elsewhere in the
        // stretch, which the writer's copy no longer shows).
        QString typedOn = {};
    } cases[] = {
        {"after the keys, one edit", stretch, {}, u"XY"_qs, false, undoAsOne(u"Q"_qs, stretch), 18},
        {"before the keys, one edit", stretch, {}, u"XY"_qs, true, undoAsOne(u"Q"_qs, stretch), 10},
        {"after the keys, two edits", stretch, {}, u"XY"_qs, false, undoAsTwo(u"Q"_qs, stretch), 18},
        {"before the keys, two edits", stretch, {}, u"XY"_qs, true, undoAsTwo(u"Q"_qs, stretch), 10},
        {"more keys typed", stretch, {{11, 0, u"R"_qs}}, u"XY"_qs, false, undoAsOne(u"QR"_qs, stretch), 18},
        {"a key typed and taken out", stretch, {{11, 0, u"R"_qs}, {11, 1, {}}}, u"XY"_qs, false,
         undoAsOne(u"Q"_qs, stretch), 18},
        {"more keys typed after hearing", stretch, {}, u"XY"_qs, false, undoAsOne(u"QR"_qs, stretch), 18,
         {{11, 0, u"R"_qs}}},
        {"more keys typed after hearing, their text before", stretch, {}, u"XY"_qs, true,
         undoAsOne(u"QR"_qs, stretch), 10, {{13, 0, u"R"_qs}}},
        {"a key typed after hearing and taken out", stretch, {}, u"XY"_qs, false, undoAsOne(u"Q"_qs, stretch), 18,
         {{11, 0, u"R"_qs}, {11, 1, {}}}},
        {"their text there replaced by keys inside it", stretch, {}, u"XY"_qs, false, undoAsOne(u"Q"_qs, stretch), 18,
         {}, u"gone"_qs},
        {"their text there replaced by keys inside it, before the keys", stretch, {}, u"XY"_qs, true,
         undoAsOne(u"Q"_qs, stretch), 10, {}, u"gone"_qs},
        {"their text there replaced by text none of the stretch's", stretch, {}, u"ZZ"_qs, false,
         undoAsOne(u"Q"_qs, stretch), std::nullopt, {}, u"gone"_qs},
        {"their text none of the stretch's", stretch, {}, u"ZZ"_qs, false, undoAsOne(u"Q"_qs, stretch), std::nullopt},
        {"their text twice in it", u"XYaXY"_qs, {}, u"XY"_qs, false, undoAsOne(u"Q"_qs, u"XYaXY"_qs), std::nullopt},
        {"not the stretch put back", stretch, {}, u"XY"_qs, false, undoAsOne(u"Q"_qs, u"abc"_qs), std::nullopt},
        {"their keys typed on from it", stretch, {}, u"XY"_qs, false, undoAsOne(u"Q"_qs, stretch), 18, {}, {},
         u"且丕"_qs},
        {"their keys typed on from it, one of them the stretch's", stretch, {}, u"XY"_qs, false,
         undoAsOne(u"Q"_qs, stretch), std::nullopt, {}, {}, u"且a"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PutBackBeside writer;
        writer.localEdit(10, c.typedOver, u"Q");
        qsizetype keys = 1;
        for (const PutBackEdit &edit : c.moreKeys) {
            writer.localEdit(edit.at, QString(edit.removed, u'R'), edit.inserted);
            keys += edit.inserted.size() - edit.removed;
        }
        if (c.replacedFirst.isEmpty()) {
            EXPECT_FALSE(writer.remoteEdit(c.theirsBefore ? 10 : 10 + keys, 0, c.theirs));
        } else {
            EXPECT_FALSE(writer.remoteEdit(c.theirsBefore ? 10 : 10 + keys, 0, c.replacedFirst));
            EXPECT_FALSE(
                writer.remoteEdit(c.theirsBefore ? 10 : 10 + keys, c.replacedFirst.size(), c.theirs, c.replacedFirst));
        }
        if (!c.typedOn.isEmpty()) {
            EXPECT_FALSE(writer.remoteEdit(10 + keys + c.theirs.size(), 0, c.typedOn));
        }
        for (const PutBackEdit &edit : c.keysAfterHearing)
            EXPECT_FALSE(writer.localEdit(edit.at, QString(edit.removed, u'R'), edit.inserted));
        // Their text before the keys moved them on.
        const std::optional<PutBackBeside::Beside> beside = c.undo(writer, c.theirsBefore ? 10 + c.theirs.size() : 10);
        EXPECT_EQ(beside.has_value(), c.theirsAt.has_value());
        if (beside && c.theirsAt) {
            EXPECT_EQ(beside->at, *c.theirsAt);
            EXPECT_EQ(beside->text, c.theirs);
        }
    }

    // A key taken out elsewhere after the typing-over is followed as any.
    PutBackBeside elsewhere;
    elsewhere.localEdit(10, stretch, u"Q");
    elsewhere.localEdit(5, u"x", u"");
    elsewhere.localEdit(5, u"", u"x");
    ASSERT_TRUE(elsewhere.putBack());
    EXPECT_EQ(elsewhere.putBack()->text, u"x"_qs);
    EXPECT_FALSE(elsewhere.putBack()->typingUndone);

    // Their put-back heard after the writer's Undo went in beside it.
    for (const bool theirsBefore : {true, false}) {
        PutBackBeside writer;
        writer.localEdit(10, stretch, u"Q");
        writer.localEdit(10, u"Q", stretch);
        ASSERT_TRUE(writer.putBack());
        EXPECT_TRUE(writer.putBack()->typingUndone);
        EXPECT_FALSE(writer.remoteEdit(theirsBefore ? 10 : 18, 0, u"ZZ"));
        PutBackBeside again;
        again.localEdit(10, stretch, u"Q");
        again.localEdit(10, u"Q", stretch);
        EXPECT_EQ(again.remoteEdit(theirsBefore ? 10 : 18, 0, u"XY"), std::optional<qsizetype>(theirsBefore ? 10 : 18));
    }
}

// The writer's Undo of its typing-over holds the keys the other put back
// beside it: its own keys go around the other's copy, whichever id is
// higher, and nothing is done where the stretch does not hold them once.
TEST(PutBackBeside, AfterAnUndoOfATypingOverTheWritersKeysGoAroundTheOthersCopyOfKeysInsideIt)
{
    const struct {
        QString stretch, theirs, once;
    } cases[] = {
        {u"abcXYdef"_qs, u"XY"_qs, u"abcXYdef"_qs},
        {u"XYdef"_qs, u"XY"_qs, u"XYdef"_qs},
        {u"abcXY"_qs, u"XY"_qs, u"abcXY"_qs},
        {u"XYaXY"_qs, u"XY"_qs, {}},
        {u"XY"_qs, u"XY"_qs, {}},
    };
    for (const auto &c : cases) {
        for (const bool theirsBefore : {true, false}) {
            for (const bool higher : {true, false}) {
                SCOPED_TRACE(c.stretch.toStdString() + (theirsBefore ? ", their copy first" : ", the writer's first")
                             + (higher ? ", higher" : ", lower"));
                PutBackBeside::Stretch mine{theirsBefore ? 3 + c.theirs.size() : 3, c.stretch, {}, {}};
                mine.typingUndone = true;
                const std::vector<PutBackEdit> edits = keepOnce(mine, c.theirs, theirsBefore, higher);
                EXPECT_EQ(edits.empty(), c.once.isEmpty());
                if (edits.empty())
                    continue;
                // Only the writer's own copy changes: the other's keys stay.
                QString text = u"..."_qs + (theirsBefore ? c.theirs + c.stretch : c.stretch + c.theirs) + u"!!!"_qs;
                const QString others(c.theirs.size(), u'o');
                const QString own(c.stretch.size(), u'w');
                QString owners = u"..."_qs + (theirsBefore ? others + own : own + others) + u"!!!"_qs;
                for (const PutBackEdit &edit : edits) {
                    text.replace(edit.at, edit.removed, edit.inserted);
                    owners.replace(edit.at, edit.removed, QString(edit.inserted.size(), u'w'));
                }
                EXPECT_EQ(text, u"..."_qs + c.once + u"!!!"_qs);
                EXPECT_EQ(owners.count(u'o'), c.theirs.size());
            }
        }
    }
}

// The writer took out "XYZ" from between "..ab" and "cd..", Backspace by
// Backspace, and put it back with Undo; another writer, having heard of some
// of the keys going alone, took out a stretch holding the rest and put that
// back away from the writer's copy. The writer's other keys go around the
// other's copy of the part both held, and only the writer's own copy
// changes; where the other's copy holds none of it, or all of it, or the
// text around it is not what stood there, the writer's copy stays.
TEST(PutBackBeside, KeysOfAPutBackTheOthersPutBackHeldPartOfAwayFromItGoAroundThatPart)
{
    const QString mineText = u"XYZ"_qs;
    const struct {
        const char *name;
        QString theirs; // the other's copy, put in at 20
        QString once;   // the text after the writer's changes; none where it stays
    } cases[] = {
        {"the first key", u"..abXcd.."_qs, u"..abXYZcd.."_qs},
        {"the first two keys", u"..abXYcd.."_qs, u"..abXYZcd.."_qs},
        {"the last key", u"..abZcd.."_qs, u"..abXYZcd.."_qs},
        {"the middle key", u"..abYcd.."_qs, u"..abXYZcd.."_qs},
        {"all of it", u"..abXYZcd.."_qs, {}},
        {"none of it", u"..abcd.."_qs, {}},
        {"other text before it", u"..qbXcd.."_qs, {}},
        {"other text after it", u"..abXcq.."_qs, {}},
        {"the part twice", u"..abXcd..abXcd"_qs, {}},
    };
    for (const auto &c : cases) {
        for (const bool mineFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (mineFirst ? ", the writer's copy first" : ", theirs first"));
            PutBackBeside tracker;
            tracker.localEdit(14, u"Z", u"");
            tracker.noteSurroundings(14, 1, u"abXY", u"cd");
            tracker.localEdit(13, u"Y", u"");
            tracker.noteSurroundings(13, 1, u"abX", u"Zcd");
            tracker.localEdit(12, u"X", u"");
            tracker.noteSurroundings(12, 1, u"ab", u"YZcd");
            tracker.localEdit(12, u"", mineText);
            ASSERT_TRUE(tracker.putBack());
            PutBackBeside::Stretch mine = *tracker.putBack();
            EXPECT_EQ(mine.textBefore, u"ab"_qs);
            EXPECT_EQ(mine.textAfter, u"cd"_qs);
            // Twelve characters of the writer's, their copy 8 apart from it.
            const QString lead(12, u'-');
            const QString gap(5, u'-');
            QString text = mineFirst ? lead + mineText + gap + c.theirs : lead + c.theirs + gap + mineText;
            QString owners = mineFirst ? lead + u"www"_qs + gap + QString(c.theirs.size(), u'o')
                                       : lead + QString(c.theirs.size(), u'o') + gap + u"www"_qs;
            mine.at = text.indexOf(mineText, mineFirst ? 0 : 12 + c.theirs.size());
            const auto othersAt = [&](qsizetype at, qsizetype size) {
                return owners.mid(at, size) == QString(size, u'o');
            };
            const std::vector<PutBackEdit> edits = keepPartOnce(mine, text, othersAt);
            EXPECT_EQ(edits.empty(), c.once.isEmpty());
            if (edits.empty())
                continue;
            for (const PutBackEdit &edit : edits) {
                text.replace(edit.at, edit.removed, edit.inserted);
                owners.replace(edit.at, edit.removed, QString(edit.inserted.size(), u'w'));
            }
            EXPECT_EQ(text, mineFirst ? lead + gap + c.once : lead + c.once + gap);
            // Only the writer's own copy changed: the other's keys stay.
            EXPECT_EQ(owners.count(u'o'), c.theirs.size());
        }
    }
}

// The writer typed "k" over "abcXY" at 10; the other, not having heard of
// it, typed over "vwxyz" right before it, then typed over their keys and
// "XY" (gone here already), their keys coming whole or one at a time. The
// writer's Undo puts "abcXY" back; theirs puts back their first keys and
// "XY" right before it: that is found, and the writer's own copy of "XY"
// goes, "abc" going right before theirs.
TEST(PutBackBeside, TheOthersUndoOfATypingOverThatHeldTheEndOfTheWritersBringsItsKeysOnce)
{
    for (const bool oneAtATime : {false, true}) {
        SCOPED_TRACE(oneAtATime ? "their keys one at a time" : "their keys whole");
        PutBackBeside tracker;
        tracker.localEdit(10, u"abcXY", u"k");
        const auto typeOver = [&](qsizetype at, const QString &removed, const QString &keys) {
            if (!oneAtATime) {
                EXPECT_FALSE(tracker.remoteEdit(at, removed.size(), keys, removed));
                return;
            }
            EXPECT_FALSE(tracker.remoteEdit(at, removed.size(), keys.first(1), removed));
            EXPECT_FALSE(tracker.remoteEdit(at + 1, 0, keys.mid(1)));
        };
        typeOver(5, u"vwxyz"_qs, u"PQ"_qs);
        typeOver(5, u"PQ"_qs, u"RS"_qs);
        tracker.localEdit(7, u"k", u"abcXY");
        ASSERT_TRUE(tracker.putBack());
        EXPECT_EQ(tracker.remoteEdit(5, 2, u"PQXY", u"RS"), 5);
        ASSERT_TRUE(tracker.putBack());
        EXPECT_EQ(tracker.putBack()->typedOverBefore, u"PQ"_qs);
    }
    const struct {
        QString theirs;
        bool theirsBefore;
        QString once; // none where the copies stay
    } cases[] = {
        {u"PQXY"_qs, true, u"PQabcXY"_qs},
        {u"PQXY"_qs, false, u"PQabcXY"_qs},
        {u"PQY"_qs, true, u"PQabcXY"_qs},
        {u"PQZY"_qs, true, {}},
        {u"PQabcXY"_qs, true, {}},
        {u"PQ"_qs, true, {}},
    };
    for (const auto &c : cases) {
        for (const bool higher : {true, false}) {
            SCOPED_TRACE(c.theirs.toStdString() + (c.theirsBefore ? ", theirs first" : ", the writer's first")
                         + (higher ? ", higher" : ", lower"));
            PutBackBeside::Stretch mine{c.theirsBefore ? 3 + c.theirs.size() : 3, u"abcXY"_qs, {}, {}};
            mine.typingUndone = true;
            (c.theirsBefore ? mine.typedOverBefore : mine.typedOverAfter) = u"PQ"_qs;
            const std::vector<PutBackEdit> edits = keepOnce(mine, c.theirs, c.theirsBefore, higher);
            EXPECT_EQ(edits.empty(), c.once.isEmpty());
            if (edits.empty())
                continue;
            QString text = u"..."_qs + (c.theirsBefore ? c.theirs + mine.text : mine.text + c.theirs) + u"!!!"_qs;
            QString owners = u"..."_qs
                             + (c.theirsBefore ? QString(c.theirs.size(), u'o') + u"wwwww"_qs
                                               : u"wwwww"_qs + QString(c.theirs.size(), u'o'))
                             + u"!!!"_qs;
            for (const PutBackEdit &edit : edits) {
                text.replace(edit.at, edit.removed, edit.inserted);
                owners.replace(edit.at, edit.removed, QString(edit.inserted.size(), u'w'));
            }
            EXPECT_EQ(text, u"..."_qs + c.once + u"!!!"_qs);
            // Only the writer's own copy changed: the other's keys stay.
            EXPECT_EQ(owners.count(u'o'), c.theirs.size());
        }
    }
}

// The other writer Backspaced "e" (then "d") of "abcde" at 10 and this
// writer, having heard of that alone, Backspaced on from there over "d"
// (its window had not shown it go), "c" and "b"; both Undos put their keys
// back, the other's first: this session knows the two removals met, and
// leaves each key once, in its order.
TEST(PutBackBeside, BackspacesThatWentOnFromTheOthersMeetTheirPutBack)
{
    struct Case {
        const char *name;
        QString heard; // what the other took out first, heard here
        QStringList mine; // this writer's removals as this session saw them, one by one
    };
    const Case cases[] = {
        {"their first key heard", QStringLiteral("e"), {QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("b")}},
        {"their first two keys heard, the writer's first Backspace taking out nothing here", QStringLiteral("de"),
         {QStringLiteral("c"), QStringLiteral("b")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PutBackBeside tracker;
        QString text = QStringLiteral("0123456789abcde.");
        for (qsizetype i = c.heard.size() - 1; i >= 0; --i) {
            EXPECT_FALSE(tracker.remoteEdit(10 + 4 - c.heard.size() + 1 + i, 1, u"", c.heard.mid(i, 1)));
            text.remove(10 + 4 - c.heard.size() + 1 + i, 1);
        }
        for (const QString &key : c.mine) {
            const qsizetype at = text.indexOf(key);
            tracker.localEdit(at, key, u"");
            text.remove(at, key.size());
        }
        // Their Backspaces over the rest, unheard; then both Undos.
        text = QStringLiteral("0123456789a.");
        tracker.localEdit(11, u"", u"bcd");
        ASSERT_TRUE(tracker.putBack());
        EXPECT_EQ(tracker.putBack()->text, QStringLiteral("bcd"));
        EXPECT_EQ(tracker.remoteEdit(11, 0, u"cde"), 11);
        text.insert(11, QStringLiteral("cdebcd"));
        ASSERT_TRUE(tracker.putBack());
        for (const PutBackEdit &edit : keepOnce(*tracker.putBack(), u"cde", true, true))
            text.replace(edit.at, edit.removed, edit.inserted);
        EXPECT_EQ(text, QStringLiteral("0123456789abcde.")) << text.toStdString();
    }
}

// Keys typed on after a typing-over, taken back by Undo and written again
// by Redo, are a put-back another writer's may go in beside.
TEST(PutBackBeside, ARedoOfKeysTypedOnAfterATypingOverIsAPutBack)
{
    PutBackBeside tracker;
    tracker.localEdit(10, u"abcdef", u"X");
    tracker.localEdit(11, u"", u"YZ");
    tracker.localEdit(11, u"YZ", u"");
    EXPECT_FALSE(tracker.putBack());
    tracker.localEdit(11, u"", u"YZ");
    ASSERT_TRUE(tracker.putBack());
    EXPECT_EQ(tracker.putBack()->at, 11);
    EXPECT_EQ(tracker.putBack()->text, QStringLiteral("YZ"));
}
