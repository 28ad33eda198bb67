#include "app/model/links/LinkRewriting.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/model/OutlineText.h"
#include "app/model/links/WikiLinkResolver.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/TextFileWriters.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace velto::LinkRewriting {

namespace {

const QString linkNeedle = QStringLiteral("[[");
const QString linkSymbol = QStringLiteral("link");

// An edit's follow-up, in edit order: one whose files are retried waits for
// the retry, and those after it wait too, so that the last notice is the
// last edit's. Main thread only.
struct FollowUp {
    QPointer<ProjectModel> model;
    quint64 generation = 0;
    std::function<void(const Outcome &)> finished;
    bool done = false;
    std::optional<Outcome> outcome; // nothing when the edit changed nothing to report
    // What the edit does to a text, and whether it has done it to the open
    // documents: an earlier edit's retry that changes one afterwards does
    // it again, so the document ends as the edits in their order leave it.
    QString needle;
    Transform transform;
    bool openDocumentsDone = false;
};
std::deque<std::shared_ptr<FollowUp>> followUps;

int pendingCount = 0; // main thread only

void complete(const std::shared_ptr<FollowUp> &followUp, std::optional<Outcome> outcome)
{
    followUp->done = true;
    followUp->outcome = std::move(outcome);
    while (!followUps.empty() && followUps.front()->done) {
        const std::shared_ptr<FollowUp> next = followUps.front();
        followUps.pop_front();
        --pendingCount;
        if (next->outcome && next->finished && next->model
            && next->model->projectOpenGeneration() == next->generation)
            next->finished(*next->outcome);
    }
}

// Edits in the order they were made, numbered on the main thread.
quint64 lastSequence = 0;

// One queue, one thread: the files of successive edits are rewritten in the
// order the edits were made.
QThreadPool &rewriteQueue()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

// A closed document's file; found from its name on the queue's thread when
// `path` is empty.
struct ClosedFile {
    QUuid id;
    QString path;
    QString fileName;
    bool isResource = false;
};

struct FileResults {
    bool changed = false;
    QStringList failures;
    QList<ClosedFile> unreadable; // missing, or moved away meanwhile
};

// Rewrites one closed file; a first read without the lock passes over the
// many files the transform leaves alone, the rewrite reads again under it.
void rewriteFile(const ClosedFile &file, const QString &needle, const Transform &transform, FileResults &results)
{
    const std::optional<QString> text = readTextFile(file.path);
    if (!text) {
        results.unreadable.append(file);
        return;
    }
    if ((!needle.isEmpty() && !text->contains(needle)) || !transform(*text))
        return;
    const RewriteResult result = rewriteTextFile(file.path, [&](const QString &current) -> std::optional<QString> {
        if (!needle.isEmpty() && !current.contains(needle))
            return std::nullopt;
        return transform(current);
    });
    if (result.written())
        results.changed = true;
    else if (result.outcome == RewriteOutcome::NotReadable)
        results.unreadable.append(file);
    else if (result.failed())
        results.failures.append(result.message);
}

// The open document's text changes through the model.
bool rewriteOpen(ProjectModel &model, const QUuid &id, const QString &text, const QString &needle,
                 const Transform &transform)
{
    if (!needle.isEmpty() && !text.contains(needle))
        return false;
    const std::optional<QString> rewritten = transform(text);
    if (!rewritten)
        return false;
    model.setDocumentText(*rewritten, id);
    return true;
}

// One edit's rewrite as it goes from the main thread to the queue and back.
// The binder copies and the lists of files are dropped on the queue too:
// freeing a hundred thousand of them held the window.
struct Rewrite {
    quint64 sequence = 0;
    BinderItem root; // the binder at the edit, shared with the model's until it changes
    QString projectFolder;
    QString needle;
    Transform transform;
    // Asked on the queue, over `root`, before anything changes.
    std::function<bool(const BinderItem &)> proceed;
    IdSet openIDs;     // open documents: they change in memory, their files are theirs
    QList<QUuid> inMemory;   // open documents that change once `proceed` agreed
    QList<ClosedFile> known; // files the main thread found (an open document without text, a single file)
    bool skipped = false;
    FileResults results;

