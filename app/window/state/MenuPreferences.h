#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class Preferences;

// The stored preferences that menu items switch, as plain rules over the
// preference store: zoom and text-size steps, parts-of-speech highlighting,
// the style check's categories, focused writing and the format bar.
namespace MenuPreferences {

namespace Keys {
inline constexpr auto typewriterScrolling = "typewriterScrolling";
inline constexpr auto focusMode = "focusMode";
inline constexpr auto posHighlight = "posHighlight";
inline constexpr auto posHighlightLast = "posHighlightLast";
inline constexpr auto styleCheck = "styleCheck";
inline constexpr auto styleCheckCategories = "styleCheckCategories";
inline constexpr auto aiEnabled = "aiEnabled";
inline constexpr auto readAloudRate = "readAloudRate";
inline constexpr auto previewInWindow = "previewInWindow";
inline constexpr auto corkboardArrange = "corkboardArrange";
inline constexpr auto formatBarPlacement = "formatBarPlacement";
inline constexpr auto restoreBinder = "restoreBinder";
inline constexpr auto restoreInspector = "restoreInspector";
inline constexpr auto markupMode = "markupMode";
} // namespace Keys

// Zoom factors, ascending.
inline constexpr double zoomLadder[] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};

// A stored factor as the steps read it: not finite or not positive is 1,
// then clamped to 0.5-2.
double normalisedZoom(std::optional<double> stored);
// The next factor up or down the ladder from a stored one; a factor between
// two steps snaps to the next step in that direction.
double zoomInFrom(std::optional<double> stored);
double zoomOutFrom(std::optional<double> stored);

// The text size a step starts from and the size it stores, within 9-36.
double steppedTextSize(double start, double delta);
// The editor size a step starts from: the stored one within 9-36, else 16.
double effectiveEditorSize(std::optional<double> stored);
// The composition size: its own within 9-36, else the editor's within 9-36,
// else 16.
double effectiveCompositionSize(std::optional<double> composition, std::optional<double> editor);

// Steps the editor size, or the composition size in composition mode.
void adjustTextSize(Preferences &prefs, double delta, bool composition);
void resetTextSize(Preferences &prefs, bool composition);
// Steps the zoom of the window's mode: the composition room's own while the
// window shows the room, else the editor's.
void zoomIn(Preferences &prefs, bool composition = false);
void zoomOut(Preferences &prefs, bool composition = false);
void actualSize(Preferences &prefs, bool composition = false);

// Parts-of-speech classes in their fixed order, and the style check's
// categories in theirs.
const QStringList &posClasses();
const QStringList &styleCategories();
// The set in a stored list ("off" and empty are none), and the stored form
// of a set (fixed order, comma-separated).
QStringList setFromRaw(const QString &raw, const QStringList &order);
QString rawFromSet(const QStringList &set, const QStringList &order);

bool posHighlightOn(const Preferences &prefs);
// Off remembers the classes; on restores them, or nouns and verbs.
void setPosHighlight(Preferences &prefs, bool on);
bool posClassOn(const Preferences &prefs, const QString &posClass);
// The last class switched off stores "off".
void setPosClass(Preferences &prefs, const QString &posClass, bool on);
bool styleCategoryOn(const Preferences &prefs, const QString &category);
// The last category switched off stores the empty list.
void setStyleCategory(Preferences &prefs, const QString &category, bool on);

// Typewriter scrolling together with a focus mode.
bool focusedWriting(const Preferences &prefs);
void setFocusedWriting(Preferences &prefs, bool on);

// "above", "below" or "none"; missing or unknown reads as "above".
QString formatBarPlacement(const Preferences &prefs);
void setFormatBarShown(Preferences &prefs, bool shown);

} // namespace MenuPreferences

} // namespace velto
