// Which cards a corkboard shows, and how clicks and arrow keys select them.

#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/rules/CardSelection.h"
#include "app/board/rules/CorkboardRules.h"

#include "tests/app/support/ProjectModelTestSupport.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using CardSelection::ClickKind;
using CardSelection::State;

// Checks the rules behind a corkboard as plain functions on values, with no widget involved. The
// selection tests hand a State and the card order to CardSelection and compare the whole State
// that comes back, so an unexpected change to the anchor or focus fails too. The fixture supplies
// five cards in a fixed order, and its helpers let a test name them by index. The CorkboardRules
// tests need no fixture: they pass flags, stored strings or small binder trees and check what
// would be shown.
class CardSelectionTest : public ::testing::Test {
protected:
    // The ids are random and new for each test, so expectations have to go through card() and
    // set(), never a literal id.
    CardSelectionTest()
    {
        for (int i = 0; i < 5; ++i)
            cards.append(QUuid::createUuid());
    }
    QUuid card(int i) const { return cards.at(i); }
    IdSet set(std::initializer_list<int> indexes) const
    {
        IdSet result;
        for (int i : indexes)
            result.insert(card(i));
        return result;
    }
    // The order matters: ranges and arrow steps count positions in this list.
    QList<QUuid> cards; // A B C D E
};

TEST_F(CardSelectionTest, ShiftClicksExtendFromTheAnchor)
{
    // State lists the selected ids, then the anchor, then the focus.
    State state{set({1}), card(1), card(1)};
    state = CardSelection::click(state, card(4), cards, ClickKind::range);
    EXPECT_EQ(state, (State{set({1, 2, 3, 4}), card(1), card(4)}));
    // The second range replaces the first: from anchor 1 back to 0, so 2, 3 and 4 drop out while
    // the anchor stays.
    state = CardSelection::click(state, card(0), cards, ClickKind::range);
    EXPECT_EQ(state, (State{set({0, 1}), card(1), card(0)}));
    // A stale anchor leaves everything as it was; no anchor selects plainly.
    const State stale{set({2}), QUuid::createUuid(), card(2)};
    EXPECT_EQ(CardSelection::click(stale, card(4), cards, ClickKind::range), stale);
    EXPECT_EQ(CardSelection::click(State{}, card(3), cards, ClickKind::range), (State{set({3}), card(3), card(3)}));
}

TEST_F(CardSelectionTest, CtrlTogglesAndContextClicksKeepASelection)
{
    const State only{set({2}), card(2), card(2)};
    // Toggling off the last card empties the selection, yet anchor and focus stay on that card.
    EXPECT_EQ(CardSelection::click(only, card(2), cards, ClickKind::toggle), (State{{}, card(2), card(2)}));
    EXPECT_EQ(CardSelection::click(only, card(0), cards, ClickKind::toggle), (State{set({0, 2}), card(0), card(0)}));
    const State three{set({0, 1, 2}), card(0), card(2)};
    // A context click inside the selection returns the State untouched; even the focus stays on 2
    // rather than moving to the clicked card 1.
    EXPECT_EQ(CardSelection::click(three, card(1), cards, ClickKind::context), three);
    EXPECT_EQ(CardSelection::click(three, card(4), cards, ClickKind::context), (State{set({4}), card(4), card(4)}));
    EXPECT_EQ(CardSelection::click(three, card(1), cards, ClickKind::plain), (State{set({1}), card(1), card(1)}));
}

TEST_F(CardSelectionTest, ArrowStepsClampAndExtend)
{
    struct Case {
        State from;
        qint64 step;
        bool shift;
        State to;
    };
    const QList<QUuid> grid = cards.mid(0, 3);
    for (const Case &c : {
             // With nothing selected the step lands on the first card, not one past it. In the
             // rows below, 4 + 1 clamps to 4 and 2 - 3 clamps to 0. Shift keeps anchor 1 and
             // selects through 1 + 2 = 3, but without an anchor it selects plainly. With no focus,
             // the step counts from the anchor: 3 - 1 = 2.
             Case{State{}, 1, false, State{set({0}), card(0), card(0)}},
             Case{State{set({4}), card(4), card(4)}, 1, false, State{set({4}), card(4), card(4)}},
             Case{State{set({2}), card(2), card(2)}, -3, false, State{set({0}), card(0), card(0)}},
             Case{State{set({1}), card(1), card(1)}, 2, true, State{set({1, 2, 3}), card(1), card(3)}},
             Case{State{set({1}), std::nullopt, card(1)}, 1, true, State{set({2}), card(2), card(2)}},
             Case{State{{}, card(3), std::nullopt}, -1, false, State{set({2}), card(2), card(2)}},
         }) {
        EXPECT_EQ(CardSelection::step(c.from, c.step, cards, c.shift), c.to);
    }
    EXPECT_EQ(CardSelection::step(State{}, 1, {}, false), State{});
    // Card 4 is not in the three-card grid, so the step counts from the selected card 0 and
    // reaches 1.
    EXPECT_EQ(CardSelection::step(State{set({0}), card(4), card(4)}, 1, grid, false).focus, card(1));
}

