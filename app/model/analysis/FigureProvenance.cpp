/*
 * Remembers which script text and data files drew each figure, and finds the figures that no
 * longer match them. After a run, record hashes the script and its data and stores the result in
 * one JSON file; findStale hashes the present state and compares. checkStaleFigures copies what it
 * needs from the model, compares on a worker, and publishes the answer on the application's thread
 * through FigureStaleness. Since record loads, changes and rewrites the whole file, calls for one
 * project must come one at a time.
 */
#include "app/model/analysis/FigureProvenance.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/history/ContentHash.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace velto {

namespace FigureProvenances {

namespace {

// A data file's fingerprint, read a piece at a time: only a regular file
// inside the project.
std::optional<QString> fileHash(const QString &project, const QString &relative)
{
    // The path may come from the records file as well as from a script, so it is checked here
    // before opening. Both kinds of refusal end as a failed Result and give no hash.
    const Result<QString> path = PathGuard::isSafeRelativePath(relative)
                                     ? PathGuard::confine(project, relative, PathGuard::Access::ReadFile)
                                     : Result<QString>(Failure{QStringLiteral("outside the project")});
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ContentHash::hex(ContentHash::sha256(file));
}

// Gives nothing when a key is missing, the id or date can't be parsed, the script hash is empty,
// or a data hash isn't a string. An empty "data" object is valid, since a script may name no
// files. A value that isn't an object becomes an empty one and fails the key test.
std::optional<FigureProvenance> decodeRecord(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    for (const char *key : {"scriptID", "scriptHash", "data", "date"})
        if (!object.contains(QLatin1String(key)))
            return std::nullopt;
    FigureProvenance record;
    record.scriptID = QUuid::fromString(object.value(QLatin1String("scriptID")).toString());
    record.scriptHash = object.value(QLatin1String("scriptHash")).toString();
    record.date = QDateTime::fromString(object.value(QLatin1String("date")).toString(), Qt::ISODate);
    if (record.scriptID.isNull() || record.scriptHash.isEmpty() || !record.date.isValid() ||
        !object.value(QLatin1String("data")).isObject())
        return std::nullopt;
    const QJsonObject data = object.value(QLatin1String("data")).toObject();
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        if (!it->isString())
            return std::nullopt;
        record.data.insert(it.key(), it->toString());
    }
    return record;
}

// Checks read whole data files: a thread of their own, one check at a
// time, so the shared pool's short work never waits behind them.
QThreadPool &checkPool()
{
    // Made on the first call, which needs the application object to exist: the pool is its child
    // and goes when it goes.
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool(QCoreApplication::instance());
        created->setMaxThreadCount(1);
        return created;
    }();
    return *pool;
}

} // namespace

QMap<QString, FigureProvenance> load(const QString &project)
{
    QMap<QString, FigureProvenance> records;
    if (project.isEmpty())
        return records;
    const std::optional<QByteArray> bytes = BoundedRead::bytesInside(project, fileName);
    if (!bytes)
        return records;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return records;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const std::optional<FigureProvenance> record = decodeRecord(*it);
        // One bad record empties the whole answer: with three records and a broken second one, the
        // caller gets none, not two.
        if (!record)
            return {};
        records.insert(it.key(), *record);
    }
    return records;
}

