#include "app/shell/WindowConfigurator.h"

#include "app/model/composition/CompositionState.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/WindowFrames.h"
#include "app/shell/WindowManager.h"
#include "app/window/RootWindow.h"
#include "app/window/state/PanesFollowWindowWidth.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace velto {

namespace {

// The model's values that change the window's size.
const QStringList layoutProperties = {
    QStringLiteral("projectURL"),      QStringLiteral("singleFileURL"),     QStringLiteral("showBinder"),
    QStringLiteral("showInspector"),   QStringLiteral("showAssistant"),     QStringLiteral("showJournal"),
    QStringLiteral("showReview"),      QStringLiteral("showBibliography"),  QStringLiteral("showPreview"),
    QStringLiteral("splitDocID"),      QStringLiteral("thirdDocID"),        QStringLiteral("groupViewMode"),
    QStringLiteral("binderColumnWidth"), QStringLiteral("rightPanelWidth"), QStringLiteral("isTypingFocusLayoutActive"),
};

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

WindowConfigurator::WindowConfigurator(RootWindow &window, Preferences &preferences, WindowManager *windows)
    : QObject(&window), m_window(&window), m_preferences(preferences), m_windows(windows), m_saveTimer(new QTimer(this))
{
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(frameSaveDelayMs);
    connect(m_saveTimer, &QTimer::timeout, this, &WindowConfigurator::saveFrameIfAppropriate);
    connect(&window, &RootWindow::contentReady, this, &WindowConfigurator::configure);
    connect(&window, &RootWindow::frameChanged, this, [this] {
        if (m_window && m_window->isVisible())
            m_saveTimer->start();
    });
    connect(&window, &RootWindow::closing, this, [this] {
        m_saveTimer->stop();
        saveFrameIfAppropriate();
    });
    connect(&window.model(), &ProjectModel::published, this, [this](const QString &name) {
        if (layoutProperties.contains(name) && m_window && m_window->isVisible())
            configure();
    });
    ProjectModel &model = window.model();
    // The writing room changes the window's minimum and holds its frame.
    connect(&CompositionState::of(model), &CompositionState::published, this, [this](const QString &name) {
        if (name == u"isComposition" && m_window && m_window->isVisible())
            configure();
    });
    QPointer<WindowConfigurator> self(this);
    model.services().applySavedWindowFrame = [self](const QString &) {
        if (self)
            self->grownToSavedFrame();
    };
}

WindowSizing::Layout WindowConfigurator::layout() const
{
    return WindowSizing::layoutOf(m_window->model(),
                                  m_preferences.boolValue(QString::fromUtf16(previewInWindowKey), false));
}

bool WindowConfigurator::canPlaceWindows() const
{
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

QRect WindowConfigurator::screenArea() const
{
    QScreen *screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void WindowConfigurator::setFrame(const QRect &frame)
{
    if (canPlaceWindows())
        m_window->setGeometry(frame);
    else
        m_window->resize(frame.size());
}

void WindowConfigurator::configure()
{
    if (!m_window)
        return;
    RootWindow &window = *m_window;
    ProjectModel &model = window.model();
    if (model.hostWindow() != &window)
        model.attachWindow(&window);
    if (QWindow *handle = window.windowHandle(); handle && handle != m_watchedHandle) {
        m_watchedHandle = handle;
        connect(handle, &QWindow::screenChanged, this, [this] {
            if (m_window)
                m_window->model().windowDidChangeScreen(m_window);
        });
    }

    const WindowSizing::Layout current = layout();
    const std::optional<QString> identity = WindowSizing::windowIdentity(model);
    const bool needsSizing = !m_hasSizedIdentity || m_sizedIdentity != identity;
    const QSize minimum = WindowSizing::minimumContentSize(current);
    // Once the window is sized, its width is set by the writer and by the
    // pane changes below, never by its minimum: a minimum wider than the
    // window would widen it from its left edge (a panel the window's width
    // brought back, a screen too narrow for the panes), so it is never more
    // than the width the window is given.
    const auto applyMinimum = [&](int width) {
        QSize wanted = minimum;
        if (!needsSizing && window.isVisible() && !window.isFullScreen())
            wanted.setWidth(std::min(wanted.width(), width));
        if (window.minimumSize() != wanted)
            window.setMinimumSize(wanted);
    };
    applyMinimum(window.width());

    const bool sized = sizeForContent(current.hasContent, needsSizing);
    if (sized) {
        if (needsSizing) {
            recordSizing(identity);
            settleOpening();
        } else if (const std::optional<int> width = resizeForPaneChange(identity)) {
            applyMinimum(*width);
        }
        saveFrameIfAppropriate();
    } else if (!needsSizing) {
        saveFrameIfAppropriate();
    }
    // The first window that shows a project or file ends the reopening of
    // the previous run's projects.
    if (current.hasContent && m_windows && m_windows->launchReopenPending())
        m_windows->finishLaunchReopen();
}

bool WindowConfigurator::sizeForContent(bool hasContent, bool force)
{
    if (!force && m_sizedForContent == hasContent)
        return true;
    if (m_window->isFullScreen())
        return false;
    const QRect area = screenArea();
    if (area.isEmpty())
        return false;
    ProjectModel &model = m_window->model();
    if (hasContent) {
        const QString location = model.projectURL().isEmpty() ? model.singleFileURL() : model.projectURL();
        const std::optional<QRect> saved = WindowFrames::loadSavedProjectFrame(m_preferences, location);
        setFrame(WindowSizing::projectFrame(saved, layout(), area, screenAreas()));
        m_sizedForContent = true;
        return true;
    }
    const std::optional<QRect> welcome = WindowFrames::loadWelcomeWindowFrame(m_preferences, screenAreas(), area);
    if (welcome) {
        setFrame(*welcome);
        m_welcomeFrameReady = true;
        WindowFrames::saveWelcomeWindowFrame(m_preferences, {m_window->geometry(), false, false, area});
    } else {
        setFrame(WindowSizing::defaultWelcomeFrame(area));
        m_welcomeFrameReady = false;
    }
    m_sizedForContent = false;
    return true;
}

void WindowConfigurator::recordSizing(const std::optional<QString> &identity)
{
    m_hasSizedIdentity = true;
    m_sizedIdentity = identity;
    m_panes.sized(identity, layout());
}

void WindowConfigurator::settleOpening()
{
    // The model names its project before it brings back the project's
    // layout, in the same turn of the event loop. The saved frame already
    // holds the panes that layout shows, so the panes coming back then are
    // no change to widen for: the window is fitted once more to the layout
    // as it is once the opening is over, and that is what later changes
    // are measured against.
    m_openingSettles = true;
    QTimer::singleShot(0, this, [self = QPointer<WindowConfigurator>(this)] {
        if (!self)
            return;
        self->m_openingSettles = false;
        if (!self->m_window || !self->m_window->isVisible() || !self->m_hasSizedIdentity)
            return;
        const WindowSizing::Layout current = self->layout();
        if (self->m_sizedForContent == true && self->sizeForContent(current.hasContent, true))
            self->m_panes.sized(self->m_sizedIdentity, current);
    });
}

std::optional<int> WindowConfigurator::resizeForPaneChange(const std::optional<QString> &identity)
{
    RootWindow &window = *m_window;
    ProjectModel &model = window.model();
    const WindowSizing::Layout current = layout();
    // The writer's own showing or hiding of the binder or the right-hand
    // column moves the window's sides by the column's width. Panels that
    // come and go by themselves keep the window as it is: those the
    // window's width hid or brings back (resizing for them would hide or
    // bring back the next), those of a project still opening, of the
    // writing room and of the typing-focus layout (each sets the frame
    // itself), and any while the window's size is the window manager's.
    const bool widthFollows = !m_openingSettles && !current.composition && !current.typingFocus
                              && !PanesFollowWindowWidth::active(model) && !window.isFullScreen()
                              && !window.isMaximized();
    const std::optional<WindowSizing::PaneVisibility> before = m_panes.changed(identity, current, widthFollows);
    if (!before)
        return std::nullopt;
    const QRect area = screenArea();
    if (area.isEmpty())
        return std::nullopt;
    const std::optional<QRect> frame = WindowSizing::frameAfterPaneChange(window.geometry(), *before, current, area);
    if (!frame)
        return std::nullopt;
    if (frame->width() != window.width())
        PanesFollowWindowWidth::windowResizedForPanes(model);
    setFrame(*frame);
    return frame->width();
}

void WindowConfigurator::saveFrameIfAppropriate()
{
    if (!m_window || !m_window->isVisible())
        return;
    RootWindow &window = *m_window;
    ProjectModel &model = window.model();
    const QRect frame = window.geometry();
    if (window.isFullScreen() || model.isTypingFocusLayoutActive() || WindowSizing::isTooSmallToSave(frame)
        || CompositionState::of(model).isComposition())
        return;
    if (!m_hasSizedIdentity || m_sizedIdentity != WindowSizing::windowIdentity(model))
        return;
    const WindowFrames::WindowState state{frame, false, false, screenArea()};
    const bool hasContent = !model.projectURL().isEmpty() || model.isSingleFile();
    if (!hasContent) {
        if (m_welcomeFrameReady)
            WindowFrames::saveWelcomeWindowFrame(m_preferences, state);
        return;
    }
    if (m_sizedForContent == true) {
        const QString location = model.projectURL().isEmpty() ? model.singleFileURL() : model.projectURL();
        WindowFrames::saveProjectWindowFrame(m_preferences, state, location);
    }
}

void WindowConfigurator::grownToSavedFrame()
{
    if (!m_window)
        return;
    ProjectModel &model = m_window->model();
    const QString location = model.projectURL().isEmpty() ? model.singleFileURL() : model.projectURL();
    const WindowFrames::WindowState state{m_window->geometry(), m_window->isFullScreen(), false, screenArea()};
    if (const std::optional<QRect> frame = WindowFrames::grownToSavedFrame(m_preferences, state, location))
        setFrame(*frame);
}

} // namespace velto
