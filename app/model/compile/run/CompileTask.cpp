/*
 * Drives one compile from the request to the recorded export, as a chain of steps that each start
 * the next. The chain downloads files, finds tools, settles trust, runs checks, picks a
 * destination, runs a route, fixes up media and Word files, writes a review document, takes
 * snapshots and logs the export. The model and the host are used on the main thread, while slow
 * work goes through offMainThread() and comes back as a RouteResult. Every closure for a worker
 * takes copies or shared pointers, and callbacks check a QPointer before they touch the task.
 * end() settles the outcome once.
 */
#include "app/model/compile/run/CompileTask.h"

#include "app/model/compile/assembly/CompileSnapshots.h"
#include "app/model/compile/assembly/CrossReferences.h"
#include "app/model/compile/assembly/ManuscriptAssembly.h"
#include "app/model/compile/diagnostics/CompileDiagnostics.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/run/CompileInput.h"
#include "app/model/compile/run/CompileRequests.h"
#include "app/model/compile/run/CompileSources.h"
#include "app/model/compile/run/CompileTaskState.h"
#include "app/model/compile/run/DocxComments.h"
#include "app/model/compile/run/ExportLog.h"
#include "app/model/compile/run/ExportMedia.h"
#include "app/model/compile/run/OutputPlacement.h"
#include "app/model/compile/run/PandocCompileArguments.h"
#include "app/model/compile/tools/PandocCapabilities.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/compile/trust/ProjectToolSettings.h"
#include "app/model/core/Preferences.h"
#include "app/model/links/IncludeLines.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/projects/PanelFolders.h"
#include "app/model/review/CommentExport.h"
#include "app/model/review/ExportBadges.h"
#include "app/model/review/ProjectReview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QThreadPool>

namespace velto {

using CompileRoutes::RouteResult;

namespace {

// Compile work runs on a pool of its own, so a long PDF never waits behind
// the preview's or the editor's tool runs.
QThreadPool &compilePool()
{
    // The pool is created on first use and never deleted. QThreadPool's destructor waits for its
    // running work, so a pool destroyed at exit could hold the program open behind a long tool
    // run.
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        // Two jobs run side by side and a third waits in the queue. Each step after the route is
        // queued here again, so it can wait behind other compiles.
        created->setMaxThreadCount(2);
        created->setExpiryTimeout(-1);
        return created;
    }();
    return *pool;
}

// Long compiles (a book through xelatex) get half an hour before they are
// stopped; the post-process command keeps the runner's own limit.
constexpr double compileTimeLimitSeconds = 1800;

} // namespace

// The run handle is shared because the worker closures keep it too. It stays valid for a tool that
// is still running after the task has been deleted.
CompileTask::CompileTask(ProjectModel &model, CompileRequest request, CompileHost &host, QObject *parent)
    : QObject(parent), m_model(&model), m_host(host), m_run(std::make_shared<PandocService::LocalToolRun>()),
      m_state(std::make_unique<RunState>())
{
    m_setup.model = &model;
    m_setup.request = std::move(request);
}

CompileTask::~CompileTask()
{
    // A task that goes away stops its tools; their results are dropped.
    m_run->cancel();
}

QString CompileTask::noEarlierExportText(CompileFormat format)
{
    return tr("There's no earlier %1 export of this project to write again — compile once with Compile to choose "
              "where it goes.")
        .arg(CompileFormats::title(format));
}

QString CompileTask::filesInCloudText(const QStringList &names)
{
    // At most five names are spelled out. With seven files the text lists five, adds " and 2
    // more", and still gives seven as the total.
    QStringList quoted;
    for (const QString &name : names.mid(0, 5))
        quoted.append(QStringLiteral("“") + name + QStringLiteral("”"));
    QString list = quoted.join(QStringLiteral(", "));
    if (names.size() >= 6) {
        const int more = int(names.size() - 5);
        list += tr(" and %Ln more", nullptr, more);
    }
    const int count = int(names.size());
    // tr() fills in %Ln from the count and leaves %1 alone, so the list of names can be put in
    // afterwards.
    return tr("Not compiled: %Ln file(s) are still in the cloud and not on this computer — %1. Check your "
              "connection, wait for the download, then compile again.",
              nullptr, count)
        .arg(list);
}

