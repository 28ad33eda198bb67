#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace velto {

class ProjectModel;

// The rows of the Tag Index sheet: every tag of the project with the
// documents that carry it (as a keyword or inline), counts, the filter and
// the texts of the chips. Built from the model's cached tag index.
namespace TagIndexRows {

struct DocEntry {
    QUuid id;
    QString title;
    int inlineCount = 0; // 0: the document carries the tag as a keyword only
    friend bool operator==(const DocEntry &, const DocEntry &) = default;
};

struct Row {
    QString tag; // its display form, without "#"
    QList<DocEntry> docs;
    friend bool operator==(const Row &, const Row &) = default;
};

// The rows sorted by lowercased tag, each row's documents by title.
QList<Row> load(ProjectModel &model);
// A document counts once as a keyword, else once per inline occurrence.
int mentionCount(const Row &row);
QString subtitle(const QList<Row> &rows);
// The rows whose tag holds `filter` ignoring case; all for an empty filter.
QList<Row> filtered(const QList<Row> &rows, const QString &filter);
QString chipLabel(const DocEntry &doc);
QString chipToolTip(const Row &row, const DocEntry &doc);

} // namespace TagIndexRows
} // namespace velto
