/*
 * Sets up the web engine for the whole process and decides what its pages may load and where they
 * may go. The scheme, the software drawing and the GL measures are prepared at program start; the
 * one shared profile comes into being on first use, and with it the engine. A page's request
 * passes the interceptor, then the scheme handler, which asks servedFile to turn the URL into a
 * file by way of a registry from view tokens to folders. Pages filter their own navigation, and
 * the bridge checks the values a page's script reports before it emits them as a signal.
 */
#include "app/preview/web/PreviewWebEngine.h"

#include "app/preview/web/PreviewPagePolicy.h"

#include "VeltoCore/foundation/PathGuard.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonValue>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QOpenGLContext>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

// Qt's setter of the application's shared GL context, exported from QtGui
// (the web engine sets it the same way); Qt has no public one.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

Q_LOGGING_CATEGORY(previewPageLog, "app.velto.writer.preview")

namespace velto {

namespace PreviewWebEngine {

namespace {

// An empty projectFolder means that just the view's own page files are served.
struct ViewPlaces {
    QString pageFolder;
    QString projectFolder;
};

// The registry has no lock, so it must be used from one thread, the one the scheme handler runs
// on.
QHash<QString, ViewPlaces> &views()
{
    static QHash<QString, ViewPlaces> registry;
    return registry;
}

std::optional<bool> &availableOverride()
{
    static std::optional<bool> forced;
    return forced;
}

// Project files the page may show are capped like every side file.
constexpr qint64 maximumServedBytes = 64 * 1024 * 1024;

// Serves the preview scheme. Runs on the main thread.
class SchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        // Each refusal has to return at once, since a job takes a single answer, either fail or
        // reply.
        if (job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const std::optional<QString> path = servedFile(job->requestUrl());
        if (!path) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The engine reads the device after this method has returned. As a child of the job, the
        // file lives as long as the job and is deleted with it.
        auto *file = new QFile(*path, job);
        // The size is tested before the file is opened; one of exactly 64 MiB is still served.
        if (QFileInfo(*path).size() > maximumServedBytes || !file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        static const QMimeDatabase mimes;
        // The type is taken from the file's name alone, without reading its content.
        QByteArray type = mimes.mimeTypeForFile(*path, QMimeDatabase::MatchExtension).name().toLatin1();
        // XHTML goes out as HTML so that the forgiving HTML parser handles it; the XML parser
        // would stop at the first badly closed tag.
        if (type == "application/xhtml+xml" || path->endsWith(QLatin1String(".html")))
            type = "text/html";
        job->reply(type, file);
    }
};

// Lets through only what the page may load: the preview scheme, data and
// blob URLs. Runs on the engine's I/O thread.
class RequestGuard final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme();
        // The "about" scheme passes too, as blank pages use it.
        const bool allowed = scheme == QLatin1String(PreviewPagePolicy::scheme) || scheme == u"data"
            || scheme == u"blob" || scheme == u"about";
        if (!allowed)
            info.block(true);
    }
};

} // namespace

