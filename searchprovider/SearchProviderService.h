#pragma once

#include "VeltoCore/desktopsearch/DesktopSearchStore.h"

#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace velto {

// One result as KRunner's D-Bus runners give it: identifier, text, icon,
// kind of match, relevance and properties.
struct RunnerMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
// One action a runner offers on its results.
struct RunnerAction {
    QString id;
    QString text;
    QString iconName;
};

QDBusArgument &operator<<(QDBusArgument &argument, const RunnerMatch &match);
const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerMatch &match);
QDBusArgument &operator<<(QDBusArgument &argument, const RunnerAction &action);
const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerAction &action);

// What both desktops ask of the index: the results for some terms, what a
// result shows, and opening one (in Velto Writer, which selects the
// document). The index is read from its files, again only when they change.
class SearchProviderService final : public QObject {
    Q_OBJECT
public:
    // Starts Velto Writer with these arguments (a chosen result's identifier,
    // or nothing to bring up its window).
    using Launch = std::function<bool(const QStringList &arguments)>;

    static constexpr qsizetype resultLimit = 50;
    static inline const QString iconName = QStringLiteral("velto-writer");

    SearchProviderService(QString indexFolder, Launch launch, QObject *parent = nullptr);

    QStringList find(const QStringList &terms);
    QList<QVariantMap> metas(const QStringList &identifiers);
    QList<RunnerMatch> matches(const QString &query);
    bool activate(const QString &identifier);
    bool launchSearch();

private:
    const DesktopSearch::Item *itemFor(const QString &identifier);

    DesktopSearch::Reader m_reader;
    Launch m_launch;
};

} // namespace velto

Q_DECLARE_METATYPE(velto::RunnerMatch)
Q_DECLARE_METATYPE(velto::RunnerAction)
