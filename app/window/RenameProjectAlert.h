#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

namespace velto {

class ProjectModel;
class ProjectStorage;

// The "Rename Project" alert: the project's name is its folder's name, so
// a new name moves the folder (beside the old one, never over anything)
// and reopens the project from there. It opens holding the current name;
// "Rename" hands the typed name over once the alert has closed, "Cancel"
// changes nothing. Refusals and failures show in the window's error alert.
class RenameProjectAlert final : public QDialog {
    Q_OBJECT
public:
    RenameProjectAlert(ProjectModel &model, ProjectStorage *storage, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QPushButton *renameButton() const { return m_rename; }

    // The sheet factory of a project window (its storage found through
    // the window it is shown over).
    static QDialog *create(ProjectModel &model, QWidget *window);

private:
    void submit();

    QPointer<ProjectModel> m_model;
    QPointer<ProjectStorage> m_storage;
    QLineEdit *m_name;
    QPushButton *m_rename;
};

} // namespace velto
