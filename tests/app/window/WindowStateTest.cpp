// The window's rules as plain values: view modes and their memory, the
// narrow-window settle rules, pane combinations, the right-hand panel's
// precedence, typing-focus and fitting geometry, and the checks on
// requests that reach the editor from outside.

#include "WindowTestSupport.h"

#include "app/model/core/Preferences.h"
#include "app/window/state/DocumentHeaderRules.h"
#include "app/window/state/EditorConfiguration.h"
#include "app/window/state/EditorPaneSet.h"
#include "app/window/state/EditorRequests.h"
#include "app/window/state/FormatBarPlacement.h"
#include "app/window/state/GroupViewMode.h"
#include "app/window/state/ModeMemory.h"
#include "app/window/state/NarrowWindowRules.h"
#include "app/window/state/RightPanelChoice.h"
#include "app/window/state/TypingFocusLayout.h"
#include "app/window/state/WindowGeometry.h"

#include <gtest/gtest.h>
#include <limits>

namespace velto::testing {
namespace {

// Names are matched exactly, by case and without trimming. fromRawValue tells whether a text names
// a mode and gives nothing otherwise, while current turns an unknown text into the editor, so a
// caller that only needs something to show has no failure to handle.
TEST(GroupViewModeTest, OnlyTheExactRawValuesNameAMode)
{
    // The fourth and fifth raw values differ from "corkboardEditor" by one capital each, and the
    // last differs from "editor" by a leading space. A looser comparison would let them through as
    // known modes.
    const struct {
        QString raw;
        GroupViewMode shown;
        bool known;
    } cases[] = {
        {QStringLiteral("editor"), GroupViewMode::editor, true},
        {QStringLiteral("corkboard"), GroupViewMode::corkboard, true},
        {QStringLiteral("corkboardEditor"), GroupViewMode::corkboardEditor, true},
        {QStringLiteral("outline"), GroupViewMode::outline, true},
        {QStringLiteral("freeform"), GroupViewMode::freeform, true},
        {QStringLiteral("CorkboardEditor"), GroupViewMode::editor, false},
        {QStringLiteral("corkboardeditor"), GroupViewMode::editor, false},
        {QString(), GroupViewMode::editor, false},
        {QStringLiteral(" editor"), GroupViewMode::editor, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        // Both readings are needed: "editor" and " editor" show the same mode, and only this check
        // tells a match from the fallback.
        EXPECT_EQ(GroupViewModes::fromRawValue(c.raw).has_value(), c.known);
        EXPECT_EQ(GroupViewModes::current(c.raw), c.shown);
    }
}

// pickerModes filters the list it is given, so the paired mode drops out even when the list holds
// it: five modes go in and four come out, in the same order.
TEST(GroupViewModeTest, ThePickerOffersOnlyBuiltModesAndNeverThePairedOne)
{
    EXPECT_EQ(GroupViewModes::pickerModes({GroupViewMode::editor}), QList<GroupViewMode>{GroupViewMode::editor});
    EXPECT_EQ(GroupViewModes::pickerModes(GroupViewModes::all()),
              (QList<GroupViewMode>{GroupViewMode::editor, GroupViewMode::corkboard, GroupViewMode::outline,
                                    GroupViewMode::freeform}));
    // A mode whose view is missing, and any unknown text, shows the editor.
    const QList<GroupViewMode> onlyOutline{GroupViewMode::outline};
    // The editor is the answer even though onlyOutline doesn't list it, so the fallback isn't
    // checked against the offered modes. "Outline" with a capital falls back as well, because the
    // exact spelling rule also holds here.
    const struct {
        const char *requested;
        const char *shown;
    } cases[] = {{"outline", "outline"},   {"corkboard", "editor"}, {"corkboardEditor", "editor"},
                 {"freeform", "editor"},   {"editor", "editor"},    {"Outline", "editor"},
                 {"", "editor"}};
    for (const auto &c : cases)
        EXPECT_EQ(GroupViewModes::offeredRaw(QString::fromLatin1(c.requested), onlyOutline), QString::fromLatin1(c.shown))
            << c.requested;
}

// An empty result means "leave the mode as it is", which differs from naming the editor. The stay
// flag is stronger than a remembered mode, and a plain document takes the editor even when a mode
// is remembered for it.
TEST(ModeSelectionTest, ASelectionDecidesTheModeOutsideThePairedLayout)
{
    const std::optional<QString> none;
    const std::optional<QString> outline = QStringLiteral("outline");
    // With nothing remembered, the kind decides: a folder starts as a corkboard and a document
    // with children starts in the editor. The last case passes "Board" through unchanged, so
    // turning unknown text into a real mode is left to whoever reads the result, as
    // GroupViewModes::current does.
    const struct {
        const char *name;
        SelectedItemKind kind;
        std::optional<QString> remembered;
        bool stay;
        std::optional<QString> mode;
    } cases[] = {
        {"nothing selected", SelectedItemKind::missing, none, false, none},
        {"flag keeps the mode", SelectedItemKind::folder, outline, true, none},
        {"new folder", SelectedItemKind::folder, none, false, QStringLiteral("corkboard")},
        {"remembered folder", SelectedItemKind::folder, outline, false, outline},
        {"new parent document", SelectedItemKind::documentWithChildren, none, false, QStringLiteral("editor")},
        {"remembered parent", SelectedItemKind::documentWithChildren, outline, false, outline},
        {"plain document", SelectedItemKind::leaf, outline, false, QStringLiteral("editor")},
        {"unknown text kept", SelectedItemKind::folder, QStringLiteral("Board"), false, QStringLiteral("Board")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ModeSelection::modeForSelection(c.kind, c.remembered, c.stay), c.mode);
    }
}

// The memory keeps at most ModeMemory::capacity containers and drops the one unused for longest.
// Remembering a container again counts as use and moves it away from the end that is dropped.
TEST(ModeMemoryTest, KeysUseTheUpperCaseIdentifierAndTheMemoryStaysBounded)
{
    Preferences prefs{QString()};
    ModeMemory memory(prefs);
    const QUuid first = QUuid::createUuid();
    // QUuid::toString writes lower-case hex digits, so the key needs toUpper. A key in the other
    // case would be a different entry and the stored mode would not be found.
    EXPECT_EQ(ModeMemory::key(first), QStringLiteral("groupViewMode.") + first.toString(QUuid::WithoutBraces).toUpper());
    memory.remember(first, QStringLiteral("outline"));
    EXPECT_EQ(memory.remembered(first), QStringLiteral("outline"));

    // An entry from before the memory kept its order goes first.
    const QUuid legacy = QUuid::createUuid();
    // Written straight into the preferences, past remember(), so the entry has a mode but no
    // recorded place in the order of use.
    prefs.setString(ModeMemory::key(legacy), QStringLiteral("corkboard"));
    QList<QUuid> ids{first};
    // The loop adds capacity + 9 new containers to first and legacy, capacity + 11 in all, so
    // eleven entries have to go: legacy, then ids 1 to 10. Refreshing first at every hundredth
    // step protects it only while capacity is above 100; with a smaller one it could become the
    // oldest between two refreshes.
    for (int i = 1; i < ModeMemory::capacity + 10; ++i) {
        ids.append(QUuid::createUuid());
        memory.remember(ids.last(), QStringLiteral("editor"));
        // The first container stays in use, so it is never the oldest.
        if (i % 100 == 0)
            memory.remember(first, QStringLiteral("outline"));
    }
    // The legacy entry shares this prefix, so it would count here if the trimming looked only at
    // containers it had a recorded order for.
    EXPECT_EQ(prefs.keysWithPrefix(QString::fromLatin1(ModeMemory::keyPrefix)).size(), ModeMemory::capacity);
    EXPECT_FALSE(memory.remembered(legacy));
    EXPECT_EQ(memory.remembered(first), QStringLiteral("outline"));
    // The entry at index 0 is first, which was kept in use, so index 1 is the oldest of the
    // containers that were remembered just once.
    EXPECT_FALSE(memory.remembered(ids.at(1)));
    EXPECT_EQ(memory.remembered(ids.last()), QStringLiteral("editor"));
}

// The common starting point for the narrow-window tests: a window that has its size, with binder
// and inspector both shown. The remaining fields keep their defaults, and the tests below rely on
// the rules being active with those.
NarrowWindowInputs sizedProject()
{
    NarrowWindowInputs inputs;
    inputs.windowSized = true;
    inputs.inspectorShown = true;
    inputs.binderShown = true;
    return inputs;
}

// The threshold is 800 for the editor alone, plus 280 for a preview in the window's own row, plus
// 320 for a split, plus 320 for a third pane. With all of them that is 800 + 280 + 320 + 320 =
// 1720. A preview in its own window adds nothing, and neither does a third pane without a split,
// so both of those stay at 800.
TEST(NarrowWindowRulesTest, TheBinderThresholdFollowsTheOpenPanes)
{
    const struct {
        bool preview, inWindow, split, third;
        double threshold;
    } cases[] = {
        {false, false, false, false, 800}, {false, false, true, false, 1120}, {false, false, true, true, 1440},
        {true, false, false, false, 1080}, {true, false, true, false, 1400},  {true, false, true, true, 1720},
        {true, true, false, false, 800},   {false, false, false, true, 800},
    };
    for (const auto &c : cases) {
        NarrowWindowInputs inputs = sizedProject();
        inputs.showPreview = c.preview;
        inputs.previewInWindow = c.inWindow;
        inputs.hasSplit = c.split;
        inputs.hasThird = c.third;
        EXPECT_EQ(NarrowWindowRules::binderCollapseWidth(inputs), c.threshold)
            << c.preview << c.inWindow << c.split << c.third;
    }
}

// One state runs through most of this test, so the order of the steps matters: each width is
// judged against the last one, and a panel comes back only if the state says the rules hid it.
TEST(NarrowWindowRulesTest, PanelsHideOnTheWayIntoNarrowAndReturnOnlyIfHiddenAutomatically)
{
    // The rules only return actions and update this state; they don't touch the inputs. The test
    // plays the window's part and sets inspectorShown or binderShown by hand after each action.
    NarrowWindowState state;
    NarrowWindowInputs inputs = sizedProject();

    // Opened full width, then narrowed to 990: the inspector hides, the
    // binder stays (threshold 800).
    EXPECT_EQ(NarrowWindowRules::windowWidthSettled(1366, inputs, state), NarrowWindowActions{});
    // Going from 1366 to 990 passes the inspector's limit, which lies above 990 and no higher than
    // 1000 as the next step shows, but not the binder's 800.
    NarrowWindowActions actions = NarrowWindowRules::windowWidthSettled(990, inputs, state);
    EXPECT_TRUE(actions.hideInspector);
    EXPECT_FALSE(actions.collapseBinder);
    inputs.inspectorShown = false;
    // Widened to 1000: it comes back.
    actions = NarrowWindowRules::windowWidthSettled(1000, inputs, state);
    // Bringing the inspector back also uses up the flag. If it stayed set, a later widening could
    // bring back an inspector the writer had closed since.
    EXPECT_TRUE(actions.showInspector);
    EXPECT_FALSE(state.autoHiddenInspector);
    inputs.inspectorShown = true;

    // Narrow again, then the writer shows it by hand: it stays while narrow,
    // and widening clears the flag without touching it.
    NarrowWindowRules::windowWidthSettled(900, inputs, state);
    inputs.inspectorShown = true;
    // From 900 to 880 no limit is passed, so the inspector isn't hidden a second time. The rules
    // act on the crossing, not on being narrow, and that is what lets a panel opened by hand stay.
    EXPECT_EQ(NarrowWindowRules::windowWidthSettled(880, inputs, state), NarrowWindowActions{});
    actions = NarrowWindowRules::windowWidthSettled(1200, inputs, state);
    // Nothing to show, because the inspector is already there; the flag is still cleared, so this
    // episode leaves nothing behind for the next widening.
    EXPECT_FALSE(actions.showInspector);
    EXPECT_FALSE(state.autoHiddenInspector);

    // Narrowed, then the writer opens another panel in the column (Rewrite
    // shows the assistant, and the window widens for it): widening brings
    // back no inspector in its place.
    NarrowWindowRules::windowWidthSettled(990, inputs, state);
    // An assertion, because without the flag set the widening below would return no inspector for
    // the wrong reason.
    ASSERT_TRUE(state.autoHiddenInspector);
    inputs.inspectorShown = false;
    inputs.otherRightPanelShown = true;
    // The flag is dropped here and not held over: once another panel has taken the column, closing
    // it later doesn't make the inspector return.
    actions = NarrowWindowRules::windowWidthSettled(1330, inputs, state);
    EXPECT_FALSE(actions.showInspector);
    EXPECT_FALSE(state.autoHiddenInspector);
    // inspectorShown stays false from here to the end of this state's steps, so the settles below
    // can be checked for the binder alone.
    inputs.otherRightPanelShown = false;

    // A width the window was given for a column the writer hid is taken as
    // it is: no binder goes at 760, and a later width is judged from it.
    NarrowWindowRules::windowWidthSettled(1100, inputs, state);
    // widthTakenAsIs records 760 as the last width without judging it. Going on to 700 then starts
    // below the threshold of 800 and crosses nothing. Had 1100 still been the last width, the same
    // 700 would have collapsed the binder.
    NarrowWindowRules::widthTakenAsIs(760, inputs, state);
    EXPECT_EQ(state.lastWidth, 760);
    EXPECT_FALSE(state.autoCollapsedBinder);
    EXPECT_EQ(NarrowWindowRules::windowWidthSettled(700, inputs, state), NarrowWindowActions{});
    NarrowWindowRules::windowWidthSettled(1100, inputs, state);

    // A binder hidden by hand is neither recorded nor brought back.
    inputs.binderShown = false;
    // From 1100 to 700 the threshold of 800 is crossed, but the binder is already hidden.
    // Recording it as collapsed automatically would make the next widening open a binder the
    // writer had closed.
    NarrowWindowRules::windowWidthSettled(700, inputs, state);
    EXPECT_FALSE(state.autoCollapsedBinder);
    EXPECT_FALSE(NarrowWindowRules::windowWidthSettled(1200, inputs, state).expandBinder);

    // With the preview pane the threshold is 1080: 990 collapses the binder.
    NarrowWindowState fresh;
    // A fresh state is needed, since the old one already has a last width. The first settle at
    // 1200 only sets the starting width; 990 is then below 800 + 280 = 1080, and 1100 is above it
    // again.
    NarrowWindowInputs preview = sizedProject();
    preview.showPreview = true;
    NarrowWindowRules::windowWidthSettled(1200, preview, fresh);
    actions = NarrowWindowRules::windowWidthSettled(990, preview, fresh);
    EXPECT_TRUE(actions.collapseBinder);
    preview.binderShown = false;
    EXPECT_TRUE(NarrowWindowRules::windowWidthSettled(1100, preview, fresh).expandBinder);
}

// A window comes back as it was left: the width it opens at hides nothing,
// however narrow for its panes (1024 with the preview or a split open, 990
// with the inspector), and only a change of width after that counts.
TEST(NarrowWindowRulesTest, TheWidthAWindowOpensAtHidesNoPanel)
{
    // The binder thresholds for these are 1080, 1120, 800 and 1400. Three of the openings are
    // therefore already too narrow for the binder, and 990 is too narrow only for the inspector.
    const struct {
        bool preview, split;
        double width;
    } openings[] = {{true, false, 1024}, {false, true, 1024}, {false, false, 990}, {true, true, 700}};
    for (const auto &opening : openings) {
        NarrowWindowState state;
        NarrowWindowInputs inputs = sizedProject();
        inputs.showPreview = opening.preview;
        inputs.hasSplit = opening.split;
        EXPECT_EQ(NarrowWindowRules::windowWidthSettled(opening.width, inputs, state), NarrowWindowActions{})
            << opening.width;
        // The first width is marked as seen even though nothing happened, so the next settle is
        // compared with it and not taken for another opening.
        EXPECT_TRUE(state.initialWidthSeen);
        EXPECT_FALSE(state.autoCollapsedBinder || state.autoHiddenInspector);
        // Settling at the same width again is no change either.
        EXPECT_EQ(NarrowWindowRules::windowWidthSettled(opening.width, inputs, state), NarrowWindowActions{});
        // Widened past every threshold and narrowed again, the rules act.
        NarrowWindowRules::windowWidthSettled(2000, inputs, state);
        // The second half is for the opening at 990 with neither preview nor split: its threshold
        // is 800, so narrowing back to 990 takes the inspector and rightly leaves the binder.
        EXPECT_TRUE(NarrowWindowRules::windowWidthSettled(opening.width, inputs, state).collapseBinder
                    || opening.width >= NarrowWindowRules::binderCollapseWidth(inputs));
    }
}

// Opening the preview and a split editor makes the threshold jump (and the
// split may widen the window): the binder stays, since the window was not
// made narrower; narrowed afterwards, it goes.
TEST(NarrowWindowRulesTest, APaneThatOpensHidesNoPanelOnlyNarrowingDoes)
{
    // The inspector is switched off so that an empty set of actions speaks for the binder alone.
    NarrowWindowState state;
    NarrowWindowInputs inputs = sizedProject();
    inputs.inspectorShown = false;
    NarrowWindowRules::windowWidthSettled(1024, inputs, state);
    inputs.showPreview = true;
    inputs.hasSplit = true; // threshold 1400, and the split widened the window
    // 1190 is below the new threshold of 800 + 280 + 320 = 1400, yet it is wider than the last
    // 1024. A rule that compared only the width with the threshold would collapse the binder just
    // as the writer opened a pane.
    EXPECT_EQ(NarrowWindowRules::windowWidthSettled(1190, inputs, state), NarrowWindowActions{});
    EXPECT_FALSE(state.autoCollapsedBinder);
    // Made wide enough and then narrower again: now it hides.
    NarrowWindowRules::windowWidthSettled(1500, inputs, state);
    // From 1500 down to 1300 crosses 1400, with the same panes open as before.
    EXPECT_TRUE(NarrowWindowRules::windowWidthSettled(1300, inputs, state).collapseBinder);
    inputs.binderShown = false;
    EXPECT_TRUE(NarrowWindowRules::windowWidthSettled(1450, inputs, state).expandBinder);
}

// Each round switches off one condition and leaves the other two in order: first automatic hiding,
// then the project being more than a single file, then the window having its size. Any one of them
// is enough to stop the rules.
TEST(NarrowWindowRulesTest, NothingMovesUnlessTheRulesApply)
{
    for (int which = 0; which < 3; ++which) {
        NarrowWindowInputs inputs = sizedProject();
        inputs.autoHidePanels = which != 0;
        inputs.isSingleFile = which == 1;
        inputs.windowSized = which != 2;
        NarrowWindowState state;
        EXPECT_EQ(NarrowWindowRules::windowWidthSettled(500, inputs, state), NarrowWindowActions{});
        // Not even the opening width is recorded. The first width that arrives once the rules
        // apply is therefore still treated as the one the window opened at, and hides nothing.
        EXPECT_EQ(state, NarrowWindowState{});
    }
}

// A settled sidebar width has three outcomes: collapse, store, or neither. 150 collapses, 180 to
// 420 is stored with both ends included, and 175 and 500 are left alone so that an out-of-range
// width never replaces the stored one.
TEST(NarrowWindowRulesTest, ASidebarDraggedNarrowCollapsesAndAWidthInRangeIsStored)
{
    // A width of 1 is not read as a narrow drag, although it is smaller than the 150 that
    // collapses the binder.
    const struct {
        double width;
        bool collapse, store;
    } cases[] = {{150, true, false}, {175, false, false}, {180, false, true}, {300, false, true},
                 {420, false, true}, {500, false, false}, {1, false, false}};
    for (const auto &c : cases) {
        NarrowWindowState state;
        const NarrowWindowActions actions = NarrowWindowRules::sidebarWidthSettled(c.width, sizedProject(), state);
        EXPECT_EQ(actions.collapseBinder, c.collapse) << c.width;
        EXPECT_EQ(actions.storeBinderWidth, c.store) << c.width;
    }
    // A stored width that is too small is replaced by the standard 230 and not raised to the
    // lowest width a drag can store, which is 180 at most.
    EXPECT_EQ(WindowWidths::binderStartWidth(120), 230);
    EXPECT_EQ(WindowWidths::binderStartWidth(300), 300);
}

// Spaces and tabs at the ends don't count towards the two characters, but a newline does: "a\n"
// has two. Trimming with QString::trimmed would remove the newline as well and change that answer.
TEST(SidebarRulesTest, SearchResultsReplaceTheBinderFromTwoCharacters)
{
    EXPECT_FALSE(SidebarRules::showsSearchResults(QStringLiteral("  a\t ")));
    EXPECT_TRUE(SidebarRules::showsSearchResults(QStringLiteral(" ab ")));
    EXPECT_TRUE(SidebarRules::showsSearchResults(QStringLiteral("a\n")));
    EXPECT_FALSE(SidebarRules::showsSearchResults(QString()));
}

// The key under which pane weights are stored comes from the set's fields, while weights and
// minimum widths follow from the panes that are really shown. The two can disagree, as the last
// case shows.
TEST(EditorPaneSetTest, EachCombinationHasItsOwnKeyAndStartingWeights)
{
    EditorPaneSet set;
    set.previewAvailable = true;
    // previewAvailable only permits a preview; without showPreview neither the key nor the panes
    // change.
    EXPECT_EQ(set.weightsKey(), QStringLiteral("editor-false-false-false-false"));
    EXPECT_EQ(set.initialWeights(std::nullopt), QList<double>{1});

    set.showPreview = true;
    EXPECT_EQ(set.weightsKey(), QStringLiteral("editor-true-false-false-false"));
    // Beside a preview the editor starts with two thirds of the width, while editor, split and
    // third pane start equal.
    EXPECT_EQ(set.initialWeights(std::nullopt), (QList<double>{2, 1}));
    EXPECT_EQ(set.minimumWidths(), (QList<double>{320, 280}));
    // Stored weights count only for exactly as many panes.
    EXPECT_EQ(set.initialWeights(QList<double>{1, 1, 1}), (QList<double>{2, 1}));
    // Two weights for two panes are taken as stored. Three weights for the same two panes would
    // leave one over, so the starting weights are used for those instead.
    EXPECT_EQ(set.initialWeights(QList<double>{3, 1}), (QList<double>{3, 1}));

    // showPreview is still on, but a preview in its own window takes no room in this row, so the
    // editor is left alone.
    set.previewInWindow = true;
    EXPECT_EQ(set.panes(), QList<EditorPaneKind>{EditorPaneKind::editor});

    EditorPaneSet split;
    split.splitDocID = QUuid::createUuid();
    split.thirdDocID = QUuid::createUuid();
    EXPECT_EQ(split.panes(), (QList<EditorPaneKind>{EditorPaneKind::editor, EditorPaneKind::split,
                                                    EditorPaneKind::third}));
    EXPECT_EQ(split.initialWeights(std::nullopt), (QList<double>{1, 1, 1}));
    // A third document without a split gives no pane.
    EditorPaneSet third;
    third.thirdDocID = QUuid::createUuid();
    EXPECT_EQ(third.panes(), QList<EditorPaneKind>{EditorPaneKind::editor});
    // One pane is shown, yet the key says that a third document is set, so this case has an entry
    // of its own, separate from the plain editor's.
    EXPECT_EQ(third.weightsKey(), QStringLiteral("editor-false-false-false-true"));
}

// The flags say what the writer wants, and the panels are tried in a fixed order. One that a
// single file can't have, or whose view isn't offered, is passed over and the next wanted one is
// tried, so a wish that can't be met doesn't leave the column empty while another can.
TEST(RightPanelChoiceTest, TheFirstWantedPanelThatIsOfferedIsShown)
{
    const QList<RightPanel> all{RightPanel::inspector, RightPanel::assistant, RightPanel::journal, RightPanel::review,
                                RightPanel::bibliography};
    const struct {
        const char *name;
        // The values in the braces stand for binder, inspector, assistant, journal, review and
        // bibliography, in that order. They are set by position, so a field added in the middle of
        // PanelFlags would quietly shift each of these rows.
        PanelFlags flags;
        bool singleFile;
        QList<RightPanel> available;
        std::optional<RightPanel> shown;
    } cases[] = {
        {"inspector before review", {false, true, false, false, true, false}, false, all, RightPanel::inspector},
        {"review alone", {false, false, false, false, true, false}, false, all, RightPanel::review},
        {"single file skips journal", {false, false, false, true, true, false}, true, all, RightPanel::review},
        {"single file journal alone", {false, false, false, true, false, false}, true, all, std::nullopt},
        {"single file skips inspector", {false, true, true, false, false, false}, true, all, RightPanel::assistant},
        {"nothing wanted", {}, false, all, std::nullopt},
        {"view not built", {false, true, false, false, false, true}, false, {RightPanel::bibliography},
         RightPanel::bibliography},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RightPanelChoice::shownPanel(c.flags, c.singleFile, c.available), c.shown);
    }
    // The column stays between 260 and 640.
    EXPECT_EQ(RightPanelChoice::clampedWidth(200), 260);
    EXPECT_EQ(RightPanelChoice::clampedWidth(900), 640);
    // NaN compares false with both limits, so an ordinary clamp by comparison could hand it on
    // into the layout. It has to end at a real width, here the lower limit.
    EXPECT_EQ(RightPanelChoice::clampedWidth(std::numeric_limits<double>::quiet_NaN()), 260);
}

// The window shrinks to just the part the editor had, so the text doesn't move on the screen when
// the panels go.
TEST(WindowGeometryTest, TypingFocusKeepsTheEditorWhereItWas)
{
    const PanelFlags panels{true, true, false, false, false, false};
    LayoutWidths widths;
    widths.binderColumnWidth = 250;
    widths.rightPanelWidth = 300;
    EXPECT_EQ(WindowGeometry::typingFocusContentWidth(widths), 480);
    const QRectF frame(100, 50, 1200, 800);
    // The left edge moves past the binder and a divider of 1: 100 + 250 + 1 = 351. The width loses
    // both columns and both dividers: 1200 - 250 - 1 - 300 - 1 = 648.
    EXPECT_EQ(WindowGeometry::typingFocusFrame(frame, std::nullopt, panels, widths), QRectF(351, 50, 648, 800));
    // Clamped into the visible area.
    EXPECT_EQ(WindowGeometry::typingFocusFrame(frame, QRectF(0, 0, 800, 900), panels, widths),
              QRectF(152, 50, 648, 800));
    // A window narrower than the content never grows.
    EXPECT_EQ(WindowGeometry::typingFocusFrame(QRectF(0, 0, 400, 300), std::nullopt, panels, widths).width(), 400);

    // Several panes need the sum of their minimum widths plus 40: 320 + 280 + 40 = 640 with a
    // preview, 320 + 320 + 40 = 680 with a split, 3 × 320 + 40 = 1000 with three. A lone editor
    // gets 480, also when a third document is set without a split. The paired layout needs as much
    // as a split.
    const struct {
        bool preview, split, third, paired;
        double width;
    } contents[] = {{false, false, false, false, 480}, {true, false, false, false, 640}, {false, true, false, false, 680},
                    {false, true, true, false, 1000},  {false, false, true, false, 480},  {false, false, false, true, 680}};
    for (const auto &c : contents) {
        LayoutWidths w;
        w.previewPane = c.preview;
        w.hasSplit = c.split;
        w.hasThird = c.third;
        w.paired = c.paired;
        EXPECT_EQ(WindowGeometry::typingFocusContentWidth(w), c.width);
    }
}

// fittedFrame gives no frame when the panes already fit, so the caller can tell "leave the window
// alone" from a new frame.
TEST(WindowGeometryTest, OpeningPanesWidensTheWindowOnlyWhenNeeded)
{
    const QRectF screen(0, 0, 1600, 1000);
    LayoutWidths widths;
    widths.binderColumnShown = false;
    widths.hasSplit = true;
    const PanelFlags none;
    // 320 + 320 + 40 = 680 fits in 700.
    EXPECT_FALSE(WindowGeometry::fittedFrame(QRectF(100, 0, 700, 600), screen, none, widths));
    widths.hasThird = true;
    // Three panes need 3 × 320 + 40 = 1000. From x = 100 that ends at 1100, inside the 1600 of the
    // screen, so only the width changes.
    EXPECT_EQ(WindowGeometry::fittedFrame(QRectF(100, 0, 700, 600), screen, none, widths),
              QRectF(100, 0, 1000, 600));
    // Near the right edge the window moves left; never past the visible width.
    EXPECT_EQ(WindowGeometry::fittedFrame(QRectF(900, 0, 700, 600), screen, none, widths), QRectF(600, 0, 1000, 600));
    // Here the 1000 doesn't fit at all, and the window stops at the 900 that can be seen. In the
    // case before it the width fits but the place doesn't: 900 + 1000 passes 1600, so x becomes
    // 600.
    EXPECT_EQ(WindowGeometry::fittedFrame(QRectF(0, 0, 700, 600), QRectF(0, 0, 900, 1000), none, widths),
              QRectF(0, 0, 900, 600));
}

TEST(WindowGeometryTest, TheFloatingReferencesSitAtTheWindowsTopRight)
{
    // The panel sits 24 in from the right edge and 64 below the top: 100 + 1200 - 330 - 24 = 946
    // and 50 + 64 = 114.
    EXPECT_EQ(WindowGeometry::floatingPanelOrigin(QRectF(100, 50, 1200, 800), QSizeF(330, 480)), QPointF(946, 114));
    // A window narrower than the panel puts it further left, never clamped.
    EXPECT_EQ(WindowGeometry::floatingPanelOrigin(QRectF(0, 0, 300, 400), QSizeF(330, 480)), QPointF(-54, 64));
}

// stored() and current() read the same setting but treat text they don't know differently, so one
// can't stand in for the other.
TEST(FormatBarPlacementTest, AStoredPlacementElseTheOlderSwitch)
{
    Preferences prefs{QString()};
    EXPECT_EQ(FormatBarPlacements::stored(prefs), FormatBarPlacement::none);
    prefs.setBool(QStringLiteral("showFormatBar"), true);
    EXPECT_EQ(FormatBarPlacements::stored(prefs), FormatBarPlacement::above);
    EXPECT_EQ(FormatBarPlacements::current(prefs, FormatBarPlacements::stored(prefs)), FormatBarPlacement::above);
    prefs.setString(QStringLiteral("formatBarPlacement"), QStringLiteral("below"));
    // showFormatBar is still true here, which alone would mean above; a placement that can be read
    // wins over it.
    EXPECT_EQ(FormatBarPlacements::stored(prefs), FormatBarPlacement::below);
    // A text that names no place: the older switch decides the default, but
    // the live reading shows no bar.
    prefs.setString(QStringLiteral("formatBarPlacement"), QStringLiteral("middle"));
    EXPECT_EQ(FormatBarPlacements::stored(prefs), FormatBarPlacement::above);
    // The second argument is a default for when no placement is stored. "middle" is stored, though
    // not a place, so the default of above isn't used.
    EXPECT_EQ(FormatBarPlacements::current(prefs, FormatBarPlacement::above), FormatBarPlacement::none);

    const auto item = [](const QString &fileName, bool resource) {
        BinderItem made;
        made.fileName = fileName;
        made.isResource = resource;
        return made;
    };
    EXPECT_TRUE(FormatBarPlacements::showsFor(item(QStringLiteral("a.md"), false)));
    EXPECT_FALSE(FormatBarPlacements::showsFor(item(QStringLiteral("refs.bib"), false)));
    // The file name alone would pass, as the first check shows; being a resource is enough to
    // refuse the bar.
    EXPECT_FALSE(FormatBarPlacements::showsFor(item(QStringLiteral("a.md"), true)));
}

// Title, heading flag and badges are read from the item independently, so each row checks them
// together for one item.
TEST(DocumentHeaderRulesTest, SectionTypesAndHeadingFlagsGiveTheBadges)
{
    using DocumentHeaderRules::BadgeTone;
    const auto item = [](const QString &title, const QString &sectionType, bool unnumbered, bool unlisted) {
        BinderItem made;
        made.title = title;
        made.fileName = QStringLiteral("a.md");
        made.sectionType = sectionType;
        made.unnumberedHeading = unnumbered;
        made.unlistedHeading = unlisted;
        return made;
    };
    // The badges come in a fixed order: section type, then unnumbered, then unlisted. Only a
    // section type without a heading gets a badge, written in capitals whatever its stored case
    // ("container" becomes "CONTAINER"); an empty type and "Heading" give none.
    const struct {
        BinderItem item;
        bool noHeading;
        QString title;
        QList<DocumentHeaderRules::Badge> badges;
    } cases[] = {
        {item(QStringLiteral("Opening"), QString(), false, false), false, QStringLiteral("Opening"), {}},
        {item(QStringLiteral("Opening"), QStringLiteral("Heading"), false, false), false, QStringLiteral("Opening"), {}},
        {item(QStringLiteral("Body"), QStringLiteral("Text"), false, false), true, QStringLiteral("Body"),
         {{QStringLiteral("TEXT · NO HEADING"), BadgeTone::secondary}}},
        {item(QStringLiteral("Part"), QStringLiteral("container"), true, true), true, QStringLiteral("Part"),
         {{QStringLiteral("CONTAINER · NO HEADING"), BadgeTone::secondary},
          {QStringLiteral("UNNUMBERED"), BadgeTone::orange},
          {QStringLiteral("UNLISTED"), BadgeTone::purple}}},
        {item(QStringLiteral("Preface"), QString(), false, true), false, QStringLiteral("Preface"),
         {{QStringLiteral("UNLISTED"), BadgeTone::purple}}},
        // Untitled documents keep a blank line to double-click.
        {item(QStringLiteral("Untitled"), QString(), false, false), false, QStringLiteral(" "), {}},
        {item(QStringLiteral("  "), QString(), false, false), false, QStringLiteral(" "), {}},
        {item(QString(), QString(), false, false), false, QStringLiteral(" "), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.item.title + u'/' + c.item.sectionType).toStdString());
        EXPECT_EQ(DocumentHeaderRules::hasNoHeading(c.item), c.noHeading);
        EXPECT_EQ(DocumentHeaderRules::shownTitle(c.item, BinderItem()), c.title);
        EXPECT_EQ(DocumentHeaderRules::badges(c.item), c.badges);
    }
    EXPECT_DOUBLE_EQ(DocumentHeaderRules::titleSize(10), 14);
    EXPECT_DOUBLE_EQ(DocumentHeaderRules::titleSize(20), 23);
    EXPECT_EQ(DocumentHeaderRules::titleHelp(false), QString());
    EXPECT_FALSE(DocumentHeaderRules::titleHelp(true).isEmpty());

