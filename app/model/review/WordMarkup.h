#pragma once

#include <QDateTime>
#include <QString>

// Raw OpenXML inlines that carry Word comments and revisions through the
// converter: comment ranges, and tracked deletions and insertions.
namespace velto::WordMarkup {

// One Word comment to add to a converted document.
struct CommentEntry {
    int id = 0;
    QString author;
    QDateTime date;
    QString text;
    friend bool operator==(const CommentEntry &, const CommentEntry &) = default;
};

QString commentRangeStart(int n);
// The range end with its reference run.
QString commentRangeEnd(int n);
// A w:del numbered `n` (when `deleted` is not empty) followed by a w:ins
// numbered n + 1 (when `inserted` is not empty), each one run whose lines
// are text elements joined by breaks; texts and the author escaped with
// apostrophes too, the author "Velto" when empty.
QString trackedChange(const QString &deleted, const QString &inserted, const QString &author, const QDateTime &date,
                      int n);
// Text safe inside an XML element or a double-quoted attribute: & < > "
// escaped, and the characters XML 1.0 cannot hold (control characters
// other than tab, line feed and carriage return, lone surrogates, U+FFFE
// and U+FFFF) dropped, since Word refuses a file that holds one.
QString xmlEscaped(const QString &text);
// The same with the apostrophe escaped as well, as tracked changes are.
QString xmlEscapedWithApostrophe(const QString &text);
// A date as Word's parts carry it: ISO 8601 in local time with its offset
// ("2025-03-01T14:05:09+01:00", "Z" at offset zero), whole seconds.
QString wordDate(const QDateTime &date);

} // namespace velto::WordMarkup
