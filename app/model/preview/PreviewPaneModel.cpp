/*
 * Keeps the preview of one project current: it watches text, preferences and tools, decides when a
 * render is due, runs it on worker threads and holds the resulting HTML or error. Changes meet in
 * update(), where a changed render key starts a wait; checkSchedule() ends the wait, startRender()
 * plans and runs the tools, and publish() and commit() take the result in. m_generation ties these
 * steps together: it rises with a new render, a stale one or a hidden pane, and a result carrying
 * an older number is dropped. The project is read before work goes to a worker, which receives
 * plans and settings instead. pageHTML() dresses the held HTML on demand, so a new highlight
 * colour or span style needs no render.
 */
#include "app/model/preview/PreviewPaneModel.h"

#include "app/model/bibliography/BibliographySources.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/trust/ProjectToolSettings.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/preview/PreviewFormulas.h"
#include "app/model/preview/PreviewPageStyles.h"
#include "app/model/preview/PreviewSourceMarks.h"
#include "app/model/preview/PreviewText.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/spanstyles/SpanStyle.h"

#include "VeltoCore/foundation/Clock.h"

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QTimer>

#include <utility>

namespace velto {

namespace {

// The preview's own worker threads: a render blocks one while its tools
// run, and must not hold up the application's other background work.
QThreadPool &previewThreads()
{
    // Created on first use and never deleted, so the end of the process does not run the pool's
    // destructor, which would wait for tools still running.
    static QThreadPool *pool = [] {
        auto *threads = new QThreadPool;
        // At most three jobs run at once and a fourth waits in the pool's queue. Renders, PDF
        // exports, tool searches and the standby jobs all share these threads.
        threads->setMaxThreadCount(3);
        threads->setExpiryTimeout(30000);
        return threads;
    }();
    return *pool;
}

// Runs `work` on the preview's threads and `done` on the receiver's thread,
// unless the receiver is gone by then.
template <typename Value>
void runPreviewWork(QObject *receiver, std::function<Value()> work, std::function<void(Value)> done)
{
    // `work` runs on a worker thread, so callers capture settings, plans and runners by value and
    // leave the model's members to `done`.
    QPointer<QObject> target(receiver);
    previewThreads().start([work = std::move(work), done = std::move(done), target]() mutable {
        Value value = work();
        if (!target)
            return;
        QMetaObject::invokeMethod(
            target.data(),
            [target, done = std::move(done), value = std::move(value)]() mutable {
                if (target)
                    done(std::move(value));
            },
            Qt::QueuedConnection);
    });
}

// Four 32-bit numbers from the system's generator, each padded to eight hex digits, give 32
// characters. Without the padding a small number such as 0x1f would add two characters, not
// "0000001f", and the length would vary.
QString newNonce()
{
    QString nonce;
    for (int i = 0; i < 4; ++i)
        nonce += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
    return nonce;
}

// Preferences that can change which tools are found; a change to one of them starts a new search
// in findTools().
bool isToolKey(const QString &key)
{
    static const QStringList keys = {
        QString::fromLatin1(ToolSettings::pandocPathKey),  QString::fromLatin1(ToolSettings::pandocCrossrefPathKey),
        QString::fromLatin1(ToolSettings::typstPathKey),   QString::fromLatin1(ToolSettings::quartoPathKey),
        QString::fromLatin1(ToolSettings::enableQuartoKey), QString::fromLatin1(ToolSettings::enableTypstKey),
        QString::fromLatin1(ToolSettings::preferBundledToolsKey),
    };
    return keys.contains(key);
}

} // namespace

PreviewPaneModel::PreviewPaneModel(ProjectModel &model, Preferences &prefs, QObject *parent)
    : QObject(parent), m_model(&model), m_prefs(prefs), m_timer(new QTimer(this)), m_spinner(new QTimer(this))
{
    // Fires once per start; checkSchedule() starts it again when it woke before the deadline.
    m_timer->setSingleShot(true);
    // The pause after the last key is the writer's wait: a coarse timer may
    // wake up to 5 % (30 ms) after it, or before it and then once more.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &PreviewPaneModel::checkSchedule);
    // m_isRendering turns true only when a render outlasts spinnerDelayMs. endRender() stops the
    // timer, so a quicker render never shows as running.
    m_spinner->setSingleShot(true);
    m_spinner->setInterval(spinnerDelayMs);
    connect(m_spinner, &QTimer::timeout, this, [this] {
        m_isRendering = true;
        emit changed();
    });
    // The settings come first: the filter cache is built from m_settings.luaFiltersRaw. The
    // preference handler below keeps the same order.
    readSettings();
    refreshLuaFilterCache();
    connect(&prefs, &Preferences::valueChanged, this, [this](const QString &key) {
        if (PreviewSettings::isPaneKey(key)) {
            readSettings();
            if (key == QLatin1String(PreviewSettings::Keys::compileLuaFilters))
                refreshLuaFilterCache();
            scheduleUpdate();
        } else if (m_model && key == PreviewSettings::scopeKey(*m_model)) {
            scheduleUpdate();
        } else if (key == QLatin1String(PreviewSettings::Keys::highlightColor)
                   || key == QLatin1String(SpanStyles::styleKey)) {
            // Colour and span styles are added by pageHTML(), so the page is asked for again but
            // no tool runs.
            emit pageChanged();
        }
        // Stands apart from the chain above, because a key may belong to the pane and to the tools
        // at once. Tools handed in through setTools() are never searched for again.
        if (isToolKey(key) && !m_toolsInjected)
            findTools();
    });
    connect(&model, &ProjectModel::published, this, [this](const QString &) { scheduleUpdate(); });
    connect(&model.editTicker(), &EditTicker::tickChanged, this, [this] { scheduleUpdate(); });
    // Each keystroke in the current document, at once (the edit ticker
    // follows a moment later). The pause after it is counted from the key,
    // not from the turn of the event loop that looks at it: the editor's own
    // work on the key comes in between.
    connect(&DocumentTextEvents::of(model), &DocumentTextEvents::textChanged, this, [this](const QUuid &id) {
        if (id == m_docID) {
            m_keyAt = now();
            scheduleUpdate();
        }
    });
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // A render that fell due while the application was inactive has no timer left; this call
        // starts it on activation.
        connect(application, &QGuiApplication::applicationStateChanged, this, [this] { checkSchedule(); });
    }
    // The print command of this project's window, once it made this
    // preview visible.
    connect(&NotificationBus::instance(), &NotificationBus::posted, this,
            [this](NotificationBus::Name name, const QVariant &object, const QVariantMap &userInfo) {
                // Only the project's own model as the object counts. A message without a "host"
                // entry takes m_host as its default and so matches this pane; one that names
                // another host is ignored.
                if (name == NotificationBus::Name::PrintPreview && m_shown && m_model
                    && object.value<QObject *>() == m_model.data()
                    && userInfo.value(QStringLiteral("host"), m_host).toString() == m_host)
                    handlePrintRequest();
            });
    // Looked for once the creator had its say (tests hand their own tools).
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_toolsInjected)
                findTools();
        },
        Qt::QueuedConnection);
    scheduleUpdate();
}

