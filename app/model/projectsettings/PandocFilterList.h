#pragma once

#include <QList>
#include <QString>

// The "filters:" list of a pandoc defaults (or metadata) file, read and
// written in place: every other line of the file is kept as it is, so the
// compile window's filter order and the project settings' raw editor read
// and write the list the same way. Pure text functions, any thread.
namespace velto::PandocFilterList {

// One entry of a pandoc filter chain, in run order. citeproc counts as a
// filter.
struct Filter {
    enum class Kind { citeproc, crossref, lua, other };
    Kind kind = Kind::other;
    // The path of a Lua filter (absolute, "${.}/…" relative to the defaults
    // file, or "builtin:…"), the name of another filter; empty for citeproc
    // and pandoc-crossref.
    QString text;

    static Filter citeproc() { return {Kind::citeproc, {}}; }
    static Filter crossref() { return {Kind::crossref, {}}; }
    static Filter lua(const QString &path) { return {Kind::lua, path}; }
    // Classifies an item as written in a list: exactly "citeproc" or
    // "pandoc-crossref", a name ending in ".lua" (any case), else another
    // filter.
    static Filter fromText(const QString &text);

    // "citeproc", "pandoc-crossref", "lua:" + path, "other:" + name.
    QString id() const;
    // The text written in a YAML list.
    QString listName() const;
    // How the filter is shown in a list row.
    QString symbol() const;
    QString title() const;
    QString detail() const;

    friend bool operator==(const Filter &, const Filter &) = default;
};

// The items of the first "filters:" list of the text, inline ("[a, b]") or
// as "- " lines below it; empty when the text has none. Never fails.
QList<Filter> parse(const QString &yaml);

// The text with its first "filters:" list replaced by a block of one
// "  - " item per filter (starting in the first column), or with the block
// appended after an empty line when the text has none (then without a final
// line feed).
QString write(const QList<Filter> &filters, const QString &yaml);

// The list editor's operations. `add` appends a filter unless an equal one
// is listed (answers whether it did); `remove` drops every entry equal to
// the one at `row`; `move` moves the rows at `rows` to before `destination`
// (an index of the list as it was), the way a list view drops rows.
bool add(QList<Filter> &filters, const Filter &filter);
void remove(QList<Filter> &filters, qsizetype row);
void move(QList<Filter> &filters, const QList<qsizetype> &rows, qsizetype destination);

} // namespace velto::PandocFilterList
