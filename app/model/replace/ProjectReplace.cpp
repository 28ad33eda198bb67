#include "app/model/replace/ProjectReplace.h"
#include "app/model/project/WordCounting.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/TextFileWriters.h"
#include "VeltoCore/history/SnapshotStore.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/foundation/ParallelFor.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/watch/ProjectWatchSession.h"

#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <condition_variable>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace velto {

size_t qHash(const ReplaceMatch &match, size_t seed)
{
    return qHash(IdKey(match.id), seed);
}

namespace ProjectReplace {

namespace {

bool isLineTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

bool isWordCharacter(QChar c)
{
    if (c.isSurrogate())
        return false;
    const char32_t u = c.unicode();
    return Unicode::isLetter(u) || Unicode::isMark(u) || Unicode::generalCategory(u).startsWith(u'N');
}

// Start of the line holding `position`, and the end of the line holding
// `end` with its terminator (CR LF as one).
std::pair<qsizetype, qsizetype> lineBounds(const QString &text, qsizetype position, qsizetype end)
{
    qsizetype start = position;
    while (start > 0 && !isLineTerminator(text.at(start - 1)))
        --start;
    qsizetype stop = std::max(end, position);
    while (stop < text.size() && !isLineTerminator(text.at(stop)))
        ++stop;
    if (stop < text.size()) {
        const bool crlf = text.at(stop) == u'\r' && stop + 1 < text.size() && text.at(stop + 1) == u'\n';
        stop += crlf ? 2 : 1;
    }
    return {start, stop};
}

// The changed documents searched again after a replace, at most this many
// at once (searching is work for the processor, not the disk).
constexpr int searchThreads = 4;

// Version 4 identifiers from a generator seeded once per search: a search
// can make a hundred thousand matches, and asking the system for each
// identifier's randomness would cost more than the search.
class MatchIDs {
public:
    MatchIDs()
    {
        quint32 seed[4];
        QRandomGenerator::system()->fillRange(seed);
        m_random = QRandomGenerator64(seed, 4);
    }
    QUuid next()
    {
        quint64 words[2] = {m_random.generate64(), m_random.generate64()};
        char bytes[16];
        std::memcpy(bytes, words, sizeof bytes);
        bytes[6] = char((uchar(bytes[6]) & 0x0F) | 0x40);
        bytes[8] = char((uchar(bytes[8]) & 0x3F) | 0x80);
        return QUuid::fromRfc4122(QByteArrayView(bytes, sizeof bytes));
    }

private:
    QRandomGenerator64 m_random;
};

} // namespace

QList<Source> sources(ProjectModel &model)
{
    return readSources(plannedSources(model));
}

QList<PlannedText> plannedSources(ProjectModel &model)
{
    QList<PlannedText> list;
    for (const auto &entry : model.root().flattened(0)) {
        const BinderItem &item = entry.first;
        if (item.isFolder || item.isResource || model.isInTrash(item.id))
            continue;
        list.append(planText(model, item));
    }
    return list;
}

QList<Source> readSources(const QList<PlannedText> &planned)
{
    QList<Source> list;
    list.reserve(planned.size());
    for (const PlannedText &text : planned)
        list.append({text.id, text.title, text.read()});
    return list;
}

namespace {

// One source's matches, appended to `matches` with identifiers from `ids`.
void findMatchesIn(const QString &search, const Source &source, Qt::CaseSensitivity sensitivity, bool wholeWords,
                   MatchIDs &ids, QList<ReplaceMatch> &matches)
{
    // A search without a line break finds each match inside one line, which
    // later matches on that line can share.
    const bool singleLine = std::none_of(search.cbegin(), search.cend(), isLineTerminator);
    const QString &text = source.text;
    // Several matches on one line share it and its context.
    qsizetype lineStart = -1;
    qsizetype lineEnd = -1;
    QString context;
    qsizetype leading = 0;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(search, from, sensitivity);
        if (at < 0)
            break;
        const qsizetype length = search.size();
        from = at + std::max<qsizetype>(length, 1);
        if (wholeWords) {
            const bool wordBefore = at > 0 && isWordCharacter(text.at(at - 1));
            const bool wordAfter = at + length < text.size() && isWordCharacter(text.at(at + length));
            if (wordBefore || wordAfter)
                continue;
        }
        if (!singleLine || at < lineStart || at + length >= lineEnd) {
            std::tie(lineStart, lineEnd) = lineBounds(text, at, at + length);
            const QStringView line = QStringView(text).mid(lineStart, lineEnd - lineStart);
            context = line.trimmed().toString();
            // What the trimming took from the front, so the range points
            // at the occurrence within the context.
            leading = 0;
            while (leading < line.size() && line.at(leading).isSpace())
                ++leading;
        }
        const QStringView found = QStringView(text).mid(at, length);
        ReplaceMatch match;
        match.id = ids.next();
        match.documentID = source.id;
        match.documentTitle = source.title;
        match.range = TextRange(at, length);
        match.context = context;
        match.contextRange = TextRange(std::max<qsizetype>(at - lineStart - leading, 0), length);
        match.matchedText = found == search ? search : found.toString();
        matches.append(std::move(match));
    }
}

} // namespace

