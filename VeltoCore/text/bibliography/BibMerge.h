#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <variant>

// Three-way merge of ".bib" files entry by entry, keyed by citation key, for
// edits that a line merge cannot reconcile (two writers adding references at
// the same place). Returns nothing on any conflict; never writes markers.
namespace velto::BibMerge {

// One piece of a ".bib" text: an entry from its "@" to its closing bracket,
// or the text between entries, verbatim. A text's blocks joined give it back.
struct EntryBlock {
    QString key;   // trimmed, case kept
    QString text;
    friend bool operator==(const EntryBlock &, const EntryBlock &) = default;
};
struct TextBlock {
    QString text;
    friend bool operator==(const TextBlock &, const TextBlock &) = default;
};
using Block = std::variant<EntryBlock, TextBlock>;

// The blocks of a text, or none when it cannot be split (an entry that is
// never closed, an opening bracket at the very end, an unbalanced "}").
std::optional<QList<Block>> blocks(const QString &text);

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote);

// True when the extension of the path's last component, lowercased, is "bib".
bool isBibPath(const QString &path);

} // namespace velto::BibMerge
