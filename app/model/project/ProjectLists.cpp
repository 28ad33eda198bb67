// Saved searches, proper-name lists, status names and label names.
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QTextBoundaryFinder>

namespace velto {

namespace {

// User-perceived characters (grapheme clusters).
qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // toNextBoundary() returns -1 at the end, which stops the loop; empty text counts 0. An "e"
    // followed by a combining accent counts 1.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Names are equal under canonical equivalence; case and accents count.
bool sameName(const QString &a, const QString &b)
{
    // The plain comparison comes first, so normalizing is needed only for names that differ as
    // stored. A precomposed "é" then equals "e" plus a combining accent, while "Anna" and "anna"
    // stay different.
    return a == b || a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

bool containsName(const QStringList &names, const QString &name)
{
    return std::any_of(names.begin(), names.end(), [&](const QString &n) { return sameName(n, name); });
}

// The plain words of a search text with its filters taken out: words
// beginning with "label:", "status:", "type:" or the tag mark "#", each
// possibly negated with "-".
QString plainSearchPhrase(const QString &query)
{
    QStringList words;
    // Empty parts are skipped and the words joined with one space, so "label:red  old   castle"
    // gives "old castle".
    for (const QString &word : query.split(u' ', Qt::SkipEmptyParts)) {
        QString body = word;
        // The size checks here and for "#" keep a lone "-" or "#" as an ordinary word.
        if (body.startsWith(u'-') && body.size() > 1)
            body = body.mid(1);
        const QString lower = body.toLower();
        if (lower.startsWith(QLatin1String("label:")) || lower.startsWith(QLatin1String("status:"))
            || lower.startsWith(QLatin1String("type:")) || (body.startsWith(u'#') && body.size() > 1))
            continue;
        words.append(word);
    }
    return words.join(u' ');
}

} // namespace

void ProjectModel::setSearchQuery(const QString &query)
{
    m_searchQuery = query;
    emit searchQueryChanged();
    publish("searchQuery");
}

// Like the list setters after it, this only stores and publishes. The methods that edit a list
// call it and then writeManifestNow(), so the change also reaches the manifest.
void ProjectModel::setSavedSearches(const QList<SavedSearch> &searches)
{
    m_savedSearches = searches;
    publish("savedSearches");
}

void ProjectModel::setIndexedNames(const QStringList &names)
{
    m_indexedNames = names;
    publish("indexedNames");
}

void ProjectModel::setIgnoredNames(const QStringList &names)
{
    m_ignoredNames = names;
    publish("ignoredNames");
}

void ProjectModel::setCustomStatusOptions(const QStringList &options)
{
    m_customStatusOptions = options;
    publish("customStatusOptions");
}

void ProjectModel::setLabelNames(const QMap<QString, QString> &names)
{
    m_labelNames = names;
    publish("labelNames");
}

static void writeManifestNow(const ProjectServices &services)
{
    // The callback is optional; calling an empty std::function would throw.
    if (services.writeManifest)
        services.writeManifest();
}

void ProjectModel::saveCurrentSearch()
{
    const QString query = LineText::trimmedSpacesAndTabs(m_searchQuery);
    if (query.isEmpty())
        return;
    for (const SavedSearch &search : m_savedSearches) {
        // Compares the query and not the name, so a search that was renamed still stops the same
        // query from being saved twice. Case counts.
        if (search.query == query)
            return;
    }
    SavedSearch search;
    search.id = QUuid::createUuid();
    // The query serves as the name until renameSavedSearch() gives another.
    search.name = query;
    search.query = query;
    QList<SavedSearch> list = m_savedSearches;
    list.append(search);
    setSavedSearches(list);
    writeManifestNow(m_services);
}

// An unknown id leaves the list as it is, but the list is still published and the manifest
// written.
void ProjectModel::deleteSavedSearch(const QUuid &id)
{
    QList<SavedSearch> list = m_savedSearches;
    list.removeIf([&](const SavedSearch &s) { return s.id == id; });
    setSavedSearches(list);
    writeManifestNow(m_services);
}

// A blank name is refused and the old one kept. An unknown id changes and writes nothing, unlike
// in deleteSavedSearch().
void ProjectModel::renameSavedSearch(const QUuid &id, const QString &name)
{
    const QString trimmed = LineText::trimmedSpacesAndTabs(name);
    if (trimmed.isEmpty())
        return;
    QList<SavedSearch> list = m_savedSearches;
    // Works on a copy, so the model's list changes only through the setter, which publishes it.
    for (SavedSearch &search : list) {
        if (search.id == id) {
            search.name = trimmed;
            setSavedSearches(list);
            writeManifestNow(m_services);
            return;
        }
    }
}

std::optional<QString> ProjectModel::searchHighlightText() const
{
    const QString trimmed = LineText::trimmedSpacesAndTabs(m_searchQuery);
    if (characterCount(trimmed) < 2)
        return std::nullopt;
    const QString phrase = LineText::trimmedSpacesAndTabs(plainSearchPhrase(trimmed));
    // Checked again because removing filters can shorten the text: "label:red a" passes the first
    // check with 11 characters but leaves only "a", which is too short to highlight.
    if (characterCount(phrase) < 2)
        return std::nullopt;
    return phrase;
}

// The name is trimmed before the comparison, so " Anna " is not added beside "Anna".
void ProjectModel::addIndexedName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || containsName(m_indexedNames, trimmed))
        return;
    setIndexedNames(m_indexedNames + QStringList{trimmed});
    writeManifestNow(m_services);
}

void ProjectModel::removeIndexedName(const QString &name)
{
    QStringList list = m_indexedNames;
    // Removes every spelling that is canonically equal to the name, not just the first match.
    list.removeIf([&](const QString &n) { return sameName(n, name); });
    setIndexedNames(list);
    writeManifestNow(m_services);
}

// Moves the name from the indexed list to the ignored one. The manifest is written once, after
// both lists are in place, so it does not record the name as missing from both.
void ProjectModel::ignoreName(const QString &name)
{
    QStringList indexed = m_indexedNames;
    indexed.removeIf([&](const QString &n) { return sameName(n, name); });
    setIndexedNames(indexed);
    if (!containsName(m_ignoredNames, name))
        setIgnoredNames(m_ignoredNames + QStringList{name});
    writeManifestNow(m_services);
}

void ProjectModel::removeIgnoredName(const QString &name)
{
    QStringList list = m_ignoredNames;
    list.removeIf([&](const QString &n) { return sameName(n, name); });
    setIgnoredNames(list);
    writeManifestNow(m_services);
}

QStringList ProjectModel::statusOptions() const
{
    // A custom list replaces the built-in names entirely; the two are not merged. Emptying it
    // brings the built-in names back.
    if (!m_customStatusOptions.isEmpty())
        return m_customStatusOptions;
    return {QStringLiteral("To Do"), QStringLiteral("In Progress"), QStringLiteral("First Draft"),
            QStringLiteral("Revised"), QStringLiteral("Final")};
}

QString ProjectModel::labelName(const QString &color) const
{
    const auto it = m_labelNames.constFind(color);
    if (it != m_labelNames.constEnd()) {
        const QString trimmed = LineText::trimmedSpacesAndTabs(*it);
        // A label whose stored name is blank falls through to the colour's own shown name, as one
        // with no entry does.
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return ShownNames::labelColour(color);
}

} // namespace velto
