#pragma once

#include "CloudTestServer.h"

#include "VeltoCore/cloud/ServerCall.h"
#include "VeltoCore/cloud/ServerProjectLink.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// A project on the cloud test server for the project client's tests, and
// the test routes that act as another writer or read what the server holds.
namespace velto::cloudtest {

struct TestProject {
    QString id;
    QString owner;
    QString edit;
    QString view;
};

// A project with fixed tokens ("owner-<id>" and so on).
TestProject seedProject(CloudTestServer &server, const QString &id, const QString &title = QStringLiteral("Novel"),
                        bool encrypted = false);
// The link the owner uses (the server's origin and base path).
ServerProjectLink ownerLink(CloudTestServer &server, const TestProject &project,
                            const std::optional<QString> &encKey = std::nullopt);

void putDocument(CloudTestServer &server, const QString &id, const QString &path, const QString &text);
void putManifest(CloudTestServer &server, const QString &id, const QByteArray &manifest);
void putResource(CloudTestServer &server, const QString &id, const QString &path, const QByteArray &bytes);
// {merge, noBase, state}
void setModes(CloudTestServer &server, const QJsonObject &modes);
// What the project holds: {manifest, rev, docs: {path: {text, hash}}, resources: {path: {bytes, sha256, base64}}}.
QJsonObject content(CloudTestServer &server, const QString &id);
// One document ({text, hash}) or resource ({bytes, sha256, base64}) the server holds.
QJsonObject heldDocument(CloudTestServer &server, const QString &id, const QString &path);
QJsonObject heldResource(CloudTestServer &server, const QString &id, const QString &path);

// A file's bytes, or "<missing>".
QByteArray fileBytes(const QString &path);

// Sends a call and waits for its outcome.
template <typename T>
ServerOutcome<T> waitFor(ServerCall<T> call)
{
    return std::move(call).wait();
}

// The logged requests of one method to a path (relative to the base path),
// and their count.
QJsonArray requests(CloudTestServer &server, const QString &method, const QString &route);
// The logged requests to routes under /api/p/<id>.
QJsonArray projectRequests(CloudTestServer &server, const QString &id);
QJsonObject headersOf(const QJsonValue &entry);
QJsonObject bodyOf(const QJsonValue &entry);
// A logged query value, decoded the way the server decodes it.
QString queryValue(const QJsonValue &entry, const QString &name);

// Makes the next `count` requests of a route ("METHOD /pattern") answer so.
void answerJson(CloudTestServer &server, const QString &route, int status, const QJsonValue &json,
                const QJsonObject &headers = {}, int count = 1);
void answerText(CloudTestServer &server, const QString &route, int status, const QString &text,
                const QJsonObject &headers = {}, int count = 1);

} // namespace velto::cloudtest