void registerScheme()
{
    // Qt wants custom schemes registered before the application object exists. Host syntax gives
    // the URL a host without port or user, and that host carries the view's token.
    QWebEngineUrlScheme scheme(PreviewPagePolicy::scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void paintInWindowBackingStore()
{
    // A backend chosen through the environment wins; an empty variable counts as no choice.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

namespace {

// Set as the application's shared GL context and never created: while one
// is set, neither the engine nor Qt makes another.
QPointer<QOpenGLContext> &uncreatedSharedContext()
{
    // The pointer clears itself if the context is deleted elsewhere, which makes the later delete
    // a delete of null.
    static QPointer<QOpenGLContext> context;
    return context;
}

constexpr char skipGLCheck[] = "QT_OPENGL_NO_SANITY_CHECK";

// The engine's warning that it found no GL to draw with, which it does not
// need while its views paint in software.
constexpr char noGLBackendWarning[] = "No suitable graphics backend found";

QtMessageHandler &nextMessageHandler()
{
    static QtMessageHandler next = nullptr;
    return next;
}

void passOnAllButNoGLWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The whole message has to match, apart from space around it, and it has to be a warning;
    // everything else goes on to the handler installed before.
    if (type == QtWarningMsg && message.trimmed() == QLatin1String(noGLBackendWarning))
        return;
    if (nextMessageHandler())
        nextMessageHandler()(type, context, message);
}

} // namespace

void keepGLDriverUnloaded()
{
    // This works only ahead of the application object, whose construction runs the routine added
    // below. A second call finds the context set and changes nothing.
    if (uncreatedSharedContext() || QCoreApplication::instance())
        return;
    auto *context = new QOpenGLContext;
    uncreatedSharedContext() = context;
    qt_gl_set_global_share_context(context);
    // Runs as the application object goes down. The global pointer is cleared before the delete,
    // so nobody can pick up a context that is gone.
    qAddPostRoutine([] {
        qt_gl_set_global_share_context(nullptr);
        delete uncreatedSharedContext().data();
    });
    // The engine asks whether GL may be used from several threads; on X11
    // Qt answers by making a GL context and reading the driver's name, which
    // loads the driver. Answered once, while the application object is
    // made, without that check; the variable is then cleared so that no
    // program started later inherits it.
    static const bool setHere = !qEnvironmentVariableIsSet(skipGLCheck);
    // Being static, setHere can be read by the routine below, which must be a plain function and
    // so cannot capture. A variable set by the user is neither overwritten here nor cleared later.
    if (setHere)
        qputenv(skipGLCheck, "1");
    qAddPreRoutine([] {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QOpenGLContext::supportsThreadedOpenGL();
        if (setHere)
            qunsetenv(skipGLCheck);
    });
    nextMessageHandler() = qInstallMessageHandler(passOnAllButNoGLWarning);
}

bool available()
{
    // The forced value wins over both conditions below, which lets a test run either way whatever
    // its user.
    if (availableOverride())
        return *availableOverride();
    return geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
}

void setAvailableForTesting(std::optional<bool> forced)
{
    availableOverride() = forced;
}

QString unavailableNotice()
{
    if (available())
        return QString();
    return QCoreApplication::translate("PreviewWebEngine",
                                       "The preview shows plain text: its web engine does not start as root unless "
                                       "QTWEBENGINE_DISABLE_SANDBOX=1 is set, which turns the engine's sandbox off. "
                                       "Run Velto Writer as your own user for the full preview.");
}

namespace {
bool engineStarted = false;
} // namespace

bool started()
{
    return engineStarted;
}

bool startAheadOfFirstView()
{
    // False covers both an engine already running and one that may not run; true means this call
    // started it.
    if (engineStarted || !available())
        return false;
    // Called for its effect alone: the first call creates the profile.
    profile();
    return true;
}

QWebEngineProfile &profile()
{
    static QWebEngineProfile *shared = [] {
        // Set ahead of the profile's construction, so started() already answers true while the
        // engine is still coming up.
        engineStarted = true;
        // No storage name: nothing is kept on disk.
        auto *created = new QWebEngineProfile;
        created->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        created->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        created->setSpellCheckEnabled(false);
        // The guard and the handler are children of the profile and go when it goes.
        created->setUrlRequestInterceptor(new RequestGuard(created));
        created->installUrlSchemeHandler(PreviewPagePolicy::scheme, new SchemeHandler(created));
        QWebEngineSettings *settings = created->settings();
        // Script has to stay on for pages to run those that carry the nonce; which of them run is
        // settled by the page's policy, not here.
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        // A failed load does not put the engine's own error page in the view.
        settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
        settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        settings->setAttribute(QWebEngineSettings::WebGLEnabled, false);
        settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
        settings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
        settings->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
        settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
        return created;
    }();
    return *shared;
}

namespace {

// The folder named by the engine's own override, else Qt's.
QString engineFolder(const char *variable, const QString &fallback)
{
    // A variable that is set but empty is treated as unset.
    const QString set = qEnvironmentVariable(variable);
    return set.isEmpty() ? fallback : set;
}

// The core library's file as this process mapped it.
QString mappedCoreLibrary()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The fields ahead of the path hold no slash, so the first one begins the path. A library
        // that is not mapped gives an empty string, which startFiles drops.
        const qsizetype at = line.indexOf('/');
        if (at >= 0 && line.contains("libQt6WebEngineCore.so"))
            return QString::fromLocal8Bit(line.mid(at));
    }
    return QString();
}

} // namespace

