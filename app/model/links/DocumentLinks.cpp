/*
 * Answers link questions by searching document texts for file paths and wiki-link targets, with no
 * index kept here between calls. Forward links check one text against the targets of the whole
 * binder. Backlinks and title mentions go the other way and load the texts of other live documents
 * in binder order, so their cost grows with the project. Both directions depend on the same path
 * form and the same resolver rules. Only linkFirstMention changes a text, which it hands back to
 * the model.
 */
#include "app/model/links/DocumentLinks.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/OutlineText.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/links/WikiLinkResolver.h"
#include "app/model/project/ProjectModel.h"

#include <QSet>
#include <QUrl>

namespace velto::DocumentLinks {

namespace {

constexpr int maxMentions = 20;
constexpr int minimumMentionLength = 3;

bool isDocument(const BinderItem &item)
{
    return !item.isFolder && !item.isResource;
}

QList<BinderItem> flattenedBinder(const ProjectModel &model)
{
    QList<BinderItem> items;
    for (const auto &entry : model.root().flattened(0))
        items.append(entry.first);
    return items;
}

// Keeps the order of the ids and drops an id the model has no item for, so the result can be
// shorter than the input.
QList<BinderItem> itemsFor(ProjectModel &model, const QList<QUuid> &ids)
{
    QList<BinderItem> items;
    for (const QUuid &id : ids) {
        if (const auto item = model.itemWithID(id))
            items.append(*item);
    }
    return items;
}

} // namespace

QString relativePath(const ProjectModel &model, const BinderItem &item)
{
    // An item without a file yields an empty path. A name with a slash counts as relative to the
    // project already; with the draft folder "Draft", a bare "a.md" becomes "Draft/a.md".
    if (!item.fileName)
        return QString();
    const QString &name = *item.fileName;
    return name.contains(u'/') ? name : model.draftFolderName() + u'/' + name;
}

// The result is pure ASCII, so reading it as Latin-1 loses nothing: "Draft/My (1).md" becomes
// "Draft/My%20%281%29.md".
QString encodedPath(const QString &relativePath)
{
    // The path characters a URL leaves as they are, except "(" and ")",
    // which Markdown link targets must not hold bare.
    return QString::fromLatin1(QUrl::toPercentEncoding(relativePath, "/!$&'*+,;=:@"));
}

std::optional<QUuid> resolveWikiLink(ProjectModel &model, const QString &target)
{
    return WikiLinkResolver(model.root()).resolve(target);
}

QList<BinderItem> linkedDocuments(ProjectModel &model, const QUuid &id)
{
    const auto document = model.itemWithID(id);
    if (!document || document->isFolder)
        return {};
    const QString text = model.loadDocumentText(id);
    if (text.isEmpty())
        return {};
    return itemsFor(model, linkedIDs(LinkTargets(model.root(), model.draftFolderName()), id, text));
}

// The resolver is initialised before the body runs, which the loop needs to ask which items are
// live. Resources with a file are kept, since a text can link to them by path. The encoded form is
// worked out here once, so matching many texts does not repeat it.
LinkTargets::LinkTargets(const BinderItem &root, const QString &draftFolderName) : resolver(root)
{
    for (const auto &entry : root.flattened(0)) {
        const BinderItem &item = entry.first;
        if (item.isFolder || !item.fileName || !resolver.isLive(item.id))
            continue;
        const QString &name = *item.fileName;
        // Must build the same path as relativePath, which needs a model that is not at hand here.
        // If the two differed, linkedIDs and backlinks would disagree about the same link.
        const QString path = name.contains(u'/') ? name : draftFolderName + u'/' + name;
        paths.append({item.id, path, encodedPath(path)});
    }
}

QList<QUuid> linkedIDs(const LinkTargets &targets, const QUuid &id, const QString &text)
{
    if (text.isEmpty())
        return {};
    QList<QUuid> taken;
    IdSet seen;
    // Every path holds a "/" (a file's folder, at least the draft folder),
    // encoded or not: a text without one links to no path.
    const bool mayHoldPaths = text.contains(u'/');
    for (const LinkTargets::Path &path : targets.paths) {
        if (!mayHoldPaths)
            break;
        // The seen set is shared with the wiki-link loop below: a document linked both by path and
        // by title is listed once, at its place among the paths. A link to the document itself is
        // dropped.
        if (path.id == id || seen.contains(path.id))
            continue;
        if (text.contains(path.path) || text.contains(path.encoded)) {
            taken.append(path.id);
            seen.insert(path.id);
        }
    }
    // The plain search spares texts without wiki links the cost of the regular expression.
    if (text.contains(QLatin1String("[["))) {
        for (const RegexMatch &match : WikiLinkResolver::pattern().allMatches(text)) {
            const auto target = targets.resolver.resolve(match.captured(1));
            if (!target || *target == id || seen.contains(*target))
                continue;
            taken.append(*target);
            seen.insert(*target);
        }
    }
    return taken;
}

QList<BinderItem> backlinks(ProjectModel &model, const QUuid &id)
{
    const auto document = model.itemWithID(id);
    if (!document)
        return {};
    QStringList needles;
    if (document->fileName) {
        const QString path = relativePath(model, *document);
        needles.append(path);
        // The encoded spelling is added only when it differs: "Draft/a.md" gives one needle,
        // "Draft/my a.md" gives two.
        if (const QString encoded = encodedPath(path); encoded != path)
            needles.append(encoded);
    }
    // A folder or resource can still be found by its path, but wiki links are not checked for it.
    const bool wikiLinksCount = isDocument(*document);
    const WikiLinkResolver resolver(model.root());
    QList<BinderItem> found;
    for (const BinderItem &item : flattenedBinder(model)) {
        if (!isDocument(item) || item.id == id || !resolver.isLive(item.id))
            continue;
        const QString text = model.loadDocumentText(item.id);
        if (text.isEmpty())
            continue;
        bool links = false;
        for (const QString &needle : std::as_const(needles))
            links = links || text.contains(needle);
        if (!links && wikiLinksCount && text.contains(QLatin1String("[["))) {
            for (const RegexMatch &match : WikiLinkResolver::pattern().allMatches(text)) {
                const QString target = match.captured(1);
                // Comparing the last segment with the title is a cheap filter: "Part/ Moon" is
                // reduced to "Moon". The full resolve must still follow, because documents can
                // share a title and the link may lead to another of them.
                const QString last = OutlineText::trimmedSpacesAndTabs(target.section(u'/', -1)).toString();
                if (!WikiLinkResolver::titlesEqual(last, document->title))
                    continue;
                if (resolver.resolve(target) == id) {
                    links = true;
                    break;
                }
            }
        }
        if (links)
            found.append(item);
    }
    return found;
}

std::optional<qsizetype> firstPlainMention(const QString &text, const QString &title)
{
    // An empty title matches at any position, and inside an open link the search below would never
    // advance past it.
    if (title.isEmpty())
        return std::nullopt;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(title, from, Qt::CaseInsensitive);
        if (at < 0)
            return std::nullopt;
        const QStringView before = QStringView(text).left(at);
        // Only the nearest "[[" before the occurrence matters, and a "]]" after it closes that
        // link. With the title "Moon", the text "[[Moon]] and moon" has its first match at 2
        // skipped, and 13 is returned.
        const qsizetype open = before.lastIndexOf(QLatin1String("[["));
        const bool insideLink = open >= 0 && !before.mid(open).contains(QLatin1String("]]"));
        if (!insideLink)
            return at;
        from = at + title.size();
    }
}

