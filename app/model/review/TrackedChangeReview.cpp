/*
 * Lists the CriticMarkup changes of a document, moves a cursor through them and asks for them to
 * be accepted or rejected. Resolving does not edit the text here: it posts a request on
 * NotificationBus and looks at the text again from a zero timer, to move on or to stamp the
 * document as reviewed. The cursor is a text offset, not an index, so it is matched against the
 * current list at each use. Navigation sees the list after the author filter, whereas the reviewed
 * stamp depends on the unfiltered one.
 */
#include "app/model/review/TrackedChangeReview.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/tracking/ReviewStamps.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace velto {

QString ReviewChange::kindTitle() const
{
    switch (kind) {
    case CriticMarkup::Kind::addition:
        return QCoreApplication::translate("ReviewChange", "Insertion");
    case CriticMarkup::Kind::deletion:
        return QCoreApplication::translate("ReviewChange", "Deletion");
    case CriticMarkup::Kind::substitution:
        return QCoreApplication::translate("ReviewChange", "Replacement");
    default:
        return QCoreApplication::translate("ReviewChange", "Change");
    }
}

namespace ReviewChanges {

QList<ReviewChange> of(const QString &text)
{
    QList<ReviewChange> result;
    // These are the openers of the three kinds kept below; a text with none of them needs no
    // parse.
    if (!text.contains(QLatin1StringView("{++")) && !text.contains(QLatin1StringView("{--"))
        && !text.contains(QLatin1StringView("{~~")))
        return result;
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
    QHash<qint64, QString> tags;
    // The first pass collects author tags, which are comments starting with @, under the offset
    // where each begins. A bare @ names nobody and is ignored.
    for (const CriticMarkup::Span &span : spans) {
        if (span.kind != CriticMarkup::Kind::comment || !span.oldView().startsWith(u'@'))
            continue;
        const QString name = span.oldView().mid(1).toString();
        if (!name.isEmpty())
            tags.insert(span.nsRange.location, name);
    }
    for (const CriticMarkup::Span &span : spans) {
        if (span.kind != CriticMarkup::Kind::addition && span.kind != CriticMarkup::Kind::deletion
            && span.kind != CriticMarkup::Kind::substitution)
            continue;
        ReviewChange change;
        change.location = span.nsRange.location;
        change.kind = span.kind;
        // A tag belongs to a change only when it follows directly. A change covering 0 to 9 takes
        // the name from a tag starting at 9; with a space between them the tag starts at 10 and
        // the change has no author.
        const auto tag = tags.constFind(span.nsRange.end());
        if (tag != tags.constEnd())
            change.author = *tag;
        change.oldText = span.oldText();
        change.newText = span.newText();
        result.append(change);
    }
    return result;
}

QString reviewedBySummary(const QMap<QString, QString> &reviewedBy)
{
    QList<std::pair<QString, QString>> entries;
    for (auto it = reviewedBy.begin(); it != reviewedBy.end(); ++it)
        entries.append({it.key(), it.value()});
    // Dates are compared as text, so newest first holds for forms that sort by time, such as
    // year-month-day. Equal dates keep the name order of the map.
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList lines;
    for (const auto &[name, date] : entries)
        lines.append(name + QStringLiteral(" \u00B7 ") + date);
    return lines.join(u'\n');
}

} // namespace ReviewChanges

