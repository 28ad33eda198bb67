#include "app/preview/web/PreviewWebView.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/preview/PreviewPageStyles.h"
#include "app/panels/PanelStyle.h"
#include "app/preview/web/PreviewPagePolicy.h"
#include "app/preview/web/PreviewWebEngine.h"
#include "app/preview/web/TextBrowserPage.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "VeltoCore/foundation/PathGuard.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <cmath>
#include <utility>

namespace velto {

namespace {

constexpr auto channelObjectName = "velto";

// Page files are written one after the other, in the order they were
// asked for, so that a newer write always removes the file before it.
QThreadPool &pageWriter()
{
    static QThreadPool *pool = [] {
        auto *writer = new QThreadPool;
        writer->setMaxThreadCount(1);
        return writer;
    }();
    return *pool;
}

QString channelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Images and style sheets only from the project folder, nothing else.
QVariant confinedResource(const QString &folder, const QUrl &name)
{
    if (folder.isEmpty() || !name.isRelative() || name.hasQuery())
        return QVariant();
    const QString path = name.path(QUrl::FullyDecoded);
    if (!PathGuard::isSafeRelativePath(path))
        return QVariant();
    const auto file = PathGuard::confine(folder, path, PathGuard::Access::ReadFile);
    if (!file || QFileInfo(file.value()).size() > 32 * 1024 * 1024)
        return QVariant();
    QFile read(file.value());
    if (!read.open(QIODevice::ReadOnly))
        return QVariant();
    return read.readAll();
}

// A text browser that runs nothing and loads images and style sheets only
// from the project folder.
class ConfinedTextBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QString folder;

    QVariant loadResource(int, const QUrl &name) override { return confinedResource(folder, name); }
};

// A page made into a document on a worker: it loads its pictures the same
// confined way, whichever thread asks.
class ConfinedDocument final : public QTextDocument {
public:
    explicit ConfinedDocument(QString folder) : m_folder(std::move(folder)) {}

protected:
    QVariant loadResource(int, const QUrl &name) override { return confinedResource(m_folder, name); }

private:
    QString m_folder;
};

// A page this long is made into a document on a worker: parsing it and
// building the document took the window a third of a second.
constexpr qsizetype documentOnWorkerFrom = 64 * 1024;

} // namespace

PreviewWebView::PreviewWebView(QWidget *parent)
    : QWidget(parent), m_token(PreviewPagePolicy::newViewToken())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (PreviewWebEngine::available())
        makeEngine();
    else
        makeBrowser();
    connect(&NotificationBus::instance(), &NotificationBus::editorScrolled, this, &PreviewWebView::editorScrolled);
}

PreviewWebView::~PreviewWebView()
{
    PreviewWebEngine::unregisterView(m_token);
    if (m_engine) {
        // The page goes before the view, so the engine never paints a page
        // whose view is gone.
        m_engine->setPage(nullptr);
        delete m_page;
    }
    if (!m_pageFolder.isEmpty())
        QDir(m_pageFolder).removeRecursively();
}

void PreviewWebView::makeEngine()
{
    // The engine starts (with the GL context it shares) before its first view.
    PreviewWebEngine::profile();
    m_engine = new QWebEngineView(this);
    m_page = new PreviewWebPage(m_engine);
    m_engine->setPage(m_page);
    m_engine->setContextMenuPolicy(Qt::NoContextMenu);
    m_engine->setFocusPolicy(Qt::ClickFocus);
    m_page->setBackgroundColor(palette().color(QPalette::Base));
    m_bridge = new PreviewPageBridge(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QString::fromLatin1(channelObjectName), m_bridge);
    // The channel lives in the preview's isolated world: the page's own
    // content cannot reach it.
    m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    QWebEngineScript library;
    library.setName(QStringLiteral("velto-channel"));
    library.setSourceCode(channelLibrary());
    library.setWorldId(QWebEngineScript::ApplicationWorld);
    library.setInjectionPoint(QWebEngineScript::DocumentCreation);
    library.setRunsOnSubFrames(false);
    m_page->scripts().insert(library);
    QWebEngineScript doubleClick;
    doubleClick.setName(QStringLiteral("velto-double-click"));
    doubleClick.setSourceCode(PreviewPageStyles::doubleClickScript(QString::fromLatin1(channelObjectName)));
    doubleClick.setWorldId(QWebEngineScript::ApplicationWorld);
    doubleClick.setInjectionPoint(QWebEngineScript::DocumentReady);
    doubleClick.setRunsOnSubFrames(false);
    m_page->scripts().insert(doubleClick);
    connect(m_bridge, &PreviewPageBridge::doubleClick, this, &PreviewWebView::doubleClicked);
    connect(m_page, &QWebEnginePage::loadFinished, this, &PreviewWebView::loadFinished);
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        m_lastLoadFailed = info.status() == QWebEngineLoadingInfo::LoadFailedStatus;
    });
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] { processTerminated(); });
    connect(m_engine, &QWebEngineView::printFinished, this, [this](bool success) {
        m_printer.reset();
        emit printFinished(success);
    });
    layout()->addWidget(m_engine);
}

