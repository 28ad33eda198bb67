#pragma once

#include <QLocale>
#include <QMap>
#include <QString>
#include <optional>

namespace velto {

struct IndexCardFace;

// The texts and sizes of an index card that follow from its face and the
// text-size preferences ("small", "medium", "large", "xlarge"; any other
// value is "medium").
namespace IndexCardText {

double titleFontSize(const QString &step);
double synopsisFontSize(const QString &step);

// The project's name for a label key, trimmed, else the key itself.
QString labelDisplayName(const QMap<QString, QString> &names, const QString &key);

// The badge at the foot of the synopsis: the number of children of a
// folder, the word count ("1234 w") without a target, else a ring.
struct WordBadge {
    QString text;                   // empty when the ring shows
    std::optional<double> ringFraction; // 0…1
    QString toolTip;
    friend bool operator==(const WordBadge &, const WordBadge &) = default;
};
WordBadge wordBadge(const IndexCardFace &face, const QLocale &locale);

// The synopsis shows at most this many lines (at least 2).
int synopsisLineLimit(double cardHeight, double synopsisFontSize);
// "No synopsis" stands in for an empty one.
QString synopsisShown(const QString &synopsis);

// The "nosign" badge beside the title: its tooltip when shown.
std::optional<QString> compileBadge(const IndexCardFace &face);
QString iconToolTip(const IndexCardFace &face);
// The chevron of a folder or of a document with children; none otherwise.
std::optional<QString> chevronToolTip(const IndexCardFace &face);

// The tilted status stamp: the status in capitals, min(0.13 × height, 22)
// points.
double stampFontSize(double cardHeight);
QString stampText(const QString &status);

// The three footer menus' labels.
QString labelMenuTitle(const QMap<QString, QString> &names, const QString &label);
QString statusMenuTitle(const QString &status);
QString sectionTypeMenuTitle(const QString &sectionType);
// "Container (No Heading)" for the container type, else the name.
QString sectionTypeTitle(const QString &name);

} // namespace IndexCardText
} // namespace velto
