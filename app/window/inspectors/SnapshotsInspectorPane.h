#pragma once

#include "VeltoCore/history/SnapshotStore.h"
#include "app/window/inspectors/InspectorPrompts.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <optional>

class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

namespace velto {

class DocumentSnapshots;
class InspectorDiffList;
class ProjectModel;
class ToneLabel;

// The Snapshots tab of the inspector: the document's snapshots, newest
// first, with the selected one's text or, in Compare, what changed between
// it and the current text; take, rename, delete, roll back (behind a
// "Before restore" snapshot), review as tracked changes, and the full
// Snapshots window. Long texts are compared on the thread pool; a result
// for a snapshot no longer selected is dropped.
class SnapshotsInspectorPane final : public QWidget {
    Q_OBJECT
public:
    static inline const QString compareKey = QStringLiteral("inspectorSnapshotCompare");
    static QString identicalText() { return tr("The snapshot matches the current text."); }

    SnapshotsInspectorPane(ProjectModel &model, const QUuid &docID, QWidget *parent = nullptr);

    InspectorPrompts::Confirm confirm;
    InspectorPrompts::AskText askText;

    const QList<Snapshot> &snapshots() const { return m_snapshots; }
    std::optional<Snapshot> selected() const;
    void select(const std::optional<QUuid> &id);
    bool compare() const;
    void setCompare(bool on);
    QString snapshotText() const { return m_text; }
    bool isComparing() const { return m_comparing; }

    void reload();
    void takeSnapshot();
    void askToDelete(const Snapshot &snapshot);
    void askToRollBack(const Snapshot &snapshot);
    void rename(const Snapshot &snapshot);
    void review(const Snapshot &snapshot);
    void openSnapshotsWindow();

    // What it shows (tests).
    bool showsEmptyState() const;
    QString detailText() const;
    InspectorDiffList *diffList() const { return m_diff; }
    QToolButton *takeButton() const { return m_take; }
    QToolButton *deleteButton() const { return m_delete; }
    QPushButton *compareToggle() const { return m_compare; }
    QPushButton *rollBackButton() const { return m_rollBack; }
    QToolButton *moreButton() const { return m_more; }
    QTreeWidget *list() const { return m_list; }

private:
    DocumentSnapshots *store();
    void fillList();
    void loadSelected();
    void showDetail();
    void showContextMenu(const QPoint &at);

    ProjectModel &m_model;
    QUuid m_docID;
    QPointer<DocumentSnapshots> m_ownStore;
    QList<Snapshot> m_snapshots;
    std::optional<QUuid> m_selection;
    QString m_text;
    bool m_textRead = false;
    bool m_comparing = false;
    quint64 m_generation = 0;
    bool m_filling = false;

    QToolButton *m_take = nullptr;
    QToolButton *m_delete = nullptr;
    QPushButton *m_compare = nullptr;
    QToolButton *m_more = nullptr;
    QPushButton *m_rollBack = nullptr;
    QStackedWidget *m_listArea = nullptr;
    QWidget *m_empty = nullptr;
    QTreeWidget *m_list = nullptr;
    QStackedWidget *m_detail = nullptr;
    ToneLabel *m_message = nullptr;
    InspectorDiffList *m_diff = nullptr;
    QPlainTextEdit *m_textView = nullptr;
};

} // namespace velto
