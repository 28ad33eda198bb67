#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QTextBrowser;
class QWebChannel;
class QWebEngineView;

namespace velto {

class PreviewPageBridge;
class PreviewWebPage;

// The program's HTML view: the live preview, the preview window, the help
// windows and the compile window's card preview show their pages in it.
// It loads a page only when it differs from the last one, and of several
// quick changes only the newest; follows the editor's scrolling (through
// the whole page, or inside the current document's section of a page that
// holds several); keeps an element in view; reports double-clicks with the
// word, the text around it and the nearest "ref-"/"meta-" id; zooms; prints;
// and reloads once after its web process ended.
//
// The page is untrusted: see PreviewPagePolicy and PreviewWebEngine. Where
// QtWebEngine cannot start (root without QTWEBENGINE_DISABLE_SANDBOX) the
// view shows the HTML in a text browser that runs nothing and loads only
// the project's files.
class PreviewWebView final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString html;
        // The project folder: relative references resolve there and the
        // page is loaded through a page file. Empty: the HTML is loaded as
        // a string (help windows, the card preview).
        QString baseFolder;
        double zoom = 1.0;
        std::optional<QString> scrollTarget;
        std::optional<QString> syncDocID;
        bool syncAnchors = false;
        quint64 goBackTick = 0;
        quint64 printTick = 0;
        QString printTitle = QStringLiteral("Preview");
        // The nonce of the page's own scripts; none run without it.
        QString scriptNonce;
    };

    explicit PreviewWebView(QWidget *parent = nullptr);
    ~PreviewWebView() override;

    // Acts on what changed since the last inputs.
    void setInputs(const Inputs &inputs);
    // Shows HTML alone (every other input at its default).
    void setHtml(const QString &html);
    const Inputs &inputs() const { return m_inputs; }

    bool usesWebEngine() const { return m_engine != nullptr; }
    QWebEngineView *engineView() const { return m_engine; }
    QTextBrowser *textBrowser() const { return m_browser; }
    // The view's token (names its page files) and its page file state.
    QString token() const { return m_token; }
    quint64 loadGeneration() const { return m_loadGeneration; }
    QString lastPreviewFile() const { return m_lastPreviewFile; }
    QString pageFolder() const { return m_pageFolder; }
    // The HTML handed to the engine last (with the policy put in).
    QString loadedHTML() const { return m_loadedHTML; }
    // Completed loads (tests).
    int loadsFinished() const { return m_loadsFinished; }

    // Runs a script in the preview's isolated world.
    void runScript(const QString &script, std::function<void(const QVariant &)> done = {});

    // How printing asks for a printer: a dialog by default; tests print to
    // a file without one. Answers whether to print.
    void setPrinterChooser(std::function<bool(QPrinter &printer)> chooser);

signals:
    // `line` and `occurrence`: see PreviewPageBridge::doubleClick.
    void doubleClicked(const QString &word, const QString &context, const QString &anchor, int line, int occurrence);
    void linkedAwayChanged(bool away);
    void pageLoaded();
    void printFinished(bool success);

protected:
    void changeEvent(QEvent *event) override;

private:
    void makeEngine();
    void makeBrowser();
    void load();
    void loadString(const QString &html, bool withBase);
    // A long page for the text browser is made into its document on a
    // worker; the browser takes it when it is ready.
    void loadDocumentOnWorker(const QString &styles);
    QString preparedHTML(const QString &html, const QString &nonce) const;
    // Sets the body of the page shown to that of the current inputs, when
    // only the body changed; false when the page is to be loaded.
    bool replaceBodyInPlace(quint64 generation);
    void loadFinished(bool ok);
    void finishFailedLoad();
    void finishLoad();
    void applyZoom();
    void scrollToAnchor(const std::optional<QString> &id, bool animated);
    void editorScrolled(const QVariant &object);
    void processTerminated();
    // Loads the current page again: its page file when it was written,
    // else its HTML.
    void reloadCurrentPage();
    void printPage();
    void ensurePageFolder();

    Inputs m_inputs;
    QWebEngineView *m_engine = nullptr;
    PreviewWebPage *m_page = nullptr;
    QWebChannel *m_channel = nullptr;
    PreviewPageBridge *m_bridge = nullptr;
    QTextBrowser *m_browser = nullptr;

    QString m_token;
    QString m_pageFolder;
    QString m_lastHTML;
    QString m_loadedHTML;
    // The page the engine shows, as it was made with the nonce in force
    // there, while it is a page file this view loaded and nothing else
    // has been asked of the page since: a page with only a new body takes
    // its body in place of a load. None: the next page is loaded.
    struct ShownPage {
        QUrl url;
        QString html;
        QString nonce;
    };
    std::optional<ShownPage> m_shown;
    // The page file being loaded.
    std::optional<ShownPage> m_loading;
    bool m_hasLoaded = false;
    bool m_previewFileReady = false;
    bool m_recovered = false;
    bool m_retriedFailedLoad = false;
    bool m_lastLoadFailed = false;
    std::optional<QString> m_lastScrollTarget;
    quint64 m_loadGeneration = 0;
    QString m_lastPreviewFile;
    quint64 m_lastBackTick = 0;
    quint64 m_lastPrintTick = 0;
    bool m_linkedAway = false;
    int m_loadsFinished = 0;
    bool m_darkShown = false;
    std::function<bool(QPrinter &)> m_chooser;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace velto
