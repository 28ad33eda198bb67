#pragma once

#include "app/model/audit/AuditFinding.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velto {

class Preferences;
class ProjectAudit;
class ProjectModel;

// "Check Manuscript": the manuscript check's findings grouped by kind,
// problems told apart from what is only to look at, each kind a group the
// writer folds or opens (a kind with many findings starts folded). It
// starts the check when the window has no result yet, runs it again on
// request or when the writer chooses between the compiled documents and the
// whole binder, shows how far a run got with a Cancel button, and a click
// on a finding shows it in the editor (the sheet stays open). The findings
// belong to the window's model and outlast the sheet.
class ManuscriptCheckSheet final : public QDialog {
    Q_OBJECT
public:
    ManuscriptCheckSheet(ProjectModel &model, Preferences &preferences, QWidget *parent = nullptr);

    static QDialog *create(ProjectModel &model, QWidget *window);

    // "3 problems · 12 to look at", "Reading the manuscript…", …
    static QString summary(const std::optional<QList<AuditFinding>> &findings, bool running);

    // A kind with more findings than this starts folded.
    static constexpr int foldedAbove = 12;

    QLabel *summaryLabel() const { return m_summary; }
    QCheckBox *compiledOnlyBox() const { return m_compiledOnly; }
    QPushButton *checkAgainButton() const { return m_checkAgain; }
    QPushButton *cancelButton() const { return m_cancel; }
    QProgressBar *progressBar() const { return m_busy; }
    QWidget *emptyState() const { return m_empty; }
    QTreeWidget *findingList() const { return m_list; }
    // The kinds' groups and the findings, in order (tests).
    QList<QTreeWidgetItem *> groupItems() const;
    QList<QTreeWidgetItem *> findingItems() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showResult();
    void rebuildList(const QList<AuditFinding> &findings);
    void showFinding(QTreeWidgetItem *item);

    QPointer<ProjectModel> m_model;
    ProjectAudit &m_audit;
    Preferences &m_preferences;
    QLabel *m_summary;
    QProgressBar *m_busy;
    QTreeWidget *m_list;
    QWidget *m_empty;
    QCheckBox *m_compiledOnly;
    QPushButton *m_checkAgain;
    QPushButton *m_cancel;
    std::optional<QList<AuditFinding>> m_shown;
};

} // namespace velto
