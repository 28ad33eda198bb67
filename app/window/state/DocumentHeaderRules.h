#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>

// What the title header above an open document shows, apart from its
// widgets.
namespace velto::DocumentHeaderRules {

// A section type that gives the document no heading of its own ("text",
// "container", any case): its title is dimmed and a badge says so.
bool hasNoHeading(const BinderItem &item);

// The title's point size: 1.15 times the editor's font size, at least 14.
double titleSize(double editorFontSize);

// A single space for an untitled document (so the line keeps its height
// and can still be double-clicked), else the title as the binder under
// `root` shows it.
QString shownTitle(const BinderItem &item, const BinderItem &root);

// The help text of the title: how to rename it, when it may be renamed.
QString titleHelp(bool canRename);

enum class BadgeTone { secondary, orange, purple };
struct Badge {
    QString text; // already in capitals
    BadgeTone tone;
    friend bool operator==(const Badge &, const Badge &) = default;
};
// In this order: the no-heading section type, "Unnumbered", "Unlisted".
QList<Badge> badges(const BinderItem &item);

// The notices under the header: the front-matter strip only above a
// metadata document.
bool showsMetadataStrip(const BinderItem &item);

} // namespace velto::DocumentHeaderRules