void PreviewWebView::makeBrowser()
{
    auto *browser = new ConfinedTextBrowser(this);
    browser->setOpenLinks(false);
    browser->setFrameShape(QFrame::NoFrame);
    // The keyboard reads it with a caret, and Tab moves on from it.
    browser->setTextInteractionFlags(browser->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    browser->setTabChangesFocus(true);
    browser->document()->setDocumentMargin(16);
    connect(browser, &QTextBrowser::anchorClicked, this, [](const QUrl &url) {
        const QString scheme = url.scheme();
        if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
            QDesktopServices::openUrl(url);
    });
    m_browser = browser;
    layout()->addWidget(m_browser);
}

void PreviewWebView::setHtml(const QString &html)
{
    Inputs inputs;
    inputs.html = html;
    setInputs(inputs);
}

void PreviewWebView::setPrinterChooser(std::function<bool(QPrinter &)> chooser)
{
    m_chooser = std::move(chooser);
}

void PreviewWebView::setInputs(const Inputs &inputs)
{
    const Inputs before = m_inputs;
    m_inputs = inputs;
    if (m_engine)
        PreviewWebEngine::setProjectFolder(m_token, inputs.baseFolder);
    if (auto *browser = dynamic_cast<ConfinedTextBrowser *>(m_browser))
        browser->folder = inputs.baseFolder;

    if (inputs.goBackTick != m_lastBackTick) {
        m_lastBackTick = inputs.goBackTick;
        if (m_engine && m_engine->history()->canGoBack()) {
            m_shown.reset();
            m_engine->back();
        }
    }
    if (inputs.printTick != m_lastPrintTick) {
        m_lastPrintTick = inputs.printTick;
        if (inputs.printTick > 0)
            printPage();
    }
    if (m_engine && std::abs(m_engine->zoomFactor() - inputs.zoom) > 0.01)
        applyZoom();
    if (!m_hasLoaded || inputs.html != m_lastHTML) {
        load();
        return;
    }
    if (inputs.scrollTarget != m_lastScrollTarget) {
        m_lastScrollTarget = inputs.scrollTarget;
        scrollToAnchor(inputs.scrollTarget, true);
    }
    Q_UNUSED(before);
}

QString PreviewWebView::preparedHTML(const QString &html, const QString &nonce) const
{
    const QString page = PreviewPagePolicy::withPolicy(html, nonce);
    return PanelStyle::isDark(palette()) ? PreviewPagePolicy::forDarkAppearance(page) : page;
}

void PreviewWebView::ensurePageFolder()
{
    if (!m_pageFolder.isEmpty())
        return;
    const QString scratch = PrivateScratch::folder();
    if (scratch.isEmpty())
        return;
    const QString folder = scratch + QStringLiteral("/preview-") + m_token;
    if (!QDir().mkpath(folder))
        return;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_pageFolder = folder;
    PreviewWebEngine::registerView(m_token, m_pageFolder);
    PreviewWebEngine::setProjectFolder(m_token, m_inputs.baseFolder);
}

void PreviewWebView::load()
{
    m_hasLoaded = true;
    m_recovered = false;
    m_retriedFailedLoad = false;
    m_previewFileReady = false;
    m_lastHTML = m_inputs.html;
    m_lastScrollTarget = m_inputs.scrollTarget;
    m_darkShown = PanelStyle::isDark(palette());
    const QString html = preparedHTML(m_inputs.html, m_inputs.scriptNonce);
    m_loadedHTML = html;
    if (!m_engine) {
        const QString styles = TextBrowserPage::styleSheet(palette());
        if (m_inputs.html.size() < documentOnWorkerFrom) {
            m_browser->document()->setDefaultStyleSheet(styles);
            m_browser->setHtml(TextBrowserPage::content(m_inputs.html));
            ++m_loadsFinished;
            emit pageLoaded();
            return;
        }
        loadDocumentOnWorker(styles);
        return;
    }
    if (m_inputs.baseFolder.isEmpty()) {
        loadString(html, false);
        return;
    }
    ensurePageFolder();
    const quint64 generation = ++m_loadGeneration;
    // A page with only a new body takes it in the document shown. Its page
    // file is written all the same: a reload after the renderer ended reads it.
    const bool inPlace = replaceBodyInPlace(generation);
    const QString nonce = m_inputs.scriptNonce;
    const QString previous = m_lastPreviewFile;
    const QString file = m_pageFolder.isEmpty()
        ? QString()
        : m_pageFolder + u'/' + PreviewPagePolicy::pageFileName(m_token, generation);
    m_lastPreviewFile = file;
    QPointer<PreviewWebView> self(this);
    // The page file is written off the main thread; of several quick
    // changes only the newest is loaded.
    pageWriter().start([self, html, nonce, file, previous, generation, inPlace] {
        bool written = false;
        if (!file.isEmpty()) {
            // A page the view reads once: no flush to the disk, but never a
            // torn or empty page.
            AtomicFile::Options options;
            options.durable = false;
            written = AtomicFile::writeText(file, html, options).ok();
        }
        if (!previous.isEmpty())
            QFile::remove(previous);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, html, nonce, file, written, generation, inPlace] {
                if (!self || generation != self->m_loadGeneration)
                    return;
                self->m_previewFileReady = written;
                if (inPlace)
                    return;
                if (written) {
                    const QUrl url = PreviewWebEngine::viewURL(self->m_token, QFileInfo(file).fileName());
                    self->m_shown.reset();
                    self->m_loading = ShownPage{url, html, nonce};
                    self->m_page->expectLoad(url);
                    self->m_page->load(url);
                } else {
                    self->loadString(html, true);
                }
            },
            Qt::QueuedConnection);
    });
}

