#pragma once

#include <QString>

namespace velto {

class Preferences;

// The window's own settings, read live from the preferences with their
// defaults (a mistyped value reads as the default).
namespace WindowSettings {

namespace Keys {
inline constexpr auto previewInWindow = "previewInWindow";
inline constexpr auto aiEnabled = "aiEnabled";
inline constexpr auto autoHidePanels = "autoHidePanels";
inline constexpr auto focusEditorLayoutWhileTyping = "focusEditorLayoutWhileTyping";
inline constexpr auto typewriter = "typewriterScrolling";
inline constexpr auto focusMode = "focusMode";
inline constexpr auto posHighlight = "posHighlight";
inline constexpr auto hideMarkup = "hideMarkup";
inline constexpr auto markupReveal = "markupReveal";
inline constexpr auto renderImages = "renderImages";
inline constexpr auto renderCitations = "renderCitations";
inline constexpr auto renderMath = "renderMath";
inline constexpr auto styleCheck = "styleCheck";
inline constexpr auto styleCheckCategories = "styleCheckCategories";
inline constexpr auto styleCheckCustomTerms = "styleCheckCustomTerms";
inline constexpr auto showRemoteCursors = "showRemoteCursors";
inline constexpr auto showRemoteSelections = "showRemoteSelections";
inline constexpr auto scriveningsForDocuments = "scriveningsForDocuments";
} // namespace Keys

// A flag or a text under `key`; a missing or mistyped value reads as the fallback.
bool flag(const Preferences &prefs, const char *key, bool fallback);
QString text(const Preferences &prefs, const char *key, const QString &fallback);

bool previewInWindow(const Preferences &prefs);
bool aiEnabled(const Preferences &prefs);
bool autoHidePanels(const Preferences &prefs);
bool focusEditorLayoutWhileTyping(const Preferences &prefs);
// A selected document with child documents is edited together with them.
bool scriveningsForDocuments(const Preferences &prefs);

} // namespace WindowSettings

} // namespace velto
