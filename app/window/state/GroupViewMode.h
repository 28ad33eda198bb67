#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velto {

// The detail area's view modes. The raw values are the stored texts.
enum class GroupViewMode { editor, corkboard, corkboardEditor, outline, freeform };

namespace GroupViewModes {

QString rawValue(GroupViewMode mode);
// Only one of the five raw values exactly as written (case-sensitive).
std::optional<GroupViewMode> fromRawValue(const QString &raw);
// What the window shows for a stored text: anything unknown is the editor.
GroupViewMode current(const QString &modeRaw);
// The text the window shows for a requested one: a mode whose view this
// build does not have reads as the editor (an unknown text too).
QString offeredRaw(const QString &requested, const QList<GroupViewMode> &available);
// The modes in declaration order.
QList<GroupViewMode> all();

// The modes the toolbar's picker offers, in its order (the paired mode has
// no segment), restricted to those whose view exists in this build.
QList<GroupViewMode> pickerModes(const QList<GroupViewMode> &available);
QString pickerTooltip(GroupViewMode mode);

} // namespace GroupViewModes

} // namespace velto
