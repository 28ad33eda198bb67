/*
 * Decides what the board headers show, as plain functions from state to values, with no widgets
 * and no stored state. Callers pass in what they know about the board, the path or the editor and
 * get back the kind of element, its symbol and its translated texts. The functions don't depend on
 * one another, so they can be called in any order.
 */
#include "app/window/state/BoardHeaderRules.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace velto::BoardHeaderRules {

// An unset group, one that no longer exists and the root itself all show the project name. The
// unset case is tested first, so the group is read only when it has a value.
bool pairedHeaderShowsProjectName(const std::optional<QUuid> &group, bool groupExists, const QUuid &root)
{
    return !group || !groupExists || *group == root;
}

// Positions count from 0. In a path of three, 0 and 1 are links to ancestors and 2 is the title,
// with separators before 1 and 2.
PathEntry pathEntry(int position, int count, const QString &title, bool isFolder, bool beingRenamed,
                    bool titleHeaderShown)
{
    PathEntry entry;
    entry.separatorBefore = position >= 1;
    if (position == count - 1) {
        // The path offers the rename field only when no title header is shown; otherwise its last
        // entry stays a button during the rename. A rename field gets no help text.
        if (beingRenamed && !titleHeaderShown) {
            entry.kind = PathEntry::Kind::renameField;
        } else {
            entry.kind = PathEntry::Kind::titleButton;
            entry.help = QCoreApplication::translate("BoardHeaderRules", "Click to rename \u201C%1\u201D").arg(title);
        }
        return entry;
    }
    entry.kind = PathEntry::Kind::ancestorLink;
    entry.help = isFolder ? QCoreApplication::translate("BoardHeaderRules", "Open \u201C%1\u201D in the corkboard").arg(title)
                          : QCoreApplication::translate("BoardHeaderRules", "Open \u201C%1\u201D in the editor").arg(title);
    return entry;
}

QString backLinkHelp()
{
    return QCoreApplication::translate("BoardHeaderRules", "Back to the top-level board");
}

// The lock goes with the outline and the card size with the other view, so exactly one of them
// shows. The lock's symbol and texts are filled in either way.
Switcher switcher(bool showsOutline, bool outlineRootLocked)
{
    Switcher result;
    result.showsLock = showsOutline;
    result.showsCardSize = !showsOutline;
    result.lockSymbol = outlineRootLocked ? QStringLiteral("lock.fill") : QStringLiteral("lock.open");
    result.lockHelp = outlineRootLocked ? QCoreApplication::translate("BoardHeaderRules", "Unlock the outline folder so it can follow binder selection")
                                        : QCoreApplication::translate("BoardHeaderRules", "Lock the outline to this folder while the editor follows selection");
    result.lockAccessibleName =
        outlineRootLocked ? QCoreApplication::translate("BoardHeaderRules", "Unlock outline folder") : QCoreApplication::translate("BoardHeaderRules", "Lock outline folder");
    return result;
}

double clampedCardScale(double scale)
{
    // NaN would pass through clamp unchanged, as its comparisons are all false. Infinity also goes
    // to the reset value, not to the maximum.
    if (!std::isfinite(scale))
        return cardScaleReset;
    return std::clamp(scale, cardScaleMin, cardScaleMax);
}

PairedEditorSide pairedEditorSide(bool documentSet, bool exists, bool isFolder, bool isResource)
{
    // Tested before the resource flag, so a folder gives the placeholder even if it is also marked
    // as a resource.
    if (!documentSet || !exists || isFolder)
        return PairedEditorSide::placeholder;
    return isResource ? PairedEditorSide::resourceViewer : PairedEditorSide::editorPanes;
}

// The title appears only in the unlocked texts, which name the document that would be locked.
LockButton editorLockButton(bool locked, const QString &documentTitle)
{
    if (locked)
        return {QStringLiteral("lock.fill"), QCoreApplication::translate("BoardHeaderRules", "Unlock the editor to show the selected corkboard card"),
                QCoreApplication::translate("BoardHeaderRules", "Unlock editor selection")};
    return {QStringLiteral("lock.open"),
            QCoreApplication::translate("BoardHeaderRules", "Lock the editor to %1; corkboard selection will not replace it").arg(documentTitle),
            QCoreApplication::translate("BoardHeaderRules", "Lock editor to %1").arg(documentTitle)};
}

} // namespace velto::BoardHeaderRules
