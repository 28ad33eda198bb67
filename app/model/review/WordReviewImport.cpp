#include "app/model/review/WordReviewImport.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/MarkupMerge.h"
#include "app/model/compile/run/SplitExport.h"
#include "app/model/compile/tools/PandocRuns.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/core/PreferenceDefaults.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ImportSummary.h"
#include "app/model/review/ImportSummaryDocuments.h"
#include "app/model/review/PassageIndex.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/WordReviewPackage.h"
#include "app/model/review/WordReviewReport.h"
#include "app/model/review/WordReviewScanner.h"
#include "app/model/review/WordReviewTypography.h"
#include "app/model/review/WordReviewUndo.h"
#include "app/model/snapshots/SnapshotWrites.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <thread>
#include <utility>

namespace velto {

namespace {

using WordReviewPlacement::Document;
using WordReviewPlacement::Outcome;

// The main thread's share of the writing: documents are written one after
// another until this much time has passed, then the event loop runs.
constexpr qint64 writeSliceMs = 30;

} // namespace

// Everything the worker needs, taken on the main thread, and what it found.
struct WordReviewImport::Work {
    struct Source {
        QUuid id;
        QString title;
        std::optional<QString> openText; // the open document's text, else the file is read
        QString path;
        bool manuscript = false;
    };

    QString path;
    QString fileName;
    QString projectFolder;
    ToolSettings settings;
    bool wordLevel = true;
    QDateTime now;
    std::function<QString(const QString &, const QString &, bool)> changeMarkup;
    QList<Source> sources;

    std::optional<QString> failure;
    bool cancelled = false;
    bool otherProject = false;
    QList<Document> documents; // the texts the placement started from
    // Theirs, made while pandoc runs.
    std::shared_ptr<const PassageLocating::PassageIndex> passages;
    std::shared_ptr<const PassageLocating::ProjectionCache> cache;
    WordReview::Result review;
    WordReviewPlacement::Placement placement;
    bool manuscriptChanges = false;
    // Written on the main thread: the texts before and after, for undo.
    QList<WordReviewUndo::Edit> edits;
};

namespace {

using Work = WordReviewImport::Work;

QString documentText(const Work::Source &source, const QString &root)
{
    if (source.openText)
        return *source.openText;
    if (source.path.isEmpty() || (!root.isEmpty() && !PathGuard::isInside(root, source.path)))
        return QString();
    return readTextFile(source.path).value_or(QString());
}

// Whether the text holds an insertion, a deletion or a replacement (not
// only comments and highlights).
bool holdsTrackedChange(const QString &text)
{
    if (!CriticMarkup::hasMarkup(text))
        return false;
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
    return std::any_of(spans.cbegin(), spans.cend(), [](const CriticMarkup::Span &span) {
        return span.kind == CriticMarkup::Kind::addition || span.kind == CriticMarkup::Kind::deletion
            || span.kind == CriticMarkup::Kind::substitution;
    });
}

void post(QObject *receiver, std::function<void()> call)
{
    QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
}

// The worker's part, start to placement.
void runWork(Work &work, const std::atomic_bool &cancel, PandocService::LocalToolRun &run,
             const std::function<void(WordReviewImport::Stage)> &stage,
             const std::function<void(qsizetype, qsizetype)> &progress, const std::function<void()> &done)
{
    const auto stopped = [&] { return cancel.load() || run.isCancelled(); };
    // Where the tools are, found while the package is read: the first run
    // of a session asks the login shell for its search path, which takes a
    // good part of a second.
    std::optional<ToolContext> context;
    const bool beside = BackgroundWork::runsBesideTheWindow();
    std::thread finding([&work, &context, beside] {
        BackgroundWork::runAsHelper(beside);
        context = ToolContext::current(work.settings);
    });
    struct Joined {
        std::thread &thread;
        ~Joined()
        {
            if (thread.joinable())
                thread.join();
        }
    } joined{finding};
    Result<WordReviewPackage::Package> package = WordReviewPackage::readPackage(work.path);
    if (!package) {
        work.failure = WordReviewReport::unreadableMessage(work.fileName, package.error());
        return;
    }
    QString converted = work.path;
    QTemporaryDir scratch;
    if (package->rewritten) {
        // The formatting changes rewritten, in a private copy that goes when
        // the run ends.
        converted = scratch.filePath(QStringLiteral("velto-review-")
                                     + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".docx"));
        AtomicFile::Options once;
        once.durable = false;
        const Status copied = scratch.isValid() ? AtomicFile::write(converted, *package->rewritten, once)
                                                : Status(Failure{scratch.errorString()});
        if (!copied) {
            work.failure = WordReviewReport::unreadableMessage(work.fileName, copied.error());
            return;
        }
        // The copy is on disk: its bytes go now, not after the conversion.
        package.value().rewritten.reset();
    }
    if (stopped()) {
        work.cancelled = true;
        return;
    }

