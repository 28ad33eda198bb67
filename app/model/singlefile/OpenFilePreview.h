#pragma once

#include <QString>

namespace velto {

// The short text under an open file's name in the single-file sidebar:
// the first paragraph of prose after any front matter, without headings
// and comment lines, its blanks run together, at most 180 characters
// (longer ones end after 177 with "…"). Characters are grapheme clusters.
namespace OpenFilePreview {

QString emptyDocument();   // "Empty document": a file without lines
QString noPreviewText();   // "No preview text yet": no usable text

QString preview(const QString &text);

} // namespace OpenFilePreview

} // namespace velto
