/*
 * Stored JSON values are written under preference keys and read back through the EditorPreferences
 * functions, which settle what the editor uses. A value of the wrong type gives the default; a
 * number out of range gives the default for some settings and the nearest bound for others, and
 * the tables below pin which. Sizes, spacing and column width are then derived from several
 * settings together. The last tests check palette colours per appearance and the fingerprint
 * string that joins the style settings.
 */
#include "app/editor/EditorInputs.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/rules/Palette.h"
#include "app/model/core/Preferences.h"

#include <QJsonValue>
#include <gtest/gtest.h>
#include <limits>

using namespace velto;
namespace EP = velto::EditorPreferences;

namespace {

// Preferences for one case. Cases build their own, so a key set in one can't reach the next, and
// set returns the store so that writes can be chained.
struct Store {
    Preferences prefs{QString()};
    Store &set(const char *key, const QJsonValue &value)
    {
        prefs.setValue(QString::fromLatin1(key), value);
        return *this;
    }
};

} // namespace

TEST(EditorPreferencesTest, FontSizeAndZoomFallBackToTheirDefaults)
{
    struct Case {
        QJsonValue size;
        double expected;
    };
    // 9 and 36 are accepted, while 8.5 and 36.5 give the default 16 and not the nearest bound. A
    // number stored as text isn't converted.
    for (const Case &c : {Case{QJsonValue(8.5), 16}, Case{9, 9}, Case{36, 36}, Case{36.5, 16}, Case{QJsonValue(), 16},
                          Case{QStringLiteral("20"), 16}}) {
        Store s;
        // A null size stands for a key that was never written.
        if (!c.size.isNull())
            s.set(EP::Keys::editorFontSize, c.size);
        EXPECT_EQ(EP::editorFontSize(s.prefs), c.expected) << c.size.toVariant().toString().toStdString();
    }
    struct Zoom {
        QJsonValue stored;
        double expected;
    };
    // Zoom treats bad values in two ways: 0 and -1 count as unset and give 1, while a positive
    // factor is clamped, 0.3 up to 0.5 and 3 down to 2.
    for (const Zoom &z : {Zoom{0, 1}, Zoom{-1, 1}, Zoom{0.3, 0.5}, Zoom{3, 2}, Zoom{1.25, 1.25}, Zoom{QJsonValue(), 1}}) {
        Store s;
        if (!z.stored.isNull())
            s.set(EP::Keys::editorZoom, z.stored);
        EXPECT_EQ(EP::editorZoomSetting(s.prefs), z.expected);
    }
}

TEST(EditorPreferencesTest, TheCompositionSizingReadsItsOwnKeys)
{
    const EP::Sizing room = EP::Sizing::composition;
    Store s;
    s.set(EP::Keys::compositionFontSize, 40).set(EP::Keys::editorFontSize, 20).set(EP::Keys::compositionZoom, 1.5);
    EXPECT_EQ(EP::editorFontSize(s.prefs), 20); // an ordinary editor never reads the room's keys
    EXPECT_EQ(EP::editorZoomSetting(s.prefs), 1);
    EXPECT_EQ(EP::editorFontSize(s.prefs, room), 20); // 40 is out of range: the editor rule
    EXPECT_EQ(EP::editorZoomSetting(s.prefs, room), 1.5);
    s.set(EP::Keys::compositionFontSize, 24);
    EXPECT_EQ(EP::editorFontSize(s.prefs, room), 24);
    EXPECT_EQ(EP::editorFontSize(s.prefs), 20);
    // The derived code size takes both the size and the zoom from the room's keys: 24 * 1.5 *
    // 0.875 = 31.5.
    EXPECT_EQ(EP::editorCodeFontSize(s.prefs, room), 24 * 1.5 * 0.875);
    // Writing with the room's sizing must leave the ordinary zoom key absent, or zooming in the
    // room would zoom other editors too.
    EP::setEditorZoom(1.2345, s.prefs, room);
    EXPECT_EQ(s.prefs.doubleValue(QStringLiteral("compositionZoom")), 1.23);
    EXPECT_FALSE(s.prefs.contains(QStringLiteral("editorZoom")));
}

TEST(EditorPreferencesTest, StoredZoomIsClampedAndRounded)
{
    struct Case {
        double factor;
        double stored;
    };
    // Infinity and NaN can't be clamped to a meaningful zoom, so they store 1. The double nearest
    // 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    for (const Case &c : {Case{1.2345, 1.23}, Case{5, 2}, Case{0.2, 0.5}, Case{std::numeric_limits<double>::infinity(), 1},
                          Case{std::nan(""), 1}, Case{1.005, 1.0}}) {
        Store s;
        EP::setEditorZoom(c.factor, s.prefs);
        EXPECT_NEAR(s.prefs.doubleValue(QStringLiteral("editorZoom")), c.stored, 0.0051) << c.factor;
    }
}

