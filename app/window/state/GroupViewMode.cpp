/*
 * Translates view modes to and from their stored texts and decides which of them can be shown. The
 * texts are spelled out once, in rawValue; fromRawValue finds a mode by running that table over
 * all(), so the two directions cannot disagree. current and offeredRaw build on that lookup and
 * fall back to the editor.
 */
#include "app/window/state/GroupViewMode.h"

#include <QCoreApplication>

namespace velto::GroupViewModes {

QString rawValue(GroupViewMode mode)
{
    switch (mode) {
    case GroupViewMode::editor:
        return QStringLiteral("editor");
    case GroupViewMode::corkboard:
        return QStringLiteral("corkboard");
    case GroupViewMode::corkboardEditor:
        return QStringLiteral("corkboardEditor");
    case GroupViewMode::outline:
        return QStringLiteral("outline");
    case GroupViewMode::freeform:
        return QStringLiteral("freeform");
    }
    return QStringLiteral("editor");
}

std::optional<GroupViewMode> fromRawValue(const QString &raw)
{
    // A mode left out of all() could be written by rawValue but not read back here.
    for (const GroupViewMode mode : all()) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

GroupViewMode current(const QString &modeRaw)
{
    return fromRawValue(modeRaw).value_or(GroupViewMode::editor);
}

QString offeredRaw(const QString &requested, const QList<GroupViewMode> &available)
{
    const std::optional<GroupViewMode> mode = fromRawValue(requested);
    // The editor passes even when the list omits it, so the fallback needs no check of its own.
    // With only corkboard available, "outline" becomes "editor".
    if (mode && (*mode == GroupViewMode::editor || available.contains(*mode)))
        return requested;
    return rawValue(GroupViewMode::editor);
}

QList<GroupViewMode> all()
{
    return {GroupViewMode::editor, GroupViewMode::corkboard, GroupViewMode::corkboardEditor, GroupViewMode::outline,
            GroupViewMode::freeform};
}

QList<GroupViewMode> pickerModes(const QList<GroupViewMode> &available)
{
    QList<GroupViewMode> modes;
    // This list sets the picker's order, whatever the order of the argument: {freeform, editor}
    // comes back as editor, freeform.
    for (const GroupViewMode mode :
         {GroupViewMode::editor, GroupViewMode::corkboard, GroupViewMode::outline, GroupViewMode::freeform}) {
        if (available.contains(mode))
            modes.append(mode);
    }
    return modes;
}

QString pickerTooltip(GroupViewMode mode)
{
    switch (mode) {
    case GroupViewMode::editor:
        return QCoreApplication::translate("GroupViewMode", "Editor");
    case GroupViewMode::corkboard:
        return QCoreApplication::translate("GroupViewMode", "Corkboard");
    case GroupViewMode::outline:
        return QCoreApplication::translate("GroupViewMode", "Outline");
    case GroupViewMode::freeform:
        return QCoreApplication::translate("GroupViewMode", "Canvas");
    case GroupViewMode::corkboardEditor:
        break;
    }
    return QString();
}

} // namespace velto::GroupViewModes
