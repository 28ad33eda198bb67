// The writer's own undo history and the rule by which kept positions follow
// another hand's edits, without a window: tables of the rule's cases, the
// grouping of keys into steps, and random runs of the writer's and other
// hands' edits checked against what each character is and where it came
// from.
#include "VeltoCore/foundation/TextDifference.h"
#include "app/editor/bridge/BufferEdits.h"
#include "app/editor/bridge/WriterHistory.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QSet>

#include <optional>
#include <random>
#include <vector>

namespace velto {
namespace {

using Selection = BufferEdits::Selection;

TEST(BufferEditsTest, PositionsFollowAnotherHandsEditByOneRule)
{
    constexpr BufferEdits::Caret held = BufferEdits::Caret::staysBefore;
    const struct {
        const char *what;
        Selection before;
        BufferEdit edit;
        Selection after;
        BufferEdits::Caret caret = BufferEdits::Caret::follows;
    } cases[] = {
        {"a caret that follows another hand's keys goes after their insertion", {5, 5}, {5, 0, QStringLiteral("abc")}, {8, 8}},
        {"one held after the writer's last key, or where they start, stays before it", {5, 5}, {5, 0, QStringLiteral("abc")}, {5, 5},
         held},
        {"a caret at a replacement's start stays before the new text", {4, 4}, {4, 4, QStringLiteral("xy")}, {4, 4}},
        {"a caret at a deletion's start stays", {4, 4}, {4, 4, QString()}, {4, 4}},
        {"a caret held after an insertion moves on", {6, 6}, {5, 0, QStringLiteral("abc")}, {9, 9}, held},
        {"a caret after an insertion moves on", {6, 6}, {5, 0, QStringLiteral("abc")}, {9, 9}},
        {"a caret before an insertion stays", {4, 4}, {5, 0, QStringLiteral("abc")}, {4, 4}},
        {"a caret inside a deletion goes to its start", {6, 6}, {4, 4, QString()}, {4, 4}},
        {"a caret at a deletion's end goes to its start", {8, 8}, {4, 4, QString()}, {4, 4}},
        {"a caret inside a replacement goes before the new text", {6, 6}, {4, 4, QStringLiteral("xy")}, {4, 4}},
        {"a caret at a replacement's end follows the new text", {8, 8}, {4, 4, QStringLiteral("xy")}, {6, 6}},
        {"a caret held inside a replacement goes before the new text", {6, 6}, {4, 4, QStringLiteral("xy")}, {4, 4},
         held},
        {"a selection's start moves past text inserted at it", {5, 8}, {5, 0, QStringLiteral("abc")}, {8, 11}},
        {"a selection's end stays before text inserted at it", {2, 5}, {5, 0, QStringLiteral("abc")}, {2, 5}},
        {"a backward selection keeps its direction", {8, 5}, {5, 0, QStringLiteral("abc")}, {11, 8}},
        {"text inserted inside cuts it to the moving end's side", {2, 8}, {5, 0, QStringLiteral("abc")}, {8, 11}},
        {"backwards: to the other side", {8, 2}, {5, 0, QStringLiteral("abc")}, {5, 2}},
        {"a deletion inside shrinks it", {2, 8}, {4, 2, QString()}, {2, 6}},
        {"a deletion over its start cuts it", {4, 8}, {2, 4, QString()}, {2, 4}},
        {"a deletion over all of it leaves a caret", {4, 6}, {2, 6, QString()}, {2, 2}},
        {"a replacement over all of it leaves a caret before the new text", {4, 6}, {2, 6, QStringLiteral("zz")},
         {2, 2}},
        {"a replacement over its end keeps the rest", {4, 8}, {6, 4, QStringLiteral("zz")}, {4, 6}},
        {"a replacement from its start over all of it leaves a caret before the new text", {4, 6},
         {4, 4, QStringLiteral("zz")}, {4, 4}},
        {"a selection held or not never takes in text inserted at its start", {5, 8}, {5, 0, QStringLiteral("abc")},
         {8, 11}, held},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BufferEdits::selection(c.before, c.edit, c.caret), c.after);
        if (c.before.anchor == c.before.position) {
            EXPECT_EQ(BufferEdits::caret(c.before.position, c.edit, c.caret), c.after.position);
        }
    }
}

// Where a burst of the writer's keys ends after another hand's edit: it
// stays right after the writer's last key, and ends once that key is gone.
TEST(BufferEditsTest, ABurstEndsOnlyWhenAnotherHandTakesTheWritersLastKey)
{
    const struct {
        const char *what;
        BufferEdit edit;
        std::optional<qint64> after;
    } cases[] = {
        {"text inserted at it goes after it", {5, 0, QStringLiteral("abc")}, 5},
        {"text inserted before it moves it on", {2, 0, QStringLiteral("abc")}, 8},
        {"text deleted after it leaves it", {5, 2, QString()}, 5},
        {"text deleted before the last key moves it", {1, 2, QString()}, 3},
        {"the last key deleted ends it", {4, 1, QString()}, std::nullopt},
        {"the last key typed over ends it", {2, 3, QStringLiteral("xy")}, std::nullopt},
        {"a stretch typed over from it on leaves it", {5, 3, QStringLiteral("xy")}, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BufferEdits::burstEnd(qint64(5), c.edit), c.after);
    }
    EXPECT_EQ(BufferEdits::burstEnd(std::nullopt, {5, 0, QStringLiteral("abc")}), std::nullopt);
}

// Another writer types over a stretch a key at a time, the first key as a
// replacement: a caret put at its end goes after their whole new text, as
// it does when the same comes as one replacement, never after their first
// key alone.
TEST(BufferEditsTest, ACaretAtTheEndOfAStretchTypedOverKeyByKeyFollowsTheWholeNewText)
{
    const BufferEditList keyByKey{{4, 4, QStringLiteral("x")}, {5, 0, QStringLiteral("y")}, {6, 0, QStringLiteral("z")}};
    EXPECT_EQ(BufferEdits::caret(8, keyByKey), 7);
    EXPECT_EQ(BufferEdits::caret(8, BufferEdits::joined(keyByKey)), 7);
    // The stretch taken out first, then their keys put in one by one.
    const BufferEditList outThenIn{{4, 4, QString()}, {4, 0, QStringLiteral("x")}, {5, 0, QStringLiteral("y")}};
    EXPECT_EQ(BufferEdits::caret(8, outThenIn), 6);
    // A caret inside the stretch goes to its start, and after their text
    // put in there: still never between their keys.
    EXPECT_EQ(BufferEdits::caret(6, outThenIn), 6);
}

TEST(BufferEditsTest, AWholeNewTextIsItsEditsLastFirst)
{
    const QString from = QStringLiteral("The keeper's log still sat open.");
    const QString to = QStringLiteral("The {==keeper's log==}{>>note<<} still sat open!");
    const BufferEditList edits = BufferEdits::between(from, to);
    ASSERT_GE(edits.size(), 2);
    for (qsizetype i = 1; i < edits.size(); ++i)
        EXPECT_LT(edits.at(i).at, edits.at(i - 1).at);
    EXPECT_EQ(BufferEdits::applied(from, edits), to);
    // The caret after "open" stays on the same letters.
    EXPECT_EQ(BufferEdits::caret(from.indexOf(u'.'), edits), to.indexOf(u'!'));
}

// ---- The history --------------------------------------------------------

BufferContent plain(const QString &text)
{
    return BufferContent{text, {}};
}

// A buffer and its history, edited as a view edits it.
struct Buffer {
    QString text;
    QList<TrackedMarks::Mark> marks;
    WriterHistory history;

