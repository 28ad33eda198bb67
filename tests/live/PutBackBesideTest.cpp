#include "VeltoCore/live/PutBackBeside.h"

#include <gtest/gtest.h>

#include <functional>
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
