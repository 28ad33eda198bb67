#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

namespace velto::BibTeXParser {

// Reads BibTeX text into entries, in the order they stand: key, lowercased
// type, title (or booktitle), author (or editor) and year (or the first four
// digits of date). Never fails: what cannot be read is skipped, and an entry
// that is never closed takes the rest of the text.
QList<BibEntry> parse(const QString &text);

} // namespace velto::BibTeXParser
