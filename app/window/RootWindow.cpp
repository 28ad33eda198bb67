#include "app/window/RootWindow.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/storage/WriteLane.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/panels/toast/TransientNoticeView.h"
#include "app/window/ClosingPromptDialog.h"
#include "app/window/PasscodeAlert.h"
#include "app/window/FocusedEditor.h"
#include "app/window/OpeningProgress.h"
#include "app/window/RootWindowSheets.h"

#include <QCloseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

RootWindow::RootWindow(std::optional<QString> fileURL, ContentViewFactory *contentFactory,
                       const SheetRegistry *sheets, QWidget *parent)
    : QMainWindow(parent),
      m_fileURL(std::move(fileURL)),
      m_contentFactory(contentFactory),
      m_model(new ProjectModel(this)),
      m_storage(std::make_unique<ProjectStorage>(*m_model))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(minimumWidth, minimumHeight);
    m_contentArea = new QWidget(this);
    auto *layout = new QVBoxLayout(m_contentArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(m_contentArea);
    m_notices = new TransientNoticeView(m_contentArea);
    m_notices->bind(*m_model);
    m_sheets = new RootWindowSheets(*m_model, sheets, this);
    m_focusedEditor = new FocusedEditor(*this, *m_model, this);
    connect(m_model, &ProjectModel::published, this, &RootWindow::modelChanged);
    followOpeningArrangement(m_storage->opener(), this);
    // A protected shared project asks for its passcode over this window.
    QPointer<RootWindow> self(this);
    m_model->syncHost().setPasscodePrompt([self](bool retry, PasscodeAlert::Done done) {
        if (!self) {
            done(std::nullopt);
            return;
        }
        PasscodeAlert::ask(self, retry, std::move(done));
    });
    updateTitle();
}

RootWindow::~RootWindow()
{
    // The storage flushes and stops its services while the model and the
    // content are still here.
    m_storage.reset();
    // The content's views read the model to their last moment; the model is
    // an earlier child of the window and would otherwise go first.
    delete m_contentArea;
    m_contentArea = nullptr;
    m_content = nullptr;
    m_notices = nullptr;
}

void RootWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    emit comingOnScreen();
    if (!m_didSetUp) {
        m_didSetUp = true;
        setUpOnce();
    }
    updateContent();
    emit contentReady();
}

void RootWindow::setUpOnce()
{
    // A model that already shows something keeps it.
    if (!m_fileURL || m_fileURL->isEmpty() || !m_model->isEmpty())
        return;
    if (ProjectModel::isProjectFolder(*m_fileURL))
        m_storage->openProject(*m_fileURL);
    else
        m_storage->openSingleFile(*m_fileURL);
}

void RootWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    // Nothing goes before the last writes reached the disk, and no text
    // that could be kept nowhere is dropped unasked.
    if (!m_closeConfirmed && !confirmClosing(false)) {
        event->ignore();
        return;
    }
    m_closed = true;
    emit closing();
    if (m_model->windowCloseHandlerAttached() && m_model->hostWindow() == this) {
        m_model->windowWillClose(this);
    } else {
        m_model->saveAll();
        emit closedWithoutHandler();
    }
    m_storage->closeWindow();
    event->accept();
}

bool RootWindow::confirmClosing(bool quitting)
{
    if (m_closingPrompt) {
        m_closingPrompt->raise();
        return false;
    }
    ProjectStorage *storage = m_storage.get();
    storage->startClosing();
    ClosingCheck check = storage->closingCheck();
    if (check.state == ClosingCheck::State::waiting) {
        // A disk that answers takes the last writes in a moment.
        (void)storage->writeLane().waitUntil([storage] { return storage->writeLane().pending() == 0; }, quietWaitMs);
        check = storage->closingCheck();
    }
    if (check.state == ClosingCheck::State::ready)
        return true;
    // Else the question waits unseen for a slow disk, and asks once it has
    // waited long, or at once when some text is kept nowhere.
    ClosingPromptDialog::Hooks hooks;
    hooks.check = [storage] { return storage->closingCheck(); };
    hooks.saveAgain = [storage] { storage->startClosing(); };
    auto *prompt = new ClosingPromptDialog(std::move(hooks), quitting, this);
    m_closingPrompt = prompt;
    // A save that lands meanwhile (a retry once there is room) answers the
    // question by itself.
    connect(&storage->writeLane(), &WriteLane::settled, prompt, &ClosingPromptDialog::recheck, Qt::QueuedConnection);
    connect(prompt, &ClosingPromptDialog::finishedWith, this, [this, prompt, quitting](ClosingPromptDialog::Outcome outcome) {
        prompt->deleteLater();
        m_closingPrompt = nullptr;
        if (outcome == ClosingPromptDialog::Outcome::cancelled)
            return;
        if (outcome == ClosingPromptDialog::Outcome::closeAnyway)
            m_storage->giveUpOnDisk();
        m_closeConfirmed = true;
        // Quitting goes on through the application, which asked.
        if (!quitting)
            QTimer::singleShot(0, this, [this] { close(); });
        else
            emit closingConfirmed();
    });
    return false;
}

void RootWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    emit frameChanged();
}

void RootWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    emit frameChanged();
}

void RootWindow::modelChanged(const QString &name)
{
    if (name != QStringLiteral("projectURL") && name != QStringLiteral("singleFileURL"))
        return;
    updateTitle();
    if (m_didSetUp && isVisible()) {
        const bool kindChanges = RootWindowRules::contentKind(*m_model) != m_contentKind;
        updateContent();
        if (kindChanges)
            emit contentReady();
    }
}

void RootWindow::updateContent()
{
    const RootContentKind kind = RootWindowRules::contentKind(*m_model);
    if (m_hasContent && kind == m_contentKind)
        return;
    m_hasContent = true;
    m_contentKind = kind;
    delete m_content;
    m_content = nullptr;
    if (m_contentFactory) {
        m_content = kind == RootContentKind::Project ? m_contentFactory->createProjectContent(*m_model, m_contentArea)
                                                     : m_contentFactory->createWelcomeContent(*m_model, m_contentArea);
    }
    if (m_content)
        m_contentArea->layout()->addWidget(m_content);
    // Notices lie over whatever the window shows.
    m_notices->raise();
}

void RootWindow::updateTitle()
{
    setWindowTitle(RootWindowRules::windowTitle(*m_model));
    setWindowFilePath(RootWindowRules::shownLocation(*m_model));
}

} // namespace velto