    // The retry of the files the queue could not read, over the binder as
    // it was when the first pass came back.
    BinderItem current;
    IdSet openNow;
    QList<ClosedFile> closedMeanwhile; // open at the edit, closed before it could change in memory
    QList<QUuid> nowOpen;              // to change in memory after the retry
    FileResults retried;
};

// The first passes the queue has made, in edit order, each until its
// rewrite is dropped. A retry comes after the first passes of the edits
// made after its own (they were queued before it): a file it rewrites at
// last has those edits done to it again, or a rename made meanwhile would
// be undone in it. Queue thread only.
struct PassMade {
    quint64 sequence;
    QString needle;
    Transform transform;
};
std::deque<PassMade> passesMade;

void dropOnQueue(std::shared_ptr<Rewrite> rewrite)
{
    rewriteQueue().start([rewrite = std::move(rewrite)] {
        const quint64 sequence = rewrite->sequence;
        std::erase_if(passesMade, [sequence](const PassMade &pass) { return pass.sequence == sequence; });
    });
}

// A file an edit's retry rewrote, then the edits after it that the queue
// has done already.
void retryFile(const Rewrite &rewrite, const ClosedFile &file, FileResults &results)
{
    FileResults again;
    rewriteFile(file, rewrite.needle, rewrite.transform, again);
    for (const PassMade &later : passesMade) {
        if (later.sequence > rewrite.sequence)
            rewriteFile(file, later.needle, later.transform, again);
    }
    results.changed = results.changed || again.changed;
    results.failures += again.failures;
}

// The first pass, on the queue: every binder document not open is looked
// for by its name, in binder order.
void rewriteClosedFiles(Rewrite &rewrite)
{
    if (rewrite.proceed && !rewrite.proceed(rewrite.root)) {
        rewrite.skipped = true;
        return;
    }
    passesMade.push_back({rewrite.sequence, rewrite.needle, rewrite.transform});
    for (const ClosedFile &file : std::as_const(rewrite.known))
        rewriteFile(file, rewrite.needle, rewrite.transform, rewrite.results);
    if (rewrite.projectFolder.isEmpty())
        return;
    rewrite.root.forEachDescendant([&](const BinderItem &item) {
        if (item.isFolder || item.isResource || !item.fileName || item.fileName->isEmpty()
            || rewrite.openIDs.contains(item.id))
            return;
        const ClosedFile file{item.id, ProjectPaths::documentFile(rewrite.projectFolder, *item.fileName, false),
                              *item.fileName, false};
        if (!file.path.isEmpty())
            rewriteFile(file, rewrite.needle, rewrite.transform, rewrite.results);
    });
}

// The retry, on the queue: files whose item's file moved meanwhile (the
// folder layout follows renames and moves) are done at their new place;
// those whose document opened meanwhile change in memory afterwards.
void retryMoved(Rewrite &rewrite)
{
    FileResults &results = rewrite.retried;
    for (const ClosedFile &file : std::as_const(rewrite.closedMeanwhile))
        retryFile(rewrite, file, results);
    const QList<ClosedFile> &files = rewrite.results.unreadable;
    if (files.isEmpty())
        return;
    // The files' items, found in one walk of the binder (the last of an
    // identifier's copies, as a lookup finds it). An item still under the
    // name its file was looked for by was not moved, only missing, and has
    // nothing to retry unless its document is open.
    IdTable<const ClosedFile *> byID;
    byID.reserve(files.size());
    for (const ClosedFile &file : files)
        byID.insert(file.id, &file);
    IdTable<std::optional<BinderItem>> retried;
    rewrite.current.forEachDescendant([&](const BinderItem &item) {
        const auto file = byID.constFind(item.id);
        if (file == byID.cend())
            return;
        const ClosedFile &looked = **file;
        const bool sameName =
            !looked.fileName.isEmpty() && item.fileName == looked.fileName && item.isResource == looked.isResource;
        if (!sameName)
            retried.insert(item.id, item);
        else if (rewrite.openNow.contains(item.id))
            retried.insert(item.id, std::nullopt);
        else
            retried.remove(item.id); // a later copy wins
    });
    for (const ClosedFile &file : files) {
        const auto entry = retried.constFind(file.id);
        if (entry == retried.cend())
            continue;
        if (rewrite.openNow.contains(file.id)) {
            rewrite.nowOpen.append(file.id);
            continue;
        }
        const std::optional<BinderItem> &item = *entry;
        if (!item || !item->fileName || item->fileName->isEmpty() || rewrite.projectFolder.isEmpty())
            continue;
        const QString path = ProjectPaths::documentFile(rewrite.projectFolder, *item->fileName, item->isResource);
        if (path.isEmpty() || path == file.path)
            continue;
        retryFile(rewrite, {file.id, path, QString(), false}, results);
    }
}

// Rewrites the wiki links of `text` from the last to the first, so that the
// ranges still to visit stay where they were.
std::optional<QString> rewriteEachLink(const QString &text,
                                       const std::function<std::optional<QString>(const QString &)> &newTarget)
{
    const QList<RegexMatch> matches = WikiLinkResolver::pattern().allMatches(text);
    if (matches.isEmpty())
        return std::nullopt;
    QString result = text;
    bool changed = false;
    for (auto it = matches.crbegin(); it != matches.crend(); ++it) {
        const std::optional<QString> target = newTarget(it->captured(1));
        if (!target)
            continue;
        const TextRange range = it->range();
        result.replace(range.location, range.length, QStringLiteral("[[") + *target + QStringLiteral("]]"));
        changed = true;
    }
    return changed ? std::optional(result) : std::nullopt;
}

std::function<void(const Outcome &)> reporter(ProjectModel &model, const QString &notice)
{
    QPointer<ProjectModel> weak(&model);
    return [weak, notice](const Outcome &outcome) {
        if (!weak)
            return;
        if (outcome.changed) {
            weak->editTicker().bump();
            weak->showNotice(notice, linkSymbol);
        }
        if (!outcome.failures.isEmpty())
            weak->presentError(QCoreApplication::translate("LinkRewriting", "Some links could not be updated. %1").arg(outcome.failures.join(u' ')));
    };
}

} // namespace