    BufferContent read(qint64 at, qint64 length) const
    {
        BufferContent all{text, marks};
        return all.mid(at, at + length);
    }
    void replace(qint64 at, qint64 length, const BufferContent &content)
    {
        BufferContent all{text, marks};
        BufferContent out = all.mid(0, at);
        out.append(content);
        out.append(all.mid(at + length, text.size()));
        text = out.text;
        marks = out.marks;
    }
    void write(qint64 at, qint64 length, const BufferContent &content, WriterHistory::Key key = WriterHistory::Key::none)
    {
        const WriterHistory::Change change{at, read(at, length), content, std::nullopt};
        replace(at, length, content);
        history.record(change, key);
    }
    void type(qint64 at, const QString &typed) { write(at, 0, plain(typed), WriterHistory::Key::typing); }
    void other(qint64 at, qint64 length, const QString &inserted, BufferEdits::Caret caret = BufferEdits::Caret::follows)
    {
        const QString removed = text.mid(at, length);
        replace(at, length, plain(inserted));
        history.otherEdit({at, length, inserted}, caret, removed);
    }
    // One change of another hand's: edits each on the text the ones before
    // it left.
    void report(const BufferEditList &edits, BufferEdits::Caret caret = BufferEdits::Caret::follows)
    {
        QList<WriterHistory::OtherEdit> told;
        for (const BufferEdit &edit : edits) {
            told.append({edit, caret, text.mid(edit.at, edit.removed)});
            replace(edit.at, edit.removed, plain(edit.inserted));
        }
        history.otherEdits(told);
    }
    bool undo()
    {
        const auto plan = history.undo([this](qint64 at, qint64 length) { return read(at, length); });
        if (!plan)
            return false;
        for (const WriterHistory::Replacement &r : plan->replacements)
            replace(r.at, r.length, r.content);
        return true;
    }
    bool redo()
    {
        const auto plan = history.redo([this](qint64 at, qint64 length) { return read(at, length); });
        if (!plan)
            return false;
        for (const WriterHistory::Replacement &r : plan->replacements)
            replace(r.at, r.length, r.content);
        return true;
    }
};

TEST(WriterHistoryTest, KeysTypedOnAtOnePlaceAreOneStepWithOrWithoutMarks)
{
    for (const bool suggesting : {false, true}) {
        SCOPED_TRACE(suggesting ? "suggesting" : "editing");
        Buffer buffer;
        buffer.text = QStringLiteral("Start. ");
        const auto typed = [&](qint64 at, QChar key) {
            BufferContent content = plain(QString(key));
            if (suggesting)
                content.marks.append({TextRange(0, 1), false, QStringLiteral("Ann")});
            buffer.write(at, 0, content, WriterHistory::Key::typing);
        };
        const QString words = QStringLiteral("Wordone wordtwo");
        for (qsizetype i = 0; i < words.size(); ++i)
            typed(7 + i, words.at(i));
        EXPECT_EQ(buffer.history.undoCount(), 1);
        EXPECT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text, QStringLiteral("Start. "));
        EXPECT_FALSE(buffer.history.canUndo());
        EXPECT_TRUE(buffer.redo());
        EXPECT_EQ(buffer.text, QStringLiteral("Start. Wordone wordtwo"));
    }
}

TEST(WriterHistoryTest, WhatBreaksABurstOfKeys)
{
    Buffer buffer;
    buffer.text = QStringLiteral("abc");
    buffer.type(3, QStringLiteral("d"));
    buffer.type(4, QStringLiteral("e"));
    // A new line, a key somewhere else and a command are steps of their own.
    buffer.type(5, QStringLiteral("\n"));
    buffer.type(6, QStringLiteral("f"));
    buffer.type(0, QStringLiteral("g"));
    buffer.write(0, 1, plain(QStringLiteral("G")));
    EXPECT_EQ(buffer.history.undoCount(), 5);
    // Letters deleted one by one are one step, forward or back.
    buffer.write(4, 1, plain(QString()), WriterHistory::Key::deleting);
    buffer.write(3, 1, plain(QString()), WriterHistory::Key::deleting);
    buffer.write(3, 1, plain(QString()), WriterHistory::Key::deleting);
    EXPECT_EQ(buffer.history.undoCount(), 6);
    EXPECT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text, QStringLiteral("Gabcde\nf"));
}

TEST(WriterHistoryTest, AnotherHandsWordsAtTheWritersPlaceStayOutOfItsSteps)
{
    Buffer buffer;
    buffer.text = QStringLiteral("End: ");
    buffer.type(5, QStringLiteral("a"));
    buffer.type(6, QStringLiteral("b"));
    // The other writer's word goes in right after the writer's last key;
    // the writer types on before it, one burst still.
    buffer.other(7, 0, QStringLiteral("XY"));
    buffer.type(7, QStringLiteral("c"));
    EXPECT_EQ(buffer.text, QStringLiteral("End: abcXY"));
    EXPECT_EQ(buffer.history.undoCount(), 1);
    // And before the writer's words: they move on.
    buffer.other(5, 0, QStringLiteral("ZZ "));
    EXPECT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text, QStringLiteral("End: ZZ XY"));
    EXPECT_TRUE(buffer.redo());
    EXPECT_EQ(buffer.text, QStringLiteral("End: ZZ abcXY"));
}

// An empty place of a step (what Redo puts back, what the writer deleted)
// where another hand inserts: it goes after their text, as a caret put
// there does, so what comes back never lands between their keys, even when
// they typed over the stretch before it a key at a time; while the writer's
// caret is held there (deleting on with Backspace), it stays before it.
TEST(WriterHistoryTest, AnEmptyPlaceFollowsAnotherHandsKeysUnlessTheWritersCaretIsHeldThere)
{
    {
        SCOPED_TRACE("a step Redo puts back at the end of a stretch typed over a key at a time");
        Buffer buffer;
        buffer.text = QStringLiteral("Tale. ");
        buffer.type(6, QStringLiteral("abc"));
        EXPECT_TRUE(buffer.undo());
        buffer.other(3, 3, QStringLiteral("Q"));
        buffer.other(4, 0, QStringLiteral("W"));
        buffer.other(5, 0, QStringLiteral("E"));
        EXPECT_TRUE(buffer.redo());
        EXPECT_EQ(buffer.text, QStringLiteral("TalQWEabc"));
    }
    {
        SCOPED_TRACE("a deletion's place their keys go in at");
        Buffer buffer;
        buffer.text = QStringLiteral("ab xyz");
        buffer.write(3, 3, plain(QString()));
        buffer.other(3, 0, QStringLiteral("Q"));
        buffer.other(4, 0, QStringLiteral("W"));
        EXPECT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text, QStringLiteral("ab QWxyz"));
    }
    {
        SCOPED_TRACE("letters deleted with Backspace, the caret held there");
        Buffer buffer;
        buffer.text = QStringLiteral("ab xyz");
        buffer.write(5, 1, plain(QString()), WriterHistory::Key::deleting);
        buffer.other(5, 0, QStringLiteral("Q"), BufferEdits::Caret::staysBefore);
        buffer.write(4, 1, plain(QString()), WriterHistory::Key::deleting);
        EXPECT_EQ(buffer.text, QStringLiteral("ab xQ"));
        EXPECT_EQ(buffer.history.undoCount(), 1);
        EXPECT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text, QStringLiteral("ab xyzQ"));
    }
}