QString CompileTask::cancelledText()
{
    return tr("Compile cancelled. Your project and any completed output were left untouched.");
}

// Only the slash is replaced, because it would otherwise be taken as a folder separator. A project
// named "A/B" becomes "A-B" plus the extension of the format.
QString CompileTask::defaultFileName(const QString &projectName, CompileFormat format)
{
    QString name = projectName;
    name.replace(u'/', u'-');
    return name + u'.' + CompileFormats::fileExtension(format);
}

// The signal is sent only when the text really changes, so setting the same message twice, or
// clearing an empty one, stays silent.
void CompileTask::setErrorText(const std::optional<QString> &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

void CompileTask::setCompiling(bool compiling)
{
    if (compiling == m_compiling)
        return;
    m_compiling = compiling;
    emit compilingChanged(compiling);
}

// The first outcome stands and later calls do nothing, so finished() is sent once. The compiling
// flag drops before the outcome is set, which means that a listener to compilingChanged still sees
// a running outcome.
void CompileTask::end(Outcome outcome)
{
    if (m_outcome != Outcome::running)
        return;
    setCompiling(false);
    m_outcome = outcome;
    emit finished();
}

bool CompileTask::cancelled() const { return m_stopRequested || m_run->isCancelled(); }

// Stopping is only a request. The task ends when the step under way reports back and fail() or
// afterDownloads() notices the request. Before start() and after the end it does nothing.
void CompileTask::stop()
{
    if (!m_started || m_outcome != Outcome::running)
        return;
    setErrorText(tr("Stopping compile…"));
    m_stopRequested = true;
    m_run->cancel();
}

// Fills in the tools and then the approved settings, in that order, because missingTool() reads
// the tools. The trust question may put a prompt in front of the writer, so this belongs on the
// main thread.
void CompileTask::prepareSetup()
{
    ProjectModel &model = *m_model;
    Preferences &preferences = model.preferences();
    m_setup.tools = m_toolsOverride ? *m_toolsOverride : ToolContext::current(ToolSettings::read(preferences));
    // A limit that is already set is kept. Only a missing one is replaced by the long limit for
    // compiles.
    if (!m_setup.tools.limits.timeLimitSeconds)
        m_setup.tools.limits.timeLimitSeconds = compileTimeLimitSeconds;
    // A compile that cannot run asks nothing.
    if (missingTool())
        return;
    // The project's own tools (post-process command, filters, defaults,
    // data folder, extra arguments) only when the writer trusts it.
    if (!m_trust)
        m_trust = std::make_shared<ProjectToolTrust>(preferences);
    m_trust->setPromptProvider([this](const TrustRequest &request) { return m_host.askTrust(request); });
    const QString project = model.projectURL();
    if (!project.isEmpty()) {
        // The writer is asked only when the settings hold something that needs trust. For a
        // project without a folder this block is skipped and the approved settings stay as they
        // were.
        const ProjectToolSettings settings = ProjectToolSettings::fromManifest(model.currentManifest());
        if (!settings.needsNoTrust())
            m_trust->ensureDecision(project, settings);
        m_setup.approved = m_trust->approvedSettings(project, settings);
    }
}

// A renderer that the request names is checked first, since its message says how to install it.
// The check for the Typst writer applies only when Typst does the typesetting.
std::optional<QString> CompileTask::missingTool() const
{
    if (const auto renderer = CompileDecisions::missingRendererText(m_setup.request, m_setup.tools))
        return renderer;
    if (CompileDecisions::usesTypst(m_setup))
        return CompileRoutes::typstWriterMissing(m_setup.tools);
    return std::nullopt;
}

// A task can be started once and a second call is ignored. The method returns while downloads may
// still be under way, and the rest follows from afterDownloads().
void CompileTask::start(bool reexport)
{
    if (m_started || !m_model)
        return;
    m_started = true;
    m_reexport = reexport;
    ProjectModel &model = *m_model;
    // The Authors field, when filled in, becomes the project's authors.
    if (!m_setup.request.authors.trimmed().isEmpty())
        model.setAuthors(m_setup.request.authors);
    CompileRequests::saveBeforeCompile(model);
    QPointer<CompileTask> self(this);
    // The first callback reports progress and may come several times. The second hands over the
    // names of files that did not arrive, and an empty list lets the compile go on.
    m_host.ensureFilesDownloaded(
        [self](int count) {
            if (self)
                self->setErrorText(tr("Downloading %Ln project file(s) from the cloud…", nullptr, count));
        },
        [self](const QStringList &missing) {
            if (self)
                self->afterDownloads(missing);
        });
}

void CompileTask::afterDownloads(const QStringList &missing)
{
    // A stop during the download has no running tool to report it, so the outcome is set here.
    if (!m_model || cancelled()) {
        end(Outcome::cancelled);
        return;
    }
    if (!missing.isEmpty()) {
        setErrorText(filesInCloudText(missing));
        end(Outcome::declined);
        return;
    }
    setErrorText(std::nullopt);
    // Stale paths are cleared before prepareSetup(), which reads the tool settings from the same
    // preferences.
    PandocService::clearStaleToolPaths(m_model->preferences());
    prepareSetup();
    // Before any question or panel: the tool the writer asked for is missing.
    if (const std::optional<QString> missing = missingTool()) {
        setErrorText(*missing);
        end(Outcome::failed);
        return;
    }
    // Without a check, or when the writer has set its findings aside for this session, the flow
    // goes straight on as if nothing had blocked it.
    if (m_setup.request.checkBeforeCompiling && !m_setup.request.ignoredAuditThisSession) {
        QPointer<CompileTask> self(this);
        m_host.runChecks([self](bool blocked) {
            if (self)
                self->afterChecks(blocked);
        });
        return;
    }
    afterChecks(false);
}

void CompileTask::afterChecks(bool blocked)
{
    if (!m_model)
        return;
    if (blocked) {
        end(Outcome::declined);
        return;
    }
    chooseDestination();
}

// Settles where the output goes and which of three ways to take: a bundle, split files, or a
// single file through runSingle(). Export Again takes its place from the log and opens no panel. A
// panel closed without a choice ends the task as declined.
void CompileTask::chooseDestination()
{
    ProjectModel &model = *m_model;
    const CompileRequest &request = m_setup.request;
    const CompileFormat format = request.format;
    const QString name = defaultFileName(model.projectName(), format);
    Preferences &preferences = model.preferences();
    // The panels open at the last export's folder, else beside the project:
    // never in the folder the program was started from.
    std::optional<QString> lastFolder = OutputPlacement::lastExportFolder(preferences);
    if (!lastFolder || !QFileInfo(*lastFolder).isDir())
        lastFolder = PanelFolders::besideProject(&model);
    // The split option counts only for LaTeX, Markdown and Quarto source. A PDF request with the
    // option on is compiled as one file.
    const bool split = request.splitFiles
        && (format == CompileFormat::latex || format == CompileFormat::markdown || format == CompileFormat::quartoSource);

    // Export Again writes what the last export wrote, where it wrote it: a
    // bundle or a split export again as one, anything else as that file.
    std::optional<ExportLogEntry> earlier;
    if (m_reexport) {
        earlier = ExportLogEntry::load(preferences, model.projectURL());
        const std::optional<CompileRequest> made =
            earlier && earlier->request ? std::optional<CompileRequest>(CompileRequest::fromJson(*earlier->request))
                                        : std::nullopt;
        const bool madeSplit = made && made->splitFiles
            && (format == CompileFormat::latex || format == CompileFormat::markdown || format == CompileFormat::quartoSource);
        // An entry that stored no request says nothing about bundles or splitting, so it matches
        // only a plain single file. For example, a stored split LaTeX export does not match a
        // LaTeX request with splitting off, and the writer is told that there is no earlier
        // export.
        const bool sameKind = made ? made->submissionBundle == request.submissionBundle && madeSplit == split
                                   : !request.submissionBundle && !split;
        if (!earlier || earlier->format != CompileFormats::title(format) || earlier->path.isEmpty() || !sameKind) {
            setErrorText(noEarlierExportText(format));
            end(Outcome::declined);
            return;
        }
    }
    if (request.submissionBundle) {
        // The logged path is the bundle itself, so its parent is used: "/out/Parcel" puts the new
        // bundle into "/out".
        const auto folder = earlier ? std::optional<QString>(QFileInfo(earlier->path).absolutePath())
                                    : m_host.chooseFolder(tr("Create Bundle Here"),
                                                          tr("Choose where to put the submission folder."),
                                                          std::nullopt);
        if (!folder) {
            end(Outcome::declined);
            return;
        }
        m_state->defaultName = name;
        buildSubmissionBundle(*folder);
        return;
    }
    // The log holds the path of a file for a split export. The section files go into that file's
    // folder, so "/out/book.tex" gives "/out".
    if (earlier && split) {
        exportSplitFiles(QFileInfo(earlier->path).absolutePath());
        return;
    }
    if (earlier) {
        m_output = earlier->path;
    } else if (format == CompileFormat::latex || format == CompileFormat::typst || CompileFormats::isSourceFormat(format)) {
        const QString message = split ? tr("Choose a folder for the master document and its section files.")
                                      : tr("Choose a folder for “%1” and its figures.").arg(name);
        // These formats may get figures beside the text, so the writer picks a folder and the file
        // name is fixed to the default one.
        const auto folder = m_host.chooseFolder(tr("Export Here"), message, lastFolder);
        if (!folder) {
            end(Outcome::declined);
            return;
        }
        OutputPlacement::rememberExportFolder(preferences, *folder);
        if (split) {
            exportSplitFiles(*folder);
            return;
        }
        m_output = QDir(*folder).filePath(name);
    } else {
        const auto file = m_host.chooseSaveFile(name, lastFolder);
        if (!file) {
            end(Outcome::declined);
            return;
        }
        m_output = *file;
        OutputPlacement::rememberExportFolder(preferences, QFileInfo(*file).absolutePath());
    }
    runSingle();
}

// Takes everything from the model on the main thread, then assembles the text and runs the route
// in one worker job. m_output must be set before this, since the route is built for that path.
void CompileTask::runSingle()
{
    setCompiling(true);
    setErrorText(std::nullopt);
    // Only what the model must give is taken here; the documents are read,
    // assembled and fingerprinted on the worker that then runs the route.
    const auto sources = std::make_shared<const CompileSources>(CompileSources::take(m_setup));
    CompileSetup setup = m_setup;
    // The worker's copy loses its model, so nothing there can reach the project while the writer
    // goes on editing. What the worker would have asked the model is in the sources.
    setup.model = nullptr;
    // Raw Typst blocks are left as they are in source formats and when Typst does the typesetting.
    // The other routes convert them first.
    const bool mayConvertRaw =
        !CompileFormats::isSourceFormat(m_setup.request.format) && !CompileDecisions::usesTypst(m_setup);
    // The route is built here because building it reads the setup and, for Typst, the model. Only
    // the text is still missing, and the worker supplies it.
    const auto route = textRoute(m_output, mayConvertRaw);
    const auto run = m_run;
    struct Prepared {
        QList<WordMarkup::CommentEntry> wordComments;
        HashedTexts hashed;
    };
    // The worker fills this and the main thread reads it only after the work has returned. The
    // queued call between them keeps the two apart, so no lock is needed.
    auto prepared = std::make_shared<Prepared>();
    QPointer<CompileTask> self(this);
    offMainThread(
        [sources, setup, route, run, prepared] {
            const CompileInput::Assembled assembled = CompileInput::routeInput(setup, *sources);
            prepared->wordComments = assembled.wordCommentEntries;
            // Assembling a long book takes time. A stop that came meanwhile is noticed here,
            // before a tool is started.
            if (run->isCancelled())
                return RouteResult::cancelled();
            const RouteResult result = route(assembled.text);
            // Fingerprints are taken only for an export that worked. The sources keep each text
            // they have read, so the hashes describe the words that were compiled even if a file
            // has changed on disk since.
            if (result.succeeded()) {
                prepared->hashed.hashes =
                    ExportBadges::contentHashes(sources->root, [&](const QUuid &id) { return sources->text(id); });
                prepared->hashed.openTexts = sources->openTexts();
            }
            return result;
        },
        [self, prepared, sources](const RouteResult &result) {
            if (!self)
                return;
            self->m_wordComments = prepared->wordComments;
            // Keeping the sources tells finishSuccess() to take its snapshots from these texts
            // rather than from the model.
            if (result.succeeded()) {
                self->m_hashedTexts = prepared->hashed;
                self->m_compiledSources = sources;
            }
            self->routeFinished(result);
        });
}

// Runs the work on the compile pool and the follow-up on the main thread. The follow-up is dropped
// when the task is gone, but the work itself still runs to its end, so it must not refer to the
// task.
void CompileTask::offMainThread(std::function<RouteResult()> work, std::function<void(const RouteResult &)> done)
{
    QPointer<CompileTask> self(this);
    compilePool().start([self, work = std::move(work), done = std::move(done)] {
        const RouteResult result = work();
        // The call is addressed to the application object and not to the task, because the worker
        // must not touch an object that the main thread may delete. The pointer is checked once
        // the call has reached the main thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, result, done] {
                if (self)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}

// Prepares a pandoc job now and returns a function that only needs the text. When the preparation
// fails, the returned function gives that failure, so a caller handles it like any failed run.
std::function<RouteResult(const QString &)> CompileTask::pandocRoute(const QString &output, bool postProcess)
{
    CompileRoutes::PandocJob job;
    job.temporaryOutput = CompileRoutes::temporaryOutputPath(output);
    if (job.temporaryOutput.isEmpty())
        return [](const QString &) {
            return RouteResult::failure(tr("Velto Writer could not make its private temporary folder."));
        };
    PandocCapabilities capabilities;
    // Capabilities are asked only of a pandoc given by a real path. For one marked with the helper
    // prefix, or when none is found, the default capabilities are used.
    if (const auto pandoc = PandocService::pandocPath(m_setup.tools);
        pandoc && !pandoc->startsWith(PandocService::helperPrefix))
        capabilities = PandocCapabilities::of(*pandoc, PandocService::toolEnvironment(m_setup.tools));
    auto arguments = PandocCompileArguments::pandocArguments(m_setup, job.temporaryOutput, capabilities);
    if (const auto *error = std::get_if<PandocError>(&arguments)) {
        const QString message = error->message;
        return [message](const QString &) { return RouteResult::failure(message); };
    }
    job.arguments = std::get<QStringList>(arguments);
    job.output = output;
    job.projectFolder = m_setup.projectFolder();
    job.typstSource = m_setup.request.format == CompileFormat::typst;
    if (postProcess)
        job.postProcessCommand = CompileDecisions::effectivePostProcessCommand(m_setup);
    // The closure gets its own copy of the tools and shares the run handle, so stop() still
    // reaches the tool it starts.
    ToolContext context = m_setup.tools;
    auto run = m_run;
    return [job, context, run](const QString &text) mutable {
        job.markdown = text;
        return CompileRoutes::runPandocRoute(job, context, *run);
    };
}

std::function<RouteResult()> CompileTask::pandocWork(const QString &markdown, const QString &output, bool postProcess)
{
    auto route = pandocRoute(output, postProcess);
    return [route, markdown] { return route(markdown); };
}

std::function<RouteResult()> CompileTask::routeWork(const QString &markdown, const QString &output, bool convertRawTypst)
{
    auto route = textRoute(output, convertRawTypst);
    return [route, markdown] { return route(markdown); };
}

// Picks the route by format first and renderer second. Source formats are written as text
// whichever renderer is chosen. Quarto takes the other formats, Typst takes only PDF, and
// everything left goes to pandoc, for example a Word file requested with the Typst renderer.
std::function<RouteResult(const QString &)> CompileTask::textRoute(const QString &output, bool mayConvertRawTypst)
{
    const CompileFormat format = m_setup.request.format;
    const CompileRenderer renderer = CompileDecisions::effectiveRenderer(m_setup.request, m_setup.tools);
    std::function<RouteResult(const QString &)> route;
    if (CompileFormats::isSourceFormat(format)) {
        route = [output](const QString &text) { return CompileRoutes::writeSourceOutput(text, output); };
    } else if (renderer == CompileRenderer::quarto) {
        CompileRoutes::QuartoJob job;
        job.output = output;
        job.projectFolder = m_setup.projectFolder();
        job.format = format;
        job.journalTarget = CompileDecisions::quartoTarget(m_setup);
        ToolContext context = m_setup.tools;
        auto run = m_run;
        route = [job, context, run](const QString &text) mutable {
            job.markdown = text;
            return CompileRoutes::runQuartoRoute(job, context, *run);
        };
    } else if (renderer == CompileRenderer::typst && format == CompileFormat::pdf) {
        CompileRoutes::TypstJob job;
        job.output = output;
        job.projectFolder = m_setup.projectFolder();
        job.pandocArguments = PandocCompileArguments::markdownToTypstArguments(m_setup);
        // The merged bibliography is looked up through the model, so it is decided while the route
        // is being built. The worker only sees the resulting flag.
        job.hasBibliography = !job.projectFolder.isEmpty()
            && ConverterInputs::mergedBibliographyFile(*m_model, job.projectFolder).has_value();
        ToolContext context = m_setup.tools;
        auto run = m_run;
        route = [job, context, run](const QString &text) mutable {
            job.markdown = text;
            return CompileRoutes::runTypstRoute(job, context, *run);
        };
    } else {
        // The arguments are built here, on the main thread; the text is
        // handed over once its raw Typst blocks are converted.
        route = pandocRoute(output);
    }
    if (!mayConvertRawTypst)
        return route;
    const QString folder = m_setup.projectFolder();
    ToolContext context = m_setup.tools;
    auto run = m_run;
    // Wraps the chosen route. Text without raw Typst blocks passes straight through. If a
    // conversion fails or is cancelled, its result stands for the whole run and the route is not
    // started.
    return [route, folder, context, run](const QString &markdown) {
        if (!CompileRoutes::hasTypstRawBlock(markdown))
            return route(markdown);
        const CompileRoutes::ConvertedText converted =
            CompileRoutes::convertTypstRawBlocks(markdown, folder, context, *run);
        if (!converted.result.succeeded())
            return converted.result;
        return route(converted.markdown);
    };
}

// A failure marked as located is first put in terms of the project's documents, which needs the
// model. The hint about xeCJK is added last, so it follows either form of the message.
QString CompileTask::explained(const RouteResult &result)
{
    QString message = result.message;
    if (result.located && m_model)
        message = CompileDiagnostics::describeFailure(message, *m_model);
    if (message.contains(QLatin1String("xeCJK")))
        message += CompileRoutes::cjkHint();
    return message;
}

void CompileTask::fail(const RouteResult &result)
{
    // A tool that was stopped may report a plain failure rather than a cancellation. After a stop
    // request, any unsuccessful result is therefore shown as cancelled.
    if (result.status == RouteResult::Status::cancelled || (m_stopRequested && !result.succeeded())) {
        setErrorText(cancelledText());
        end(Outcome::cancelled);
        return;
    }
    setErrorText(explained(result));
    end(Outcome::failed);
}

void CompileTask::routeFinished(const RouteResult &result)
{
    if (!result.succeeded()) {
        fail(result);
        return;
    }
    // Notes are collected only from a run that worked. They are shown at the very end, by
    // reportMissingCitations().
    noteMissingCitations(result);
    // Figures beside a text export.
    const CompileFormat format = m_setup.request.format;
    if (format == CompileFormat::latex || format == CompileFormat::typst || CompileFormats::isSourceFormat(format)) {
        const std::optional<ExportMedia::Plan> plan = ExportMedia::prepare(*m_model, m_output, m_setup.request.defaultCSL);
        if (plan) {
            // The failure travels in this shared value and not in the RouteResult, so the job
            // itself always reports success and completeAfterMedia() decides what the text means.
            auto failure = std::make_shared<std::optional<QString>>();
            QPointer<CompileTask> self(this);
            const ExportMedia::Plan copy = *plan;
            offMainThread(
                [copy, failure] {
                    *failure = ExportMedia::fixUp(copy);
                    return RouteResult::success();
                },
                [self, failure](const RouteResult &) {
                    if (self)
                        self->completeAfterMedia(*failure);
                });
            return;
        }
    }
    completeAfterMedia(std::nullopt);
}

// A media failure ends the compile here, before a review document, a snapshot or a log entry is
// made. Formats other than Word skip the finishing step.
void CompileTask::completeAfterMedia(const std::optional<QString> &mediaFailure)
{
    if (mediaFailure) {
        setErrorText(*mediaFailure);
        end(Outcome::failed);
        return;
    }
    if (!CompileDecisions::finishesWordFile(m_setup)) {
        completeAfterWordComments();
        return;
    }
    // The Word file is also finished when it only has tracked changes to show. The list of
    // comments is then empty, and the paragraph marks and numbers are still worked on.
    const QList<WordMarkup::CommentEntry> entries =
        CompileDecisions::wantsWordComments(m_setup) ? m_wordComments : QList<WordMarkup::CommentEntry>();
    const QString output = m_output;
    auto failure = std::make_shared<QString>();
    QPointer<CompileTask> self(this);
    offMainThread(
        [entries, output, failure] {
            const Status added = DocxComments::finishWordFile(entries, output);
            if (!added)
                *failure = added.error();
            return RouteResult::success();
        },
        [self, failure](const RouteResult &) {
            if (!self)
                return;
            if (failure->isEmpty()) {
                self->completeAfterWordComments();
                return;
            }
            // The document again without comments, so the writer still gets
            // a file that opens.
            ProjectModel &model = *self->m_model;
            // Titles, selection and top-level numbering are carried over from the request, and no
            // comment rendering is set. The text is assembled from the model here, on the main
            // thread, and only pandoc runs on the worker.
            CompileOptions options;
            options.insertTitles = self->m_setup.request.insertTitles;
            options.selection = CompileDecisions::selectedItemIDs(self->m_setup);
            options.unnumberedTopLevel = self->m_setup.request.unnumberedTopLevel;
            options.dropRepeatedTitleHeading = self->m_setup.request.dropRepeatedTitleHeading;
            const QString text =
                IncludeLines::expandIncludes(model.projectURL(), ManuscriptAssembly::compileMarkdown(model, options));
            const QString message =
                tr("Word comments couldn't be added (%1), so the document was rebuilt without them. It opens normally.")
                    .arg(*failure);
            self->offMainThread(self->pandocWork(text, self->m_output), [self, message](const RouteResult &) {
                if (!self)
                    return;
                // The message is set after the rebuild and the compile goes on to its normal end,
                // so the writer gets the file together with the reason why the comments are
                // missing.
                self->setErrorText(message);
                self->completeAfterWordComments();
            });
        });
}

void CompileTask::completeAfterWordComments()
{
    // The list is started afresh with the output in first place. A review document is added behind
    // it.
    m_revealed = {m_output};
    if (CommentExport::includesReviewFile(CompileDecisions::commentRendering(m_setup))) {
        QPointer<CompileTask> self(this);
        writeReviewDocument(m_output, [self](std::optional<QString> review) {
            if (self)
                self->completeAfterReview(review);
        });
        return;
    }
    completeAfterReview(std::nullopt);
}

void CompileTask::completeAfterReview(const std::optional<QString> &review)
{
    if (review)
        m_revealed.append(*review);
    finishSuccess();
}

// There are two ways to take snapshots. Without kept sources they are made from the model at once.
// With them, the plan is drawn up here, the files are written on a worker, and the result is
// recorded back on the main thread.
void CompileTask::finishSuccess()
{
    ProjectModel &model = *m_model;
    const QString title = CompileFormats::title(m_setup.request.format);
    if (!m_compiledSources) {
        CompileSnapshots::snapshotCompiledDocuments(model, title, CompileDecisions::selectedItemIDs(m_setup));
        finishAfterSnapshots();
        return;
    }
    const std::optional<CompileSnapshots::Plan> plan = CompileSnapshots::plan(model, title);
    if (!plan) {
        finishAfterSnapshots();
        return;
    }
    // The snapshots hold the texts that went out, read and written on a
    // worker.
    const std::shared_ptr<const CompileSources> sources = m_compiledSources;
    auto taken = std::make_shared<CompileSnapshots::Taken>();
    QPointer<CompileTask> self(this);
    offMainThread(
        [sources, plan, taken] {
            *taken = CompileSnapshots::take(*plan, CompileSnapshots::compiledDocuments(sources->root, sources->selection),
                                            [&](const QUuid &id) { return sources->text(id); });
            return RouteResult::success();
        },
        [self, taken](const RouteResult &) {
            if (!self || !self->m_model)
                return;
            // The digest is recorded only when at least one snapshot was written.
            if (taken->written > 0)
                CompileSnapshots::record(*self->m_model, taken->digest);
            // This drops the task's hold on the document texts, which are not needed after the
            // snapshots.
            self->m_compiledSources.reset();
            self->finishAfterSnapshots();
        });
}

// The export is logged before anything is shown, and end() comes last because its signal tells
// listeners that all of this is done. Export Again does not reveal the file, as it went where the
// writer already had it.
void CompileTask::finishAfterSnapshots()
{
    recordExport(m_output);
    if (!m_reexport)
        m_host.reveal(m_revealed);
    reportMissingCitations();
    m_host.dismiss();
    end(Outcome::succeeded);
}

void CompileTask::recordExport(const QString &path)
{
    ProjectModel &model = *m_model;
    // The export log (with the fingerprints that clear the changed marks).
    // With what it was made of, so Export Again repeats exactly this.
    const QString card = model.preferences().stringValue(QStringLiteral("exportCard"));
    const std::optional<QString> cardID = card.isEmpty() ? std::nullopt : std::optional<QString>(card);
    ExportBadges &badges = ProjectReview::of(model).exportBadges();
    const QString format = CompileFormats::title(m_setup.request.format);
    // Fingerprints exist only when runSingle() read the documents itself. Otherwise the shorter
    // call leaves the badges without hashes from here.
    if (m_hashedTexts)
        badges.recordExport(format, path, m_hashedTexts->hashes, m_hashedTexts->openTexts, m_setup.request.toJson(),
                            cardID);
    else
        badges.recordExport(format, path, m_setup.request.toJson(), cardID);
}

// Results are merged without repeats and in the order they were first seen: a list holding "a"
// that meets "b" and "a" becomes "a", "b".
void CompileTask::noteMissingCitations(const RouteResult &result)
{
    const auto note = [](QStringList &into, const QStringList &found) {
        for (const QString &one : found)
            if (!into.contains(one))
                into.append(one);
    };
    note(m_missingCitations, result.missingCitations);
    note(m_unconvertedFormulas, result.unconvertedFormulas);
    note(m_toolWarnings, result.warnings);
}

// The parts are set apart by a blank line. When there is no summary and nothing was noted, the
// host is not called at all.
void CompileTask::reportMissingCitations(const QString &summary)
{
    QStringList parts;
    if (!summary.isEmpty())
        parts.append(summary);
    if (!m_missingCitations.isEmpty())
        parts.append(CompileDiagnostics::missingCitationsText(m_missingCitations));
    if (!m_unconvertedFormulas.isEmpty() || !m_toolWarnings.isEmpty())
        parts.append(CompileDiagnostics::toolWarningsText(CompileFormats::title(m_setup.request.format),
                                                          m_unconvertedFormulas, m_toolWarnings));
    if (!parts.isEmpty())
        m_host.report(parts.join(QStringLiteral("\n\n")));
}

// Writes the comments as a document of their own beside the output and passes its path on. PDF,
// Word and HTML get the same format as the output, and other formats get Markdown. In the Markdown
// case the callback runs before this method returns, in the others later.
void CompileTask::writeReviewDocument(const QString &output, std::function<void(std::optional<QString>)> done)
{
    ProjectModel &model = *m_model;
    CompileOptions scope;
    scope.selection = CompileDecisions::selectedItemIDs(m_setup);
    const QString text = CommentExport::commentsAppendix(model, CompileInput::todayText(model.now().date()),
                                                         ManuscriptAssembly::compiledDocuments(model.root(), scope));
    const QFileInfo info(output);
    // Only the last extension is cut off, so "/out/Book.v2.pdf" leads to "/out/Book.v2 —
    // Comments.pdf".
    const QString base = info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(" — Comments");
    const QString markdownFile = base + QStringLiteral(".md");
    const auto writeMarkdown = [text, markdownFile] {
        CompileRoutes::writeSourceOutput(text, markdownFile);
        return markdownFile;
    };
    const CompileFormat format = m_setup.request.format;
    if (format != CompileFormat::pdf && format != CompileFormat::docx && format != CompileFormat::html) {
        done(writeMarkdown());
        return;
    }
    const QString compiled = base + u'.' + info.suffix();
    // The last argument keeps the project's post-process command away from the comments file. If
    // pandoc does not succeed, the same text is written as Markdown and that path is passed on
    // instead.
    offMainThread(pandocWork(text, compiled, false), [done, compiled, writeMarkdown](const RouteResult &result) {
        done(result.succeeded() ? compiled : writeMarkdown());
    });
}

} // namespace velto