void PreviewWebView::loadDocumentOnWorker(const QString &styles)
{
    const quint64 generation = ++m_loadGeneration;
    QPointer<PreviewWebView> self(this);
    QThread *main = thread();
    BackgroundWork::start([self, generation, main, styles, html = m_inputs.html,
                           folder = m_inputs.baseFolder] {
        auto *document = new ConfinedDocument(folder);
        document->setDocumentMargin(16);
        document->setDefaultStyleSheet(styles);
        document->setHtml(TextBrowserPage::content(html));
        document->moveToThread(main);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, document] {
                if (!self || generation != self->m_loadGeneration || !self->m_browser) {
                    delete document;
                    return;
                }
                // The page replaces the last one where the reader was.
                QScrollBar *scroll = self->m_browser->verticalScrollBar();
                const int at = scroll->value();
                // The browser's own first document goes with the swap; one
                // made here before goes now.
                QTextDocument *previous = self->m_browser->document();
                const bool madeHere = previous && previous->parent() == self->m_browser;
                document->setParent(self->m_browser);
                self->m_browser->setDocument(document);
                if (madeHere)
                    previous->deleteLater();
                scroll->setValue(std::min(at, scroll->maximum()));
                ++self->m_loadsFinished;
                emit self->pageLoaded();
            },
            Qt::QueuedConnection);
    });
}

bool PreviewWebView::replaceBodyInPlace(quint64 generation)
{
    if (!m_shown || m_page->url().adjusted(QUrl::RemoveFragment) != m_shown->url)
        return false;
    // The page as the document shown would be with the new body: its
    // policy keeps the nonce in force there.
    const QString page = preparedHTML(m_inputs.html, m_shown->nonce);
    const std::optional<QString> body = PreviewPagePolicy::bodyInPlace(m_shown->html, page);
    if (!body)
        return false;
    m_shown->html = page;
    QPointer<PreviewWebView> self(this);
    runScript(PreviewPagePolicy::replaceBodyScript(*body), [self, generation](const QVariant &) {
        if (self && generation == self->m_loadGeneration)
            self->finishLoad();
    });
    return true;
}

void PreviewWebView::loadString(const QString &html, bool withBase)
{
    if (!m_engine)
        return;
    m_shown.reset();
    m_loading.reset();
    if (withBase) {
        ensurePageFolder();
        m_page->setHtml(html, PreviewWebEngine::viewURL(m_token, QString()));
    } else {
        m_page->setHtml(html);
    }
}

void PreviewWebView::loadFinished(bool ok)
{
    // The page file that finished loading is what the engine shows; after
    // any other load the next page is loaded too. (A load stopped by a
    // newer one ends without success and changes nothing here.)
    if (ok && m_loading && m_page->url().adjusted(QUrl::RemoveFragment) == m_loading->url) {
        m_shown = std::exchange(m_loading, std::nullopt);
    } else if (ok) {
        m_shown.reset();
    }
    if (ok) {
        finishLoad();
        return;
    }
    // The engine tells how the load ended right after this signal; the
    // answer is read once it is there.
    QPointer<PreviewWebView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->finishFailedLoad();
        },
        Qt::QueuedConnection);
}

