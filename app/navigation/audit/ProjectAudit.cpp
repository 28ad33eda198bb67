/*
 * Gathers what a manuscript check needs from the model, runs the check on a background pool and
 * brings the findings back to the main thread. run and runBeforeCompile hand copies to start,
 * which numbers the run; the calls a worker queues back count only while that number is current.
 * cancel sets the worker's stop flag and raises the number. m_findings is replaced only when a run
 * finishes, so the earlier result stays through a new or cancelled run.
 */
#include "app/navigation/audit/ProjectAudit.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/navigation/NavigatorRows.h"
#include "app/model/navigation/TextReveal.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRunnable>
#include <QThreadPool>

namespace velto {

namespace {

// "plot" for "plot.png", "plot.py" and "plot-3fa9.png": a file name without
// its extension and without a four-character hexadecimal ending that some
// scripts add to the figures they write.
QString figureNameKey(const QFileInfo &file)
{
    // For "plot-3fa9.png" the base name has 9 characters, the one at place 4 is "-" and the last
    // four are hexadecimal, so five are cut and "plot" remains. The size must exceed 5 so that a
    // name like "-3fa9" is not cut to nothing; capital hexadecimal letters do not count.
    QString key = file.completeBaseName();
    if (key.size() > 5 && key.at(key.size() - 5) == u'-') {
        const QStringView ending = QStringView(key).last(4);
        if (std::all_of(ending.begin(), ending.end(),
                        [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); }))
            key.chop(5);
    }
    return key;
}

std::optional<QDateTime> modifiedDate(const QFileInfo &file)
{
    const QDateTime date = file.lastModified();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

ProjectAudit::ProjectAudit(ProjectModel &model) : QObject(&model), m_model(&model) {}

// There is one audit for each model: a direct child of it, found again here or made on first use,
// and deleted together with the model.
ProjectAudit &ProjectAudit::of(ProjectModel &model)
{
    if (auto *shared = model.findChild<ProjectAudit *>(QString(), Qt::FindDirectChildrenOnly))
        return *shared;
    return *new ProjectAudit(model);
}

QList<ManuscriptAudit::Source> ProjectAudit::sources(bool compiledOnly) const
{
    return readSources(plannedSources(compiledOnly));
}

// Walks the live model, so it belongs on the main thread, unlike readSources, which works from the
// returned list alone. Resources and documents the model does not find by their id are left out.
QList<PlannedText> ProjectAudit::plannedSources(bool compiledOnly) const
{
    QList<PlannedText> list;
    if (!m_model)
        return list;
    ProjectModel &model = *m_model;
    const std::optional<BinderItem> trash = model.trashFolder();
    for (const NavigatorRows::SearchedDocument &document :
         NavigatorRows::binderDocuments(model.root(), trash ? std::optional(trash->id) : std::nullopt, compiledOnly)) {
        const std::optional<BinderItem> item = model.itemWithID(document.id);
        if (!item || item->isResource)
            continue;
        PlannedText planned = planText(model, *item);
        planned.title = document.title;
        list.append(planned);
    }
    return list;
}

QList<ManuscriptAudit::Source> ProjectAudit::readSources(const QList<PlannedText> &planned,
                                                         const ManuscriptAudit::CheckProgress &progress)
{
    QList<ManuscriptAudit::Source> list;
    list.reserve(planned.size());
    for (qsizetype index = 0; index < planned.size(); ++index) {
        // A stop gives back nothing rather than half a manuscript, in which labels from the unread
        // half would seem to be missing.
        if (progress.cancelled())
            return {};
        const PlannedText &source = planned.at(index);
        const QString text = source.read();
        if (!text.isEmpty())
            list.append({source.id, source.title, text});
        // Told for every 32nd document: with 100 of them at 1, 33, 65 and 97 percent, then at 100
        // after the loop.
        if (index % 32 == 0)
            progress.advance(double(index + 1) / double(planned.size()));
    }
    progress.advance(1.0);
    return list;
}

QList<ManuscriptAudit::Figure> ProjectAudit::figures() const
{
    QList<ManuscriptAudit::Figure> list;
    if (!m_model || m_model->projectURL().isEmpty())
        return list;
    const QDir research(QDir(m_model->projectURL()).filePath(QStringLiteral("Research")));
    if (!research.exists())
        return list;
    static const QStringList pictures{u"png"_qs, u"pdf"_qs, u"jpg"_qs, u"jpeg"_qs,
                                      u"tif"_qs, u"tiff"_qs, u"svg"_qs, u"eps"_qs};
    static const QStringList scripts{u"py"_qs, u"r"_qs, u"m"_qs, u"jl"_qs, u"sh"_qs, u"ipynb"_qs, u"nb"_qs};
    const QFileInfoList files = research.entryInfoList(QDir::Files, QDir::Name);
    // The newest script of each name.
    QHash<QString, QFileInfo> scriptByKey;
    for (const QFileInfo &file : files) {
        if (!scripts.contains(file.suffix().toLower()))
            continue;
        const QString key = figureNameKey(file);
        const auto known = scriptByKey.constFind(key);
        // A script replaces the known one only when it is strictly newer; with equal dates the
        // first by file name stays, as the files come sorted by name.
        if (known == scriptByKey.constEnd() || file.lastModified() > known->lastModified())
            scriptByKey.insert(key, file);
    }
    for (const QFileInfo &file : files) {
        if (!pictures.contains(file.suffix().toLower()))
            continue;
        ManuscriptAudit::Figure figure;
        figure.name = file.fileName();
        figure.path = QStringLiteral("Research/") + file.fileName();
        figure.modified = modifiedDate(file);
        if (const auto script = scriptByKey.constFind(figureNameKey(file)); script != scriptByKey.constEnd()) {
            figure.sourceName = script->fileName();
            figure.sourceModified = modifiedDate(*script);
        }
        list.append(figure);
    }
    return list;
}

// Sets the running state and emits changed before the work is queued, so listeners learn of the
// run at once. Callers check m_running first, because start itself does not.
void ProjectAudit::start(Work work, std::function<void(const QList<AuditFinding> &)> done)
{
    m_running = true;
    const quint64 run = ++m_run;
    // Each run gets a flag of its own, shared with its worker, so a new run does not clear the
    // stop that was set for an older one.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_progress = 0;
    emit changed();
    QPointer<ProjectAudit> self(this);
    const std::shared_ptr<std::atomic<bool>> stop = m_stop;
    BackgroundWork::pool().start(QRunnable::create([self, run, stop, work = std::move(work), done = std::move(done)] {
        // How far it got goes to the window at most a hundred times.
        auto lastTold = std::make_shared<int>(-1);
        ManuscriptAudit::CheckProgress progress;
        progress.stop = [stop] { return stop->load(); };
        progress.report = [self, run, lastTold](double fraction) {
            const int percent = int(fraction * 100);
            if (percent == *lastTold)
                return;
            *lastTold = percent;
            // The audit may be deleted while the worker runs, so the call is queued on the
            // application object and the QPointer is tested there, on the main thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, run, fraction] {
                    if (self)
                        self->setProgress(run, fraction);
                },
                Qt::QueuedConnection);
        };
        QList<AuditFinding> found = work(progress);
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, run, done, found = std::move(found)] {
                // If run 1 is cancelled, m_run becomes 2 and a new start makes it 3; a result of
                // run 1 that was already queued is then dropped, and done is not called for it.
                if (!self || self->m_run != run || !self->m_running)
                    return;
                self->m_findings = found;
                self->m_running = false;
                self->m_progress = 1;
                emit self->changed();
                if (done)
                    done(found);
            },
            Qt::QueuedConnection);
    }));
}