QList<ReplaceMatch> findMatches(const QString &search, const QList<Source> &sources, bool caseSensitive,
                                bool wholeWords)
{
    QList<ReplaceMatch> matches;
    if (search.isEmpty())
        return matches;
    MatchIDs ids;
    for (const Source &source : sources)
        findMatchesIn(search, source, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive, wholeWords, ids,
                      matches);
    return matches;
}

namespace {

// Where a suggestion cannot go: inside another change or a comment, or
// across the marks of a highlight (its passage is fine).
bool crossesReviewMarkup(TextRange range, const QList<CriticMarkup::Span> &spans)
{
    for (const CriticMarkup::Span &span : spans) {
        if (range.end() <= span.nsRange.location || range.location >= span.nsRange.end())
            continue;
        if (span.kind == CriticMarkup::Kind::highlight) {
            const TextRange passage = span.oldRange.isAbsent() ? span.newRange : span.oldRange;
            if (!passage.isAbsent() && range.location >= passage.location && range.end() <= passage.end())
                continue;
        }
        return true;
    }
    return false;
}

} // namespace

Applied applyReplaceMatches(const QList<ReplaceMatch> &matches, const QString &replacement, const QString &text,
                            const std::optional<QString> &suggestedBy)
{
    QList<ReplaceMatch> enabled;
    for (const ReplaceMatch &match : matches) {
        if (match.enabled)
            enabled.append(match);
    }
    std::stable_sort(enabled.begin(), enabled.end(), [](const ReplaceMatch &a, const ReplaceMatch &b) {
        return a.range.location > b.range.location;
    });
    Applied applied{text, 0, 0};
    // Matches go last first, so the markup found before any replacement
    // still stands where the next (earlier) match is checked.
    const QList<CriticMarkup::Span> spans =
        suggestedBy && text.contains(u'{') ? CriticMarkup::spans(text) : QList<CriticMarkup::Span>();
    const QString tag = suggestedBy ? CriticMarkup::authorTag(CriticMarkup::cleanName(*suggestedBy)) : QString();
    for (const ReplaceMatch &match : std::as_const(enabled)) {
        const qint64 end = match.range.location + match.range.length;
        const bool holds = match.range.location >= 0 && end <= applied.text.size()
                           && QStringView(applied.text).mid(match.range.location, match.range.length)
                                  == match.matchedText;
        if (!holds || (suggestedBy && crossesReviewMarkup(match.range, spans))) {
            ++applied.skipped;
            continue;
        }
        if (suggestedBy) {
            if (match.matchedText == replacement)
                continue;
            const CriticMarkup::Kind kind =
                replacement.isEmpty() ? CriticMarkup::Kind::deletion : CriticMarkup::Kind::substitution;
            applied.text.replace(match.range.location, match.range.length,
                                 CriticMarkup::changeMarkup(kind, match.matchedText, replacement, tag));
        } else {
            applied.text.replace(match.range.location, match.range.length, replacement);
        }
        ++applied.replaced;
    }
    return applied;
}

