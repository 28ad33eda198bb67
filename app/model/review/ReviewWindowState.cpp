/*
 * Each setter returns early when nothing changes, and otherwise stores the value before it emits,
 * so that a slot reading the getter sees the new state. The document ID signals carry no value,
 * which makes their listeners depend on that order.
 */
#include "app/model/review/ReviewWindowState.h"

namespace velto {

void ReviewWindowState::setReviewBarShown(bool shown)
{
    if (shown == m_reviewBarShown)
        return;
    m_reviewBarShown = shown;
    emit reviewBarShownChanged(shown);
}

void ReviewWindowState::setReviewingChanges(bool reviewing)
{
    if (reviewing == m_reviewingChanges)
        return;
    m_reviewingChanges = reviewing;
    emit reviewingChangesChanged(reviewing);
}

void ReviewWindowState::setSnapshotsDocID(const std::optional<QUuid> &id)
{
    if (id == m_snapshotsDocID)
        return;
    m_snapshotsDocID = id;
    emit snapshotsDocIDChanged();
}

void ReviewWindowState::setVersionBrowserDocID(const std::optional<QUuid> &id)
{
    if (id == m_versionBrowserDocID)
        return;
    m_versionBrowserDocID = id;
    emit versionBrowserDocIDChanged();
}

} // namespace velto
