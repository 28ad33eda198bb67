/*
 * Chooses the cards a context menu command covers and builds the menu itself as a flat list. The
 * two steps are separate: the caller runs targetIDs first, then hands the number of ids to entries
 * as targetCount. Entries are appended in display order, each optional one behind its own
 * condition, and titles are translated on the way, so the result holds finished text. No state is
 * kept between calls.
 */
#include "app/board/rules/CardMenuRules.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <QCoreApplication>

namespace velto::CardMenuRules {

namespace {

QString tr(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses
    // and returns the source text.
    return QCoreApplication::translate("velto::CardMenuRules", text);
}

// A title with a count: the single form for one target.
QString counted(qsizetype count, const char *single, const char *several)
{
    // A count of 0 takes the single form too. With 3, "Move %1 Items To" becomes "Move 3 Items
    // To".
    return count >= 2 ? tr(several).arg(count) : tr(single);
}

} // namespace

QList<QUuid> targetIDs(const IdSet &selection, const QUuid &clicked,
                       const std::function<QList<QUuid>(const IdSet &)> &inTreeOrder)
{
    if (selection.size() > 1 && selection.contains(clicked)) {
        const QList<QUuid> ordered = inTreeOrder(selection);
        // An empty answer from the callback falls through to the clicked card, so the result
        // always has at least one id.
        if (!ordered.isEmpty())
            return ordered;
    }
    return {clicked};
}

QList<Item> entries(const Inputs &in)
{
    const BinderItem &item = in.clicked;
    // One stored coordinate is enough here, while CardMetrics::boardPosition uses a stored place
    // only when both are set.
    const bool placed = item.boardX.has_value() || item.boardY.has_value();
    QList<Item> items;
    const auto add = [&items](Entry entry, const QString &title, bool destructive = false) {
        items.append({entry, title, destructive});
    };
    add(Entry::open, item.isFolder ? tr("Show Contents") : tr("Open in Editor"));
    if (!item.isFolder && in.quickReferenceAvailable)
        add(Entry::quickReference, tr("Open in Quick Reference Window"));
    if (!item.isFolder && in.hasFile)
        add(Entry::defaultApp, tr("Open in Default App"));
    add(Entry::rename, tr("Rename"));
    // The titles reach tr() as variables inside counted, so the literals are marked here for the
    // translation tools to find.
    if (in.freeform && placed)
        add(Entry::unpin, counted(in.targetCount, QT_TRANSLATE_NOOP("velto::CardMenuRules", "Unpin from Board"),
                QT_TRANSLATE_NOOP("velto::CardMenuRules", "Unpin Cards from Board")));
    if (in.freeform)
        add(Entry::removeFromBoard, counted(in.targetCount, QT_TRANSLATE_NOOP("velto::CardMenuRules", "Remove from Board"),
                QT_TRANSLATE_NOOP("velto::CardMenuRules", "Remove Cards from Board")));
    // The clicked card alone decides whether the entry appears; the title counts the convertible
    // cards, which can be fewer than the targets. With 5 targets and 2 convertible it reads
    // "Convert 2 Cards to Board Notes".
    if (in.freeform && !item.isFolder && !item.isResource && item.children.isEmpty())
        add(Entry::convertToNote,
            counted(in.convertibleCount, QT_TRANSLATE_NOOP("velto::CardMenuRules", "Convert to Board Note"),
                QT_TRANSLATE_NOOP("velto::CardMenuRules", "Convert %1 Cards to Board Notes")));
    if (in.outsideSpecialFolders) {
        add(Entry::compileInclusion, item.includeInCompile ? tr("Exclude from Compile") : tr("Include in Compile"));
        add(Entry::divider, {});
        add(Entry::metadata, {});
    }
    add(Entry::divider, {});
    if (in.hasMarkdownLink)
        add(Entry::copyLink, counted(in.targetCount, QT_TRANSLATE_NOOP("velto::CardMenuRules", "Copy Markdown Link"),
                QT_TRANSLATE_NOOP("velto::CardMenuRules", "Copy %1 Markdown Links")));
    add(Entry::showInFiles, tr("Show in File Manager"));
    add(Entry::divider, {});
    add(Entry::newDocument, tr("New Document"));
    if (in.hasTemplates)
        add(Entry::newFromTemplate, tr("New Document from Template"));
    add(Entry::newChild, tr("New Child Document"));
    if (item.isFolder && in.canHoldFolderInside)
        add(Entry::newFolderInside, tr("New Folder Inside"));
    add(Entry::divider, {});
    add(Entry::moveTo, counted(in.targetCount, QT_TRANSLATE_NOOP("velto::CardMenuRules", "Move To"),
                QT_TRANSLATE_NOOP("velto::CardMenuRules", "Move %1 Items To")));
    // The divider sits inside the condition so that the menu does not end in one when there is no
    // trash entry.
    if (!in.isRootPeripheryFolder) {
        add(Entry::divider, {});
        add(Entry::moveToTrash, counted(in.targetCount, QT_TRANSLATE_NOOP("velto::CardMenuRules", "Move to Trash"),
                QT_TRANSLATE_NOOP("velto::CardMenuRules", "Move %1 to Trash")), true);
    }
    return items;
}

} // namespace velto::CardMenuRules
