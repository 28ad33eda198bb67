#pragma once

#include <QList>
#include <QString>

// Rewrites a BibTeX document into one layout: lower-case entry types and
// field names, names aligned on their "=", one field per line, every value
// in braces; @string, @comment and @preamble groups are copied as written;
// text outside entries is dropped. Pure functions, any thread.
namespace velto::BibTeXTidy {

struct Field {
    QString name;
    QString value;
    // The value is written as it stands: a string macro ("jan") or a
    // concatenation ("{Proc. of } # conf"), which braces would turn into
    // literal text.
    bool expression = false;
    friend bool operator==(const Field &, const Field &) = default;
};

// The tidied text, or the input unchanged when it holds no entry.
QString tidy(const QString &text);
QString formatEntry(const QString &type, const QString &key, const QList<Field> &fields);

} // namespace velto::BibTeXTidy