// Another hand puts back right where the writer took them out characters
// of the writer's step (their own Undo, a text that holds them again): the
// writer's Undo puts back only what is still missing, and Redo takes out
// only what that Undo put in. Keys typed on from them that read otherwise
// make the step one Undo cannot take back; taken out again, they are
// missing again.
TEST(WriterHistoryTest, WhatAnotherHandPutBackWhereTheWriterTookItOutIsNotWrittenInTwice)
{
    struct Edit {
        qint64 at;
        qint64 removed;
        const char16_t *inserted;
    };
    const struct {
        const char *what;
        bool typedOver;
        QList<Edit> others;
        const char16_t *undone; // none: Undo refuses
        const char16_t *redone;
        // The writer takes out [from, 6) of "ab xyz.".
        qint64 from = 3;
        BufferEdits::Caret caret = BufferEdits::Caret::staysBefore;
    } cases[] = {
        {"the head of a deletion", false, {{3, 0, u"xy"}}, u"ab xyz.", u"ab xy."},
        {"its tail", false, {{3, 0, u"yz"}}, u"ab xyz.", u"ab yz."},
        {"all of it", false, {{3, 0, u"xyz"}}, u"ab xyz.", u"ab xyz."},
        {"a key at a time", false, {{3, 0, u"x"}, {4, 0, u"y"}}, u"ab xyz.", u"ab xy."},
        {"head and tail", false, {{3, 0, u"x"}, {4, 0, u"z"}}, u"ab xyz.", u"ab xz."},
        {"over a stretch after it", false, {{3, 1, u"xy"}}, u"ab xyz", u"ab xy"},
        {"before the writer's keys typed over it", true, {{3, 0, u"xy"}}, u"ab xyz.", u"ab xyQ."},
        {"after them", true, {{4, 0, u"z"}}, u"ab xyz.", u"ab Qz."},
        {"taken out again", false, {{3, 0, u"xy"}, {3, 2, u""}}, u"ab xyz.", u"ab ."},
        {"its end taken out again", false, {{3, 0, u"xy"}, {4, 1, u""}}, u"ab xyz.", u"ab x."},
        {"other keys typed on from it", false, {{3, 0, u"x"}, {4, 0, u"q"}}, nullptr, nullptr},
        {"other keys that only start as it", false, {{3, 0, u"xq"}}, u"ab xyzxq.", u"ab xq."},
        {"the same keys elsewhere", false, {{0, 0, u"xy"}}, u"xyab xyz.", u"xyab ."},
        // Their Undo of a removal that held all of the writer's: the
        // writer's keys come back once, with theirs on either side.
        // Their Undo of one removal of text on both sides of the writer's
        // keys typed over it: it puts back all the writer took out too.
        {"typed over, all of it back with what went out on both sides", true,
         {{1, 2, u""}, {2, 1, u""}, {1, 0, u"b xyz."}}, u"ab xyz.", u"ab xyz.Q"},
        {"the same, after the keys", true, {{1, 2, u""}, {2, 1, u""}, {2, 0, u"b xyz."}}, u"ab xyz.", u"aQb xyz."},
        {"the same, the side after going out first", true, {{4, 1, u""}, {1, 2, u""}, {1, 0, u"b xyz."}},
         u"ab xyz.", u"ab xyz.Q"},
        {"other text around what went out on both sides", true, {{1, 2, u""}, {2, 1, u""}, {1, 0, u"b xyzw."}},
         u"ab xyzw.xyz", u"ab xyzw.Q"},
        {"all of it, then their own keys", false, {{3, 0, u"xyzqw"}}, u"ab xyzqw.", u"ab xyzqw."},
        {"their own keys, then all of it", false, {{3, 0, u"qwxyz"}}, u"ab qwxyz.", u"ab qwxyz."},
        // Their Undo of a typing-over, right beside the place, of a stretch
        // that held all the writer took out: their keys go, it comes back.
        {"text before it replaced by all of it, then their own keys", false, {{1, 2, u"xyzqw"}},
         u"axyzqw.", u"axyzqw."},
        {"text before it replaced by their own keys, then all of it", false, {{1, 2, u"qwxyz"}},
         u"aqwxyz.", u"aqwxyz."},
        {"text after it replaced by all of it, then their own keys", false, {{3, 1, u"xyzqw"}},
         u"ab xyzqw", u"ab xyzqw"},
        {"text after it replaced by their own keys, then all of it", false, {{3, 1, u"qwxyz"}},
         u"ab qwxyz", u"ab qwxyz"},
        // Their keys typed after the writer's, taken out a key at a time
        // (the last first): their Undo of a removal that took them with the
        // writer's last keys typed over it.
        {"typed over, its tail back with their keys taken out one by one", true,
         {{4, 0, u"qw"}, {5, 1, u""}, {4, 1, u""}, {4, 0, u"zqw"}}, u"ab xyzqw.", u"ab Qzqw."},
        {"typed over, more of its tail back with their keys taken out one by one", true,
         {{4, 0, u"qw"}, {5, 1, u""}, {4, 1, u""}, {4, 0, u"yzqw"}}, u"ab xyzqw.", u"ab Qyzqw."},
        {"typed over, keys of theirs that start as its tail, nothing of theirs taken out there", true,
         {{4, 0, u"zqw"}}, u"ab xyzzqw.", u"ab Qzqw."},
        // The same before the writer's keys, their keys taken out by
        // Backspace (the nearest first), and after them by Delete.
        {"typed over, its head back with their keys taken out one by one", true,
         {{3, 0, u"qw"}, {4, 1, u""}, {3, 1, u""}, {3, 0, u"qwx"}}, u"ab qwxyz.", u"ab qwxQ."},
        {"typed over, more of its head back with their keys taken out one by one", true,
         {{3, 0, u"qw"}, {4, 1, u""}, {3, 1, u""}, {3, 0, u"qwxy"}}, u"ab qwxyz.", u"ab qwxyQ."},
        {"typed over, keys of theirs that end as its head, nothing of theirs taken out there", true,
         {{3, 0, u"qwx"}}, u"ab qwxxyz.", u"ab qwxQ."},
        {"typed over, its head back with other keys than all they took out", true,
         {{3, 0, u"qw"}, {4, 1, u""}, {3, 1, u""}, {3, 0, u"qx"}}, u"ab qxxyz.", u"ab qxQ."},
        {"typed over, its tail back with their keys taken out by Delete one by one", true,
         {{4, 0, u"qw"}, {4, 1, u""}, {4, 1, u""}, {4, 0, u"zqw"}}, u"ab xyzqw.", u"ab Qzqw."},
        // Their text whose last key the writer took out, all taken out by
        // them and put back (their Undo and Redo).
        {"the head, at the end of text taken out before it and put back", false, {{1, 2, u""}, {1, 0, u"b x"}},
         u"ab xyz.", u"ab x."},
        {"the tail, at the start of text taken out after it and put back", false, {{3, 1, u""}, {3, 0, u"z."}},
         u"ab xyz.", u"ab z."},
        // Their Undo of a removal that took, with text beside the place,
        // keys from the middle of what the writer took out (it took them
        // first): Undo writes the rest around them.
        {"a piece of its middle, at the end of text taken out before it and put back", false,
         {{1, 2, u""}, {1, 0, u"b y"}}, u"ab xyz.", u"ab y."},
        {"a piece of its middle, at the start of text taken out after it and put back", false,
         {{3, 1, u""}, {3, 0, u"y."}}, u"ab xyz.", u"ab y."},
        // Their Undo of keys they typed over a piece of its middle (it
        // went before the writer's removal took the rest): the piece comes
        // back in place of their keys, beside the writer's own if any.
        {"a piece of its middle in place of their keys at the place", false, {{3, 0, u"R"}, {3, 1, u"y"}},
         u"ab xyz.", u"ab y."},
        {"typed over, a piece of its middle in place of their keys after the writer's", true,
         {{4, 0, u"R"}, {4, 1, u"y"}}, u"ab xyz.", u"ab Qy."},
        {"typed over, a piece of its middle in place of their keys before the writer's", true,
         {{3, 0, u"R"}, {3, 1, u"y"}}, u"ab xyz.", u"ab yQ."},
        // The same past text a third hand put in right after the writer's
        // keys first (a comment's marks there): Undo writes the rest around
        // that text and the piece.
        {"typed over, a piece of its middle in place of their keys past text another put in after the writer's",
         true, {{4, 0, u"C"}, {5, 0, u"R"}, {5, 1, u"y"}}, u"ab xCyz.", u"ab QCy."},
        {"the same, that text and their keys going in as one", true, {{4, 0, u"CR"}, {5, 1, u"y"}}, u"ab xCyz.",
         u"ab QCy."},
        {"the same, a key it never held in place of their keys", true, {{4, 0, u"C"}, {5, 0, u"R"}, {5, 1, u"q"}},
         u"ab xyzCq.", u"ab QCq."},
        // Their text whose last key the writer took out, typed over by them
        // and put back in place of what they typed (their Undo of it).
        {"the head, at the end of text typed over before it and put back", false, {{1, 2, u"Q"}, {1, 1, u"b x"}},
         u"ab xyz.", u"ab x."},
        {"the head, their typing-over taken out and then the text put back", false,
         {{1, 2, u"Q"}, {1, 1, u""}, {1, 0, u"b x"}}, u"ab xyz.", u"ab x."},
        {"the tail, at the start of text typed over after it and put back", false, {{3, 1, u"Q"}, {3, 1, u"z."}},
         u"ab xyz.", u"ab z."},
        // The same, their keys going in one at a time (a burst as the room
        // brings it).
        {"the head, at the end of text typed over a key at a time before it and put back", false,
         {{1, 2, u"Q"}, {2, 0, u"R"}, {1, 2, u"b x"}}, u"ab xyz.", u"ab x.", 3, BufferEdits::Caret::follows},
        {"the tail, at the start of text typed over a key at a time after it and put back", false,
         {{3, 1, u"Q"}, {4, 0, u"R"}, {3, 2, u"z."}}, u"ab xyz.", u"ab z."},
        {"typed over, the head back from keys typed before it a key at a time", true,
         {{1, 2, u"R"}, {2, 0, u"S"}, {1, 2, u"b x"}}, u"ab xyz.", u"ab xQ."},
        {"typed over, the tail back from keys typed after it a key at a time", true,
         {{4, 1, u"R"}, {5, 0, u"S"}, {4, 2, u"z."}}, u"ab xyz.", u"ab Qz."},
        // The same, a third hand's text going in at the place first (a
        // comment there): the tail comes back past it, and Undo writes the
        // rest at the place.
        {"the tail, typed over after it and put back past text another put in at the place", false,
         {{3, 1, u"Q"}, {3, 0, u"C"}, {4, 1, u"z."}}, u"ab xyCz.", u"ab Cz."},
        {"the same, their keys taken out and the text put back in two edits", false,
         {{3, 1, u"Q"}, {3, 0, u"C"}, {4, 1, u""}, {4, 0, u"z."}}, u"ab xyCz.", u"ab Cz."},
        {"the same, a key typed after their keys by a third hand", false,
         {{3, 1, u"Q"}, {3, 0, u"C"}, {5, 0, u"R"}, {4, 1, u"z."}}, u"ab xyCz.R", u"ab Cz.R"},
        {"the same, typed over a key at a time before the text went in at the place", false,
         {{3, 1, u"Q"}, {4, 0, u"R"}, {3, 0, u"C"}, {4, 2, u"z."}}, u"ab xyCz.", u"ab Cz."},
        {"the same, the text at the place going in before the place", false,
         {{3, 1, u"Q"}, {3, 0, u"C"}, {4, 1, u"z."}}, u"ab Cxyz.", u"ab Cz.", 3, BufferEdits::Caret::follows},
        // Keys that only read as it: written twice, never dropped.
        {"keys typed anew that end as it", false, {{3, 0, u"qx"}}, u"ab qxxyz.", u"ab qx.", 3,
         BufferEdits::Caret::follows},
        {"other text than went out before it", false, {{1, 2, u""}, {1, 0, u"c x"}}, u"ac xxyz.", u"ac x.", 3,
         BufferEdits::Caret::follows},
        {"a key of its middle alone", false, {{3, 0, u"y"}}, u"ab xyzy.", u"ab y."},
        {"what went out before it back with a key it never held", false, {{1, 2, u""}, {1, 0, u"b q"}}, u"axyzb q.",
         u"ab q."},
        {"a blank after the word that went out before it", false, {{1, 1, u""}, {1, 0, u"b "}}, u"ab  xyz.",
         u"ab .", 2, BufferEdits::Caret::follows},
        {"other text than was typed over before it", false, {{1, 2, u"Q"}, {1, 1, u"c x"}}, u"ac xxyz.", u"ac x."},
        {"their typing-over taken out with text before it", false, {{1, 2, u"Q"}, {0, 2, u"ab x"}}, u"ab xxyz.",
         u"ab x."},
        {"a key typed after their typing-over before it went", false, {{1, 2, u"Q"}, {2, 0, u"R"}, {1, 1, u"b x"}},
         u"ab xxyzR.", u"ab xR."},
        {"other text than went out after it, put back past text another put in at the place", false,
         {{3, 1, u"Q"}, {3, 0, u"C"}, {4, 1, u"z,"}}, u"ab xyzCz,", u"ab Cz,"},
        {"text put back past keys typed between the place and theirs", false,
         {{3, 1, u"Q"}, {3, 0, u"C"}, {4, 0, u"D"}, {5, 1, u"z."}}, u"ab xyzCDz.", u"ab CDz."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Buffer buffer;
        buffer.text = QStringLiteral("ab xyz.");
        buffer.write(c.from, 6 - c.from, plain(c.typedOver ? QStringLiteral("Q") : QString()));
        for (const Edit &edit : c.others)
            buffer.other(edit.at, edit.removed, QString::fromUtf16(edit.inserted), c.caret);
        const QString before = buffer.text;
        if (!c.undone) {
            EXPECT_FALSE(buffer.undo());
            EXPECT_EQ(buffer.text, before);
            continue;
        }
        ASSERT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text, QString::fromUtf16(c.undone));
        ASSERT_TRUE(buffer.redo());
        EXPECT_EQ(buffer.text, QString::fromUtf16(c.redone));
    }
    // What Redo puts back, put back by another hand first.
    Buffer buffer;
    buffer.text = QStringLiteral("ab .");
    buffer.type(3, QStringLiteral("xyz"));
    ASSERT_TRUE(buffer.undo());
    buffer.other(3, 0, QStringLiteral("xy"));
    ASSERT_TRUE(buffer.redo());
    EXPECT_EQ(buffer.text, QStringLiteral("ab xyz."));
    ASSERT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text, QStringLiteral("ab xy."));
}