namespace {

QString reviewDocText(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

} // namespace

TrackedChangeReview::TrackedChangeReview(ProjectModel &model, QObject *parent) : QObject(parent), m_model(model) {}

QList<ReviewChange> TrackedChangeReview::reviewChanges(const QUuid &documentID) const
{
    return ReviewChanges::of(m_model.documentText(documentID));
}

QList<ReviewChange> TrackedChangeReview::cachedReviewChanges(const QUuid &documentID)
{
    const quint64 tick = m_model.editTicker().tick();
    // A new edit tick empties the cache for all documents, so texts of documents no longer looked
    // at do not pile up.
    if (tick != m_cacheTick) {
        m_cache.clear();
        m_cacheTick = tick;
    }
    const QString text = m_model.documentText(documentID);
    const auto found = m_cache.constFind(documentID);
    // The text is compared as well as the tick, so a change that did not move the tick still leads
    // to a new parse.
    if (found != m_cache.constEnd() && found->text == text)
        return found->changes;
    ++m_parses;
    const QList<ReviewChange> changes = ReviewChanges::of(text);
    m_cache.insert(documentID, {text, changes});
    return changes;
}

QList<ReviewChange> TrackedChangeReview::visibleReviewChanges(const QUuid &documentID)
{
    QList<ReviewChange> changes = cachedReviewChanges(documentID);
    // With a filter set, changes without an author are hidden too. The list is a copy, so removing
    // entries leaves the cache complete for other uses.
    if (m_filter)
        changes.removeIf([&](const ReviewChange &c) { return !c.author || *c.author != *m_filter; });
    return changes;
}

std::optional<ReviewChange> TrackedChangeReview::currentReviewChange(const QUuid &documentID)
{
    if (!m_cursor)
        return std::nullopt;
    // Only an exact start counts: once an edit shifts the change or the filter hides it, there is
    // no current change.
    for (const ReviewChange &change : visibleReviewChanges(documentID))
        if (change.location == *m_cursor)
            return change;
    return std::nullopt;
}

void TrackedChangeReview::setCursor(const std::optional<qint64> &cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    emit reviewCursorChanged();
}

void TrackedChangeReview::setReviewAuthorFilter(const std::optional<QString> &author)
{
    if (author == m_filter)
        return;
    m_filter = author;
    emit reviewAuthorFilterChanged();
}

void TrackedChangeReview::stepReview(bool forward)
{
    const std::optional<QUuid> document = m_model.primarySelectionID();
    if (!document)
        return;
    const QList<ReviewChange> changes = visibleReviewChanges(*document);
    if (changes.isEmpty()) {
        setCursor(std::nullopt);
        return;
    }
    // Points into the local list, which stays alive through the call below even if a slot
    // refreshes the cache.
    const ReviewChange *target = nullptr;
    if (!m_cursor) {
        target = forward ? &changes.first() : &changes.last();
    } else if (forward) {
        const qint64 c = *m_cursor;
        auto it = std::find_if(changes.begin(), changes.end(), [c](const ReviewChange &x) { return x.location > c; });
        if (it == changes.end())
            it = std::find_if(changes.begin(), changes.end(), [c](const ReviewChange &x) { return x.location >= c; });
        target = it == changes.end() ? &changes.first() : &*it;
    } else {
        const qint64 c = *m_cursor;
        // Searching from the back finds the nearest change before the cursor. With changes at 10
        // and 40, a cursor at 40 goes to 10, and one at 10 wraps round to 40.
        auto it = std::find_if(changes.rbegin(), changes.rend(), [c](const ReviewChange &x) { return x.location < c; });
        target = it == changes.rend() ? &changes.last() : &*it;
    }
    focusReviewChange(*target, *document);
}

void TrackedChangeReview::focusReviewChange(const ReviewChange &change, const QUuid &documentID)
{
    setCursor(change.location);
    // A deletion has no new text, so its old text is shown instead. The cursor has already moved
    // even when both are empty and nothing is posted.
    const QString reveal = change.newText.isEmpty() ? change.oldText : change.newText;
    if (reveal.isEmpty())
        return;
    // The change is named by where its markup starts, so the editor selects
    // it and not the first place its words (a comma, say) occur.
    NotificationBus::instance().postFor(&m_model, NotificationBus::Name::RevealInEditor,
                                     QVariantMap{{QStringLiteral("word"), reveal},
                                                 {QStringLiteral("context"), reveal},
                                                 {QStringLiteral("changeLocation"), QString::number(change.location)},
                                                 {QStringLiteral("doc"), reviewDocText(documentID)}});
}

void TrackedChangeReview::resolveCurrentChange(bool accept)
{
    const std::optional<QUuid> document = m_model.primarySelectionID();
    if (!document)
        return;
    const QList<ReviewChange> visible = visibleReviewChanges(*document);
    if (visible.isEmpty())
        return;
    // Without a cursor on a visible change, the first visible one is resolved.
    const ReviewChange change = currentReviewChange(*document).value_or(visible.first());
    NotificationBus::instance().postFor(&m_model, NotificationBus::Name::ResolveChange, QVariant(),
                                     QVariantMap{{QStringLiteral("doc"), reviewDocText(*document)},
                                                 {QStringLiteral("location"), change.location},
                                                 {QStringLiteral("accept"), accept}});
    QPointer<TrackedChangeReview> self(this);
    const QUuid id = *document;
    const qint64 resolvedAt = change.location;
    // The zero timer fires once control is back in the event loop, after handlers that ran during
    // the post. Id and offset are captured by value because the locals are gone by then.
    QTimer::singleShot(0, this, [self, id, resolvedAt] {
        if (!self)
            return;
        const QList<ReviewChange> left = self->visibleReviewChanges(id);
        if (left.isEmpty()) {
            self->setCursor(std::nullopt);
            self->finishReviewIfDone(id);
            return;
        }
        // Resolving shortens the markup, so later changes move but stay at or after this offset: a
        // 9-unit insertion at 10 reduced to its 3 units brings a change at 30 to 24. When nothing
        // follows, the last remaining change is taken.
        auto next = std::find_if(left.begin(), left.end(),
                                 [resolvedAt](const ReviewChange &c) { return c.location >= resolvedAt; });
        self->focusReviewChange(next == left.end() ? left.last() : *next, id);
    });
}

void TrackedChangeReview::resolveAllChanges(bool accept)
{
    const std::optional<QUuid> document = m_model.primarySelectionID();
    if (!document)
        return;
    QVariantMap info{{QStringLiteral("doc"), reviewDocText(*document)}, {QStringLiteral("accept"), accept}};
    // Under a filter the request carries the author's name; without one the key is left out.
    if (m_filter)
        info.insert(QStringLiteral("author"), *m_filter);
    NotificationBus::instance().postFor(&m_model, NotificationBus::Name::ResolveChangesByAuthor, QVariant(), info);
    setCursor(std::nullopt);
    QPointer<TrackedChangeReview> self(this);
    const QUuid id = *document;
    QTimer::singleShot(0, this, [self, id] {
        if (self)
            self->finishReviewIfDone(id);
    });
}

void TrackedChangeReview::finishReviewIfDone(const QUuid &documentID)
{
    // Asks for the unfiltered list, so changes by an author the filter hides still hold back the
    // stamp. The document must also still be in the model, as this can run after it was removed.
    if (!cachedReviewChanges(documentID).isEmpty() || !m_model.itemWithID(documentID))
        return;
    ReviewStamps::markReviewed(m_model, documentID, ReviewDocuments::collaboratorName(m_model.preferences()));
}

} // namespace velto
