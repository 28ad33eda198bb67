#include "app/model/links/LinkRewriting.h"

#include "VeltoCore/foundation/Regex.h"
#include "app/model/links/WikiLinkResolver.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/TextFileWriters.h"

#include <algorithm>

namespace velto::LinkRewriting {

namespace {

const QString linkNeedle = QStringLiteral("[[");
const QString linkSymbol = QStringLiteral("link");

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

void finish(ProjectModel &model, const Outcome &outcome, const QString &notice)
{
    if (outcome.changed) {
        model.editTicker().bump();
        model.showNotice(notice, linkSymbol);
    }
    if (!outcome.failures.isEmpty())
        model.presentError(QStringLiteral("Some links could not be updated. ") + outcome.failures.join(u' '));
}

} // namespace

Outcome rewriteLinksInFiles(ProjectModel &model, const QString &needle, const Transform &transform)
{
    Outcome outcome;
    for (const auto &entry : model.root().flattened(0)) {
        const BinderItem &item = entry.first;
        if (item.isFolder || item.isResource)
            continue;
        if (const std::optional<QString> open = model.documents().text(item.id)) {
            if (!needle.isEmpty() && !open->contains(needle))
                continue;
            if (const std::optional<QString> rewritten = transform(*open)) {
                model.setDocumentText(*rewritten, item.id);
                outcome.changed = true;
            }
            continue;
        }
        const QString path = model.fileURL(item);
        if (path.isEmpty())
            continue;
        // A first read without the lock passes over the many files the
        // transform leaves alone; the rewrite reads again under the lock.
        const std::optional<QString> text = readTextFile(path);
        if (!text || (!needle.isEmpty() && !text->contains(needle)) || !transform(*text))
            continue;
        const RewriteResult result = rewriteTextFile(path, [&](const QString &current) -> std::optional<QString> {
            if (!needle.isEmpty() && !current.contains(needle))
                return std::nullopt;
            return transform(current);
        });
        if (result.written())
            outcome.changed = true;
        else if (result.failed())
            outcome.failures.append(result.message);
    }
    return outcome;
}

std::optional<QString> renameWikiLinks(const QString &text, const QString &oldTitle, const QString &newTitle)
{
    return rewriteEachLink(text, [&](const QString &target) -> std::optional<QString> {
        QStringList components = target.split(u'/');
        bool replaced = false;
        for (QString &component : components) {
            if (WikiLinkResolver::titlesEqual(WikiLinkResolver::trimSpacesAndTabs(component), oldTitle)) {
                component = newTitle;
                replaced = true;
            }
        }
        return replaced ? std::optional(components.join(u'/')) : std::nullopt;
    });
}

void rewriteLinksAfterRename(ProjectModel &model, const QString &oldTitle, const QString &newTitle)
{
    const QString old = WikiLinkResolver::trimSpacesAndTabs(oldTitle);
    if (old.isEmpty() || WikiLinkResolver::titlesEqual(old, newTitle))
        return;
    const WikiLinkResolver resolver(model.root());
    for (const auto &entry : model.root().flattened(0)) {
        const BinderItem &item = entry.first;
        // Links naming the old title still designate this item.
        if (!item.isResource && resolver.isLive(item.id) && WikiLinkResolver::titlesEqual(item.title, old))
            return;
    }
    const Outcome outcome = rewriteLinksInFiles(
        model, linkNeedle, [&](const QString &text) { return renameWikiLinks(text, old, newTitle); });
    finish(model, outcome, QStringLiteral("Updated links to “%1”").arg(newTitle));
}

std::optional<QString> movedLinkTarget(ProjectModel &model, const WikiLinkResolver &resolver, const QString &target,
                                       const QSet<QString> &movedTitles, const QList<BinderItem> &moved)
{
    const QStringList components = WikiLinkResolver::trimmedComponents(target);
    if (components.size() < 2)
        return std::nullopt; // a bare title resolves wherever the document goes
    const QString &last = components.last();
    if (last.isEmpty() || !movedTitles.contains(last.toLower()))
        return std::nullopt;
    if (resolver.resolve(target))
        return std::nullopt;
    const auto document = std::find_if(moved.cbegin(), moved.cend(), [&](const BinderItem &item) {
        return WikiLinkResolver::titlesEqual(item.title, last);
    });
    if (document == moved.cend())
        return std::nullopt;
    if (resolver.liveDocumentCount(last) > 1) {
        const std::optional<ItemLocation> location = model.locateItem(document->id);
        if (!location || location->parentID == model.root().id)
            return document->title;
        const std::optional<BinderItem> parent = model.itemWithID(location->parentID);
        if (!parent)
            return document->title;
        return parent->title + u'/' + document->title;
    }
    return document->title;
}

std::optional<QString> relinkMovedWikiLinks(ProjectModel &model, const WikiLinkResolver &resolver,
                                            const QString &text, const QSet<QString> &movedTitles,
                                            const QList<BinderItem> &moved)
{
    return rewriteEachLink(text, [&](const QString &target) {
        return movedLinkTarget(model, resolver, target, movedTitles, moved);
    });
}

void rewriteLinksAfterMove(ProjectModel &model, const QUuid &id)
{
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (!item || model.isInTrash(id))
        return;
    QList<BinderItem> moved;
    QSet<QString> titles;
    for (const auto &entry : item->flattened(1)) {
        const BinderItem &document = entry.first;
        if (document.isFolder || document.isResource)
            continue;
        moved.append(document);
        titles.insert(document.title.toLower());
    }
    if (moved.isEmpty())
        return;
    const WikiLinkResolver resolver(model.root());
    const Outcome outcome = rewriteLinksInFiles(model, linkNeedle, [&](const QString &text) {
        return relinkMovedWikiLinks(model, resolver, text, titles, moved);
    });
    finish(model, outcome, QStringLiteral("Updated links to moved notes"));
}

} // namespace velto::LinkRewriting