void ProjectAudit::setProgress(quint64 run, double progress)
{
    if (run != m_run || !m_running || progress <= m_progress)
        return;
    m_progress = progress;
    emit progressChanged(progress);
}

void ProjectAudit::cancel()
{
    if (!m_running)
        return;
    if (m_stop)
        m_stop->store(true);
    // The stop flag alone would not do: the worker may have queued its result already, and the
    // raised number turns that away. The flag lets a worker still busy quit early.
    ++m_run;
    m_running = false;
    emit changed();
}

void ProjectAudit::run(bool compiledOnly)
{
    if (m_running || !m_model)
        return;
    const QList<PlannedText> planned = plannedSources(compiledOnly);
    const QList<BibEntry> entries = ProjectBibliography::of(*m_model).entries();
    const QList<ManuscriptAudit::Figure> files = figures();
    start(
        [planned, entries, files](const ManuscriptAudit::CheckProgress &progress) {
            // Reading is the first tenth, the checks the rest.
            ManuscriptAudit::CheckProgress reading;
            reading.stop = progress.stop;
            // Half of the reading is told as 0.05, half of the checks as 0.1 + 0.45 = 0.55. The
            // captured reference to progress holds because both steps finish before this function
            // returns.
            reading.report = [&progress](double fraction) { progress.advance(0.1 * fraction); };
            const QList<ManuscriptAudit::Source> texts = readSources(planned, reading);
            ManuscriptAudit::CheckProgress checking;
            checking.stop = progress.stop;
            checking.report = [&progress](double fraction) { progress.advance(0.1 + 0.9 * fraction); };
            return ManuscriptAudit::runAll(texts, entries, files, checking);
        },
        {});
}

QList<ManuscriptAudit::Source> ProjectAudit::asCompiled(QList<ManuscriptAudit::Source> sources,
                                                        TrackedChangeOutput changes)
{
    const bool accept = changes != TrackedChangeOutput::reject;
    for (ManuscriptAudit::Source &source : sources)
        source.text = accept ? CriticMarkup::acceptedText(source.text) : CriticMarkup::originalText(source.text);
    return sources;
}

void ProjectAudit::runBeforeCompile(TrackedChangeOutput changes, std::function<void(const QList<AuditFinding> &)> done)
{
    // When no run can start, done gets an empty list at once, so the caller is not left waiting;
    // that list says nothing about the manuscript.
    if (m_running || !m_model) {
        if (done)
            done({});
        return;
    }
    const QList<PlannedText> planned = plannedSources(true);
    const QList<BibEntry> entries = ProjectBibliography::of(*m_model).entries();
    start(
        [planned, entries, changes](const ManuscriptAudit::CheckProgress &progress) {
            return ManuscriptAudit::runBeforeCompile(asCompiled(readSources(planned, progress), changes), entries);
        },
          [done](const QList<AuditFinding> &found) {
              // Only the problems go to done, while m_findings keeps everything the run found.
              QList<AuditFinding> problems;
              for (const AuditFinding &finding : found) {
                  if (AuditFinding::isProblem(finding.kind))
                      problems.append(finding);
              }
              if (done)
                  done(problems);
          });
}

void ProjectAudit::reveal(const AuditFinding &finding)
{
    if (!m_model || !finding.documentID)
        return;
    TextReveal::reveal(*m_model, finding.searchText, finding.searchText, *finding.documentID,
                       TextReveal::WhenSelected::nextTurn);
}

bool ProjectAudit::waitForRun(int timeoutMilliseconds)
{
    // The result arrives as a queued call on the main thread, so merely sleeping here would never
    // see m_running fall; events have to be processed. Returns true at once when nothing is
    // running.
    const QDeadlineTimer deadline(timeoutMilliseconds);
    while (m_running && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !m_running;
}

} // namespace velto