ProjectModel &PreviewPaneModel::model() const { return *m_model; }

PreviewPaneModel::~PreviewPaneModel()
{
    // The worker holds its own reference to the run, so cancelling reaches it even though this
    // object goes away.
    if (m_run)
        m_run->cancel();
}

// ---- Inputs --------------------------------------------------------------------

void PreviewPaneModel::setDocument(const std::optional<QUuid> &docID)
{
    if (docID == m_docID)
        return;
    m_docID = docID;
    // Without a document the text must be emptied here, since update() reads the text only when
    // there is a document.
    m_text = docID && m_model ? m_model->documentText(*docID) : QString();
    update();
}

void PreviewPaneModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    // Set before update() is called, which computes a key and starts a wait only for a shown pane.
    m_shown = shown;
    if (!shown) {
        // A hidden pane renders nothing; shown again it renders the latest.
        ++m_generation;
        // Raising the generation alone would only discard the result; the cancel also asks the
        // running tools to stop.
        if (m_run)
            m_run->cancel();
        m_renderRunning = false;
        endRender();
        m_schedule.reset();
        m_timer->stop();
        if (!m_runner)
            previewThreads().start([] { PandocService::dropStandby(); });
        return;
    }
    update();
}

void PreviewPaneModel::setClock(const Clock *clock)
{
    // The clock stays the caller's and must outlive its use here; null means the system time.
    m_clock = clock;
}

