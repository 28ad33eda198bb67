/*
 * Shows the state of one CompileTask at a time in a dialog. follow attaches a task and connects
 * its signals to refresh, which reads the task again and sets the widgets from it, so the window
 * keeps no copy of the outcome that could go stale. The task and the project are held through
 * QPointer and may be deleted while the window is open; without a task, refresh shows the idle
 * state.
 */
#include "app/compile/CompileProgressWindow.h"

#include "app/model/compile/diagnostics/CompileDiagnostics.h"
#include "app/model/compile/run/CompileTask.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

CompileProgressWindow::CompileProgressWindow(ProjectModel &model, QWidget *parent)
    : QDialog(parent), m_model(&model)
{
    setWindowTitle(tr("Compile"));
    setModal(false);
    // Low enough for title, status and bar; refresh raises the height to 320 once there is a
    // message, leaves a taller window as it is and does not shrink it again.
    resize(560, 150);
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    // The title contains the project's name; as plain text, a name with angle brackets is not read
    // as markup.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_status = new QLabel(this);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_bar = new QProgressBar(this);
    // A range from 0 to 0 makes QProgressBar show a busy indicator instead of a percentage.
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    m_message = new QPlainTextEdit(this);
    m_message->setReadOnly(true);
    m_message->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption));
    m_message->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto *buttons = new QDialogButtonBox(this);
    m_show = buttons->addButton(tr("Show in Editor"), QDialogButtonBox::ActionRole);
    m_stop = buttons->addButton(tr("Stop"), QDialogButtonBox::RejectRole);
    m_close = buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(m_title);
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    layout->addWidget(m_message, 1);
    layout->addStretch(0);
    layout->addWidget(buttons);
    layout->setAlignment(Qt::AlignTop);
    // Stop only asks the task to end; the status and buttons change when the task's signals bring
    // refresh.
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_task)
            m_task->stop();
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // The place is looked up again on the click, against the project as it is now, not as it was
    // at the last refresh.
    connect(m_show, &QPushButton::clicked, this, [this] {
        if (!m_model || !m_task || !m_task->errorText())
            return;
        if (const auto location = CompileDiagnostics::locate(*m_task->errorText(), *m_model))
            m_model->selectItem(location->documentID);
    });
    // With no task yet this hides the bar, Stop, Show in Editor and the message, and leaves Close.
    refresh();
}

void CompileProgressWindow::follow(CompileTask *task, const QString &what)
{
    // Drops the old task's connections to this window. Without it an earlier task would still
    // trigger refresh, and following the same task twice would run refresh twice for each signal.
    if (m_task)
        m_task->disconnect(this);
    m_task = task;
    m_title->setText(tr("Compiling %1").arg(what));
    if (task) {
        connect(task, &CompileTask::errorTextChanged, this, &CompileProgressWindow::refresh);
        connect(task, &CompileTask::compilingChanged, this, &CompileProgressWindow::refresh);
        connect(task, &CompileTask::finished, this, &CompileProgressWindow::refresh);
    }
    refresh();
}

QString CompileProgressWindow::statusText() const { return m_status->text(); }

QString CompileProgressWindow::messageText() const { return m_message->toPlainText(); }

void CompileProgressWindow::refresh()
{
    // Stop and Close take turns on this one value, so exactly one of them is offered; a deleted
    // task counts as not running.
    const bool running = m_task && m_task->outcome() == CompileTask::Outcome::running;
    m_bar->setVisible(running);
    m_stop->setVisible(running);
    m_close->setVisible(!running);
    QString status;
    // Starts from the normal text colour each time, so the red of a failed compile does not stay
    // for the next task.
    QColor tone = palette().color(QPalette::WindowText);
    if (m_task) {
        switch (m_task->outcome()) {
        case CompileTask::Outcome::running:
            status = m_task->isCompiling() ? tr("Compiling…") : tr("Getting ready…");
            break;
        case CompileTask::Outcome::succeeded:
            // Both values go in with one arg call, so a file name that itself contains %2 is not
            // filled in again. An output path of /home/x/out.pdf reads as out.pdf written to
            // /home/x.
            status = tr("Done: %1 was written to %2.")
                         .arg(QFileInfo(m_task->outputPath()).fileName(), QFileInfo(m_task->outputPath()).absolutePath());
            break;
        case CompileTask::Outcome::failed:
            status = tr("The compile failed.");
            tone = PanelStyle::red(palette());
            break;
        case CompileTask::Outcome::cancelled:
            status = tr("The compile was stopped.");
            break;
        case CompileTask::Outcome::declined:
            status = tr("Nothing was compiled.");
            break;
        }
    }
    m_status->setText(status);
    PanelStyle::setForeground(m_status, tone);
    const QString message = m_task && m_task->errorText() ? *m_task->errorText() : QString();
    m_message->setPlainText(message);
    m_message->setVisible(!message.isEmpty());
    // Room for the converter's explanation once there is one.
    if (!message.isEmpty() && height() < 320)
        resize(width(), 320);
    // The cheap tests come first, so the message is not searched while the task runs or when there
    // is none.
    const bool located = m_model && !running && !message.isEmpty()
        && CompileDiagnostics::locate(message, *m_model).has_value();
    m_show->setVisible(located);
}

} // namespace velto
