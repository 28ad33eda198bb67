/*
 * Gathers what an index card draws, in three stages. IndexCardContextCache supplies the sets of
 * draft, Trash and periphery items for the children of the shown container; make combines them
 * with the model's cached values into a presentation; IndexCardFace::of joins that with the item's
 * own fields into a value that can be compared. The sets depend on the binder's structure, so the
 * cache keys them on the structure version and the container.
 */
#include "app/board/rules/IndexCardModel.h"

#include "app/model/project/ShownNames.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velto {

namespace {

// Collects everything below the item but not the item itself. The explicit stack keeps deep
// nesting off the call stack; its pointers refer into the item's tree, which must not change
// during the walk.
void addDescendants(const BinderItem &item, IdSet &ids)
{
    std::vector<const BinderItem *> pending;
    for (const BinderItem &child : item.children)
        pending.push_back(&child);
    while (!pending.empty()) {
        const BinderItem *next = pending.back();
        pending.pop_back();
        ids.insert(next->id);
        for (const BinderItem &child : next->children)
            pending.push_back(&child);
    }
}

} // namespace

IndexCardContext IndexCardContext::build(const BinderItem &root)
{
    IndexCardContext context;
    for (const BinderItem &top : root.children) {
        if (top.isPeripheryFolder()) {
            // The folder is skipped with all its contents, so nothing below it counts as draft.
            context.rootPeripheryIDs.insert(top.id);
            continue;
        }
        addDescendants(top, context.draftItemIDs);
    }
    for (const BinderItem &top : root.children) {
        // Matched by exact title, and only the first such folder counts. Its contents are
        // collected in a pass of their own because the loop above may pass over the folder.
        if (top.isFolder && top.title == u"Trash") {
            addDescendants(top, context.trashItemIDs);
            break;
        }
    }
    return context;
}

IndexCardContext IndexCardContext::ofChildren(const BinderItem &root, const BinderItem &container,
                                              const BinderItem *topLevel)
{
    IndexCardContext context;
    if (!topLevel) {
        // The root's own children: none lies inside the draft or the Trash.
        for (const BinderItem &top : container.children) {
            if (top.isPeripheryFolder())
                context.rootPeripheryIDs.insert(top.id);
        }
        return context;
    }
    // All children of the container lie under the same top-level item, so one answer for the draft
    // and one for the Trash hold for each of them. The periphery set stays empty, since none of
    // them is a child of the root.
    const bool inDraft = !topLevel->isPeripheryFolder();
    const auto trash = std::find_if(root.children.cbegin(), root.children.cend(), [](const BinderItem &top) {
        return top.isFolder && top.title == u"Trash";
    });
    // Compared by id with the first Trash folder, so a second folder of that title is treated as
    // build() treats it.
    const bool inTrash = trash != root.children.cend() && trash->id == topLevel->id;
    for (const BinderItem &child : container.children) {
        if (inDraft)
            context.draftItemIDs.insert(child.id);
        if (inTrash)
            context.trashItemIDs.insert(child.id);
    }
    return context;
}

namespace {

// The root's child that holds the item (the item itself when it is one),
// found by climbing the model's index; none when it is not in the binder.
std::optional<BinderItem> topLevelHolder(ProjectModel &model, const QUuid &id)
{
    const BinderItem &root = model.root();
    QUuid at = id;
    // Bounded by the depth of any sane binder; a cycle ends it too.
    for (int depth = 0; depth < 4096; ++depth) {
        const std::optional<ItemLocation> location = model.locateItem(at);
        if (!location)
            return std::nullopt;
        // For a container B inside a top-level folder A, the first step finds parent A and climbs;
        // the second finds the root as parent and returns A.
        if (location->parentID == root.id) {
            // The index's answer is checked against the tree before use, so a position that is out
            // of range or holds another item gives none.
            if (location->index < 0 || location->index >= root.children.size()
                || root.children.at(location->index).id != at)
                return std::nullopt;
            return root.children.at(location->index);
        }
        at = location->parentID;
    }
    return std::nullopt;
}

} // namespace

const IndexCardContext &IndexCardContextCache::context(ProjectModel &model, const BinderItem &container)
{
    // The returned reference points into the cache: the next call that rebuilds replaces what it
    // refers to. A change to the binder that leaves the structure version alone does not cause a
    // rebuild.
    if (m_context && m_structureVersion == model.structureVersion() && m_container == container.id)
        return *m_context;
    const BinderItem &root = model.root();
    if (container.id == root.id) {
        m_context = IndexCardContext::ofChildren(root, root, nullptr);
    } else if (const std::optional<BinderItem> top = topLevelHolder(model, container.id)) {
        m_context = IndexCardContext::ofChildren(root, container, &*top);
    } else {
        // A container the index does not know: the whole binder answers.
        m_context = IndexCardContext::build(root);
    }
    m_structureVersion = model.structureVersion();
    m_container = container.id;
    ++m_builds;
    return *m_context;
}