void PreviewPaneModel::setApplicationActive(std::function<bool()> active)
{
    m_applicationActive = std::move(active);
}

void PreviewPaneModel::setRunner(Runner runner)
{
    m_runner = std::move(runner);
}

void PreviewPaneModel::setPdfRunner(PdfRunner runner)
{
    m_pdfRunner = std::move(runner);
}

void PreviewPaneModel::setTools(const PreviewTools &tools)
{
    // The flag stops later searches, and the raised generation makes findTools() drop a search
    // already under way, so neither can overwrite these tools.
    m_toolsInjected = true;
    ++m_toolsGeneration;
    m_tools = tools;
    scheduleUpdate();
}

void PreviewPaneModel::setCardRenderer(std::function<std::optional<QString>(const QString &)> renderer)
{
    m_cardRenderer = std::move(renderer);
    scheduleUpdate();
}

void PreviewPaneModel::setRevealSource(std::function<void(const QString &, const QString &)> reveal)
{
    m_reveal = std::move(reveal);
}

void PreviewPaneModel::setApprovedSettings(const std::optional<ApprovedToolSettings> &approved)
{
    // Takes precedence over the stored approval in approvedSettings(); an empty value brings the
    // stored approval back.
    m_approvedOverride = approved;
}

void PreviewPaneModel::setHighlightColorResolver(std::function<QColor(const QString &)> resolver)
{
    m_highlightColor = std::move(resolver);
    emit pageChanged();
}

// ---- Settings and tools ----------------------------------------------------------

void PreviewPaneModel::readSettings()
{
    m_settings = PreviewSettings::read(m_prefs);
}

void PreviewPaneModel::refreshLuaFilterCache()
{
    m_luaFilterCache = PreviewText::existingLuaFilterPaths(m_settings.luaFiltersRaw);
}

void PreviewPaneModel::findTools()
{
    // Each search takes a number. If a tool preference changes twice quickly, searches 5 and 6 may
    // both be running; whichever ends first, only the result of 6 is kept.
    const quint64 generation = ++m_toolsGeneration;
    const ToolSettings settings = ToolSettings::read(m_prefs);
    runPreviewWork<PreviewTools>(
        this,
        [settings] {
            const ToolContext context = ToolContext::current(settings);
            PreviewTools tools;
            tools.pandoc = PandocService::pandocPath(context).has_value();
            tools.quarto = PandocService::quartoPath(context).has_value();
            tools.typst = PandocService::typstPath(context).has_value();
            tools.pdfEngines = PandocService::availablePDFEngines(context);
            return tools;
        },
        [this, generation](PreviewTools tools) {
            if (generation != m_toolsGeneration || m_toolsInjected)
                return;
            m_tools = tools;
            scheduleUpdate();
        });
}

// The first that applies wins: the override, nothing without a project, the built-in filters alone
// for a project with no location yet, and otherwise what ProjectToolTrust gives for that location.
std::optional<ApprovedToolSettings> PreviewPaneModel::approvedSettings() const
{
    if (m_approvedOverride)
        return m_approvedOverride;
    if (!m_model)
        return std::nullopt;
    const ProjectToolSettings settings = ProjectToolSettings::fromManifest(m_model->currentManifest());
    if (m_model->projectURL().isEmpty()) {
        ApprovedToolSettings builtIn;
        builtIn.luaFilters = settings.builtInLuaFilters;
        return builtIn;
    }
    return ProjectToolTrust(m_prefs).approvedSettings(m_model->projectURL(), settings);
}

bool PreviewPaneModel::projectTrusted() const
{
    // No approval at all counts as not trusted.
    const std::optional<ApprovedToolSettings> approved = approvedSettings();
    return approved && approved->trusted;
}

// ---- State ------------------------------------------------------------------------

