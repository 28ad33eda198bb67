#pragma once

#include "VeltoCore/history/SnapshotStore.h"
#include "app/model/snapshots/SnapshotServer.h"
#include "app/review/SnapshotComparison.h"

#include <QDialog>
#include <QInputDialog>
#include <QPointer>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace velto {

class DiffLineList;
class DocumentSnapshots;
class Preferences;
class ProjectModel;
class ToneLabel;

// The sheet of one document's snapshots: take one with a label, rename,
// delete, restore, bring one back as tracked changes, and compare the
// selected one with the current text or another snapshot, as one list or
// side by side, rolling single changes back. For a project linked to the
// cloud service it also lists the snapshots kept only there, to compare,
// copy here, restore or review. Comparisons run off the main thread.
class SnapshotsView final : public QDialog {
    Q_OBJECT
public:
    static inline const QString sideBySideKey = QStringLiteral("snapshotSideBySide");

    SnapshotsView(ProjectModel &model, DocumentSnapshots &snapshots, const QUuid &documentID, Preferences &prefs,
                  QWidget *parent = nullptr);
    ~SnapshotsView() override;

    // Renames ask through this (tests answer it): the new label, or nothing.
    std::function<std::optional<QString>(const QString &current)> askLabel;
    // The alert that asks: "Label" holding `current`, "Rename" and "Cancel".
    QInputDialog *renameAlert(const QString &current);

    QUuid document() const { return m_document; }
    const QList<Snapshot> &snapshots() const { return m_snapshots; }
    const QList<SnapshotServer::Entry> &cloudSnapshots() const { return m_cloud; }
    std::optional<Snapshot> selected() const { return m_selected; }
    std::optional<Snapshot> compareWith() const { return m_compareWith; }
    std::optional<SnapshotServer::Entry> cloudSelected() const { return m_cloudSelected; }
    std::optional<QString> cloudText() const { return m_cloudText; }
    bool isCloudLoading() const { return m_cloudLoading > 0; }
    const SnapshotComparison &comparison() const { return m_comparison; }
    // A comparison is being worked out.
    bool isComparing() const { return m_comparing; }
    bool showUnchanged() const { return m_showUnchanged; }
    bool sideBySide() const;
    bool canRollBackHunks() const;

    void select(const std::optional<Snapshot> &snapshot);
    void setCompareWith(const std::optional<Snapshot> &snapshot);
    void setShowUnchanged(bool show);
    void setSideBySide(bool on);
    void selectCloudSnapshot(const SnapshotServer::Entry &entry);

    void reload();
    void takeSnapshot();
    void rename(const Snapshot &snapshot);
    void deleteSnapshot(const Snapshot &snapshot);
    void restore(const Snapshot &snapshot);
    void reviewAsChanges(const Snapshot &snapshot);
    void keepCloudCopy(const SnapshotServer::Entry &entry);
    void restoreCloud(const SnapshotServer::Entry &entry);
    void reviewCloud(const SnapshotServer::Entry &entry);
    void rollBack(const SnapshotComparison::Hunk &hunk);

    // What it shows (tests).
    QString titleText() const;
    QString countsText() const;
    QString compareMenuTitle() const;
    QStringList compareMenuItems() const;
    QString placeholderText() const;
    bool showsEmptyState() const;
    bool showsRefusal() const { return m_refusalShown; }
    QLineEdit *labelField() const { return m_label; }
    QPushButton *restoreButton() const { return m_restore; }
    QListWidget *list() const { return m_list; }
    DiffLineList *lines() const { return m_lines; }
    // A row's two lines of text, and whether it is a cloud row.
    QString rowText(int row) const;
    int currentRow() const;

    static QString rowTitle(const QString &label);
    static QString rowSubtitle(const QDateTime &date, qint64 words);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void recomputeDiff();
    void compare(const QString &oldText, const QString &newText, bool local);
    void showComparison();
    void loadCloudSnapshots();
    void loadCloudText(const SnapshotServer::Entry &entry);
    void updateBar();
    void showContextMenu(const QPoint &at);
    QString nameOf(const Snapshot &snapshot) const;
    void refuseRollBack();

    ProjectModel &m_model;
    QPointer<DocumentSnapshots> m_store;
    QUuid m_document;
    Preferences &m_prefs;
    QList<Snapshot> m_snapshots;
    std::optional<Snapshot> m_selected;
    std::optional<Snapshot> m_compareWith;
    QList<SnapshotServer::Entry> m_cloud;
    std::optional<SnapshotServer::Entry> m_cloudSelected;
    std::optional<QString> m_cloudText;
    int m_cloudLoading = 0;
    SnapshotComparison m_comparison;
    bool m_comparing = false;
    quint64 m_comparisonGeneration = 0;
    bool m_showUnchanged = true;
    bool m_filling = false;
    bool m_refusalShown = false;

    QLabel *m_title = nullptr;
    QLineEdit *m_label = nullptr;
    QListWidget *m_list = nullptr;
    QStackedWidget *m_pane = nullptr;
    DiffLineList *m_lines = nullptr;
    ToneLabel *m_placeholder = nullptr;
    QWidget *m_emptyState = nullptr;
    QStackedWidget *m_bar = nullptr;
    ToneLabel *m_added = nullptr;
    ToneLabel *m_removed = nullptr;
    QCheckBox *m_changesOnly = nullptr;
    QCheckBox *m_sideBySide = nullptr;
    QToolButton *m_compare = nullptr;
    QLabel *m_versusCurrent = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_review = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_keepCopy = nullptr;
    QPushButton *m_done = nullptr;
    QWidget *m_localControls = nullptr;
    QWidget *m_cloudControls = nullptr;
};

} // namespace velto
