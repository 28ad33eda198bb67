#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace velto {

// Windows that exist once per application and are opened by identifier
// ("help", "tutorial", "release-notes"): opening one that is open brings
// it to the front. The features that own them register how to build them.
class KeyedWindows final : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;

    explicit KeyedWindows(QObject *parent = nullptr) : QObject(parent) {}

    void add(const QString &identifier, Factory factory) { m_factories.insert(identifier, std::move(factory)); }
    bool has(const QString &identifier) const { return m_factories.contains(identifier); }
    QStringList identifiers() const { return m_factories.keys(); }
    // Shows the window; answers it, or null when nothing builds it.
    QWidget *open(const QString &identifier);
    QWidget *window(const QString &identifier) const;

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_open;
};

} // namespace velto
