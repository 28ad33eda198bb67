#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

namespace velto::BibTeXParser {

// Reads BibTeX text into entries, in the order they stand: key, lowercased
// type, title (or booktitle), author (or editor) and year (or the first four
// digits of date). Never fails: what cannot be read is skipped, and an entry
// that is never closed takes the rest of the text.
QList<BibEntry> parse(const QString &text);

// The cleaned value of one field of an entry body: "name = {value}",
// "name = \"value\"" or "name = value", the name (in any case) standing first
// on its line. None when absent or empty.
std::optional<QString> field(const QString &body, const QString &name);

} // namespace velto::BibTeXParser