PreviewSubject PreviewPaneModel::subject() const
{
    // A snapshot of the pane's inputs. Its `approved` part is not filled here; startRender() and
    // renderPDF() add it before they plan.
    PreviewSubject subject;
    subject.scope = scope();
    subject.docID = m_docID;
    subject.text = m_text;
    subject.settings = m_settings;
    subject.tools = m_tools;
    subject.luaFilterCache = m_luaFilterCache;
    subject.cardRenderer = m_cardRenderer;
    return subject;
}

// Gathers the inputs whose change calls for a new render; update() hands the key to the schedule,
// which compares it with the last. A new input that affects the output has to be added here as
// well, or changing it leaves the old page standing.
QString PreviewPaneModel::renderKey() const
{
    if (!m_model)
        return QString();
    ProjectModel &model = *m_model;
    const PreviewSubject current = subject();
    PreviewRenderSchedule::KeyInputs key;
    key.bibliographyPaths = BibliographySources::existingFiles(BibliographySources::plan(model));
    const ProjectManifest manifest = model.currentManifest();
    key.cslPath = manifest.csl.value_or(QString());
    key.scope = current.scope;
    key.typstFormatRaw = m_settings.typstFormatRaw;
    key.compileCardID = manifest.compileCardID;
    key.compileRendererRaw = m_settings.compileRendererRaw;
    // Lets refresh() force a new key although text and settings are the same.
    key.refreshTick = m_refreshTick;
    key.executeQuarto = m_settings.executeQuarto;
    key.markupMode = m_settings.markupMode;
    // The whole manuscript does not depend on the selected document, so the key ends here without
    // the document's id and text, and moving between documents leaves it unchanged.
    if (current.isManuscript()) {
        key.manuscriptSignature = model.manuscriptSignature();
        return PreviewRenderSchedule::renderKey(key);
    }
    if (const auto selection = PreviewDerived::multiSelectionItems(model, current)) {
        // Titles and heading flags are part of the key, so renaming a selected item renders again
        // even when no text changed.
        for (const BinderItem &item : *selection)
            key.selection.append({item.id, item.sectionType, item.unnumberedHeading, item.unlistedHeading, item.title});
    }
    key.quartoApplies = PreviewDerived::quartoApplicable(model, current);
    key.editTick = model.editTicker().tick();
    key.docID = m_docID;
    key.text = m_text;
    key.headingTitle = PreviewDerived::documentHeadingTitle(model, current);
    return PreviewRenderSchedule::renderKey(key);
}

// Builds the page from the held HTML and returns the stored page while its inputs stay equal. It
// can therefore be called as often as needed.
QString PreviewPaneModel::pageHTML()
{
    PreviewPageShell::Inputs inputs;
    inputs.html = m_html;
    inputs.htmlIsFullDoc = m_htmlIsFullDoc;
    inputs.errorText = m_errorText;
    inputs.previewStyleRaw = m_settings.previewStyleRaw;
    const QString colourName = m_prefs.stringValue(QString::fromLatin1(PreviewSettings::Keys::highlightColor),
                                                   QStringLiteral("Yellow"));
    inputs.highlightCSS = PreviewText::highlightColorCSS(m_highlightColor ? m_highlightColor(colourName) : QColor());
    QList<SpanStyle> styles;
    if (m_model) {
        // The project's own span styles win; the ones in the preferences serve only when the
        // project's text does not decode.
        if (const auto own = SpanStyles::decodeManifestText(m_model->editorSpanStylesText()))
            styles = *own;
        else
            styles = SpanStyles::loadStyles(m_prefs);
    }
    inputs.dropCapCSS = PreviewPageStyles::dropCapCSS(styles);
    // Read (once) only for a page that draws a diagram: reading it for every
    // first page held the window up while the preview opened.
    if (PreviewPageStyles::hasMermaidDiagram(m_html))
        inputs.mermaidLibrary = PreviewPageStyles::mermaidLibrary();
    // A page that shows the same gets the same nonce, so the web view does
    // not load it again.
    inputs.nonce = m_pageInputs.nonce;
    // The old nonce was copied into the new inputs just above, so the comparison turns on the
    // content alone. m_pageBuilt covers the first call, when there is no stored page to return.
    if (m_pageBuilt && inputs == m_pageInputs)
        return m_page;
    // Different content gets a fresh nonce. It must be set before the inputs are stored, because
    // pageNonce() reads it from there.
    inputs.nonce = newNonce();
    m_pageInputs = inputs;
    m_page = PreviewPageShell::pageHTML(inputs);
    m_pageBuilt = true;
    return m_page;
}

