#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

// Cross-reference labels and references rewritten to the form the renderer
// expects (pandoc-crossref "#fig:map"/"@fig:map", Quarto "#fig-map"/
// "@fig-map"), and plain Mermaid fences turned into the executable cells
// Quarto runs. Pure text functions over the assembled manuscript; fenced
// code and inline code spans are left as written.
namespace velto::CrossReferences {

// (kind, identifier) pairs of the labels defined in a text.
using DefinedLabels = QSet<std::pair<QString, QString>>;

// Every label to the separator of the renderer ("-" for Quarto, ":"
// otherwise), and every reference to a label defined outside fenced code.
QString convertCrossReferenceIDs(const QString &text, bool toQuarto);
// The rewrite of one stretch of text outside code.
QString rewriteCrossReferenceLine(const QString &text, const QString &separator, const DefinedLabels &defined);
// The text cut at every backtick: each backtick a piece of its own, the
// runs between them one piece each, no empty pieces.
QStringList splitAtBackticks(const QString &text);

// "```mermaid" (or "~~~ mermaid") outside other fences becomes
// "```{mermaid}".
QString rewriteMermaidFences(const QString &text);

} // namespace velto::CrossReferences