std::optional<QList<ReplaceMatch>> matchesAfter(const QList<ReplaceMatch> &matches, const Outcome &outcome,
                                                const QString &search, bool caseSensitive, bool wholeWords)
{
    if (outcome.cancelled || outcome.report.skipped > 0 || !outcome.report.failures.isEmpty())
        return std::nullopt;
    IdTable<const Change *> changed;
    for (const Change &change : outcome.changes)
        changed.insert(change.id, &change);
    // A document's matches lie side by side: its first one stands for it.
    // The changed documents are searched again side by side, each worker
    // with its own identifiers, then put back in the list's order.
    struct Searched {
        const ReplaceMatch *first;
        const Change *change;
        QList<ReplaceMatch> found;
    };
    std::vector<Searched> searched;
    {
        QUuid previous;
        for (const ReplaceMatch &match : matches) {
            const auto found = changed.constFind(match.documentID);
            if (found == changed.cend() || match.documentID == previous)
                continue;
            previous = match.documentID;
            searched.push_back({&match, *found, {}});
        }
    }
    if (!search.isEmpty()) {
        const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const qsizetype count = qsizetype(searched.size());
        const int threads = int(std::min<qsizetype>(searchThreads, std::max<qsizetype>(count / 64, 1)));
        ParallelFor::forEachIndex(threads, threads, [&](qsizetype part) {
            MatchIDs ids;
            for (qsizetype index = part * count / threads; index < (part + 1) * count / threads; ++index) {
                Searched &document = searched[size_t(index)];
                const Change &change = *document.change;
                // Read back as a search reads the file.
                const Source source{change.id, document.first->documentTitle,
                                    change.open ? change.textAfter
                                                : TextDecoding::decode(change.bytesAfter).value_or(QString())};
                findMatchesIn(search, source, sensitivity, wholeWords, ids, document.found);
            }
        });
    }
    QList<ReplaceMatch> after;
    after.reserve(matches.size());
    auto next = searched.begin();
    for (const ReplaceMatch &match : matches) {
        if (next != searched.end() && next->first == &match) {
            after.append(std::move(next->found));
            ++next;
            continue;
        }
        if (changed.contains(match.documentID))
            continue;
        after.append(match);
        after.last().enabled = true;
    }
    return after;
}

Plan planReplace(ProjectModel &model, const QList<ReplaceMatch> &matches, const QString &replacement)
{
    QList<QUuid> order;
    IdTable<QList<ReplaceMatch>> byDocument;
    for (const ReplaceMatch &match : matches) {
        if (!match.enabled)
            continue;
        if (!byDocument.contains(match.documentID))
            order.append(match.documentID);
        byDocument[match.documentID].append(match);
    }
    Plan plan;
    plan.projectFolder = model.projectURL();
    plan.replacement = replacement;
    plan.date = model.now();
    if (model.isTrackingChanges())
        plan.suggestedBy = model.services().collaboratorName ? model.services().collaboratorName() : QString();
    for (const QUuid &id : std::as_const(order)) {
        const std::optional<BinderItem> item = model.itemWithID(id);
        if (!item) {
            plan.skipped += byDocument.value(id).size();
            continue;
        }
        std::optional<QString> openText = model.documents().text(id);
        const bool found = openText || plan.projectFolder.isEmpty() || item->isResource || !item->fileName
                           || item->fileName->isEmpty();
        plan.documents.append({id, item->title, found ? model.fileURL(*item) : QString(), std::move(openText),
                               byDocument.value(id), found ? QString() : *item->fileName});
    }
    return plan;
}

