#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

// Text-level preparation of what pandoc reads, and tidying of what the tools
// print. Pure functions (a few test whether a path is a folder or read a
// defaults file); safe on any thread; nothing here fails.
namespace velto::PandocService {

// The text without spaces and tabs at either end (line breaks stay).
QString trimmedHorizontal(const QString &text);
// The bytes as UTF-8 text; none when they are not valid UTF-8.
std::optional<QString> strictUtf8(const QByteArray &bytes);

// The per-document pre-pass of compile and preview: outside fenced code, a
// "---" after a blank line becomes "* * *" (pandoc would read it as a
// metadata block), and ==highlights==, {==highlights==} without a comment
// and [[wiki links]] become bracketed spans pandoc keeps. Front matter and
// grid-table borders stay as written. A text holding none of "---", "=="
// and "[[" comes back unchanged.
QString normalizeMarkdownForPandoc(const QString &text);
// The inline conversions of one line, applied outside backtick code spans.
QString convertInlineMarks(const QString &line);

// Removes "bibliography:" and "csl:" lines that name a folder, and turns
// links to absolute folders into "](#)": pandoc fails on folders.
std::optional<QString> stripDirectoryReferences(const std::optional<QString> &text);

// A tool message without terminal escape sequences, trimmed, with error
// lines before "[WARNING]" lines (separated by one empty line) when both
// kinds occur.
QString cleanToolMessages(const QString &message);

// The top-level keys of a YAML or JSON metadata text.
QSet<QString> metadataKeys(const QString &metadata);

struct DefaultsFilters {
    bool crossref = false;
    bool citeproc = false;
    friend bool operator==(const DefaultsFilters &, const DefaultsFilters &) = default;
};
// Whether a pandoc defaults text runs pandoc-crossref and citeproc: in its
// "filters:" list (citeproc also by "citeproc: true"), not in a comment.
DefaultsFilters defaultsFilters(const QString &text);
// The same of a defaults file; neither when it cannot be read.
DefaultsFilters defaultsFileMentionsFilters(const QString &path);

// Whether the leading front matter of the Markdown sets `key`.
bool frontMatterHasKey(const QString &key, const QString &markdown);

} // namespace velto::PandocService