// The writer types "Q" over "xyz" of "ab xyz.", whose "y" is a suggestion
// of another's (a mark of its own). Another hand's Undo of a rejection of
// the suggestion puts "y" back right after "Q", or right past their keys
// typed inside the stretch unheard that stand there. Undo writes the rest
// of what the writer took out around their keys and "y", never "y" twice;
// letters that only read as a piece of it are written twice, never dropped.
// Keys they type right after "y" (a caret there follows them) start a run
// of their own: the rest goes in before them, never between two of them.
TEST(WriterHistoryTest, AMarkedPieceAnotherHandPutBackAfterTheWritersKeysIsNotWrittenInTwice)
{
    struct Edit {
        qint64 at;
        qint64 removed;
        const char16_t *inserted;
    };
    const struct {
        const char *what;
        bool marked;
        QList<Edit> others;
        const char16_t *undone;
        const char16_t *redone;
        qint64 markedAt = 4; // of the one key marked in "ab xyz."
    } cases[] = {
        {"the marked piece past their keys", true, {{4, 0, u"R"}, {5, 0, u"y"}}, u"ab xRyz.", u"ab QRy."},
        {"past keys of theirs typed one by one", true, {{4, 0, u"R"}, {5, 0, u"S"}, {6, 0, u"y"}}, u"ab xRSyz.",
         u"ab QRSy."},
        {"past keys of theirs, before the first", true, {{4, 0, u"S"}, {4, 0, u"R"}, {6, 0, u"y"}}, u"ab xRSyz.",
         u"ab QRSy."},
        {"the same letter unmarked", false, {{4, 0, u"R"}, {5, 0, u"y"}}, u"ab xyzRy.", u"ab QRy."},
        {"a letter of it the mark did not cover", true, {{4, 0, u"R"}, {5, 0, u"z"}}, u"ab xyzRz.", u"ab QRz."},
        {"their keys taken out again first", true, {{4, 0, u"R"}, {4, 1, u""}, {4, 0, u"y"}}, u"ab xyz.",
         u"ab Qy."},
        {"not right past their keys", true, {{4, 0, u"R"}, {6, 0, u"y"}}, u"ab xyzR.y", u"ab QR.y"},
        {"right after the writer's keys, none of theirs between", true, {{4, 0, u"y"}}, u"ab xyz.", u"ab Qy."},
        {"the same unmarked", false, {{4, 0, u"y"}}, u"ab xyzy.", u"ab Qy."},
        {"its marked tail right after the writer's keys", true, {{4, 0, u"z"}}, u"ab xyz.", u"ab Qz.", 5},
        {"the same past their keys", true, {{4, 0, u"R"}, {5, 0, u"z"}}, u"ab xyRz.", u"ab QRz.", 5},
        {"right after the writer's keys, their keys typed on after it", true, {{4, 0, u"y"}, {5, 0, u"S"}},
         u"ab xyzS.", u"ab QyS."},
        {"past their keys, keys typed on after it", true, {{4, 0, u"R"}, {5, 0, u"y"}, {6, 0, u"S"}}, u"ab xRyzS.",
         u"ab QRyS."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Buffer buffer;
        buffer.text = QStringLiteral("ab xyz.");
        if (c.marked)
            buffer.marks.append({TextRange(c.markedAt, 1), false, QStringLiteral("Claude")});
        buffer.write(3, 3, plain(QStringLiteral("Q")));
        for (const Edit &edit : c.others)
            buffer.other(edit.at, edit.removed, QString::fromUtf16(edit.inserted));
        ASSERT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text, QString::fromUtf16(c.undone));
        ASSERT_TRUE(buffer.redo());
        EXPECT_EQ(buffer.text, QString::fromUtf16(c.redone));
    }
}

