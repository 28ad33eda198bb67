#pragma once

#include "app/model/preview/PreviewPageShell.h"
#include "app/model/preview/PreviewPdf.h"
#include "app/model/preview/PreviewRender.h"
#include "app/model/preview/PreviewRenderSchedule.h"
#include "app/model/preview/PreviewSubject.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace velto {

class Clock;
class Preferences;
class ProjectModel;

// The state of one live preview (the pane beside the editor, or the
// preview window's): what it shows, the settings it reads, when it renders
// again and what it published. The views bind to it; every rule is here,
// tested without a window. Main thread; renders run their tools on worker
// threads and a result that a newer render superseded is dropped.
class PreviewPaneModel final : public QObject {
    Q_OBJECT
public:
    // Runs a render's tools (a worker thread calls it).
    using Runner = std::function<PreviewRender::Result(const PreviewRender::Plan &, PandocService::LocalToolRun &)>;
    using PdfRunner = std::function<PreviewPdf::Result(const PreviewPdf::Plan &, PandocService::LocalToolRun &)>;
    using PdfDone = std::function<void(const PreviewRoutes::Outcome &)>;
    // Finishes a rendered page before it is shown (the window typesets its
    // formulas): `done` gets the finished HTML.
    using PageFinisher = std::function<void(const QString &html, std::function<void(const QString &)> done)>;

    // The spinner shows only for renders that take longer than this.
    static constexpr int spinnerDelayMs = 300;

    PreviewPaneModel(ProjectModel &model, Preferences &prefs, QObject *parent = nullptr);
    ~PreviewPaneModel() override;

    ProjectModel &model() const;
    Preferences &preferences() const { return m_prefs; }

    // ---- Inputs of the host ------------------------------------------------
    // The current document (none: nothing chosen) and its text as the
    // editor holds it; the model follows its edits by itself.
    void setDocument(const std::optional<QUuid> &docID);
    // Renders happen only while the pane is shown.
    void setShown(bool shown);
    bool isShown() const { return m_shown; }

    // ---- Collaborators (tests inject them) ------------------------------------
    void setClock(const Clock *clock);
    void setApplicationActive(std::function<bool()> active);
    void setRunner(Runner runner);
    void setPdfRunner(PdfRunner runner);
    // Stops finding the tools by itself and uses these.
    void setTools(const PreviewTools &tools);
    void setPageFinisher(PageFinisher finisher) { m_finisher = std::move(finisher); }
    void setCardRenderer(std::function<std::optional<QString>(const QString &cardID)> renderer);
    // Where a double-click in the page or the PDF goes (the window's
    // reveal of a passage in the editor).
    void setRevealSource(std::function<void(const QString &word, const QString &context)> reveal);
    // What the project's trust allows, for tests (the preferences' decision
    // otherwise).
    void setApprovedSettings(const std::optional<ApprovedToolSettings> &approved);
    // The colour of a "highlightColor" name (the editor's mapping); without
    // one highlights are the default yellow.
    void setHighlightColorResolver(std::function<QColor(const QString &name)> resolver);
    // Which of the project's previews this is: the pane beside the editor
    // ("pane") or the preview window's ("window"). The menu's print command
    // names the one it made visible, so only that one prints.
    static constexpr auto paneHost = "pane";
    static constexpr auto windowHost = "window";
    void setHost(const QString &host) { m_host = host; }
    const QString &host() const { return m_host; }

    // ---- State -----------------------------------------------------------------
    PreviewSubject subject() const;
    const QString &html() const { return m_html; }
    const std::optional<QString> &errorText() const { return m_errorText; }
    bool isRendering() const { return m_isRendering; }
    bool htmlIsFullDoc() const { return m_htmlIsFullDoc; }
    quint64 printTick() const { return m_printTick; }
    quint64 backTick() const { return m_backTick; }
    quint64 refreshTick() const { return m_refreshTick; }
    bool linkedAway() const { return m_linkedAway; }
    bool pendingPrint() const { return m_pendingPrint; }
    std::optional<QUuid> renderedDocID() const { return m_schedule.renderedDocID(); }
    // Renders that published a result, and renders that ran their tools (a
    // render whose inputs give the page shown runs none) (tests and
    // benchmarks).
    quint64 publishedRenders() const { return m_published; }
    quint64 renderStarts() const { return m_renderStarts; }
    QString renderKey() const;
    const PreviewSettings::Values &settings() const { return m_settings; }
    const PreviewTools &tools() const { return m_tools; }

    // The page for the web view, and the nonce its own scripts carry. The
    // page (and its nonce) change only when what it shows changes.
    QString pageHTML();
    QString pageNonce();

