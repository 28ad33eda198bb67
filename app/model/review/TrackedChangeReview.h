#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// One tracked change of a document: an addition, deletion or substitution
// written as review markup, with the author of the tag written right after
// it. `location` is where its "{" lies (UTF-16 units) and names it within
// the document.
struct ReviewChange {
    qint64 location = 0;
    CriticMarkup::Kind kind = CriticMarkup::Kind::addition;
    std::optional<QString> author;
    QString oldText;
    QString newText;

    // "Insertion", "Deletion", "Replacement" (or "Change").
    QString kindTitle() const;
    friend bool operator==(const ReviewChange &, const ReviewChange &) = default;
};

namespace ReviewChanges {
// The changes of a text in text order; none without "{++", "{--" or "{~~".
QList<ReviewChange> of(const QString &text);
// One line per reviewer, latest first: "name · yyyy-MM-dd".
QString reviewedBySummary(const QMap<QString, QString> &reviewedBy);
} // namespace ReviewChanges

// Walking and resolving the tracked changes of the current document (the
// primary selection) one at a time: a cursor on the change under review, an
// optional filter to one author, and the requests that the editor showing
// the document carries out ("veltoRevealInEditor", "veltoResolveChange",
// "veltoResolveChangesByAuthor"). The text is re-read after the editor has
// applied an edit, in a later turn of the event loop. A document left with
// no change is stamped as reviewed by the writer. Main thread.
class TrackedChangeReview final : public QObject {
    Q_OBJECT
public:
    explicit TrackedChangeReview(ProjectModel &model, QObject *parent = nullptr);

    QList<ReviewChange> reviewChanges(const QUuid &documentID) const;
    // The same list, parsed at most once per edit tick.
    QList<ReviewChange> cachedReviewChanges(const QUuid &documentID);
    QList<ReviewChange> visibleReviewChanges(const QUuid &documentID);
    std::optional<ReviewChange> currentReviewChange(const QUuid &documentID);

    std::optional<qint64> reviewCursor() const { return m_cursor; }
    std::optional<QString> reviewAuthorFilter() const { return m_filter; }
    void setReviewAuthorFilter(const std::optional<QString> &author);
    // No change is current (the walk starts again at the first).
    void clearReviewCursor() { setCursor(std::nullopt); }

    void stepReview(bool forward);
    void focusReviewChange(const ReviewChange &change, const QUuid &documentID);
    void resolveCurrentChange(bool accept);
    void resolveAllChanges(bool accept);
    void finishReviewIfDone(const QUuid &documentID);

    // How many parses the memo has done (tests).
    int parseCount() const { return m_parses; }

signals:
    void reviewCursorChanged();
    void reviewAuthorFilterChanged();

private:
    void setCursor(const std::optional<qint64> &cursor);
    ProjectModel &m_model;
    std::optional<qint64> m_cursor;
    std::optional<QString> m_filter;
    quint64 m_cacheTick = ~quint64(0);
    struct Cached {
        QString text; // an edit not yet ticked must not be read from the memo
        QList<ReviewChange> changes;
    };
    IdTable<Cached> m_cache;
    int m_parses = 0;
};

} // namespace velto
