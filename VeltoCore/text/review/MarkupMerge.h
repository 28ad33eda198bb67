#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/history/CharacterMerge.h"

#include <QList>
#include <QString>
#include <optional>

// The character merge of a document's two edited copies that knows its
// review markup: what this side typed at the edge of a passage the other
// side wrapped in a comment, a deletion or a replacement stays outside the
// marks, and what it wrote inside a passage the other side suggested
// deleting or replacing is taken out of that suggestion (which is cut
// around it), so accepting their change keeps the words and rejecting it
// gives this side's text.
namespace velto::MarkupMerge {

// `overlaps` as the character merge takes it: copies typed into at once
// keep every word of both, and where both wrote or changed review markup
// over the same words, each side's construct whole (never one written into
// the other); copies of a file that differ so are no merge.
std::optional<QString> merge(const QString &base, const QString &local, const QString &remote,
                             CharacterMerge::Overlaps overlaps = CharacterMerge::Overlaps::conflict);

// The base with a passage both copies put in over one stretch of it made
// in it, where the two differ only by what each typed into it: the base
// had the passage taken out, and both copies hold it again (one writer's
// Undo put it back; the other copy never showed it gone, or another hand
// set it back there). The passage is what both hold of it, in order: a
// stretch of words, most of either copy's in long runs, its review
// constructs whole and more than their marks. Joined on it, each copy's
// keys go in and the passage once; joined on the base, it may stand there
// twice. nullopt where there is none.
std::optional<QString> baseWithPassageBothPutIn(const QString &base, const QString &local, const QString &remote);

// How many review markup delimiters stand in the text as no construct's
// marks: outside every construct, or inside the text of one (a change's
// sides, a comment, a highlighted passage): pieces of one that no longer
// parses, or one written into another. The parser reads a construct inside
// a highlight as the highlight's child, but no hand writes one so: a join
// that puts one side's construct inside the other's has nested them. A
// text holding closing marks alone, or an opening mark never closed, holds
// that many.
qsizetype strayDelimiters(const QString &text);

// How many stray delimiters a join of two copies may hold and still have
// torn nothing itself: what either copy holds, and where both hold some
// (plain words that read as marks, "~>" written in each), those of both
// together, the base's counted once.
qsizetype strayAJoinMayHold(const QString &base, const QString &local, const QString &remote);

// The review constructs of the text as whole stretches, marks included; a
// change and the remark written directly after it are one stretch.
QList<TextRange> enclosures(const QString &text);

} // namespace velto::MarkupMerge
