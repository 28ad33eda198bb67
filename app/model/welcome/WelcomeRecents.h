#pragma once

#include <QString>
#include <QStringList>

namespace velto {

class Preferences;

// The recent projects of the welcome window, as its rows show them.
namespace WelcomeRecents {

// The window's width with and without the recents column, and its height.
inline constexpr int widthWithRecents = 770;
inline constexpr int widthWithoutRecents = 520;
inline constexpr int height = 560;
int windowWidth(bool hasRecents);

// The remembered projects that still hold a manifest, most recent first.
QStringList recents(const Preferences &prefs);
// "Remove from Recents", and "Clear" (the stored list goes altogether).
void forget(Preferences &prefs, const QString &folder);
void clear(Preferences &prefs);

// The folder's name without its extension.
QString displayName(const QString &folder);
// The extension in capitals when it is not "velto"; empty otherwise.
QString extensionTag(const QString &folder);
// Where the project lies: the last two folders of its parent, relative to
// the home folder ("Documents › Books"), "~" directly in it, or the last
// two folders of the absolute path elsewhere ("Work › Projects").
QString locationText(const QString &folder, const QString &homePath);

} // namespace WelcomeRecents

} // namespace velto
