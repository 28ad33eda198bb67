#pragma once

#include "app/model/audit/AuditFinding.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace velto {

class Preferences;
class ProjectAudit;
class ProjectModel;

// "Check Manuscript": the manuscript check's findings grouped by kind,
// problems told apart from what is only to look at. It starts the check
// when the window has no result yet, runs it again on request or when the
// writer chooses between the compiled documents and the whole binder, and a
// click on a finding shows it in the editor (the sheet stays open). The
// findings belong to the window's model and outlast the sheet.
class ManuscriptCheckSheet final : public QDialog {
    Q_OBJECT
public:
    ManuscriptCheckSheet(ProjectModel &model, Preferences &preferences, QWidget *parent = nullptr);

    static QDialog *create(ProjectModel &model, QWidget *window);

    // "3 problems · 12 to look at", "Reading the manuscript…", …
    static QString summary(const std::optional<QList<AuditFinding>> &findings, bool running);

    QLabel *summaryLabel() const { return m_summary; }
    QCheckBox *compiledOnlyBox() const { return m_compiledOnly; }
    QPushButton *checkAgainButton() const { return m_checkAgain; }
    QWidget *emptyState() const { return m_empty; }
    // The rows shown, in order (tests).
    QList<QWidget *> findingRows() const { return m_rows; }

private:
    void showResult();
    void rebuildList(const QList<AuditFinding> &findings);

    QPointer<ProjectModel> m_model;
    ProjectAudit &m_audit;
    Preferences &m_preferences;
    QLabel *m_summary;
    QProgressBar *m_busy;
    QScrollArea *m_scroll;
    QWidget *m_empty;
    QVBoxLayout *m_list = nullptr;
    QList<QWidget *> m_rows;
    QCheckBox *m_compiledOnly;
    QPushButton *m_checkAgain;
    std::optional<QList<AuditFinding>> m_shown;
};

} // namespace velto
