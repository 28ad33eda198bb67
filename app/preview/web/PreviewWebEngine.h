#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>
#include <functional>
#include <optional>

class QWebEngineProfile;

namespace velto {

// The web engine side of the preview: one private (off-the-record) profile
// for every preview view, whose request guard lets through only the
// preview scheme and data URLs, whose scheme handler serves each view's
// page files from its private folder and the project's files confined to
// the project folder, and whose settings give the page no file access, no
// windows, no clipboard, no storage and no plugins.
namespace PreviewWebEngine {

// Registers the preview scheme; must run before the QApplication exists
// (the program's and the tests' start-up call it).
void registerScheme();

// Web views paint through their window's own raster backing store (Qt
// Quick's software renderer). Otherwise the first web view shown in a
// window turns that whole window to GL composition: Qt makes the window
// anew, which froze it a quarter of a second or more, and every later
// repaint of the window goes through GL (software GL on many desktops).
// The preview's pages run no WebGL, so nothing is lost. Must run before
// the QApplication exists; a renderer chosen in QT_QUICK_BACKEND is kept.
void paintInWindowBackingStore();

// Keeps the GL driver out of the program (software GL on many desktops:
// about 50 MB, loaded with the web engine). The web views paint in
// software and the engine draws with GL disabled, so nothing asks for GL
// but the engine's start: linked in, it has Qt make a shared GL context
// while the application object is built, and when it starts it asks
// whether GL may be used from several threads, which on X11 Qt checks with
// a context of its own. Sets an uncreated context as the shared one, so
// that none is made, answers the question without the check, and drops
// the engine's warning that it found no GL to draw with. Must run before
// the QApplication exists.
void keepGLDriverUnloaded();

// Whether the engine may start here: its sandbox refuses to run as root
// unless QTWEBENGINE_DISABLE_SANDBOX is set.
bool available();
// For tests: force the answer (none: decide as above).
void setAvailableForTesting(std::optional<bool> available);
// Why the preview shows plain text when the engine may not start, in the
// writer's words; empty while it may.
QString unavailableNotice();

QWebEngineProfile &profile();
// Whether the engine (its profile) has started.
bool started();
// Starting the engine is the longest step of the first web view. Starts it
// now and answers true when it had not started and may start here: the
// caller then makes its view in a later turn, so that the window stops
// twice briefly rather than once long. False: make the view now.
bool startAheadOfFirstView();
// The files the engine's start reads beyond what the program has read
// already: its core library, its helper program, its resource packs and
// the locale packs it loads. After they left the disk cache, starting the
// engine held the window's thread about twice as long (up to 180 ms
// against 65-95 ms).
QStringList startFiles();
// Reads `files` through, so they are in the disk cache when the engine
// starts; stops early once `stop` answers true. For a worker thread.
void readAhead(const QStringList &files, const std::function<bool()> &stop);
// Drops every memory and disk cache entry of the preview profile.
void clearCaches();

// Where a view's pages and project files are served from. The view
// registers itself under its token and updates the project folder.
void registerView(const QString &token, const QString &pageFolder);
void setProjectFolder(const QString &token, const QString &projectFolder);
void unregisterView(const QString &token);
// The file a preview URL names: a page of the view, or a project file
// (relative to the project folder, or an absolute path inside it); none
// when the URL names nothing the view may serve.
std::optional<QString> servedFile(const QUrl &url);

// The preview URL of a path for a view.
QUrl viewURL(const QString &token, const QString &path);

} // namespace PreviewWebEngine

// A page that navigates nowhere: web and mail links open in the desktop's
// programs, everything else (other files, forms, redirects, new windows)
// is refused; only the view's own loads and jumps within the page go on.
class PreviewWebPage final : public QWebEnginePage {
    Q_OBJECT
public:
    explicit PreviewWebPage(QObject *parent = nullptr);

    // The next load is the view's own.
    void expectLoad(const QUrl &url) { m_expected = url; }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    QUrl m_expected;
};

// The one object the page may talk to: the double-click report of the
// preview's own script (which runs in an isolated world the page's content
// cannot reach). Every argument is checked before it is passed on.
class PreviewPageBridge final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr int maximumWordLength = 2000;
    static constexpr int maximumContextLength = 200;
    static constexpr int maximumAnchorLength = 300;

public slots:
    void doubleClicked(const QJsonValue &word, const QJsonValue &context, const QJsonValue &anchor,
                       const QJsonValue &line, const QJsonValue &occurrence);

signals:
    // `line`: the source line of the block clicked (-1: none); `occurrence`:
    // which appearance of the word in that block, from 0.
    void doubleClick(const QString &word, const QString &context, const QString &anchor, int line, int occurrence);
};

} // namespace velto