namespace {

using Then = void (*)(std::shared_ptr<FollowUp>, std::shared_ptr<Rewrite>, Outcome);

// Runs `step` on the queue, then `then` on the main thread. The lambdas hand
// their captures on instead of copying them: the rewrite is dropped on the
// queue, the follow-up on the main thread.
void onQueue(std::shared_ptr<FollowUp> followUp, std::shared_ptr<Rewrite> rewrite, Outcome outcome,
             void (*step)(Rewrite &), Then then)
{
    rewriteQueue().start(
        [followUp = std::move(followUp), rewrite = std::move(rewrite), outcome, step, then]() mutable {
            step(*rewrite);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [followUp = std::move(followUp), rewrite = std::move(rewrite), outcome, then]() mutable {
                    then(std::move(followUp), std::move(rewrite), outcome);
                },
                Qt::QueuedConnection);
        });
}

bool stillOpen(const FollowUp &followUp)
{
    return followUp.model && followUp.model->projectOpenGeneration() == followUp.generation;
}

void finishRetry(std::shared_ptr<FollowUp> followUp, std::shared_ptr<Rewrite> rewrite, Outcome outcome)
{
    if (stillOpen(*followUp)) {
        ProjectModel &model = *followUp->model;
        const auto self = std::find(followUps.cbegin(), followUps.cend(), followUp);
        for (const QUuid &id : std::as_const(rewrite->nowOpen)) {
            if (const std::optional<QString> open = model.documents().text(id))
                outcome.changed = rewriteOpen(model, id, *open, rewrite->needle, rewrite->transform) || outcome.changed;
            for (auto later = self == followUps.cend() ? self : std::next(self); later != followUps.cend(); ++later) {
                if (!(*later)->openDocumentsDone)
                    continue;
                if (const std::optional<QString> open = model.documents().text(id))
                    outcome.changed =
                        rewriteOpen(model, id, *open, (*later)->needle, (*later)->transform) || outcome.changed;
            }
        }
        outcome.changed = outcome.changed || rewrite->retried.changed;
        outcome.failures += rewrite->retried.failures;
    }
    dropOnQueue(std::move(rewrite));
    complete(followUp, outcome);
}

