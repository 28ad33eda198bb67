#include "app/window/RootWindowSheets.h"

#include "app/model/project/ProjectModel.h"
#include "app/panels/alerts/AlertKeyGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace velto {

namespace {
Q_LOGGING_CATEGORY(windowLog, "app.velto.writer.window")
// A window system that never reports the window on screen: present anyway.
constexpr int windowOnScreenWaitMs = 2000;

QMessageBox::Icon alertIcon(ProjectModel::AlertKind kind)
{
    switch (kind) {
    case ProjectModel::AlertKind::information:
        return QMessageBox::Information;
    case ProjectModel::AlertKind::warning:
        return QMessageBox::Warning;
    case ProjectModel::AlertKind::error:
        break;
    }
    return QMessageBox::Critical;
}

QString alertTitle(ProjectModel::AlertKind kind, const QString &title)
{
    switch (kind) {
    case ProjectModel::AlertKind::information:
        return title.isEmpty() ? QStringLiteral("Velto Writer") : title;
    case ProjectModel::AlertKind::warning:
        return title.isEmpty() ? QCoreApplication::translate("RootWindowSheets", "Warning") : title;
    case ProjectModel::AlertKind::error:
        break;
    }
    return QCoreApplication::translate("RootWindowSheets", "Error");
}

} // namespace

RootWindowSheets::RootWindowSheets(ProjectModel &model, const SheetRegistry *registry, QWidget *window)
    : QObject(window), m_model(model), m_registry(registry), m_window(window)
{
    connect(&model.sheets(), &ProjectSheetsStore::presentedChanged, this, &RootWindowSheets::sheetChanged);
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QStringLiteral("isErrorPresented"))
            errorChanged();
    });
}

RootWindowSheets::~RootWindowSheets()
{
    // The dialogs are the window's children and go with it; they must not
    // call back into a presenter that is gone.
    if (m_dialog)
        m_dialog->disconnect(this);
    if (m_errorAlert)
        m_errorAlert->disconnect(this);
}

QDialog *RootWindowSheets::currentDialog() const
{
    return static_cast<QDialog *>(m_dialog.data());
}

QMessageBox *RootWindowSheets::errorAlert() const
{
    return static_cast<QMessageBox *>(m_errorAlert.data());
}

void RootWindowSheets::sheetChanged(ProjectSheet sheet, bool presented)
{
    if (!presented) {
        if (m_dialog && m_shown == sheet)
            currentDialog()->reject();
        return;
    }
    // After the current event, so a command that asks for several sheets
    // at once gets them in the fixed order.
    QTimer::singleShot(0, this, &RootWindowSheets::presentNext);
}

bool RootWindowSheets::awaitWindowOnScreen()
{
    if (m_awaitingScreen)
        return true;
    QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
    if (!handle || !m_window->isVisible() || handle->isExposed())
        return false;
    m_awaitingScreen = true;
    handle->installEventFilter(this);
    QTimer::singleShot(windowOnScreenWaitMs, this, &RootWindowSheets::windowReachedScreen);
    return true;
}

bool RootWindowSheets::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        auto *handle = qobject_cast<QWindow *>(watched);
        // After the exposure is handled, so the window has drawn itself.
        if (handle && handle->isExposed())
            QTimer::singleShot(0, this, &RootWindowSheets::windowReachedScreen);
    }
    return QObject::eventFilter(watched, event);
}

void RootWindowSheets::windowReachedScreen()
{
    if (!m_awaitingScreen)
        return;
    m_awaitingScreen = false;
    if (QWindow *handle = m_window ? m_window->windowHandle() : nullptr)
        handle->removeEventFilter(this);
    presentNext();
    if (m_model.isErrorPresented() && !m_errorAlert)
        errorChanged();
}

void RootWindowSheets::presentNext()
{
    if (m_dialog || awaitWindowOnScreen())
        return;
    for (int index = 0; index < projectSheetCount; ++index) {
        const auto sheet = ProjectSheet(index);
        if (!m_model.sheets().isPresented(sheet))
            continue;
        const SheetRegistry::Factory factory = m_registry ? m_registry->find(sheet) : SheetRegistry::Factory();
        QDialog *dialog = factory ? factory(m_model, m_window) : nullptr;
        if (!dialog) {
            qCWarning(windowLog, "No sheet is registered for request %d; the request is withdrawn", index);
            m_model.sheets().dismiss(sheet);
            continue;
        }
        m_dialog = dialog;
        m_shown = sheet;
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::finished, this, [this, sheet] {
            m_dialog = nullptr;
            m_model.sheets().dismiss(sheet);
            presentNext();
        });
        AlertKeyGuard::present(*dialog);
        return;
    }
}

void RootWindowSheets::errorChanged()
{
    if (!m_model.isErrorPresented()) {
        if (m_errorAlert)
            errorAlert()->done(QMessageBox::Ok);
        return;
    }
    // An outcome that went well is told as information, something to know
    // as a warning, a failure (also one added to either still shown) as an
    // error; only a failure is titled so.
    const ProjectModel::AlertKind kind = m_model.alertKind();
    const QMessageBox::Icon icon = alertIcon(kind);
    const QString title = alertTitle(kind, m_model.alertTitle());
    if (m_errorAlert) {
        errorAlert()->setIcon(icon);
        errorAlert()->setWindowTitle(title);
        errorAlert()->setText(m_model.errorMessage());
        return;
    }
    if (awaitWindowOnScreen())
        return;
    QWidget *parent = m_dialog ? m_dialog.data() : m_window;
    auto *alert = new QMessageBox(icon, title, m_model.errorMessage(), QMessageBox::Ok, parent);
    // The message is the model's own sentence, shown as it is.
    alert->setTextFormat(Qt::PlainText);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    m_errorAlert = alert;
    connect(alert, &QMessageBox::finished, this, [this] {
        m_errorAlert = nullptr;
        m_model.setErrorPresented(false);
    });
    // The alert takes the keyboard while it is shown, so no key reaches the
    // text behind it; a Return or space typed as it appears does not
    // answer it unread.
    AlertKeyGuard::present(*alert);
}

} // namespace velto
