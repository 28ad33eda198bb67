/*
 * Reads each setting from the preferences at the moment of the call and falls back to a default
 * when they give no value; nothing is cached here, so a caller that keeps the result must ask
 * again to see a change.
 */
#include "app/window/state/WindowSettings.h"

#include "app/model/core/Preferences.h"

namespace velto::WindowSettings {

bool flag(const Preferences &prefs, const char *key, bool fallback)
{
    return prefs.boolean(QString::fromLatin1(key)).value_or(fallback);
}

QString text(const Preferences &prefs, const char *key, const QString &fallback)
{
    return prefs.string(QString::fromLatin1(key)).value_or(fallback);
}

bool previewInWindow(const Preferences &prefs)
{
    return flag(prefs, Keys::previewInWindow, false);
}

bool aiEnabled(const Preferences &prefs)
{
    return flag(prefs, Keys::aiEnabled, false);
}

bool autoHidePanels(const Preferences &prefs)
{
    // The one switch here that is on when nothing is stored.
    return flag(prefs, Keys::autoHidePanels, true);
}

bool focusEditorLayoutWhileTyping(const Preferences &prefs)
{
    return flag(prefs, Keys::focusEditorLayoutWhileTyping, false);
}

bool scriveningsForDocuments(const Preferences &prefs)
{
    return flag(prefs, Keys::scriveningsForDocuments, false);
}

} // namespace velto::WindowSettings