// Back on the main thread after the first pass: the open documents held back
// change now, and the files that could not be read are retried on the queue
// when the binder or the open documents changed meanwhile (else a retry
// would find each where it was looked for).
void finishFirstPass(std::shared_ptr<FollowUp> followUp, std::shared_ptr<Rewrite> rewrite, Outcome outcome)
{
    if (!stillOpen(*followUp) || rewrite->skipped) {
        dropOnQueue(std::move(rewrite));
        complete(followUp, std::nullopt);
        return;
    }
    ProjectModel &model = *followUp->model;
    followUp->openDocumentsDone = true;
    for (const QUuid &id : std::as_const(rewrite->inMemory)) {
        if (const std::optional<QString> open = model.documents().text(id)) {
            outcome.changed = rewriteOpen(model, id, *open, rewrite->needle, rewrite->transform) || outcome.changed;
        } else if (const std::optional<BinderItem> item = model.itemWithID(id)) {
            if (const QString path = model.fileURL(*item); !path.isEmpty())
                rewrite->closedMeanwhile.append({id, path, QString(), false});
        }
    }
    outcome.changed = outcome.changed || rewrite->results.changed;
    outcome.failures += rewrite->results.failures;
    const QList<QUuid> openNow = model.documents().openIDs();
    const bool opened = std::any_of(openNow.cbegin(), openNow.cend(),
                                    [&](const QUuid &id) { return !rewrite->openIDs.contains(id); });
    const bool changedMeanwhile = !model.root().children.isSharedWith(rewrite->root.children) || opened;
    if (rewrite->closedMeanwhile.isEmpty() && (rewrite->results.unreadable.isEmpty() || !changedMeanwhile)) {
        dropOnQueue(std::move(rewrite));
        complete(followUp, outcome);
        return;
    }
    rewrite->current = model.root();
    rewrite->openNow = IdSet(openNow.cbegin(), openNow.cend());
    onQueue(std::move(followUp), std::move(rewrite), outcome, retryMoved, finishRetry);
}

// Starts an edit's rewrite. The main thread does only what the open
// documents need, found from the model's list of them; the binder is walked
// on the queue. With `proceed`, the open documents too wait for its answer.
void startRewrite(ProjectModel &model, const QString &needle, const Transform &transform,
                  const std::function<bool(const BinderItem &)> &proceed,
                  const std::function<void(const Outcome &)> &finished)
{
    auto rewrite = std::make_shared<Rewrite>();
    rewrite->sequence = ++lastSequence;
    rewrite->root = model.root();
    rewrite->projectFolder = model.projectURL();
    rewrite->needle = needle;
    rewrite->transform = transform;
    rewrite->proceed = proceed;
    Outcome opened;
    for (const QUuid &id : model.documents().openIDs()) {
        const std::optional<BinderItem> item = model.itemWithID(id);
        if (!item || item->isFolder || item->isResource)
            continue;
        rewrite->openIDs.insert(id);
        if (const std::optional<QString> open = model.documents().text(id)) {
            if (proceed)
                rewrite->inMemory.append(id);
            else
                opened.changed = rewriteOpen(model, id, *open, needle, transform) || opened.changed;
        } else if (const QString path = model.fileURL(*item); !path.isEmpty()) {
            // An open document keeps the file it was found at: the model knows it.
            rewrite->known.append({id, path, QString(), false});
        }
    }
    // Without a project folder (a single file's window, one item) the files
    // are found by the model.
    if (rewrite->projectFolder.isEmpty()) {
        model.root().forEachDescendant([&](const BinderItem &item) {
            if (item.isFolder || item.isResource || rewrite->openIDs.contains(item.id))
                return;
            if (const QString path = model.fileURL(item); !path.isEmpty())
                rewrite->known.append({item.id, path, QString(), false});
        });
    }

    ++pendingCount;
    auto followUp = std::make_shared<FollowUp>();
    followUp->model = &model;
    followUp->generation = model.projectOpenGeneration();
    followUp->finished = finished;
    followUp->needle = needle;
    followUp->transform = transform;
    followUp->openDocumentsDone = !proceed;
    followUps.push_back(followUp);
    onQueue(std::move(followUp), std::move(rewrite), opened, rewriteClosedFiles, finishFirstPass);
}

} // namespace

void rewriteLinksInFiles(ProjectModel &model, const QString &needle, const Transform &transform,
                         const std::function<void(const Outcome &)> &finished)
{
    startRewrite(model, needle, transform, {}, finished);
}

std::optional<QString> renameWikiLinks(const QString &text, const QString &oldTitle, const QString &newTitle)
{
    return rewriteEachLink(text, [&](const QString &target) -> std::optional<QString> {
        QStringList components = target.split(u'/');
        bool replaced = false;
        for (QString &component : components) {
            if (WikiLinkResolver::titlesEqual(OutlineText::trimmedSpacesAndTabs(component).toString(), oldTitle)) {
                component = newTitle;
                replaced = true;
            }
        }
        return replaced ? std::optional(components.join(u'/')) : std::nullopt;
    });
}