// Their tail put back past another's text at the place moves it across
// that text on the step's other side too: an older step after it is still
// where Undo finds it.
TEST(WriterHistoryTest, AnOlderStepStaysFoundWhereTheirTailCameBackPastTextAtThePlace)
{
    Buffer buffer;
    buffer.text = QStringLiteral("ab xyz.");
    buffer.type(7, QStringLiteral("K"));
    buffer.history.breakTyping();
    buffer.write(3, 3, plain(QString()));
    buffer.other(3, 1, QStringLiteral("Q"), BufferEdits::Caret::staysBefore);
    buffer.other(3, 0, QStringLiteral("C"), BufferEdits::Caret::staysBefore);
    buffer.other(4, 1, QStringLiteral("z."), BufferEdits::Caret::staysBefore);
    ASSERT_EQ(buffer.text, QStringLiteral("ab Cz.K"));
    ASSERT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text, QStringLiteral("ab xyCz.K"));
    ASSERT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text, QStringLiteral("ab xyCz."));
    ASSERT_TRUE(buffer.redo());
    ASSERT_TRUE(buffer.redo());
    EXPECT_EQ(buffer.text, QStringLiteral("ab Cz.K"));
}

// Their Undo of a typing-over beside the place that brings back what the
// writer took out moves the writer's older steps on both sides of it: each
// Undo after it still takes out just the writer's key.
TEST(WriterHistoryTest, OlderStepsStayFoundWhereTheirTypingOverBesideThePlaceCameBackWithIt)
{
    const struct {
        const char *what;
        qint64 at, removed;
        const char16_t *inserted;
        const char16_t *after; // the text once they put it in
    } cases[] = {
        {"before the place, all of it first", 1, 2, u"xyzqw", u"Kaxyzqw.K"},
        {"before the place, all of it last", 1, 2, u"qwxyz", u"Kaqwxyz.K"},
        {"after the place, all of it first", 3, 1, u"xyzqw", u"Kab xyzqwK"},
        {"after the place, all of it last", 3, 1, u"qwxyz", u"Kab qwxyzK"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Buffer buffer;
        buffer.text = QStringLiteral("ab xyz.");
        buffer.type(7, QStringLiteral("K"));
        buffer.history.breakTyping();
        buffer.type(0, QStringLiteral("K"));
        buffer.history.breakTyping();
        buffer.write(4, 3, plain(QString()));
        buffer.other(c.at + 1, c.removed, QString::fromUtf16(c.inserted));
        const QString after = QString::fromUtf16(c.after);
        ASSERT_EQ(buffer.text, after);
        ASSERT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text, after);
        ASSERT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text, after.mid(1));
        ASSERT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text, after.mid(1).chopped(1));
    }
}

// One writer in two views of a text (a window's two panes): each records
// the other's edits as the writer's own. An Undo or Redo in one is that
// step taken in the other as well, so Undo there takes back the next older
// edit; the same words deleted with a key are the writer's new edit, which
// Undo there takes back.
TEST(WriterHistoryTest, AStepTakenInAnotherViewOfTheTextIsTakenHereToo)
{
    for (const bool undone : {true, false}) {
        SCOPED_TRACE(undone ? "Undo in the other view" : "a deletion there");
        Buffer here;
        Buffer there;
        here.text = there.text = QStringLiteral("ab .");
        // Shown from `from`: the other view's change as the writer's.
        const auto shown = [](Buffer &to, const Buffer &from, qint64 at, qint64 length, const QString &inserted) {
            const WriterHistory::Change change{at, to.read(at, length), plain(inserted), std::nullopt};
            to.replace(at, length, plain(inserted));
            if (!to.history.takeStepTakenIn(change, from.history))
                to.history.record(change);
        };
        here.type(0, QStringLiteral("Q"));
        shown(there, here, 0, 0, QStringLiteral("Q"));
        there.type(4, QStringLiteral("xy"));
        shown(here, there, 4, 0, QStringLiteral("xy"));
        if (undone)
            ASSERT_TRUE(there.undo());
        else
            there.write(4, 2, plain(QString()), WriterHistory::Key::deleting);
        shown(here, there, 4, 2, QString());
        ASSERT_EQ(here.text, QStringLiteral("Qab ."));
        ASSERT_TRUE(here.undo());
        EXPECT_EQ(here.text, undone ? QStringLiteral("ab .") : QStringLiteral("Qab xy."));
        if (undone) {
            ASSERT_TRUE(here.redo());
            ASSERT_TRUE(here.redo());
            EXPECT_EQ(here.text, QStringLiteral("Qab xy."));
            EXPECT_FALSE(here.redo());
        }
    }
}

// Another view that has yet to show the changes recorded here makes them
// one after the other, as they were recorded: the same steps, though
// several keys and steps come at once and read as one edit. Which changes
// it has yet to show: those after the last it showed, where they make its
// text of this one's; else the fewest latest that do; none where none do.
TEST(WriterHistoryTest, ChangesRecordedInOneViewAreTheSameStepsInAnother)
{
    using Key = WriterHistory::Key;
    Buffer here;
    Buffer there;
    here.text = there.text = QStringLiteral("A dooor, aaa.");
    const qint64 before = WriterHistory::latestSerial();
    // A key typed over "oo", a key typed on, Backspace; then elsewhere
    // a key, taken out and typed again.
    QStringList states{here.text};
    here.write(3, 2, plain(QStringLiteral("o")), Key::typing);
    states.append(here.text);
    here.write(4, 0, plain(QStringLiteral("x")), Key::typing);
    states.append(here.text);
    here.write(4, 1, plain(QString()), Key::deleting);
    states.append(here.text);
    here.type(10, QStringLiteral("a"));
    states.append(here.text);
    here.write(10, 1, plain(QString()), Key::deleting);
    states.append(here.text);
    here.type(10, QStringLiteral("a"));
    ASSERT_EQ(here.text, QStringLiteral("A door, aaaa."));
    const QList<WriterHistory::Recorded> &recorded = here.history.recent();
    ASSERT_EQ(recorded.size(), 6);
    const auto firstToShow = [&recorded](const QString &from, const QString &to, qint64 shownUpTo) {
        const qsizetype prefix = TextDifference::commonPrefix(from, to);
        const qsizetype suffix =
            TextDifference::commonSuffix(from, to, std::min(from.size(), to.size()) - prefix);
        return WriterHistory::firstToShow(recorded, from, to, shownUpTo, prefix, suffix);
    };

    // From each text on the way, those after it.
    for (qsizetype first = 0; first < states.size(); ++first)
        EXPECT_EQ(firstToShow(states.at(first), here.text, first == 0 ? before : recorded.at(first - 1).serial), first);
    // Not known which it showed: the fewest that make its text.
    EXPECT_EQ(firstToShow(QStringLiteral("A door, aaa."), here.text, 0), 5);
    // A change made otherwise in between.
    EXPECT_EQ(firstToShow(QStringLiteral("A dooor, aa."), here.text, before), std::nullopt);

    for (const WriterHistory::Recorded &change : recorded) {
        there.replace(change.change.at, change.change.before.length(), change.change.after);
        there.history.recordAsIn(change);
    }
    ASSERT_EQ(there.text, here.text);
    EXPECT_EQ(there.history.undoCount(), here.history.undoCount());
    // Shown there too, they are shown.
    EXPECT_EQ(WriterHistory::firstToShow(there.history.recent(), there.text, here.text,
                                         there.history.recent().last().serial, here.text.size(), 0),
              std::nullopt);
    while (here.history.canUndo()) {
        ASSERT_TRUE(here.undo());
        ASSERT_TRUE(there.undo());
        EXPECT_EQ(there.text, here.text);
    }
    EXPECT_FALSE(there.history.canUndo());
    EXPECT_EQ(there.text, QStringLiteral("A dooor, aaa."));
}

