/*
 * Carries the calls of two D-Bus interfaces over to one shared SearchProviderService. Each slot
 * runs the callback before it asks the service, so a call counts as activity even when it finds
 * nothing. The slots that open something return void, so the bool the service gives back ends here
 * and is not sent to the desktop.
 */
#include "searchprovider/SearchProviderAdaptors.h"

#include <QDBusMetaType>

namespace velto {

void registerSearchProviderTypes()
{
    // The lists are registered as well as their element types, because Qt looks up the marshalling
    // by the complete type of an argument or return value.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<QList<RunnerMatch>>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<QList<RunnerAction>>();
}

GnomeSearchAdaptor::GnomeSearchAdaptor(QObject *object, SearchProviderService &service, std::function<void()> onCall)
    : QDBusAbstractAdaptor(object), m_service(service), m_onCall(std::move(onCall))
{
}

QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList &terms)
{
    m_onCall();
    return m_service.find(terms);
}

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(const QStringList &, const QStringList &terms)
{
    // Searched afresh: the index may have changed since the first set.
    m_onCall();
    return m_service.find(terms);
}

QList<QVariantMap> GnomeSearchAdaptor::GetResultMetas(const QStringList &identifiers)
{
    m_onCall();
    return m_service.metas(identifiers);
}

void GnomeSearchAdaptor::ActivateResult(const QString &identifier, const QStringList &, uint)
{
    m_onCall();
    m_service.activate(identifier);
}

void GnomeSearchAdaptor::LaunchSearch(const QStringList &, uint)
{
    m_onCall();
    m_service.launchSearch();
}

KRunnerAdaptor::KRunnerAdaptor(QObject *object, SearchProviderService &service, std::function<void()> onCall)
    : QDBusAbstractAdaptor(object), m_service(service), m_onCall(std::move(onCall))
{
}

QList<RunnerAction> KRunnerAdaptor::Actions()
{
    m_onCall();
    // An empty list offers no actions, which is why Run can ignore its action identifier.
    return {};
}

QList<RunnerMatch> KRunnerAdaptor::Match(const QString &query)
{
    m_onCall();
    return m_service.matches(query);
}

void KRunnerAdaptor::Run(const QString &matchId, const QString &)
{
    m_onCall();
    m_service.activate(matchId);
}

} // namespace velto
