// The stored preferences the menus step and switch: zoom ladder, text
// sizes, parts-of-speech highlighting, style categories, focused writing
// and the format bar.

#include "app/model/core/Preferences.h"
#include "app/window/state/MenuPreferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velto {
namespace {

using namespace MenuPreferences;

TEST(MenuPreferencesTest, ZoomStepsAlongTheLadder)
{
    // A stored zoom with the step in and the step out expected from it; an unset row shows as -1
    // in a failure message.
    struct Row {
        std::optional<double> stored;
        double in;
        double out;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Between rungs a step goes to the neighbouring one: 1.3 gives 1.5 in and 1.25 out. At or past
    // an end the zoom counts as that end, so 3.0 steps like 2.0 and 0.3 like 0.5. Zero, a negative
    // and NaN step like an unset zoom, from 1.0. 1.0004 counts as the rung 1.0 itself, or stepping
    // out would only reach 1.0 instead of 0.9.
    const Row rows[] = {
        {std::nullopt, 1.1, 0.9}, {1.0, 1.1, 0.9},    {2.0, 2.0, 1.75},  {0.5, 0.6, 0.5}, {3.0, 2.0, 1.75},
        {0.3, 0.6, 0.5},          {1.3, 1.5, 1.25},   {1.25, 1.5, 1.1},  {0.0, 1.1, 0.9}, {-2.0, 1.1, 0.9},
        {nan, 1.1, 0.9},          {1.0004, 1.1, 0.9}, {1.75, 2.0, 1.5},
    };
    for (const Row &row : rows) {
        EXPECT_DOUBLE_EQ(zoomInFrom(row.stored), row.in) << row.stored.value_or(-1);
        EXPECT_DOUBLE_EQ(zoomOutFrom(row.stored), row.out) << row.stored.value_or(-1);
    }
}

TEST(MenuPreferencesTest, TextSizeStepsStayWithinNineToThirtySix)
{
    struct Row {
        std::optional<double> editor;
        double delta;
        double stored;
    };
    // A stored size outside 9 to 36 counts as unset and steps from 16 instead of being pulled to
    // the nearer limit: 40 up gives 17 and 8.9 down gives 15. From a limit itself the step stays
    // put, so 36 up is still 36.
    const Row rows[] = {
        {std::nullopt, 1, 17}, {std::nullopt, -1, 15}, {40, 1, 17}, {36, 1, 36}, {9, -1, 9}, {12, 1, 13}, {8.9, -1, 15},
    };
    for (const Row &row : rows) {
        // Fresh preferences for each row, so that an unset row finds no size left by the row
        // before it.
        Preferences prefs{QString()};
        if (row.editor)
            prefs.setDouble(QStringLiteral("editorFontSize"), *row.editor);
        adjustTextSize(prefs, row.delta, false);
        EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("editorFontSize")), row.stored) << row.editor.value_or(-1);
        EXPECT_FALSE(prefs.contains(QStringLiteral("compositionFontSize")));
    }

    // In composition the composition size steps, starting from the editor's
    // when it has none of its own.
    Preferences prefs{QString()};
    prefs.setDouble(QStringLiteral("editorFontSize"), 20);
    // 50 is out of range, so the composition size counts as missing and the step starts from the
    // editor's 20. Pulling 50 to the limit would give 36 here, not 21.
    prefs.setDouble(QStringLiteral("compositionFontSize"), 50);
    adjustTextSize(prefs, 1, true);
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("compositionFontSize")), 21);
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("editorFontSize")), 20);
    // The reset goes to 16, not to the editor's 20, and leaves the editor's size alone.
    resetTextSize(prefs, true);
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("compositionFontSize")), 16);
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("editorFontSize")), 20);
}

TEST(MenuPreferencesTest, ZoomCommandsWriteTheEditorZoomRounded)
{
    Preferences prefs{QString()};
    zoomIn(prefs);
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("editorZoom")), 1.1);
    // Two steps from 1.1, through 1.0 to 0.9.
    zoomOut(prefs);
    zoomOut(prefs);
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("editorZoom")), 0.9);
    actualSize(prefs);
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("editorZoom")), 1.0);
    // The window that shows the composition room steps the room's zoom.
    zoomIn(prefs, true);
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("compositionZoom")), 1.1);
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("editorZoom")), 1.0);
}

