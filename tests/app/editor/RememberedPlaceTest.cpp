// Where a caret left in a document stands after changes made while no pane
// showed it: as a caret shown there would, it follows text put in at it
// only where another hand's keys go on from their last ones; right after
// the writer's own last key, and where their run starts, it stays before.
#include "app/editor/bridge/RememberedPlace.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velto;

namespace {

const QString textLeft = QStringLiteral("Orla ab on the quay.");
constexpr qint64 leftAt = 7; // "Orla ab|", after the writer's keys "ab"

TEST(RememberedPlaceTest, ACaretLeftMovesByTextPutInAtItAsACaretShownThere)
{
    const struct {
        const char *what;
        std::optional<qint64> otherRunEnd;
        std::optional<qint64> burstEnd;
        QString after;
        qint64 caret;
    } cases[] = {
        {"their run starts at it", std::nullopt, std::nullopt, QStringLiteral("Orla abXYZ on the quay."), leftAt},
        {"right after the writer's last key", std::nullopt, leftAt, QStringLiteral("Orla abXYZ on the quay."), leftAt},
        {"their keys go on from their last ones", leftAt, std::nullopt, QStringLiteral("Orla abXYZ on the quay."),
         leftAt + 3},
        {"their keys go on there, after the writer's last key", leftAt, leftAt,
         QStringLiteral("Orla abXYZ on the quay."), leftAt},
        {"their keys go on elsewhere", qint64(12), std::nullopt, QStringLiteral("Orla abXYZ on the quay."), leftAt},
        {"text before it", std::nullopt, leftAt, QStringLiteral("XYZ Orla ab on the quay."), leftAt + 4},
        {"text after it", leftAt, leftAt, QStringLiteral("Orla ab on the XYZ quay."), leftAt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RememberedPlace place(TextRange(leftAt, 0), false, 0, textLeft, c.otherRunEnd, c.burstEnd);
        place.follow(c.after);
        EXPECT_EQ(place.selection().location, c.caret);
        EXPECT_EQ(place.selection().length, 0);
    }
}

// Their text right after the writer's keys taken out (their Undo) and put
// back (their Redo) while the writer was away, told change by change, as
// texts or as the room's edits, or at once: back, the caret is where it
// was, before their text.
TEST(RememberedPlaceTest, ACaretLeftBeforeTextTakenOutAndPutBackStaysBeforeIt)
{
    const QString with = QStringLiteral("Orla abXYZ on the quay.");
    const QString without = textLeft;
    const struct {
        const char *way;
        bool asEdits;
        bool atOnce;
    } ways[] = {
        {"as texts", false, false},
        {"as their edits", true, false},
        {"at once, as their edits", true, true},
    };
    const struct {
        const char *left;
        std::optional<qint64> otherRunEnd;
        std::optional<qint64> burstEnd;
    } leaves[] = {
        {"right after the writer's last key, their run going on after it", leftAt + 3, leftAt},
        {"where the writer's keys went before their run", std::nullopt, std::nullopt},
        {"before their run, their keys going on after it", leftAt + 3, std::nullopt},
    };
    for (const auto &l : leaves) {
        for (const auto &w : ways) {
            SCOPED_TRACE(std::string(l.left) + ", " + w.way);
            RememberedPlace place(TextRange(leftAt, 0), false, 0, with, l.otherRunEnd, l.burstEnd);
            if (w.atOnce) {
                const RememberedPlace::KnownEdits both{with, with, {{leftAt, 3, 0}, {leftAt, 0, 3}}};
                place.follow(with, &both);
            } else {
                const RememberedPlace::KnownEdits out{with, without, {{leftAt, 3, 0}}};
                place.follow(without, w.asEdits ? &out : nullptr);
                const RememberedPlace::KnownEdits back{without, with, {{leftAt, 0, 3}}};
                place.follow(with, w.asEdits ? &back : nullptr);
            }
            EXPECT_EQ(place.selection().location, leftAt);
            place.catchUp(with, with);
            EXPECT_EQ(place.selection().location, leftAt);
        }
    }
}

// Another hand's keys, typed into words the writer had taken out unheard,
// showed where those words went ("the XYway"), and go home when the room
// tells where they belong ("OrlaXY walked the way"): a caret left right
// beside them stays by the writer's text around it, "the |way", told as
// texts, as the room's edits or by a return that finds the text changed.
TEST(RememberedPlaceTest, ACaretLeftBesideAnotherHandsKeysShownAwayFromHomeStaysByTheTextWhenTheyGoHome)
{
    const QString shown = QStringLiteral("Orla walked the XYway home.");
    const QString home = QStringLiteral("OrlaXY walked the way home.");
    const qint64 keysAt = shown.indexOf(u"XY");
    const qint64 stays = home.indexOf(u"way");
    enum class Way { asText, asEdits, onReturn };
    const struct {
        const char *way;
        Way how;
    } ways[] = {{"as texts", Way::asText}, {"as the room's edits", Way::asEdits}, {"on return", Way::onReturn}};
    const struct {
        const char *left;
        qint64 at;
    } leaves[] = {{"before their keys", keysAt}, {"after their keys", keysAt + 2}};
    for (const auto &l : leaves) {
        for (const auto &w : ways) {
            SCOPED_TRACE(std::string(l.left) + ", " + w.way);
            RememberedPlace place(TextRange(l.at, 0), false, 0, shown, std::nullopt);
            const RememberedPlace::KnownEdits goHome{shown, home, {{keysAt, 2, 0}, {4, 0, 2}}};
            if (w.how == Way::onReturn)
                place.catchUp(home, home);
            else
                place.follow(home, w.how == Way::asEdits ? &goHome : nullptr);
            EXPECT_EQ(place.selection().location, stays);
            EXPECT_EQ(place.selection().length, 0);
        }
    }
}

// The writer's own text from another pane (keys, Undo, Redo, a paste)
// moves a caret left right at it, or inside what it replaces, on past it,
// as if typed there, whatever keys it stood after; and it ends another
// hand's run there, so their next key at the caret stays after it, as in a
// pane showing the document.
TEST(RememberedPlaceTest, ACaretLeftMovesOnPastTheWritersOwnTextFromAnotherPane)
{
    const QString marked = QStringLiteral("Orla {++ab++} on the quay.");
    const struct {
        const char *what;
        QString left;
        std::optional<qint64> otherRunEnd;
        std::optional<qint64> burstEnd;
        QString after;
        qint64 caret;
        QString theirsAfter; // another hand's key at the caret next, if any
    } cases[] = {
        {"keys at it", textLeft, std::nullopt, std::nullopt, QStringLiteral("Orla abXYZ on the quay."), leftAt + 3, {}},
        {"keys right after the writer's last key there", textLeft, std::nullopt, leftAt,
         QStringLiteral("Orla abXYZ on the quay."), leftAt + 3, {}},
        {"keys where another hand's keys went on", textLeft, leftAt, std::nullopt,
         QStringLiteral("Orla abXYZ on the quay."), leftAt + 3, QStringLiteral("Orla abXYZQ on the quay.")},
        {"a paste over what followed it", textLeft, std::nullopt, std::nullopt, QStringLiteral("Orla abXYZ the quay."),
         leftAt + 3, {}},
        {"a paste over what it stood in", textLeft, std::nullopt, std::nullopt, QStringLiteral("Orla XYZ the quay."),
         leftAt + 1, {}},
        {"keys after a suggestion", marked, std::nullopt, std::nullopt,
         QStringLiteral("Orla {++ab++}XYZ on the quay."), leftAt + 3, {}},
        {"text before it", textLeft, std::nullopt, leftAt, QStringLiteral("XYZ Orla ab on the quay."), leftAt + 4, {}},
        {"text after it", textLeft, leftAt, leftAt, QStringLiteral("Orla ab on the XYZ quay."), leftAt, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RememberedPlace place(TextRange(leftAt, 0), false, 0, c.left, c.otherRunEnd, c.burstEnd);
        place.follow(c.after, nullptr, nullptr, RememberedPlace::By::writersPane);
        EXPECT_EQ(place.selection().location, c.caret);
        EXPECT_EQ(place.selection().length, 0);
        if (!c.theirsAfter.isEmpty()) {
            place.follow(c.theirsAfter);
            EXPECT_EQ(place.selection().location, c.caret);
        }
    }
}

} // namespace
