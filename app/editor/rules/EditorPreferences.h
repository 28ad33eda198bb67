#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace velto {
class Preferences;
}

// The editor's preferences as values: every reader reads the stored value on
// each call and turns a missing, mistyped or out-of-range value into the
// documented default. Nothing is cached, so a change made in the settings
// takes effect the next time a caller restyles. The composition room's
// editor reads the body size and the zoom from the room's own keys; every
// other editor, in any window, keeps the ordinary ones.
namespace velto::EditorPreferences {

namespace Keys {
inline constexpr auto editorFontSize = "editorFontSize";
inline constexpr auto compositionFontSize = "compositionFontSize";
inline constexpr auto editorZoom = "editorZoom";
inline constexpr auto compositionZoom = "compositionZoom";
inline constexpr auto editorFontFamily = "editorFontFamily";
inline constexpr auto editorMonoFontFamily = "editorMonoFontFamily";
inline constexpr auto editorMonoFontSize = "editorMonoFontSize";
inline constexpr auto editorLineHeight = "editorLineHeight";
inline constexpr auto editorParagraphSpacing = "editorParagraphSpacing";
inline constexpr auto lineLengthLimit = "lineLengthLimit";
inline constexpr auto markupMode = "markupMode";
inline constexpr auto appearance = "appearance";
inline constexpr auto highlightColor = "highlightColor";
inline constexpr auto showHeadingLevelsInGutter = "showHeadingLevelsInGutter";
inline constexpr auto renderTablesInline = "renderTablesInline";
inline constexpr auto convertRichTextOnPaste = "convertRichTextOnPaste";
inline constexpr auto spellCheckWhileTyping = "spellCheckWhileTyping";
inline constexpr auto autoCorrectSpelling = "autoCorrectSpelling";
inline constexpr auto smartSubstitutions = "smartSubstitutions";
inline constexpr auto scrollSyncPreview = "scrollSyncPreview";
inline constexpr auto taskFade = "taskFade";
inline constexpr auto taskStrikethrough = "taskStrikethrough";
inline constexpr auto inlineTagStyle = "inlineTagStyle";
inline constexpr auto editorSpanStyles = "editorSpanStyles";
} // namespace Keys

// How review markup is presented. Raw values are the stored strings.
enum class MarkupMode { full, simple, clean };
QString rawValue(MarkupMode mode);
std::optional<MarkupMode> markupModeFromRawValue(const QString &raw);
QString title(MarkupMode mode);       // "Full Markup", "Simple Markup", "No Markup"
QString shortTitle(MarkupMode mode);  // "Full", "Simple", "None"

// The application's appearance setting.
enum class AppAppearance { automatic, light, dark };
QString rawValue(AppAppearance appearance); // "auto", "light", "dark"
std::optional<AppAppearance> appearanceFromRawValue(const QString &raw);
QString title(AppAppearance appearance);    // "Auto", "Light", "Dark"

// Every reader takes the store to read; the default is the application's.
const Preferences &defaultStore();

// Whose body size and zoom a reader takes: the ordinary editor's, or the
// composition room's ("compositionFontSize" while it holds a size of 9 to
// 36, and "compositionZoom"). Each editor knows which it is.
enum class Sizing { editor, composition };

double editorFontSize(const Preferences &prefs = defaultStore(), Sizing sizing = Sizing::editor);
double editorZoomSetting(const Preferences &prefs = defaultStore(), Sizing sizing = Sizing::editor);
// Stores the factor clamped to 0.5-2 and rounded to two decimals under the
// zoom key of the sizing.
void setEditorZoom(double factor, Preferences &prefs, Sizing sizing = Sizing::editor);
double editorLineHeightSetting(const Preferences &prefs = defaultStore());
double editorParagraphSpacingSetting(const Preferences &prefs = defaultStore());
// Points after each paragraph: the spacing fraction of the zoomed body size.
double editorParagraphSpacingPoints(const Preferences &prefs = defaultStore(), Sizing sizing = Sizing::editor);
int lineLengthLimitSetting(const Preferences &prefs = defaultStore());
// The reading column in points; the largest finite double when unlimited.
double editorColumnWidth(const Preferences &prefs = defaultStore(), Sizing sizing = Sizing::editor);
// The code font size: "editorMonoFontSize" as is when within 9-36, else the
// zoomed body size times 0.875.
double editorCodeFontSize(const Preferences &prefs = defaultStore(), Sizing sizing = Sizing::editor);
MarkupMode markupModeSetting(const Preferences &prefs = defaultStore());
AppAppearance appearanceSetting(const Preferences &prefs = defaultStore());
QString highlightColorName(const Preferences &prefs = defaultStore());
QString inlineTagStyleSetting(const Preferences &prefs = defaultStore());

bool showHeadingLevelsInGutterSetting(const Preferences &prefs = defaultStore());
bool renderTablesInlineSetting(const Preferences &prefs = defaultStore());
bool convertRichTextOnPasteSetting(const Preferences &prefs = defaultStore());
bool spellCheckWhileTypingSetting(const Preferences &prefs = defaultStore());
bool autoCorrectSpellingSetting(const Preferences &prefs = defaultStore());
bool smartSubstitutionsSetting(const Preferences &prefs = defaultStore());
bool scrollSyncPreviewSetting(const Preferences &prefs = defaultStore());
bool taskFadeSetting(const Preferences &prefs = defaultStore());
bool taskStrikethroughSetting(const Preferences &prefs = defaultStore());

// Fonts. The default body font is the system's monospaced font; a family is
// used only when the system resolves it to itself.
QFont editorBodyFont(const Preferences &prefs = defaultStore(), Sizing sizing = Sizing::editor);
QFont editorMonoFont(double pointSize, const Preferences &prefs = defaultStore());
QFont editorCodeFont(const Preferences &prefs = defaultStore(), Sizing sizing = Sizing::editor);
// The font with the installed CJK fallback families appended, so Chinese,
// Japanese and Korean text is drawn from a font that has it.
QFont editorFontWithFallbacks(const QFont &font);
// Sizes in the preferences are device-independent pixels (the points of
// the platform the settings come from); this sets a font to one.
void setEditorSize(QFont &font, double size);

// The family the body font resolves to ("" when the setting is unusable).
QString resolvedFamily(const QString &requested);

// 0xRRGGBB of a colour in sRGB; 0 for an invalid colour. Alpha is ignored.
int rgbInteger(const QColor &color);

} // namespace velto::EditorPreferences
