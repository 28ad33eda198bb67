/*
 * Keeps one preview window per project model and reuses it for as long as the model lives.
 * toggle() creates, shows or closes the window; closing only hides it, so the pane and its state
 * survive until the next opening. While it exists, the window listens to the model's published
 * names and passes the first selected document to its PreviewPane, or shows a hint when there is
 * none. Its frame is saved on closing and hiding, under one key for all projects.
 */
#include "app/preview/PreviewWindow.h"

#include "app/model/core/Preferences.h"
#include "app/model/preview/PreviewPaneModel.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/pin/WindowPin.h"
#include "app/preview/PreviewPane.h"

#include <QAction>
#include <QCloseEvent>
#include <QHash>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// The weak pointers turn null when a window is deleted, so an entry left behind by a closed
// project reads as "no window".
QHash<ProjectModel *, QPointer<PreviewWindow>> &projectPreviewWindows()
{
    static QHash<ProjectModel *, QPointer<PreviewWindow>> windows;
    return windows;
}

} // namespace

// value() yields a null pointer for an unknown model and, unlike operator[], adds no entry.
PreviewWindow *PreviewWindow::windowFor(ProjectModel &model)
{
    return projectPreviewWindows().value(&model).data();
}

// `prefs` and `reveal` count only when the window is created; an existing window keeps those it
// was first given.
void PreviewWindow::toggle(ProjectModel &model, Preferences &prefs, Reveal reveal)
{
    if (PreviewWindow *window = windowFor(model)) {
        if (window->isVisible()) {
            window->close();
            return;
        }
        window->refreshTitle();
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    auto *window = new PreviewWindow(model, prefs, std::move(reveal));
    projectPreviewWindows().insert(&model, window);
    // The window goes with its project's model.
    QObject::connect(&model, &QObject::destroyed, window, &QObject::deleteLater);
    window->show();
    window->raise();
    window->activateWindow();
}

// A non-null window is not enough, because a closed one is still alive but hidden.
bool PreviewWindow::isVisibleFor(ProjectModel &model)
{
    PreviewWindow *window = windowFor(model);
    return window && window->isVisible();
}

bool PreviewWindow::bringToFront(ProjectModel &model)
{
    PreviewWindow *window = windowFor(model);
    if (!window || !window->isVisible())
        return false;
    window->raise();
    window->activateWindow();
    return true;
}

// Has no parent widget, so nothing deletes it by ownership; toggle() ties its life to the model
// instead.
PreviewWindow::PreviewWindow(ProjectModel &model, Preferences &prefs, Reveal reveal)
    : QWidget(nullptr, Qt::Window), m_model(&model), m_prefs(prefs)
{
    setMinimumSize(320, 400);
    auto *column = tightColumn(this);
    // The pin keeps the window above the project window.
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(6, 2, 6, 0);
    bar->addStretch(1);
    m_pin = new WindowPin(this, this);
    auto *pin = new QToolButton(this);
    pin->setAutoRaise(true);
    pin->setDefaultAction(m_pin->action());
    // The button takes its look from the action, but its visibility is copied here, once.
    pin->setVisible(m_pin->action()->isVisible());
    bar->addWidget(pin);
    column->addLayout(bar);

    m_stack = new QStackedWidget(this);
    m_emptyState = new QWidget(m_stack);
    auto *empty = new QVBoxLayout(m_emptyState);
    empty->setSpacing(8);
    empty->addStretch(1);
    empty->addWidget(new SymbolLabel(QStringLiteral("eye.slash"), PanelStyle::Tone::tertiary, 32, m_emptyState), 0,
                     Qt::AlignHCenter);
    auto *hint = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, m_emptyState);
    hint->setText(tr("Select a document to preview it."));
    empty->addWidget(hint, 0, Qt::AlignHCenter);
    empty->addStretch(1);
    // The empty close callback leaves the pane without a close button; the window has its own.
    m_pane = new PreviewPane(model, prefs, {}, std::move(reveal), m_stack);
    m_pane->state().setHost(QString::fromLatin1(PreviewPaneModel::windowHost));
    m_stack->addWidget(m_emptyState);
    m_stack->addWidget(m_pane);
    column->addWidget(m_stack, 1);

    const QByteArray frame = QByteArray::fromBase64(
        prefs.stringValue(QString::fromLatin1(frameKey)).toLatin1());
    // Without a stored frame, or with one that restoreGeometry() refuses, the window starts at 480
    // by 640.
    if (frame.isEmpty() || !restoreGeometry(frame))
        resize(480, 640);
    refreshTitle();
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"editorSelection" || name == u"root")
            followSelection();
        if (name == u"projectURL" || name == u"singleFileURL")
            refreshTitle();
    });
    // Picks up the selection that existed before the connection was made.
    followSelection();
}

void PreviewWindow::refreshTitle()
{
    if (m_model)
        setWindowTitle(tr("Preview — %1").arg(m_model->projectName()));
}

// With three documents selected, the first one is previewed. The pane gets its document, or none,
// before the stack switches, because the switch shows or hides the pane and so tells its model
// whether to render.
void PreviewWindow::followSelection()
{
    if (!m_model)
        return;
    const QList<BinderItem> documents = m_model->selectedDocumentsForPreview();
    if (documents.isEmpty()) {
        m_pane->setDocument(std::nullopt);
        m_stack->setCurrentWidget(m_emptyState);
        return;
    }
    m_pane->setDocument(documents.first().id);
    m_stack->setCurrentWidget(m_pane);
}

// The geometry is binary, so it is stored as Base64 text. The window stored last sets the frame
// for the next one created.
void PreviewWindow::storeFrame()
{
    m_prefs.setString(QString::fromLatin1(frameKey), QString::fromLatin1(saveGeometry().toBase64()));
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    storeFrame();
    // Closing hides: the next opening shows this window again.
    hide();
    // Ignoring the event keeps Qt from carrying out the close itself; hide() has already done what
    // the user sees.
    event->ignore();
}

// Also catches hiding that does not pass through closeEvent().
void PreviewWindow::hideEvent(QHideEvent *event)
{
    storeFrame();
    QWidget::hideEvent(event);
}

} // namespace velto
