// How long the window's thread stops when a web view first appears in an
// already shown, busy window, for the ways of hosting the view:
//   widget     the web view as an ordinary child widget (the window's
//              backing store then turns to GL composition: the window is
//              made again)
//   software   the same child widget with Qt Quick's software renderer, so
//              the web view paints through the window's raster backing store
// Prints the longest gap between the window thread's 1 ms ticks while the
// view appears and its page loads, whether the top-level window was made
// again, and when the page finished loading.
//
// With --warm, the web engine is started (a page loaded off screen) before
// the window shows, so only the view's own appearance is timed; with
// --warm-profile, only the engine's profile is made, a second before.
//
//   FirstShowProbe widget|software [--warm | --warm-profile] [--screenshot FILE]
//
// (A window of its own for the view, a top-level QWidget embedded with
// QWidget::createWindowContainer, ends the program with a crash on Qt 6.4.)

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QQuickWindow>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

QString longPage()
{
    QString html = QStringLiteral("<html><body style='font: 16px serif'>");
    for (int i = 0; i < 400; ++i)
        html += QStringLiteral("<h2 id='s%1'>Section %1</h2><p>%2</p>")
                    .arg(i)
                    .arg(QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(12));
    return html + QStringLiteral("</body></html>");
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("widget");
    bool warm = false;
    bool warmProfile = false;
    QString screenshot;
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--warm")
            warm = true;
        else if (QByteArray(argv[i]) == "--warm-profile")
            warmProfile = true;
        else if (QByteArray(argv[i]) == "--screenshot" && i + 1 < argc)
            screenshot = QString::fromLocal8Bit(argv[++i]);
    }
    if (mode == "software")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);

    qint64 profileStart = -1;
    QTimer::singleShot(1500, [&] {
        if (!warmProfile)
            return;
        QElapsedTimer start;
        start.start();
        QWebEngineProfile::defaultProfile()->settings();
        profileStart = start.elapsed();
    });
    if (warm) {
        auto *page = new QWebEnginePage(&application);
        page->setHtml(QStringLiteral("<p>warm</p>"));
    }

    QMainWindow window;
    auto *splitter = new QSplitter(&window);
    auto *tree = new QTreeWidget(splitter);
    for (int i = 0; i < 2000; ++i)
        tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Document %1").arg(i)}));
    auto *editor = new QPlainTextEdit(splitter);
    editor->setPlainText(QStringLiteral("Words of a long chapter. ").repeated(8000));
    window.setCentralWidget(splitter);
    window.resize(1366, 740);
    window.show();

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    bool watching = false;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (watching)
            longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    ticks.start();

    WId before = 0;
    qint64 shownAt = 0;
    qint64 loadedAt = -1;
    qint64 showCall = 0;
    qint64 made = 0;
    QTimer::singleShot(2500, [&] {
        before = window.winId();
        watching = true;
        lastTick = clock.elapsed();
        shownAt = clock.elapsed();
        QElapsedTimer call;
        call.start();
        auto *view = new QWebEngineView(splitter);
        splitter->addWidget(view);
        splitter->setSizes({300, 500, 566});
        view->show();
        made = call.elapsed();
        QObject::connect(view, &QWebEngineView::loadFinished, [&] { loadedAt = clock.elapsed(); });
        view->setHtml(longPage());
        showCall = call.elapsed();
    });
    QTimer::singleShot(7500, [&] {
        const bool remade = window.winId() != before;
        std::printf("%s%s: making and showing the view took %lld + %lld ms on the window's thread, longest stall "
                    "%lld ms, window made again: %s, surface %s, page loaded after %lld ms\n",
                    mode.constData(), warm ? " (engine started before)" : "", made, showCall - made, longestGap,
                    remade ? "yes" : "no",
                    window.windowHandle()->surfaceType() == QSurface::RasterSurface ? "raster" : "GL/RHI",
                    loadedAt < 0 ? -1 : loadedAt - shownAt);
        if (profileStart >= 0)
            std::printf("  (the engine's profile, made ahead at idle, took %lld ms)\n", profileStart);
        if (!screenshot.isEmpty())
            window.screen()->grabWindow(0).save(screenshot);
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
