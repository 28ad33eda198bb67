#pragma once

#include "app/model/bibliography/BibTeXEntryRanges.h"
#include "app/model/bibliography/BibliographySources.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace velto {

// The references a preview render hands pandoc. pandoc reads and parses
// every entry of every bibliography it is given, at every run: with a few
// thousand entries that is most of a render. The preview gives it instead a
// small BibTeX file of the entries the text can cite, cut from an index of
// the project's BibTeX that is built once per change of its sources. Taking
// in more entries than are cited changes nothing (an entry nobody cites is
// never printed, and citation styles disambiguate among the cited ones), so
// the keys are gathered generously.
namespace PreviewBibliography {

// The project's BibTeX sources as a render takes them on the main thread,
// without reading a file: the texts of open bibliography documents and the
// other files by name, size and modification time.
struct Sources {
    BibliographySources::Plan plan;
    // Changes with any BibTeX source's text or file.
    size_t signature = 0;
};
// None when the plan has no BibTeX source.
std::optional<Sources> sources(const BibliographySources::Plan &plan);
// A file's name, size and modification time as one number (0 size and
// date for a missing file).
size_t fileStamp(const QString &path);
// The signature of the CSL JSON files (name, size, modification time).
size_t cslJSONSignature(const BibliographySources::Plan &plan);

// Every key a text can cite: "@key" and "@{key}", each also without the
// punctuation that may end a sentence after it; "*" when it cites
// everything ("@*", as a nocite list does).
QSet<QString> citableKeys(const QString &markdown);

// The BibTeX of `bibtex` that `keys` need: everything outside entries (string
// macros, preambles) and every entry whose key is wanted or that a wanted
// entry names as its "crossref" or "xdata" parent; the whole text for "*".
QString citedText(const QString &bibtex, const QList<BibTeXEntryRanges::EntryRange> &ranges,
                  const QSet<QString> &keys);

// Any thread: the file to hand pandoc for `markdown` (in the private scratch
// folder, named by its content); none when the sources hold no BibTeX text
// or the file cannot be written. The combined text and its index are kept
// for the sources' signature.
std::optional<QString> citedFile(const Sources &sources, const QString &markdown);

// How often the index was built (tests and benchmarks).
int indexBuilds();

} // namespace PreviewBibliography
} // namespace velto
