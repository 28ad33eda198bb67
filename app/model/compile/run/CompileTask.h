#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/run/CompileRequest.h"
#include "app/model/compile/run/CompileRoutes.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/review/WordMarkup.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

struct BinderItem;

namespace SubmissionExtras {
struct Written;
}

class CompileHost;
struct CompileSources;
class ProjectModel;

namespace PandocService {
class LocalToolRun;
}

// One compile of a project: the checks before it, the destination, the
// compile input, the route (pandoc, Quarto, Typst, or the source text
// written directly), the output put in place, and its completion (figures
// beside text exports, Word comments, the review file, the snapshot, the
// export log, the reveal). With a submission bundle or a split export set,
// it writes those instead. Export Again (`start(true)`) writes the last
// export's format to the same place without asking.
//
// Lives on the main thread; the converters and file work run on worker
// threads, and every step after them comes back here. A task runs once.
// Its sentence for the writer (`errorText`) is the compile window's message
// line: refusals, failures, "Stopping compile…", a cancellation.
class CompileTask final : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        running,   // not ended yet
        succeeded, // the output (or bundle, or split export) is written
        failed,    // errorText says why
        cancelled, // stopped by the writer
        declined,  // nothing done: a panel cancelled, checks found problems, files in the cloud, …
    };

    CompileTask(ProjectModel &model, CompileRequest request, CompileHost &host, QObject *parent = nullptr);
    ~CompileTask() override;

    // The tools to use instead of the ones this process finds (tests).
    void setToolContext(const ToolContext &context) { m_toolsOverride = context; }
    // A trust decision other than the preferences' (tests).
    void setTrust(std::shared_ptr<ProjectToolTrust> trust) { m_trust = std::move(trust); }

    // Starts the compile; a second call does nothing.
    void start(bool reexport);
    // "Stopping compile…", then the running tool is stopped; panels and the
    // preparation of the text are not interrupted.
    void stop();

    bool isRunning() const { return m_outcome == Outcome::running && m_started; }
    // True from the moment the destination is fixed until the run ends.
    bool isCompiling() const { return m_compiling; }
    Outcome outcome() const { return m_outcome; }
    const std::optional<QString> &errorText() const { return m_errorText; }
    const CompileRequest &request() const { return m_setup.request; }
    // What the run wrote and showed: the output, then the review file.
    const QStringList &revealed() const { return m_revealed; }
    QString outputPath() const { return m_output; }
    // The Word comments of the last assembly that collected them.
    const QList<WordMarkup::CommentEntry> &wordCommentEntries() const { return m_wordComments; }

    // "There's no earlier <format> export of this project to write again — …".
    static QString noEarlierExportText(CompileFormat format);
    // "Not compiled: <n> file(s) are still in the cloud …" naming at most five.
    static QString filesInCloudText(const QStringList &names);
    static QString cancelledText();
    // The project name with "/" as "-", "." and the format's extension.
    static QString defaultFileName(const QString &projectName, CompileFormat format);

signals:
    void errorTextChanged();
    void compilingChanged(bool compiling);
    // The task ended, whichever way.
    void finished();