namespace {

// What the replace did to one document, staged apart from the others.
struct DocumentWork {
    bool visited = false;
    Applied applied;
    std::optional<Change> change; // set when the document changes
    RewriteResult result;         // for a file
    qsizetype entry = -1;         // its file's place among its folder's staged files
};

// The staged writes of one folder's documents: every snapshot first, then
// the files, so that the files of the folder go in one after the other
// under one write lock of the folder, each after its snapshot.
struct FolderWork {
    AtomicFile::Batch snapshots;
    AtomicFile::Batch files;
};

void carryOutDocument(const Plan &plan, const Plan::Document &document, const QString &path,
                      const SnapshotStore &snapshots, DocumentWork &work, FolderWork &folder)
{
    work.visited = true;
    if (document.openText) {
        work.applied = applyReplaceMatches(document.matches, plan.replacement, *document.openText, plan.suggestedBy);
        if (work.applied.replaced > 0 && work.applied.text != *document.openText) {
            if (!plan.projectFolder.isEmpty())
                snapshots.stage(*document.openText, document.id, QStringLiteral("Before Replace in Project"),
                                QUuid::createUuid(), plan.date, folder.snapshots);
            work.change = Change{document.id, path, true, *document.openText, work.applied.text, {}, {}, {}};
        }
        return;
    }
    QByteArray before;
    QByteArray after;
    work.result =
        path.isEmpty()
            ? RewriteResult{RewriteOutcome::NotReadable,
                            QStringLiteral("%1 has no file to change.").arg(Unicode::quotedName(document.title))}
            : stageTextFileRewrite(
                  path,
                  [&](const QString &current) -> std::optional<QString> {
                      work.applied = applyReplaceMatches(document.matches, plan.replacement, current, plan.suggestedBy);
                      if (work.applied.replaced == 0 || work.applied.text == current)
                          return std::nullopt;
                      // Kept as it was, before it changes.
                      if (!plan.projectFolder.isEmpty())
                          snapshots.stage(current, document.id, QStringLiteral("Before Replace in Project"),
                                          QUuid::createUuid(), plan.date, folder.snapshots);
                      return std::move(work.applied.text);
                  },
                  &before, &after, folder.files);
    if (work.result.outcome == RewriteOutcome::Written) {
        work.change = Change{document.id, path, false, {}, {}, before, after, {}};
        // Counted here as the model counts a closed document's file, so
        // that neither the replace nor its undo leaves the window a
        // thousand files to read for the next word count.
        work.change->wordsBefore = WordCounting::documentWords(TextDecoding::decode(before).value_or(QString()));
        work.change->wordsAfter = WordCounting::documentWords(TextDecoding::decode(after).value_or(QString()));
        work.entry = folder.files.size() - 1;
    }
}

// Folders of documents are read, worked out and staged a few at once: each
// document waits on the disk for most of its time.
constexpr int documentThreads = 6;

} // namespace

