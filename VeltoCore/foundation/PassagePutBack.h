#pragma once

#include "VeltoCore/foundation/StandInMarks.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A passage of words two copies of a text each put in, which their base
// lacks: both writers took it out (one typed over a stretch holding it,
// the other over it), and each one's Undo, made before hearing of the
// other's, put it back. A join of the two puts it in once. Keys both
// writers type at one place at once make a word at most, and a text moved
// or copied from elsewhere is in the base, so neither is read as one.
namespace velto::PassagePutBack {

// Where `passage` lies in `in`, which holds it once, when it is such a
// passage: more than one word, and not in `base`.
std::optional<qsizetype> within(QStringView in, QStringView passage, QStringView base);

// The base with such a passage made in it where `text` and `other` put it
// in alike: one change of `text` (`ofText`, read from the base, stretches
// apart by no blank taken as one) puts it in, no review mark in it (review
// constructs both wrote are joined as constructs), `other` holds it once
// where that change's place lies in it (past `ofOther`), and `other`
// differs from the base so made nowhere inside it, nor puts text in at its
// edges (what the change replaced, kept). A shortest diff of `other` may
// cut the passage into pieces that keep letters of the base beside it
// (words it took out right there move where it aligns): read against the
// base, each piece would be put in again. nullopt where no change is such
// a one.
std::optional<QString> baseWithOneMadeAlike(const QString &base, const QString &text,
                                            const QList<ChangedUnits> &ofText, const QString &other,
                                            const QList<ChangedUnits> &ofOther, const ChangesOf &changes);

// The base with part of a passage `text` put in at `at` made in it, where
// `other` put that part in at the same place: its start, put in by a
// change of `other` (`ofOther`) starting there, or its end, by one ending
// there. The other writer took out a stretch holding that part and put it
// back, this writer took out the whole passage and put it back; joined,
// that part is there once, the rest of the passage beside it. The part is
// such a passage itself, cut from the rest (more than blanks) at a blank
// with its review constructs whole, and the rest of that change of `other`
// shares no character with the rest of `passage` (keys typed on beside
// it). nullopt where no change is such a one.
std::optional<QString> baseWithSharedEdgeMade(const QString &base, qsizetype at, QStringView passage,
                                              const QString &other, const QList<ChangedUnits> &ofOther);

} // namespace velto::PassagePutBack
