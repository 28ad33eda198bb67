#include "VeltoCore/live/DisplacedKeys.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <functional>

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
// another writer takes out "meant to bring. Nobody" around it, then puts
// something in beside the key. Only the very stretch, right beside the key,
// moves the key back among it.
TEST(DisplacedKeys, TheKeysGoBackAmongTheStretchPutBackBesideThemAndOnlyThere)
{
    const QString before = u"meant to bring."_qs;
    const QString after = u" Nobody"_qs;
    const struct {
        const char *name;
        std::function<void(DisplacedKeys &, QString &)> meanwhile; // told to both
        qsizetype at;
        QString inserted;
        QString expected; // the text once the due edits are made; empty: none due
    } cases[] = {
        {"put back before the key", {}, 4, before + after, u"not meant to bring.K Nobody"_qs},
        {"put back after the key", {}, 5, before + after, u"not meant to bring.K Nobody"_qs},
        {"put back after a word put in further before", [](DisplacedKeys &k, QString &t) {
             k.remoteEdit(0, 0, u"So ", {});
             t.prepend(u"So ");
         }, 7,
         before + after, u"So not meant to bring.K Nobody"_qs},
        {"other text put in", {}, 4, u"meant to go. Nobody"_qs, {}},
        {"only part of the stretch", {}, 4, before, {}},
        {"put back away from the key", {}, 0, before + after, {}},
        {"another key put in beside it first", [](DisplacedKeys &k, QString &t) {
             k.remoteEdit(5, 0, u"Q", {});
             t.insert(5, u'Q');
         }, 4,
         before + after, {}},
        {"the writer typed on meanwhile", [](DisplacedKeys &k, QString &t) {
             k.localEdit(5, 0, u"L");
             t.insert(5, u'L');
         }, 4, before + after, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The removal heard around the key, or the key joined in after it.
        for (const bool joined : {false, true}) {
            DisplacedKeys keys;
            QString text = u"not K"_qs;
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
            if (c.meanwhile)
                c.meanwhile(keys, text);
            keys.remoteEdit(c.at, 0, c.inserted, {});
            text.insert(c.at, c.inserted);
            const std::vector<PutBackEdit> due = keys.takeDue();
            if (c.expected.isEmpty()) {
                EXPECT_TRUE(due.empty()) << applied(text, due).toStdString();
                continue;
            }
            EXPECT_EQ(applied(text, due), c.expected);
            EXPECT_TRUE(keys.takeDue().empty()); // once
        }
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
    EXPECT_FALSE(keysTypedInsideARemoval(base, u"not meant to bring.K Nobody"_qs, u"not meant to go"_qs,
                                         u"not meant to goK"_qs));
}