QString PreviewPaneModel::pageNonce()
{
    // Brings the page up to date first; otherwise the nonce could belong to the page before the
    // last change.
    pageHTML();
    return m_pageInputs.nonce;
}

// ---- Derived values -----------------------------------------------------------------

QString PreviewPaneModel::scope() const
{
    return m_model ? PreviewSettings::scope(m_prefs, *m_model) : QString::fromLatin1(PreviewSettings::scopeDocument);
}

// This and the questions below are answered from a fresh subject(), so they follow the current
// settings and selection, even while the page on show is older.
QString PreviewPaneModel::previewTitle() const { return PreviewDerived::previewTitle(*m_model, subject()); }
QString PreviewPaneModel::scopeWord() const { return PreviewDerived::scopeWord(subject()); }
QString PreviewPaneModel::formatLabel() const { return PreviewDerived::formatLabel(*m_model, subject()); }
bool PreviewPaneModel::usesTypst() const { return PreviewDerived::usesTypst(*m_model, subject()); }
bool PreviewPaneModel::pdfPreviewAvailable() const { return PreviewDerived::pdfPreviewAvailable(*m_model, subject()); }
bool PreviewPaneModel::showsInlinePDF() const { return PreviewDerived::showsInlinePDF(*m_model, subject()); }
bool PreviewPaneModel::syncAnchors() const { return PreviewDerived::syncAnchors(*m_model, subject()); }
bool PreviewPaneModel::hasNothingToPreview() const { return PreviewDerived::hasNothingToPreview(*m_model, subject()); }
bool PreviewPaneModel::quartoApplicable() const { return PreviewDerived::quartoApplicable(*m_model, subject()); }