// The changes another view lacks are read around where they wrote, the
// rest of the text only compared: changes at either end of the text, over
// what the two texts share at their ends, at places apart, and texts a
// change made otherwise (inside that stretch or away from it) tells apart.
TEST(WriterHistoryTest, TheChangesAnotherViewLacksAreReadWhereTheyWrote)
{
    struct Write {
        qint64 at;
        qint64 length;
        const char *text;
    };
    const struct {
        const char *what;
        const char *start;
        std::vector<Write> writes;
        // The other view's text, where it is not `start`.
        const char *shown = nullptr;
        std::optional<qsizetype> first = 0;
        // Whether the view is known to have shown all before the writes.
        bool shownKnown = true;
    } cases[] = {
        {"keys at the start", "hello world", {{0, 0, "a"}, {1, 0, "b"}}},
        {"keys at the end", "hello world", {{11, 0, "!"}, {12, 0, "?"}}},
        {"keys in an empty text", "", {{0, 0, "a"}, {1, 0, "b"}}},
        {"all of the text taken out", "hello", {{0, 5, ""}}},
        {"typed over what the texts share at their start", "hello", {{1, 4, "elp"}}},
        {"typed over what they share at their end", "hello", {{0, 3, "jel"}}},
        {"a key typed and taken out: the texts are the same", "hello", {{2, 0, "x"}, {2, 1, ""}}},
        {"keys at both ends", "hello world", {{0, 0, "<"}, {12, 0, ">"}}},
        {"a key, then one before it over it", "abcdef", {{4, 0, "x"}, {2, 3, "y"}}},
        {"keys among repeated letters", "aaaa", {{2, 0, "a"}, {1, 1, ""}, {3, 0, "a"}}},
        {"a change made otherwise away from the keys", "hello world", {{11, 0, "!"}}, "jello world",
         std::nullopt},
        {"one just before them", "hello world", {{5, 0, "abc"}}, "hellx world", std::nullopt},
        {"one between them and the end", "hello world", {{5, 0, "abc"}}, "hello worlx", std::nullopt},
        {"one longer than the keys", "hello world", {{5, 0, "abc"}}, "hello worldx", std::nullopt},
        {"the latest keys only: the fewest that make its text", "hello", {{5, 0, "a"}, {6, 0, "b"}}, "helloa", 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Buffer here;
        here.text = QString::fromUtf8(c.start);
        const qint64 before = WriterHistory::latestSerial();
        for (const Write &write : c.writes)
            here.write(write.at, write.length, plain(QString::fromUtf8(write.text)));
        const QString from = c.shown ? QString::fromUtf8(c.shown) : QString::fromUtf8(c.start);
        const qsizetype prefix = TextDifference::commonPrefix(from, here.text);
        const qsizetype suffix =
            TextDifference::commonSuffix(from, here.text, std::min(from.size(), here.text.size()) - prefix);
        EXPECT_EQ(WriterHistory::firstToShow(here.history.recent(), from, here.text, c.shownKnown ? before : 0, prefix,
                                             suffix),
                  c.first);
    }
}

// Random runs among few letters, read around where the changes wrote, find
// the very run that replaying them over the whole text finds, whatever part
// of their shared ends the caller knows.
TEST(WriterHistoryTest, RandomRunsReadWhereTheyWroteFindWhatTheWholeTextsTell)
{
    // The changes taken back from `to` over the whole text, the latest
    // first, until the text is `from`.
    const auto replayed = [](const QList<WriterHistory::Recorded> &recorded, const QString &from, QString text,
                             qint64 shownUpTo) -> std::optional<qsizetype> {
        std::optional<qsizetype> fewest;
        for (qsizetype first = recorded.size() - 1; first >= 0 && recorded.at(first).serial > shownUpTo; --first) {
            const WriterHistory::Change &change = recorded.at(first).change;
            if (change.at + change.after.length() > text.size()
                || text.mid(change.at, change.after.length()) != change.after.text)
                break;
            text.replace(change.at, change.after.length(), change.before.text);
            if (text != from)
                continue;
            if (first == 0 || recorded.at(first - 1).serial <= shownUpTo)
                return first;
            if (!fewest)
                fewest = first;
        }
        return fewest;
    };
    std::mt19937 random(7);
    const auto pick = [&random](qsizetype upTo) { return qsizetype(random() % quint64(upTo + 1)); };
    const auto letters = [&](qsizetype count) {
        QString text;
        for (qsizetype i = 0; i < count; ++i)
            text += pick(1) == 0 ? u'a' : u'b';
        return text;
    };
    int found = 0;
    for (int run = 0; run < 3000; ++run) {
        SCOPED_TRACE(run);
        Buffer here;
        here.text = letters(pick(12));
        const qint64 before = WriterHistory::latestSerial();
        QStringList states{here.text};
        for (qsizetype writes = 1 + pick(5); writes > 0; --writes) {
            const qint64 at = pick(here.text.size());
            here.write(at, pick(std::min<qsizetype>(3, here.text.size() - at)), plain(letters(pick(3))));
            states.append(here.text);
        }
        // A text on the way, now and then with a letter changed otherwise.
        QString from = states.at(pick(states.size() - 1));
        if (pick(2) == 0 && !from.isEmpty()) {
            const qsizetype at = pick(from.size() - 1);
            from[at] = from.at(at) == u'a' ? u'b' : u'a';
        }
        const qint64 shownUpTo = pick(1) == 0 ? before : 0;
        const QString &to = here.text;
        const qsizetype prefix = TextDifference::commonPrefix(from, to);
        const qsizetype suffix = TextDifference::commonSuffix(from, to, std::min(from.size(), to.size()) - prefix);
        const std::optional<qsizetype> wanted = replayed(here.history.recent(), from, to, shownUpTo);
        found += wanted.has_value();
        ASSERT_EQ(WriterHistory::firstToShow(here.history.recent(), from, to, shownUpTo, prefix, suffix), wanted);
        ASSERT_EQ(WriterHistory::firstToShow(here.history.recent(), from, to, shownUpTo, pick(prefix), pick(suffix)),
                  wanted);
    }
    // Both kinds of answer came up often.
    EXPECT_GT(found, 500);
    EXPECT_LT(found, 2500);
}

TEST(WriterHistoryTest, AStepAnotherHandChangedCannotBeTakenBackAndSaysSo)
{
    Buffer buffer;
    buffer.text = QStringLiteral("one ");
    buffer.type(4, QStringLiteral("two"));
    buffer.write(0, 0, plain(QStringLiteral(">")));
    buffer.type(8, QStringLiteral(" three"));
    // The other hand writes inside "three": that step is out of reach, and
    // so is everything before it.
    buffer.other(11, 0, QStringLiteral("!"));
    EXPECT_FALSE(buffer.history.canUndo());
    EXPECT_TRUE(buffer.history.undoBlocked());
    EXPECT_FALSE(buffer.undo());
    EXPECT_EQ(buffer.text, QStringLiteral(">one two th!ree"));
    // New typing can be taken back, back to that step.
    buffer.type(0, QStringLiteral("x"));
    EXPECT_TRUE(buffer.undo());
    EXPECT_TRUE(buffer.history.undoBlocked());
    EXPECT_EQ(buffer.text, QStringLiteral(">one two th!ree"));
}

TEST(WriterHistoryTest, MarksComeBackWithTheTextUndoRestores)
{
    Buffer buffer;
    buffer.text = QStringLiteral("keep this");
    buffer.marks = {{TextRange(5, 4), true, QStringLiteral("Bo")}};
    // The writer deletes the marked word outright, then takes it back.
    buffer.write(4, 5, plain(QString()));
    EXPECT_TRUE(buffer.marks.isEmpty());
    // Another hand marks a word before it meanwhile.
    buffer.marks = {{TextRange(0, 4), false, QStringLiteral("Cy")}};
    buffer.history.otherMarks(TextRange(0, 4));
    EXPECT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text, QStringLiteral("keep this"));
    ASSERT_EQ(buffer.marks.size(), 2);
    EXPECT_EQ(buffer.marks.at(1).range, TextRange(5, 4));
    EXPECT_TRUE(buffer.marks.at(1).deletion);
}

// A seeded source of steps for the random runs: a number up to a bound,
// and keys no text holds yet, each a character of its own.
struct RandomKeys {
    explicit RandomKeys(unsigned seed) : random(seed) {}
    qint64 pick(qint64 below) { return below <= 0 ? 0 : qint64(random() % quint64(below + 1)); }
    QString fresh(qint64 count)
    {
        QString s;
        for (qint64 i = 0; i < count; ++i)
            s += QChar(next++);
        return s;
    }
    std::mt19937 random;
    char16_t next = 0x4E00;
};