TEST_F(CardSelectionTest, PruningKeepsTheContainersCards)
{
    const State state{set({0, 1}), card(0), card(1)};
    EXPECT_EQ(CardSelection::pruned(state, {}), State{});
    // Pruning only removes: card 3 is allowed but was not selected, so it is not added. Anchor 0
    // is gone and becomes empty, while focus 1 survives.
    EXPECT_EQ(CardSelection::pruned(state, set({1, 3})), (State{set({1}), std::nullopt, card(1)}));
    EXPECT_EQ(CardSelection::cleared(state), State{});
}

TEST_F(CardSelectionTest, BesideTheEditorDocumentsGoToTheEditor)
{
    const IdSet documents = set({0, 1});
    // Cards 2 to 4 count as folders here simply because this predicate rejects them.
    const auto isDocument = [&documents](const QUuid &id) { return documents.contains(id); };
    // A folder and a document together: the document alone.
    EXPECT_EQ(CardSelection::editorHandOff(set({0, 3}), {}, false, isDocument).editorSelection, set({0}));
    // Two folders: nothing.
    EXPECT_EQ(CardSelection::editorHandOff(set({3, 4}), {}, false, isDocument), CardSelection::EditorHandOff{});
    // Locked: a single document stays, a multiple selection still goes.
    EXPECT_EQ(CardSelection::editorHandOff(set({0}), {}, true, isDocument), CardSelection::EditorHandOff{});
    EXPECT_EQ(CardSelection::editorHandOff(set({0, 1}), {}, true, isDocument).editorSelection, set({0, 1}));
    EXPECT_EQ(CardSelection::editorHandOff(set({0}), {}, false, isDocument).document, card(0));
    // The second argument already holds the same two documents, so there is nothing to hand over.
    EXPECT_EQ(CardSelection::editorHandOff(set({0, 1}), set({0, 1}), false, isDocument), CardSelection::EditorHandOff{});
}

TEST(CorkboardRulesTest, ArrangementsByPreferenceModeAndForce)
{
    struct Case {
        bool force;
        bool besideEditor;
        const char *raw;
        bool freeform;
        bool tracks;
    };
    // Force makes any stored value freeform, even beside the editor; without it, "freeform" counts
    // only away from the editor. Tracks ignore force, so the "status" row is both freeform and
    // tracks. Matching is case-sensitive.
    for (const Case &c : {Case{false, false, "freeform", true, false}, Case{false, true, "freeform", false, false},
                          Case{true, false, "status", true, true}, Case{true, true, "grid", true, false},
                          Case{false, false, "Freeform", false, false}, Case{false, false, "label", false, true},
                          Case{false, true, "label", false, false}, Case{false, false, "cards", false, false}}) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(CorkboardRules::isFreeform(c.force, c.besideEditor, QString::fromLatin1(c.raw)), c.freeform);
        EXPECT_EQ(CorkboardRules::isTracks(c.besideEditor, QString::fromLatin1(c.raw)), c.tracks);
    }
    EXPECT_EQ(CorkboardRules::storedArrangement("label"), "label");
    EXPECT_EQ(CorkboardRules::storedArrangement("status"), "status");
    // Only the exact track names are kept; freeform and unknown spellings fall back to "grid".
    EXPECT_EQ(CorkboardRules::storedArrangement("freeform"), "grid");
    EXPECT_EQ(CorkboardRules::storedArrangement("Label"), "grid");
}

TEST(CorkboardRulesTest, SpecialRootFoldersStayOffTheRootBoardOnly)
{
    using testing::document;
    using testing::folder;
    BinderItem trashFolder = folder("Trash");
    // Same title as the folder above, but a document: the title alone must not hide it.
    BinderItem trashDocument = document("Trash");
    BinderItem plain = document("Chapter");
    BinderItem off = document("Off");
    // Set before the list below is built, because the list takes copies.
    off.onBoard = false;
    BinderItem root;
    root.children = {trashFolder, trashDocument, plain, off};
    EXPECT_EQ(CorkboardRules::shownCardIDs(root, true, true), (QList<QUuid>{trashDocument.id, plain.id}));
    // With the last flag false nothing is filtered: the Trash folder and the off-board document
    // both appear.
    EXPECT_EQ(CorkboardRules::shownCardIDs(root, true, false),
              (QList<QUuid>{trashFolder.id, trashDocument.id, plain.id, off.id}));
    EXPECT_EQ(CorkboardRules::shownCardIDs(root, false, true), (QList<QUuid>{trashFolder.id, trashDocument.id, plain.id}));

    BinderItem specials;
    specials.children = {folder("Templates"), folder("Trash"), folder("Bibliography")};
    EXPECT_TRUE(CorkboardRules::placeAllIDs(specials, true).isEmpty());
    EXPECT_EQ(CorkboardRules::placeAllIDs(specials, false).size(), 3);

    const QUuid rootID = QUuid::createUuid();
    // The root itself is expressed as no parent; any other container is returned as its own id.
    EXPECT_EQ(CorkboardRules::newItemParentID(rootID, rootID), std::nullopt);
    EXPECT_EQ(CorkboardRules::newItemParentID(plain.id, rootID), plain.id);
    EXPECT_EQ(CorkboardRules::subtitle(root, root, true, false), "Corkboard");
    EXPECT_EQ(CorkboardRules::subtitle(root, root, true, true), "Canvas");
    // Away from the root the folder's title wins, and the flag that chose "Canvas" above has no
    // effect.
    EXPECT_EQ(CorkboardRules::subtitle(folder("Chapter 1"), root, false, true), "Chapter 1");
}

} // namespace
} // namespace velto