void PreviewWebView::finishFailedLoad()
{
    // A preview page that failed to load (a web process that did not come
    // up in time on a busy machine) is asked for once more; a load stopped
    // by a newer one is not.
    if (m_lastLoadFailed && !m_retriedFailedLoad && !m_lastHTML.isEmpty()
        && PreviewPagePolicy::showsPreview(m_page->url())) {
        m_retriedFailedLoad = true;
        reloadCurrentPage();
        return;
    }
    finishLoad();
}

void PreviewWebView::finishLoad()
{
    runScript(PreviewPagePolicy::zoomScript(m_inputs.zoom));
    scrollToAnchor(m_inputs.scrollTarget, false);
    const bool away = !PreviewPagePolicy::showsPreview(m_page->url()) && m_engine->history()->canGoBack();
    if (away != m_linkedAway) {
        m_linkedAway = away;
        emit linkedAwayChanged(away);
    }
    ++m_loadsFinished;
    emit pageLoaded();
}

void PreviewWebView::runScript(const QString &script, std::function<void(const QVariant &)> done)
{
    if (!m_page) {
        if (done)
            done(QVariant());
        return;
    }
    if (done)
        m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, std::move(done));
    else
        m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void PreviewWebView::applyZoom()
{
    m_engine->setZoomFactor(m_inputs.zoom);
    runScript(PreviewPagePolicy::zoomScript(m_inputs.zoom));
}

void PreviewWebView::scrollToAnchor(const std::optional<QString> &id, bool animated)
{
    if (!id)
        return;
    if (const std::optional<QString> script = PreviewPagePolicy::scrollToAnchorScript(*id, animated))
        runScript(*script);
}

void PreviewWebView::editorScrolled(const QVariant &object)
{
    if (!m_engine || !EditorPreferences::scrollSyncPreviewSetting(Preferences::shared()))
        return;
    if (!isVisible() || !window() || !window()->isVisible())
        return;
    const QVariantMap payload = object.toMap();
    const QVariant docID = payload.value(QStringLiteral("docID"));
    const QVariant fraction = payload.value(QStringLiteral("fraction"));
    if (docID.typeId() != QMetaType::QString || fraction.typeId() != QMetaType::Double)
        return;
    const double f = std::clamp(fraction.toDouble(), 0.0, 1.0);
    const QString id = docID.toString().toUpper();
    if (m_inputs.syncAnchors)
        runScript(PreviewPagePolicy::sectionScrollScript(id, f));
    else if (m_inputs.syncDocID && m_inputs.syncDocID->toUpper() == id)
        runScript(PreviewPagePolicy::pageScrollScript(f));
}

void PreviewWebView::processTerminated()
{
    if (m_recovered || m_lastHTML.isEmpty() || !PreviewPagePolicy::showsPreview(m_page->url()))
        return;
    m_recovered = true;
    m_shown.reset();
    // One reload per page: the next crash of the same page leaves it empty.
    // The reload is also the page's one second try, so a load the ended
    // renderer reports as failed is not asked for again.
    m_retriedFailedLoad = true;
    reloadCurrentPage();
}

void PreviewWebView::reloadCurrentPage()
{
    QPointer<PreviewWebView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->m_shown.reset();
            if (self->m_previewFileReady && !self->m_lastPreviewFile.isEmpty() && !self->m_inputs.baseFolder.isEmpty()) {
                const QUrl url = PreviewWebEngine::viewURL(self->m_token, QFileInfo(self->m_lastPreviewFile).fileName());
                self->m_loading = ShownPage{url, self->m_loadedHTML, self->m_inputs.scriptNonce};
                self->m_page->expectLoad(url);
                self->m_page->load(url);
            } else {
                self->loadString(self->m_loadedHTML, !self->m_inputs.baseFolder.isEmpty());
            }
        },
        Qt::QueuedConnection);
}

void PreviewWebView::printPage()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(m_inputs.printTitle);
    const bool go = m_chooser ? m_chooser(*printer) : [&] {
        QPrintDialog dialog(printer.get(), this);
        dialog.setWindowTitle(tr("Print “%1”").arg(m_inputs.printTitle));
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!go)
        return;
    if (m_engine) {
        m_printer = std::move(printer);
        m_engine->print(m_printer.get());
    } else {
        m_browser->print(printer.get());
        emit printFinished(true);
    }
}

void PreviewWebView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        if (m_page)
            m_page->setBackgroundColor(palette().color(QPalette::Base));
        // The page follows the window's light or dark appearance (the text
        // view's style sheet holds the palette's very colours).
        if (m_hasLoaded && (!m_engine || PanelStyle::isDark(palette()) != m_darkShown))
            load();
    }
    QWidget::changeEvent(event);
}

} // namespace velto