Outcome carryOut(const Plan &plan, const std::function<bool()> &cancelled, const std::function<void(double)> &progress)
{
    Outcome outcome;
    outcome.report.skipped = plan.skipped;
    const SnapshotStore snapshots(plan.projectFolder);
    std::vector<DocumentWork> works(size_t(plan.documents.size()));
    // Each closed document's file, found and confined by its name.
    std::vector<QString> paths(size_t(plan.documents.size()));
    ParallelFor::forEachIndex(plan.documents.size(), documentThreads, [&](qsizetype index) {
        const Plan::Document &document = plan.documents.at(index);
        paths[size_t(index)] = document.path.isEmpty() && !document.fileName.isEmpty()
                                   ? ProjectPaths::documentFile(plan.projectFolder, document.fileName, false)
                                   : document.path;
    });
    // The documents of one folder share its write lock: they go one after
    // the other on one thread, the folders side by side.
    QList<QList<qsizetype>> folders;
    {
        QHash<QString, qsizetype> folderIndex;
        for (qsizetype index = 0; index < plan.documents.size(); ++index) {
            const QString &path = paths[size_t(index)];
            const QString folder = path.left(std::max<qsizetype>(path.lastIndexOf(u'/'), 0));
            const auto found = folderIndex.constFind(folder);
            if (found == folderIndex.constEnd()) {
                folderIndex.insert(folder, folders.size());
                folders.append(QList<qsizetype>{index});
            } else {
                folders[*found].append(index);
            }
        }
    }
    // The caller's callbacks are asked one at a time.
    std::mutex asking;
    bool stopped = false;
    qsizetype visited = 0;
    // Each folder's snapshots, then its files, go in as soon as they are
    // staged and flushed, while other folders are still being staged: the
    // disk is flushed for many files at once, not for each document.
    AtomicFile::Stream stream;
    // Where each folder's files begin among the stream's entries.
    std::vector<qsizetype> filesStart(size_t(folders.size()), 0);
    const auto handOver = [&](qsizetype folder, AtomicFile::Batch &&part, qsizetype snapshotsStaged) {
        filesStart[size_t(folder)] = stream.hand(std::move(part)) + snapshotsStaged;
    };
    // Every document's snapshot folder is made on a thread of its own, in
    // the order the folders are staged, and the store's folder is flushed
    // once with all their names before any staged file is flushed or put in
    // place. Made while the snapshots were being flushed, each new folder
    // had those flushes write the store's folder again, a thousand times
    // one after the other; made before the staging, they kept it waiting,
    // as the store's folder takes one new folder at a time.
    const bool keepsSnapshots = !plan.projectFolder.isEmpty();
    const bool storeWasThere = keepsSnapshots && QFileInfo(snapshots.rootDirectory()).isDir();
    std::vector<char> folderMade(size_t(plan.documents.size()), 0);
    struct Waiting {
        qsizetype folder;
        AtomicFile::Batch part;
        qsizetype snapshotsStaged;
    };
    struct FolderMaking {
        std::mutex mutex;
        std::condition_variable told;
        qsizetype foldersReady = 0; // binder folders whose documents have their snapshot folders
        bool storeFlushed = false;
        std::vector<Waiting> waiting; // staged before the store's folder was flushed
    } making;
    std::atomic<bool> stopping{false};
    const auto makeFolders = [&] {
        bool anyMade = false;
        for (qsizetype folder = 0; folder < folders.size(); ++folder) {
            for (const qsizetype index : folders.at(folder)) {
                if (!keepsSnapshots || stopping)
                    break;
                folderMade[size_t(index)] = snapshots.makeFolderAhead(plan.documents.at(index).id).value_or(false);
                anyMade = anyMade || folderMade[size_t(index)];
            }
            {
                const std::lock_guard<std::mutex> lock(making.mutex);
                making.foldersReady = folder + 1;
            }
            making.told.notify_all();
        }
        if (anyMade) {
            // A failure here is the disk's, as of any folder flushed after
            // a rename.
            if (!storeWasThere)
                (void)AtomicFile::flushFolder(plan.projectFolder);
            (void)AtomicFile::flushFolder(snapshots.rootDirectory());
        }
        std::vector<Waiting> waiting;
        {
            const std::lock_guard<std::mutex> lock(making.mutex);
            making.storeFlushed = true;
            waiting = std::move(making.waiting);
        }
        making.told.notify_all();
        for (Waiting &staged : waiting)
            handOver(staged.folder, std::move(staged.part), staged.snapshotsStaged);
    };
    // Job 0 makes the snapshot folders, the others stage a binder folder each.
    ParallelFor::forEachIndex(folders.size() + 1, documentThreads + 1, [&](qsizetype job) {
        if (job == 0) {
            makeFolders();
            return;
        }
        const qsizetype folder = job - 1;
        {
            std::unique_lock<std::mutex> lock(making.mutex);
            making.told.wait(lock, [&] { return making.foldersReady > folder; });
        }
        FolderWork work;
        for (const qsizetype index : folders.at(folder)) {
            {
                const std::lock_guard<std::mutex> lock(asking);
                if (stopped || (cancelled && cancelled())) {
                    stopped = true;
                    stopping = true;
                    break;
                }
                if (progress)
                    progress(0.9 * double(visited++) / double(std::max<qsizetype>(plan.documents.size(), 1)));
            }
            carryOutDocument(plan, plan.documents.at(index), paths[size_t(index)], snapshots, works[size_t(index)],
                             work);
        }
        // What was staged goes in, stopped or not.
        AtomicFile::Batch part = std::move(work.snapshots);
        const qsizetype snapshotsStaged = part.size();
        part.follow(std::move(work.files));
        {
            const std::lock_guard<std::mutex> lock(making.mutex);
            if (!making.storeFlushed) {
                making.waiting.push_back({folder, std::move(part), snapshotsStaged});
                return;
            }
        }
        handOver(folder, std::move(part), snapshotsStaged);
    });
    outcome.cancelled = stopped;
    std::vector<qsizetype> folderOf(size_t(plan.documents.size()));
    for (qsizetype folder = 0; folder < folders.size(); ++folder)
        for (const qsizetype index : folders.at(folder))
            folderOf[size_t(index)] = folder;
    struct Done {
        Change change;
        qsizetype entry = -1; // the file's staged write; -1 for an open document
        qsizetype matches = 0;
        Applied applied;
    };
    QList<Done> done;
    for (qsizetype index = 0; index < plan.documents.size(); ++index) {
        DocumentWork &work = works[size_t(index)];
        if (!work.visited)
            continue;
        const Plan::Document &document = plan.documents.at(index);
        if (document.openText) {
            if (work.change)
                done.append({std::move(*work.change), -1, 0, {}});
            outcome.report.replaced += work.applied.replaced;
            outcome.report.skipped += work.applied.skipped;
            continue;
        }
        if (work.change) {
            done.append({std::move(*work.change), filesStart[folderOf[size_t(index)]] + work.entry,
                         document.matches.size(), work.applied});
            continue;
        }
        if (work.result.failed()) {
            outcome.report.skipped += document.matches.size();
            outcome.report.failures.append(work.result.message);
            continue;
        }
        outcome.report.replaced += work.applied.replaced;
        outcome.report.skipped += work.applied.skipped;
    }
    const QStringList failures = stream.finish();
    for (Done &document : done) {
        if (document.entry >= 0) {
            if (const QString failure = failures.value(document.entry); !failure.isEmpty()) {
                outcome.report.skipped += document.matches;
                outcome.report.failures.append(failure);
                continue;
            }
            ++outcome.report.documentsChanged;
            outcome.report.replaced += document.applied.replaced;
            outcome.report.skipped += document.applied.skipped;
            document.change.written = OwnFileWrites::stateOf(document.change.path);
        }
        outcome.changes.append(std::move(document.change));
    }
    // A folder made for a document that did not change is taken away again.
    if (keepsSnapshots) {
        IdSet changed;
        for (const Change &change : std::as_const(outcome.changes))
            changed.insert(change.id);
        for (qsizetype index = 0; index < plan.documents.size(); ++index) {
            if (folderMade[size_t(index)] && !changed.contains(plan.documents.at(index).id))
                snapshots.removeFolderIfEmpty(plan.documents.at(index).id);
        }
    }
    if (progress)
        progress(1.0);
    return outcome;
}

