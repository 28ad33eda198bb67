#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What counts as a tag of a document: stored tags (an item's `keywords`) and
// inline tags written into its text as "#name". Two tags are the same tag
// when their lowercased forms are equal. "fig", "eq" and "tbl" are never
// tags: "#fig:plot" is a cross-reference label.
namespace velto::Tags {

bool isReserved(const QString &tag);

// The tag a writer means by `raw`: trimmed of white space and line breaks,
// one leading "#" removed; none when that leaves nothing or a reserved name.
std::optional<QString> normalized(const QString &raw);

// The inline tags of a text, in text order, repeats included, reserved
// names left out: a "#" that follows no letter, digit or "#", then a letter,
// then letters, digits, "_", "/" and "-".
QStringList inlineTags(const QString &text);

} // namespace velto::Tags
