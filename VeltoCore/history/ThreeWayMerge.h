#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Merges two edited copies of a text against their common ancestor, line by
// line (lines end at line feeds; equality is canonical equivalence). Gives
// nothing when the two edits touch the same lines in different ways, or
// when the merge would hold a word more often than either side though
// neither holds it more often than the ancestor (both moved it out of lines
// they changed alike, each into lines of its own).
namespace velto::ThreeWayMerge {

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote);

// One change of one side against the base: the half-open range of base lines
// it replaces (empty for a pure insertion before `baseLower`) and the lines
// standing in their place.
struct Hunk {
    qsizetype baseLower = 0;
    qsizetype baseUpper = 0;
    QStringList lines;

    friend bool operator==(const Hunk &, const Hunk &) = default;
};

// The hunks that turn `baseLines` into `sideLines`, in ascending base order,
// from a shortest edit script; nothing when the script is inconsistent with
// the two line lists.
std::optional<QList<Hunk>> hunks(const QStringList &baseLines, const QStringList &sideLines);

} // namespace velto::ThreeWayMerge
