#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Preparation of pandoc's command line: path options that name missing
// files or folders are dropped (pandoc fails on them), files whose path
// holds "#" or "?" are handed over as private copies (pandoc cuts such
// paths at those characters), and reference paths are percent-encoded where
// pandoc decodes them.
namespace velto::PandocService {

// The 16 options whose value is a file path.
const QSet<QString> &pathOptions();
// "-o" and "--output".
const QSet<QString> &outputOptions();
// "--data-dir", "--resource-path", "--extract-media": their value is a
// folder, which passes with its option (a lone folder argument is dropped).
const QSet<QString> &folderOptions();

// The arguments with unusable path values dropped and awkward paths
// replaced by safe copies. With `keepFilterPaths`, filter paths are passed
// on unchecked (they are meant for another machine's side). Relative values
// are checked against `workingDirectory` when one is given.
QStringList sanitizeArguments(const QStringList &arguments, bool keepFilterPaths,
                              const QString &workingDirectory = QString());

// A path pandoc can read: the path itself unless it holds "#" or "?", else
// a copy in the private scratch folder named "velto-arg-" + the djb2 hash of
// the path in hexadecimal (+ "." + its extension); the path itself when no
// copy could be made.
QString safeArgumentPath(const QString &path);
// The djb2 hash of the path's Unicode scalars, in lower-case hexadecimal.
QString djb2Hex(const QString &text);

// "--csl", "--bibliography" and "--metadata csl:/bibliography:" values with
// "%", "#", "?" and spaces percent-encoded; other arguments unchanged.
QStringList encodeReferenceArguments(const QStringList &arguments);
QString percentEncodePathSpecials(const QString &text);

} // namespace velto::PandocService
