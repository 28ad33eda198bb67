#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// The response-to-reviewers letter: one section per reviewer, one numbered
// point per comment or suggestion, quoting the passage and the remark,
// showing the proposed change and the tracked changes already made inside
// the quoted passage, with room for the writer's response. The reviewers'
// words are escaped, so they read as text and cannot add markup.
namespace ResponseToReviewers {

struct Point {
    QString author;
    QString document;
    QUuid documentID;
    QString quote;
    QString body;
    std::optional<QString> proposed;
    bool resolved = false;
    bool orphaned = false;
    QStringList changes;
};

QList<Point> gatherReviewerPoints(ProjectModel &model, bool includeResolved);
QString markdown(const QList<Point> &points);
// Writes the letter into the document titled "Response to Reviewers"
// (after a snapshot of its previous text), or into a new document; the
// letter's document, or none when none could be made.
std::optional<QUuid> build(ProjectModel &model, bool includeResolved);

} // namespace ResponseToReviewers
} // namespace velto
