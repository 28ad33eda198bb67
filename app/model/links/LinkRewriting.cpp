#include "app/model/links/LinkRewriting.h"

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
#include <memory>
#include <mutex>
#include <optional>

namespace velto::LinkRewriting {

namespace {

const QString linkNeedle = QStringLiteral("[[");
const QString linkSymbol = QStringLiteral("link");

int pendingCount = 0; // main thread only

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

// Files the queue could not read: those whose item's file moved meanwhile
// (the folder layout follows renames and moves) are done at their new place.
void retryMoved(ProjectModel &model, const QList<ClosedFile> &files, const QString &needle,
                const Transform &transform, Outcome &outcome)
{
    if (files.isEmpty())
        return;
    // The files' items, found in one walk of the binder (the last of an
    // identifier's copies, as a lookup finds it). An item still under the
    // name its file was looked for by was not moved, only missing, and has
    // nothing to retry unless its document is open: only the others are
    // kept, and only a moved one is copied (a binder of 100,000 sent
    // without its files would have each looked up and copied here).
    IdTable<const ClosedFile *> byID;
    byID.reserve(files.size());
    for (const ClosedFile &file : files)
        byID.insert(file.id, &file);
    IdTable<std::optional<BinderItem>> retried;
    model.root().forEachDescendant([&](const BinderItem &item) {
        const auto file = byID.constFind(item.id);
        if (file == byID.cend())
            return;
        const ClosedFile &looked = **file;
        const bool sameName =
            !looked.fileName.isEmpty() && item.fileName == looked.fileName && item.isResource == looked.isResource;
        if (!sameName)
            retried.insert(item.id, item);
        else if (model.documents().text(item.id))
            retried.insert(item.id, std::nullopt);
        else
            retried.remove(item.id); // a later copy wins
    });
    if (retried.isEmpty())
        return;
    for (const ClosedFile &file : files) {
        const auto entry = retried.constFind(file.id);
        if (entry == retried.cend())
            continue;
        if (const std::optional<QString> open = model.documents().text(file.id)) {
            outcome.changed = rewriteOpen(model, file.id, *open, needle, transform) || outcome.changed;
            continue;
        }
        const std::optional<BinderItem> &item = *entry;
        if (!item)
            continue;
        const QString path = model.fileURL(*item);
        if (path.isEmpty() || path == file.path)
            continue;
        FileResults results;
        rewriteFile({file.id, path, QString(), false}, needle, transform, results);
        outcome.changed = outcome.changed || results.changed;
        outcome.failures += results.failures;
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
            weak->presentError(QStringLiteral("Some links could not be updated. ") + outcome.failures.join(u' '));
    };
}

} // namespace

void rewriteLinksInFiles(ProjectModel &model, const QString &needle, const Transform &transform,
                         const std::function<void(const Outcome &)> &finished)
{
    Outcome opened;
    QList<ClosedFile> closed;
    // A project's closed documents are found by their names on the queue's
    // thread: confining a hundred thousand paths held the window seconds.
    const QString projectFolder = model.projectURL();
    const BinderItem root = model.root();
    root.forEachDescendant([&](const BinderItem &item) {
        if (item.isFolder || item.isResource)
            return;
        if (const std::optional<QString> open = model.documents().text(item.id)) {
            opened.changed = rewriteOpen(model, item.id, *open, needle, transform) || opened.changed;
            return;
        }
        if (!item.fileName || item.fileName->isEmpty())
            return;
        // An open document keeps the file it was found at: the model knows it.
        if (!projectFolder.isEmpty() && !model.documents().isOpen(item.id))
            closed.append({item.id, QString(), *item.fileName, item.isResource});
        else if (const QString path = model.fileURL(item); !path.isEmpty())
            closed.append({item.id, path, QString(), false});
    });

    ++pendingCount;
    QPointer<ProjectModel> weak(&model);
    const quint64 generation = model.projectOpenGeneration();
    rewriteQueue().start([weak, generation, closed, projectFolder, needle, transform, finished, opened] {
        auto results = std::make_shared<FileResults>();
        for (ClosedFile file : closed) {
            if (file.path.isEmpty())
                file.path = ProjectPaths::documentFile(projectFolder, file.fileName, file.isResource);
            if (!file.path.isEmpty())
                rewriteFile(file, needle, transform, *results);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, generation, results, needle, transform, finished, opened] {
                --pendingCount;
                if (!weak || weak->projectOpenGeneration() != generation)
                    return;
                Outcome outcome = opened;
                outcome.changed = outcome.changed || results->changed;
                outcome.failures += results->failures;
                retryMoved(*weak, results->unreadable, needle, transform, outcome);
                if (finished)
                    finished(outcome);
            },
            Qt::QueuedConnection);
    });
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
    // Links naming the old title still designate an item that keeps it.
    // Such items are few: the titles are compared in a walk without copies,
    // and only when one matches is the binder indexed to ask whether it is
    // outside the Trash.
    bool titleKept = false;
    model.root().forEachDescendant([&](const BinderItem &item) {
        titleKept = titleKept || (!item.isResource && WikiLinkResolver::titlesEqual(item.title, old));
    });
    if (titleKept) {
        const WikiLinkResolver resolver(model.root());
        for (const auto &entry : model.root().flattened(0)) {
            const BinderItem &item = entry.first;
            if (!item.isResource && resolver.isLive(item.id) && WikiLinkResolver::titlesEqual(item.title, old))
                return;
        }
    }
    rewriteLinksInFiles(
        model, linkNeedle, [old, newTitle](const QString &text) { return renameWikiLinks(text, old, newTitle); },
        reporter(model, QStringLiteral("Updated links to %1").arg(Unicode::quotedName(newTitle))));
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
        reporter(model, QStringLiteral("Updated links to moved notes")));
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
