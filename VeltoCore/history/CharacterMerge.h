#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/history/CharacterDiff.h"

#include <QList>
#include <QString>
#include <functional>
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

// The stretches of a text that enclose what lies between their two ends
// (markup around a passage), in text order.
using Enclosures = std::function<QList<TextRange>(const QString &text)>;

// What happens where both sides changed the same characters. `conflict`:
// the merge gives nothing. `keepEveryWord`, for two copies of one text
// typed into at once (two views, the live room and an editor): what either
// side took out goes, and what each wrote stays, in the order of where it
// was written (the other side's first at one place), as one shared text
// both had typed into would read; no word of either is dropped.
enum class Overlaps { conflict, keepEveryWord };

// `remote` is the other writer's copy, `local` this one's. With
// `enclosures`, this side's insertion at the edge of a stretch the other
// side enclosed stays outside it: an insertion that could go at more than
// one place with the same result (" and more" typed before " packets" reads
// the same as "and more " after the space) takes the place, nearest the one
// found, that is outside every stretch the other side wrote the ends of.
// With `enclosures` too, text this side removed around a place where the
// other side only inserted (the marks of a passage it wrapped) goes, and
// what the other side inserted stays, instead of the two conflicting.
// `localEdits`, when given, receives where this side's own changes went in
// the merged text: each as the range of the text it wrote there (empty
// where it only removed), in text order.
// With `changes`, each side's changes are the hunks it gives for that
// side's copy (a diff that reads text a hand wrote anew there as new, never
// as the base's far off), else those of a diff of the copy.
using Changes = std::function<QList<CharacterDiff::Hunk>(const QString &base, const QString &copy)>;
std::optional<QString> merge(const QString &base, const QString &local, const QString &remote,
                             const Enclosures &enclosures = {}, QList<TextRange> *localEdits = nullptr,
                             Overlaps overlaps = Overlaps::conflict, const Changes &changes = {});

} // namespace velto::CharacterMerge
