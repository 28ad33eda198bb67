#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>

// The formula the equation editor works on, and what it writes back.
namespace velto::EquationText {

struct Target {
    QString tex;            // without delimiters, trimmed
    bool isDisplay = false; // "$$" rather than "$"
    bool isNew = true;      // nothing found: the selection becomes a formula
    TextRange range;        // what the result replaces
    friend bool operator==(const Target &, const Target &) = default;
};

// The formula around the selection's start (delimiters included, an
// escaped "$" neither opening nor closing one), else the selection itself.
Target at(const QString &text, TextRange selection);

// The formula written with its delimiters: "$tex$", or "$$", a line break,
// the TeX, a line break and "$$".
QString written(const QString &tex, bool isDisplay);

// The TeX without white space and line breaks at either end.
QString trimmed(const QString &tex);

struct Construct {
    QString label;
    QString tex;
};
// The common constructs the editor's "Insert" menu appends, in order.
const QList<Construct> &constructs();

} // namespace velto::EquationText
