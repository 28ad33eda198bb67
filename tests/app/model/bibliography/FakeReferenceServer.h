#pragma once

// A loopback stand-in for Crossref, the DOI resolver, the style repository
// and Zotero: a Python http.server that answers from a table of routes and
// records every request it gets (support/fake_reference_server.py).

#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WorkDeadline.h"

#include "app/model/bibliography/ReferenceServices.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

namespace velto::testing {

struct FakeRoute {
    FakeRoute(QString path, int status = 200, QString body = {}, QString method = QStringLiteral("GET"),
              bool prefix = false, double delaySeconds = 0, QString bodyFile = {}, int bodyBytes = -1)
        : path(std::move(path)), status(status), body(std::move(body)), method(std::move(method)), prefix(prefix),
          delaySeconds(delaySeconds), bodyFile(std::move(bodyFile)), bodyBytes(bodyBytes)
    {
    }
    QString path;
    int status;
    QString body;
    QString method;
    bool prefix;
    double delaySeconds;
    QString bodyFile;
    int bodyBytes;
    int times = -1; // every request
    bool endlessHeaders = false; // a status line and header lines without end
    QString location;            // sent as the Location header when not empty
};

struct RecordedRequest {
    QString method;
    QString path;
    QJsonObject headers;
    QString body;
    QString header(const QString &name) const
    {
        for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value().toString();
        return QString();
    }
    bool hasHeader(const QString &name) const
    {
        for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

class FakeReferenceServer {
public:
    explicit FakeReferenceServer(const QList<FakeRoute> &routes)
    {
        QJsonArray table;
        for (const FakeRoute &route : routes) {
            QJsonObject entry{{"path", route.path}, {"status", route.status}, {"method", route.method},
                              {"prefix", route.prefix}, {"delay", route.delaySeconds}};
            if (!route.bodyFile.isEmpty())
                entry.insert("bodyFile", route.bodyFile);
            else if (route.bodyBytes >= 0)
                entry.insert("bodyBytes", route.bodyBytes);
            else
                entry.insert("body", route.body);
            if (route.times >= 0)
                entry.insert("times", route.times);
            if (route.endlessHeaders)
                entry.insert("endlessHeaders", true);
            if (!route.location.isEmpty())
                entry.insert("headers", QJsonObject{{"Location", route.location}});
            table.append(entry);
        }
        QFile routesFile(m_folder.filePath("routes.json"));
        routesFile.open(QIODevice::WriteOnly);
        routesFile.write(QJsonDocument(table).toJson());
        routesFile.close();
        m_process.setProgram(QStringLiteral("python3"));
        m_process.setArguments({QStringLiteral(VELTO_SOURCE_DIR "/tests/app/model/bibliography/support/fake_reference_server.py"),
                                routesFile.fileName(), m_folder.filePath("log.jsonl")});
        m_process.start();
        m_process.waitForStarted(10000);
        // The port line: python starts in a moment on a quiet machine and in
        // many seconds on a loaded one, so the limit leaves out the time it
        // and the test were held back (WorkDeadline.h).
        WorkDeadline deadline(60000);
        while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(100);
        m_port = m_process.readLine().trimmed().toInt();
    }

    ~FakeReferenceServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    int port() const { return m_port; }
    QUrl base(const QString &path = QStringLiteral("/")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

    // Every address of the services pointed at this server.
    ReferenceServices services() const
    {
        ReferenceServices services;
        services.crossrefBase = base();
        services.doiResolverBase = base(QString());
        services.cslRepositoryHost = base(QString());
        services.zoteroPort = m_port;
        return services;
    }

    QList<RecordedRequest> requests() const
    {
        QList<RecordedRequest> recorded;
        QFile log(m_folder.filePath("log.jsonl"));
        if (!log.open(QIODevice::ReadOnly))
            return recorded;
        for (const QByteArray &line : log.readAll().split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            recorded.append({object.value("method").toString(), object.value("path").toString(),
                             object.value("headers").toObject(), object.value("body").toString()});
        }
        return recorded;
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

// A port on the loopback address that nothing listens on (just freed).
inline int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace velto::testing
