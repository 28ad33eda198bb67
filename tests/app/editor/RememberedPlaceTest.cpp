// Where a caret left in a document stands after changes made while no pane
// showed it: as a caret shown there would, it follows text put in at it
// only where another hand's keys go on from their last ones; right after
// the writer's own last key, and where their run starts, it stays before.
#include "app/editor/bridge/RememberedPlace.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/review/TrackedMarks.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velto;

namespace {

const QString textLeft = QStringLiteral("Orla ab on the quay.");
constexpr qint64 leftAt = 7; // "Orla ab|", after the writer's keys "ab"

// The buffer an editor shows for a document text.
QString bufferFor(const QString &text)
{
    return TrackedMarks::materialize(BufferBridge::editorTextFor(text)).text;
}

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

// The buffer left held a suggestion as text, markup and all (another
// hand completed its marks edit by edit), which a buffer made for the same
// text shows as marks: the place is in the positions of the buffer left,
// and comes back before the same word, the text changed meanwhile or not.
TEST(RememberedPlaceTest, ACaretLeftAfterMarkupShownAsTextComesBackAtItsWords)
{
    const QString text = QStringLiteral("The {~~ferry~>X~~}{>>@Claude<<} left Orla on the quay.");
    const QString typed = QString(text).insert(text.indexOf(u"Orla"), u'Y');
    const struct {
        const char *meanwhile;
        QString after;
        bool known;
    } cases[] = {
        {"nothing", text, false},
        {"a key before it, told as a text", typed, false},
        {"a key before it, told as the room's edit", typed, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        ASSERT_NE(bufferFor(text), text);
        RememberedPlace place(TextRange(text.indexOf(u"quay"), 0), false, 0, text, std::nullopt, std::nullopt, &text);
        const RememberedPlace::KnownEdits edit{text, c.after, {{text.indexOf(u"Orla"), 0, 1}}};
        if (c.after != text)
            place.follow(c.after, c.known ? &edit : nullptr);
        const QString found = bufferFor(c.after);
        place.catchUp(c.after, found);
        EXPECT_EQ(place.selection().location, found.indexOf(u"quay")) << found.toStdString();
        EXPECT_EQ(place.selection().length, 0);
    }
}

} // namespace

// Another hand takes out the words before a word suggested instead of
// another, the old word too: the room tells it as the words with the
// suggestion's opening marks taken out and an insertion's written there,
// then its closing marks written anew, edit by edit. The text between them
// has marks that close nothing, which no pane ever showed. A caret left in
// those words is where they were, before the suggested word.
TEST(RememberedPlaceTest, ACaretLeftInWordsTakenOutUpToASuggestedWordStaysBeforeIt)
{
    const struct {
        const char *what;
        QString before, gone;
    } cases[] = {
        {"up to the suggestion", QStringLiteral("The light had gone {~~amber~>X~~}{>>@Claude<<}. The key."),
         QStringLiteral("light had gone {~~amber~>")},
        {"with the blank before it", QStringLiteral("The light had gone {~~amber~>X~~}{>>@Claude<<}. The key."),
         QStringLiteral(" light had gone {~~amber~>")},
        {"after another suggestion",
         QStringLiteral("A {~~cold~>Y~~}{>>@Claude<<} light had gone {~~amber~>X~~}{>>@Claude<<}."),
         QStringLiteral("light had gone {~~amber~>")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 at = c.before.indexOf(c.gone);
        const qint64 closing = c.before.indexOf(u"~~}", at) - c.gone.size() + 3;
        QString after = c.before;
        after.replace(at, c.gone.size(), QStringLiteral("{++"));
        after.replace(closing, 3, QStringLiteral("++}"));
        const RememberedPlace::KnownEdits edits{c.before, after, {{at, c.gone.size(), 3}, {closing, 3, 3}}};
        const qint64 caret = bufferFor(c.before).indexOf(u"had");
        RememberedPlace place(TextRange(caret, 0), false, 0, c.before, std::nullopt);
        place.follow(after, &edits);
        const QString shown = bufferFor(after);
        EXPECT_EQ(place.selection().location, shown.indexOf(u'X')) << shown.toStdString();
        EXPECT_EQ(place.selection().length, 0);
    }
}
