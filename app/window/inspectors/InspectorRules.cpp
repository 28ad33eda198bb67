/*
 * Decides from plain values which tabs an item gets, which one is active, what the summary line
 * says and which item a panel shows. A caller gathers the facts once with factsOf and passes them
 * to availableTabs and showsLabelStatusBar; the offered list then goes into activeTab. Selections
 * are resolved through a lookup function, so those rules need no project model. The texts of the
 * tabs come from one constant table.
 */
#include "app/window/inspectors/InspectorRules.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/details/DocumentDetailsRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace velto {

namespace {

struct TabInfo {
    InspectorTab tab;
    const char *raw;
    const char *title;
    const char *symbol;
};

// The rows stand in the order of the InspectorTab values, because infoOf uses the value as an
// index; a new tab needs its row at the same place in both. The raw text is what the inspector
// stores in the preferences, so changing one makes a stored choice unreadable and fromRawValue
// returns none for it.
const TabInfo tabInfos[] = {
    {InspectorTab::notes, "notes", QT_TRANSLATE_NOOP("InspectorTabs", "Synopsis & Notes"), "note.text"},
    {InspectorTab::metadata, "metadata", QT_TRANSLATE_NOOP("InspectorTabs", "Metadata & Compile"), "tag"},
    {InspectorTab::links, "links", QT_TRANSLATE_NOOP("InspectorTabs", "Links"), "link"},
    {InspectorTab::snapshots, "snapshots", QT_TRANSLATE_NOOP("InspectorTabs", "Snapshots"), "camera"},
    {InspectorTab::history, "history", QT_TRANSLATE_NOOP("InspectorTabs", "File History"), "clock.arrow.circlepath"},
    {InspectorTab::review, "review", QT_TRANSLATE_NOOP("InspectorTabs", "Comments & Suggestions"), "text.bubble"},
    {InspectorTab::bibliography, "bibliography", QT_TRANSLATE_NOOP("InspectorTabs", "Bibliography"), "books.vertical"},
};

const TabInfo &infoOf(InspectorTab tab)
{
    return tabInfos[static_cast<int>(tab)];
}

} // namespace

namespace InspectorTabs {

const QList<InspectorTab> &all()
{
    static const QList<InspectorTab> tabs = [] {
        QList<InspectorTab> list;
        for (const TabInfo &info : tabInfos)
            list.append(info.tab);
        return list;
    }();
    return tabs;
}

QString rawValue(InspectorTab tab) { return QString::fromLatin1(infoOf(tab).raw); }

std::optional<InspectorTab> fromRawValue(const QString &raw)
{
    for (const TabInfo &info : tabInfos) {
        if (raw == QLatin1String(info.raw))
            return info.tab;
    }
    return std::nullopt;
}

// The table only marks the titles for translation; the lookup happens on each call, so a
// translator installed later takes effect.
QString title(InspectorTab tab) { return QCoreApplication::translate("InspectorTabs", infoOf(tab).title); }
QString symbol(InspectorTab tab) { return QString::fromLatin1(infoOf(tab).symbol); }

} // namespace InspectorTabs