TEST(MenuPreferencesTest, HighlightingRemembersItsClasses)
{
    Preferences prefs{QString()};
    EXPECT_FALSE(posHighlightOn(prefs));
    // With no classes remembered, switching on starts with nouns and verbs.
    setPosHighlight(prefs, true);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("posHighlight")), QStringLiteral("nouns,verbs"));
    setPosClass(prefs, QStringLiteral("adverbs"), true);
    setPosClass(prefs, QStringLiteral("nouns"), false);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("posHighlight")), QStringLiteral("verbs,adverbs"));
    setPosHighlight(prefs, false);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("posHighlight")), QStringLiteral("off"));
    // Switching on again brings back the list that was on before, not the starting pair.
    setPosHighlight(prefs, true);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("posHighlight")), QStringLiteral("verbs,adverbs"));

    // The list shrinks from verbs,adverbs to adverbs; taking the last class away stores off, not
    // an empty list.
    setPosClass(prefs, QStringLiteral("verbs"), false);
    setPosClass(prefs, QStringLiteral("adverbs"), false);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("posHighlight")), QStringLiteral("off"));
    EXPECT_EQ(prefs.stringValue(QStringLiteral("posHighlightLast")), QStringLiteral("verbs,adverbs"))
        << "unchecking classes leaves the remembered list alone";

    EXPECT_TRUE(styleCategoryOn(prefs, QStringLiteral("cliches")));
    // Cliches counts as on while nothing is stored. Switching these three off leaves an empty
    // list, which is kept as empty and not turned into off as the word classes are.
    for (const QString &category : {QStringLiteral("fillers"), QStringLiteral("cliches"), QStringLiteral("redundancies")})
        setStyleCategory(prefs, category, false);
    EXPECT_EQ(prefs.string(QStringLiteral("styleCheckCategories")), QString());
    // Custom is switched on first yet comes last in the stored text: the list has an order of its
    // own, whatever the order of switching.
    setStyleCategory(prefs, QStringLiteral("custom"), true);
    setStyleCategory(prefs, QStringLiteral("echoes"), true);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("styleCheckCategories")), QStringLiteral("echoes,custom"));
}

TEST(MenuPreferencesTest, FocusedWritingAndFormatBar)
{
    Preferences prefs{QString()};
    prefs.setString(QStringLiteral("focusMode"), QStringLiteral("sentence"));
    // A focus mode that is already on is kept, so sentence does not become paragraph.
    setFocusedWriting(prefs, true);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("focusMode")), QStringLiteral("sentence"));
    EXPECT_TRUE(focusedWriting(prefs));
    setFocusedWriting(prefs, false);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("focusMode")), QStringLiteral("off"));
    EXPECT_FALSE(prefs.boolValue(QStringLiteral("typewriterScrolling")));
    // Typewriter scrolling alone, with the focus mode off, does not count as focused writing.
    prefs.setBool(QStringLiteral("typewriterScrolling"), true);
    EXPECT_FALSE(focusedWriting(prefs));
    // Switching off forgot the earlier sentence, so switching on from off gives paragraph.
    setFocusedWriting(prefs, true);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("focusMode")), QStringLiteral("paragraph"));

    prefs.setString(QStringLiteral("formatBarPlacement"), QStringLiteral("below"));
    setFormatBarShown(prefs, true);
    EXPECT_EQ(formatBarPlacement(prefs), QStringLiteral("below"));
    // Showing a bar that is already below keeps it there, but hiding it loses the place, and it
    // returns above.
    setFormatBarShown(prefs, false);
    setFormatBarShown(prefs, true);
    EXPECT_EQ(formatBarPlacement(prefs), QStringLiteral("above"));
}

// The check mark follows the rule the window places the bar by: unset, the
// older switch decides; any unknown text shows no bar.
TEST(MenuPreferencesTest, FormatBarPlacementReadsAsTheWindowPlacesIt)
{
    Preferences prefs{QString()};
    EXPECT_EQ(formatBarPlacement(prefs), QStringLiteral("none"));
    prefs.setBool(QStringLiteral("showFormatBar"), true);
    EXPECT_EQ(formatBarPlacement(prefs), QStringLiteral("above"));
    // The older switch is still true here, yet a stored placement wins over it even when its text
    // is unknown.
    prefs.setString(QStringLiteral("formatBarPlacement"), QStringLiteral("sideways"));
    EXPECT_EQ(formatBarPlacement(prefs), QStringLiteral("none"));
    // An unknown placement counts as hidden, so showing the bar replaces it, where below was kept.
    setFormatBarShown(prefs, true);
    EXPECT_EQ(formatBarPlacement(prefs), QStringLiteral("above"));
}

} // namespace
} // namespace velto
