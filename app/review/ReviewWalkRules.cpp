/*
 * Works out the wording and selection shown for a list of tracked changes, without touching the
 * text or keeping state. barStatus narrows the list with shown and tries its cases in a fixed
 * order, while listStep works on the unfiltered list. A change is identified by its location, so a
 * cursor matches only a change that begins exactly there. The remaining functions build counts and
 * titles, some of them naming the filtered author.
 */
#include "app/review/ReviewWalkRules.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace velto::ReviewWalkRules {

QList<AuthorCount> authorCounts(const QList<ReviewChange> &changes)
{
    QHash<QString, int> counts;
    for (const ReviewChange &change : changes)
        if (change.author)
            ++counts[*change.author];
    QList<AuthorCount> result;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        result.append({it.key(), it.value()});
    // The hash yields its entries in no fixed order, so the sort has to settle every tie. Names
    // are unique here, which makes count and then name enough: Ann 2, Bob 3, Cid 2 becomes Bob,
    // Ann, Cid. Names compare by character code, so capitals come before small letters.
    std::sort(result.begin(), result.end(), [](const AuthorCount &a, const AuthorCount &b) {
        return a.count != b.count ? a.count > b.count : a.name < b.name;
    });
    return result;
}

QList<ReviewChange> shown(const QList<ReviewChange> &changes, const std::optional<QString> &filter)
{
    if (!filter)
        return changes;
    QList<ReviewChange> result;
    for (const ReviewChange &change : changes)
        if (change.author && *change.author == *filter)
            result.append(change);
    return result;
}

// The first case that fits wins: a current change, visible changes without a current one, a filter
// that hides them all, a recorded review, and last nothing to show.
Status barStatus(const QList<ReviewChange> &all, const std::optional<qint64> &cursor,
                 const std::optional<QString> &filter, const std::optional<QMap<QString, QString>> &reviewedBy)
{
    const QList<ReviewChange> visible = shown(all, filter);
    Status status;
    if (!visible.isEmpty()) {
        // Searched among the visible changes only: a cursor on a change the filter hides counts as
        // none and leads to the invitation.
        const auto current = cursor ? std::find_if(visible.begin(), visible.end(),
                                                   [&](const ReviewChange &c) { return c.location == *cursor; })
                                    : visible.end();
        if (current != visible.end()) {
            status.kind = Status::Kind::current;
            // Position and total both refer to the filtered list. If the author's changes are the
            // first and fourth of five and the cursor is on the fourth, this reads "Change 2 of
            // 2".
            status.text = QCoreApplication::translate("ReviewWalkRules", "Change %1 of %2").arg(current - visible.begin() + 1).arg(visible.size());
            status.kindLabel = current->kindTitle();
            status.author = current->author;
            return status;
        }
        status.kind = Status::Kind::invitation;
        const int count = int(visible.size());
        status.text = QCoreApplication::translate("ReviewWalkRules", "%n change(s) \u2014 press %1 or Next to begin", nullptr, count).arg(nextKey);
        return status;
    }
    // Needs changes by someone else. In a document without any, a filter is ignored and the status
    // goes on to the reviewed or empty case.
    if (!all.isEmpty() && filter) {
        status.kind = Status::Kind::noneByAuthor;
        status.text = QCoreApplication::translate("ReviewWalkRules", "No changes by %1").arg(*filter);
        return status;
    }
    if (all.isEmpty() && reviewedBy && !reviewedBy->isEmpty()) {
        status.kind = Status::Kind::reviewed;
        // A QMap returns its keys sorted, so the reviewers are listed by name whatever order they
        // were added in.
        status.text = QCoreApplication::translate("ReviewWalkRules", "Reviewed \u00B7 %1").arg(QStringList(reviewedBy->keys()).join(QStringLiteral(", ")));
        status.help = ReviewChanges::reviewedBySummary(*reviewedBy);
        return status;
    }
    status.kind = Status::Kind::noChanges;
    status.text = QCoreApplication::translate("ReviewWalkRules", "No tracked changes in this document");
    return status;
}

QString resolveAllTitle(bool accept, const std::optional<QString> &filter)
{
    if (filter)
        return (accept ? QCoreApplication::translate("ReviewWalkRules", "Accept All by %1") : QCoreApplication::translate("ReviewWalkRules", "Reject All by %1")).arg(*filter);
    return accept ? QCoreApplication::translate("ReviewWalkRules", "Accept All") : QCoreApplication::translate("ReviewWalkRules", "Reject All");
}

QString allAuthorsTitle(int changeCount) { return QCoreApplication::translate("ReviewWalkRules", "All authors (%1)").arg(changeCount); }

QString authorTitle(const AuthorCount &author) { return QStringLiteral("%1 (%2)").arg(author.name).arg(author.count); }

std::optional<ReviewChange> listStep(const QList<ReviewChange> &all, const std::optional<qint64> &current,
                                     bool forward)
{
    if (all.isEmpty())
        return std::nullopt;
    if (current) {
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i].location != *current)
                continue;
            // The index is signed, so stepping back from the first gives -1, which is clamped to
            // 0. With three changes, a step forward from index 2 gives 3 and is clamped to 2: at
            // either end the same change is returned, not an empty result.
            return all[std::clamp<qsizetype>(forward ? i + 1 : i - 1, 0, all.size() - 1)];
        }
    }
    // Also reached when the current location no longer matches a change, for instance after that
    // change was resolved; either direction then starts at the first.
    return all.first();
}

QString changeCountText(qsizetype count)
{
    // The translation call takes its plural count as an int, and picks the singular or plural form
    // by it.
    const int changes = int(count);
    return QCoreApplication::translate("ReviewWalkRules", "%n change(s)", nullptr, changes);
}

QString cardKindLabel(const ReviewChange &change)
{
    switch (change.kind) {
    case CriticMarkup::Kind::addition:
        return QCoreApplication::translate("ReviewWalkRules", "Insertion");
    case CriticMarkup::Kind::deletion:
        return QCoreApplication::translate("ReviewWalkRules", "Deletion");
    // Every kind other than an addition or a deletion shares this general label.
    default:
        return QCoreApplication::translate("ReviewWalkRules", "Change");
    }
}

QString confirmAllTitle(bool accept, const std::optional<QString> &filter)
{
    if (filter)
        return (accept ? QCoreApplication::translate("ReviewWalkRules", "Accept all changes by %1?") : QCoreApplication::translate("ReviewWalkRules", "Reject all changes by %1?")).arg(*filter);
    return accept ? QCoreApplication::translate("ReviewWalkRules", "Accept all changes in this document?") : QCoreApplication::translate("ReviewWalkRules", "Reject all changes in this document?");
}

} // namespace velto::ReviewWalkRules
