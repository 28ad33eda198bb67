#pragma once

#include <QString>

#include <initializer_list>

namespace velto::MenuPaths {

// A place in the menus named inside a sentence ("Edit ▸ Preferences…"):
// each title is the English title of a menu, submenu or command in the
// menu bar's table, shown as the menus show it in the interface language,
// and the titles are joined by " ▸ ". So a message never names a place by
// titles the writer's menus do not show.
QString path(std::initializer_list<const char *> titles);
// The same, followed by one more step that is no menu's title (a pane of
// Preferences, a tab of a sheet), already in the interface language.
QString path(std::initializer_list<const char *> titles, const QString &last);

// A field's label as a step of a path: "Quarto Python:" as "Quarto Python",
// in every language's spacing of the colon.
QString fieldStep(const QString &label);

// The join between the steps of a path.
inline constexpr auto separator = " \u25B8 ";

} // namespace velto::MenuPaths