// Random runs: every character is one of its own, so where each came from
// is told by what it is. The writer's steps are single changes here (no
// keys), each known: Undo must take back exactly the characters of its
// step and bring back exactly those it removed, leaving every other
// character as it is and where it is.
TEST(WriterHistoryTest, RandomRunsTakeBackOnlyTheWritersOwnCharacters)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomKeys keys(seed);
        std::mt19937 &random = keys.random;
        const auto pick = [&](qint64 below) { return keys.pick(below); };
        const auto fresh = [&](qint64 count) { return keys.fresh(count); };
        Buffer buffer;
        buffer.text = fresh(20);
        struct Step {
            QString inserted;
            QString removed;
        };
        QList<Step> done;
        QList<Step> undone;
        int blockedSeen = 0;
        int undos = 0;
        for (int round = 0; round < 400; ++round) {
            const int what = int(random() % 10);
            const qint64 size = buffer.text.size();
            const qint64 at = pick(size);
            const qint64 length = std::min<qint64>(pick(4), size - at);
            if (what < 4) {
                const QString inserted = fresh(pick(3));
                if (inserted.isEmpty() && length == 0)
                    continue;
                done.append({inserted, buffer.text.mid(at, length)});
                undone.clear();
                buffer.write(at, length, plain(inserted));
            } else if (what < 7) {
                buffer.other(at, length, fresh(pick(3)));
            } else if (what < 9) {
                const QString before = buffer.text;
                const bool blocked = buffer.history.undoBlocked();
                if (!buffer.undo()) {
                    EXPECT_TRUE(done.isEmpty() || blocked || !buffer.history.canUndo());
                    blockedSeen += blocked;
                    EXPECT_EQ(buffer.text, before);
                    continue;
                }
                ASSERT_FALSE(done.isEmpty());
                ++undos;
                const Step step = done.takeLast();
                undone.append(step);
                // Exactly the step's own characters went, exactly those it
                // removed came back: the rest reads as before, in order.
                QString without = before;
                for (const QChar c : step.inserted) {
                    EXPECT_TRUE(without.contains(c));
                    without.remove(c);
                }
                QString back = buffer.text;
                for (const QChar c : step.removed) {
                    EXPECT_TRUE(back.contains(c)) << "lost " << QString(c).toStdString();
                    back.remove(c);
                }
                EXPECT_EQ(back, without);
                EXPECT_EQ(buffer.text.size(), before.size() - step.inserted.size() + step.removed.size());
            } else {
                const QString before = buffer.text;
                if (!buffer.redo()) {
                    EXPECT_EQ(buffer.text, before);
                    continue;
                }
                ASSERT_FALSE(undone.isEmpty());
                const Step step = undone.takeLast();
                done.append(step);
                QString without = before;
                for (const QChar c : step.removed)
                    without.remove(c);
                QString back = buffer.text;
                for (const QChar c : step.inserted)
                    back.remove(c);
                EXPECT_EQ(back, without);
            }
            // A step out of reach drops the ones below it.
            if (done.size() > buffer.history.undoCount())
                done = done.mid(done.size() - buffer.history.undoCount());
            if (undone.size() > buffer.history.redoCount())
                undone = undone.mid(undone.size() - buffer.history.redoCount());
            ASSERT_EQ(done.size(), buffer.history.undoCount());
            ASSERT_EQ(undone.size(), buffer.history.redoCount());
        }
        // Other hands' edits beside the writer's leave most steps within reach.
        EXPECT_LT(blockedSeen, 200);
        EXPECT_GT(undos, 20);
    }
}

// Random runs where another hand also puts back, right where they stood,
// characters the writer's last step took out, and takes some out again: no
// Undo or Redo ever writes a character in twice, Undo brings back every
// character its step took out and takes out every one it wrote, and
// neither touches any other.
TEST(WriterHistoryTest, RandomRunsWithCharactersPutBackNeverWriteOneInTwice)
{
    int putBack = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomKeys keys(seed);
        std::mt19937 &random = keys.random;
        const auto pick = [&](qint64 below) { return keys.pick(below); };
        const auto fresh = [&](qint64 count) { return keys.fresh(count); };
        Buffer buffer;
        buffer.text = fresh(20);
        struct Step {
            QString inserted;
            QString removed;
        };
        QList<Step> done;
        QList<Step> undone;
        // The last step's place while nothing but put-backs changed the
        // text since: where it is, and how much of what it took out is
        // back at its start and at its end.
        struct Place {
            qint64 start;
            qint64 end;
            qint64 head;
            qint64 tail;
            QString there;
        };
        std::optional<Place> place;
        struct Taken {
            bool undo;
            QString before;
            QString after;
        };
        std::optional<Taken> last;
        for (int round = 0; round < 300; ++round) {
            const int what = int(random() % 10);
            if (what < 7)
                last.reset();
            const qint64 size = buffer.text.size();
            const qint64 at = pick(size);
            const qint64 length = std::min<qint64>(pick(4), size - at);
            if (what < 3) {
                const QString inserted = fresh(pick(2));
                if (length == 0)
                    continue;
                done.append({inserted, buffer.text.mid(at, length)});
                undone.clear();
                place = Place{at, at + inserted.size(), 0, 0, buffer.text.mid(at, length)};
                buffer.write(at, length, plain(inserted));
            } else if (what < 4) {
                buffer.other(at, length, fresh(pick(2)));
                place.reset();
            } else if (what < 7) {
                if (!place)
                    continue;
                const qint64 missing = place->there.size() - place->head - place->tail;
                const bool atHead = random() % 2;
                if (what < 6 && missing > 0) {
                    // Put back at the start or at the end of what is missing;
                    // now and then as the edge of text beside the place that
                    // went out and comes back with them.
                    const qint64 count = 1 + pick(missing - 1);
                    const qint64 from = atHead ? place->head : place->there.size() - place->tail - count;
                    qint64 where = atHead ? place->start + place->head : place->end - place->tail;
                    QString text = place->there.mid(from, count);
                    const qint64 beside = std::min<qint64>(1 + pick(2), atHead ? place->start : size - place->end);
                    if (random() % 3 == 0 && beside > 0 && (atHead ? place->head : place->tail) == 0) {
                        const qint64 outAt = atHead ? place->start - beside : place->end;
                        const QString out = buffer.text.mid(outAt, beside);
                        buffer.other(outAt, beside, QString());
                        where = outAt;
                        text = atHead ? out + text : text + out;
                    }
                    buffer.other(where, 0, text,
                                 random() % 2 ? BufferEdits::Caret::follows : BufferEdits::Caret::staysBefore);
                    (atHead ? place->head : place->tail) += count;
                    place->end += count;
                    ++putBack;
                } else if (what == 6 && (atHead ? place->head : place->tail) > 0) {
                    // Taken out again: the end of the head, the start of the tail.
                    qint64 &back = atHead ? place->head : place->tail;
                    const qint64 count = 1 + pick(back - 1);
                    buffer.other(atHead ? place->start + back - count : place->end - back, count, QString());
                    back -= count;
                    place->end -= count;
                }
            } else {
                place.reset();
                const bool undo = what < 9;
                QList<Step> &from = undo ? done : undone;
                QList<Step> &to = undo ? undone : done;
                const QString before = buffer.text;
                if (!(undo ? buffer.undo() : buffer.redo())) {
                    EXPECT_EQ(buffer.text, before);
                    continue;
                }
                ASSERT_FALSE(from.isEmpty());
                const Step step = from.takeLast();
                to.append(step);
                // Redo takes out only what Undo wrote: what another hand put
                // back stays.
                const QString &wrote = undo ? step.inserted : step.removed;
                const QString &took = undo ? step.removed : step.inserted;
                for (const QChar c : std::as_const(buffer.text))
                    EXPECT_EQ(buffer.text.count(c), 1) << (undo ? "Undo" : "Redo") << " wrote in twice " << int(c.unicode());
                if (undo) {
                    for (const QChar c : wrote)
                        EXPECT_FALSE(buffer.text.contains(c));
                }
                // Redo right after Undo (or Undo after Redo) gives back the
                // text as it was.
                if (last && last->undo != undo && last->after == before) {
                    EXPECT_EQ(buffer.text, last->before);
                }
                last = Taken{undo, before, buffer.text};
                for (const QChar c : took)
                    EXPECT_TRUE(buffer.text.contains(c));
                for (const QChar c : before)
                    EXPECT_TRUE(buffer.text.contains(c) || wrote.contains(c));
                for (const QChar c : std::as_const(buffer.text))
                    EXPECT_TRUE(before.contains(c) || took.contains(c));
            }
            if (done.size() > buffer.history.undoCount())
                done = done.mid(done.size() - buffer.history.undoCount());
            if (undone.size() > buffer.history.redoCount())
                undone = undone.mid(undone.size() - buffer.history.redoCount());
            ASSERT_EQ(done.size(), buffer.history.undoCount());
            ASSERT_EQ(undone.size(), buffer.history.redoCount());
        }
    }
    EXPECT_GT(putBack, 400);
}