void write(const QString &project, const QMap<QString, FigureProvenance> &records)
{
    if (project.isEmpty())
        return;
    QJsonObject object;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        QJsonObject data;
        for (auto file = it->data.constBegin(); file != it->data.constEnd(); ++file)
            data.insert(file.key(), file.value());
        // QUuid::fromString reads the id back without its braces. Qt::ISODate carries no
        // milliseconds, so a date of 12:00:05.750 is loaded again as 12:00:05.
        object.insert(it.key(), QJsonObject{{QStringLiteral("scriptID"), it->scriptID.toString(QUuid::WithoutBraces).toUpper()},
                                            {QStringLiteral("scriptHash"), it->scriptHash},
                                            {QStringLiteral("data"), data},
                                            {QStringLiteral("date"), it->date.toUTC().toString(Qt::ISODate)}});
    }
    // Writing is best effort: a refused path or a failed write isn't reported to the caller.
    const Result<QString> path = PathGuard::prepareWrite(project, fileName);
    if (path)
        (void)AtomicFile::write(*path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QStringList dataReferences(const QString &project, const QString &scriptText)
{
    if (project.isEmpty())
        return {};
    // Matches quoted text that ends in a dot and one to eight letters or digits. From
    // read_csv("./data/raw.csv") it takes "./data/raw.csv", and the step below trims that to
    // "data/raw.csv".
    static const Regex quoted(QStringLiteral("[\"']([^\"'\\n]{1,220}\\.[A-Za-z0-9]{1,8})[\"']"));
    QSet<QString> found;
    for (const RegexMatch &match : quoted.allMatches(scriptText)) {
        QString path = match.captured(1);
        if (path.startsWith(QLatin1String("./")))
            path.remove(0, 2);
        // Any ".." drops the path, even inside a name such as "a..b.csv". Figures are left out
        // because a script that saves its own figure by name would otherwise have its output
        // recorded as its data.
        if (path.startsWith(u'/') || path.contains(QLatin1String("..")) || path.startsWith(QLatin1String("Research/Figures/")))
            continue;
        if (PathGuard::confine(project, path, PathGuard::Access::ReadFile))
            found.insert(path);
    }
    // A QSet has no fixed order; sorting gives the same list for the same script each time.
    QStringList sorted(found.cbegin(), found.cend());
    sorted.sort();
    return sorted;
}

QString textHash(const QString &text) { return ContentHash::hex(ContentHash::sha256(text.toUtf8())); }

// The figures of one run share one record, so the data files are hashed once for all of them.
// Records of other figures are kept, and an older record of the same figure is replaced.
// scriptText must be the text that ran, not a later edit, or a figure drawn by the old text would
// look current.
void record(const QString &project, const QStringList &figures, const QUuid &scriptID, const QString &scriptText,
            const QDateTime &now)
{
    if (project.isEmpty())
        return;
    QMap<QString, FigureProvenance> records = load(project);
    FigureProvenance made;
    made.scriptID = scriptID;
    made.scriptHash = textHash(scriptText);
    made.date = now;
    // A file that can't be hashed gets no entry, so later checks don't compare it.
    for (const QString &path : dataReferences(project, scriptText))
        if (const std::optional<QString> hash = fileHash(project, path))
            made.data.insert(path, *hash);
    for (const QString &figure : figures)
        records.insert(figure, made);
    write(project, records);
}

StaleCheckInput staleCheckInput(ProjectModel &model)
{
    StaleCheckInput input;
    input.project = model.projectURL();
    if (input.project.isEmpty())
        return input;
    // Only the scripts the records name; their texts are the model's (an
    // unsaved edit counts).
    const QMap<QString, FigureProvenance> records = load(input.project);
    // Several figures can share a script, so its text is fetched once. A script the model no
    // longer has gets no entry, and findStale takes that absence to mean it is gone.
    for (const FigureProvenance &record : records)
        if (!input.scriptTexts.contains(record.scriptID) && model.itemWithID(record.scriptID))
            input.scriptTexts.insert(record.scriptID, model.documentText(record.scriptID));
    return input;
}

StaleCheckResult findStale(const StaleCheckInput &input)
{
    StaleCheckResult result;
    if (input.project.isEmpty())
        return result;
    const QDir project(input.project);
    // The records are loaded again here, on the worker. A script without a copied text can't be
    // compared, so its figures are judged by their data files alone.
    const QMap<QString, FigureProvenance> records = load(input.project);
    IdTable<QString> scriptHashes;
    for (auto it = input.scriptTexts.constBegin(); it != input.scriptTexts.constEnd(); ++it)
        scriptHashes.insert(it.key(), textHash(it.value()));

    // The data files of the figures still on disk whose script has not
    // changed: each hashed once, several at a time.
    QStringList present;
    QStringList dataFiles;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        // A record whose figure was deleted from disk is passed over and never reported as stale.
        if (!QFileInfo(project.filePath(QStringLiteral("Research/Figures/") + it.key())).isFile())
            continue;
        present << it.key();
        const auto script = scriptHashes.constFind(it->scriptID);
        // A changed script already proves the figure stale, so its data files needn't be read
        // unless another figure names them.
        if (script != scriptHashes.constEnd() && *script != it->scriptHash)
            continue;
        for (auto file = it->data.constBegin(); file != it->data.constEnd(); ++file)
            dataFiles << file.key();
    }
    dataFiles.removeDuplicates();
    // Sized before the threads start, so each writes only its own slots and needs no lock. Neither
    // list may be copied while they run: operator[] on a shared QList would detach it from several
    // threads at once.
    QList<std::optional<QString>> hashes(dataFiles.size());
    std::atomic<qsizetype> next{0};
    const auto hashSome = [&] {
        // Each next++ hands out an index once: with two readers, one gets 0 and the other 1, and
        // whichever finishes first takes 2.
        for (qsizetype i = next++; i < dataFiles.size(); i = next++)
            hashes[i] = fileHash(input.project, dataFiles[i]);
    };
    // Files on one disk gain little past a few readers.
    const int readers = int(std::min<qsizetype>(dataFiles.size(), std::clamp(QThread::idealThreadCount(), 1, 4)));
    std::vector<std::thread> threads;
    // The calling thread is the first reader, so the count starts at 1: ten files on eight cores
    // give four readers, three of them new threads. With no files, no thread is started and
    // hashSome returns at once.
    for (int r = 1; r < readers; ++r)
        threads.emplace_back(hashSome);
    hashSome();
    // The threads use this function's locals by reference, and their results may be read only
    // after the joins.
    for (std::thread &thread : threads)
        thread.join();
    QHash<QString, std::optional<QString>> hashOf;
    for (qsizetype i = 0; i < dataFiles.size(); ++i)
        hashOf.insert(dataFiles[i], hashes[i]);

    for (const QString &figure : std::as_const(present)) {
        const FigureProvenance &record = records[figure];
        const auto script = scriptHashes.constFind(record.scriptID);
        const bool scriptExists = script != scriptHashes.constEnd();
        bool isStale = scriptExists && *script != record.scriptHash;
        // A file that is now missing or unreadable has no hash, which differs from any recorded
        // one and so makes the figure stale. When the script has changed the loop doesn't start,
        // so the hashes skipped above are never asked for.
        for (auto file = record.data.constBegin(); !isStale && file != record.data.constEnd(); ++file)
            isStale = hashOf.value(file.key()) != file.value();
        if (!isStale)
            continue;
        result.figures.insert(figure);
        // A figure can be stale through its data after its script was deleted; it is marked, but
        // there is nothing to run again.
        if (scriptExists)
            result.scripts.insert(record.scriptID);
    }
    return result;
}