namespace IndexCardPresentations {

bool showsFigure(const BinderItem &item)
{
    static const QStringList figures = {QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                        QStringLiteral("gif"),  QStringLiteral("tiff"), QStringLiteral("heic"),
                                        QStringLiteral("bmp"),  QStringLiteral("svg"),  QStringLiteral("webp"),
                                        QStringLiteral("pdf")};
    // A resource without a file name has no extension to judge and shows no figure.
    return item.isResource && item.fileName && figures.contains(item.fileExtension().toLower());
}

IndexCardPresentation make(const BinderItem &item, ProjectModel &model, const IndexCardContext &context,
                           const std::optional<QUuid> &inlineRenameID, const std::optional<QUuid> &inlineSynopsisID)
{
    IndexCardPresentation presentation;
    const std::optional<BinderItem> draft = BinderItem::draftContainer(model.root().children);
    presentation.isDraftFolder = draft && draft->id == item.id;
    presentation.isDraft = context.draftItemIDs.contains(item.id);
    // Only the cached count is asked for; a card whose count is not known yet gets 0.
    presentation.wordCount = model.cachedWordCount(item.id).value_or(0);
    if (showsFigure(item)) {
        const QString path = model.fileURL(item);
        // An empty path leaves the figure unset, so the optional never holds an empty string.
        if (!path.isEmpty())
            presentation.figureImagePath = path;
    }
    // Refuses items inside the Trash and the root's periphery folders themselves; items inside the
    // other periphery folders can still be renamed.
    presentation.canRename = !context.trashItemIDs.contains(item.id) && !context.rootPeripheryIDs.contains(item.id);
    presentation.hasCompileRole = model.cachedCompileRole(item.id);
    presentation.statusOptions = model.statusOptions();
    presentation.labelDisplayNames = model.labelNames();
    // An absent request never equals an id, so without one both edit flags are false.
    presentation.requestsTitleEdit = inlineRenameID == item.id;
    presentation.requestsSynopsisEdit = inlineSynopsisID == item.id;
    presentation.shownTitle = ShownNames::binderTitle(item, model.root());
    return presentation;
}

} // namespace IndexCardPresentations

// Takes the number of children instead of the children, so comparing faces never walks a subtree.
IndexCardFace IndexCardFace::of(const BinderItem &item, const IndexCardPresentation &presentation, bool isSelected,
                                double cardHeight)
{
    IndexCardFace face;
    face.isSelected = isSelected;
    face.cardHeight = cardHeight;
    face.id = item.id;
    face.title = item.title;
    face.synopsis = item.synopsis;
    face.label = item.label;
    face.status = item.status;
    face.sectionType = item.sectionType;
    face.includeInCompile = item.includeInCompile;
    face.unnumberedHeading = item.unnumberedHeading;
    face.isFolder = item.isFolder;
    face.isResource = item.isResource;
    face.target = item.target;
    face.noteAsCaption = item.noteAsCaption;
    face.fileName = item.fileName;
    face.childCount = item.children.size();
    face.presentation = presentation;
    return face;
}

QString IndexCardFace::systemImage() const
{
    // The symbol depends only on fields the face keeps.
    BinderItem item;
    item.title = title;
    item.isFolder = isFolder;
    item.fileName = fileName;
    item.includeInCompile = includeInCompile;
    item.unnumberedHeading = unnumberedHeading;
    item.sectionType = sectionType;
    item.isResource = isResource;
    return item.systemImage();
}

// Written out by hand, so a field added to the face must be added here too; otherwise a change in
// it alone leaves two faces equal and the card is not repainted.
bool operator==(const IndexCardFace &a, const IndexCardFace &b)
{
    return a.isSelected == b.isSelected && a.cardHeight == b.cardHeight && a.id == b.id && a.title == b.title
           && a.synopsis == b.synopsis && a.label == b.label && a.status == b.status && a.sectionType == b.sectionType
           && a.includeInCompile == b.includeInCompile && a.unnumberedHeading == b.unnumberedHeading
           && a.isFolder == b.isFolder && a.isResource == b.isResource && a.target == b.target
           && a.noteAsCaption == b.noteAsCaption && a.fileName == b.fileName && a.childCount == b.childCount
           && a.presentation == b.presentation;
}

} // namespace velto
