#pragma once

#include "VeltoCore/cloud/CloudAccountError.h"
#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/CloudRecords.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace velto {

// The client of the account routes of one cloud server. Each operation
// sends one JSON request on the cloud network thread and hands its typed
// result (or a CloudAccountError) to `done` on the context's thread; when
// the context is gone by then, nothing runs. Requests may overlap. Only a
// signed-in request carries a cookie, exactly "velto_session=<token>", and
// only to the server that issued the session.
class CloudAccountAPI {
public:
    explicit CloudAccountAPI(QUrl baseURL, CloudNetworkOptions options = {});

    const QUrl &baseURL() const { return m_baseURL; }

    struct CodeRequest {
        std::optional<bool> emailed;
        std::optional<QString> devCode;
    };
    struct CreatedProject {
        QString id;
        QString title;
        QString ownerToken; // never empty
        std::optional<QString> editToken;
        std::optional<QString> viewToken;
        friend bool operator==(const CreatedProject &, const CreatedProject &) = default;
    };
    // The recovery key box as the server keeps it: its JSON text (the live
    // layer's key box reader decodes it) and the passphrase hint.
    struct KeyBox {
        QString boxJson;
        QJsonObject box;
        QString hint;
    };

    template <typename T>
    using Done = std::function<void(CloudOutcome<T>)>;

    void requestCode(const QString &email, QObject *context, Done<CodeRequest> done);
    void verifyCode(const QString &email, const QString &code, QObject *context, Done<CloudSession> done);
    void projects(const CloudSession &session, QObject *context, Done<QList<CloudProjectSummary>> done);
    // `name` is sent cut to its first 200 characters (grapheme clusters).
    void createProject(const std::optional<CloudSession> &session, const QString &name, const QString &templateName,
                       bool encrypted, QObject *context, Done<CreatedProject> done);
    void deleteProject(const CloudSession &session, const QString &projectID, QObject *context,
                       Done<CloudNothing> done);
    // The project's title ("" when the reply has none).
    void restoreProject(const CloudSession &session, const QString &projectID, QObject *context, Done<QString> done);
    // None when the server keeps no box (404).
    void keyBox(const CloudSession &session, const QString &projectID, QObject *context,
                Done<std::optional<KeyBox>> done);
    // None when the server says the session is not signed in.
    void me(const CloudSession &session, QObject *context, Done<std::optional<CloudAccountInfo>> done);
    void logout(const CloudSession &session, QObject *context, Done<CloudNothing> done);
    void requestReverify(const CloudSession &session, QObject *context, Done<CodeRequest> done);
    void reverify(const CloudSession &session, const QString &code, QObject *context, Done<CloudNothing> done);
    void deleteAccount(const CloudSession &session, QObject *context, Done<CloudNothing> done);

    static constexpr int projectNameLimit = 200;
    static QString cutProjectName(const QString &name);

private:
    void send(const QByteArray &method, const QString &route, const std::optional<QJsonObject> &body,
              const CloudSession *session, QObject *context,
              std::function<CloudNetworkSession::Continuation(const HttpAnswer &)> work);
    template <typename T>
    void call(const QByteArray &method, const QString &route, const std::optional<QJsonObject> &body,
              const CloudSession *session, QObject *context, Done<T> done,
              std::function<CloudOutcome<T>(const HttpAnswer &)> decode);
    bool projectRouteRefused(const QString &projectID) const;

    QUrl m_baseURL;
    std::shared_ptr<CloudNetworkSession> m_session;
};

} // namespace velto