// The writer takes "y" out of "ab xyz."; another hand takes out the keys on
// either side of it, then puts back all three (their Undo of a Backspace
// that went over "xyz" before they heard of the writer's). Undo then
// writes nothing: "y" is back, and written again it would stand twice.
// Keys the writer typed at the place and took back meanwhile change
// nothing of it.
TEST(WriterHistoryTest, AKeyPutBackWithWhatWentOutOnBothSidesOfItIsNotWrittenInTwice)
{
    struct Edit {
        qint64 at;
        qint64 removed;
        const char16_t *inserted;
    };
    const struct {
        const char *what;
        bool typedThere;
        QList<Edit> others;
        const char16_t *undone;
        const char16_t *redone;
    } cases[] = {
        {"the side before going out first", false, {{3, 1, u""}, {3, 1, u""}, {3, 0, u"xyz"}}, u"ab xyz.",
         u"ab xyz."},
        {"the side after going out first", false, {{4, 1, u""}, {3, 1, u""}, {3, 0, u"xyz"}}, u"ab xyz.",
         u"ab xyz."},
        {"the writer's keys typed there and taken back", true, {{3, 1, u""}, {5, 1, u""}, {3, 0, u"xyz"}},
         u"ab xyz.", u"ab xyz."},
        // Other keys between what went out on both sides: the writer's
        // key is missing yet, and Undo writes it.
        {"other keys between them", false, {{3, 1, u""}, {3, 1, u""}, {3, 0, u"xqz"}}, u"ab xqzy.", u"ab xqz."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Buffer buffer;
        buffer.text = QStringLiteral("ab xyz.");
        buffer.write(4, 1, plain(QString()), WriterHistory::Key::deleting);
        if (c.typedThere) {
            buffer.type(4, QStringLiteral("QR"));
            ASSERT_TRUE(buffer.undo());
            buffer.type(4, QStringLiteral("ST"));
        }
        for (const Edit &edit : c.others)
            buffer.other(edit.at, edit.removed, QString::fromUtf16(edit.inserted), BufferEdits::Caret::follows);
        if (c.typedThere) {
            ASSERT_TRUE(buffer.undo());
            EXPECT_EQ(buffer.text, QStringLiteral("ab xyz."));
        }
        ASSERT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text, QString::fromUtf16(c.undone));
        ASSERT_TRUE(buffer.redo());
        EXPECT_EQ(buffer.text, QString::fromUtf16(c.redone));
    }
}


// The same edits from the reverse end: each on the text the ones before it
// left, the last place first.
BufferEditList lastPlaceFirst(const BufferEditList &edits)
{
    BufferEditList reversed;
    qint64 shift = 0;
    for (qsizetype i = 0; i < edits.size(); ++i) {
        reversed.prepend({edits.at(i).at - shift, edits.at(i).removed, edits.at(i).inserted});
        shift += edits.at(i).delta();
    }
    return reversed;
}

// Another hand's change of two places right beside one another, right
// where the writer took text out, told in the order of the text or last
// place first: the writer's Undo puts back what it took out on the same
// side of their text either way, the side it stood on, and Redo takes it
// out again.
TEST(WriterHistoryTest, AChangeOfTwoPlacesMovesTheWritersStepAlikeInEitherOrder)
{
    const struct {
        const char *what;
        QString text;
        qint64 deletedAt;
        qint64 deleted;
        BufferEditList theirs; // in the order of the text
        BufferEdits::Caret caret;
        QString undone;
    } cases[] = {
        {"their word typed past the word they took out, right after the deletion",
         QStringLiteral("one two three four."), 4, 4, {{4, 5, QString()}, {4, 0, QStringLiteral("six")}},
         BufferEdits::Caret::follows, QStringLiteral("one two six four.")},
        {"their word typed before the word they took out, right before the deletion",
         QStringLiteral("Amber light here."), 11, 5, {{6, 0, QStringLiteral("glow")}, {10, 5, QString()}},
         BufferEdits::Caret::staysBefore, QStringLiteral("Amber glow here.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool textOrder : {true, false}) {
            SCOPED_TRACE(textOrder ? "in the order of the text" : "last place first");
            Buffer buffer;
            buffer.text = c.text;
            buffer.write(c.deletedAt, c.deleted, plain(QString()), WriterHistory::Key::deleting);
            buffer.report(textOrder ? c.theirs : lastPlaceFirst(c.theirs), c.caret);
            const QString reported = buffer.text;
            ASSERT_TRUE(buffer.undo());
            EXPECT_EQ(buffer.text, c.undone);
            ASSERT_TRUE(buffer.redo());
            EXPECT_EQ(buffer.text, reported);
        }
    }
}

// Random runs of the writer's and other hands' edits, then one change of
// another hand's at two or three places, told in the order of the text or
// last place first (each place right after the text of the one before, or
// further on, their text there often what went out before): every Undo
// and Redo after it does the same either way.
TEST(WriterHistoryTest, RandomChangesOfSeveralPlacesMoveTheHistoryAlikeInEitherOrder)
{
    int reports = 0;
    for (unsigned seed = 1; seed <= 20000; ++seed) {
        RandomKeys keys(seed);
        std::mt19937 &random = keys.random;
        const auto pick = [&](qint64 below) { return keys.pick(below); };
        Buffer buffer;
        buffer.text = keys.fresh(20);
        // What went out so far: their text may bring a piece of it back.
        QStringList gone;
        const auto someText = [&] {
            if (!gone.isEmpty() && random() % 2) {
                const QString &out = gone.at(qsizetype(random() % quint64(gone.size())));
                const qint64 from = pick(out.size() - 1);
                return out.mid(from, 1 + pick(out.size() - from - 1));
            }
            return keys.fresh(pick(3));
        };
        const int rounds = int(random() % 14);
        for (int round = 0; round < rounds; ++round) {
            const int what = int(random() % 10);
            const qint64 at = pick(buffer.text.size());
            const qint64 length = std::min<qint64>(pick(3), buffer.text.size() - at);
            if (length > 0)
                gone.append(buffer.text.mid(at, length));
            if (what < 5) {
                const QString inserted = keys.fresh(pick(3));
                if (!inserted.isEmpty() || length > 0)
                    buffer.write(at, length, plain(inserted),
                                 length == 0 ? WriterHistory::Key::typing : WriterHistory::Key::none);
            } else if (what < 7) {
                buffer.other(at, length, someText());
            } else if (what < 9) {
                buffer.undo();
            } else {
                buffer.redo();
            }
        }
        // Each place right after the text the one before put in, or
        // further on.
        BufferEditList theirs;
        qint64 from = 0;
        qint64 shift = 0;
        const int places = 2 + int(random() % 2);
        for (int place = 0; place < places; ++place) {
            const qint64 at = from + pick(buffer.text.size() - from);
            const qint64 removed = std::min<qint64>(pick(3), buffer.text.size() - at);
            const QString inserted = someText();
            if (removed > 0 || !inserted.isEmpty())
                theirs.append({at + shift, removed, inserted});
            from = at + removed;
            shift += inserted.size() - removed;
        }
        if (theirs.size() < 2)
            continue;
        const BufferEdits::Caret caret = random() % 2 ? BufferEdits::Caret::follows : BufferEdits::Caret::staysBefore;
        Buffer inOrder = buffer;
        Buffer reversed = buffer;
        inOrder.report(theirs, caret);
        reversed.report(lastPlaceFirst(theirs), caret);
        ASSERT_EQ(inOrder.text, reversed.text);
        ++reports;
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << (k < 6 ? "Undo " : "Redo ") << k % 6 + 1);
            const bool undo = k < 6;
            const bool tookInOrder = undo ? inOrder.undo() : inOrder.redo();
            const bool tookReversed = undo ? reversed.undo() : reversed.redo();
            ASSERT_EQ(tookInOrder, tookReversed);
            ASSERT_EQ(inOrder.text, reversed.text);
        }
    }
    EXPECT_GT(reports, 10000);
}

} // namespace
} // namespace velto
