/*
 * Turns binder trees and fixed lists into pairs of stored value and shown label. Folder and
 * template choices come from depth-first walks and store the item's id as text, so renaming an
 * item changes its label but not the stored value. Layouts store a key and title formats store the
 * date pattern itself.
 */
#include "app/model/projectsettings/JournalChoices.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Uuid.h"

#include <QCoreApplication>

namespace velto::JournalChoices {

namespace {

// The title test applies at every depth and is case-sensitive, so "trash" is listed. Documents are
// not descended into, so a folder below a document does not appear.
void collectFolders(const QList<BinderItem> &items, const QString &prefix, QList<Choice> &out)
{
    for (const BinderItem &item : items) {
        if (!item.isFolder || item.title == QLatin1String("Trash") || item.title == QLatin1String("Templates"))
            continue;
        const QString label = prefix.isEmpty() ? item.title : prefix + QStringLiteral(" ▸ ") + item.title;
        out.append({UuidText::format(item.id), label});
        collectFolders(item.children, label, out);
    }
}

// Once a folder titled "Lua Filters" is entered, the flag stays set for everything below it,
// however deep.
void collectTemplates(const QList<BinderItem> &items, bool insideLuaFilters, QList<Choice> &out)
{
    for (const BinderItem &item : items) {
        if (item.isFolder) {
            collectTemplates(item.children, insideLuaFilters || item.title == QLatin1String("Lua Filters"), out);
            continue;
        }
        // Skipping an item skips its children too; a kept document is listed before its own
        // children.
        if (item.isResource || item.isLua() || insideLuaFilters)
            continue;
        out.append({UuidText::format(item.id), item.title});
        collectTemplates(item.children, insideLuaFilters, out);
    }
}

} // namespace

QList<Choice> locations(const QList<BinderItem> &rootChildren)
{
    QList<Choice> out;
    collectFolders(rootChildren, QString(), out);
    return out;
}

QList<Choice> templates(const QList<BinderItem> &rootChildren)
{
    QList<Choice> out;
    for (const BinderItem &item : rootChildren) {
        if (item.isFolder && item.title == QLatin1String("Templates")) {
            collectTemplates(item.children, false, out);
            // Only the first match counts, even when it yields no choices.
            break;
        }
    }
    return out;
}

const QList<Choice> &groupings()
{
    // Built on the first call, so the labels keep the translation active at that moment. The years
    // and months are fixed samples.
    static const QList<Choice> all{
        {QString(), QCoreApplication::translate("JournalChoices", "Single folder")},
        {QStringLiteral("year"), QCoreApplication::translate("JournalChoices", "YYYY  (Journal ▸ 2026)")},
        {QStringLiteral("yearMonth"), QCoreApplication::translate("JournalChoices", "YYYY ▸ MM  (2026 ▸ 08)")},
        {QStringLiteral("yearMonthName"), QCoreApplication::translate("JournalChoices", "YYYY ▸ Month  (2026 ▸ August)")},
        {QStringLiteral("yearMonthDay"), QCoreApplication::translate("JournalChoices", "YYYY ▸ MM ▸ DD  (2026 ▸ 08 ▸ 16)")},
    };
    return all;
}

QList<Choice> titleFormats(const QDateTime &now)
{
    QList<Choice> out;
    for (const QString &pattern :
         {QStringLiteral("yyyy-MM-dd"), QStringLiteral("MMM d, yyyy"), QStringLiteral("MMMM d, yyyy"),
          QStringLiteral("d MMM yyyy"), QStringLiteral("EEEE, MMMM d, yyyy")})
        out.append({pattern, Dates::formatPattern(now, pattern)});
    return out;
}

} // namespace velto::JournalChoices
