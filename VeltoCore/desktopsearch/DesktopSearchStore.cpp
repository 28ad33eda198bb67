/*
 * Keeps search items in one compact JSON file per domain and finds the ones that match a list of
 * terms. Store reads a domain's file on first use, changes the copy in memory and writes the whole
 * file back. Reader walks the same folder and joins the items of all its files into one flat list,
 * which find then filters. The two share nothing in memory: they meet only in the folder, the file
 * suffix and the JSON keys, so toJson and fromJson must change together.
 */
#include "VeltoCore/desktopsearch/DesktopSearchStore.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <sys/stat.h>

namespace velto::DesktopSearch {

namespace {

const QString suffix = QStringLiteral(".json");
// An index file holds a project's text, so it weighs what the project does.
constexpr qint64 indexFileLimit = qint64(512) << 20;

QJsonObject toJson(const Item &item)
{
    QJsonObject object{{QStringLiteral("id"), item.identifier},
                       {QStringLiteral("title"), item.title},
                       {QStringLiteral("description"), item.description}};
    if (!item.file.isEmpty())
        object.insert(QStringLiteral("file"), item.file);
    if (!item.keywords.isEmpty())
        object.insert(QStringLiteral("keywords"), QJsonArray::fromStringList(item.keywords));
    if (!item.text.isEmpty())
        object.insert(QStringLiteral("text"), item.text);
    if (!item.container.isEmpty())
        object.insert(QStringLiteral("container"), item.container);
    // Stored in UTC to the whole second, as Qt::ISODate carries no milliseconds. An invalid date
    // is left out and reads back as invalid.
    if (item.modified.isValid())
        object.insert(QStringLiteral("modified"), item.modified.toUTC().toString(Qt::ISODate));
    return object;
}

std::optional<Item> fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Item item;
    item.identifier = object.value(QStringLiteral("id")).toString();
    // An item whose identifier does not parse is dropped alone; the rest of its file is still
    // read.
    if (!parseIdentifier(item.identifier))
        return std::nullopt;
    item.title = object.value(QStringLiteral("title")).toString();
    item.description = object.value(QStringLiteral("description")).toString();
    item.file = object.value(QStringLiteral("file")).toString();
    for (const QJsonValue &keyword : object.value(QStringLiteral("keywords")).toArray())
        item.keywords << keyword.toString();
    item.text = object.value(QStringLiteral("text")).toString();
    item.container = object.value(QStringLiteral("container")).toString();
    item.modified = QDateTime::fromString(object.value(QStringLiteral("modified")).toString(), Qt::ISODate);
    return item;
}

// Content that cannot be read or is not JSON gives an empty list, so callers see no difference
// between that and a file without items.
QList<Item> readFile(const QString &path)
{
    QList<Item> items;
    const std::optional<QByteArray> bytes = BoundedRead::bytes(path, indexFileLimit);
    if (!bytes)
        return items;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    for (const QJsonValue &value : document.object().value(QStringLiteral("items")).toArray()) {
        if (std::optional<Item> item = fromJson(value))
            items << std::move(*item);
    }
    return items;
}

// Terms may match in different fields: "red" in the title and "car" in a keyword satisfy both
// terms, though not when `inTitle` is set.
bool holdsEvery(const Item &item, const QStringList &terms, bool inTitle)
{
    for (const QString &term : terms) {
        if (inTitle) {
            if (!item.title.contains(term, Qt::CaseInsensitive))
                return false;
            continue;
        }
        const bool found = item.title.contains(term, Qt::CaseInsensitive)
                           || item.text.contains(term, Qt::CaseInsensitive)
                           || std::any_of(item.keywords.begin(), item.keywords.end(), [&](const QString &keyword) {
                                  return keyword.contains(term, Qt::CaseInsensitive);
                              });
        if (!found)
            return false;
    }
    return true;
}

} // namespace

QString defaultFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("Velto/DesktopSearch"));
}

Store::Store(QString folder) : m_folder(std::move(folder)) {}