namespace InspectorRules {

bool isSourceFileItem(const BinderItem &item) { return DocumentDetailsRules::isSourceFileItem(item); }

bool isUnderTemplates(const BinderItem &root, const QUuid &id)
{
    // The search goes on after a Templates folder that lacks the item, so a second top-level
    // folder of that title counts too.
    for (const BinderItem &top : root.children) {
        if (!top.isFolder || top.title != QLatin1String("Templates"))
            continue;
        if (top.id == id || top.find(id))
            return true;
    }
    return false;
}

InspectorItemFacts factsOf(ProjectModel &model, const BinderItem &item)
{
    InspectorItemFacts facts;
    facts.isFolder = item.isFolder;
    facts.isResource = item.isResource;
    facts.isSourceFile = isSourceFileItem(item);
    facts.isUnderTemplates = isUnderTemplates(model.root(), item.id);
    facts.isInTemplates = BinderPlacement::isInTemplates(model, item.id);
    facts.isOutsideSpecialFolders = BinderPlacement::isOutsideSpecialFolders(model.root(), item.id);
    return facts;
}

// Notes come first for every item, so the fallback of activeTab is offered whenever the list comes
// from here. A plain document outside Templates gets notes, metadata, links, snapshots and
// history; a resource that is no source file gets the first three there; a folder gets at most
// notes and metadata.
QList<InspectorTab> availableTabs(const InspectorItemFacts &facts)
{
    QList<InspectorTab> tabs{InspectorTab::notes};
    if (!facts.isFolder || facts.isOutsideSpecialFolders || facts.isInTemplates)
        tabs.append(InspectorTab::metadata);
    if (!facts.isFolder && !facts.isSourceFile && !facts.isUnderTemplates)
        tabs.append(InspectorTab::links);
    if (!facts.isFolder && !facts.isResource) {
        tabs.append(InspectorTab::snapshots);
        tabs.append(InspectorTab::history);
    }
    return tabs;
}

InspectorTab activeTab(std::optional<InspectorTab> fixedPane, std::optional<InspectorTab> stored,
                       const QList<InspectorTab> &available)
{
    // A fixed pane is not checked against the offered tabs, so a caller may pass an empty list
    // with it.
    if (fixedPane)
        return *fixedPane;
    if (stored && available.contains(*stored))
        return *stored;
    return InspectorTab::notes;
}

bool showsLabelStatusBar(bool hasFixedPane, const InspectorItemFacts &facts)
{
    return !hasFixedPane && !facts.isSourceFile && (!facts.isUnderTemplates || facts.isInTemplates);
}

QString summaryText(int words, bool isFolder, const QLocale &locale)
{
    const auto translated = [](const char *text) { return QCoreApplication::translate("InspectorRules", text); };
    QString text;
    if (isFolder) {
        text = words == 1 ? translated(QT_TRANSLATE_NOOP("InspectorRules", "1 word in this folder"))
                          : translated(QT_TRANSLATE_NOOP("InspectorRules", "%1 words in this folder"))
                                .arg(locale.toString(words));
    } else {
        text = words == 1 ? translated(QT_TRANSLATE_NOOP("InspectorRules", "1 word"))
                          : translated(QT_TRANSLATE_NOOP("InspectorRules", "%1 words")).arg(locale.toString(words));
    }
    if (words >= 1) {
        // 345 words give 1.5, which rounds to 2 minutes; 100 words give 0.43, which would round to
        // 0 and is raised to 1.
        const int minutes = std::max(1, static_cast<int>(std::round(words / 230.0)));
        // The two-argument form of arg fills both places in one pass, so the word text put in for
        // the first is not searched for places itself.
        text = translated(QT_TRANSLATE_NOOP("InspectorRules", "%1 · %2 min read")).arg(text, locale.toString(minutes));
    }
    return text;
}

std::optional<QUuid> reviewTarget(const IdSet &groupSelection, const std::optional<QUuid> &primary,
                                  const ItemLookup &lookup)
{
    // No card or several cards leave the decision to the primary selection. A single card wins
    // even when the lookup then fails: the result is none, not the primary item.
    const std::optional<QUuid> id =
        groupSelection.size() == 1 ? std::optional<QUuid>(*groupSelection.constBegin()) : primary;
    if (!id)
        return std::nullopt;
    const std::optional<BinderItem> item = lookup(*id);
    if (!item || item->isFolder || item->isResource)
        return std::nullopt;
    return id;
}

GroupChoice groupChoice(const QList<QUuid> &groupSelection, const std::optional<QUuid> &primary,
                        const ItemLookup &lookup)
{
    GroupChoice choice;
    // Unlike reviewTarget, a single card that is no longer in the binder falls through to the
    // primary selection. Several cards are taken as they are, without a lookup, and keep their
    // order; when nothing fits, the choice stays a placeholder.
    if (groupSelection.size() == 1 && lookup(groupSelection.first())) {
        choice.kind = GroupChoice::Kind::item;
        choice.item = groupSelection.first();
    } else if (groupSelection.size() > 1) {
        choice.kind = GroupChoice::Kind::multiSelection;
        choice.ids = groupSelection;
    } else if (primary && lookup(*primary)) {
        choice.kind = GroupChoice::Kind::item;
        choice.item = *primary;
    }
    return choice;
}

} // namespace InspectorRules

} // namespace velto