TEST(EditorPreferencesTest, LineLengthColumnSpacingAndLineHeight)
{
    {
        Store s;
        EXPECT_EQ(EP::lineLengthLimitSetting(s.prefs), 68);
        // Limit times font size times zoom times 0.54: 68 * 16 * 1 * 0.54 = 587.52.
        EXPECT_NEAR(EP::editorColumnWidth(s.prefs), 587.52, 1e-9);
    }
    struct Limit {
        QJsonValue stored;
        int expected;
    };
    // 0 is kept, as it switches the limit off; other whole numbers are clamped to 40 and 120, even
    // -3. Text and fractions aren't whole numbers and give the default 68.
    for (const Limit &l : {Limit{0, 0}, Limit{10, 40}, Limit{500, 120}, Limit{-3, 40}, Limit{QStringLiteral("80"), 68},
                           Limit{70.5, 68}}) {
        Store s;
        s.set(EP::Keys::lineLengthLimit, l.stored);
        EXPECT_EQ(EP::lineLengthLimitSetting(s.prefs), l.expected);
    }
    {
        Store s;
        s.set(EP::Keys::lineLengthLimit, 0);
        // With no limit the column is wider than any view, so callers need no special case when
        // they take the smaller of the two.
        EXPECT_EQ(EP::editorColumnWidth(s.prefs), std::numeric_limits<double>::max());
    }
    {
        // The computed width is held between 360 and 1200: 40 * 9 * 0.5 * 0.54 = 97.2 and 120 * 36
        // * 2 * 0.54 = 4665.6 fall on either side.
        Store s;
        s.set(EP::Keys::lineLengthLimit, 40).set(EP::Keys::editorFontSize, 9).set(EP::Keys::editorZoom, 0.5);
        EXPECT_EQ(EP::editorColumnWidth(s.prefs), 360); // 97.2 raised
        Store t;
        t.set(EP::Keys::lineLengthLimit, 120).set(EP::Keys::editorFontSize, 36).set(EP::Keys::editorZoom, 2);
        EXPECT_EQ(EP::editorColumnWidth(t.prefs), 1200); // 4665.6 lowered
    }
    {
        Store s;
        s.set(EP::Keys::editorZoom, 1.5);
        // Spacing is a share of the zoomed font size: 0.35 * 16 * 1.5 = 8.4.
        EXPECT_NEAR(EP::editorParagraphSpacingPoints(s.prefs), 8.4, 1e-9);
        // 0 is a valid choice and must not be taken for unset; 2 is out of range and gives the
        // default 0.35.
        s.set(EP::Keys::editorParagraphSpacing, 0);
        EXPECT_EQ(EP::editorParagraphSpacingSetting(s.prefs), 0);
        s.set(EP::Keys::editorParagraphSpacing, 2);
        EXPECT_EQ(EP::editorParagraphSpacingSetting(s.prefs), 0.35);
    }
    // 0.9 goes to the default 1.35, not up to 1.0, which is itself accepted.
    for (const auto &[stored, expected] : {std::pair{0.9, 1.35}, std::pair{2.0, 2.0}, std::pair{1.0, 1.0}}) {
        Store s;
        s.set(EP::Keys::editorLineHeight, stored);
        EXPECT_EQ(EP::editorLineHeightSetting(s.prefs), expected);
    }
}

TEST(EditorPreferencesTest, CodeSizeIsNotZoomedWhenSetAndDerivedOtherwise)
{
    Store s;
    s.set(EP::Keys::editorMonoFontSize, 12).set(EP::Keys::editorZoom, 2);
    EXPECT_EQ(EP::editorCodeFontSize(s.prefs), 12);
    Store t;
    // A stored 0 means derive the size from the body text: 16 * 1.5 * 0.875 = 21.
    t.set(EP::Keys::editorMonoFontSize, 0).set(EP::Keys::editorZoom, 1.5);
    EXPECT_EQ(EP::editorCodeFontSize(t.prefs), 21);
}

