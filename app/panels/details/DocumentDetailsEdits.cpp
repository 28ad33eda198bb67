/*
 * Turns each field change into one round trip through the project model: copy the binder tree,
 * change the item found by its ID, publish the copy, then save the manifest or schedule the save.
 * Most setters differ only in the field they touch and the save they ask for, and share edit() for
 * the rest. The section type takes another way, through BinderPlacement. No field values are held
 * here, so the getters look the item up on each call.
 */
#include "app/panels/details/DocumentDetailsEdits.h"

#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/details/DocumentDetailsRules.h"

namespace velto {

// The change runs on a local copy of the tree, so nothing is visible to views until setRoot(). A
// save function that is not set in the services is skipped, and the edit is still published.
void DocumentDetailsEdits::edit(const std::function<void(BinderItem &)> &change, Save save)
{
    BinderItem root = m_model.root();
    root.update(m_itemID, change);
    // Published and saved even when the item has gone meanwhile: the tree
    // is then unchanged. The index goes first, so that views woken by the
    // new tree read their items from it.
    m_model.invalidateTreeIndex();
    m_model.setRoot(root);
    const ProjectServices &services = m_model.services();
    if (save == Save::now && services.writeManifest)
        services.writeManifest();
    else if (save == Save::later && services.scheduleManifestSave)
        services.scheduleManifestSave();
}

void DocumentDetailsEdits::setLabel(const QString &color)
{
    edit([&](BinderItem &item) { item.label = color; }, Save::now);
}

void DocumentDetailsEdits::setStatus(const QString &status)
{
    edit([&](BinderItem &item) { item.status = status; }, Save::now);
}

// Goes through the placement code, not edit(), and reports no result here. A caller has to read
// the item again to learn which type is stored.
void DocumentDetailsEdits::setSectionType(const QString &sectionType)
{
    BinderPlacement::setSectionRole(m_model, sectionType, m_itemID);
}

void DocumentDetailsEdits::toggleIncludeInCompile()
{
    edit([](BinderItem &item) { item.includeInCompile = !item.includeInCompile; }, Save::now);
}

void DocumentDetailsEdits::toggleUnnumberedHeading()
{
    edit([](BinderItem &item) { item.unnumberedHeading = !item.unnumberedHeading; }, Save::now);
}

void DocumentDetailsEdits::toggleUnlistedHeading()
{
    edit([](BinderItem &item) { item.unlistedHeading = !item.unlistedHeading; }, Save::now);
}

void DocumentDetailsEdits::toggleNoteAsCaption()
{
    edit([](BinderItem &item) { item.noteAsCaption = !item.noteAsCaption; }, Save::now);
}

// The clamp comes before the edit, so -20 is stored as 0 and no negative target reaches the tree.
void DocumentDetailsEdits::setTarget(qint64 words)
{
    const qint64 target = std::max<qint64>(0, words);
    edit([target](BinderItem &item) { item.target = target; }, Save::later);
}

// An item that has gone reads as empty text, the same as an item without a synopsis.
QString DocumentDetailsEdits::synopsis() const
{
    const auto item = m_model.itemWithID(m_itemID);
    return item ? item->synopsis : QString();
}

// Checked first because edit() would publish and schedule a save even for an item that is no
// longer in the tree.
void DocumentDetailsEdits::setSynopsis(const QString &text)
{
    if (!m_model.itemWithID(m_itemID))
        return;
    edit([&](BinderItem &item) { item.synopsis = text; }, Save::later);
}

QString DocumentDetailsEdits::notes() const
{
    const auto item = m_model.itemWithID(m_itemID);
    return item ? item->notes : QString();
}

void DocumentDetailsEdits::setNotes(const QString &text)
{
    if (!m_model.itemWithID(m_itemID))
        return;
    edit([&](BinderItem &item) { item.notes = text; }, Save::later);
}

void DocumentDetailsEdits::setSectionPrefix(const QString &text)
{
    edit([&](BinderItem &item) { item.sectionPrefix = text; }, Save::later);
}

void DocumentDetailsEdits::setSectionSuffix(const QString &text)
{
    edit([&](BinderItem &item) { item.sectionSuffix = text; }, Save::later);
}

} // namespace velto