std::optional<QString> PreviewPaneModel::scrollTarget() const
{
    if (!syncAnchors() || !m_docID)
        return std::nullopt;
    // QUuid writes lower case, so an id beginning 3f2a gives "velto-doc-3F2A…". syncDocID() uses
    // the same upper-case form without the prefix.
    return QStringLiteral("velto-doc-") + m_docID->toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QString> PreviewPaneModel::syncDocID() const
{
    if (!m_docID)
        return std::nullopt;
    return m_docID->toString(QUuid::WithoutBraces).toUpper();
}

QString PreviewPaneModel::inlinePDFReloadToken() const
{
    return PreviewPdf::inlineReloadToken(subject(), m_refreshTick);
}

size_t PreviewPaneModel::pdfContentHash() const
{
    return PreviewPdf::contentHash(*m_model, subject());
}

// ---- Actions ------------------------------------------------------------------------------

void PreviewPaneModel::setScope(const QString &scope)
{
    if (m_model)
        PreviewSettings::setScope(m_prefs, *m_model, scope);
}

void PreviewPaneModel::setPreviewStyle(const QString &raw)
{
    // Only the preference is written. m_settings follows when the valueChanged handler reads the
    // settings again, which keeps one path for changes made here and elsewhere.
    m_prefs.setString(QString::fromLatin1(PreviewSettings::Keys::previewStyle), raw);
}

void PreviewPaneModel::setTypstFormat(const QString &raw)
{
    m_prefs.setString(QString::fromLatin1(PreviewSettings::Keys::typstPreviewFormat), raw);
}

void PreviewPaneModel::setMdPreviewMode(const QString &raw)
{
    m_prefs.setString(QString::fromLatin1(PreviewSettings::Keys::mdPreviewMode), raw);
}

void PreviewPaneModel::zoomIn()
{
    m_prefs.setDouble(QString::fromLatin1(PreviewSettings::Keys::previewZoom), PreviewSettings::zoomIn(m_settings.zoom));
}

void PreviewPaneModel::zoomOut()
{
    m_prefs.setDouble(QString::fromLatin1(PreviewSettings::Keys::previewZoom),
                      PreviewSettings::zoomOut(m_settings.zoom));
}

void PreviewPaneModel::resetZoom()
{
    m_prefs.setDouble(QString::fromLatin1(PreviewSettings::Keys::previewZoom), 1.0);
}

void PreviewPaneModel::setExecuteQuarto(bool on)
{
    // Setting the same value again must not clear caches or raise the refresh tick, which would
    // run the document's code once more.
    if (on == m_settings.executeQuarto)
        return;
    m_prefs.setBool(QString::fromLatin1(PreviewSettings::Keys::previewExecuteQuarto), on);
    if (on) {
        emit webCachesShouldClear();
        ++m_refreshTick;
        scheduleUpdate();
    }
}

void PreviewPaneModel::refresh()
{
    emit webCachesShouldClear();
    // The new tick changes the render key and also defeats the shortcut in startRender(): with a
    // page shown at tick 4 and the tick now 5, the tools run even for an equal signature.
    ++m_refreshTick;
    scheduleUpdate();
}

void PreviewPaneModel::goBack()
{
    // A counter instead of a flag: two requests in a row give two different values, so neither is
    // lost and nothing has to be set back.
    ++m_backTick;
    emit changed();
}

void PreviewPaneModel::setLinkedAway(bool away)
{
    if (away == m_linkedAway)
        return;
    m_linkedAway = away;
    emit changed();
}

void PreviewPaneModel::print()
{
    ++m_printTick;
    emit changed();
}

void PreviewPaneModel::handlePrintRequest()
{
    // With a render under way or no page yet, the request is remembered; startRender() or commit()
    // raises the print tick once the page is there.
    if (!m_renderRunning && !m_html.isEmpty())
        print();
    else
        m_pendingPrint = true;
}

void PreviewPaneModel::handleDoubleClick(const QString &word, const QString &context, const QString &anchor, int line,
                                         int occurrence)
{
    // A word of the previewed document's own text: its place, found
    // through the block's source line, is handed on as a passage that
    // occurs once, so the editor lands on this appearance of the word.
    if (anchor.isEmpty() && line >= 0 && m_model && m_docID && !subject().isManuscript()
        && !PreviewDerived::multiSelectionItems(*m_model, subject())) {
        // Read from the project, not from m_text, which is brought up to date only when update()
        // runs.
        const QString source = m_model->documentText(*m_docID);
        if (const std::optional<TextRange> range = PreviewSourceMarks::place(source, line, occurrence, word)) {
            if (m_reveal)
                m_reveal(word.trimmed(), PreviewSourceMarks::uniquePassage(source, *range));
            return;
        }
    }
    // Reached for anchors, for manuscripts and multiple selections, and when the word could not be
    // placed in the source.
    const auto [text, around] = PreviewDerived::doubleClickTarget(word, context, anchor);
    if (m_reveal)
        m_reveal(text, around);
}

void PreviewPaneModel::reverseSync(const QString &word, const QString &line)
{
    if (m_reveal)
        m_reveal(word, line);
}

void PreviewPaneModel::showError(const QString &text)
{
    m_errorText = text;
    // Forgetting the signature makes the next render run even for unchanged inputs; otherwise
    // startRender() would take the page as current and the error would stay.
    m_shownSignature.reset();
    emit pageChanged();
    emit changed();
}

void PreviewPaneModel::renderPDF(QObject *receiver, PdfDone done)
{
    if (!m_model)
        return;
    PreviewSubject current = subject();
    if (const auto approved = approvedSettings())
        current.approved = *approved;
    // Planned here because the plan reads the project; the worker sees only the finished plan.
    const PreviewPdf::Plan plan = PreviewPdf::plan(*m_model, current);
    PdfRunner runner = m_pdfRunner;
    if (!runner) {
        const ToolSettings settings = ToolSettings::read(m_prefs);
        runner = [settings](const PreviewPdf::Plan &pdf, PandocService::LocalToolRun &run) {
            return PreviewPdf::execute(pdf, ToolContext::current(settings), run);
        };
    }
    // This run is not stored in m_run, so typing on or hiding the pane does not cancel an export.
    auto run = std::make_shared<PandocService::LocalToolRun>();
    QPointer<QObject> target(receiver);
    runPreviewWork<PreviewPdf::Result>(
        this, [runner, plan, run] { return runner(plan, *run); },
        [target, done = std::move(done)](PreviewPdf::Result result) {
            // Noted before the receiver is looked at, so the finding is kept for later exports
            // even if nobody waits for this one.
            if (result.foundXeCJKMissing)
                PreviewPdf::setXeCJKMissing(true);
            if (target)
                done(result.outcome);
            else if (result.outcome.ok())
                QFile::remove(result.outcome.value); // nobody took the file
        });
}

// ---- Scheduling ------------------------------------------------------------------------------

QDateTime PreviewPaneModel::now() const
{
    return m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
}

void PreviewPaneModel::scheduleUpdate()
{
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    // Several changes in one turn of the event loop are looked at once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before update() runs, so a change made during the update queues another look
            // instead of being swallowed.
            m_updateScheduled = false;
            update();
        },
        Qt::QueuedConnection);
}