    stage(WordReviewImport::Stage::converting);
    // The documents as the placing starts from them, and their passage
    // index, made while pandoc converts the file: the index reads the texts
    // alone, and takes a long document a good part of a second.
    QStringList texts;
    QList<PassageLocating::Candidate> candidates;
    for (const Work::Source &source : std::as_const(work.sources)) {
        work.documents.append({source.id, source.title, documentText(source, work.projectFolder)});
        texts.append(work.documents.last().text);
        candidates.append({source.id, texts.last()});
    }
    std::thread indexing([&work, &candidates, beside] {
        BackgroundWork::runAsHelper(beside);
        work.passages = std::make_shared<const PassageLocating::PassageIndex>(candidates);
        // The markup of each text, and where passages occur in a long one.
        auto cache = std::make_shared<PassageLocating::ProjectionCache>();
        for (const PassageLocating::Candidate &candidate : std::as_const(candidates)) {
            cache->hasMarkup(candidate.id, candidate.text);
            cache->firstOccurrence(candidate.id, candidate.text, QString());
        }
        work.cache = std::move(cache);
    });
    finding.join();
    const ToolOutcome outcome = PandocService::runPandoc(
        {QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"), QStringLiteral("markdown-smart"),
         QStringLiteral("--wrap=none"), QStringLiteral("--track-changes=all"), converted},
        std::nullopt, work.projectFolder, *context, run);
    indexing.join();
    if (outcome.isCancelled() || stopped()) {
        work.cancelled = true;
        return;
    }
    if (!outcome.isFinished()) {
        work.failure = WordReviewReport::unreadableMessage(work.fileName, outcome.failureText());
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString markdown = decoder.decode(outcome.result.standardOutput);
    if (outcome.result.exitCode != 0 || decoder.hasError()) {
        work.failure = WordReviewReport::unreadableMessage(work.fileName, outcome.result.errorMessage(QStringLiteral("pandoc")));
        return;
    }
    if (package->markedComments)
        markdown = WordReview::restoreCommentMarks(markdown, *package->markedComments);

    stage(WordReviewImport::Stage::scanning);
    WordReview::Scan scan = WordReview::scanMarkdownWithBase(markdown, package->threads, package->blankMark);
    if (scan.result.comments.isEmpty() && scan.result.changes.isEmpty() && package->threads.unplaced.isEmpty()) {
        work.failure = WordReviewReport::nothingFoundMessage(work.fileName);
        return;
    }
    WordReviewTypography::matchProject(scan.result, WordReviewTypography::projectFolds(texts));
    work.review = scan.result;
    if (stopped()) {
        work.cancelled = true;
        return;
    }

    stage(WordReviewImport::Stage::placing);
    WordReviewPlacement::Options options;
    options.wordLevel = work.wordLevel;
    options.now = work.now;
    options.changeMarkup = work.changeMarkup;
    options.cancelled = &cancel;
    options.progress = progress;
    options.passages = work.passages;
    options.cache = work.cache;
    work.placement = WordReviewPlacement::place(work.documents, work.review, options);
    if (work.placement.cancelled) {
        work.cancelled = true;
        return;
    }
    // Threads on no passage of the Word file are listed, never lost.
    for (const WordReview::Comment &comment : package->threads.unplaced) {
        work.placement.items.append({true, work.review.comments.size(), WordReviewPlacement::Outcome::notImported,
                                     std::nullopt, 0,
                                     ImportSummary::commentEntry(comment, std::nullopt,
                                                                 WordReviewPlacement::commentOffPassageReason())});
        work.review.comments.append(comment);
    }
    const WordReviewPlacement::Counts counts = work.placement.counts();
    const bool placedAny = counts.comments + counts.suggestions + counts.commentsPresent + counts.changesPresent > 0;
    if (!placedAny && !WordReviewTypography::sharesText(scan.baseText, texts)) {
        work.otherProject = true;
        work.failure = WordReviewReport::otherProjectMessage(work.fileName);
        return;
    }
    // Whether the manuscript held changes of the writer's before this
    // import: only those went to Word as revisions a reviewer could accept
    // or reject there. What this import brings in does not count.
    for (qsizetype i = 0; i < work.sources.size() && i < work.documents.size() && !work.manuscriptChanges; ++i)
        if (work.sources.at(i).manuscript)
            work.manuscriptChanges = holdsTrackedChange(work.documents.at(i).text);
    // The window takes the work now: what was read on the way (the package,
    // pandoc's text, the copy on disk) is let go after, while it writes.
    done();
}

// The part of the review whose items were placed in one document, for
// placing them again there.
WordReview::Result itemsOf(const Work &work, const QUuid &document, QList<qsizetype> &positions)
{
    WordReview::Result part;
    for (qsizetype i = 0; i < work.placement.items.size(); ++i) {
        const WordReviewPlacement::Item &item = work.placement.items.at(i);
        if (item.document != document)
            continue;
        positions.append(i);
        if (item.isComment)
            part.comments.append(work.review.comments.at(item.index));
        else
            part.changes.append(work.review.changes.at(item.index));
    }
    return part;
}

} // namespace

WordReviewImport::WordReviewImport(ProjectModel &model, QString path, QUndoStack *undoStack, QObject *parent)
    : QObject(parent), m_model(&model), m_path(std::move(path)), m_fileName(QFileInfo(m_path).fileName()),
      m_undoStack(undoStack), m_cancel(std::make_shared<std::atomic_bool>(false)),
      m_run(std::make_shared<PandocService::LocalToolRun>())
{
}

WordReviewImport::~WordReviewImport()
{
    // A run still going has nothing to report to.
    m_cancel->store(true);
    m_run->cancel();
}

QString WordReviewImport::stageText() const
{
    switch (m_stage) {
    case Stage::reading:
        return tr("Reading \u201C%1\u201D\u2026").arg(m_fileName);
    case Stage::converting:
        return tr("Converting it with pandoc\u2026");
    case Stage::scanning:
        return tr("Reading the comments and tracked changes\u2026");
    case Stage::placing:
        return tr("Finding the passages in your documents (%1 of %2)\u2026")
            .arg(QLocale().toString(qlonglong(m_done)), QLocale().toString(qlonglong(m_total)));
    case Stage::writing:
        return tr("Writing into the documents\u2026");
    case Stage::finished:
        break;
    }
    return m_cancelled ? tr("Cancelled.") : tr("Done.");
}

void WordReviewImport::noteStep(qint64 ms) { m_longestStepMs = std::max(m_longestStepMs, ms); }

void WordReviewImport::setStage(Stage stage)
{
    if (m_stage == stage)
        return;
    m_stage = stage;
    emit progressChanged();
}

void WordReviewImport::start()
{
    QElapsedTimer timer;
    timer.start();
    if (!m_model || m_model->projectURL().isEmpty()) {
        finish(QString());
        return;
    }
    ProjectModel &model = *m_model;
    auto work = std::make_shared<Work>();
    work->path = m_path;
    work->fileName = m_fileName;
    work->projectFolder = model.projectURL();
    work->settings = ToolSettings::read(model.preferences());
    work->wordLevel =
        model.preferences().boolValue(QString::fromLatin1(PreferenceDefaults::Keys::trackChangeWordLevel), true);
    work->now = model.now();
    work->changeMarkup = model.services().sentenceDiff;
    // The Import Summary quotes what earlier imports could not place: it is
    // never where a passage is.
    const IdSet summaries = ImportSummaryDocuments::summaryDocumentIDs(model);
    for (const BinderItem &item : ReviewDocuments::documents(model)) {
        if (summaries.contains(item.id))
            continue;
        Work::Source source;
        source.id = item.id;
        source.title = item.title;
        source.openText = model.documents().text(item.id);
        source.path = source.openText ? QString() : model.fileURL(item);
        source.manuscript = item.includeInCompile && !item.isBib() && !item.isMetadata();
        work->sources.append(source);
    }
    m_work = work;

    QPointer<WordReviewImport> guard(this);
    const std::shared_ptr<std::atomic_bool> cancel = m_cancel;
    const std::shared_ptr<PandocService::LocalToolRun> run = m_run;
    QObject *home = QCoreApplication::instance();
    // The writer waits for it, watching its progress: it runs at the
    // window's share, not behind every other program of a busy machine.
    BackgroundWork::startWaitedFor([work, cancel, run, guard, home] {
        const auto stage = [guard, home](Stage next) {
            post(home, [guard, next] {
                if (guard && !guard->m_cancelled)
                    guard->setStage(next);
            });
        };
        const auto progress = [guard, home](qsizetype done, qsizetype total) {
            post(home, [guard, done, total] {
                if (!guard || guard->m_cancelled)
                    return;
                guard->m_done = done;
                guard->m_total = total;
                emit guard->progressChanged();
            });
        };
        bool posted = false;
        const auto done = [&posted, guard, home, work] {
            if (std::exchange(posted, true))
                return;
            post(home, [guard, work] {
                if (guard)
                    guard->workDone(work);
            });
        };
        runWork(*work, *cancel, *run, stage, progress, done);
        done();
    });
    noteStep(timer.elapsed());
}

void WordReviewImport::cancel()
{
    if (!canCancel() || m_cancelled)
        return;
    m_cancelled = true;
    m_cancel->store(true);
    m_run->cancel();
    setStage(Stage::finished);
    m_work.reset();
    noteCancelled();
    emit finished();
}

void WordReviewImport::noteCancelled()
{
    // A notice, not an alert: the writer asked for it, and it changed nothing.
    if (m_model)
        m_model->showNotice(tr("Import cancelled \u2014 nothing came in from \u201C%1\u201D").arg(m_fileName),
                            QStringLiteral("xmark.circle"));
}

void WordReviewImport::workDone(const std::shared_ptr<Work> &work)
{
    if (m_cancelled || work != m_work)
        return;
    if (!m_model || work->cancelled) {
        m_cancelled = work->cancelled;
        if (m_cancelled)
            noteCancelled();
        finish(QString());
        return;
    }
    if (work->failure) {
        finish(*work->failure);
        return;
    }
    m_total = m_done = work->placement.items.size();
    setStage(Stage::writing);
    m_nextWrite = 0;
    m_snapshotOf = -1;
    writeNext();
}

void WordReviewImport::writeNext()
{
    if (!m_model || !m_work) {
        finish(QString());
        return;
    }
    ProjectModel &model = *m_model;
    Work &work = *m_work;
    QElapsedTimer timer;
    timer.start();
    while (m_nextWrite < work.placement.changed.size() && timer.elapsed() < writeSliceMs) {
        const Document &target = work.placement.changed.at(m_nextWrite);
        const auto base = std::find_if(work.documents.cbegin(), work.documents.cend(),
                                       [&](const Document &d) { return d.id == target.id; });
        const std::optional<BinderItem> item = model.itemWithID(target.id);
        const bool present = item && !item->isResource && !model.isInTrash(target.id);
        const QString current = present ? model.documentText(target.id) : QString();
        std::optional<QString> written;
        if (present && base != work.documents.cend()) {
            // What the writer typed since the worker read the text stays,
            // key for key where it was typed: the import's edits are merged
            // with it, and words typed at the edge of a passage the import
            // marks stay outside its marks.
            written = current == base->text ? std::optional<QString>(target.text)
                                            : MarkupMerge::merge(base->text, current, target.text);
        }
        if (!written) {
            // The writer changed the very places the import meant to change,
            // or the document went away: its items are placed again in the
            // text as it is now.
            QList<qsizetype> positions;
            const WordReview::Result part = itemsOf(work, target.id, positions);
            QList<Document> now;
            if (present)
                now.append({target.id, target.title, current});
            WordReviewPlacement::Options options;
            options.wordLevel = work.wordLevel;
            options.now = work.now;
            options.changeMarkup = work.changeMarkup;
            const WordReviewPlacement::Placement again = WordReviewPlacement::place(now, part, options);
            for (qsizetype k = 0; k < positions.size() && k < again.items.size(); ++k) {
                WordReviewPlacement::Item placed = again.items.at(k);
                placed.index = work.placement.items.at(positions.at(k)).index;
                work.placement.items[positions.at(k)] = placed;
            }
            if (!again.changed.isEmpty())
                written = again.changed.first().text;
        }
        if (written && present && *written != current) {
            // Every document the import changes is kept as it was first,
            // written on a worker and on disk before the import's change
            // lands: the text is looked at again when it is, and what the
            // writer typed meanwhile is merged as above.
            if (m_snapshotOf != m_nextWrite) {
                keepBeforeWriting(target.id, current);
                noteStep(timer.elapsed());
                return;
            }
            // An editor showing a long chapter takes the review in over
            // several turns, as one step of its undo.
            const DocumentTextEvents::WriterCommand command(model);
            model.setDocumentText(*written, target.id);
            work.edits.append({target.id, target.title, current, *written});
        }
        ++m_nextWrite;
    }
    noteStep(timer.elapsed());
    if (m_nextWrite < work.placement.changed.size()) {
        QPointer<WordReviewImport> guard(this);
        QTimer::singleShot(0, this, [guard] {
            if (guard)
                guard->writeNext();
        });
        return;
    }

    timer.restart();
    const WordReviewPlacement::Counts counts = work.placement.counts();
    QString message = WordReviewReport::message(counts, work.manuscriptChanges);
    if (counts.notImported >= 1) {
        if (const std::optional<QString> title = ImportSummaryDocuments::writeImportSummary(
                model, m_fileName, work.placement.summaryEntries(), message)) {
            const std::optional<BinderItem> folder = SplitExport::manuscriptFolder(model.root().children);
            message += WordReviewReport::summarySentence(folder ? std::optional<QString>(folder->title) : std::nullopt,
                                                         *title);
        }
    }
    if (!work.edits.isEmpty()) {
        model.editTicker().bump();
        if (m_undoStack)
            m_undoStack->push(new WordReviewUndo(model, work.edits, tr("Import Word Review")));
    }
    noteStep(timer.elapsed());
    finish(message, true);
}

void WordReviewImport::keepBeforeWriting(const QUuid &id, const QString &text)
{
    QPointer<WordReviewImport> guard(this);
    const qsizetype document = m_nextWrite;
    SnapshotWrites::of(*m_model).take(id, QStringLiteral("Before importing a Word review"), text, this,
                                      [guard, document](const Result<Snapshot> &) {
                                          // A snapshot that could not be written is told by the
                                          // window's snapshots; the review still comes in.
                                          if (!guard)
                                              return;
                                          guard->m_snapshotOf = document;
                                          guard->writeNext();
                                      });
}

void WordReviewImport::finish(const QString &message, bool succeeded)
{
    m_message = message;
    // A long review's texts, indexes and placement are let go on a worker,
    // not in the window's turn.
    if (m_work)
        BackgroundWork::start([work = std::move(m_work)]() mutable { work.reset(); });
    m_stage = Stage::finished;
    if (m_model && !message.isEmpty()) {
        if (succeeded)
            m_model->presentInformation(tr("Word Review Imported"), message);
        else
            m_model->presentError(message);
    }
    emit progressChanged();
    emit finished();
}

} // namespace velto
