#pragma once

#include <QList>
#include <QString>

// The "filters:" list of a pandoc defaults file, read and written in place
// so the raw editor and the filter list stay in step: every other line of
// the file is kept as it is.
namespace velto::PandocFilterList {

struct Filter {
    enum class Kind { citeproc, crossref, lua, other };
    Kind kind = Kind::other;
    QString text; // as written in the list

    static Filter fromText(const QString &text);
    friend bool operator==(const Filter &, const Filter &) = default;
};

// The items of the text's "filters:" list, inline ("[a, b]") or as "- "
// lines below it; empty when the text has none.
QList<Filter> parse(const QString &yaml);

// The text with its "filters:" list replaced by one "  - " item per filter,
// or with the list added at its end when it had none.
QString write(const QList<Filter> &filters, const QString &yaml);

} // namespace velto::PandocFilterList
