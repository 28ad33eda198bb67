/*
 * Puts projects into the test server and reads back what it holds and what it was asked.
 * seedProject() fixes the tokens from which ownerLink() builds a link; the put functions,
 * setModes() and the answer functions then change the server through its test routes. Two filters
 * pick entries from the request log, and headersOf(), bodyOf() and queryValue() open a single
 * entry. No state is kept here: it is all in the server passed in.
 */
#include "ServerProjectFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrlQuery>

namespace velto::cloudtest {

TestProject seedProject(CloudTestServer &server, const QString &id, const QString &title, bool encrypted)
{
    // The tokens follow from the id, "P1" giving "owner-P1", "edit-P1" and "view-P1", so projects
    // with different ids never share one.
    const TestProject project{id, QStringLiteral("owner-") + id, QStringLiteral("edit-") + id,
                              QStringLiteral("view-") + id};
    server.seed(QJsonObject{
        {"projects", QJsonArray{QJsonObject{{"id", id},
                                            {"title", title},
                                            {"encrypted", encrypted},
                                            {"tokens", QJsonObject{{"owner", project.owner},
                                                                   {"edit", project.edit},
                                                                   {"view", project.view}}}}}}});
    return project;
}

ServerProjectLink ownerLink(CloudTestServer &server, const TestProject &project, const std::optional<QString> &encKey)
{
    const auto split = ServerProjectLink::splitBase(server.baseURL());
    // With a key "ENC" the link's key text is "owner-P1.ENC", without one just "owner-P1". An
    // empty key is still a key here and leaves the dot at the end.
    return ServerProjectLink(split.origin, project.id, encKey ? project.owner + u'.' + *encKey : project.owner,
                             split.basePath);
}

void putDocument(CloudTestServer &server, const QString &id, const QString &path, const QString &text)
{
    server.post(QStringLiteral("/__test/edit"), QJsonObject{{"id", id}, {"path", path}, {"text", text}});
}

void putManifest(CloudTestServer &server, const QString &id, const QByteArray &manifest)
{
    // The manifest travels as a string, not as nested JSON, so its spacing and field order are
    // kept.
    server.post(QStringLiteral("/__test/manifest"),
                QJsonObject{{"id", id}, {"manifest", QString::fromUtf8(manifest)}});
}

void putResource(CloudTestServer &server, const QString &id, const QString &path, const QByteArray &bytes)
{
    // JSON strings cannot carry arbitrary bytes, hence base64.
    server.post(QStringLiteral("/__test/resource"),
                QJsonObject{{"id", id}, {"path", path}, {"base64", QString::fromLatin1(bytes.toBase64())}});
}

void setModes(CloudTestServer &server, const QJsonObject &modes)
{
    server.post(QStringLiteral("/__test/modes"), modes);
}

// Asks the server anew at each call, so the result is a snapshot that later changes do not touch.
QJsonObject content(CloudTestServer &server, const QString &id)
{
    return server.get(QStringLiteral("/__test/content?id=") + QString::fromLatin1(QUrl::toPercentEncoding(id)))
        .toObject();
}

QJsonObject heldDocument(CloudTestServer &server, const QString &id, const QString &path)
{
    // A missing project or path falls through as an empty object, which is how a test sees that
    // nothing is held.
    return content(server, id).value("docs").toObject().value(path).toObject();
}

QJsonObject heldResource(CloudTestServer &server, const QString &id, const QString &path)
{
    return content(server, id).value("resources").toObject().value(path).toObject();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QJsonArray requests(CloudTestServer &server, const QString &method, const QString &route)
{
    QJsonArray matching;
    for (const QJsonValue &entry : server.requestsTo(route)) {
        if (entry.toObject().value("method").toString() == method)
            matching.append(entry);
    }
    return matching;
}

QJsonArray projectRequests(CloudTestServer &server, const QString &id)
{
    QJsonArray matching;
    const QString prefix = server.baseURL().path() + QStringLiteral("/api/p/") + id;
    for (const QJsonValue &entry : server.log()) {
        const QString path = entry.toObject().value("path").toString();
        // The slash is needed: with the bare prefix, a search for "P1" would also find the
        // requests of "P10".
        if (path == prefix || path.startsWith(prefix + u'/'))
            matching.append(entry);
    }
    return matching;
}

QJsonObject headersOf(const QJsonValue &entry)
{
    return entry.toObject().value("headers").toObject();
}

QJsonObject bodyOf(const QJsonValue &entry)
{
    // The log keeps the body as text. One that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(entry.toObject().value("body").toString().toUtf8()).object();
}

QString queryValue(const QJsonValue &entry, const QString &name)
{
    // URLSearchParams reads "+" as a space, as the server does.
    QString raw = entry.toObject().value("rawQuery").toString();
    // Has to happen before decoding: "a+b%2Bc" becomes "a b+c", while the other order would lose
    // the real plus as well.
    raw.replace(u'+', u' ');
    return QUrlQuery(raw).queryItemValue(name, QUrl::FullyDecoded);
}

// Sets up the answer in advance, so it has to be called before the request it is meant for. The
// route includes the method, as in "GET /pattern".
void answerJson(CloudTestServer &server, const QString &route, int status, const QJsonValue &json,
                const QJsonObject &headers, int count)
{
    server.fail(QJsonObject{{"route", route}, {"status", status}, {"json", json}, {"headers", headers}, {"count", count}});
}

void answerText(CloudTestServer &server, const QString &route, int status, const QString &text,
                const QJsonObject &headers, int count)
{
    server.fail(QJsonObject{{"route", route}, {"status", status}, {"text", text}, {"headers", headers}, {"count", count}});
}

} // namespace velto::cloudtest
