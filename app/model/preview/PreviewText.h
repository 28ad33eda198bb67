#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// Small text helpers of the preview's render: the highlight colour of its
// style sheet, Typst page rules, the body of a whole HTML document and the
// Lua filter list the writer keeps in the preferences. No state.
namespace velto::PreviewText {

// "rgba(r,g,b,0.45)" of a colour's sRGB components scaled to 0…255 and
// truncated; "rgba(255,220,0,0.45)" for an invalid colour.
QString highlightColorCSS(const QColor &color);

// The "#set page" rules (also written "#set  page") with their
// parenthesised argument lists removed. A rule whose list never closes
// takes the rest of the text with it; a keyword not followed by "(" stays.
QString removingTypstPageRules(const QString &source);

// The text between the end of the first "<body…>" tag and the first
// "</body>" (case-insensitive); the whole text when either is missing.
QString htmlBodyContent(const QString &html);

// The entries of the stored list: one per line, trimmed of spaces and
// tabs, blank lines left out.
QStringList luaFilterList(const QString &stored);
// Those entries that name an existing file, in order.
QStringList existingLuaFilterPaths(const QString &stored);

} // namespace velto::PreviewText
