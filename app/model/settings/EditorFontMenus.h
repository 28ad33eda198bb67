#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velto {

class Preferences;

// The editor's two font menus, the text font and the monospace font (code
// spans, code blocks, tables): the system monospaced font, a short curated
// list of the families this system has, the families the writer picked
// elsewhere ("Recently Used", at most five, newest first) and "Other…",
// which opens the family chooser. Each menu writes its family key; a family
// picked through "Other…" joins the role's recent list.
namespace EditorFontMenus {

enum class Role { text, mono };

// The tag of "Other…": never a family name, never stored.
inline const QString otherFontTag = QStringLiteral("\u0001other");
inline constexpr int maxRecentFonts = 5;

// The curated candidates of a role, in menu order.
const QStringList &curatedCandidates(Role role);
// Those installed here, worked out once per process.
const QStringList &curatedFonts(Role role);
// The same filter over a given list of installed families (tests).
QStringList curatedAmong(Role role, const QStringList &installed);

QString familyKey(Role role);
QString recentKey(Role role);
QString currentFontFamily(const Preferences &prefs, Role role);

// The recent families as the menu shows them: the stored list without
// empty entries and curated names, with the current family in front when
// it is neither empty, curated nor listed; at most five.
QStringList recentFonts(const Preferences &prefs, Role role, const QStringList &curated);
// Stores the family; a family other than the system font and the curated
// ones moves to the front of the recent list.
void rememberFont(Preferences &prefs, const QString &family, Role role, const QStringList &curated);

struct MenuItem {
    enum class Kind { systemDefault, curated, recentHeading, recent, other, separator };
    Kind kind;
    QString label;
    QString tag; // the family stored ("" for the system font); otherFontTag for "Other…"
};
QList<MenuItem> fontMenu(const Preferences &prefs, Role role, const QStringList &curated);

} // namespace EditorFontMenus
} // namespace velto
