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
// numbered n + 1 (when `inserted` is not empty), texts XML-escaped; the
// author "Velto" when empty; the date in ISO 8601.
QString trackedChange(const QString &deleted, const QString &inserted, const QString &author, const QDateTime &date,
                      int n);
// Text safe inside an XML element or a double-quoted attribute.
QString xmlEscaped(const QString &text);

} // namespace velto::WordMarkup
