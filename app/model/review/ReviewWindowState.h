#pragma once

#include <QObject>
#include <QUuid>
#include <optional>

namespace velto {

// What a project window shows of its review: the review bar above the
// editor, the read-only review of suggested edits in place of the editor,
// and the document whose snapshots or earlier versions are open in a sheet.
// Menus, the command palette and panes change it; the window follows.
// Nothing here is stored. Main thread.
class ReviewWindowState final : public QObject {
    Q_OBJECT
public:
    explicit ReviewWindowState(QObject *parent = nullptr) : QObject(parent) {}

    bool isReviewBarShown() const { return m_reviewBarShown; }
    void setReviewBarShown(bool shown);
    bool isReviewingChanges() const { return m_reviewingChanges; }
    void setReviewingChanges(bool reviewing);
    std::optional<QUuid> snapshotsDocID() const { return m_snapshotsDocID; }
    void setSnapshotsDocID(const std::optional<QUuid> &id);
    std::optional<QUuid> versionBrowserDocID() const { return m_versionBrowserDocID; }
    void setVersionBrowserDocID(const std::optional<QUuid> &id);

signals:
    void reviewBarShownChanged(bool shown);
    void reviewingChangesChanged(bool reviewing);
    void snapshotsDocIDChanged();
    void versionBrowserDocIDChanged();

private:
    bool m_reviewBarShown = false;
    bool m_reviewingChanges = false;
    std::optional<QUuid> m_snapshotsDocID;
    std::optional<QUuid> m_versionBrowserDocID;
};

} // namespace velto