    // ---- Derived values (see PreviewDerived) ----------------------------------
    QString scope() const;
    QString previewTitle() const;
    QString scopeWord() const;
    QString formatLabel() const;
    bool usesTypst() const;
    bool pdfPreviewAvailable() const;
    bool showsInlinePDF() const;
    bool syncAnchors() const;
    bool hasNothingToPreview() const;
    bool quartoApplicable() const;
    // Code cells run only in a project the writer trusts.
    bool projectTrusted() const;
    std::optional<QString> scrollTarget() const;
    std::optional<QString> syncDocID() const;
    QString inlinePDFReloadToken() const;
    size_t pdfContentHash() const;

    // ---- Actions --------------------------------------------------------------
    void setScope(const QString &scope);
    void setPreviewStyle(const QString &raw);
    void setTypstFormat(const QString &raw);
    void setMdPreviewMode(const QString &raw);
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void setExecuteQuarto(bool on);
    // Clears the web caches and renders again.
    void refresh();
    void goBack();
    void setLinkedAway(bool away);
    // The header's print button.
    void print();
    // The menu's print command: now when a page is there and no render
    // runs, else once after the next render.
    void handlePrintRequest();
    // `line` and `occurrence`: the source line of the block clicked (its
    // "data-velto-line"; -1 without one) and which appearance of the word
    // in that block it was, counted from 0.
    void handleDoubleClick(const QString &word, const QString &context, const QString &anchor, int line = -1,
                           int occurrence = 0);
    void reverseSync(const QString &word, const QString &line);
    // A failure of the pane's own (an export), shown like a render's.
    void showError(const QString &text);

    // Renders the PDF of what is previewed; `done` runs on the main thread
    // with its file (owned by the caller) or the failure, unless `receiver`
    // is gone by then.
    void renderPDF(QObject *receiver, PdfDone done);

    // Looks at the render schedule now (its timer and the tests call it).
    void checkSchedule();

signals:
    // Anything the views show changed (title, labels, controls, page).
    void changed();
    // The page of the web view changed.
    void pageChanged();
    // The web views' caches are to be cleared before a forced render.
    void webCachesShouldClear();

private:
    void readSettings();
    void scheduleUpdate();
    void update();
    void startRender();
    void publish(quint64 generation, const PreviewRender::Result &result, const std::optional<size_t> &signature);
    void commit(const PreviewRender::Result &result, const std::optional<size_t> &signature);
    void endRender();
    void findTools();
    void refreshLuaFilterCache();
    std::optional<ApprovedToolSettings> approvedSettings() const;
    QDateTime now() const;
    void restartTimer();

    QPointer<ProjectModel> m_model;
    Preferences &m_prefs;
    std::optional<QUuid> m_docID;
    QString m_text;
    bool m_shown = true;
    // When the writer last changed the current document's text, until the
    // schedule has looked at it.
    std::optional<QDateTime> m_keyAt;
    // The text and document of the last key the schedule was given.
    QString m_waitedText;
    std::optional<QUuid> m_waitedDocID;
    QString m_host = QString::fromLatin1(paneHost);

    const Clock *m_clock = nullptr;
    std::function<bool()> m_applicationActive;
    Runner m_runner;
    PdfRunner m_pdfRunner;
    bool m_toolsInjected = false;
    std::function<std::optional<QString>(const QString &)> m_cardRenderer;
    std::function<void(const QString &, const QString &)> m_reveal;
    std::optional<ApprovedToolSettings> m_approvedOverride;
    std::function<QColor(const QString &)> m_highlightColor;
    PageFinisher m_finisher;

    PreviewSettings::Values m_settings;
    PreviewTools m_tools;
    QStringList m_luaFilterCache;
    QString m_highlightCSS;

    QString m_html;
    std::optional<QString> m_errorText;
    bool m_isRendering = false;
    bool m_htmlIsFullDoc = false;
    quint64 m_printTick = 0;
    quint64 m_backTick = 0;
    quint64 m_refreshTick = 0;
    bool m_linkedAway = false;
    bool m_pendingPrint = false;
    quint64 m_published = 0;
    quint64 m_renderStarts = 0;
    // What the page shown follows from, and the refresh it was made for.
    std::optional<size_t> m_shownSignature;
    quint64 m_shownRefreshTick = 0;

    PreviewRenderSchedule::Scheduler m_schedule;
    QTimer *m_timer = nullptr;
    QTimer *m_spinner = nullptr;
    bool m_updateScheduled = false;
    quint64 m_generation = 0;
    bool m_renderRunning = false;
    std::shared_ptr<PandocService::LocalToolRun> m_run;
    quint64 m_toolsGeneration = 0;

    PreviewPageShell::Inputs m_pageInputs;
    QString m_page;
    bool m_pageBuilt = false;
};

} // namespace velto