QList<BinderItem> titleMentions(ProjectModel &model, const QUuid &id)
{
    const auto document = model.itemWithID(id);
    if (!document || !isDocument(*document))
        return {};
    const QString &title = document->title;
    // The length is counted in graphemes, so a letter built from a base and a combining accent
    // counts as one character, not two.
    if (Unicode::graphemeCount(title) < minimumMentionLength || title == QLatin1String("Untitled"))
        return {};
    const WikiLinkResolver resolver(model.root());
    QList<BinderItem> found;
    for (const BinderItem &item : flattenedBinder(model)) {
        // Items for which isBib() or isMetadata() holds are passed over here, though backlinks
        // does search them.
        if (!isDocument(item) || item.id == id || !resolver.isLive(item.id) || item.isBib() || item.isMetadata())
            continue;
        const QString text = model.loadDocumentText(item.id);
        if (text.isEmpty() || !firstPlainMention(text, title))
            continue;
        found.append(item);
        if (found.size() == maxMentions)
            break;
    }
    return found;
}

QList<BinderItem> boardReferences(ProjectModel &model, const QUuid &id)
{
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (!item || !item->isResource || !item->fileName || item->fileName->isEmpty())
        return {};
    const BoardSidecar::BoardMap &boards = ProjectBoardSession::of(model).boards().boardItems();
    QList<BinderItem> owners;
    for (auto board = boards.cbegin(); board != boards.cend(); ++board) {
        const bool shows = std::any_of(board.value().cbegin(), board.value().cend(), [&](const BoardItem &object) {
            return object.fileName && *object.fileName == *item->fileName;
        });
        if (!shows)
            continue;
        // The root is recognised by its id and taken straight from the model; other owners go
        // through the lookup, and a board whose owner is not found is left out.
        if (board.key() == model.root().id)
            owners.append(model.root());
        else if (const std::optional<BinderItem> owner = model.itemWithID(board.key()))
            owners.append(*owner);
    }
    // Titles are compared by code unit, so "Z" comes before "a". Owners with equal titles keep the
    // order of the board map.
    std::stable_sort(owners.begin(), owners.end(),
                     [](const BinderItem &a, const BinderItem &b) { return a.title < b.title; });
    return owners;
}

void linkFirstMention(ProjectModel &model, const QUuid &target, const QUuid &source)
{
    const auto document = model.itemWithID(target);
    if (!document)
        return;
    const QString text = model.loadDocumentText(source);
    const auto at = firstPlainMention(text, document->title);
    if (!at)
        return;
    QString linked = text;
    // The mention was found ignoring case, but the stored title replaces it: with the title
    // "Moon", "the moon rose" becomes "the [[Moon]] rose".
    linked.replace(*at, document->title.size(), QStringLiteral("[[") + document->title + QStringLiteral("]]"));
    model.setDocumentText(linked, source);
}

} // namespace velto::DocumentLinks
