#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// The structure of one Markdown document read straight from its text: its
// ATX headings, and the figures, tables, equations and listings labelled in
// the cross-reference syntax ("{#fig:plot}" on the item, "@fig:plot" where
// the text refers to it), with the "@" references counted over any texts.
// Pure functions of their arguments; any thread.
namespace velto::DocumentNavigator {

struct Heading {
    QUuid id = QUuid::createUuid(); // new for every heading a scan finds
    qint64 level = 1;               // the number of "#", 1 to 6
    QString title;                  // without the attribute block
    qint64 location = 0;            // UTF-16 offset of the start of its line
    std::optional<QString> label;   // "sec:intro" of "{#sec:intro}"
    bool unnumbered = false;        // ".unnumbered" (or pandoc's "-") in the attributes
    friend bool operator==(const Heading &, const Heading &) = default;
};

struct Figure {
    enum class Kind { figure, table, equation, listing };
    QUuid id = QUuid::createUuid();
    Kind kind = Kind::figure;
    QString label; // "fig:overview"
    QString caption;
    std::optional<QString> imagePath; // the target of the image on the label's line
    QUuid documentID;
    QString documentTitle;
    qint64 location = 0;       // UTF-16 offset of the "{" that opens the label
    qint64 referenceCount = 0; // filled by the caller from referenceCounts
    friend bool operator==(const Figure &, const Figure &) = default;
};

// "Figure", "Table", "Equation", "Listing"; and back, for exactly those.
QString kindTitle(Figure::Kind kind);
std::optional<Figure::Kind> kindNamed(const QString &title);

// The headings in text order, outside fenced code.
QList<Heading> headings(const QString &text);
// The labelled items in text order, each with referenceCount 0.
QList<Figure> figures(const QString &text, const QUuid &documentID, const QString &documentTitle);
// Label → the number of "@" references to it in all the texts together.
QHash<QString, qint64> referenceCounts(const QStringList &texts);

} // namespace velto::DocumentNavigator
