#pragma once

#include <QPalette>
#include <QString>

// The page as the plain text view shows it where the web engine cannot
// start. That view understands only a little of CSS: the pages' own style
// sheets (system colours, flex layouts, skeleton bars, custom properties)
// come out black or broken there, so the page goes in without them, and a
// small style sheet of the window's colours makes it a readable page in
// light and dark.
namespace velto::TextBrowserPage {

// The page without its scripts, style sheets, inline styles and pictures
// drawn in SVG (the view can show none of them), its text kept.
QString content(const QString &html);

// The view's default style sheet in the palette's colours.
QString styleSheet(const QPalette &palette);

} // namespace velto::TextBrowserPage
