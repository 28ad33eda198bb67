#pragma once

#include <QString>
#include <QStringList>

namespace velto {
class Preferences;
}

// The project folders that were open when the application last quit, most
// recently opened first, kept in the preferences under
// "openProjectPathsAtLastQuit". The next launch reopens them.
namespace velto::OpenProjectList {

inline constexpr char16_t key[] = u"openProjectPathsAtLastQuit";
constexpr qsizetype maximumEntries = 32;

// The stored list; a missing value, or one that is not a list of strings,
// is empty.
QStringList read(const Preferences &preferences);
// Whether the key holds a list of strings (an empty list counts).
bool isStored(const Preferences &preferences);

// Removes every entry that names the same folder as `folder` (through a
// link, "..", a trailing slash). Writes the list back even when nothing was
// removed.
void forget(Preferences &preferences, const QString &folder);

// Puts `folder` at the front (in its standardized form, links not
// resolved), without another entry for the same folder, and keeps at most
// 32 entries. `dropPrevious` also removes a previous project that no window
// shows any more.
void remember(Preferences &preferences, const QString &folder, const QString &dropPrevious = QString());

} // namespace velto::OpenProjectList