void finishReplace(ProjectModel &model, Outcome &outcome)
{
    QList<Change> kept;
    for (const Change &change : std::as_const(outcome.changes)) {
        if (!change.open) {
            // The file changed under the model: what it knew of it goes,
            // but for its words, counted as it was written.
            model.forgetItemCaches(change.id, change.wordsAfter);
            if (change.written)
                OwnFileWrites::of(model).note(change.path, *change.written);
            kept.append(change);
            continue;
        }
        // The open document is set only if it still holds the text the
        // replace was worked out on.
        if (model.documents().text(change.id) == change.textBefore) {
            model.setDocumentText(change.textAfter, change.id);
            // Written now, as the replace wrote the closed files: when it is
            // done, no file of the project holds the old text any more.
            model.documents().saveNow(change.id);
            ++outcome.report.documentsChanged;
            kept.append(change);
        }
    }
    outcome.changes = kept;
    if (!outcome.changes.isEmpty())
        takeWriteEchoes(model);
    if (outcome.report.replaced > 0) {
        model.editTicker().bump();
        // Side-file comments follow their passages, or lose them.
        for (const Change &change : std::as_const(outcome.changes))
            ProjectReview::of(model).comments().reanchorSidecarComments(change.id);
    }
}

void takeWriteEchoes(ProjectModel &model)
{
    if (FolderWatcher *watcher = ProjectWatchSession::of(model).watchers().folderWatcher())
        watcher->flush();
}

Report replaceInProject(ProjectModel &model, const QList<ReplaceMatch> &matches, const QString &replacement)
{
    Outcome outcome = carryOut(planReplace(model, matches, replacement));
    finishReplace(model, outcome);
    return outcome.report;
}

} // namespace ProjectReplace
} // namespace velto