void PreviewPaneModel::update()
{
    if (!m_model)
        return;
    // The key's time is used up by one update, hidden pane or not, so it can never date a later
    // change.
    const std::optional<QDateTime> keyAt = std::exchange(m_keyAt, std::nullopt);
    if (m_docID)
        m_text = m_model->documentText(*m_docID);
    if (m_shown) {
        const QString key = renderKey();
        const bool manuscript = scope() == QLatin1String(PreviewSettings::scopeManuscript);
        // Only the writer's own change (the text, the document) puts a
        // waiting render off; the edit tick that follows a keystroke does not.
        const bool writerChanged = manuscript || m_text != m_waitedText || m_docID != m_waitedDocID;
        m_waitedText = m_text;
        m_waitedDocID = m_docID;
        // Say a key is pressed at 0 ms, the update runs at 40 ms and the pause is 600 ms: the
        // render falls due at 600 ms, not 640. Changes other than the writer's count from now.
        const QDateTime changedAt = writerChanged && keyAt ? *keyAt : now();
        if (const auto wait = m_schedule.keyChanged(key, manuscript, m_docID, changedAt, writerChanged)) {
            // The key changed: a render still running is stale.
            if (m_renderRunning) {
                // Raised before the cancel, so a result that still arrives from the stale run is
                // dropped by publish().
                ++m_generation;
                if (m_run)
                    m_run->cancel();
                m_renderRunning = false;
                endRender();
            }
            if (wait->clearsPage && (!m_html.isEmpty() || m_errorText)) {
                // An emptied page must lose its signature too. Otherwise returning to the same
                // inputs would match in startRender(), nothing would run and the page would stay
                // blank.
                m_shownSignature.reset();
                m_html.clear();
                m_errorText.reset();
                m_htmlIsFullDoc = false;
                emit pageChanged();
            }
            restartTimer();
            // pandoc starts up during the wait, ready for its input.
            if (!m_runner)
                previewThreads().start([] { PandocService::prepareStandby(); });
        }
    }
    emit changed();
}

void PreviewPaneModel::restartTimer()
{
    const std::optional<QDateTime> deadline = m_schedule.deadline();
    if (!deadline) {
        m_timer->stop();
        return;
    }
    // A deadline already past gives a negative difference, for example -20 ms, which becomes 0:
    // the timer then fires on the next turn of the event loop.
    m_timer->start(int(std::max<qint64>(0, now().msecsTo(*deadline))));
}

void PreviewPaneModel::checkSchedule()
{
    const bool active = m_applicationActive ? m_applicationActive()
                                            : QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (m_shown && m_schedule.due(now(), active)) {
        startRender();
        return;
    }
    // Early (a clock that moved less than the timer) or inactive: an
    // inactive application wakes this again when it becomes active.
    if (m_schedule.isWaiting() && active)
        restartTimer();
}

