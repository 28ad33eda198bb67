/*
 * Declares the two adaptors through which Qt exposes the search on D-Bus: their public slots are
 * the remote methods, and the class info names the interface those belong to. Both forward to a
 * service passed in by reference and keep no results between calls.
 */
#pragma once

#include "searchprovider/SearchProviderService.h"

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace velto {

// GNOME Shell's search provider interface, version 2.
class GnomeSearchAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    // The adaptor becomes a child of object, which deletes it, so create it with new.
    GnomeSearchAdaptor(QObject *object, SearchProviderService &service, std::function<void()> onCall);

public slots:
    QStringList GetInitialResultSet(const QStringList &terms);
    QStringList GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms);
    QList<QVariantMap> GetResultMetas(const QStringList &identifiers);
    void ActivateResult(const QString &identifier, const QStringList &terms, uint timestamp);
    void LaunchSearch(const QStringList &terms, uint timestamp);

private:
    // Not owned, so the service must outlive the adaptor.
    SearchProviderService &m_service;
    // Called unchecked at the start of each slot, so it must not be empty.
    std::function<void()> m_onCall;
};

// KRunner's D-Bus runner interface.
class KRunnerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    KRunnerAdaptor(QObject *object, SearchProviderService &service, std::function<void()> onCall);

public slots:
    QList<RunnerAction> Actions();
    QList<RunnerMatch> Match(const QString &query);
    void Run(const QString &matchId, const QString &actionId);

private:
    SearchProviderService &m_service;
    std::function<void()> m_onCall;
};

// The D-Bus types of both interfaces, registered once before the first call.
void registerSearchProviderTypes();

} // namespace velto
