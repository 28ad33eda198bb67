/*
 * Turns the items of the index into the answers the two desktops expect, and hands chosen results
 * to the launch callback. A search yields identifiers only; metas and matches look each one up
 * again through itemFor, and skip those no longer found. The stream operators define how the
 * runner structures travel over D-Bus.
 */
#include "searchprovider/SearchProviderService.h"

#include <QDBusMetaType>

namespace velto {

QDBusArgument &operator<<(QDBusArgument &argument, const RunnerMatch &match)
{
    argument.beginStructure();
    // The order of the fields is the wire format, here (sssida{sv}), and the reading operator must
    // follow the same order.
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerMatch &match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const RunnerAction &action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerAction &action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

SearchProviderService::SearchProviderService(QString indexFolder, Launch launch, QObject *parent)
    : QObject(parent), m_reader(std::move(indexFolder)), m_launch(std::move(launch))
{
}

QStringList SearchProviderService::find(const QStringList &terms)
{
    return DesktopSearch::find(m_reader.items(), terms, resultLimit);
}

const DesktopSearch::Item *SearchProviderService::itemFor(const QString &identifier)
{
    // A linear search over the reader's list. The result points into that list, so use it before
    // items() is called again.
    for (const DesktopSearch::Item &item : m_reader.items()) {
        if (item.identifier == identifier)
            return &item;
    }
    return nullptr;
}

QList<QVariantMap> SearchProviderService::metas(const QStringList &identifiers)
{
    QList<QVariantMap> metas;
    for (const QString &identifier : identifiers) {
        const DesktopSearch::Item *item = itemFor(identifier);
        if (!item)
            continue;
        QString description = item->description;
        // Container "Book" and description "Draft" give "Book — Draft"; if one is empty, the other
        // stands alone without the dash.
        if (!item->container.isEmpty())
            description = description.isEmpty() ? item->container : item->container + QStringLiteral(" — ") + description;
        metas << QVariantMap{{QStringLiteral("id"), item->identifier},
                             {QStringLiteral("name"), item->title},
                             {QStringLiteral("description"), description},
                             {QStringLiteral("gicon"), iconName}};
    }
    return metas;
}

QList<RunnerMatch> SearchProviderService::matches(const QString &query)
{
    // Skipping empty parts keeps doubled or trailing spaces from adding empty terms.
    const QStringList terms = query.split(u' ', Qt::SkipEmptyParts);
    const QStringList found = find(terms);
    QList<RunnerMatch> matches;
    for (qsizetype i = 0; i < found.size(); ++i) {
        const DesktopSearch::Item *item = itemFor(found.at(i));
        if (!item)
            continue;
        RunnerMatch match;
        match.id = item->identifier;
        match.text = item->title;
        match.iconName = iconName;
        match.type = 30; // a possible match: found in the text, not by name
        // Falls evenly with the position but stays above 0.5: four results get 1.0, 0.875, 0.75
        // and 0.625. A skipped item leaves a gap, as the divisor is the number found. With nothing
        // found the loop doesn't run, so there is no division by zero.
        match.relevance = 1.0 - 0.5 * double(i) / double(found.size());
        QString subtext = item->container.isEmpty() ? item->description : item->container;
        match.properties.insert(QStringLiteral("subtext"), subtext);
        matches << match;
    }
    return matches;
}

bool SearchProviderService::activate(const QString &identifier)
{
    // Checks only the form of the identifier, not whether the index still holds it.
    if (!DesktopSearch::parseIdentifier(identifier))
        return false;
    return m_launch && m_launch({identifier});
}

bool SearchProviderService::launchSearch()
{
    // No arguments means no chosen result; an empty callback gives false.
    return m_launch && m_launch({});
}

} // namespace velto