private:
    struct RunState;

    void setErrorText(const std::optional<QString> &text);
    void setCompiling(bool compiling);
    void end(Outcome outcome);
    bool cancelled() const;
    void prepareSetup();
    // Why the compile cannot run with the tools found: the renderer the
    // writer named is missing, or Typst output and pandoc cannot write it.
    std::optional<QString> missingTool() const;

    void afterDownloads(const QStringList &missing);
    void afterChecks(bool blocked);
    void chooseDestination();
    void runSingle();
    void routeFinished(const CompileRoutes::RouteResult &result);
    void fail(const CompileRoutes::RouteResult &result);
    void completeAfterMedia(const std::optional<QString> &mediaFailure);
    void completeAfterWordComments();
    void completeAfterReview(const std::optional<QString> &review);
    void finishSuccess();
    void finishAfterSnapshots();
    // The export log's entry for what this compile wrote at `path` (the
    // output, the bundle folder, the split export's master file).
    void recordExport(const QString &path);
    void noteMissingCitations(const CompileRoutes::RouteResult &result);
    // Tells the writer of the citations not found, the formulas left as
    // TeX and the converter's warnings, if any, after the run's own summary
    // (a bundle's), in one report.
    void reportMissingCitations(const QString &summary = QString());

    // Off the main thread, back on it unless the task is gone.
    void offMainThread(std::function<CompileRoutes::RouteResult()> work,
                       std::function<void(const CompileRoutes::RouteResult &)> done);

    // The route for the setup's format to `output`, as work for a thread.
    std::function<CompileRoutes::RouteResult()> routeWork(const QString &markdown, const QString &output,
                                                          bool convertRawTypst);
    // The same with the text given later, on the thread; its raw Typst
    // blocks are converted first when `mayConvertRawTypst` and it has any.
    std::function<CompileRoutes::RouteResult(const QString &)> textRoute(const QString &output,
                                                                         bool mayConvertRawTypst);
    // The pandoc route to `output` (its arguments built now, the text given
    // later), and the same with the text as work for a thread.
    std::function<CompileRoutes::RouteResult(const QString &)> pandocRoute(const QString &output, bool postProcess = true);
    std::function<CompileRoutes::RouteResult()> pandocWork(const QString &markdown, const QString &output,
                                                           bool postProcess = true);
    QString explained(const CompileRoutes::RouteResult &result);

    // The review file beside an output; runs `done` with its path.
    void writeReviewDocument(const QString &output, std::function<void(std::optional<QString>)> done);

    // Submission bundle and split export.
    void buildSubmissionBundle(const QString &parentFolder);
    void exportNextDeliverable();
    void finishBundle();
    void carrySourceNeeds(const SubmissionExtras::Written &extras);
    void failBundle(const CompileRoutes::RouteResult &result);
    void exportSplitFiles(const QString &folder);
    void exportNextSection();
    void exportSplitLaTeX();
    void cutSplitLaTeX();
    QString sectionMarkdown(const BinderItem &section);
    void writeSplitMaster();
    // `fixUpMedia`: the figures and bibliography are yet to go beside the
    // master (the LaTeX project has them already).
    void finishSplit(bool fixUpMedia);
    void failSplit(const CompileRoutes::RouteResult &result);

    QPointer<ProjectModel> m_model;
    CompileHost &m_host;
    CompileSetup m_setup;
    std::optional<ToolContext> m_toolsOverride;
    std::shared_ptr<ProjectToolTrust> m_trust;
    std::shared_ptr<PandocService::LocalToolRun> m_run;
    std::unique_ptr<RunState> m_state;
    bool m_started = false;
    bool m_reexport = false;
    bool m_stopRequested = false;
    bool m_compiling = false;
    Outcome m_outcome = Outcome::running;
    std::optional<QString> m_errorText;
    QString m_output;
    QStringList m_revealed;
    QList<WordMarkup::CommentEntry> m_wordComments;
    // The fingerprints of the texts a single output was made of, taken on
    // the worker that read them, with the open documents' texts they were
    // taken from; the export log records them.
    struct HashedTexts {
        QHash<QString, QString> hashes;
        IdTable<QString> openTexts;
    };
    std::optional<HashedTexts> m_hashedTexts;
    // What a single output was made of, kept for the snapshots its success
    // takes on a worker (none: a bundle or split export takes them here).
    std::shared_ptr<const CompileSources> m_compiledSources;
    // Citation keys the converter did not find, over every run of this
    // compile: a compile that wrote its file with them ends with the warning.
    QStringList m_missingCitations;
    // Formulas the format could not show, and the converter's other
    // warnings, over every run: the compile's report names them.
    QStringList m_unconvertedFormulas;
    QStringList m_toolWarnings;
};

} // namespace velto