QStringList startFiles()
{
    QStringList files;
    // The paths below are partly guesses, so only existing files get in, each once and in the
    // order added.
    const auto add = [&files](const QString &path) {
        if (!path.isEmpty() && !files.contains(path) && QFileInfo(path).isFile())
            files.append(path);
    };
    add(mappedCoreLibrary());
    const QString process = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    add(process.isEmpty() ? QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)
                                + QStringLiteral("/QtWebEngineProcess")
                          : process);
    const QDir resources(engineFolder("QTWEBENGINE_RESOURCES_PATH",
                                      QLibraryInfo::path(QLibraryInfo::DataPath) + QStringLiteral("/resources")));
    for (const QString &name : resources.entryList({QStringLiteral("qtwebengine_resources*.pak")}, QDir::Files))
        add(resources.filePath(name));
    const QDir locales(engineFolder("QTWEBENGINE_LOCALES_PATH", QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                                                  + QStringLiteral("/qtwebengine_locales")));
    // The pak of the current locale comes first, then US English; a name without a file is dropped
    // by add.
    for (const QString &name : {QLocale().bcp47Name(), QStringLiteral("en-US")})
        add(locales.filePath(name + QStringLiteral(".pak")));
    return files;
}

// The bytes are thrown away: reading them is enough to bring the files into the system's cache.
// The stop test runs before each block of at most 1 MiB, so a cancelled read ends after the block
// in progress.
void readAhead(const QStringList &files, const std::function<bool()> &stop)
{
    std::vector<char> buffer(size_t(1) << 20);
    for (const QString &file : files) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        // A file that cannot be opened is passed over, since reading ahead only saves time and
        // nothing depends on it.
        if (fd < 0)
            continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        while (!stop()) {
            const ssize_t count = ::read(fd, buffer.data(), buffer.size());
            // A read broken off by a signal is tried again; the end of the file or another error
            // moves on to the next file.
            if (count <= 0 && !(count < 0 && errno == EINTR))
                break;
        }
        ::close(fd);
        // Asked after the close, so a stop in the middle of a file still releases its descriptor.
        if (stop())
            return;
    }
}

void clearCaches()
{
    // Asking for the profile creates it if nobody has yet, so this call can itself start the
    // engine. Where the engine may not run, it does nothing.
    if (available())
        profile().clearHttpCache();
}

void registerView(const QString &token, const QString &pageFolder)
{
    // Registering a token again replaces its entry and empties the project folder, so
    // setProjectFolder has to follow this call. The token must be in upper case, the form
    // servedFile looks up.
    views().insert(token, ViewPlaces{pageFolder, QString()});
}

void setProjectFolder(const QString &token, const QString &projectFolder)
{
    const auto found = views().find(token);
    // A token that is unknown or already unregistered is ignored, and no entry is made for it.
    if (found != views().end())
        found->projectFolder = projectFolder;
}

void unregisterView(const QString &token)
{
    views().remove(token);
}

