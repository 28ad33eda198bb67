#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QSet>
#include <QString>
#include <optional>

namespace velto {

// A passage of a research file: its text on one line and its one-based
// page, when it has one.
struct Passage {
    QString text;
    std::optional<int> page;
    friend bool operator==(const Passage &, const Passage &) = default;
};

// The texts the reading pane puts into the writer's document: passages,
// block quotes and citations.
namespace QuoteText {

// A selection's text as one line: trimmed, words hyphenated at a line end
// joined, line breaks as spaces, then every double space made single in
// one pass. Nothing when only white space was selected.
std::optional<QString> passageLine(const QString &selected);

// "[@key]", or "[@key, p. 3]" with a page.
QString citation(const QString &key, const std::optional<int> &page = std::nullopt);

// "> " and the passage, then the citation of `key` with the page, or
// " (title, p. N)" without a key; a blank line after it.
QString pdfQuote(const Passage &passage, const std::optional<QString> &key, const QString &title);

// A passage copied from a preview as a block quote keeping its lines (runs
// of blank lines become one, a blank line is ">"), the citation without
// page (or the title in parentheses) after the last line, then a blank
// line. Nothing when the text holds only white space.
std::optional<QString> previewQuote(const QString &text, const std::optional<QString> &key, const QString &title);

// The Cite menu's title of an entry: "key — title", the title cut to 48
// characters and "…"; the key alone without a title.
QString referenceLabel(const BibEntry &entry);

// The note composer's heading: the passage in curly quotes, cut to its
// first 90 characters and "…" when longer; "Note" without a passage.
QString noteHeading(const std::optional<QString> &passage);

// Extensions (lower case) the reading pane previews as Office documents,
// and the Microsoft ones among them, whose pages can be fitted.
const QSet<QString> &officeDocumentExtensions();
const QSet<QString> &microsoftOfficeExtensions();
// The path's extension, lower-cased ("" without one).
QString extensionOf(const QString &path);
bool isPdf(const QString &path);

} // namespace QuoteText
} // namespace velto
