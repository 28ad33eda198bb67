#pragma once

#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// Renaming a tag everywhere: in every document's stored tags (its
// keywords) and every inline "#tag" of its text, outside the Trash.
namespace TagRename {

// The new name a rename may write: normalised (trimmed, one "#" dropped),
// not reserved, and one that still reads as a single inline tag ("#" then
// a letter, then letters, digits, "_", "/" and "-"), so that no rename ever
// turns "#draft" into a tag and a stray word. None otherwise.
std::optional<QString> acceptedName(const QString &raw);

// The text with each inline tag equal to `from` (ignoring case) written as
// `to`; everything else as it was.
QString renamedInText(const QString &text, const QString &from, const QString &to);

// Renames across the project; returns the number of documents changed.
// Nothing happens for a name that is not accepted or that is the old one.
int renameTag(ProjectModel &model, const QString &from, const QString &to);

} // namespace TagRename
} // namespace velto
