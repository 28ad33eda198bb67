#pragma once

#include "app/model/review/TrackedChangeReview.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace velto {

// What the review bar and the suggestions list show about a document's
// tracked changes, decided from the change list alone: who made how many,
// which are shown under an author filter, the bar's status line, and the
// titles that name the filter.
namespace ReviewWalkRules {

// The keys of the Review menu's four single-step commands.
inline const QString nextKey = QStringLiteral("Alt+PgDown");
inline const QString previousKey = QStringLiteral("Alt+PgUp");
inline const QString acceptKey = QStringLiteral("Ctrl+Alt+Return");
inline const QString rejectKey = QStringLiteral("Alt+Shift+Del");

struct AuthorCount {
    QString name;
    int count = 0;
    friend bool operator==(const AuthorCount &, const AuthorCount &) = default;
};
// Each author's number of changes, most first, then by name; changes
// without an author are not counted.
QList<AuthorCount> authorCounts(const QList<ReviewChange> &changes);
// The changes the filter lets through: all without one, else only that
// author's (changes without an author never).
QList<ReviewChange> shown(const QList<ReviewChange> &changes, const std::optional<QString> &filter);

// The review bar's status line.
struct Status {
    enum class Kind { current, invitation, noneByAuthor, reviewed, noChanges };
    Kind kind = Kind::noChanges;
    QString text;               // "Change 2 of 5", "3 changes — press …", "No changes by Ann", …
    QString kindLabel;          // the current change's kind ("Insertion", …)
    std::optional<QString> author; // the current change's author
    QString help;               // the reviewed label's list of reviewers with dates
    friend bool operator==(const Status &, const Status &) = default;
};
Status barStatus(const QList<ReviewChange> &all, const std::optional<qint64> &cursor,
                 const std::optional<QString> &filter, const std::optional<QMap<QString, QString>> &reviewedBy);

// "Accept All" / "Reject All", followed by " by " and the author while one
// is filtered.
QString resolveAllTitle(bool accept, const std::optional<QString> &filter);
// "All authors (n)" with every change counted.
QString allAuthorsTitle(int changeCount);
// "Ann (3)".
QString authorTitle(const AuthorCount &author);

// The suggestions list's steps go through every change, filtered or not,
// and stop at either end: the change after (or before) the current one, or
// the first when none is current.
std::optional<ReviewChange> listStep(const QList<ReviewChange> &all, const std::optional<qint64> &current,
                                     bool forward);
// "3 changes", "1 change".
QString changeCountText(qsizetype count);
// A card's kind: "Insertion", "Deletion", "Change".
QString cardKindLabel(const ReviewChange &change);
// "Accept all changes in this document?" / "Reject all changes by Ann?".
QString confirmAllTitle(bool accept, const std::optional<QString> &filter);

} // namespace ReviewWalkRules
} // namespace velto