QString Store::fileOf(const QString &domain) const
{
    // Named by a hash of the domain: a project's path may hold any
    // character and be longer than a file name may be.
    const QByteArray hash = QCryptographicHash::hash(domain.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    // 32 hex digits and the suffix make every name 37 characters long, whatever the length of the
    // domain.
    return QDir(m_folder).filePath(QString::fromLatin1(hash) + suffix);
}

// The first call for a domain reads its file, and an absent file is remembered as an empty set.
// The reference points into m_projects, so use it before another domain is loaded, as an insertion
// may move the entries.
QHash<QString, Item> &Store::loaded(const QString &domain)
{
    auto found = m_projects.find(domain);
    if (found != m_projects.end())
        return *found;
    QHash<QString, Item> items;
    for (Item &item : readFile(fileOf(domain)))
        items.insert(item.identifier, std::move(item));
    return *m_projects.insert(domain, std::move(items));
}

Status Store::apply(const QString &domain, const QList<Item> &items, const QStringList &removed)
{
    if (m_folder.isEmpty())
        return Failure{QCoreApplication::translate("DesktopSearchStore", "There is no folder for the desktop search index.")};
    QHash<QString, Item> &project = loaded(domain);
    // Removals come before additions, so an identifier found in both lists ends up stored.
    for (const QString &identifier : removed)
        project.remove(identifier);
    for (const Item &item : items)
        project.insert(item.identifier, item);

    if (!QDir().mkpath(m_folder))
        return Failure{QCoreApplication::translate("DesktopSearchStore", "Could not make the folder of the desktop search index.")};
    ::chmod(QFile::encodeName(m_folder).constData(), 0700);
    // The project's own item first, then its documents in a stable order.
    QStringList identifiers = project.keys();
    // QHash gives its keys in no fixed order; sorted, the same items always make the same bytes.
    std::sort(identifiers.begin(), identifiers.end());
    QJsonArray array;
    for (const QString &identifier : identifiers)
        array.append(toJson(project.value(identifier)));
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("domain"), domain},
                                                       {QStringLiteral("items"), array}})
                                 .toJson(QJsonDocument::Compact);
    AtomicFile::Options options;
    // Applies only when the file is new: AtomicFile gives a replacement the mode of the file it
    // replaces.
    options.newFileMode = 0600;
    options.durable = false; // rebuilt by the next pass when lost
    // The temporary file beside the target ends in six characters after ".json.", so the "*.json"
    // filters here do not pick it up.
    return AtomicFile::write(fileOf(domain), bytes, options);
}

Status Store::removeDomain(const QString &domain)
{
    m_projects.remove(domain);
    const QString file = fileOf(domain);
    // A domain that never had a file counts as removed.
    if (QFileInfo::exists(file) && !QFile::remove(file))
        return Failure{QCoreApplication::translate("DesktopSearchStore", "Could not remove a project from the desktop search index.")};
    return Status::success();
}

Status Store::removeAll()
{
    m_projects.clear();
    bool removedAll = true;
    QDirIterator files(m_folder, {QStringLiteral("*") + suffix}, QDir::Files);
    // The removal stands before the &&, so one file that cannot be removed does not keep the
    // others from being tried.
    while (files.hasNext())
        removedAll = QFile::remove(files.next()) && removedAll;
    if (!removedAll)
        return Failure{QCoreApplication::translate("DesktopSearchStore", "Could not empty the desktop search index.")};
    return Status::success();
}

QList<Item> Store::items(const QString &domain)
{
    return loaded(domain).values();
}

Reader::Reader(QString folder) : m_folder(std::move(folder)) {}

// The returned reference is to m_items, which a later call may rebuild.
const QList<Item> &Reader::items()
{
    QHash<QString, Loaded> current;
    bool changed = false;
    QDirIterator files(m_folder, {QStringLiteral("*") + suffix}, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        const QFileInfo info(path);
        auto known = m_files.find(path);
        // An unchanged file's items are moved over without parsing; both time and size must agree.
        if (known != m_files.end() && known->modified == info.lastModified() && known->size == info.size()) {
            current.insert(path, std::move(*known));
            continue;
        }
        current.insert(path, Loaded{info.lastModified(), info.size(), readFile(path)});
        changed = true;
    }
    // New and rewritten files have set `changed` already, so the count is there to notice
    // deletions: with three files known and two found unchanged, 2 != 3 forces a rebuild.
    changed = changed || current.size() != m_files.size();
    m_files = std::move(current);
    if (changed) {
        // Sorted paths keep the order of items steady between rebuilds, and with it which matches
        // find keeps at its limit.
        QStringList paths = m_files.keys();
        std::sort(paths.begin(), paths.end());
        m_items.clear();
        for (const QString &path : paths)
            m_items << m_files.value(path).items;
    }
    return m_items;
}

QStringList find(const QList<Item> &items, const QStringList &terms, qsizetype limit)
{
    QStringList wanted;
    for (const QString &term : terms) {
        if (!term.trimmed().isEmpty())
            wanted << term.trimmed();
    }
    // holdsEvery is true for an empty list of terms, so without this return a blank search would
    // match every item.
    if (wanted.isEmpty())
        return {};
    QStringList inTitle;
    QStringList elsewhere;
    for (const Item &item : items) {
        // Title matches come first in the result, so once they fill the limit no later item can
        // change it.
        if (inTitle.size() >= limit)
            break;
        if (holdsEvery(item, wanted, true))
            inTitle << item.identifier;
        else if (elsewhere.size() < limit && holdsEvery(item, wanted, false))
            elsewhere << item.identifier;
    }
    // With a limit of 3, two title matches and three others join to five and are cut to both title
    // matches and the first of the others.
    QStringList found = inTitle + elsewhere;
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

} // namespace velto::DesktopSearch
