#pragma once

#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace velto {

struct ProjectSettingsDraft;

// The Workflow tab: names for the seven label colours beside the project's
// status list, both edited in the sheet's working copy.
class WorkflowSettingsTab final : public QWidget {
    Q_OBJECT
public:
    WorkflowSettingsTab(ProjectSettingsDraft &draft, QWidget *parent = nullptr);

    QLineEdit *labelField(const QString &colourKey) const;
    QList<QLineEdit *> statusFields() const { return m_statusFields; }
    void addStatus();
    void removeStatus(int row);
    void useDefaultStatuses();

private:
    void buildStatusRows();

    ProjectSettingsDraft &m_draft;
    QList<QLineEdit *> m_labelFields;
    QList<QLineEdit *> m_statusFields;
    QVBoxLayout *m_statusRows;
    QList<QWidget *> m_statusRowWidgets;
};

} // namespace velto
