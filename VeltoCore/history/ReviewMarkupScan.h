#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>

// The review-markup reading that tracked text and the tracked diff need:
// additions, deletions, substitutions, highlights (with the constructs inside
// them) and comments, scanned literally over UTF-16 units. The text library's
// full markup model sits above this one in the build, so history keeps its own
// small scanner with the same rules.
namespace velto::ReviewMarkupScan {

enum class Kind { Addition, Deletion, Substitution, Highlight, Comment };

struct Node {
    Kind kind = Kind::Addition;
    TextRange range;             // whole construct, marks included
    TextRange oldRange;          // absent for additions
    TextRange newRange;          // absent for deletions and comments
    int depth = 0;
    QList<Node> children;        // only highlights have children

    QString oldText(const QString &text) const;
    QString newText(const QString &text) const;
};

// True when the text holds any opening mark.
bool hasMarkup(const QString &text);

// The top-level constructs of the text (empty without markup).
QList<Node> parse(const QString &text);

// Every construct, parents before children.
QList<Node> flatten(const QList<Node> &nodes);

// The ranges an editor keeps hidden: whole comments and the "{==" and "==}"
// of every highlight, sorted by location.
QList<TextRange> protectedRanges(const QString &text);

// Every change accepted: additions and new sides kept, deletions and comments
// dropped, highlights unwrapped.
QString accept(const QString &text);
// Every change rejected: deletions and old sides kept, additions and comments
// dropped, highlights unwrapped.
QString reject(const QString &text);
// An author tag "{>>@name<<}" after every change not already followed by one.
QString attribute(const QString &text, const QString &author);

} // namespace velto::ReviewMarkupScan
