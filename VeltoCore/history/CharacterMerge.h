#pragma once

#include <QString>
#include <optional>

// Merges two edited copies of a text against their common ancestor where a
// line merge gives up: the changes of each side are found character by
// character, and two sides that changed the same paragraph in different
// places both keep their changes. An insertion at the very place the other
// side inserted goes in after the other side's (so text typed on at a
// passage stays after a remark attached to it). Gives nothing only when both
// sides changed the same characters differently, or an insertion falls
// inside a stretch the other side replaced.
namespace velto::CharacterMerge {

// `remote` is the other writer's copy, `local` this one's.
std::optional<QString> merge(const QString &base, const QString &local, const QString &remote);

} // namespace velto::CharacterMerge