void checkStaleFigures(ProjectModel &model, std::function<void(const IdSet &)> done)
{
    if (model.projectURL().isEmpty())
        return;
    StaleCheckInput input = staleCheckInput(model);
    FigureStaleness &staleness = FigureStaleness::of(model);
    // Numbered at the start: if checks 1 and 2 are both under way, the answer of 1 finds lastCheck
    // at 2 and is dropped.
    const quint64 check = staleness.nextCheck();
    const QPointer<ProjectModel> guard(&model);
    const quint64 generation = model.projectOpenGeneration();
    checkPool().start([guard, generation, check, input = std::move(input), done = std::move(done)] {
        const StaleCheckResult result = findStale(input);
        // Posted to the application object, not to the model, which may be deleted while the
        // worker reads. The guard is looked at only once back on the application's thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, generation, check, project = input.project, result, done] {
                if (!guard || guard->projectOpenGeneration() != generation || guard->projectURL() != project)
                    return;
                FigureStaleness &staleness = FigureStaleness::of(*guard);
                // A later check has the newer answer.
                if (check != staleness.lastCheck())
                    return;
                // Published before the callback, so done already sees the new stale set. It runs
                // even when that set is empty or unchanged.
                staleness.setStaleFigureFiles(result.figures);
                if (done)
                    done(result.scripts);
            },
            Qt::QueuedConnection);
    });
}

} // namespace FigureProvenances

FigureStaleness::FigureStaleness(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("FigureStaleness")); }

FigureStaleness &FigureStaleness::of(ProjectModel &model)
{
    // The lookup depends on the object name set in the constructor. Being a direct child, the
    // object is deleted with its model.
    if (auto *found = model.findChild<FigureStaleness *>(QStringLiteral("FigureStaleness"), Qt::FindDirectChildrenOnly))
        return *found;
    return *new FigureStaleness(&model);
}

void FigureStaleness::setStaleFigureFiles(const QSet<QString> &names)
{
    // An unchanged answer sends no signal, so listeners don't refresh for nothing.
    if (names == m_stale)
        return;
    m_stale = names;
    emit changed();
}

} // namespace velto
