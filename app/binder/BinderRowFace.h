#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// What a binder row shows beside its title, decided from the item alone:
// the marks at its right edge and the file extension after its title.
namespace BinderRowFace {

struct Badge {
    QString symbol;
    QString help;
    enum class Tone { tertiary, secondary, green, orange } tone = Tone::tertiary;
    friend bool operator==(const Badge &, const Badge &) = default;
};

// Folders excluded from the compile (the special folders aside), and
// documents that are excluded or are notes, are marked; resources and
// bibliography files never are.
std::optional<Badge> exclusionBadge(const BinderItem &item);
// A seal when someone has reviewed the item.
std::optional<Badge> reviewedBadge(const BinderItem &item);
// A cloud when the item's file is a placeholder not yet on this computer.
std::optional<Badge> cloudBadge(const BinderItem &item, bool notDownloaded);
// A clock when the item's text changed since the project was last exported.
std::optional<Badge> exportChangedBadge(bool changedSinceExport);
// A warning on a figure whose script or data changed since it was drawn.
std::optional<Badge> staleFigureBadge(bool staleFigure);
// True when the item is a figure of Research ▸ Figures named in `staleNames`.
bool isStaleFigure(const BinderItem &item, const QSet<QString> &staleNames);
// The marks of the row, left to right.
QList<Badge> badges(const BinderItem &item, bool notDownloaded = false, bool changedSinceExport = false,
                    bool staleFigure = false);

// The colours a row's icon is chosen from.
struct IconColours {
    QColor accent;
    QColor secondary;
    QColor highlight;       // the selection's background
    QColor highlightedText; // text on it
};
// A selected folder's icon takes the selection's text colour; otherwise the
// label colour, else the accent for a folder and the secondary colour for a
// document. A selected document whose label is a shade of the selection
// itself (a blue label on a blue selection) takes the selection's text
// colour too, or its icon would vanish.
QColor iconColour(bool isFolder, const std::optional<QColor> &label, bool selected, const IconColours &colours);
// True when `colour` would not stand out on `background`: a hue within a
// few degrees and a lightness close by, both of them coloured, not grey.
bool blendsInto(const QColor &colour, const QColor &background);

// ".md" after the title when extensions are shown, for anything but a folder.
QString extensionSuffix(const BinderItem &item, bool showFileExtensions);


} // namespace BinderRowFace
} // namespace velto
