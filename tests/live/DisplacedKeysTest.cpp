#include "VeltoCore/live/DisplacedKeys.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>


using namespace velto;

namespace {

// Applies `edits` to `text` in turn.
QString applied(QString text, const std::vector<PutBackEdit> &edits)
{
    for (const PutBackEdit &edit : edits)
        text.replace(edit.at, edit.removed, edit.inserted);
    return text;
}

} // namespace

// "not meant to bring. Nobody": this writer types "K" after "bring." while
// another writer takes out "meant to bring. Nobody" around it; then that
// writer changes the text beside the key. Only the very stretch, right
// beside the key, moves the key back among it.
TEST(DisplacedKeys, TheKeysGoBackAmongTheStretchPutBackBesideThemAndOnlyThere)
{
    const QString before = u"meant to bring."_qs;
    const QString after = u" Nobody"_qs;
    const QString stretch = before + after;
    // The other writer's edits after the removal, told to the keys and made
    // on the text.
    struct Edit {
        qsizetype at, removed;
        QString inserted;
    };
    const struct {
        const char *name;
        std::vector<Edit> edits;
        QString expected; // once the due edits are made; empty: none due
    } cases[] = {
        {"put back before the key", {{4, 0, stretch}}, u"not meant to bring.K Nobody"_qs},
        {"put back after the key", {{5, 0, stretch}}, u"not meant to bring.K Nobody"_qs},
        {"put back after a word put in further before", {{0, 0, u"So "_qs}, {7, 0, stretch}},
         u"So not meant to bring.K Nobody"_qs},
        {"typed over, then the typing taken back for the stretch", {{4, 0, u"丣"_qs}, {4, 1, stretch}},
         u"not meant to bring.K Nobody"_qs},
        {"typed over after the key, then taken back in two edits", {{5, 0, u"丣"_qs}, {5, 1, {}}, {5, 0, stretch}},
         u"not meant to bring.K Nobody"_qs},
        {"another key after it, then the stretch before it", {{5, 0, u"Q"_qs}, {4, 0, stretch}},
         u"not meant to bring.K NobodyQ"_qs},
        {"other text put in", {{4, 0, u"meant to go. Nobody"_qs}}, {}},
        {"only part of the stretch", {{4, 0, before}}, {}},
        {"put back away from the key", {{0, 0, stretch}}, {}},
        {"the key itself taken out", {{4, 1, {}}, {4, 0, stretch}}, {}},
        // That writer's window showed the key: its session settles the
        // copies, around this writer's key.
        {"put back with the key in it, before it, that copy then taken out",
         {{4, 0, before + u"K"_qs + after}, {4 + before.size(), 1, {}}}, {}},
        {"put back with the key in it, after it, that copy then taken out",
         {{5, 0, before + u"K"_qs + after}, {5 + before.size(), 1, {}}}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The removal heard around the key, or the key joined in after it.
        for (const bool joined : {false, true}) {
            DisplacedKeys keys;
            if (joined) {
                keys.localEdit(4, 0, u"K");
                keys.displaced({4, u"K"_qs, before, after});
            } else {
                keys.localEdit(19, 0, u"K");
                keys.remoteEdit(4, before.size(), {}, before);
                keys.remoteEdit(5, after.size(), {}, after);
                ASSERT_TRUE(keys.keys());
                EXPECT_EQ(keys.keys()->before, before);
                EXPECT_EQ(keys.keys()->after, after);
            }
            QString text = u"not K"_qs;
            EXPECT_TRUE(keys.dueIn(text).empty());
            for (const Edit &edit : c.edits) {
                keys.remoteEdit(edit.at, edit.removed, edit.inserted, QStringView(text).mid(edit.at, edit.removed));
                text.replace(edit.at, edit.removed, edit.inserted);
            }
            const std::vector<PutBackEdit> due = keys.dueIn(text);
            if (c.expected.isEmpty())
                EXPECT_TRUE(due.empty()) << applied(text, due).toStdString();
            else
                EXPECT_EQ(applied(text, due), c.expected);
        }
    }
    // The writer typing on from the key is no longer the key displaced.
    DisplacedKeys typedOn;
    typedOn.displaced({4, u"K"_qs, before, after});
    typedOn.localEdit(5, 0, u"L");
    typedOn.remoteEdit(4, 0, stretch, {});
    EXPECT_TRUE(typedOn.dueIn(u"not "_qs + stretch + u"KL"_qs).empty());
}

// "not K meant": this writer types "K"; another writer takes out the
// stretch right after it (or right before it) and puts it back there with
// their Redo. The key stands where it was typed: nothing of this writer's
// copy is due, as a key taken out and written again at its place would
// reach the other writer as their stretch taken out and put back again.
TEST(DisplacedKeys, KeysTypedAtTheEdgeOfAStretchPutBackThereStayAsTheyStand)
{
    const struct {
        const char *name;
        QString text;  // before the other writer's removal
        qsizetype key; // where "K" stands in it
        qsizetype from;
        QString stretch;
    } cases[] = {
        {"the stretch after the key", u"not K meant"_qs, 4, 5, u" meant"_qs},
        {"the stretch before the key", u"not meant K"_qs, 10, 3, u" meant "_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DisplacedKeys keys;
        keys.localEdit(c.key, 0, u"K");
        QString text = c.text;
        keys.remoteEdit(c.from, c.stretch.size(), {}, QStringView(text).mid(c.from, c.stretch.size()));
        text.remove(c.from, c.stretch.size());
        ASSERT_TRUE(keys.keys() && keys.keys()->displaced());
        keys.remoteEdit(c.from, 0, c.stretch, {});
        text.insert(c.from, c.stretch);
        ASSERT_EQ(text, c.text);
        const std::vector<PutBackEdit> due = keys.dueIn(text);
        EXPECT_TRUE(due.empty()) << due.size() << " edits, making " << applied(text, due).toStdString();
        EXPECT_TRUE(keys.standWhereTyped(text));
    }
}

// Keys typed inside a stretch the other text no longer holds, joined where
// it was; not keys typed at its edge, or a change that is no typing.
TEST(DisplacedKeys, KeysTypedInsideARemovalAreToldFromTheJoin)
{
    const QString base = u"not meant to bring. Nobody"_qs;
    const QString current = u"not "_qs;
    const std::optional<DisplacedKeys::Keys> inside =
        keysTypedInsideARemoval(base, u"not meant to bring.K Nobody"_qs, current, u"not K"_qs);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->at, 4);
    EXPECT_EQ(inside->text, u"K");
    EXPECT_EQ(inside->before, u"meant to bring.");
    EXPECT_EQ(inside->after, u" Nobody");
    EXPECT_FALSE(keysTypedInsideARemoval(base, u"not Kmeant to bring. Nobody"_qs, current, u"not K"_qs));
    EXPECT_FALSE(keysTypedInsideARemoval(base, u"not meant to bring. NobodyK"_qs, current, u"not K"_qs));
    EXPECT_FALSE(keysTypedInsideARemoval(base, u"not meant to bring Nobody"_qs, current, current));
    // Typed over: the keys stand before or after what the other typed.
    const std::optional<DisplacedKeys::Keys> besideTyping =
        keysTypedInsideARemoval(base, u"not meant to bring.K Nobody"_qs, u"not meant to go"_qs, u"not meant to goK"_qs);
    ASSERT_TRUE(besideTyping);
    EXPECT_EQ(besideTyping->at, 15);
    EXPECT_EQ(besideTyping->before, u"bring.");
    EXPECT_EQ(besideTyping->after, u" Nobody");
    EXPECT_TRUE(besideTyping->changedBefore);
    EXPECT_FALSE(besideTyping->changedAfter);
    EXPECT_FALSE(keysTypedInsideARemoval(base, u"not meant to bring.K Nobody"_qs, u"not meant to go"_qs,
                                         u"not meant Kto go"_qs));
}

// The writer types several keys after "bring." before hearing that another
// writer took out "meant to bring. Nobody", each joined where the stretch
// was; that writer's Undo puts it back beside them: all of them go back
// among it, in the order typed, not only the last.
TEST(DisplacedKeys, KeysTypedOnUnheardGoBackAmongTheStretchTogether)
{
    const QString base = u"not meant to bring. Nobody"_qs;
    const QString current = u"not "_qs;
    const QString stretch = u"meant to bring. Nobody"_qs;
    for (const QString &typed : {u"K"_qs, u"KQ"_qs, u"KQ丣"_qs}) {
        SCOPED_TRACE(typed.toStdString());
        DisplacedKeys keys;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const QString madeOn = QString(base).insert(19, typed.left(i));
            const QString wanted = QString(base).insert(19, typed.left(i + 1));
            const QString shared = current + typed.left(i);
            keys.localEdit(4 + i, 0, typed.mid(i, 1));
            const std::optional<DisplacedKeys::Keys> inside =
                keysTypedInsideARemoval(madeOn, wanted, shared, current + typed.left(i + 1));
            ASSERT_TRUE(inside);
            keys.displaced(*inside);
        }
        keys.remoteEdit(4, 0, stretch, {});
        const QString text = current + stretch + typed;
        EXPECT_EQ(applied(text, keys.dueIn(text)), QString(base).insert(19, typed));
    }
}
