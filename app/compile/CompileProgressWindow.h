#pragma once

#include <QDialog>
#include <QPointer>

#include "app/model/compile/run/CompileTask.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace velto {

class CompileTask;
class ProjectModel;

// Follows one compile from the Compile menu: what is being made, a busy bar
// while it runs, Stop, and afterwards the outcome: where the file went, or
// the reason it failed with the document and line the converter points at
// ("Show in Editor" selects that document). Not modal: the writer keeps
// writing while it compiles.
class CompileProgressWindow final : public QDialog {
    Q_OBJECT
public:
    CompileProgressWindow(ProjectModel &model, QWidget *parent);

    void follow(CompileTask *task, const QString &what);
    QString statusText() const;
    QString messageText() const;

private:
    void refresh();

    QPointer<ProjectModel> m_model;
    QPointer<CompileTask> m_task;
    QLabel *m_title = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_bar = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace velto
