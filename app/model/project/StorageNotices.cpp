/*
 * Keeps a window's storage notices in one list, with kind and document together as the key, and
 * emits changed() when the list is altered. Showing a known key replaces its entry in place;
 * reading sorts a copy; pressing a button finds the notice, closes it and then runs the action.
 */
#include "app/model/project/StorageNotices.h"

#include "app/model/project/ProjectModel.h"

#include <algorithm>

namespace velto {

StorageNotices::StorageNotices(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("storageNotices"));
}

StorageNotices &StorageNotices::of(ProjectModel &model)
{
    // The object name is the lookup key, so it must equal the one the constructor sets; the model
    // owns the child.
    if (auto *existing = model.findChild<StorageNotices *>(QStringLiteral("storageNotices"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new StorageNotices(&model);
}

QList<StorageNotices::Notice> StorageNotices::notices() const
{
    QList<Notice> sorted = m_notices;
    // Stable, so notices of one kind keep the order in which they were first shown.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Notice &a, const Notice &b) { return int(a.kind) < int(b.kind); });
    return sorted;
}

std::optional<StorageNotices::Notice> StorageNotices::find(Kind kind, const QUuid &document) const
{
    for (const Notice &notice : m_notices)
        if (notice.kind == kind && notice.document == document)
            return notice;
    return std::nullopt;
}

void StorageNotices::show(Notice notice)
{
    if (!notice.since.isValid())
        notice.since = QDateTime::currentDateTimeUtc();
    for (Notice &shown : m_notices) {
        if (shown.kind == notice.kind && shown.document == notice.document) {
            // The caller's own date and count are overridden here: a third telling stores 3.
            notice.since = shown.since;
            notice.count = shown.count + 1;
            shown = std::move(notice);
            emit changed();
            return;
        }
    }
    m_notices.append(std::move(notice));
    emit changed();
}

void StorageNotices::clear(Kind kind, const QUuid &document)
{
    if (m_notices.removeIf([&](const Notice &n) { return n.kind == kind && n.document == document; }) > 0)
        emit changed();
}

void StorageNotices::clearDocument(const QUuid &document)
{
    if (!document.isNull() && m_notices.removeIf([&](const Notice &n) { return n.document == document; }) > 0)
        emit changed();
}

void StorageNotices::clearAll()
{
    if (m_notices.isEmpty())
        return;
    m_notices.clear();
    emit changed();
}

void StorageNotices::trigger(Kind kind, const QUuid &document, int action)
{
    // A copy, so its actions outlive the clear below. An index of -1 matches no action and only
    // closes the notice.
    const std::optional<Notice> notice = find(kind, document);
    if (!notice)
        return;
    // Closed first: what the action does may show a new notice of its kind.
    clear(kind, document);
    if (action >= 0 && action < notice->actions.size() && notice->actions.at(action).run)
        notice->actions.at(action).run();
}

} // namespace velto
