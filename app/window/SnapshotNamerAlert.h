#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

namespace velto {

class ProjectModel;

// The "Take Snapshot" alert: a label for a snapshot of the selected
// document (the first selected one in binder order). "Take Snapshot" takes
// it with the typed label (empty allowed); "Cancel" takes nothing. The
// snapshot shows its own notice or error; with nothing selected nothing is
// taken. The label starts empty each time.
class SnapshotNamerAlert final : public QDialog {
    Q_OBJECT
public:
    explicit SnapshotNamerAlert(ProjectModel &model, QWidget *parent = nullptr);

    QLineEdit *labelField() const { return m_label; }
    QPushButton *takeButton() const { return m_take; }

    // The sheet factory of a project window.
    static QDialog *create(ProjectModel &model, QWidget *window);

private:
    void take();

    QPointer<ProjectModel> m_model;
    QLineEdit *m_label;
    QPushButton *m_take;
};

} // namespace velto