void PreviewPaneModel::startRender()
{
    if (!m_model)
        return;
    // Taken before planning; the number travels with the result, and publish() accepts it only
    // while it is still the latest.
    const quint64 generation = ++m_generation;
    PreviewSubject current = subject();
    if (const auto approved = approvedSettings())
        current.approved = *approved;
    // Like the PDF plan, made before the work leaves this thread. The approved settings must
    // already be in `current`, as the plan is built from it.
    const PreviewRender::Plan plan = PreviewRender::plan(*m_model, current);
    const std::optional<size_t> signature = PreviewRender::signature(plan);
    // What the page shows already follows from the same inputs (the echo of
    // the window's own save, a file the page does not read): nothing runs.
    if (signature && signature == m_shownSignature && m_shownRefreshTick == m_refreshTick) {
        m_schedule.finished(m_docID);
        if (m_pendingPrint) {
            m_pendingPrint = false;
            ++m_printTick;
        }
        emit changed();
        return;
    }
    // Such a plan carries its finished page, so it is published at once, with no worker, spinner
    // or tool run.
    if (plan.kind == PreviewRender::Plan::Kind::page) {
        publish(generation, {PreviewRoutes::Outcome::succeeded(plan.page), false}, signature);
        return;
    }
    ++m_renderStarts;
    m_renderRunning = true;
    m_spinner->start();
    // A new handle for each render, so cancelling one cannot touch the next. The worker's copy
    // keeps the old handle alive when m_run is replaced.
    m_run = std::make_shared<PandocService::LocalToolRun>();
    Runner runner = m_runner;
    if (!runner) {
        const ToolSettings settings = ToolSettings::read(m_prefs);
        runner = [settings](const PreviewRender::Plan &render, PandocService::LocalToolRun &handle) {
            return PreviewRender::execute(render, ToolContext::current(settings), handle);
        };
    }
    const std::shared_ptr<PandocService::LocalToolRun> run = m_run;
    runPreviewWork<PreviewRender::Result>(
        this, [runner, plan, run] { return runner(plan, *run); },
        [this, generation, signature](PreviewRender::Result result) { publish(generation, result, signature); });
}

void PreviewPaneModel::endRender()
{
    // Stops a spinner still counting down, which would otherwise report a render after it had
    // ended.
    m_spinner->stop();
    m_isRendering = false;
}

void PreviewPaneModel::publish(quint64 generation, const PreviewRender::Result &result,
                               const std::optional<size_t> &signature)
{
    // A newer render (or a hidden pane) superseded this one.
    if (generation != m_generation)
        return;
    const PreviewRoutes::Outcome &outcome = result.outcome;
    if (outcome.ok() && m_finisher && PreviewFormulas::hasFormulas(outcome.value)) {
        // Still this render's until the page is finished: a newer key
        // supersedes it as it would the run.
        m_renderRunning = true;
        // The finisher may answer later, when this object is gone or a newer render has begun;
        // both are checked before anything is committed.
        QPointer<PreviewPaneModel> self(this);
        m_finisher(outcome.value, [self, generation, result, signature](const QString &finished) {
            if (!self || generation != self->m_generation)
                return;
            // `result` is captured by value because the reference ends with this call. Only the
            // HTML is replaced; the full-document mark stays as it was.
            PreviewRender::Result shown = result;
            shown.outcome.value = finished;
            self->commit(shown, signature);
        });
        return;
    }
    commit(result, signature);
}

void PreviewPaneModel::commit(const PreviewRender::Result &result, const std::optional<size_t> &signature)
{
    m_renderRunning = false;
    endRender();
    const PreviewRoutes::Outcome &outcome = result.outcome;
    if (outcome.status == PreviewRoutes::Outcome::Status::cancelled) {
        // A cancelled run says nothing about the page, so the HTML, error and signature on show
        // are kept.
        emit changed();
        return;
    }
    if (outcome.ok()) {
        m_html = outcome.value;
        m_htmlIsFullDoc = result.fullDocument;
        m_errorText.reset();
        // Page, signature and refresh tick are stored together; startRender() relies on them
        // describing the same render.
        m_shownSignature = signature;
        m_shownRefreshTick = m_refreshTick;
    } else {
        m_errorText = outcome.error;
        // The last good HTML stays in m_html beside the error, but without a signature, so the
        // same inputs are tried again next time.
        m_shownSignature.reset();
    }
    ++m_published;
    m_schedule.finished(m_docID);
    if (m_pendingPrint) {
        // Cleared as the tick is raised, so one request prints once and not after every later
        // render.
        m_pendingPrint = false;
        ++m_printTick;
    }
    emit pageChanged();
    emit changed();
}

} // namespace velto