TEST(EditorPreferencesTest, EnumerationsAndBooleansReadExactValues)
{
    struct Mode {
        QString stored;
        EP::MarkupMode expected;
    };
    // Names match by exact case, so "Simple" is unknown and gives the default, full.
    for (const Mode &m : {Mode{"Simple", EP::MarkupMode::full}, Mode{"clean", EP::MarkupMode::clean},
                          Mode{"simple", EP::MarkupMode::simple}}) {
        Store s;
        s.set(EP::Keys::markupMode, m.stored);
        EXPECT_EQ(EP::markupModeSetting(s.prefs), m.expected);
    }
    Store a;
    a.set(EP::Keys::appearance, QStringLiteral("Dark"));
    EXPECT_EQ(EP::appearanceSetting(a.prefs), EP::AppAppearance::automatic);
    a.set(EP::Keys::appearance, QStringLiteral("dark"));
    EXPECT_EQ(EP::appearanceSetting(a.prefs), EP::AppAppearance::dark);
    EXPECT_EQ(EP::rawValue(EP::AppAppearance::automatic), QStringLiteral("auto"));

    Store b;
    b.set(EP::Keys::spellCheckWhileTyping, QStringLiteral("NO")).set(EP::Keys::renderTablesInline, QStringLiteral("NO"));
    EXPECT_TRUE(EP::spellCheckWhileTypingSetting(b.prefs)); // not a Boolean: unset
    EXPECT_FALSE(EP::renderTablesInlineSetting(b.prefs));   // the defaults' conversion
    b.set(EP::Keys::renderTablesInline, QStringLiteral("yes"));
    EXPECT_TRUE(EP::renderTablesInlineSetting(b.prefs));
    // Nothing is stored here, so these are the defaults.
    Store c;
    EXPECT_TRUE(EP::showHeadingLevelsInGutterSetting(c.prefs));
    EXPECT_FALSE(EP::autoCorrectSpellingSetting(c.prefs));
    EXPECT_FALSE(EP::smartSubstitutionsSetting(c.prefs));
    EXPECT_TRUE(EP::taskFadeSetting(c.prefs));
    EXPECT_TRUE(EP::convertRichTextOnPasteSetting(c.prefs));
}

TEST(EditorPreferencesTest, BodyFontUsesAFamilyOnlyWhenItResolvesToItself)
{
    Store s;
    s.set(EP::Keys::editorFontFamily, QStringLiteral("No Such Family 123"));
    const QFont fallback = EP::editorBodyFont(s.prefs);
    Store t;
    EXPECT_EQ(fallback.family(), EP::editorBodyFont(t.prefs).family());
    s.set(EP::Keys::editorFontFamily, QStringLiteral("DejaVu Sans"));
    // Where the font isn't installed Qt substitutes another, so the expectation holds only if the
    // family resolves to itself.
    if (EP::resolvedFamily(QStringLiteral("DejaVu Sans")) == QLatin1String("DejaVu Sans")) {
        EXPECT_EQ(EP::editorBodyFont(s.prefs).family(), QStringLiteral("DejaVu Sans"));
    }
}

TEST(PaletteTest, EntriesResolvePerAppearance)
{
    using Palette::Appearance;
    using Palette::Role;
    EXPECT_EQ(Palette::color(Role::text, Appearance::light), QColor(26, 26, 26));
    EXPECT_EQ(Palette::color(Role::text, Appearance::dark), QColor(220, 220, 220));
    const QColor faintLight = Palette::color(Role::faint, Appearance::light);
    const QColor faintDark = Palette::color(Role::faint, Appearance::dark);
    EXPECT_NE(faintLight.red(), faintDark.red());
    EXPECT_EQ(faintLight.blue(), 0x8A);
    EXPECT_EQ(faintDark.blue(), 0x8A);
    const QColor selection = Palette::color(Role::selection, Appearance::dark);
    // The integer carries red, green and blue but no alpha, which is checked separately. The
    // tolerance leaves room for alpha held in eight bits, where 64/255 is about 0.251.
    EXPECT_EQ(EP::rgbInteger(selection), 0x29ABF7);
    EXPECT_NEAR(selection.alphaF(), 0.25, 1e-3);
    EXPECT_EQ(Palette::highlightColorForName(QStringLiteral("Blue")), Palette::SystemColor::cyan);
    // Highlight names are case-sensitive too, and an unknown one gives yellow.
    EXPECT_EQ(Palette::highlightColorForName(QStringLiteral("blue")), Palette::SystemColor::yellow);
    EXPECT_EQ(EP::rgbInteger(Qt::white), 0xFFFFFF);
    EXPECT_EQ(EP::rgbInteger(Qt::black), 0);
    // An invalid colour gives the same integer as black, so the two can't be told apart
    // afterwards.
    EXPECT_EQ(EP::rgbInteger(QColor()), 0);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    EXPECT_EQ(Palette::appearanceOf(dark), Appearance::dark);
}

TEST(EditorInputsTest, StyleFingerprintJoinsTheTwelveSettings)
{
    Store s;
    // A setting with no text keeps its place between two bars, so the fields after it don't shift.
    // Unset keys appear as their defaults.
    EXPECT_EQ(styleFingerprint(s.prefs), QStringLiteral("Yellow|true|true|68|1.35|0.35|true|false|false||0|full"));
    s.set(EP::Keys::highlightColor, QStringLiteral("Blue")).set(EP::Keys::editorLineHeight, 1.5);
    // The highlight field holds the stored name, not the colour it resolves to.
    EXPECT_EQ(styleFingerprint(s.prefs), QStringLiteral("Blue|true|true|68|1.5|0.35|true|false|false||0|full"));
}
