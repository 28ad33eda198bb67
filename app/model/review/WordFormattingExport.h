#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// A suggestion whose two sides differ only in how the words look
// ("{~~Thursday~>**Thursday**~~}", as the Word review import writes a
// reviewer's formatting change) goes to Word as what it is: a formatting
// change of the text (w:rPrChange), so a reviewer who accepts it gets bold
// words, never asterisks. Only plain text with Markdown emphasis is read
// here (bold, italic, underline, strike-through, highlight, super- and
// subscript); anything else (code, links, escapes, citations) is left to the
// ordinary deletion and insertion.
namespace velto::WordFormattingExport {

struct Look {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool highlight = false;
    int vertical = 0; // 1 raised, -1 lowered
    friend bool operator==(const Look &, const Look &) = default;
};

struct Piece {
    QString text;
    Look look;
    friend bool operator==(const Piece &, const Piece &) = default;
};

// The text of `markdown` in runs of one look each; none when it holds
// anything but text and the emphasis above.
std::optional<QList<Piece>> pieces(QStringView markdown);

// One stretch of the text with its look before and after.
struct Stretch {
    QString text;
    Look before;
    Look after;
    friend bool operator==(const Stretch &, const Stretch &) = default;
};

// The stretches of a change whose two sides are the same text in other
// looks; none when the texts differ, the looks are the same, or a side is
// more than emphasised text.
std::optional<QList<Stretch>> formattingOnly(const QString &oldText, const QString &newText);

// The runs of the new look, each carrying its old look in a w:rPrChange
// numbered from `n` up, as one raw OpenXML inline; `n` grows by one per
// stretch. The author "Velto" when empty.
QString formattingChangeMarkup(const QList<Stretch> &stretches, const QString &author, const QDateTime &date, int &n);

} // namespace velto::WordFormattingExport