    // Either the title or the section type can mark a document as metadata; the next check has an
    // ordinary title and passes on its type alone.
    EXPECT_TRUE(DocumentHeaderRules::showsMetadataStrip(item(QStringLiteral("Metadata"), QString(), false, false)));
    EXPECT_TRUE(DocumentHeaderRules::showsMetadataStrip(item(QStringLiteral("Front"), QStringLiteral("Metadata"), false, false)));
    EXPECT_FALSE(DocumentHeaderRules::showsMetadataStrip(item(QStringLiteral("Prose"), QString(), false, false)));
}

// A location and length that come from outside become a range only if they are whole numbers, lie
// inside the text and don't cut a character in half. Anything else gives no range at all; it isn't
// trimmed to fit.
TEST(EditorRequestsTest, LocationsFromOutsideAreCheckedBeforeTheyTouchTheText)
{
    // Positions count UTF-16 units, so this text is 6 long: the emoji takes units 2 and 3. A range
    // may start or end at 2 or 4, but not at 3.
    const QString text = QStringLiteral("ab\U0001F600cd"); // a surrogate pair at 2..3
    // With the largest 64-bit number as length, 5 + length overflows, so a check that adds the two
    // first can't be relied on. With it as location and a length of 0 nothing overflows, and the
    // location itself has to be found too large.
    const qint64 huge = std::numeric_limits<qint64>::max();
    const struct {
        const char *name;
        // The types matter as well as the values: JSON numbers arrive as doubles, so 1.0 is taken
        // as 1 while 1.5 is refused. The text "1" is refused too, although QVariant could convert
        // it to a number.
        QVariant location, length;
        std::optional<TextRange> range;
    } cases[] = {
        {"inside", 0, 2, TextRange(0, 2)},
        {"whole pair", 2, 2, TextRange(2, 2)},
        {"to the end", 6, 0, TextRange(6, 0)},
        {"from JSON", 1.0, 1.0, TextRange(1, 1)},
        {"negative location", -1, 2, std::nullopt},
        {"negative length", 1, -1, std::nullopt},
        {"past the end", 4, 3, std::nullopt},
        {"sum overflows", qint64(5), huge, std::nullopt},
        {"huge location", huge, qint64(1), std::nullopt},
        {"not-found marker", huge, qint64(0), std::nullopt},
        {"starts inside the pair", 3, 1, std::nullopt},
        {"ends inside the pair", 1, 2, std::nullopt},
        {"location as text", QStringLiteral("1"), 1, std::nullopt},
        {"fraction", 1.5, 1, std::nullopt},
        {"missing length", 1, QVariant(), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // For the last case the length is left out of the map altogether, which tests a missing
        // key and not a key with an empty value.
        QVariantMap payload{{QStringLiteral("location"), c.location}};
        if (c.length.isValid())
            payload.insert(QStringLiteral("length"), c.length);
        EXPECT_EQ(EditorRequests::requestedRange(payload, text), c.range);
    }
}

// A required key that is missing or has the wrong type sinks the whole request, while an optional
// one is just left out of the result.
TEST(EditorRequestsTest, PayloadsNeedTheirKeysWithTheRightTypes)
{
    const QString text = QStringLiteral("Hello world");
    QVariantMap comment{{QStringLiteral("location"), 6}, {QStringLiteral("length"), 5}, {QStringLiteral("body"), "Hm"}};
    const auto parsed = EditorRequests::commentRequest(comment, text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->range, TextRange(6, 5));
    // QVariant would readily turn 3 into the text "3", so the type has to be checked before the
    // value is converted.
    comment.insert(QStringLiteral("body"), 3);
    EXPECT_FALSE(EditorRequests::commentRequest(comment, text));
    EXPECT_FALSE(EditorRequests::commentRequest(QStringLiteral("text"), text));

    const QVariantMap suggestion{{QStringLiteral("location"), 0}, {QStringLiteral("length"), 5},
                                 {QStringLiteral("replacement"), "Hi"}, {QStringLiteral("author"), 7}};
    const auto suggested = EditorRequests::suggestionRequest(suggestion, text);
    ASSERT_TRUE(suggested);
    // The quote isn't in the payload. It is cut from the document at location 0 and length 5, so
    // it matches the text as it stood when the request was read.
    EXPECT_EQ(suggested->quote, QStringLiteral("Hello"));
    // The author 7 isn't text, and as the author is optional the suggestion goes through without
    // one.
    EXPECT_FALSE(suggested->author);

    const QUuid doc = QUuid::createUuid();
    const QString docText = doc.toString(QUuid::WithoutBraces);
    const QVariantMap info{{QStringLiteral("suffix"), "rest"}};
    // A split needs the id of the document that is open and a suffix. The title may be missing and
    // is then empty, but a different id or a payload without the suffix gives no request.
    const auto split = EditorRequests::splitRequest(docText, info, doc);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->title, QString());
    EXPECT_FALSE(EditorRequests::splitRequest(QUuid::createUuid().toString(QUuid::WithoutBraces), info, doc));
    EXPECT_FALSE(EditorRequests::splitRequest(docText, {}, doc));
}

// applySettings is run twice on the same inputs, so the second run also has to replace what the
// first one left, such as the third style category.
TEST(EditorConfigurationTest, SettingsBecomeTheEditorsInputs)
{
    Preferences prefs{QString()};
    EditorInputs inputs;
    EditorConfiguration::applySettings(prefs, inputs);
    EXPECT_EQ(inputs.focusMode, FocusMode::off);
    EXPECT_EQ(inputs.styleCategories,
              (QSet<QString>{QStringLiteral("fillers"), QStringLiteral("cliches"), QStringLiteral("redundancies")}));
    EXPECT_FALSE(inputs.hidesTrackChanges);
    EXPECT_EQ(inputs.fontSize, 16);

    prefs.setString(QStringLiteral("focusMode"), QStringLiteral("sentence"));
    prefs.setString(QStringLiteral("markupMode"), QStringLiteral("simple"));
    // A zoom of 5 is beyond the limit, so the size becomes 16 × 2 = 32 and not 80.
    prefs.setDouble(QStringLiteral("editorZoom"), 5);
    // The empty part between the two commas must not become a category of its own.
    prefs.setString(QStringLiteral("styleCheckCategories"), QStringLiteral("fillers,,cliches"));
    prefs.setString(QStringLiteral("markupReveal"), QStringLiteral("Span"));
    EditorConfiguration::applySettings(prefs, inputs);
    EXPECT_EQ(inputs.focusMode, FocusMode::sentence);
    EXPECT_TRUE(inputs.hidesTrackChanges);
    EXPECT_TRUE(inputs.hidesDeletions);
    EXPECT_EQ(inputs.fontSize, 32); // zoom held at 2
    EXPECT_EQ(inputs.styleCategories, (QSet<QString>{QStringLiteral("fillers"), QStringLiteral("cliches")}));
    // "Span" with a capital isn't recognised and gives the paragraph setting. The focus mode read
    // just below is as strict, and falls back to off.
    EXPECT_EQ(inputs.reveal, MarkupScanner::Reveal::paragraph);
    EXPECT_EQ(EditorConfiguration::focusModeFromRaw(QStringLiteral("Paragraph")), FocusMode::off);
}

// ---- The typing-focus layout ---------------------------------------------

class FakeWindow final : public TypingFocusHost {
public:
    // These fields are what the window reports to the layout, and the setters further down write
    // into the same ones. What the layout changes is therefore what it reads next, as with a real
    // window.
    bool setting = true;
    bool quiet = true;
    bool fullScreen = false;
    bool placeable = true;
    QRectF frame{100, 50, 1200, 800};
    PanelFlags flags{true, true, false, false, false, false};
    bool active = false;
    std::optional<QPointF> anchor;
    // Counted because comparing frames can't show a call that set the same frame again.
    int frameChanges = 0;

