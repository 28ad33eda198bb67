#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

// What the headers above the boards show, apart from their widgets: the
// project name at the binder's top level, else the path of the shown
// folder with its ancestors as links and its own title last.
namespace velto::BoardHeaderRules {

// The paired board's header shows the project name when its group is
// unset, gone or the binder's root; it never falls back to the current
// folder.
bool pairedHeaderShowsProjectName(const std::optional<QUuid> &group, bool groupExists, const QUuid &root);

struct PathEntry {
    enum class Kind { renameField, titleButton, ancestorLink };
    bool separatorBefore = false; // "▸" before every entry but the first
    Kind kind = Kind::ancestorLink;
    QString help;
    friend bool operator==(const PathEntry &, const PathEntry &) = default;
};
// The entry at `position` of a path of `count` elements. The last one is
// the shown item: a rename field while it is being renamed and its title
// header is not on screen (the rename then takes place there), else a
// button that starts the rename.
PathEntry pathEntry(int position, int count, const QString &title, bool isFolder, bool beingRenamed,
                    bool titleHeaderShown);

QString backLinkHelp();

// The paired board's switcher: the outline-folder lock only with the
// outliner, the card-size row only with the corkboard.
struct Switcher {
    bool showsLock = false;
    bool showsCardSize = false;
    QString lockSymbol;
    QString lockHelp;
    QString lockAccessibleName;
};
Switcher switcher(bool showsOutline, bool outlineRootLocked);

inline constexpr double cardScaleMin = 0.7;
inline constexpr double cardScaleMax = 1.6;
inline constexpr double cardScaleReset = 1.0;
double clampedCardScale(double scale);

// What the paired editor side shows for its document.
enum class PairedEditorSide { placeholder, resourceViewer, editorPanes };
PairedEditorSide pairedEditorSide(bool documentSet, bool exists, bool isFolder, bool isResource);

// The editor lock button of the paired editor pane.
struct LockButton {
    QString symbol;
    QString help;
    QString accessibleName;
};
LockButton editorLockButton(bool locked, const QString &documentTitle);

} // namespace velto::BoardHeaderRules
