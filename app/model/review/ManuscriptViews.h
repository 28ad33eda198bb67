#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <utility>

namespace velto {

class ProjectModel;

// Views of the whole manuscript that the review side offers: which
// documents point at which (for the board's map), and the manuscript as it
// stood at an earlier moment, rebuilt from the documents' snapshots.
namespace ManuscriptViews {

// Directed pairs (source, target): a cross-reference to a label another
// document defines ("@fig:map" to "{#fig:map}"), or a wiki link to another
// document's title. Manuscript documents only, and research notes with a
// text extension while "mapIndexResearch" is on (the default).
QList<std::pair<QUuid, QUuid>> mapTheManuscript(ProjectModel &model);

// The same over texts already read (any thread): each document with its
// title and text, in binder order.
struct MapDocument {
    QUuid id;
    QString title;
    QString text;
};
QList<std::pair<QUuid, QUuid>> referencePairs(const QList<MapDocument> &documents);
// Whether the map reads the item: a manuscript document, or with `research`
// a research note with a text extension.
bool isMapped(const BinderItem &item, bool research);

struct ComparisonPoint {
    QDateTime date; // whole minutes
    QString label;
    friend bool operator==(const ComparisonPoint &, const ComparisonPoint &) = default;
};
// One point per minute in which snapshots were taken, newest first.
QList<ComparisonPoint> manuscriptComparisonPoints(ProjectModel &model);
// The manuscript at the moment: each document's latest snapshot at or before
// it (its current text when it has none), under "## " and its title.
QString snapshotManuscriptText(ProjectModel &model, const QDateTime &moment);
// The manuscript now, by the same rules.
QString currentManuscriptText(ProjectModel &model);
// The start of the minute a moment falls in.
QDateTime wholeMinute(const QDateTime &date);

// The (title, text) of every manuscript document that has text.
QList<std::pair<QString, QString>> manuscriptDocumentTexts(ProjectModel &model);

} // namespace ManuscriptViews
} // namespace velto