std::optional<QString> servedFile(const QUrl &url)
{
    if (url.scheme() != QLatin1String(PreviewPagePolicy::scheme))
        return std::nullopt;
    // URLs carry their host in lower case, so it is raised again to match the token as registered.
    const auto found = views().constFind(url.host(QUrl::FullyDecoded).toUpper());
    if (found == views().cend())
        return std::nullopt;
    const QString path = url.path(QUrl::FullyDecoded);
    const QString name = QFileInfo(path).fileName();
    // The view's own page files live in its private folder.
    if (path.count(u'/') == 1 && name.startsWith(QLatin1String(PreviewPagePolicy::pagePrefix) + url.host().toUpper())) {
        const QString page = found->pageFolder + u'/' + name;
        if (QFileInfo(page).isFile())
            return page;
        return std::nullopt;
    }
    if (found->projectFolder.isEmpty())
        return std::nullopt;
    const QString relative = path.startsWith(u'/') ? path.mid(1) : path;
    // With the leading slash gone, "/images/a.png" is tried as "images/a.png" under the project
    // folder. If that yields nothing, the same path is tried as an absolute one below.
    if (PathGuard::isSafeRelativePath(relative)) {
        if (const auto inside = PathGuard::confine(found->projectFolder, relative, PathGuard::Access::ReadFile))
            return inside.value();
    }
    // An absolute path that names a file inside the project (pandoc keeps
    // absolute image paths as they are written).
    const QFileInfo absolute(path);
    // For a project in /work/book, the path /work/book/images/a.png fails as a relative path and
    // is found here. The canonical path is returned, with symbolic links resolved.
    if (absolute.isFile() && PathGuard::isInside(found->projectFolder, path))
        return absolute.canonicalFilePath();
    return std::nullopt;
}

QUrl viewURL(const QString &token, const QString &path)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(PreviewPagePolicy::scheme));
    url.setHost(token.toLower());
    // The path is given without a leading slash, as one is added here; "images/a.png" becomes
    // "/images/a.png", which servedFile strips again.
    url.setPath(u'/' + path);
    return url;
}

} // namespace PreviewWebEngine

PreviewWebPage::PreviewWebPage(QObject *parent) : QWebEnginePage(&PreviewWebEngine::profile(), parent) {}

// The order of the tests matters: jumps within the page and the expected load are settled before
// the general rule for links, which refuses whatever link is left.
bool PreviewWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame)
        return false;
    // A jump to an anchor of the page itself.
    if (url.hasFragment() && url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment)
        && type == NavigationTypeLinkClicked)
        return true;
    // The expected address is good for one navigation and is then cleared, so a later attempt to
    // reach it has to pass the other rules. Fragments are left out of the comparison.
    if (m_expected.isValid() && url.adjusted(QUrl::RemoveFragment) == m_expected.adjusted(QUrl::RemoveFragment)) {
        m_expected = QUrl();
        return true;
    }
    if (type == NavigationTypeLinkClicked) {
        const QString scheme = url.scheme();
        // Web and mail links open in the desktop's own program while the preview stays where it
        // is; links with other schemes do nothing.
        if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
            QDesktopServices::openUrl(url);
        return false;
    }
    // The view's own loads of strings (data URLs), and its reloads.
    return type == NavigationTypeReload || url.scheme() == u"data" || url == QUrl(QStringLiteral("about:blank"));
}

QWebEnginePage *PreviewWebPage::createWindow(WebWindowType)
{
    // Without a page to return, a link or script that asks for a new window gets none.
    return nullptr;
}

void PreviewWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int line,
                                              const QString &)
{
    qCDebug(previewPageLog) << "page:" << line << message;
}

// The arguments come from script in the page and may be of any JSON type, so each is checked and
// reduced to a bounded string or number before the signal goes out.
void PreviewPageBridge::doubleClicked(const QJsonValue &word, const QJsonValue &context, const QJsonValue &anchor,
                                      const QJsonValue &line, const QJsonValue &occurrence)
{
    const auto text = [](const QJsonValue &value, int limit) {
        return value.isString() ? value.toString().left(limit) : QString();
    };
    // Whole numbers in range, or none (the page is not trusted).
    const auto number = [](const QJsonValue &value, int fallback) {
        // 12 passes, while 12.5, -1 and the string "12" give the fallback. The upper limit lies
        // well within an int, so the conversion cannot overflow.
        const double n = value.toDouble(-1);
        return value.isDouble() && n >= 0 && n <= 10'000'000 && n == std::floor(n) ? int(n) : fallback;
    };
    // A line that does not qualify is reported as -1, which no accepted number can be, while a bad
    // occurrence becomes 0, the same as a valid zero.
    emit doubleClick(text(word, maximumWordLength), text(context, maximumContextLength),
                     text(anchor, maximumAnchorLength), number(line, -1), number(occurrence, 0));
}

} // namespace velto