void rewriteLinksAfterRename(ProjectModel &model, const QString &oldTitle, const QString &newTitle)
{
    const QString old = OutlineText::trimmedSpacesAndTabs(oldTitle).toString();
    if (old.isEmpty() || WikiLinkResolver::titlesEqual(old, newTitle))
        return;
    // Links naming the old title still designate a live item that keeps
    // it. Asked on the queue, over the binder of 100,000 items: such items
    // are few, so the titles are compared in a walk without copies, and
    // only when one matches is the binder indexed to ask whether it is
    // outside the Trash.
    const auto titleGone = [old](const BinderItem &root) {
        bool titleKept = false;
        root.forEachDescendant([&](const BinderItem &item) {
            titleKept = titleKept || (!item.isResource && WikiLinkResolver::titlesEqual(item.title, old));
        });
        if (!titleKept)
            return true;
        const WikiLinkResolver resolver(root);
        bool liveKept = false;
        root.forEachDescendant([&](const BinderItem &item) {
            liveKept = liveKept
                       || (!item.isResource && WikiLinkResolver::titlesEqual(item.title, old) && resolver.isLive(item.id));
        });
        return !liveKept;
    };
    startRewrite(
        model, linkNeedle, [old, newTitle](const QString &text) { return renameWikiLinks(text, old, newTitle); },
        titleGone,
        reporter(model, QCoreApplication::translate("LinkRewriting", "Updated links to %1").arg(Unicode::quotedName(newTitle))));
}

namespace {

// The moved note a link's target may name: a path whose last component is
// one of their titles (a bare title resolves wherever the note goes). Told
// without the resolver, so that one is made only for such a link.
const MovedDocument *movedNoteNamed(const QString &target, const QList<MovedDocument> &moved, QString *last)
{
    const QStringList components = WikiLinkResolver::trimmedComponents(target);
    if (components.size() < 2 || components.last().isEmpty())
        return nullptr;
    const auto document = std::find_if(moved.cbegin(), moved.cend(), [&](const MovedDocument &item) {
        return WikiLinkResolver::titlesEqual(item.title, components.last());
    });
    if (document == moved.cend())
        return nullptr;
    if (last)
        *last = components.last();
    return &*document;
}

} // namespace

std::optional<QString> movedLinkTarget(const WikiLinkResolver &resolver, const QString &target,
                                       const QList<MovedDocument> &moved)
{
    QString last;
    const MovedDocument *document = movedNoteNamed(target, moved, &last);
    if (!document || resolver.resolve(target))
        return std::nullopt;
    if (resolver.liveDocumentCount(last) > 1 && document->parentTitle)
        return *document->parentTitle + u'/' + document->title;
    return document->title;
}

std::optional<QString> relinkMovedWikiLinks(const WikiLinkResolver &resolver, const QString &text,
                                            const QList<MovedDocument> &moved)
{
    return rewriteEachLink(text, [&](const QString &target) { return movedLinkTarget(resolver, target, moved); });
}

void rewriteLinksAfterMove(ProjectModel &model, const QUuid &id)
{
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (!item || model.isInTrash(id))
        return;
    QList<MovedDocument> moved;
    for (const auto &entry : item->flattened(1)) {
        const BinderItem &document = entry.first;
        if (document.isFolder || document.isResource)
            continue;
        std::optional<QString> parentTitle;
        if (const std::optional<ItemLocation> location = model.locateItem(document.id);
            location && location->parentID != model.root().id) {
            if (const std::optional<BinderItem> parent = model.itemWithID(location->parentID))
                parentTitle = parent->title;
        }
        moved.append({document.title, parentTitle});
    }
    if (moved.isEmpty())
        return;
    // The resolver knows every item of the binder: it is made only when a
    // link that may name a moved note is met, most often on the queue's
    // thread, not by the window for every move or undo.
    struct LazyResolver {
        explicit LazyResolver(BinderItem binder) : root(std::move(binder)) {}
        const WikiLinkResolver &get()
        {
            std::call_once(made, [this] { resolver.emplace(root); });
            return *resolver;
        }
        BinderItem root;
        std::once_flag made;
        std::optional<WikiLinkResolver> resolver;
    };
    auto resolver = std::make_shared<LazyResolver>(model.root());
    rewriteLinksInFiles(
        model, linkNeedle,
        [resolver, moved](const QString &text) {
            return rewriteEachLink(text, [&](const QString &target) -> std::optional<QString> {
                if (!movedNoteNamed(target, moved, nullptr))
                    return std::nullopt;
                return movedLinkTarget(resolver->get(), target, moved);
            });
        },
        reporter(model, QCoreApplication::translate("LinkRewriting", "Updated links to moved notes")));
}

void waitForBackgroundRewrites()
{
    rewriteQueue().waitForDone();
}

int pendingRewrites()
{
    return pendingCount;
}

} // namespace velto::LinkRewriting
