#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/editor/MarkupScanner.h"

#include <QList>
#include <QString>
#include <optional>

namespace velto::MathRuns {

// A stretch of TeX between dollar signs that the editor may draw as a
// typeset formula.
struct Formula {
    TextRange range; // the whole source, delimiters included
    QString tex;     // without delimiters, trimmed
    bool isDisplay = false;
    friend bool operator==(const Formula &, const Formula &) = default;
};

// An image line: a Markdown image alone on its line, with an optional
// attribute block ("{width=50% #fig:map}").
struct ImageLine {
    TextRange range;
    QString altText;
    QString reference; // as written
    QString attributes; // without braces; empty when absent
    friend bool operator==(const ImageLine &, const ImageLine &) = default;
};

// Whether a run stays source so it can be edited: it lies in the revealed
// paragraph (reveal mode "paragraph") or the selection touches it.
bool showsAsSource(const QString &text, TextRange run, TextRange selection, MarkupScanner::Reveal reveal);

// The formulas to draw, sorted by location: display math ($$…$$) first,
// then inline math ($…$, no blank just inside either dollar, no escaped
// dollar) that does not overlap a display formula. Empty formulas and runs
// shown as source are left out.
QList<Formula> formulas(const QString &text, TextRange selection, MarkupScanner::Reveal reveal);

// The image lines to draw, in text order, runs shown as source left out.
QList<ImageLine> imageLines(const QString &text, TextRange selection, MarkupScanner::Reveal reveal);

// The width an attribute block asks for, in pixels of a column `columnWidth`
// wide: "%" of the column (5 to 100), in, cm, mm, pt, em, px (the default).
std::optional<double> requestedWidth(const QString &attributes, double columnWidth);
// The label of an attribute block ("#fig:map" gives "fig:map").
std::optional<QString> label(const QString &attributes);
// The caption under a picture: "[label] alt", "[label]" or the alt text.
QString caption(const QString &altText, const std::optional<QString> &label);

} // namespace velto::MathRuns
