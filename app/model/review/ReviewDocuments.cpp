#include "app/model/review/ReviewDocuments.h"

#include "app/model/core/PreferenceDefaults.h"
#include "app/model/core/Preferences.h"
#include "VeltoCore/history/SnapshotStore.h"
#include "app/model/project/ProjectModel.h"

#include <pwd.h>
#include <unistd.h>

namespace velto::ReviewDocuments {

QList<BinderItem> documents(const ProjectModel &model, bool includeTrash)
{
    std::optional<QUuid> trash;
    if (!includeTrash)
        if (const std::optional<BinderItem> folder = model.trashFolder())
            trash = folder->id;
    return documents(model.root(), trash);
}

QList<BinderItem> documents(const BinderItem &root, const std::optional<QUuid> &trashFolder)
{
    // One walk without copies: a binder may hold a hundred thousand items,
    // and a Trash of thousands was searched once for each of them.
    QList<BinderItem> result;
    for (const BinderItem &top : root.children) {
        if (trashFolder && top.id == *trashFolder)
            continue;
        const auto keep = [&](const BinderItem &item) {
            if (!item.isFolder && !item.isResource)
                result.append(item);
        };
        keep(top);
        top.forEachDescendant(keep);
    }
    return result;
}

QString withoutWhitespace(QStringView text)
{
    // Written in place: a long document's text is millions of characters,
    // and appending them one by one cost a review import a good part of a
    // second.
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar c : text) {
        // What "\s" matches: white space, line and paragraph separators.
        if (!c.isSpace())
            *out++ = c;
    }
    result.truncate(out - result.constData());
    return result;
}

QString trimmedSpacesAndTabs(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text.at(start) == u' ' || text.at(start) == u'\t'))
        ++start;
    while (end > start && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    return text.mid(start, end - start).toString();
}

QString accountFullName()
{
    // Read once: the highlighting asks on every key, and the account
    // database is a file (or a directory service) each time.
    static const QString name = [] {
        const struct passwd *entry = getpwuid(getuid());
        if (!entry || !entry->pw_gecos)
            return QString();
        // The first field of the comment field holds the full name.
        const QString gecos = QString::fromLocal8Bit(entry->pw_gecos);
        const QString full = gecos.section(u',', 0, 0).trimmed();
        return entry->pw_name && full == QString::fromLocal8Bit(entry->pw_name) ? QString() : full;
    }();
    return name;
}

QString senderName(const Preferences &preferences, const QString &authors)
{
    const QString stored = trimmedSpacesAndTabs(
        preferences.stringValue(QString::fromLatin1(PreferenceDefaults::Keys::collaboratorName)));
    if (!stored.isEmpty())
        return stored;
    if (const QString account = accountFullName(); !account.isEmpty())
        return account;
    for (const QString &author : authors.split(u';')) {
        const QString name = author.trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("Velto");
}

QString collaboratorName(const Preferences &preferences)
{
    const QString stored = trimmedSpacesAndTabs(
        preferences.stringValue(QString::fromLatin1(PreferenceDefaults::Keys::collaboratorName)));
    if (!stored.isEmpty())
        return stored;
    const QString account = accountFullName();
    return account.isEmpty() ? QStringLiteral("Me") : account;
}

bool snapshotDocuments(ProjectModel &model, const QList<QUuid> &documents, const QString &label)
{
    if (model.projectURL().isEmpty())
        return false;
    const QDateTime date = model.now();
    bool all = true;
    for (const QUuid &id : documents) {
        const QString text = model.documentText(id);
        if (model.services().takeSnapshot) {
            all = model.services().takeSnapshot(id, label, text).has_value() && all;
            continue;
        }
        const SnapshotStore store(model.projectURL());
        all = store.take(text, id, label, QUuid::createUuid(), date).ok() && all;
    }
    return all;
}

} // namespace velto::ReviewDocuments
