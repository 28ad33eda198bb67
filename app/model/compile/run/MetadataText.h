#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The writer's metadata as the compile sees it: never parsed as YAML, read
// and edited line by line on its top-level keys, so unusual or malformed
// YAML passes through to the converter, which reports it. A top-level key
// line is a run of letters, digits, "_" and "-" at column 0 followed by
// optional blanks and a colon; an entry is a key line with the lines up to
// the next key line. Pure functions, safe on any thread.
namespace velto::MetadataText {

// What the metadata says for a key, for display: the value on the key's
// line without quotes, else "1 entry in metadata" / "<n> entries in
// metadata" for an indented list under it; none when it says nothing.
std::optional<QString> metadataEntrySummary(const QString &key, const QString &yaml);
// Trimmed of white space and line breaks; none when that is empty.
std::optional<QString> trimmedNonEmpty(const QString &text);
// The text without the entries of these keys (each key line and its
// continuation lines), trimmed; unchanged when the set or the text is empty.
QString removingTopLevelKeys(const QSet<QString> &keys, const QString &yaml);
QSet<QString> topLevelKeys(const QString &yaml);
// The entries of the "filters:" list, inline form first, as written.
QStringList filtersList(const QString &yaml);
// Cuts a block-form "header-includes:" list out of the text and returns its
// indented items; none (text unchanged) for any other form.
std::optional<QString> extractHeaderIncludes(QString &yaml);

// True when a key of the list is among `known` or starts a line of the
// text followed at once by ":" (indented lines do not count).
bool yamlHasTopLevelKey(const QStringList &keys, const QSet<QString> &known, const QString &yaml);
bool yamlHasTopLevelKey(const QString &key, const QSet<QString> &known, const QString &yaml);
// The pandoc-crossref entries of the "filters:" lists removed, and a block
// "filters:" key left without items removed too (for Quarto, which runs
// its own cross-references).
QString stripCrossrefFilter(const QString &yaml);
// The text as a YAML double-quoted scalar: backslashes and double quotes
// escaped, and line breaks written as "\n" / "\r" so that a value can never
// end its line and start a key of its own.
QString yamlQuoted(const QString &value);
// `key: "value"\n`.
QString quotedEntry(const QString &key, const QString &value);
// `  - "value"\n`.
QString quotedItem(const QString &value);

} // namespace velto::MetadataText
