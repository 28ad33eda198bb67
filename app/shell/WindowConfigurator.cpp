#include "app/shell/WindowConfigurator.h"

#include "app/model/composition/CompositionState.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/WindowFrames.h"
#include "app/shell/WindowManager.h"
#include "app/window/RootWindow.h"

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
    QSize minimum = WindowSizing::minimumContentSize(current);
    // A panel or sheet shown or hidden never changes the window's width (the
    // writer chose it; the panes share it): a minimum wider than the window
    // would widen it, so once the window is sized it is never more than the
    // window's width.
    if (!needsSizing && window.isVisible() && !window.isFullScreen())
        minimum.setWidth(std::min(minimum.width(), window.width()));
    if (window.minimumSize() != minimum)
        window.setMinimumSize(minimum);

    const bool sized = sizeForContent(current.hasContent, needsSizing);
    if (sized) {
        if (needsSizing) {
            recordSizing(identity);
            settleOpening();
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
}

void WindowConfigurator::settleOpening()
{
    // The model names its project before it brings back the project's
    // layout, in the same turn of the event loop: the window is fitted once
    // more to its saved frame and that layout once the opening is over.
    QTimer::singleShot(0, this, [self = QPointer<WindowConfigurator>(this)] {
        if (!self || !self->m_window || !self->m_window->isVisible() || !self->m_hasSizedIdentity)
            return;
        if (self->m_sizedForContent == true)
            self->sizeForContent(self->layout().hasContent, true);
    });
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
