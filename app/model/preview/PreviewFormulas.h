#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QHash>
#include <QList>
#include <QString>

// The formulas of a preview page. pandoc writes each as a span holding its
// TeX between MathJax's delimiters ("<span class=\"math inline\">\(…\)</span>",
// "math display" with "\[…\]"); the web engine lays out no MathML, so the
// program typesets them itself (MathJax, to SVG) and puts the pictures in
// their place: the page carries no script for them and loads nothing.
namespace velto::PreviewFormulas {

struct Formula {
    TextRange range; // the whole span, in the page's text
    QString tex;     // the TeX, its HTML escapes undone
    bool display = false;
    friend bool operator==(const Formula &, const Formula &) = default;
};

// The formulas of `html`, in page order.
QList<Formula> find(const QString &html);
bool hasFormulas(const QString &html);

// The cache key of a formula's picture ("D|…" or "I|…" and its TeX).
QString key(bool display, const QString &tex);

// The page with each formula whose key `pictures` holds drawn as that
// picture (an SVG element) inside its span; a formula without one keeps its
// TeX, so a failed formula reads as what was written.
QString withPictures(const QString &html, const QList<Formula> &formulas, const QHash<QString, QString> &pictures);

// The help pages' own inline formulas: "$…$" outside code spans in one line
// of help text (already HTML-escaped) becomes a math span as pandoc writes it.
QString markHelpFormulas(const QString &escapedLine);

} // namespace velto::PreviewFormulas