    bool settingOn() const override { return setting; }
    bool typingQuietly() const override { return quiet; }
    bool canvasComposition() const override { return false; }
    bool hasWindow() const override { return true; }
    bool isFullScreen() const override { return fullScreen; }
    bool canPlaceWindow() const override { return placeable; }
    QRectF windowFrame() const override { return frame; }
    // No visible area means the typing frame isn't clamped, so the tests can expect the plain 351
    // and 648.
    std::optional<QRectF> visibleArea() const override { return std::nullopt; }
    QPointF pointer() const override { return {10, 10}; }
    PanelFlags panels() const override { return flags; }
    LayoutWidths widths() const override
    {
        // The same column widths as in the geometry test above, so the frame expected here is the
        // one worked out there.
        LayoutWidths widths;
        widths.binderColumnWidth = 250;
        widths.rightPanelWidth = 300;
        return widths;
    }
    void setPanels(const PanelFlags &panels) override { flags = panels; }
    void setWindowFrame(const QRectF &to, bool) override
    {
        frame = to;
        ++frameChanges;
    }
    void setLayoutActive(bool on) override { active = on; }
    void setPointerAnchor(const std::optional<QPointF> &point) override { anchor = point; }
};

// The layout goes from normal to focused to restoring and back to normal. Panels change at once in
// both directions, while the window frame changes only when the deferred step fires, so each half
// can be interrupted by the other.
TEST(TypingFocusLayoutTest, PanelsClearWhileTypingAndTheFirstFrameComesBack)
{
    FakeWindow window;
    auto owned = std::make_unique<ManualDeferredStep>();
    // The reference is taken before the pointer is moved into the layout. The move hands over
    // ownership but leaves the object where it is, so the test can fire the step as long as the
    // layout lives.
    ManualDeferredStep &step = *owned;
    TypingFocusLayout layout(window, std::move(owned));
    const QRectF original = window.frame;

    layout.begin();
    EXPECT_EQ(layout.phase(), TypingFocusLayout::Phase::focused);
    EXPECT_TRUE(window.active);
    EXPECT_EQ(window.flags, PanelFlags{});
    EXPECT_EQ(window.anchor, QPointF(10, 10));
    EXPECT_EQ(window.frame, original); // the resize waits for the settle delay
    step.fire();
    EXPECT_EQ(window.frame, QRectF(351, 50, 648, 800));

    // The pointer moved; typing resumes before the restore ran.
    window.quiet = false;
    // With true the restore is spread out: the panels are back already, while the frame is still
    // the narrow one until the step fires.
    layout.end(true);
    EXPECT_EQ(layout.phase(), TypingFocusLayout::Phase::restoring);
    EXPECT_TRUE(window.flags.binder && window.flags.inspector);
    window.quiet = true;
    layout.begin();
    EXPECT_EQ(layout.phase(), TypingFocusLayout::Phase::focused);
    EXPECT_EQ(window.flags, PanelFlags{});
    // At this moment the window is still 648 wide. Had the second begin taken a new snapshot, that
    // narrow frame would count as the original and the writer's 1200 would be lost for good.
    EXPECT_EQ(layout.snapshot()->originalFrame, original);
    step.fire();

    window.quiet = false;
    layout.end(true);
    step.fire();
    EXPECT_EQ(layout.phase(), TypingFocusLayout::Phase::normal);
    // Two rounds of typing, one of them interrupted, still end at the frame from before the first.
    EXPECT_EQ(window.frame, original);
    EXPECT_FALSE(window.active);
    EXPECT_FALSE(window.anchor);
    EXPECT_EQ(window.flags, (PanelFlags{true, true, false, false, false, false}));
}

// The layout must stay in its normal phase here without any step being fired, since begin() itself
// has to refuse. With no panel shown there is nothing to clear, so even an allowed layout doesn't
// start.
TEST(TypingFocusLayoutTest, NothingBeginsWithoutTheSettingOrAnythingToClear)
{
    const struct {
        const char *name;
        bool setting, fullScreen;
        PanelFlags flags;
    } cases[] = {{"setting off", false, false, {true, true, false, false, false, false}},
                 {"full screen", true, true, {true, true, false, false, false, false}},
                 {"nothing shown", true, false, PanelFlags{}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow window;
        window.setting = c.setting;
        window.fullScreen = c.fullScreen;
        window.flags = c.flags;
        TypingFocusLayout layout(window, std::make_unique<ManualDeferredStep>());
        layout.begin();
        EXPECT_EQ(layout.phase(), TypingFocusLayout::Phase::normal);
        EXPECT_FALSE(window.active);
    }
}

// Wayland doesn't let an application place its own top-level windows, so the frame half of the
// layout is skipped and the panel half works as usual.
TEST(TypingFocusLayoutTest, WithoutWindowPlacementOnlyThePanelsClear)
{
    FakeWindow window;
    window.placeable = false; // Wayland
    auto owned = std::make_unique<ManualDeferredStep>();
    ManualDeferredStep &step = *owned;
    TypingFocusLayout layout(window, std::move(owned));
    layout.begin();
    // Fired so that the moment when the frame would be changed has really passed; otherwise the
    // count of zero at the end would prove nothing.
    step.fire();
    EXPECT_EQ(window.flags, PanelFlags{});
    // Closing the window restores at once, without waiting.
    layout.end(false);
    // With false there is no restoring phase and no second fire: a window that is closing can't
    // wait for a delayed step.
    EXPECT_EQ(layout.phase(), TypingFocusLayout::Phase::normal);
    EXPECT_EQ(window.frameChanges, 0);
    EXPECT_TRUE(window.flags.binder);
}

} // namespace
} // namespace velto::testing
