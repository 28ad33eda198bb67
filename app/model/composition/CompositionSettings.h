#pragma once

#include <QList>
#include <QString>

namespace velto {

class Preferences;

// The writing room's own settings and the rules its settings menu follows.
// The room keeps only its text size, zoom, full-screen choice and backdrop;
// every other switch it offers is the ordinary editor's own preference, so
// a change made in the room holds everywhere. Every reader reads the store
// afresh and turns a missing or mistyped value into the default.
namespace CompositionSettings {

namespace Keys {
inline constexpr auto fontSize = "compositionFontSize";            // 0: not set; 9 to 36
inline constexpr auto zoom = "compositionZoom";                    // 1.0
inline constexpr auto fullScreen = "compositionFullScreen";        // true
inline constexpr auto paper = "compositionPaper";                  // "system"
inline constexpr auto grain = "compositionGrain";                  // false
inline constexpr auto backgroundPath = "compositionBackgroundPath"; // "": none
inline constexpr auto backgroundFrosted = "compositionBackgroundFrosted"; // false
inline constexpr auto editorFontSize = "editorFontSize";
inline constexpr auto appearance = "appearance";
inline constexpr auto hideMarkup = "hideMarkup";
inline constexpr auto renderCitations = "renderCitations";
inline constexpr auto renderMath = "renderMath";
inline constexpr auto typewriterScrolling = "typewriterScrolling";
inline constexpr auto focusMode = "focusMode";
inline constexpr auto styleCheck = "styleCheck";
} // namespace Keys

QString key(const char *name);

// The room's text size: its own while it lies within 9 to 36, otherwise
// the editor's as stored (16 when unset).
double effectiveFontSize(const Preferences &prefs);
// "compositionZoom" when finite and above 0, clamped to 0.5-2; else 1.
double zoomFactor(const Preferences &prefs);
// "Larger Text" and "Smaller Text": one point from the effective size,
// stored within 9 to 36.
void largerText(Preferences &prefs);
void smallerText(Preferences &prefs);

bool fullScreen(const Preferences &prefs);
void setFullScreen(Preferences &prefs, bool on);
bool grain(const Preferences &prefs);
QString backgroundPath(const Preferences &prefs);
bool backgroundFrosted(const Preferences &prefs);

// The focus modes and appearances the menu offers, as (title, stored value)
// in menu order; a stored value that names none shows as the first.
struct Choice {
    QString title;
    QString value;
};
const QList<Choice> &focusChoices();
const QList<Choice> &appearanceChoices();
QString focusMode(const Preferences &prefs);
QString appearance(const Preferences &prefs);

// The kind of the room's document decides which rendering switches the
// menu offers (a document that no longer exists counts as ordinary).
struct DocumentKind {
    bool bibliography = false;
    bool metadata = false;
    bool typst = false;
};
bool offersHideMarkup(const DocumentKind &kind);
bool offersRenderCitations(const DocumentKind &kind);
bool offersRenderMath(const DocumentKind &kind);

} // namespace CompositionSettings

} // namespace velto
